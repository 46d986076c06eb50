#pragma once
// The product-code settings the product tests start from: automatic or typed codes of a length,
// no automatic barcode, new products allowed, customer codes of five characters.
#include "support/TestSession.h"

inline void UseProductCodes(const QString& mode, int length)
{
    session->gPRCodeMode = mode;
    session->gPRCodeLen = length;
    session->gPRBarcodeAuto = 0;
    session->gPRNewLock.clear();
    session->gCTCodeLen = 5;
}
