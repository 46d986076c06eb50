#pragma once
// The product-code settings the product tests start from: automatic or typed codes of a length,
// no automatic barcode, new products allowed, customer codes of five characters.
#include "data/Globals.h"

inline void UseProductCodes(const QString& mode, int length)
{
    gPRCodeMode = mode;
    gPRCodeLen = length;
    gPRBarcodeAuto = 0;
    gPRNewLock.clear();
    gCTCodeLen = 5;
}
