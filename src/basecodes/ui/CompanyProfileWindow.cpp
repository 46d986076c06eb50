/*
 * Shows and saves the own company's profile in a modal dialog. The constructor places twelve boxes
 * from kPlaces in a four-column grid. It builds a postal row out of the read-only postal box and a
 * "..." button, then loads the stored row for gComCode at once. save copies the boxes into a
 * CompanyProfile and lets checkCompanyProfile refuse it. It then writes the row, reloads the
 * company values and closes; a failed write stays open with the reason. lookUpZip goes through the
 * replaceable openZipLookup function. eventFilter finds each box by its position in boxes_ and
 * walks focus by that index.
 */
#include "basecodes/ui/CompanyProfileWindow.h"

#include "basecodes/ui/CodeDialogParts.h"

#include "common/Loaders.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "lookup/ui/PostalCodePicker.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace basecodes {

using hv::px;
using namespace basecodes;

namespace {

// Where each box stands in the form: its caption (a trailing "*" drawn red), row, column and
// the number of grid columns it spans.
struct BoxPlace {
    const char* caption;
    int row;
    int col;
    int span;
    // A value of 0 leaves the box without a limit; here only the business number (13) and the
    // postal code (7) are capped.
    int maxLength;
};

// Entries follow the order of boxes_ and of the CompanyProfile columns. A caption sits in column
// col, and its box goes in column col+1 over span columns, so a span of 3 fills columns 1 to 3.
// The entry with no caption is the address's second line, under the first.
const BoxPlace kPlaces[CompanyBoxCount] = {
    {"상 호 명*", 0, 0, 3, 0},  {"사 업 자*", 1, 0, 1, 13}, {"대 표 자*", 1, 2, 1, 0}, {"우편번호", 2, 0, 1, 7},
    {"주    소", 3, 0, 3, 0},   {"", 4, 0, 3, 0},           {"업    태", 5, 0, 1, 0}, {"종    목", 5, 2, 1, 0},
    {"전    화*", 6, 0, 1, 0},  {"팩    스", 6, 2, 1, 0},   {"홈페이지", 7, 0, 3, 0}, {"이  메일", 8, 0, 3, 0},
};

// The blanks inside a caption ("주    소") are kept.
QString captionHtml(const QString& caption)
{
    // For "전    화*", the star is cut off, the rest escaped and each blank turned into &nbsp; so
    // rich text keeps the gaps; then a red star is appended.
    const bool marked = caption.endsWith(QLatin1Char('*'));
    QString html = (marked ? caption.chopped(1) : caption).toHtmlEscaped();
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    if (marked)
        html += QStringLiteral("<span style=\"color:#ff0000\">*</span>");
    return html;
}

}  // namespace

CompanyProfileWindow::CompanyProfileWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_COM"));
    setWindowTitle(QStringLiteral("TarvikⅡ"));
    // The fixed-size hint goes with the setFixedSize made on the first show.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: #FFC080; }"));
    // The default look-up runs a modal PostalCodePicker and copies out its ZIPCODE and ZIPADDR
    // once it closes.
    openZipLookup = [this](QString& zipCode, QString& address) {
        lookup::PostalCodePicker help(this);
        help.showModal();
        zipCode = help.ZIPCODE;
        address = help.ZIPADDR;
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    codeparts::addTitleBand(outer, this, QStringLiteral("회사정보"), QStringLiteral("Label1"));

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(px(300), px(240), px(300), px(120));
    grid->setHorizontalSpacing(px(120));
    grid->setVerticalSpacing(px(75));
    for (int i = 0; i < CompanyBoxCount; ++i) {
        const BoxPlace& p = kPlaces[i];
        auto* box = new QLineEdit(body);
        box->setObjectName(QStringLiteral("Txbox_%1").arg(i));
        if (p.maxLength > 0)
            box->setMaxLength(p.maxLength);
        box->installEventFilter(this);
        boxes_[static_cast<size_t>(i)] = box;
        auto* caption = new QLabel(captionHtml(QString::fromUtf8(p.caption)), body);
        caption->setObjectName(QStringLiteral("Label2_%1").arg(i));
        caption->setTextFormat(Qt::RichText);
        grid->addWidget(caption, p.row, p.col);
        // The postal box is left out here and placed in the postal row below, next to its button.
        if (i != CoZip)
            grid->addWidget(box, p.row, p.col + 1, 1, p.span);
    }
    // The postal code comes from the postal look-up; the address is typed, the look-up helps.
    boxes_[CoZip]->setReadOnly(true);
    boxes_[CoZip]->setFixedWidth(px(1200));
    zip_ = new QPushButton(QStringLiteral("..."), body);
    zip_->setObjectName(QStringLiteral("Command2_0"));
    // Without auto-default, the button does not become the dialog's default button when it takes
    // focus.
    zip_->setAutoDefault(false);
    zip_->setFixedWidth(px(450));
    auto* zipRow = new QHBoxLayout;
    zipRow->setSpacing(px(60));
    zipRow->addWidget(boxes_[CoZip]);
    zipRow->addWidget(zip_);
    zipRow->addStretch(1);
    // The postal row takes columns 1 to 3 of the postal row's grid line.
    grid->addLayout(zipRow, kPlaces[CoZip].row, 1, 1, 3);
    grid->setColumnMinimumWidth(1, px(2600));
    grid->setColumnMinimumWidth(3, px(2600));
    auto* note = new QLabel(QStringLiteral("* 위 내용은 시스템운용시 효율적인업무처리를 위해 필수 입력 사항입니다."), body);
    note->setObjectName(QStringLiteral("Label3"));
    note->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // The note goes on row 9, below the e-mail box on row 8, across all four columns.
    grid->addWidget(note, 9, 0, 1, 4);
    outer->addWidget(body);

    const codeparts::ButtonStrip strip =
        codeparts::addButtonStrip(outer, this, {QStringLiteral("적용 &S"), QStringLiteral("닫기 &C")});
    msg_ = strip.status;
    save_ = strip.buttons[0];
    close_ = strip.buttons[1];
    timer_ = codeparts::clearingTimer(msg_);
    connect(zip_, &QPushButton::clicked, this, &CompanyProfileWindow::lookUpZip);
    connect(save_, &QPushButton::clicked, this, &CompanyProfileWindow::save);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // load clears msg_, so it has to run after the strip is built; the stored values are in place
    // before the first show.
    load();
}

