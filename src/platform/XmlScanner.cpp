/*
 * Reads XML from a window of bytes, one token per call to next(). next() asks scan() to classify
 * the markup at p_; scan() calls parseStart(), parseEnd() or skipPast(). When the window ends
 * mid-token they report More, and next() rewinds to the token's start, calls refill() and scans
 * again. The open_ stack checks that tags nest and supplies the depths that skipElement() and
 * appendElementText() watch. name_, attributes_ and text_ are views into the window and are only
 * good until the next call to next().
 */
#include "platform/XmlScanner.h"

#include <algorithm>
#include <cstring>

namespace hv {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Keeps what follows the last colon, so "x:c" gives "c" and a name without a colon is returned
// whole.
std::string_view localName(std::string_view full)
{
    const size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// Writes the code point in one to four bytes by range; for example 0xE9 gives 0xC3 then 0xA9.
// Callers pass only values up to 0x10FFFF.
void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character of a reference ("amp", "#38", "#x26"); 0 when it names none.
unsigned long referencedChar(std::string_view ref)
{
    if (ref == "lt")
        return '<';
    if (ref == "gt")
        return '>';
    if (ref == "amp")
        return '&';
    if (ref == "quot")
        return '"';
    if (ref == "apos")
        return '\'';
    // A numeric reference needs "#" and at least one more character. "#x" with no digits leaves cp
    // at 0 and so names none, as does "#0".
    if (ref.size() < 2 || ref[0] != '#')
        return 0;
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    unsigned long cp = 0;
    for (size_t i = hex ? 2 : 1; i < ref.size(); ++i) {
        const char c = ref[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // Checking before the multiply keeps cp from overflowing on a long run of digits. "#x26"
        // gives 2*16+6 = 38, the ampersand.
        if (digit < 0 || cp > 0x10FFFF)
            return 0;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    return cp <= 0x10FFFF ? cp : 0;
}

}  // namespace

XmlScanner::XmlScanner(Source source) : source_(std::move(source)) {}

// sourceDone_ starts true, so refill() never calls the empty Source and the given buffer is the
// whole window.
XmlScanner::XmlScanner(const char* data, size_t size) : p_(data), end_(data + size), sourceDone_(true) {}

XmlScanner::Token XmlScanner::fail()
{
    // Moving p_ to end_ and setting failed_ makes every later next() return Error at once.
    failed_ = true;
    p_ = end_;
    return Token::Error;
}

// Keeps the unread rest at the front of the window and appends what the source gives; the window
// grows when one token fills it. False when the source has nothing more.
bool XmlScanner::refill()
{
    if (sourceDone_)
        return false;
    constexpr size_t kChunk = 64 * 1024;
    const size_t rest = static_cast<size_t>(end_ - p_);
    // A rest already past the limit is a single token too long. Refusing here stops the window
    // from doubling again, and tooLong_ tells this end apart from the text's real end.
    if (longestToken_ > 0 && rest > longestToken_) {
        tooLong_ = true;
        return false;
    }
    // The window is grown to at least rest plus one chunk, doubling as it goes. With a 64 KiB
    // window and 40 KiB unread it becomes max(128, 104) = 128 KiB. Otherwise the rest is slid to
    // the front in place.
    if (window_.size() < rest + kChunk) {
        std::vector<char> larger(std::max(window_.size() * 2, rest + kChunk));
        if (rest > 0)
            std::memcpy(larger.data(), p_, rest);
        window_.swap(larger);
    } else if (rest > 0 && p_ != window_.data()) {
        std::memmove(window_.data(), p_, rest);
    }
    const size_t got = source_(window_.data() + rest, window_.size() - rest);
    // The window may have been reallocated, so both pointers are rebuilt from its start.
    p_ = window_.data();
    end_ = p_ + rest + got;
    sourceDone_ = got == 0;
    return got > 0;
}

// Moves past the next occurrence of end.
XmlScanner::Step XmlScanner::skipPast(std::string_view end)
{
    // Not found is More while the source can still give bytes, so the caller refills; once the
    // source is done it is Bad.
    const std::string_view rest(p_, static_cast<size_t>(end_ - p_));
    const size_t at = rest.find(end);
    if (at == std::string_view::npos)
        return sourceDone_ ? Step::Bad : Step::More;
    p_ += at + end.size();
    return Step::Done;
}

std::string_view XmlScanner::attribute(std::string_view fullName) const
{
    for (const auto& [n, v] : attributes_) {
        if (n == fullName)
            return v;
    }
    return {};
}

// p_ stands after "<": reads the name and the attributes up to ">" or "/>".
XmlScanner::Step XmlScanner::parseStart()
{
    // Running into the window's end means More while input remains and Bad after it has ended.
    const Step short_ = sourceDone_ ? Step::Bad : Step::More;
    attributes_.clear();
    const char* start = p_;
    while (p_ < end_ && !isSpace(*p_) && *p_ != '/' && *p_ != '>')
        ++p_;
    if (p_ >= end_)
        return short_;
    // "<>" or "< a" has no element name.
    if (p_ == start)
        return Step::Bad;
    const std::string_view full(start, static_cast<size_t>(p_ - start));
    bool empty = false;
    for (;;) {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        if (p_ >= end_)
            return short_;
        if (*p_ == '>') {
            ++p_;
            break;
        }
        if (*p_ == '/') {
            if (p_ + 1 >= end_)
                return short_;
            if (p_[1] != '>')
                return Step::Bad;
            p_ += 2;
            empty = true;
            break;
        }
        const char* nameStart = p_;
        while (p_ < end_ && !isSpace(*p_) && *p_ != '=' && *p_ != '>' && *p_ != '/')
            ++p_;
        const std::string_view attrName(nameStart, static_cast<size_t>(p_ - nameStart));
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        // Every attribute needs "="; a bare name such as <a b> is Bad.
        if (p_ < end_ && *p_ == '=')
            ++p_;
        else
            return p_ >= end_ ? short_ : Step::Bad;
        while (p_ < end_ && isSpace(*p_))
            ++p_;
        if (p_ >= end_)
            return short_;
        if (attrName.empty() || (*p_ != '"' && *p_ != '\''))
            return Step::Bad;
        const char quote = *p_++;
        const char* valueStart = p_;
        while (p_ < end_ && *p_ != quote)
            ++p_;
        if (p_ >= end_)
            return short_;
        attributes_.emplace_back(attrName, std::string_view(valueStart, static_cast<size_t>(p_ - valueStart)));
        ++p_;
    }
    // The name is pushed even for <a/>, so that the End given through pendingEnd_ has an element
    // to pop.
    open_.emplace_back(full);
    name_ = localName(full);
    pendingEnd_ = empty;
    return Step::Done;
}

// p_ stands after "</".
XmlScanner::Step XmlScanner::parseEnd()
{
    const char* start = p_;
    while (p_ < end_ && *p_ != '>' && !isSpace(*p_))
        ++p_;
    const std::string_view full(start, static_cast<size_t>(p_ - start));
    while (p_ < end_ && isSpace(*p_))
        ++p_;
    if (p_ >= end_)
        return sourceDone_ ? Step::Bad : Step::More;
    // The end tag must match the innermost open element by its full name, prefix included.
    if (*p_ != '>' || open_.empty() || open_.back() != full)
        return Step::Bad;
    ++p_;
    // endName_ keeps the popped name alive, since name_ views it after an End.
    endName_ = std::move(open_.back());
    open_.pop_back();
    name_ = localName(endName_);
    return Step::Done;
}

// Reads one piece of markup or text from p_. A comment, processing instruction or document type
// is passed over and gives no token (token stays Done).
XmlScanner::Step XmlScanner::scan(Token& token)
{
    token = Token::Done;
    // Text runs to the next "<". Without one it asks for more, so a text token is never split
    // across refills.
    if (*p_ != '<') {
        const char* start = p_;
        const char* lt = static_cast<const char*>(std::memchr(p_, '<', static_cast<size_t>(end_ - p_)));
        if (!lt && !sourceDone_)
            return Step::More;  // the text may go on
        p_ = lt ? lt : end_;
        // Text outside the root element, such as blanks around it, yields no token.
        if (!open_.empty()) {  // blanks around the root element give nothing
            text_ = std::string_view(start, static_cast<size_t>(p_ - start));
            cdata_ = false;
            token = Token::Text;
        }
        return Step::Done;
    }
    const std::string_view rest(p_, static_cast<size_t>(end_ - p_));
    const auto starts = [&](std::string_view head) { return rest.starts_with(head); };
    // Nine bytes is the length of "<![CDATA[", the longest head tested below.
    if (rest.size() < 9 && !sourceDone_)
        return Step::More;  // too short yet to tell the kind of markup
    if (starts("<!--")) {
        p_ += 4;
        return skipPast("-->");
    }
    if (starts("<![CDATA[")) {
        p_ += 9;
        const char* start = p_;
        const Step s = skipPast("]]>");
        if (s == Step::Done) {
            // The 3 drops the "]]>" that skipPast() has just passed.
            text_ = std::string_view(start, static_cast<size_t>(p_ - 3 - start));
            cdata_ = true;
            token = Token::Text;
        }
        return s;
    }
    if (starts("<?")) {
        p_ += 2;
        return skipPast("?>");
    }
    if (starts("<!")) {
        // A document type, perhaps with an internal subset in brackets.
        const size_t close = rest.find('>');
        const size_t bracket = rest.find('[');
        // A "[" before the first ">" starts an internal subset: skip to "]" and then to ">". If
        // the ">" is not yet in the window, next() rescans the whole declaration after refilling.
        if (bracket != std::string_view::npos && bracket < close) {
            p_ += bracket;
            const Step s = skipPast("]");
            return s == Step::Done ? skipPast(">") : s;
        }
        if (close == std::string_view::npos)
            return sourceDone_ ? Step::Bad : Step::More;
        p_ += close + 1;
        return Step::Done;
    }
    if (starts("</")) {
        p_ += 2;
        const Step s = parseEnd();
        if (s == Step::Done)
            token = Token::End;
        return s;
    }
    ++p_;
    const Step s = parseStart();
    if (s == Step::Done)
        token = Token::Start;
    return s;
}

XmlScanner::Token XmlScanner::next()
{
    if (failed_)
        return Token::Error;
    if (pendingEnd_) {
        pendingEnd_ = false;
        endName_ = std::move(open_.back());
        open_.pop_back();
        name_ = localName(endName_);
        return Token::End;
    }
    for (;;) {
        // An exhausted input ends cleanly only when every element has closed; a text cut off
        // inside an element gives Error.
        if (p_ >= end_ && !refill())
            return open_.empty() ? Token::Done : fail();
        const char* start = p_;
        Token token = Token::Done;
        switch (scan(token)) {
        case Step::Done:
            // A Done token means markup that was passed over, so the loop reads on.
            if (token != Token::Done)
                return token;
            break;
        case Step::Bad: return fail();
        case Step::More:
            // Rewinding to the token's start lets refill() keep the whole partial token at the
            // front of the window.
            p_ = start;
            if (!refill()) {
                if (tooLong_)
                    return fail();
                // Marking the source done makes the next scan treat the window's end as the text's
                // end, so an incomplete tail gives Bad instead of looping.
                sourceDone_ = true;  // read again as the end of the text
            }
            break;
        }
    }
}

void XmlScanner::appendText(std::string& out) const
{
    const char* p = text_.data();
    const char* end = p + text_.size();
    while (p < end) {
        const char c = *p;
        if (c == '\r') {
            // Line ends read as one line feed, whatever system wrote them.
            out += '\n';
            // "\r\n" and a lone "\r" each become one "\n".
            p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
        } else if (c == '&' && !cdata_) {
            // References are decoded only outside CDATA. A name referencedChar() does not know,
            // such as "&nbsp;", or a missing ";" leaves the "&" and what follows as written.
            const char* semi = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(end - p)));
            const unsigned long cp =
                semi ? referencedChar(std::string_view(p + 1, static_cast<size_t>(semi - p - 1))) : 0;
            if (cp == 0) {
                out += c;  // not a reference: kept as written
                ++p;
            } else {
                appendUtf8(out, cp);
                p = semi + 1;
            }
        } else {
            const char* stop = p;
            while (stop < end && *stop != '\r' && (cdata_ || *stop != '&'))
                ++stop;
            out.append(p, static_cast<size_t>(stop - p));
            p = stop;
        }
    }
}

bool XmlScanner::skipElement()
{
    // level counts the element just started, so the loop ends with the End that pops it.
    const size_t level = open_.size();
    while (open_.size() >= level) {
        const Token t = next();
        if (t == Token::Error || t == Token::Done)
            return false;
    }
    return true;
}

bool XmlScanner::appendElementText(std::string& out, bool runsOnly)
{
    // textLevel and phoneticLevel hold the depth of the enclosing <t> or <rPh>, so nested tags
    // close them at the right End. A <t> inside an <rPh> is never recorded. For example,
    // <si><t>A</t><rPh><t>x</t></rPh></si> appends only "A".
    const size_t level = open_.size();
    size_t textLevel = 0;      // depth of the <t> being read, 0 outside one
    size_t phoneticLevel = 0;  // depth of the <rPh> being skipped, 0 outside one
    for (;;) {
        switch (next()) {
        case Token::Start:
            if (runsOnly && phoneticLevel == 0) {
                if (name_ == "rPh")
                    phoneticLevel = open_.size();
                else if (name_ == "t")
                    textLevel = open_.size();
            }
            break;
        case Token::End:
            // A depth below level means the element whose Start came last has ended.
            if (open_.size() < level)
                return true;
            if (open_.size() < phoneticLevel)
                phoneticLevel = 0;
            if (open_.size() < textLevel)
                textLevel = 0;
            break;
        case Token::Text:
            if (!runsOnly || (textLevel != 0 && phoneticLevel == 0))
                appendText(out);
            break;
        case Token::Done:
        case Token::Error: return false;
        }
    }
}

}  // namespace hv
