#pragma once
// The characters a figure is shown with, counted by kind. A figure is a text shown as a number:
// an optional "-", an optional won sign, digits with their grouping commas anywhere in the whole
// part, and a point with decimals. Two figures of one mix are equally wide in a font whose digits
// are (a font that draws them apart is measured with its widest digit), so a column of many
// amounts is measured by its few mixes rather than cell by cell.
#include <QString>
#include <QStringView>
#include <optional>

namespace hv {

struct FigureMix {
    bool minus = false;
    bool won = false;
    int digits = 0;
    int commas = 0;
    bool point = false;

    int length() const { return int(minus) + int(won) + digits + commas + int(point); }
    bool operator==(const FigureMix&) const = default;
};

// The mix of a shown text; nullopt when it is not a figure.
std::optional<FigureMix> figureMixOf(QStringView shown);

// The mix formatNumber(text, format) shows for a cell's text, told from the text and the format
// alone wherever they settle it: a number that the format shows whole (no rounding, no decimal
// zero dropped, not below 1). A long list of amounts is then not formatted cell by cell.
class FigureMixReader {
public:
    explicit FigureMixReader(const QString& format);

    enum class Read {
        Mix,         // `mix` is what the cell shows
        NotAFigure,  // the cell shows a text
        Unsettled,   // only the shown text tells: format it and take figureMixOf
    };
    Read read(QStringView text, FigureMix& mix) const;
    // The same for a number kept as its digits, `scale` of them after the point (a number cell of
    // platform/CellTable.h), without its text being made.
    Read read(qint64 digits, int scale, FigureMix& mix) const;

private:
    // A number as the format takes it: its sign, its whole digits from the first that is not 0,
    // its decimals as written and whether the last of them is 0.
    struct Parts {
        bool negative = false;
        int significant = 0;
        int decimals = 0;
        bool lastDecimalZero = false;
    };
    Read settle(const Parts& number, FigureMix& mix) const;

    bool formats_ = false;  // a number format the figures are shown in; else shown as they stand
    bool won_ = false;
    bool group_ = false;
    int minInt_ = 0;
    int minDec_ = 0;
    int maxDec_ = 0;
};

}  // namespace hv
