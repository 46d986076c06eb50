/*
 * Encodes text in Code 128 set B and draws it as filled bar rectangles on a printer device.
 * code128Values builds the symbol sequence with its check value, code128Widths looks up each
 * symbol's bar and space widths, code128Modules expands those into a string of bar and space
 * modules, and drawCode128 turns runs of bar modules into rectangles.
 */
#include "printing/Code128.h"

#include "platform/PrinterDevice.h"

#include <QColor>

namespace printing {
namespace {

// Bar and space widths of the symbol values 0..106 (106 is the stop, with its final bar).
const char* const kWidths[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

constexpr int kStartB = 104;
constexpr int kStop = 106;
constexpr int kModulo = 103;

}  // namespace

std::vector<int> code128Values(const QString& text)
{
    if (text.isEmpty())
        return {};
    std::vector<int> values{kStartB};
    long long check = kStartB;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A single character outside 32..127 rejects the whole text.
        if (c < 32 || c > 127)
            return {};
        const int value = c - 32;
        values.push_back(value);
        // Positions are weighted from 1: for "AB" the values are 33 and 34, so check = 104 + 33*1
        // + 34*2 = 205, and 205 mod 103 = 102.
        check += static_cast<long long>(value) * (i + 1);
    }
    values.push_back(static_cast<int>(check % kModulo));
    values.push_back(kStop);
    return values;
}

QString code128Widths(int value)
{
    if (value < 0 || value > kStop)
        return QString();
    return QString::fromLatin1(kWidths[value]);
}

QString code128Modules(const QString& text)
{
    QString modules;
    for (int value : code128Values(text)) {
        const QString widths = code128Widths(value);
        for (qsizetype i = 0; i < widths.size(); ++i)
            modules += QString(widths.at(i).digitValue(), i % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0'));
    }
    return modules;
}

bool drawCode128(hv::PrinterDevice& printer, int x, int y, int height, int moduleWidth, const QString& text)
{
    const QString modules = code128Modules(text);
    if (modules.isEmpty())
        return false;
    // One filled rectangle for every run of bar modules.
    for (qsizetype i = 0; i < modules.size();) {
        qsizetype end = i;
        // Modules "1110011" with moduleWidth 10 give bars from x to x+30 and from x+50 to x+70;
        // space runs draw nothing.
        while (end < modules.size() && modules.at(end) == modules.at(i))
            ++end;
        if (modules.at(i) == QLatin1Char('1'))
            printer.fillRect(x + static_cast<int>(i) * moduleWidth, y, x + static_cast<int>(end) * moduleWidth, y + height,
                             Qt::black);
        i = end;
    }
    return true;
}

}  // namespace printing
