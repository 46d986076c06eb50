/*
 * Turns each options page into a list of Steps: UPDATEs, INSERTs and DELETEs on BAS with bound
 * values. It hands the list to run, which executes the steps in one transaction and builds the
 * SaveOutcome notice. Pages that replace whole rows delete them and insert them again. Pages that
 * touch rows which must already exist use update, so a missing row is reported rather than
 * created. A few values go to the settings store; most are written only after a successful commit.
 * The SMS helpers build service URLs from the stored address.
 */
#include "options/OptionSaves.h"

#include "common/DbRead.h"
#include "common/Formats.h"
#include "common/Loaders.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"

#include <QUrlQuery>
#include <vector>

namespace options {

namespace {

// Appended only to the plain confirmation, when no row was missing.
const QString kBlanks23 = QString(23, QLatin1Char(' '));

// One statement of a page; an UPDATE of a settings row names the row, so that a save can say
// which rows it did not find.
struct Step {
    Sql sql;
    // Only update fills this, so only UPDATEs can land in missingRows; INSERT and DELETE steps
    // never do.
    QString row;  // the code an UPDATE must find; "" for the other statements
};

QString flag(bool on)
{
    // Boolean options are stored as "1" or "0" text.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A box as a number: its number value written as plain decimal text ("1,500" as "1500"). The
// page's save has refused a box that holds no number before.
QString number(const QString& text)
{
    return hv::readTypedNumber(text).value_or(hv::DecimalText()).toString();
}

// A number box of a page and the field it is.
struct NumberBox {
    const QString& text;
    const char* field;
};

// The refusal of the first box that holds no number, naming its field; nothing is saved then.
std::optional<SaveOutcome> nonNumberRefusal(std::initializer_list<NumberBox> boxes)
{
    // Boxes are checked in the order given, and the first non-number wins; for example, on the
    // forms page a bad top margin of the tax invoice is named only if all earlier margins are
    // numbers.
    for (const NumberBox& b : boxes) {
        if (!hv::readTypedNumber(b.text)) {
            // ok stays false, so the caller returns this without running any step.
            SaveOutcome out;
            out.notice = hv::notANumberNotice(QString::fromUtf8(b.field));
            return out;
        }
    }
    return std::nullopt;
}

Step update(const QString& code, const QString& sets, QVariantList values)
{
    // The code is bound last because it fills the WHERE placeholder after the SET placeholders;
    // for example, sets "BS_M4 = ?" with {"1"} binds {"1", "Z103"}.
    values << code;
    return Step{Sql(QStringLiteral("UPDATE BAS SET ") + sets + QStringLiteral(" WHERE BAS_CODE = ?"), std::move(values)),
                code};
}

Step insert(const QString& code, const QString& name1, const QString& name2, const QString& m1, const QString& m2,
            const QString& m3, const QString& m4)
{
    return Step{Sql(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {code, name1, name2, m1, m2, m3, m4}),
                QString()};
}

// Builds one placeholder per code; two codes give "IN (?,?)". An empty list would give "IN ()".
Step remove(const QStringList& codes)
{
    QVariantList values;
    for (const QString& c : codes)
        values << c;
    return Step{Sql(QStringLiteral("DELETE FROM BAS WHERE BAS_CODE IN (") +
                        QStringList(QList<QString>(codes.size(), QStringLiteral("?"))).join(QLatin1Char(',')) +
                        QStringLiteral(")"),
                    values),
                QString()};
}

// The stored stock view IVA rounds to the quantity decimals it was made with: with the decimals
// it is made again, in the form it has (with or without its zero totals), where the book has it.
std::vector<Step> stockViewRemade(const QString& qtyDecimals)
{
    // The lookup is case-insensitive. When the read fails or no view is stored, no steps are
    // returned, so a database without the view gets none created.
    const QString name = QStringLiteral("IVA");
    const hv::ReadRows view =
        hv::readRows(Sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"), {name}));
    if (!view.ok || view.rows < 1)
        return {};
    // The display format comes from the whole value of the quantity decimals.
    const QString format = DisplayFormatFor(hv::wholeValue(number(qtyDecimals)));
    // Drop comes before create. The stored SQL (row 1, column 0; rows are 1-based) decides whether
    // the new view keeps listing zero totals.
    return {Step{Sql(SchemaViews::dropStatement(name)), QString()},
            Step{Sql(SchemaViews::ivaStatement(SchemaViews::ivaListsZeroTotals(view.at(1, 0)), format)), QString()}};
}

// Runs the steps in one transaction; `confirmation` is the page's text without its blanks.
SaveOutcome run(const std::vector<Step>& steps, const QString& confirmation)
{
    SaveOutcome out;
    QString description;
    // Without a database, nothing runs and the save fails with "no database" in the notice.
    if (!hv::session().gDBPro) {
        description = QStringLiteral("no database");
    } else {
        Transaction tx(*hv::session().gDBPro);
        for (const Step& s : steps) {
            int changes = 0;
            // The first failing statement stops the rest; the steps after it are not executed.
            if (!tx.exec(s.sql, &changes))
                break;
            // An UPDATE that matched no row does not fail the save; its code is collected and
            // reported next to the confirmation.
            if (!s.row.isEmpty() && changes == 0)
                out.missingRows << s.row;
        }
        // ok is set only by a successful commit; otherwise the error number and trimmed error text
        // describe the failure.
        if (tx.commit())
            out.ok = true;
        else
            description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
    }
    if (!out.ok) {
        // Missing rows from a failed transaction are dropped, so a failure reports only the error,
        // never a partial list.
        out.missingRows.clear();
        out.notice = hv::Notice{description + QStringLiteral("\r\r저장이 실패하였습니다."), QStringLiteral("실패"),
                                hv::MsgIcon::Critical};
        return out;
    }
    // Three outcomes: Question icon for a full save, Exclamation with the missing codes, or
    // (above) Critical for a failure.
    if (out.missingRows.isEmpty()) {
        out.notice = hv::Notice{confirmation + kBlanks23, QStringLiteral("확인"), hv::MsgIcon::Question};
    } else {
        out.notice = hv::Notice{confirmation + QStringLiteral("\r\r설정행이 없어 저장되지 않은 항목: ") +
                                    out.missingRows.join(QStringLiteral(", ")),
                                QStringLiteral("확인"), hv::MsgIcon::Exclamation};
    }
    return out;
}

const QString kGeneralDone = QStringLiteral("일반정보가 정확히 입력되었습니다.");

// The VAT mode that the switch of Z103 leaves in Z404: cut for "0"; for "1" rounding up when it
// is stored so, else half up.
const QString kVatModeFromSwitch =
    QStringLiteral("CASE WHEN ? = '0' THEN '2' WHEN TRIM(IFNULL(BS_M4, '')) = '1' THEN '1' ELSE '3' END");

}  // namespace

QString LeadingDigit(const QString& comboText)
{
    // A null QChar for empty text compares below '0', so "" gives "0", as does text starting with
    // a letter; "2 ..." gives "2".
    const QChar c = comboText.isEmpty() ? QChar() : comboText.at(0);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? QString(c) : QStringLiteral("0");
}

QString VatSwitchFor(int vatRoundMode)
{
    // Modes 1 and 3 give "1"; every other mode, 0 and 2 included, gives "0".
    return vatRoundMode == 1 || vatRoundMode == 3 ? QStringLiteral("1") : QStringLiteral("0");
}

SaveOutcome SaveGeneral(const GeneralPage& p)
{
    // Only the VAT rate is checked as a number; the fiscal and year boxes are stored as typed.
    if (auto refusal = nonNumberRefusal({{p.vatRate, "부가세율"}}))
        return *refusal;
    // The same switch value goes to Z103 and into the Z404 CASE, so both rows change together or
    // not at all.
    const QString vatSwitch = LeadingDigit(p.vatSwitch);
    std::vector<Step> steps = {
        update(QStringLiteral("Z101"), QStringLiteral("BS_M2 = ?, BS_M3 = ?, BS_M4 = ?"),
               {p.fiscalTerm, p.fiscalFrom, p.fiscalTo}),
        update(QStringLiteral("Z102"), QStringLiteral("BS_M4 = ?, BS_M3 = ?"),
               {LeadingDigit(p.salesPayType), LeadingDigit(p.purchasePayType)}),
        update(QStringLiteral("Z103"), QStringLiteral("BS_M2 = ?, BS_M4 = ?"), {number(p.vatRate), vatSwitch}),
        update(QStringLiteral("Z404"), QStringLiteral("BS_M3 = '0', BS_M4 = ") + kVatModeFromSwitch, {vatSwitch}),
        update(QStringLiteral("Z110"), QStringLiteral("BS_M1 = ?, BS_M2 = ?"), {p.firstCarryYear, p.smsId}),
        update(QStringLiteral("TMS"), QStringLiteral("BS_M4 = ?"), {p.tmItemName}),
    };
    SaveOutcome out = run(steps, kGeneralDone);
    // Z404 is read back after the commit because its value came from SQL; the trimmed result tells
    // the decimals page what mode is now stored.
    if (out.ok)
        out.vatMode = hv::firstValue(Sql(QStringLiteral("SELECT BS_M4 FROM BAS WHERE BAS_CODE = 'Z404'"))).trimmed();
    return out;
}

std::optional<hv::Notice> CombinationRefusal(bool sumLines, bool billSpecAsMemo)
{
    // Refuses only when both are ticked; any other combination passes.
    if (!(sumLines && billSpecAsMemo))
        return std::nullopt;
    return hv::Notice{QStringLiteral("[양식지]-[명세서 발행시 [품목,단가] 같은 경우 합계 재고량 표기] 와 \r\r"
                                     "[명세서]-[청구서에서 규격을 비고란으로 대체] 와 같이선택할 수 없습니다. "),
                      QStringLiteral("오류"), hv::MsgIcon::Critical};
}

SaveOutcome SaveForms(const FormPage& p, bool billSpecAsMemoTicked)
{
    // The sum-lines tick comes from this page and the memo tick from the other page, so neither
    // page can create the forbidden pair; this check runs before the number check.
    if (auto refusal = CombinationRefusal(p.sumLines, billSpecAsMemoTicked)) {
        SaveOutcome out;
        out.notice = *refusal;
        return out;
    }
    const auto& o = p.offsets;
    if (auto refusal = nonNumberRefusal({{o[0], "거래명세서 좌측마진"}, {o[1], "거래명세서 상단마진"},
                                         {o[2], "세금계산서 좌측마진"}, {o[3], "세금계산서 상단마진"},
                                         {o[4], "회계전표 좌측마진"},   {o[5], "회계전표 상단마진"}}))
        return *refusal;
    const QString blank = QStringLiteral(" ");
    // These rows are deleted first and then inserted, so they are rewritten whether or not they
    // existed, and never reported missing.
    std::vector<Step> steps = {remove({QStringLiteral("Z201"), QStringLiteral("Z202"), QStringLiteral("Z203"),
                                       QStringLiteral("ZA06"), QStringLiteral("ZA07"), QStringLiteral("ZA08"),
                                       QStringLiteral("ZA10"), QStringLiteral("ZA11"), QStringLiteral("ZA12"),
                                       QStringLiteral("ZA13"), QStringLiteral("ZA14")})};
    const char* const forms[] = {"거래명세서", "세금계산서", "회계  전표"};
    // Form i gets code Z20(i+1) and offsets 2i (left) and 2i+1 (top); for example, i = 1 gives
    // Z202 with offsets[2] and offsets[3].
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromUtf8(forms[i]);
        steps.push_back(insert(QStringLiteral("Z20%1").arg(i + 1), name, name, p.formNo[static_cast<size_t>(i)],
                               number(p.offsets[static_cast<size_t>(2 * i)]),
                               number(p.offsets[static_cast<size_t>(2 * i + 1)]), QString()));
    }
    // ZA01 and ZA03 are updates, so a database without them keeps the rest and names them in the
    // notice.
    steps.push_back(update(QStringLiteral("ZA01"), QStringLiteral("BS_NAME1 = ?, BS_NAME2 = ?, BS_M1 = ?"),
                           {QStringLiteral("명세서옵션1"), QStringLiteral("명세서옵션2"), flag(p.sumLines)}));
    steps.push_back(update(QStringLiteral("ZA03"), QStringLiteral("BS_NAME1 = ?, BS_NAME2 = ?, BS_M1 = ?"),
                           {QStringLiteral("명세서메모"), QStringLiteral("명세서메모"), flag(p.memoLine)}));
    const struct {
        const char* code;
        const char* name1;
        const char* name2;
        bool on;
    } kOptions[] = {
        {"ZA06", "공급가액에합계금액", "공급가액에합계금액", p.listTotal},
        {"ZA07", "공급자인쇄폼지", "공급자인쇄폼지명세", p.stmtSupplier},
        {"ZA08", "공급자인쇄폼지", "공급자인쇄폼지계산", p.taxSupplier},
        {"ZA10", "명세서재고단위표기", "명세서재고단위표기", p.stockUnit},
        {"ZA11", "명세서금액[0]->공백", "명세서금액[0]->공백", p.zeroBlank},
        {"ZA12", "명세서잔액표기안함", "명세서잔액표기안함", p.hideBalance},
        {"ZA13", "명세서업체메모출력", "명세서업체메모출력", p.custMemo},
        {"ZA14", "계산서일자미인쇄", "계산서일자미인쇄", p.taxNoDate},
    };
    // Each option row stores its flag in BS_M1 and a single blank in BS_M2 and BS_M3.
    for (const auto& o : kOptions)
        steps.push_back(insert(QString::fromLatin1(o.code), QString::fromUtf8(o.name1), QString::fromUtf8(o.name2),
                               flag(o.on), blank, blank, QString()));
    // The account-number memo; the statement title in BS_M1 stays as it is stored.
    steps.push_back(Step{Sql(QStringLiteral("INSERT OR IGNORE INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, "
                                            "BS_M4) VALUES ('BO01', '명세서메모', '명세서메모', '', ' ', ' ', '')")),
                         QString()});
    // After the insert above, this update always finds BO01, so it is never reported missing;
    // BS_M1 keeps any stored value.
    steps.push_back(update(QStringLiteral("BO01"), QStringLiteral("BS_NAME1 = '명세서메모', BS_NAME2 = '명세서메모', BS_M2 = ?"),
                           {p.acctMemo}));

    SaveOutcome out = run(steps, QStringLiteral("양식정보가 정확히 입력되었습니다."));
    // The six offsets reach the settings store only after a successful commit, with keys in the
    // same order as offsets[0..5].
    if (out.ok) {
        const char* const keys[] = {"거래명세서X", "거래명세서Y", "세금계산서X", "세금계산서Y", "회계전표X", "회계전표Y"};
        for (int i = 0; i < 6; ++i)
            hv::Settings::put(QStringLiteral("양식"), QString::fromUtf8(keys[i]), number(p.offsets[static_cast<size_t>(i)]));
    }
    return out;
}

SaveOutcome SaveEntryGrid(const EntryGridPage& p, bool sumLinesTicked)
{
    // The arguments are swapped compared with SaveForms: the sum-lines tick comes from the forms
    // page.
    if (auto refusal = CombinationRefusal(sumLinesTicked, p.billSpecAsMemo)) {
        SaveOutcome out;
        out.notice = *refusal;
        return out;
    }
    std::vector<Step> steps;
    // i = 1..13 gives codes ZF02..ZF14, with column i-1 stored as "Y" or "N".
    for (int i = 1; i <= 13; ++i)
        steps.push_back(update(QStringLiteral("ZF%1").arg(i + 1, 2, 10, QLatin1Char('0')), QStringLiteral("BS_M1 = ?"),
                               {p.columns[static_cast<size_t>(i - 1)] ? QStringLiteral("Y") : QStringLiteral("N")}));
    steps.push_back(update(QStringLiteral("Z121"), QStringLiteral("BS_M1 = ?"), {p.lineMemoUse}));
    // Z123 and ZA09 are replaced by delete-then-insert; ZA09 holds three flags in BS_M1..BS_M3.
    steps.push_back(remove({QStringLiteral("Z123"), QStringLiteral("ZA09")}));
    steps.push_back(insert(QStringLiteral("Z123"), QStringLiteral("여신한도MSG"), QStringLiteral("여신한도MSG"),
                           p.creditLimitMode, QString(), QString(), QString()));
    steps.push_back(insert(QStringLiteral("ZA09"), QStringLiteral("청구서수금옵션"), QStringLiteral("청구서수금옵션"),
                           flag(p.billPeriodOnly), flag(p.balanceAllKinds), flag(p.billSpecAsMemo), QString()));
    steps.push_back(update(QStringLiteral("ZA04"),
                           QStringLiteral("BS_NAME1 = '부족재고메세지', BS_NAME2 = '재고량표기', BS_M1 = ?, BS_M2 = ?, BS_M3 = ?"),
                           {flag(p.stockShortMsg), flag(p.stockShowQty), flag(p.boxStockLink)}));
    return run(steps, kGeneralDone);
}

SaveOutcome SaveDecimals(const DecimalsPage& p)
{
    if (auto refusal = nonNumberRefusal({{p.qtyDigits, "수/중량 유효자리수"}, {p.qtyDecimals, "수/중량 소수점이하"},
                                         {p.priceDigits, "단가 유효자리수"}, {p.priceDecimals, "단가 소수점이하"}}))
        return *refusal;
    // Only the first character of each mode combo is stored; for example, "3 ..." stores "3", and
    // VatSwitchFor(3) makes the Z103 switch "1".
    const QString vatMode = p.vatMode.left(1);
    const QString vatSwitch = VatSwitchFor(hv::wholeValue(vatMode));
    std::vector<Step> steps = {
        update(QStringLiteral("Z401"), QStringLiteral("BS_M2 = ?, BS_M3 = ?, BS_M4 = ?"),
               {number(p.qtyDigits), number(p.qtyDecimals), p.qtyMode.left(1)}),
        update(QStringLiteral("Z402"), QStringLiteral("BS_M2 = ?, BS_M3 = ?, BS_M4 = ?"),
               {number(p.priceDigits), number(p.priceDecimals), p.priceMode.left(1)}),
        update(QStringLiteral("Z403"), QStringLiteral("BS_M4 = ?"), {p.amtMode.left(1)}),
        update(QStringLiteral("Z404"), QStringLiteral("BS_M4 = ?"), {vatMode}),
        update(QStringLiteral("Z103"), QStringLiteral("BS_M4 = ?"), {vatSwitch}),
    };
    // The view steps run last, inside the same transaction as the decimal rows.
    const std::vector<Step> view = stockViewRemade(p.qtyDecimals);
    steps.insert(steps.end(), view.begin(), view.end());
    SaveOutcome out = run(steps, QStringLiteral("자리수정보가 정확히 입력되었습니다."));
    // Returns the switch written to Z103, so the general page can show it.
    if (out.ok)
        out.vatMode = vatSwitch;
    return out;
}

QString FooterCode(int index)
{
    return QStringLiteral("P%1%2").arg(index / 4 + 1).arg(index % 4 + 1, 2, 10, QLatin1Char('0'));
}

SaveOutcome SaveFooters(const std::array<QString, kFooterLines>& lines)
{
    std::vector<Step> steps;
    // Each line is an update, so footer rows missing from BAS are named in the notice.
    for (int i = 0; i < kFooterLines; ++i)
        steps.push_back(update(FooterCode(i), QStringLiteral("BS_M1 = ?"), {lines[static_cast<size_t>(i)]}));
    return run(steps, QStringLiteral("설정문구 정보가 정확히 입력되었습니다."));
}

std::array<QString, kFooterLines> FooterTexts()
{
    std::array<QString, kFooterLines> out;
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT BAS_CODE, BS_M1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) IN ('P1','P2','P3','P4')")));
    // Each row's trimmed code is matched against all sixteen codes. Codes with no row stay empty;
    // other P1..P4 codes are ignored.
    for (int r = 1; r <= read.rows; ++r) {
        for (int i = 0; i < kFooterLines; ++i) {
            if (read.at(r, 0).trimmed() == FooterCode(i))
                out[static_cast<size_t>(i)] = read.at(r, 1);
        }
    }
    return out;
}

SaveOutcome SaveLots(const LotPage& p)
{
    QString use = p.use;
    // Spaces are removed before storing, so a combo text with inner spaces is stored in the same
    // form.
    use.remove(QLatin1Char(' '));
    const QString abcd = QStringLiteral("A+B+C+D");
    // A row saved before the settings were reloaded is updated, not inserted a second time.
    std::vector<Step> steps = {
        Step{Sql(QStringLiteral("INSERT OR IGNORE INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                                "VALUES ('M501', ?, ?, '', '', '', '0000')"),
                 {abcd, abcd}),
             QString()},
        update(QStringLiteral("M501"), QStringLiteral("BS_NAME1 = ?, BS_NAME2 = ?, BS_M1 = ?, BS_M2 = ?, BS_M3 = ?, BS_M4 = '0000'"),
               {abcd, abcd, p.initials, use.trimmed(), p.datePattern.trimmed()}),
        remove({QStringLiteral("M503")}),
        insert(QStringLiteral("M503"), QStringLiteral("시리얼전환"), QStringLiteral("시리얼전환"), flag(p.asSerial), QString(),
               QString(), QString()),
    };
    return run(steps, QStringLiteral("Lot정보가 정확히 입력되었습니다."));
}

QString LotPreview(const QString& initials, const QString& use, const QString& datePattern, const QDate& today)
{
    QString plainUse = use;
    plainUse.remove(QLatin1Char(' '));
    // The "1000" part appears only when the use text, spaces removed, equals "사용".
    const QString b = plainUse == QStringLiteral("사용") ? QStringLiteral("1000") : QString();
    // The pattern is upper-cased first, so lower-case tokens also match. YYYY is replaced before
    // YY so a four-letter year is not read as two YY tokens; HH always becomes "00".
    QString c = datePattern.trimmed().toUpper();
    c.replace(QStringLiteral("YYYY"), today.toString(QStringLiteral("yyyy")));
    c.replace(QStringLiteral("YY"), today.toString(QStringLiteral("yy")));
    c.replace(QStringLiteral("MM"), today.toString(QStringLiteral("MM")));
    c.replace(QStringLiteral("DD"), today.toString(QStringLiteral("dd")));
    c.replace(QStringLiteral("HH"), QStringLiteral("00"));
    // Example: initials "AB", used, pattern "YY" gives "AB1000-" + two-digit year + "-0001". With
    // no initials, unused and no pattern, the result is just "0001".
    QString out = initials + b;
    if (!initials.isEmpty() || !b.isEmpty())
        out += QLatin1Char('-');
    out += c;
    if (!c.isEmpty())
        out += QLatin1Char('-');
    return out + QStringLiteral("0001");
}

SaveOutcome SaveSystem(const SystemPage& p)
{
    // Written before the transaction, so this value is kept even when the database save fails.
    hv::Settings::put(QStringLiteral("UPDATE"), QStringLiteral("CHK"), p.noUpdate ? QStringLiteral("Y") : QString());
    const QString blank = QStringLiteral(" ");
    std::vector<Step> steps = {
        update(QStringLiteral("ZY02"), QStringLiteral("BS_M3 = ?"), {flag(p.barcodeAuto)}),
        remove({QStringLiteral("ZA50")}),
        insert(QStringLiteral("ZA50"), QStringLiteral("발신자표기"), QStringLiteral("발신자표기"), flag(p.callerId), blank, blank,
               QString()),
        remove({QStringLiteral("ZA30")}),
        insert(QStringLiteral("ZA30"), QStringLiteral("우측도움창"), QStringLiteral("우측도움창"), flag(p.rightHelp), blank, blank,
               QString()),
    };
    SaveOutcome out = run(steps, kGeneralDone);
    // The focus setting, unlike the update check, is stored only after a successful commit.
    if (out.ok)
        hv::Settings::put(QStringLiteral("명세서"), QStringLiteral("포커스"), flag(p.focusNext));
    return out;
}

void ReloadSettings()
{
    // Loads the BAS settings before the option values.
    LOAD_BAS_SETTINGS();
    LOAD_OPTION_VALUES();
}

namespace {

QUrl smsPage(const QString& path)
{
    const QString base = hv::Settings::get(QStringLiteral("SMS"), QStringLiteral("URL")).trimmed();
    // An empty, invalid or hostless address gives an empty QUrl, which callers check for.
    if (base.isEmpty())
        return QUrl();
    QUrl url(base);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    QString prefix = url.path();
    // Trailing slashes are removed, so "…/sms/" plus "/inc_db/…" joins with a single slash; the
    // given path replaces the base path.
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + path);
    return url;
}

}  // namespace

QUrl SmsSignUpUrl()
{
    return smsPage(QStringLiteral("/inc_db/outside_useradd.php"));
}

QUrl SmsPaymentUrl(const QString& smsId)
{
    QUrl url = smsPage(QStringLiteral("/inc_db/outside_payment.php"));
    // An empty URL is passed through unchanged, so the caller can tell that no address is set.
    if (url.isEmpty())
        return url;
    QUrlQuery query;
    // Every character that is not plain is percent-encoded, "&", "=", "+" and "#" included.
    query.addQueryItem(QStringLiteral("uid"), QString::fromLatin1(QUrl::toPercentEncoding(smsId)));
    // setQuery replaces any query the stored base address carried.
    url.setQuery(query);
    return url;
}

hv::Notice SmsIdMissingNotice()
{
    return hv::Notice{QStringLiteral("SMS-ID를 입력후 결제하시기 바랍니다."), QStringLiteral("SMS ID등록확인"),
                      hv::MsgIcon::Critical};
}

hv::Notice SmsAddressMissingNotice()
{
    return hv::Notice{QStringLiteral("SMS 서비스 주소가 설정되어 있지 않습니다. 설정의 [SMS] URL 을 확인하세요."),
                      QStringLiteral("SMS"), hv::MsgIcon::Exclamation};
}

}  // namespace options
