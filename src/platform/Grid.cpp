#include "platform/Grid.h"

#include "platform/CellTable.h"
#include "platform/FigureMix.h"
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace hv {
namespace {

constexpr int kDefaultColTwips = 960;
constexpr int kDefaultFontSize = 9;
using hv::kTwipsPerPixel;
constexpr int kCellPaddingTwips = 8 * kTwipsPerPixel;  // the item margins of a cell, both sides

struct ColInfo {
    int width = -1;  // -1: default width
    QString format;
    GridAlign align = GridAlign::General;
    bool merge = false;
};

// What a row holds beside its cells; most rows of a list hold none of it, and keep no room for it.
struct RowInfo {
    int height = -1;  // -1: default height
    QVariant data;
    std::vector<QColor> back;  // empty while the row has no coloured cell
    std::vector<QVariant> values;  // the cells' typed values; empty while the row holds none
    bool mergeAcross = false;
};

// A column is sized from its caption rows and a bounded sample of its data rows: the first ones
// (more than a screen shows when a list opens), the last ones (where totals stand) and rows spread
// evenly between. A list of a year is then sized as quickly as a list of a month, and its column
// still fits every text the list shows when it opens.
constexpr int kSizedRowsAtEachEnd = 100;
constexpr int kSizedRowsBetween = 100;

// Widths of texts in twips at one point size; without a GUI a plain estimate.
class TextWidths {
public:
    explicit TextWidths(int pointSize) : pointSize_(pointSize)
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QFont f;
            f.setPointSize(pointSize);
            metrics_.emplace(f);
        }
    }

    int twips(const QString& text) const
    {
        if (text.isEmpty())
            return 0;
        if (metrics_)
            return metrics_->horizontalAdvance(text) * kTwipsPerPixel;
        int twips = 0;
        for (QChar ch : text)
            twips += pointSize_ * (ch.unicode() >= 0x1100 ? 20 : 12);  // wide (Hangul, Hanja) and narrow letters
        return twips;
    }

private:
    int pointSize_;
    std::optional<QFontMetrics> metrics_;
};

// A column of tokens is measured by the shapes within this many characters of its longest, and by
// no more than so many shapes (the longest ones) however many codes of one length it holds.
constexpr int kTokenSlack = 2;
constexpr size_t kMostTokenShapes = 16;

// The shapes of a column's tokens that may show its widest one, each with the first row showing it.
class TokenShapes {
public:
    // Whether a text of this length may still be among the widest.
    bool mayCount(qsizetype length) const { return length + kTokenSlack >= longest_; }

    void add(const QString& token, int row)
    {
        const int length = static_cast<int>(token.size());
        if (length > longest_) {
            longest_ = length;
            std::erase_if(seen_, [this](const Seen& s) { return !mayCount(s.shape.size()); });
        }
        // Most tokens of a long list repeat a shape already seen: told without a string made.
        if (std::any_of(seen_.begin(), seen_.end(), [&token](const Seen& s) { return hasShape(token, s.shape); }))
            return;
        QString shape = token;
        for (QChar& ch : shape)
            if (ch.isDigit())
                ch = QLatin1Char('0');
        if (seen_.size() < kMostTokenShapes) {
            seen_.push_back({std::move(shape), row});
            return;
        }
        const auto shortest = std::min_element(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
            return a.shape.size() < b.shape.size();
        });
        if (shortest->shape.size() < length)
            *shortest = {std::move(shape), row};
    }

    std::vector<int> rows() const
    {
        std::vector<int> rows;
        for (const Seen& s : seen_)
            rows.push_back(s.row);
        return rows;
    }

private:
    static bool hasShape(QStringView token, QStringView shape)
    {
        if (token.size() != shape.size())
            return false;
        for (qsizetype i = 0; i < token.size(); ++i)
            if (token[i] != shape[i] && !(shape[i] == QLatin1Char('0') && token[i].isDigit()))
                return false;
        return true;
    }

    struct Seen {
        QString shape;
        int row;
    };
    std::vector<Seen> seen_;
    int longest_ = 0;
};

}  // namespace

bool isWholeToken(QStringView shown)
{
    // A listing sets some cells off with a space before their text (a specification under its
    // product's name): the token is the text inside the padding, and the cell shows it whole
    // with the padding.
    bool digit = false;
    for (const QChar ch : shown.trimmed()) {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9')
            digit = true;
        else if (!(u >= u'A' && u <= u'Z') && !(u >= u'a' && u <= u'z') && u != u'-' && u != u'/' && u != u'.'
                 && u != u':' && u != u'_')
            return false;
    }
    return digit;
}

