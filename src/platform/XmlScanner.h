#pragma once
// A pull reader of XML in UTF-8, for the large parts of a workbook (a sheet's cells, its shared
// strings): it hands out elements, attributes and text one at a time from a window of the text
// that a source refills, so a sheet of many thousand rows is read without its whole text or a
// tree of it in memory. Entity and character references
// and CDATA sections are decoded, line ends normalised; comments, processing instructions and a
// document type are skipped. Element names are compared without their namespace prefix. Tags
// must nest; a buffer that breaks off or mismatches its tags gives Error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class XmlScanner {
public:
    enum class Token { Start, End, Text, Done, Error };

    // Copies up to `room` bytes into `to`; 0 at the end of the text (or on a read error, which
    // `failed` then tells).
    using Source = std::function<size_t(char* to, size_t room)>;

    explicit XmlScanner(Source source);
    // A whole text in memory.
    XmlScanner(const char* data, size_t size);

    Token next();

    // A token (a text, a tag) longer than this many bytes (give or take the piece the source
    // gives at a time) ends the reading with Error and tooLong() true, so that a part cannot make
    // the window grow without end. 0: no limit.
    void setLongestToken(size_t bytes) { longestToken_ = bytes; }
    bool tooLong() const { return tooLong_; }

    // The element of the last Start or End, without its prefix ("c" for <x:c>).
    std::string_view name() const { return name_; }
    // The raw value of an attribute of the last Start by its full name; empty when missing.
    // (The attributes read from sheets are plain ASCII: cell references, types, style numbers.)
    std::string_view attribute(std::string_view fullName) const;
    // Appends the decoded text of the last Text token.
    void appendText(std::string& out) const;
    // The elements open around the current position (the last Start counts).
    int depth() const { return static_cast<int>(open_.size()); }

    // Reads on to the end of the element whose Start was the last token; false on Error.
    bool skipElement();
    // Reads on to the end of the element whose Start was the last token, appending its text: all
    // of it, or with runsOnly the text of its <t> elements outside phonetic runs (<rPh>), as a
    // shared or inline string with rich-text runs is stored. False on Error.
    bool appendElementText(std::string& out, bool runsOnly = false);

private:
    enum class Step { Done, More, Bad };  // a token read; the window ends first; not well-formed
    Step scan(Token& token);
    Step skipPast(std::string_view end);
    Step parseStart();
    Step parseEnd();
    bool refill();
    Token fail();

    Source source_;
    std::vector<char> window_;
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    bool sourceDone_ = false;
    std::string_view name_;
    std::string endName_;            // the full name of the last End
    std::vector<std::string> open_;  // full names of the open elements
    std::vector<std::pair<std::string_view, std::string_view>> attributes_;
    std::string_view text_;
    bool cdata_ = false;
    bool pendingEnd_ = false;  // an empty element <a/> gives Start, then End
    bool failed_ = false;
    size_t longestToken_ = 0;
    bool tooLong_ = false;
};

}  // namespace hv
