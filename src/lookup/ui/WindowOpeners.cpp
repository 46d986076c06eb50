#include "lookup/ui/WindowOpeners.h"

WindowOpeners& windowOpeners()
{
    static WindowOpeners openers;
    return openers;
}
