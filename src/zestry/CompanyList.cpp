/*
 * Reads, parses, writes and checks the launcher's company list of four numbered entries. read
 * decodes the file as UTF-8, falling back to code page 949, and hands the text to parse, which
 * fills a fresh list and collects per-line errors. text and write produce the four-line form,
 * written through QSaveFile. Any number no line sets stays free.
 */
#include "zestry/CompanyList.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace zestry {

const QString CompanyList::kFileName = QStringLiteral("Dedirovo.ini");
const QString CompanyList::kFree = QStringLiteral("미등록");

// Every entry starts free, so a file that sets only some numbers still yields four entries.
CompanyList::CompanyList()
{
    for (Entry& e : entries_)
        e.caption = kFree;
}

CompanyList CompanyList::read(const QString& path, bool* found)
{
    QFile f(path);
    if (found)
        *found = f.exists();
    // A missing file gives four free entries and no error. A file that exists but cannot be opened
    // gives four free entries and one error.
    if (!f.exists())
        return CompanyList();
    if (!f.open(QIODevice::ReadOnly)) {
        CompanyList list;
        list.errors_ << QStringLiteral("%1 을(를) 읽지 못했습니다: %2").arg(path, f.errorString());
        return list;
    }
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One decoding error anywhere in the file makes the whole file decode as code page 949.
    if (utf8.hasError())
        text = hv::CodePage::fromCp949(bytes);
    return parse(text);
}

CompanyList CompanyList::parse(const QString& text)
{
    CompanyList list;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A blank line holds no entry and loses nothing.
        if (line.trimmed().isEmpty())
            continue;
        // The folder is everything after the second comma, so "2,Shop,C:\a,b" gives caption "Shop"
        // and folder "C:\a,b".
        const int first = line.indexOf(QLatin1Char(','));
        const int second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
        bool isNumber = false;
        // With no comma, isNumber stays false. Lines such as "0,x,y" or "5,x,y" fail the range
        // check.
        const int number = first < 0 ? 0 : line.left(first).toInt(&isNumber);
        QString problem;
        if (second < 0)
            problem = QStringLiteral("번호, 이름, 폴더가 쉼표로 나뉘어 있지 않습니다");
        else if (!isNumber || number < 1 || number > kEntries)
            problem = QStringLiteral("번호가 1에서 4 사이가 아닙니다");
        if (!problem.isEmpty()) {
            // The count includes blank lines and is 1-based, because i indexes every line of the
            // split text.
            list.errors_ << QStringLiteral("%1번째 줄 \"%2\": %3").arg(i + 1).arg(line, problem);
            continue;
        }
        const QString caption = line.mid(first + 1, second - first - 1);
        // A free entry sets nothing; a later line for the same number overrides an earlier one.
        if (caption == kFree)
            continue;
        list.entries_.at(number - 1) = Entry{caption, line.mid(second + 1)};
    }
    return list;
}

QString CompanyList::text() const
{
    QString out;
    for (int n = 1; n <= kEntries; ++n)
        out += QStringLiteral("%1,%2,%3\r\n").arg(n).arg(entry(n).caption, entry(n).folder);
    return out;
}

bool CompanyList::write(const QString& path, QString* error) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Always written as UTF-8, so a list read in code page 949 becomes UTF-8 at its first save.
    const QByteArray bytes = text().toUtf8();
    // Without a successful commit, QSaveFile leaves the file at path as it was.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

CompanyList CompanyList::defaultList(const QString& folder)
{
    CompanyList list;
    list.entries_[0] = Entry{QStringLiteral("Tarvik2"), folder};
    return list;
}

QString CompanyList::captionProblem(const QString& caption)
{
    // Only a comma is refused, because parse cuts the caption at the first two commas. Commas in a
    // folder are read back whole.
    if (caption.contains(QLatin1Char(',')))
        return QStringLiteral("이름에는 쉼표(,)를 쓸 수 없습니다: %1").arg(caption);
    return QString();
}

}  // namespace zestry
