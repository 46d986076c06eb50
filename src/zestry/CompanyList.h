#pragma once
// The company list "Dedirovo.ini" of the launcher: up to four entries, one a line as
//   number,caption,folder
// (number 1 to 4; the caption "미등록" marks a free entry; the folder may be empty and is the rest
// of the line, commas included). Lines end with CR LF. The file is read as UTF-8, or in code page
// 949 when it is no UTF-8 (lists written by older installations). A line that does not fit is
// named in errors() and skipped; the lines after it are still read. Written whole, four lines,
// through a save file, so that a failed write leaves the old list.
#include <QString>
#include <QStringList>
#include <array>

namespace zestry {

class CompanyList {
public:
    static constexpr int kEntries = 4;
    static const QString kFileName;  // "Dedirovo.ini"
    static const QString kFree;      // "미등록"

    struct Entry {
        QString caption;  // kFree when free
        QString folder;
        bool used() const { return caption != kFree; }
    };

    CompanyList();

    // Entry 1 to 4.
    const Entry& entry(int number) const { return entries_.at(number - 1); }
    void setEntry(int number, const Entry& e) { entries_.at(number - 1) = e; }

    // The lines that did not fit, each with its number and the reason, in Korean.
    const QStringList& errors() const { return errors_; }

    // The list of the file; a missing file gives four free entries and found = false.
    static CompanyList read(const QString& path, bool* found = nullptr);
    // The list parsed from the file's text.
    static CompanyList parse(const QString& text);
    // The file's text: four lines, entries 1 to 4.
    QString text() const;
    // Writes the four lines whole; false with the reason when it cannot.
    bool write(const QString& path, QString* error = nullptr) const;

    // The list of a first start: entry 1 "Tarvik2" on the given folder.
    static CompanyList defaultList(const QString& folder);

    // Why a caption cannot be written ("" when it can): a comma would cut it on reading.
    static QString captionProblem(const QString& caption);

private:
    std::array<Entry, kEntries> entries_;
    QStringList errors_;
};

}  // namespace zestry
