#pragma once
// Text in the Korean code page 949 and byte-counted text helpers.
//
// Fixed-pitch print lines are laid out by bytes of this code page: a Hangul
// syllable (and every other double-byte character) is two columns wide, an
// ASCII character one. A character the code page cannot hold counts as the one
// byte '?' it turns into.
#include <QByteArray>
#include <QString>

namespace hv {

class CodePage {
public:
    // Characters the code page lacks become '?'.
    static QByteArray toCp949(const QString& text);
    // Invalid byte sequences become '?'; a lead byte left alone at the end is dropped.
    static QString fromCp949(const QByteArray& bytes);

    // Length in code-page bytes (= columns of a fixed-pitch Hangul font).
    static int byteLength(const QString& text);

    // The part of the text that begins at byte start1 (counted from 1) and is
    // byteCount bytes long (shorter when the text ends first). A double-byte
    // character that the cut splits is left out, so the result may be one byte
    // shorter at either end; callers that pad to a width measure it again.
    // A start below 1 or a negative count give "".
    static QString byteMid(const QString& text, int start1, int byteCount);
    static QString byteLeft(const QString& text, int byteCount);

    // Blanks added on the right (left) until the text is `bytes` bytes long;
    // a longer text comes back unchanged.
    static QString padRightBytes(const QString& text, int bytes);
    static QString padLeftBytes(const QString& text, int bytes);

    // A text cell of a fixed-pitch line: cut to its first `bytes` bytes and
    // padded on the right with blanks to exactly `bytes` bytes.
    static QString fitBytes(const QString& text, int bytes);
};

// The byte-counted helpers under the names the print routines use.
int HLenb(const QString& text);
QString HMid(const QString& text, int start1, int byteCount);

}  // namespace hv