struct Grid::Impl {
    Grid* q;
    int fixedRows = 1;
    int fixedCols = 0;
    CellTable cells;  // the texts, typed (numbers, dates, texts kept once)
    // Up to the last row that holds anything beside its cells; null for a row that holds nothing.
    std::vector<std::unique_ptr<RowInfo>> rowInfo;
    std::vector<ColInfo> colInfo;
    int curRow = 0;
    int curCol = 0;
    QString tag;
    int fontSize = kDefaultFontSize;
    QColor selBack;
    QColor selFore;
    int minRowHeight = 0;
    GridMergeMode mergeMode = GridMergeMode::Free;
    bool redraw = true;
    bool pending = false;  // something changed while redrawing was off
    // Each column's widest figures as last told, kept until a cell, a format, the caption rows or
    // the merging change: a view asks again at every change of the grid, and most (a width, a
    // colour) leave the figures as they were.
    mutable std::vector<std::optional<std::vector<QString>>> widestFigures;
    mutable std::vector<std::optional<std::vector<QString>>> widestTokens;  // the same for tokens

    explicit Impl(Grid* owner)
        : q(owner)
        , cells(1)
    {
        cells.setRows(1);
        colInfo.resize(1);
    }

    int rows() const { return cells.rows(); }
    int cols() const { return cells.cols(); }
    bool inside(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < cols(); }

    const RowInfo* info(int r) const
    {
        return r >= 0 && static_cast<size_t>(r) < rowInfo.size() ? rowInfo[static_cast<size_t>(r)].get() : nullptr;
    }
    RowInfo& infoToWrite(int r)
    {
        if (static_cast<size_t>(r) >= rowInfo.size())
            rowInfo.resize(static_cast<size_t>(r) + 1);
        std::unique_ptr<RowInfo>& info = rowInfo[static_cast<size_t>(r)];
        if (!info)
            info = std::make_unique<RowInfo>();
        return *info;
    }

    // While redrawing is off the view hears nothing; switching it on again tells it once.
    void notifyChanged()
    {
        if (!redraw) {
            pending = true;
            return;
        }
        emit q->changed();
    }

    void notifyCell(int row, int col)
    {
        if (!redraw) {
            pending = true;
            return;
        }
        emit q->cellChanged(row, col);
    }

    // The current cell stays inside the matrix when it shrinks.
    void keepCurrentInside()
    {
        const int r = std::clamp(curRow, 0, std::max(0, rows() - 1));
        const int c = std::clamp(curCol, 0, std::max(0, cols() - 1));
        if (r != curRow || c != curCol) {
            curRow = r;
            curCol = c;
            emit q->currentChanged(r, c);
        }
    }

    void widestChanged()
    {
        widestFigures.clear();
        widestTokens.clear();
    }

    // The answer kept for the column in `known`, or the one `tell` gives, then kept.
    template <class Tell>
    std::vector<QString> kept(std::vector<std::optional<std::vector<QString>>>& known, int col, Tell tell) const
    {
        if (col < 0 || col >= cols())
            return {};
        if (known.size() != static_cast<size_t>(cols()))
            known.assign(static_cast<size_t>(cols()), std::nullopt);
        std::optional<std::vector<QString>>& answer = known[static_cast<size_t>(col)];
        if (!answer)
            answer = tell();
        return *answer;
    }

    void resizeRows(int n)
    {
        widestChanged();
        const int before = rows();
        cells.setRows(n);
        if (rowInfo.size() > static_cast<size_t>(n))
            rowInfo.resize(static_cast<size_t>(n));
        fixedRows = std::min(fixedRows, n);
        // A list listed again leaves the texts of its last listing behind.
        if (n <= before / 2)
            cells.dropUnusedTexts();
    }

    void resizeCols(int n)
    {
        widestChanged();
        cells.setCols(n);
        for (auto& info : rowInfo) {
            if (info && static_cast<int>(info->back.size()) > n)
                info->back.resize(static_cast<size_t>(n));
        }
        colInfo.resize(static_cast<size_t>(n));
        fixedCols = std::min(fixedCols, n);
    }

