#pragma once
// Serial and lot-number labels on a label printer.
#include <QByteArray>
#include <QString>

namespace hv {
class Grid;
}

// Prints one label for every line of a voucher line grid whose lot or serial number
// (column 13) begins with gLotPrefix; lines without a number are passed over.
// The printer is the one named by the setting "PRINT" / "LABELPORT" (the port argument
// when the setting is absent; callers pass "LPT1:"): "LPT1:" (or "LPT1") is the system's
// first printer port, /dev/usb/lp0 when present, else /dev/lp0; any other text is the path
// of a device or file to write to. Returns false when the printer cannot be written.
bool PRINT_BARCODE_LABELS(const QString& port, hv::Grid& grid);

// The printer commands of one label, in the command language of the common desktop label
// printers, in code page 949, every line ending in CR LF:
//   SIZE 50 mm,30 mm                                  label size
//   GAP 2 mm,0 mm                                     gap between labels
//   CLS                                               clears the label image
//   BARCODE 40,20,"128",100,1,0,2,2,"<number>"        Code 128 bars at x 40, y 20 dots, 100 dots high,
//                                                     the number printed readable under the bars
//   TEXT 40,170,"K",0,1,1,"<product name>"            the product name under the barcode
//   PRINT 1                                           prints one copy
// A double quote inside a value becomes a single quote.
QByteArray barcodeLabelCommands(const QString& number, const QString& productName);

// The device or file that a port name stands for.
QString labelPrinterPath(const QString& port);