void CompanyProfileWindow::load()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    msg_->clear();
    // With no stored row for gComCode, every box stays empty and the save writes the first row.
    if (const std::optional<CompanyProfile> profile = readCompanyProfile(hv::session().gComCode)) {
        for (int i = 0; i < CompanyBoxCount; ++i)
            boxes_[static_cast<size_t>(i)]->setText((*profile)[static_cast<size_t>(i)]);
    }
}

void CompanyProfileWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    FORM_INIT(this, 3, true);
    // After FORM_INIT the layout has its final size, so the dialog is fixed at its size hint, once
    // only.
    setFixedSize(sizeHint());
    focusBox(CoName);
}

void CompanyProfileWindow::focusBox(int i)
{
    boxes_[static_cast<size_t>(i)]->setFocus();
}

void CompanyProfileWindow::lookUpZip()
{
    // An unset function makes the button and F1 do nothing.
    if (!openZipLookup)
        return;
    QString zipCode, address;
    openZipLookup(zipCode, address);
    // Closed without a pick (a new company's postal table is empty): the address is typed.
    if (zipCode.isEmpty()) {
        focusBox(CoAddr1);
        return;
    }
    // A pick overwrites the first address line, and focus moves to the second line for the rest of
    // the address.
    boxes_[CoZip]->setText(zipCode);
    boxes_[CoAddr1]->setText(address);
    focusBox(CoAddr2);
}

void CompanyProfileWindow::save()
{
    CompanyProfile profile;
    for (int i = 0; i < CompanyBoxCount; ++i)
        profile[static_cast<size_t>(i)] = boxes_[static_cast<size_t>(i)]->text();
    if (const std::optional<hv::Notice> refused = checkCompanyProfile(profile)) {
        hv::MessageService::show(*refused, this);
        // Whatever rule refused the profile, focus goes to the business number box.
        focusBox(CoRegNo);
        return;
    }
    // The box is given the registration number as profile holds it after the check, before the
    // write.
    boxes_[CoRegNo]->setText(profile[CoRegNo]);
    const WriteOutcome outcome = saveCompanyProfile(profile, hv::session().gComCode);
    if (!outcome.ok) {
        // Carriage returns become line feeds so the label breaks the reason into lines; the timer
        // empties it after 5000 ms, and the window stays open.
        msg_->setText(companySaveFailure(outcome.description).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        timer_->start();
        return;
    }
    // The company values are reloaded into the running program; a notice about missing values is
    // shown, but the window still closes.
    if (const std::optional<hv::Notice> missing = LOAD_OWN_COMPANY())
        hv::MessageService::show(*missing, this);
    accept();
}

bool CompanyProfileWindow::regNoAccepted()
{
    // FormatRegNo returns no value for a number it does not accept.
    const std::optional<QString> formatted = FormatRegNo(boxes_[CoRegNo]->text());
    if (!formatted) {
        hv::MessageService::show(RegNoInvalidNotice(), this);
        return false;
    }
    boxes_[CoRegNo]->setText(*formatted);
    return true;
}

bool CompanyProfileWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto at = std::find(boxes_.begin(), boxes_.end(), box);
    // Only the twelve boxes of boxes_ are handled; events of any other widget pass on.
    if (!box || at == boxes_.end())
        return QDialog::eventFilter(watched, event);
    const int index = static_cast<int>(at - boxes_.begin());
    if (event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int last = CompanyBoxCount - 1;
        switch (key) {
        case Qt::Key_Up:
            // Up from any box at or before CoRegNo wraps to the e-mail box (index 11); from any
            // other box it goes to the one before.
            focusBox(index <= CoRegNo ? last : index - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A refused number consumes the Enter, so focus stays in the number box.
            if (index == CoRegNo && !regNoAccepted())
                return true;
            // An accepted number falls through to Down and moves on like any other box.
            [[fallthrough]];
        case Qt::Key_Down:
            // Down wraps from the e-mail box to the business number rather than to the name box.
            focusBox(index == last ? CoRegNo : index + 1);
            return true;
        case Qt::Key_F1:
            // F1 counts only in the postal box; elsewhere the key goes on to the box.
            if (index == CoZip) {
                lookUpZip();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace basecodes
