/*
 * Builds label-printer command text for voucher lines and writes it raw to a printer device or
 * file. PRINT_BARCODE_LABELS collects one command block for each grid line whose number starts
 * with gLotPrefix. It picks the port from the settings or the argument, maps it to a path through
 * labelPrinterPath and writes the whole stream in one write.
 */
#include "common/BarcodeLabels.h"

#include "data/Session.h"
#include "platform/CodePage.h"
#include "platform/Grid.h"
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kNumberCol = 13;  // the lot or serial number of a voucher line
constexpr int kNameCol = 2;     // the product name

// A double quote or a line break would end the quoted field or the command line early, so quotes
// become single quotes and CR/LF are dropped; 12"A becomes "12'A".
QString quoted(QString value)
{
    value.replace(QLatin1Char('"'), QLatin1Char('\''));
    value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

}  // namespace

QByteArray barcodeLabelCommands(const QString& number, const QString& productName)
{
    const QStringList lines = {
        QStringLiteral("SIZE 50 mm,30 mm"),
        QStringLiteral("GAP 2 mm,0 mm"),
        QStringLiteral("CLS"),
        QStringLiteral("BARCODE 40,20,\"128\",100,1,0,2,2,") + quoted(number),
        QStringLiteral("TEXT 40,170,\"K\",0,1,1,") + quoted(productName),
        QStringLiteral("PRINT 1"),
    };
    // The last line also gets its CR LF, so blocks of several labels can be joined as they are.
    return hv::CodePage::toCp949(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString labelPrinterPath(const QString& port)
{
    const QString name = port.trimmed();
    if (name.compare(QLatin1String("LPT1:"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0) {
        const QString usb = QStringLiteral("/dev/usb/lp0");
        // The USB printer device is taken when it exists; otherwise the parallel port device is
        // used.
        return QFileInfo::exists(usb) ? usb : QStringLiteral("/dev/lp0");
    }
    return name;
}

bool PRINT_BARCODE_LABELS(const QString& port, hv::Grid& grid)
{
    QByteArray stream;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString number = grid.text(r, kNumberCol).trimmed();
        if (number.isEmpty() || !number.startsWith(hv::session().gLotPrefix))
            continue;
        stream += barcodeLabelCommands(number, grid.text(r, kNameCol).trimmed());
    }
    // With no numbered line there is nothing to print, and that counts as success without opening
    // any device.
    if (stream.isEmpty())
        return true;

    QString setting = hv::Settings::get(QStringLiteral("PRINT"), QStringLiteral("LABELPORT"));
    // A non-empty setting overrides the argument; an empty argument falls back to "LPT1:".
    if (setting.trimmed().isEmpty())
        setting = port.trimmed().isEmpty() ? QStringLiteral("LPT1:") : port;
    const QString path = labelPrinterPath(setting);
    if (path.isEmpty())
        return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const bool ok = out.write(stream) == stream.size();
    out.close();
    // Success needs every byte written and no error left after close, which flushes the buffered
    // data.
    return ok && out.error() == QFileDevice::NoError;
}
