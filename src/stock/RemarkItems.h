#pragma once
// The items of a stock list's remark combo "비고정의": each a caption, blanks, "/" and the key
// of what the last column shows (a product column, or a figure the report computes). A report
// keeps its items in a fixed table; the window hands the chosen item's place in that table, so
// that only a key of the table ever reaches a query.
#include <QString>
#include <QStringList>
#include <vector>

namespace stock {

struct RemarkItem {
    const char* caption;  // as the combo and the column heading show it, blanks included
    int blanks;           // blanks between the caption and "/"
    const char* key;      // a column of PR, or a key the report knows
    QString text() const;     // caption, blanks, "/" and key, as the combo shows it
    QString heading() const;  // caption and blanks: the grid's last heading
};

using RemarkItems = std::vector<RemarkItem>;

// The combo texts of the items, in table order: caption, blanks, "/", key.
QStringList RemarkItemTexts(const RemarkItems& items);

// The item at `index`; null for no choice (a negative index) or one beyond the table.
const RemarkItem* RemarkItemAt(const RemarkItems& items, int index);

// The caption of an item as a heading shows it: the text before "/", trimmed.
QString RemarkCaption(const RemarkItem& item);

// The column of the header filter (the heading the user pressed on).
enum class HeaderColumn { None, Code, Name, Standard };
// The column of a grid heading: "품목코드", "품목명칭", "규격"; None for any other.
HeaderColumn HeaderColumnOf(const QString& heading);

}  // namespace stock
