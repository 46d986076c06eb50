#include "widgets/GridExport.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/Spreadsheet.h"
#include "widgets/BusyCursor.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kPad = QString(14, QLatin1Char(' '));

SpreadsheetOpener& opener()
{
    static SpreadsheetOpener f;
    return f;
}

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString exportFolder()
{
    if (!folderOverride().isEmpty()) {
        QDir().mkpath(folderOverride());
        return folderOverride();
    }
    QStringList candidates;
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    for (const QString& dir : candidates) {
        if (!dir.isEmpty() && QDir().mkpath(dir))
            return dir;
    }
    return QDir::tempPath();
}

QString newFilePath(const QString& sheetName)
{
    QString base = sheetName.trimmed();
    base.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\[\]\x00-\x1f])")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("grid");
    base += QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QDir dir(exportFolder());
    QString path = dir.filePath(base + QStringLiteral(".xlsx"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.xlsx").arg(base).arg(n));
    return path;
}

bool isPlainNumber(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?$)"));
    if (!kNumber.match(text).hasMatch())
        return false;
    int digits = 0;
    for (QChar ch : text)
        digits += ch.isDigit() ? 1 : 0;
    return digits <= 15;
}

void showCannotWrite()
{
    hv::MessageService::show(QStringLiteral("호환가능한 엑셀이 설치되어있지 않거나 다른오류가 발생했습니다.") + kPad,
                             QStringLiteral("엑셀호환오류"), hv::MsgIcon::Critical);
}

void showCancelled()
{
    hv::MessageService::show(QStringLiteral("사용자  작업   취소") + kPad, QStringLiteral("강제취소"),
                             hv::MsgIcon::Critical);
}

}  // namespace

void setSpreadsheetOpener(SpreadsheetOpener f)
{
    opener() = std::move(f);
}

void setSpreadsheetFolder(const QString& folder)
{
    folderOverride() = folder;
}

void GRID_TO_EXCEL(hv::Grid& grid, const QString& textCol, const QString& sheetName)
{
    enum class Failure { None, CannotWrite, Cancelled };
    Failure failure = Failure::None;
    bool hasTextCol = false;
    const int textColumn = textCol.trimmed().toInt(&hasTextCol);
    QString path;
    {
        BusyCursor busy;
        path = newFilePath(sheetName);
        hv::SpreadsheetWriter writer(path);
        if (!writer.errorText().isEmpty()) {
            failure = Failure::CannotWrite;  // no workbook at that place
        } else if (!writer.addSheet(sheetName.trimmed())) {
            failure = Failure::Cancelled;  // a sheet name the workbook refuses
        } else {
            for (int r = 0; r < grid.rows(); ++r) {
                for (int c = 0; c < grid.cols(); ++c) {
                    const QString text = grid.text(r, c);
                    if (text.isEmpty())
                        continue;
                    if (!(hasTextCol && c == textColumn) && isPlainNumber(text))
                        writer.writeNumber(r, c, text.toDouble());
                    else
                        writer.writeText(r, c, text);
                }
            }
            if (grid.rows() > 0)
                grid.setCurrent(grid.rows() - 1, grid.col());
            if (!writer.close())
                failure = Failure::CannotWrite;
        }
    }
    if (failure == Failure::None) {
        const QUrl url = QUrl::fromLocalFile(path);
        const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
        if (!opened)
            failure = Failure::CannotWrite;
    }
    if (failure == Failure::CannotWrite)
        showCannotWrite();
    else if (failure == Failure::Cancelled)
        showCancelled();
}

void ExportOnF12(hv::GridView* view)
{
    QObject::connect(view, &hv::GridView::keyPressed, view, [view](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F12) {
            BusyCursor busy;
            GRID_TO_EXCEL(*view->grid(), QString(), QString());
        }
    });
}
