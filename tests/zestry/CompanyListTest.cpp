// The company list "Dedirovo.ini": reading, writing whole, lines that do not fit.
#include "zestry/CompanyList.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zestry::CompanyList;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", so it shows up as a mismatch.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT in a void helper returns only from the helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The four entries as "caption|folder", free ones as "-".
QStringList entries(const CompanyList& list)
{
    QStringList out;
    // Entries are numbered from 1 to kEntries, not from 0.
    for (int n = 1; n <= CompanyList::kEntries; ++n)
        out << (list.entry(n).used() ? list.entry(n).caption + "|" + list.entry(n).folder : QStringLiteral("-"));
    return out;
}

}  // namespace

TEST(CompanyList, LinesAsATable)
{
    // Each case gives the file text, the four entries expected and how many lines are reported as
    // errors. Only the first two commas split a line, so a folder keeps any later commas, and an
    // entry captioned 미등록 stays free even with a folder. In the malformed case "2,B" has no
    // folder, 5 is past the last entry and x is not a number, giving 3 errors while entries 1 and
    // 4 still load.
    const struct {
        const char* what;
        QString text;
        QStringList entries;
        int errors;
    } cases[] = {
        {"the four lines the editor writes",
         "1,가나상사,/data/가나\r\n2,미등록,\r\n3,다라 무역,/data/다라 무역\r\n4,미등록,\r\n",
         {"가나상사|/data/가나", "-", "다라 무역|/data/다라 무역", "-"}, 0},
        {"any order, a later line overrides", "3,C,/c\n1,A,/a\n3,D,/d\n", {"A|/a", "-", "D|/d", "-"}, 0},
        {"a free entry with a folder sets nothing", "2,미등록,/x\n", {"-", "-", "-", "-"}, 0},
        {"an empty folder", "1,본사,\n", {"본사|", "-", "-", "-"}, 0},
        {"a folder keeps its commas", "1,본사,/data/a,b\n", {"본사|/data/a,b", "-", "-", "-"}, 0},
        {"blank lines hold nothing", "\n1,A,/a\n\n", {"A|/a", "-", "-", "-"}, 0},
        {"a malformed line is named and the rest still read", "1,A,/a\n2,B\n5,E,/e\nx,F,/f\n4,D,/d\n",
         {"A|/a", "-", "-", "D|/d"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CompanyList list = CompanyList::parse(c.text);
        EXPECT_EQ(entries(list), c.entries);
        EXPECT_EQ(list.errors().size(), c.errors);
    }
    // An error starts with the number of the line in the file and the line itself in quotes.
    const CompanyList bad = CompanyList::parse("1,A,/a\n2,B\n");
    ASSERT_EQ(bad.errors().size(), 1);
    EXPECT_TRUE(bad.errors()[0].startsWith(QStringLiteral("2번째 줄 \"2,B\"")));
}

TEST(CompanyList, FourEntriesAreWrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(CompanyList::kFileName);
    CompanyList list;
    list.setEntry(1, {QStringLiteral("가나상사"), QStringLiteral("/data/My Company")});
    list.setEntry(2, {QStringLiteral("B"), QStringLiteral("/b")});
    list.setEntry(3, {QStringLiteral("C"), QStringLiteral("/c")});
    list.setEntry(4, {QStringLiteral("D"), QString()});
    QString error;
    // Written whole: all four lines in UTF-8 with CRLF endings, and an empty folder leaves a
    // trailing comma.
    ASSERT_TRUE(list.write(path, &error)) << error.toStdString();
    EXPECT_EQ(readAll(path), QStringLiteral("1,가나상사,/data/My Company\r\n2,B,/b\r\n3,C,/c\r\n4,D,\r\n").toUtf8());
    bool found = false;
    // `found` reports whether the file was there.
    const CompanyList back = CompanyList::read(path, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(entries(back), entries(list));
    EXPECT_TRUE(back.errors().isEmpty());

    // A list that cannot be written leaves the old file and says why.
    EXPECT_FALSE(CompanyList().write(dir.filePath(QStringLiteral("none/Dedirovo.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CompanyList, MissingAndOlderFiles)
{
    QTemporaryDir dir;
    bool found = true;
    // A missing file gives found false and four free entries.
    const CompanyList none = CompanyList::read(dir.filePath(CompanyList::kFileName), &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(entries(none), QStringList({"-", "-", "-", "-"}));
    // The default list fills only entry 1, with the folder passed in.
    EXPECT_EQ(entries(CompanyList::defaultList(QStringLiteral("/opt/halvane"))),
              QStringList({"Tarvik2|/opt/halvane", "-", "-", "-"}));

    // A list written in code page 949 by an older installation.
    const QString path = dir.filePath(CompanyList::kFileName);
    writeAll(path, hv::CodePage::toCp949(QStringLiteral("1,가나상사,C:\\회사\r\n")));
    // Bytes in the older code page must read back as the same caption and folder, backslashes
    // included.
    EXPECT_EQ(entries(CompanyList::read(path)), QStringList({"가나상사|C:\\회사", "-", "-", "-"}));
}

TEST(CompanyList, ACaptionWithACommaIsRefused)
{
    // A comma in a caption is refused because a comma separates the fields of a line.
    EXPECT_TRUE(CompanyList::captionProblem(QStringLiteral("가나상사")).isEmpty());
    EXPECT_FALSE(CompanyList::captionProblem(QStringLiteral("가나,상사")).isEmpty());
}
