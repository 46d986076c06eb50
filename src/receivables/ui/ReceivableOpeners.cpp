/*
 * Hands out one ReceivableOpeners, made on first use and shared by every caller, so entries set
 * once are seen everywhere.
 */
#include "receivables/ui/ReceivableOpeners.h"

namespace receivables {

ReceivableOpeners& receivableOpeners()
{
    static ReceivableOpeners openers;
    return openers;
}

}  // namespace receivables
