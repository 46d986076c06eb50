#pragma once
// Reading a recorded statement print back: its pages and the text printed at a position.
#include <QString>
#include <QStringList>
#include <vector>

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

}  // namespace printing
