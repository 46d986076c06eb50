#pragma once
// The postal-code table ZIP and the editing state of its window: the seven boxes,
// the key of the row being edited and the browse / new mode. The window binds its
// widgets to this object; every rule of the window lives here.
#include "platform/Notice.h"
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lookup {

class PostalCodeTable {
public:
    // Box and grid column indexes: the columns of ZIP in their order.
    enum Field { SEQ = 0, ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI, FieldCount };
    using Boxes = std::array<QString, FieldCount>;

    // What a save or delete came to.
    enum class Outcome {
        Refused,        // input refused or nothing chosen: nothing written, boxes and key kept
        Failed,         // the database refused: nothing written, boxes and key kept
        Done            // written: key and boxes cleared, browse mode
    };
    struct Result {
        Outcome outcome = Outcome::Refused;
        int focusBox = ZIPCODE;  // the box the focus goes to afterwards
        hv::Notice notice;       // what the window shows (always set by save and remove)
    };

    // The 16 provinces, the captions of the first tabs in tab order: the only values "저장" takes
    // for SIDO.
    static const QStringList& provinces();
    // The tab after the provinces: the stored rows whose SIDO is none of them (written before
    // the check, or by another program), so that every row can be reached and corrected.
    static const QString& otherProvincesTab();  // "기타"
    // Every tab caption: the provinces, then otherProvincesTab().
    static QStringList tabCaptions();
    // The grid's column captions, in column order.
    static const QStringList& gridCaptions();
    // The edit boxes' captions, in box order.
    static const QStringList& boxCaptions();

    // The rows of one tab, or of one tab and one town, ordered by SEQ. The tab is a province or
    // otherProvincesTab().
    static Sql selectProvince(const QString& tab);
    static Sql selectProvinceDong(const QString& tab, const QString& dong);

    // Six digits, typed with or without dashes (blanks around them are ignored), give
    // "###-###"; anything else gives nothing.
    static std::optional<QString> normalizeZipCode(const QString& typed);

    // --- the window's state ---
    Boxes boxes;
    QString key;           // SEQ of the row picked from the grid; "" for none
    bool newMode = false;  // "신규" pressed: "신규" and "삭제" hidden, picking from the grid off

    // Activation of the window: boxes and key cleared, so that a later save adds a row
    // instead of overwriting the row picked before.
    void activate();
    // A double click on a grid row (in browse mode only): the row's cells into the boxes,
    // the key from its SEQ. False (nothing changed) in new mode.
    bool pick(const Boxes& row);
    // "신규": key and boxes cleared, new mode.
    void startNew();

    // "저장": checks the boxes (the postal code is rewritten to "###-###" when valid, the
    // province must be one of provinces(), blanks around it dropped), then
    // adds a row (no key) or updates the row of the key. The result carries the message.
    Result save();
    // "삭제": deletes the row of the key without a question; with no key nothing happens
    // and the user is told. Messages are shown here.
    Result remove();

private:
    void clear();
    Result written(bool ok);
};
// Its form name, kept so that a search for it lands here.
using ZipTable = PostalCodeTable;

}  // namespace lookup