    // Whether row r merges with row r - 1 in the k-th of the marked columns (left to right): an
    // equal, non-empty cell of the same part of the grid, and in the restrict mode a row that
    // merges in the marked column to the left too.
    bool joins(const std::vector<int>& marked, size_t k, int r) const
    {
        const int c = marked[k];
        if (r <= 0 || r >= rows() || r == fixedRows || (mergeMode == GridMergeMode::FixedOnly && r > fixedRows)
            || cells.isEmpty(r, c) || !cells.sameText(r, c, r - 1, c))
            return false;
        return k == 0 || mergeMode != GridMergeMode::RestrictRows || joins(marked, k - 1, r);
    }

    std::vector<int> markedCols() const
    {
        std::vector<int> marked;
        for (int c = 0; c < cols(); ++c)
            if (colInfo[static_cast<size_t>(c)].merge)
                marked.push_back(c);
        return marked;
    }

    bool coveredDown(const std::vector<int>& marked, int r, int c) const
    {
        const auto it = std::find(marked.begin(), marked.end(), c);
        if (it == marked.end())
            return false;
        const auto k = static_cast<size_t>(it - marked.begin());
        return joins(marked, k, r) || joins(marked, k, r + 1);
    }

    // Whether cell c of row r merges with the cell to its left: a marked row, an equal non-empty
    // cell of the same part of the grid, neither of the two in a run down its column.
    bool joinsAcross(const std::vector<int>& marked, int r, int c) const
    {
        const RowInfo* row = info(r);
        if (!row || !row->mergeAcross || (mergeMode == GridMergeMode::FixedOnly && r >= fixedRows) || c <= 0
            || c >= cols() || c == fixedCols || cells.isEmpty(r, c) || !cells.sameText(r, c, r, c - 1))
            return false;
        return !coveredDown(marked, r, c) && !coveredDown(marked, r, c - 1);
    }

    // Dropping the typed value of a cell whose text is set.
    void dropValue(int row, int col)
    {
        RowInfo* info = static_cast<size_t>(row) < rowInfo.size() ? rowInfo[static_cast<size_t>(row)].get() : nullptr;
        if (info && static_cast<size_t>(col) < info->values.size())
            info->values[static_cast<size_t>(col)] = QVariant();
    }
};

Grid::Grid(QObject* parent)
    : QObject(parent)
    , d(std::make_shared<Impl>(this))
{
}

int Grid::rows() const
{
    return d->rows();
}

void Grid::setRows(int n)
{
    n = std::max(0, n);
    if (n == d->rows())
        return;
    d->resizeRows(n);
    d->keepCurrentInside();
    d->notifyChanged();
}

int Grid::cols() const
{
    return d->cols();
}

void Grid::setCols(int n)
{
    n = std::max(0, n);
    if (n == d->cols())
        return;
    d->resizeCols(n);
    d->keepCurrentInside();
    d->notifyChanged();
}

int Grid::fixedRows() const
{
    return d->fixedRows;
}

void Grid::setFixedRows(int n)
{
    n = std::max(0, n);
    if (n > d->rows())
        d->resizeRows(n);
    d->fixedRows = n;
    d->widestChanged();
    d->notifyChanged();
}

int Grid::fixedCols() const
{
    return d->fixedCols;
}

void Grid::setFixedCols(int n)
{
    n = std::max(0, n);
    if (n > d->cols())
        d->resizeCols(n);
    d->fixedCols = n;
    d->widestChanged();  // a run across a row stops at the fixed columns
    d->notifyChanged();
}

QString Grid::text(int row, int col) const
{
    return d->cells.text(row, col);
}

void Grid::setText(int row, int col, const QString& text)
{
    if (!d->inside(row, col))
        return;
    d->dropValue(row, col);
    if (d->cells.setText(row, col, text)) {
        d->widestChanged();
        d->notifyCell(row, col);
    }
}

QVariant Grid::value(int row, int col) const
{
    if (!d->inside(row, col))
        return QVariant();
    const RowInfo* info = d->info(row);
    return info && static_cast<size_t>(col) < info->values.size() ? info->values[static_cast<size_t>(col)] : QVariant();
}

void Grid::setValue(int row, int col, const QVariant& value, const QString& text)
{
    if (!d->inside(row, col))
        return;
    setText(row, col, text);
    std::vector<QVariant>& values = d->infoToWrite(row).values;
    if (static_cast<size_t>(col) >= values.size())
        values.resize(static_cast<size_t>(d->cols()));
    values[static_cast<size_t>(col)] = value;
}

