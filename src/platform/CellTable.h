#pragma once
// A table of typed cells: what a list holds, as compactly as its texts allow. A cell is empty, a
// number, a date or a text kept once for the whole table however many cells repeat it (the
// names, units and voucher numbers of a listing). Eight bytes a cell: a listing of a year holds
// its hundreds of thousands of rows without a string per cell.
//
// A cell gives back exactly the text it was given. A text becomes a number only when that number
// writes it again character for character: an optional minus, the whole digits without leading
// zeros, a point and at least one decimal when it has any ("1500", "-12.50", "0.05"; at most 17
// digits and 15 decimals; "-0", "007", "1,250", "1." and "+3" stay texts). A date is "yyyy-MM-dd".
// A number or date given as a value reads as its plain text (Decimal::toText, "yyyy-MM-dd"), so
// setting a value and setting its text make the same cell, and two cells of one table hold the
// same text exactly when they are the same cell.
//
// Rows are kept in blocks, so a table that grows to a million rows never copies itself to grow.
#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace hv {

class CellTable {
public:
    explicit CellTable(int cols = 0);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    size_t size() const { return static_cast<size_t>(rows_); }
    bool empty() const { return rows_ == 0; }

    // Reshaping keeps the cells that still fit; new cells are empty.
    void setCols(int n);
    void setRows(int n);
    int appendRow();  // an empty row at the end; its index
    // `count` empty rows before row `before` (rows() appends); the rows from there move down.
    // Costs the rows that move: cheap near the end.
    void insertRows(int before, int count);
    // Appends the rows of another table (its cells beyond this table's last column dropped) and
    // leaves it empty; its blocks are given back while they are copied, so the two never stand
    // whole side by side.
    void appendRows(CellTable&& other);

    // How a column orders rows: by its texts, character by character in code point order (as the
    // database orders texts), or by its numbers, by value and before any text. Empty cells come
    // first either way.
    struct SortKey {
        int col = 0;
        bool byText = true;
    };
    // The rows in the order of the keys in turn (the first kMaxSortKeys); rows equal in every key
    // keep their order.
    static constexpr size_t kMaxSortKeys = 5;
    std::vector<int> sortedOrder(const std::vector<SortKey>& keys) const;
    void sortRows(const std::vector<SortKey>& keys);  // in place
    // Puts the rows in a new order, in place: row i becomes the row that was at order[i] (which
    // names every row once).
    void reorderRows(const std::vector<int>& order);
    void clear();  // no rows, no texts

    // The text of a cell; "" for an empty cell or outside the table.
    QString text(int row, int col) const;
    bool isEmpty(int row, int col) const;
    // The value Decimal::fromText reads in the cell's text, taken from a number without its text.
    Decimal decimal(int row, int col) const;
    // A number cell's digits and scale (its text is the digits with `scale` of them after the
    // point), read without its text being made; false for any other cell.
    bool number(int row, int col, qint64& digits, int& scale) const;
    // Whether two cells of the table hold the same text.
    bool sameText(int rowA, int colA, int rowB, int colB) const;

    // Setting outside the table does nothing; each returns whether the cell changed.
    bool setText(int row, int col, const QString& text);
    bool setDecimal(int row, int col, const Decimal& value);
    bool setInteger(int row, int col, qint64 value);
    bool setDate(int row, int col, const QDate& date);  // an invalid date empties the cell
    // A text given as UTF-8, as the database hands it over.
    bool setUtf8(int row, int col, const char* utf8, qsizetype size);
    bool copyCell(int toRow, int toCol, int fromRow, int fromCol);

    // Drops the kept texts that no cell holds any more (after rows were cut away).
    void dropUnusedTexts();
    int keptTexts() const { return static_cast<int>(strings_.size()); }

    // Read-only rows for readers that go through a table row by row: row[col] is the cell's text.
    class Row {
    public:
        Row(const CellTable* table, int row) : table_(table), row_(row) {}
        QString operator[](int col) const { return table_->text(row_, col); }
        int size() const { return table_->cols(); }
        int index() const { return row_; }

    private:
        const CellTable* table_;
        int row_;
    };
    class RowIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Row;
        RowIterator(const CellTable* table, int row) : table_(table), row_(row) {}
        Row operator*() const { return Row(table_, row_); }
        RowIterator& operator++() { ++row_; return *this; }
        bool operator==(const RowIterator& o) const { return row_ == o.row_; }

    private:
        const CellTable* table_;
        int row_;
    };
    Row operator[](size_t row) const { return Row(this, static_cast<int>(row)); }
    Row back() const { return Row(this, rows_ - 1); }
    RowIterator begin() const { return RowIterator(this, 0); }
    RowIterator end() const { return RowIterator(this, rows_); }

private:
    using Cell = quint64;
    static constexpr int kBlockShift = 8;  // 256 rows a block
    static constexpr int kBlockRows = 1 << kBlockShift;

    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    Cell& at(int row, int col)
    {
        return blocks_[static_cast<size_t>(row >> kBlockShift)]
                      [static_cast<size_t>(row & (kBlockRows - 1)) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
    }
    Cell at(int row, int col) const
    {
        return inside(row, col) ? const_cast<CellTable*>(this)->at(row, col) : Cell(0);
    }
    bool put(int row, int col, Cell cell);
    Cell textCell(const QString& text);  // the cell of a text, kept once
    Cell internedCell(const QString& text);
    Cell internedUtf8(const char* utf8, qsizetype size);
    quint32 addText(const QString& text, quint32 hash);
    void placeText(quint32 index);
    QString cellText(Cell cell) const;
    Decimal decimalOf(Cell cell) const;
    std::vector<quint32> ranks(int col, bool byText) const;
    int compareByNumber(Cell a, Cell b) const;

    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::vector<Cell>> blocks_;  // kBlockRows rows of cols_ cells each, the last one partly
    // The texts kept once, with the hash of each (over its characters, whether read from UTF-16 or
    // from UTF-8) and an open table of their indexes + 1 by hash (0: a free slot), at most half full.
    std::vector<QString> strings_;
    std::vector<quint32> stringHashes_;
    std::vector<quint32> stringSlots_;
    // The last text given as UTF-8 in each column and its cell (empty: none yet).
    struct LastText {
        std::string bytes;
        Cell cell = 0;
    };
    std::vector<LastText> lastUtf8_;
};

}  // namespace hv
