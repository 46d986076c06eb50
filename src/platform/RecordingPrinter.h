#pragma once
// A printer that draws nothing and writes every output step as one line of
// text, so that tests can compare a printout with a reference file:
//
//   PAPER A4 PORTRAIT          at the start of a document, and of a page when it changed
//   FONT 굴림체 10 B            before a text whose font differs from the last one written
//   TEXT 1440,720 '합계'        frame code points written as their box strokes
//   LINE 0,0-100,0 W1
//   BOX 400,566-11056,15629 W8
//   FILL 0,0-100,100 #c0c0c0
//   NEWPAGE / ENDDOC / KILLDOC
//
// Measures are fixed so that the lines do not depend on installed fonts: a
// text is (its code-page byte length x font size x 10) twips wide and a line
// is (font size x 24) twips high.
#include "platform/PrinterDevice.h"

#include <QStringList>

namespace hv {

class RecordingPrinter : public PrinterDevice {
public:
    RecordingPrinter();

    const QStringList& lines() const;
    // The lines joined, each ended by '\n'.
    QString text() const;
    void clear();

protected:
    bool beginDocument() override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawBox(int x1, int y1, int x2, int y2) override;
    void drawFill(int x1, int y1, int x2, int y2, const QColor& color) override;
    bool beginNextPage() override;
    bool finishDocument() override;
    void abortDocument() override;
    int measureWidth(const QString& text) const override;
    int measureLineHeight() const override;

private:
    void writePaper(bool always);

    QStringList lines_;
    QString lastFont_;
    QString lastPaper_;
};

}  // namespace hv
