/*
 * Runs pdftotext with its output sent to standard output, cuts the text into pages at form feeds
 * and strips blanks and control characters from each page; a failed run adds a non-fatal failure
 * and returns no pages.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

QStringList pdfPageTexts(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << path.toStdString() << ": "
                      << tool.errorString().toStdString() << tool.readAllStandardError().toStdString();
        return {};
    }
    // Every page ends with a form feed.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The text after the last form feed is not a page; empty output leaves an empty list.
    pages.removeLast();
    static const QRegularExpression kBlanks(QStringLiteral("[\\s\\x{0}-\\x{1f}]"));
    for (QString& page : pages)
        page.remove(kBlanks);
    return pages;
}
