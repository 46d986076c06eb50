/*
 * Holds the single opener table, built on first call.
 */
#include "lookup/ui/WindowOpeners.h"

namespace lookup {

WindowOpeners& windowOpeners()
{
    static WindowOpeners openers;
    return openers;
}

}  // namespace lookup
