#pragma once
// Code 128 barcodes drawn as bars, for printers that have no barcode font. Code set B carries
// the printable ASCII characters (blank to "~"), which covers the product barcodes the books
// hold (EAN digits, in-house codes of letters and digits).
//
// A symbol is the start character B, one symbol per character, the check symbol (the start
// value plus each character's value times its position, modulo 103) and the stop character;
// every symbol but the stop is 11 modules of three bars and three spaces.
#include <QString>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

// The symbol values of a text: start, characters, check, stop. Empty when the text is empty
// or holds a character outside code set B.
std::vector<int> code128Values(const QString& text);

// The bar and space widths, in modules, of one symbol value (0..106), starting with a bar.
QString code128Widths(int value);

// The modules of a text, "1" a bar and "0" a space; empty when code128Values is.
QString code128Modules(const QString& text);

// Draws the text's bars from (x, y), `height` twips tall, each module `moduleWidth` twips
// wide. Returns false and draws nothing when the text cannot be encoded.
bool drawCode128(hv::PrinterDevice& printer, int x, int y, int height, int moduleWidth, const QString& text);

}  // namespace printing
