#pragma once
// What the pages of a PDF file say, as pdftotext (poppler-utils) reads them back: a print test
// checks the words on the page, not only that a file was written (a blank page is a file too).
#include <QString>
#include <QStringList>

// The text of each page, without blanks and control characters (a PDF gives blanks back as gaps
// or as control characters, as its font has them); fails the test and gives no page when the
// file cannot be read.
QStringList pdfPageTexts(const QString& path);