void Grid::addItem(const QString& tabSeparated)
{
    const QStringList fields = tabSeparated.split(QLatin1Char('\t'));
    addRow(std::vector<QString>(fields.begin(), fields.end()));
}

void Grid::addRow(const std::vector<QString>& cells)
{
    const int row = d->cells.appendRow();
    const int n = std::min(static_cast<int>(cells.size()), d->cols());
    for (int c = 0; c < n; ++c)
        d->cells.setText(row, c, cells[static_cast<size_t>(c)]);
    d->widestChanged();
    d->notifyChanged();
}

void Grid::appendRows(CellTable&& rows)
{
    if (rows.empty())
        return;
    if (d->rows() == d->fixedRows && rows.cols() == d->cols()) {
        // A listing after the captions alone: the table becomes the grid's cells as it is, the
        // captions moved in front of its rows, rather than copied cell by cell.
        const CellTable captions = std::move(d->cells);
        rows.insertRows(0, captions.rows());
        for (int r = 0; r < captions.rows(); ++r)
            for (int c = 0; c < captions.cols(); ++c)
                rows.setText(r, c, captions.text(r, c));
        d->cells = std::move(rows);
        rows = CellTable(d->cols());
    } else {
        d->cells.appendRows(std::move(rows));
    }
    d->widestChanged();
    d->notifyChanged();
}

void Grid::clearData()
{
    if (d->rows() == d->fixedRows)
        return;
    d->resizeRows(d->fixedRows);
    d->keepCurrentInside();
    d->notifyChanged();
}

int Grid::colWidth(int col) const
{
    if (col < 0 || col >= d->cols())
        return 0;
    const int w = d->colInfo[col].width;
    return w < 0 ? kDefaultColTwips : w;
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= d->cols())
        return;
    d->colInfo[col].width = std::max(0, twips);
    d->notifyChanged();
}

bool Grid::colHidden(int col) const
{
    return col >= 0 && col < d->cols() && d->colInfo[col].width == 0;
}

QString Grid::colFormat(int col) const
{
    return (col >= 0 && col < d->cols()) ? d->colInfo[col].format : QString();
}

void Grid::setColFormat(int col, const QString& fmt)
{
    if (col < 0 || col >= d->cols())
        return;
    d->colInfo[col].format = fmt;
    d->widestChanged();
    d->notifyChanged();
}

GridAlign Grid::colAlignment(int col) const
{
    return (col >= 0 && col < d->cols()) ? d->colInfo[col].align : GridAlign::General;
}

void Grid::setColAlignment(int col, GridAlign a)
{
    if (col < 0 || col >= d->cols())
        return;
    d->colInfo[col].align = a;
    d->notifyChanged();
}

// A hidden column (width 0) stays hidden: it holds keys the user is not meant to see.
void Grid::autoSizeCol(int col, int spareTwips)
{
    if (col < 0 || col >= d->cols() || colHidden(col))
        return;
    const TextWidths widths(d->fontSize);
    int widest = 0;
    const auto measure = [&](int r) {
        int w = widths.twips(displayText(r, col));
        if (r < d->fixedRows)
            w = w * 11 / 10;  // captions are drawn bold
        widest = std::max(widest, w);
    };
    const int rows = d->rows();
    const int firstData = std::min(d->fixedRows, rows);
    const int headEnd = std::min(rows, firstData + kSizedRowsAtEachEnd);
    const int tailStart = std::max(headEnd, rows - kSizedRowsAtEachEnd);
    for (int r = 0; r < headEnd; ++r)
        measure(r);
    const int between = tailStart - headEnd;
    const int step = std::max(1, between / kSizedRowsBetween);
    for (int r = headEnd; r < tailStart; r += step)
        measure(r);
    for (int r = tailStart; r < rows; ++r)
        measure(r);
    d->colInfo[col].width = std::max(1, widest + kCellPaddingTwips + spareTwips);
    d->notifyChanged();
}

bool Grid::colMerge(int col) const
{
    return col >= 0 && col < d->cols() && d->colInfo[col].merge;
}

void Grid::setColMerge(int col, bool on)
{
    if (col < 0 || col >= d->cols() || d->colInfo[col].merge == on)
        return;
    d->colInfo[col].merge = on;
    d->widestChanged();
    d->notifyChanged();
}

