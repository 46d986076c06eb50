#pragma once
// Reading a recorded statement print back: its pages, the text printed at a position, and
// whether the texts of a field stay inside its box.
#include "platform/CodePage.h"
#include "printing/StatementCells.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include <gtest/gtest.h>

namespace printing {

// The recorded lines split into pages (NEWPAGE and ENDDOC end a page).
inline std::vector<QStringList> recordedPages(const QStringList& lines)
{
    std::vector<QStringList> out(1);
    for (const QString& l : lines) {
        if (l == QLatin1String("NEWPAGE") || l == QLatin1String("ENDDOC")) {
            out.push_back({});
            continue;
        }
        out.back() << l;
    }
    if (out.back().isEmpty())
        out.pop_back();
    return out;
}

// The text printed at (x, y), or a null string when nothing is.
inline QString recordedTextAt(const QStringList& page, int x, int y)
{
    const QString head = QStringLiteral("TEXT %1,%2 '").arg(x).arg(y);
    for (const QString& l : page) {
        if (l.startsWith(head))
            return l.mid(head.size()).chopped(1);
    }
    return QString();
}

// A text as the recording printer printed it, in the size it was printed in.
struct Printed {
    int x = 0;
    int y = 0;
    double size = 0;
    QString text;
};

inline std::vector<Printed> printedTexts(const QStringList& lines)
{
    static const QRegularExpression kText(QStringLiteral("^TEXT (\\d+),(\\d+) '(.*)'$"));
    std::vector<Printed> out;
    double size = 0;
    for (const QString& l : lines) {
        if (l.startsWith(QLatin1String("FONT ")))
            size = l.split(QLatin1Char(' ')).value(2).toDouble();
        if (const QRegularExpressionMatch m = kText.match(l); m.hasMatch())
            out.push_back({m.captured(1).toInt(), m.captured(2).toInt(), size, m.captured(3)});
    }
    return out;
}

// A field's box: its texts start at x, at top or below, and stay left of right and above bottom.
struct Box {
    const char* field;
    int x, top, right, bottom;
};

// The pieces printed inside the box's column, in order, must read the whole text, each in a
// legible size and inside the box (the recording printer's measures: bytes x size x 10 wide,
// size x 24 high).
inline void expectFitted(const std::vector<Printed>& texts, const Box& box, const QString& whole)
{
    SCOPED_TRACE(box.field);
    QString read;
    for (const Printed& t : texts) {
        if (t.x != box.x || t.y < box.top || t.y >= box.bottom)
            continue;
        read += t.text;
        EXPECT_GE(t.size, kLegibleMinimumSize);
        EXPECT_LE(t.x + hv::CodePage::byteLength(t.text) * t.size * 10, box.right) << t.text.toStdString();
        EXPECT_LE(t.y + t.size * 24, box.bottom) << t.text.toStdString();
    }
    EXPECT_EQ(read.remove(QLatin1Char(' ')), QString(whole).remove(QLatin1Char(' ')));
}

}  // namespace printing
