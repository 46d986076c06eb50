/*
 * Keeps the ZIP postal-code table and the edit state of its window. The static functions give the
 * tab, grid and box captions and build per-tab SELECTs, where the last tab gathers the rows whose
 * SIDO is no listed province. The instance holds the seven boxes, the picked key and the new-mode
 * flag. activate, pick and startNew reset or fill that state; save validates the boxes and then
 * inserts or updates, and remove deletes by key. Both writers end in written, which clears the
 * state and leaves new mode only on success, so a failed write keeps what the user typed.
 */
#include "lookup/PostalCodeTable.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"
#include "common/DbRead.h"

#include <cmath>

namespace lookup {

namespace {

const QString kBlanks11(11, QLatin1Char(' '));

const QString kSelectColumns = QStringLiteral(" SELECT SEQ ,ZIPCODE,SIDO,GUGUN,DONG,RI,BUNJI FROM ZIP WHERE ");

// The WHERE condition of a tab, its values appended to params.
QString tabCondition(const QString& tab, QVariantList& params)
{
    // A province tab binds its own caption as the single SIDO value, giving one parameter.
    if (tab != PostalCodeTable::otherProvincesTab()) {
        params << tab;
        return QStringLiteral("SIDO = ? ");
    }
    // The other tab binds all 16 provinces, one placeholder each. It also adds SIDO IS NULL,
    // because NOT IN yields unknown for a NULL SIDO and would hide those rows.
    const QStringList& provinces = PostalCodeTable::provinces();
    QStringList marks;
    for (const QString& p : provinces) {
        marks << QStringLiteral("?");
        params << p;
    }
    return QStringLiteral("(SIDO IS NULL OR SIDO NOT IN (%1)) ").arg(marks.join(QLatin1Char(',')));
}

// The new SEQ is worked out inside the inserting statement: 1 for an empty table, else
// the highest plus 1.
const QString kInsert = QStringLiteral(
    " INSERT INTO ZIP(SEQ,ZIPCODE,SIDO,GUGUN,DONG,RI,BUNJI) "
    " SELECT CASE WHEN COUNT(SEQ) = 0 THEN 1 ELSE MAX(SEQ) + 1 END, ?, ?, ?, ?, ?, ? FROM ZIP ");
const QString kUpdate = QStringLiteral(
    " UPDATE ZIP SET  ZIPCODE = ?, SIDO = ?, GUGUN = ?, DONG = ?, RI = ?, BUNJI = ? WHERE SEQ = ? ");
const QString kDelete = QStringLiteral("DELETE FROM ZIP WHERE SEQ = ? ");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM ZIP WHERE SEQ = ? ");

const QString kSaveFailed = QStringLiteral("저장이 실패하였습니다.");
const QString kSaveDone = QStringLiteral("저장이 완료되었습니다.");

// The key as the whole number it stands for; 0 for no key.
qint64 keyValue(const QString& key)
{
    // The parsed number is rounded with llround, so 11.6 becomes 12 and 11.4 becomes 11.
    return static_cast<qint64>(std::llround(hv::numberValue(key)));
}

bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

PostalCodeTable::Result refuse(int box, const QString& text, const QString& title)
{
    return {PostalCodeTable::Outcome::Refused, box, hv::Notice{text, title, hv::MsgIcon::Critical}};
}

}  // namespace

const QStringList& PostalCodeTable::provinces()
{
    static const QStringList list = {
        QStringLiteral("강원"), QStringLiteral("경기"), QStringLiteral("경남"), QStringLiteral("경북"),
        QStringLiteral("광주"), QStringLiteral("대구"), QStringLiteral("대전"), QStringLiteral("부산"),
        QStringLiteral("서울"), QStringLiteral("울산"), QStringLiteral("인천"), QStringLiteral("전남"),
        QStringLiteral("전북"), QStringLiteral("제주"), QStringLiteral("충남"), QStringLiteral("충북"),
    };
    return list;
}

const QStringList& PostalCodeTable::gridCaptions()
{
    static const QStringList list = {
        QStringLiteral("코드"), QStringLiteral("우편번호"), QStringLiteral("시도"), QStringLiteral("구군"),
        QStringLiteral("*동*"), QStringLiteral("리"),       QStringLiteral("번지"),
    };
    return list;
}

const QStringList& PostalCodeTable::boxCaptions()
{
    static const QStringList list = {
        QStringLiteral("코드"), QStringLiteral("우편번호"), QStringLiteral("시도"), QStringLiteral("구군"),
        QStringLiteral("동"),   QStringLiteral("리"),       QStringLiteral("번지"),
    };
    return list;
}

const QString& PostalCodeTable::otherProvincesTab()
{
    static const QString caption = QStringLiteral("기타");
    return caption;
}

QStringList PostalCodeTable::tabCaptions()
{
    // This gives 17 captions: the 16 provinces in their order, then the other tab last.
    return provinces() + QStringList{otherProvincesTab()};
}

Sql PostalCodeTable::selectProvince(const QString& tab)
{
    QVariantList params;
    const QString where = tabCondition(tab, params);
    return Sql(kSelectColumns + where + QStringLiteral("ORDER BY SEQ "), params);
}

Sql PostalCodeTable::selectProvinceDong(const QString& tab, const QString& dong)
{
    QVariantList params;
    const QString where = tabCondition(tab, params);
    // The dong comes after the tab's parameters because its placeholder follows the tab condition
    // in the text.
    params << dong;
    return Sql(kSelectColumns + where + QStringLiteral("AND DONG = ? ORDER BY SEQ "), params);
}

std::optional<QString> PostalCodeTable::normalizeZipCode(const QString& typed)
{
    // Only outer blanks are trimmed and only dashes are removed. " 123-456 " and "12-34-56" both
    // give "123-456", while "123 456" fails the digit check and "1234567" fails the length check.
    QString digits = typed.trimmed();
    digits.remove(QLatin1Char('-'));
    if (digits.size() != 6)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return digits.left(3) + QLatin1Char('-') + digits.right(3);
}

void PostalCodeTable::clear()
{
    key.clear();
    for (QString& b : boxes)
        b.clear();
}

void PostalCodeTable::activate()
{
    // Only clears the boxes and key; newMode is untouched, so a window activated in new mode stays
    // in new mode.
    clear();
}

bool PostalCodeTable::pick(const Boxes& row)
{
    // In new mode the boxes hold an unsaved entry, so a pick is refused without touching them.
    if (newMode)
        return false;
    clear();
    boxes = row;
    // The key is the row's SEQ cell text; save and remove turn it into a number through keyValue.
    key = boxes[SEQ];
    return true;
}

void PostalCodeTable::startNew()
{
    clear();
    newMode = true;
}

PostalCodeTable::Result PostalCodeTable::written(bool ok)
{
    // On failure the boxes, key and mode stay as they were, so the user can retry; the focus goes
    // to the postal-code box.
    if (!ok)
        return {Outcome::Failed, ZIPCODE, hv::Notice{kSaveFailed, QStringLiteral("실패"), hv::MsgIcon::Critical}};
    clear();
    newMode = false;
    return {Outcome::Done, ZIPCODE, hv::Notice{kSaveDone, QStringLiteral("완료"), hv::MsgIcon::Information}};
}

PostalCodeTable::Result PostalCodeTable::save()
{
    const std::optional<QString> zip = normalizeZipCode(boxes[ZIPCODE]);
    if (!zip) {
        return refuse(ZIPCODE, QStringLiteral("우편번호를 확인바랍니다.") + kBlanks11, QStringLiteral("우편번호"));
    }
    // The code is written back in ###-### form before the later checks, so even a refusal over
    // SIDO leaves the box normalized.
    boxes[ZIPCODE] = *zip;
    if (isBlank(boxes[SIDO])) {
        return refuse(SIDO, QStringLiteral("시도를 확인바랍니다.") + kBlanks11, QStringLiteral("시도 확인"));
    }
    // A row is listed only under the tab of its province: any other text would be saved
    // out of reach.
    if (!provinces().contains(boxes[SIDO].trimmed())) {
        return refuse(SIDO, QStringLiteral("시도는 다음 중 하나로 입력하세요.\n") + provinces().join(QStringLiteral(", ")),
                      QStringLiteral("시도 확인"));
    }
    boxes[SIDO] = boxes[SIDO].trimmed();
    // Each check returns at the first fault, in box order, and names that box for the focus. RI
    // and BUNJI are never checked and may be blank.
    if (isBlank(boxes[GUGUN])) {
        return refuse(GUGUN, QStringLiteral("구군을 확인바랍니다.") + kBlanks11, QStringLiteral("구군 확인"));
    }
    if (isBlank(boxes[DONG])) {
        return refuse(DONG, QStringLiteral("동을 확인바랍니다.") + kBlanks11, QStringLiteral("동 확인"));
    }

    const qint64 seq = keyValue(key);
    const QVariantList values = {boxes[ZIPCODE], boxes[SIDO], boxes[GUGUN], boxes[DONG], boxes[RI], boxes[BUNJI]};
    StatementList list;
    if (seq == 0) {
        // The SEQ is computed inside the INSERT itself: with rows 3 and 7 present the new row gets
        // 8, and an empty table gives 1.
        list.add(kInsert, values);
    } else {
        // The row may have gone since it was picked (the grid is not refilled after a
        // delete); an update of no row would report a save that did not happen.
        const hv::ReadRows count = hv::readRows(Sql(kCount, {seq}));
        // A failed count read also counts as a failed save, and no update is sent.
        if (!count.ok || hv::numberValue(count.at(1, 0)) == 0)
            return written(false);
        QVariantList withKey = values;
        withKey << seq;
        list.add(kUpdate, withKey);
    }
    hv::session().gDBPro->PUT_DATA(list);
    // A status of 1 from the database object counts as written; anything else keeps the state for
    // a retry.
    return written(hv::session().gDBPro->Status() == 1);
}

PostalCodeTable::Result PostalCodeTable::remove()
{
    const qint64 seq = keyValue(key);
    // With nothing picked, the delete is refused as information rather than as an error, and no
    // statement runs.
    if (seq == 0) {
        return {Outcome::Refused, ZIPCODE,
                hv::Notice{QStringLiteral("삭제할 우편번호를 선택하세요."), QStringLiteral("확인"), hv::MsgIcon::Information}};
    }
    StatementList list;
    list.add(kDelete, {seq});
    hv::session().gDBPro->PUT_DATA(list);
    return written(hv::session().gDBPro->Status() == 1);
}

}  // namespace lookup