bool Grid::rowMerge(int row) const
{
    const RowInfo* info = d->info(row);
    return info && info->mergeAcross;
}

void Grid::setRowMerge(int row, bool on)
{
    if (row < 0 || row >= d->rows() || rowMerge(row) == on)
        return;
    d->infoToWrite(row).mergeAcross = on;
    d->widestChanged();
    d->notifyChanged();
}

bool Grid::mergedAcross(int row, int col) const
{
    if (!rowMerge(row))
        return false;
    const std::vector<int> marked = d->markedCols();
    return d->joinsAcross(marked, row, col) || d->joinsAcross(marked, row, col + 1);
}

GridMergeMode Grid::mergeMode() const
{
    return d->mergeMode;
}

void Grid::setMergeMode(GridMergeMode mode)
{
    if (mode == d->mergeMode)
        return;
    d->mergeMode = mode;
    d->widestChanged();
    d->notifyChanged();
}

std::vector<GridMergedRun> Grid::mergedRuns() const
{
    return mergedRuns(0, d->rows() - 1);
}

std::vector<GridMergedRun> Grid::mergedRuns(int firstRow, int lastRow) const
{
    std::vector<GridMergedRun> runs;
    const int rows = d->rows();
    firstRow = std::max(0, firstRow);
    lastRow = std::min(rows - 1, lastRow);
    if (firstRow > lastRow)
        return runs;
    const std::vector<int> marked = d->markedCols();
    for (size_t k = 0; k < marked.size(); ++k) {
        // The runs the rows asked for stand in, whole: from the start of the first one to the end
        // of the last one.
        int from = firstRow;
        while (d->joins(marked, k, from))
            --from;
        int to = lastRow;
        while (to + 1 < rows && d->joins(marked, k, to + 1))
            ++to;
        int start = from;
        for (int r = from + 1; r <= to + 1; ++r) {
            if (r <= to && d->joins(marked, k, r))
                continue;
            if (r - start > 1)
                runs.push_back({start, marked[k], r - start});
            start = r;
        }
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        if (!rowMerge(r))
            continue;
        int start = 0;
        for (int c = 1; c <= d->cols(); ++c) {
            if (c < d->cols() && d->joinsAcross(marked, r, c))
                continue;
            if (c - start > 1)
                runs.push_back({r, start, 1, c - start});
            start = c;
        }
    }
    return runs;
}

QString Grid::displayText(int row, int col) const
{
    const QString t = text(row, col);
    if (row < d->fixedRows || t.isEmpty())
        return t;
    const QString& fmt = d->colInfo[col].format;
    return fmt.isEmpty() ? t : formatNumber(t, fmt);
}

std::vector<QString> Grid::widestFigures(int col) const
{
    return d->kept(d->widestFigures, col, [this, col] {
        const FigureMixReader reader(d->colInfo[static_cast<size_t>(col)].format);
        struct Seen {
            FigureMix mix;
            int row;
        };
        std::vector<Seen> mixes;  // the column's mixes, each with the first row that shows it
        for (int r = d->fixedRows; r < d->rows(); ++r) {
            if (d->cells.isEmpty(r, col) || (rowMerge(r) && mergedAcross(r, col)))
                continue;
            FigureMix mix;
            qint64 digits = 0;
            int scale = 0;
            const bool number = d->cells.number(r, col, digits, scale);
            switch (number ? reader.read(digits, scale, mix) : reader.read(d->cells.text(r, col), mix)) {
            case FigureMixReader::Read::NotAFigure: continue;
            case FigureMixReader::Read::Unsettled: {
                const std::optional<FigureMix> shown = figureMixOf(displayText(r, col));
                if (!shown)
                    continue;
                mix = *shown;
                break;
            }
            case FigureMixReader::Read::Mix: break;
            }
            if (std::none_of(mixes.begin(), mixes.end(), [&mix](const Seen& s) { return s.mix == mix; }))
                mixes.push_back({mix, r});
        }
        int longest = 0;
        for (const Seen& s : mixes)
            longest = std::max(longest, s.mix.length());
        std::vector<QString> widest;
        for (const Seen& s : mixes)
            if (s.mix.length() + 1 >= longest)
                widest.push_back(displayText(s.row, col));
        return widest;
    });
}

