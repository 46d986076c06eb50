#include "stock/ui/StockOpeners.h"

namespace stock {

StockOpeners& stockOpeners()
{
    static StockOpeners openers;
    return openers;
}

}  // namespace stock