std::vector<QString> Grid::widestTokens(int col) const
{
    return d->kept(d->widestTokens, col, [this, col] {
        const bool formatted = !d->colInfo[static_cast<size_t>(col)].format.isEmpty();
        TokenShapes shapes;
        int last = -1;  // the last row read: a cell equal to it tells nothing new
        for (int r = d->fixedRows; r < d->rows(); ++r) {
            if (d->cells.isEmpty(r, col) || (rowMerge(r) && mergedAcross(r, col))
                || (last >= 0 && d->cells.sameText(r, col, last, col)))
                continue;
            last = r;
            qint64 digits = 0;
            int scale = 0;
            if (formatted && d->cells.number(r, col, digits, scale))
                continue;
            const QString text = d->cells.text(r, col);
            if (shapes.mayCount(text.size()) && isWholeToken(text))
                shapes.add(text, r);
        }
        std::vector<QString> widest;
        for (int r : shapes.rows())
            widest.push_back(d->cells.text(r, col));
        return widest;
    });
}

int Grid::row() const
{
    return d->curRow;
}

int Grid::col() const
{
    return d->curCol;
}

void Grid::setCurrent(int row, int col)
{
    if (!d->inside(row, col) || (row == d->curRow && col == d->curCol))
        return;
    d->curRow = row;
    d->curCol = col;
    emit currentChanged(row, col);
}

// A row without a height of its own, or a row outside the grid, gives the default height.
int Grid::rowHeight(int row) const
{
    const int byFont = d->fontSize * 32;  // 9 pt gives 288 twips, about 19 pixels
    const int deflt = std::max(d->minRowHeight, byFont);
    const RowInfo* info = d->info(row);
    if (!info || info->height < 0)
        return deflt;
    return std::max(d->minRowHeight, info->height);
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= d->rows())
        return;
    d->infoToWrite(row).height = std::max(0, twips);
    d->notifyChanged();
}

QColor Grid::cellBackColor(int row, int col) const
{
    if (!d->inside(row, col))
        return {};
    const RowInfo* info = d->info(row);
    return info && col < static_cast<int>(info->back.size()) ? info->back[static_cast<size_t>(col)] : QColor();
}

void Grid::setCellBackColor(int row, int col, const QColor& c)
{
    if (!d->inside(row, col))
        return;
    auto& back = d->infoToWrite(row).back;
    if (static_cast<int>(back.size()) <= col)
        back.resize(static_cast<size_t>(d->cols()));
    back[static_cast<size_t>(col)] = c;
    d->notifyCell(row, col);
}

void Grid::setRowBackColor(int row, const QColor& c)
{
    if (row < 0 || row >= d->rows())
        return;
    d->infoToWrite(row).back.assign(static_cast<size_t>(d->cols()), c);
    d->notifyChanged();
}

QVariant Grid::rowData(int row) const
{
    const RowInfo* info = d->info(row);
    return info ? info->data : QVariant();
}

void Grid::setRowData(int row, const QVariant& v)
{
    if (row >= 0 && row < d->rows())
        d->infoToWrite(row).data = v;
}

QString Grid::tag() const
{
    return d->tag;
}

void Grid::setTag(const QString& t)
{
    d->tag = t;
}

int Grid::fontSize() const
{
    return d->fontSize;
}

void Grid::setFontSize(int pt)
{
    if (pt <= 0 || pt == d->fontSize)
        return;
    d->fontSize = pt;
    d->notifyChanged();
}

QColor Grid::selectionBackColor() const
{
    return d->selBack;
}

void Grid::setSelectionBackColor(const QColor& c)
{
    d->selBack = c;
    d->notifyChanged();
}

QColor Grid::selectionForeColor() const
{
    return d->selFore;
}

void Grid::setSelectionForeColor(const QColor& c)
{
    d->selFore = c;
    d->notifyChanged();
}

int Grid::minRowHeight() const
{
    return d->minRowHeight;
}

void Grid::setMinRowHeight(int twips)
{
    d->minRowHeight = std::max(0, twips);
    d->notifyChanged();
}

bool Grid::redraw() const
{
    return d->redraw;
}

void Grid::setRedraw(bool on)
{
    if (on == d->redraw)
        return;
    d->redraw = on;
    if (on && d->pending) {
        d->pending = false;
        emit changed();
    }
}

}  // namespace hv
