/*
 * Lays out the FIFO valuation dialog and runs RunFifoValuation from its button, feeding the
 * valuation's progress callbacks into two bars and a label. The caller fills GUBUN, SDATE and
 * EDATE before showing it. showEvent reads GUBUN once to mark the title, and RUN_FIFO_VALUATION
 * reads all three. While a run is going, running_ is set so that reject() ignores close requests.
 * Both buttons are disabled from the first progress call until the outcome message.
 */
#include "stock/ui/ValuationWindow.h"

#include "lookup/ui/CodeCombos.h"
#include "platform/ui/MessageService.h"
#include "stock/ComboCodes.h"
#include "stock/FifoValuation.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString kCaption = QStringLiteral("재고평가하기");
// The GUBUN value for the first-in-first-out cost basis; with any other value the run button does
// nothing.
const QString kFirstInFirstOut = QStringLiteral("3");

}  // namespace

ValuationWindow::ValuationWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_IValuation"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    group_ = new QComboBox(this);
    group_->setEditable(true);
    group_->setMinimumWidth(220);
    top->addWidget(new QLabel(QStringLiteral("평가품목분류"), this), 0, 0);
    top->addWidget(group_, 0, 1);
    periodOnly_ = new QCheckBox(QStringLiteral("기간중 품목에대해서만 평가하기"), this);
    top->addWidget(periodOnly_, 1, 0, 1, 2);
    root->addLayout(top);
    for (int i = 0; i < 3; ++i)
        labels_[i] = new QLabel(i < 2 ? QStringLiteral("재고평가중") : QString(), this);
    labels_[2]->setStyleSheet(QStringLiteral("color: red"));
    products_ = new QProgressBar(this);
    issues_ = new QProgressBar(this);
    for (QProgressBar* bar : {products_, issues_}) {
        // A range of 0..1 at value 0 shows an empty bar until the first product sets the real
        // ranges.
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    root->addWidget(labels_[0]);
    root->addWidget(products_);
    root->addWidget(labels_[1]);
    root->addWidget(issues_);
    root->addWidget(labels_[2]);
    auto* buttons = new QHBoxLayout;
    run_ = new QPushButton(QStringLiteral("평가하기"), this);
    close_ = new QPushButton(QStringLiteral("닫기"), this);
    buttons->addStretch();
    buttons->addWidget(run_);
    buttons->addWidget(close_);
    root->addLayout(buttons);
    connect(run_, &QPushButton::clicked, this, &ValuationWindow::RUN_FIFO_VALUATION);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 260);
    lookup::GET_PRGROUP_COMBO(group_);
    FORM_INIT(this, 3);
}

void ValuationWindow::showEvent(QShowEvent* event)
{
    // The opener sets GUBUN after making the window and before showing it.
    if (!loaded_) {
        loaded_ = true;
        if (GUBUN == kFirstInFirstOut)
            setWindowTitle(kCaption + QStringLiteral("   (선입선출)"));
    }
    QDialog::showEvent(event);
}

void ValuationWindow::reject()
{
    if (!running_)
        QDialog::reject();
}

void ValuationWindow::RUN_FIFO_VALUATION()
{
    if (GUBUN != kFirstInFirstOut)
        return;
    FifoChoice choice;
    choice.group = CodeOfText(group_->currentText());
    choice.periodOnly = periodOnly_->isChecked();
    choice.from = SDATE;
    choice.to = EDATE;

    FifoProgress progress;
    // Called once per product. The first call (index 0) sizes the products bar to the product
    // count and disables both buttons. Each call names the product and resets the issues bar to
    // that product's issue count.
    progress.starting = [this](qint64 index, qint64 count, const QString& product, qint64 issues) {
        if (index == 0) {
            // The bars count in int: a very large count is shown in proportion.
            products_->setRange(0, static_cast<int>(std::min<qint64>(count, 1'000'000'000)));
            products_->setValue(0);
            run_->setEnabled(false);
            close_->setEnabled(false);
            labels_[2]->setText(QStringLiteral("자료정리중입니다.  잠시만 기다려주세요"));
        }
        labels_[0]->setText(product);
        // The issues range is at least 1, so a product with 0 issues gets 0..1 and still fills
        // when done; 3 issues give 0..3. Both bars are capped at one billion.
        issues_->setRange(0, static_cast<int>(std::max<qint64>(1, std::min<qint64>(issues, 1'000'000'000))));
        issues_->setValue(0);
        // Repaints without user input, so the labels and bars move during the long run; a close
        // request that still arrives is turned away by reject().
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.done = [this](qint64 index, qint64) {
        issues_->setValue(issues_->maximum());
        // Products done is index + 1, clamped to the bar's capped maximum; with a count above one
        // billion the bar reaches its top early and stays there.
        products_->setValue(static_cast<int>(std::min<qint64>(index + 1, products_->maximum())));
    };
    FifoOutcome outcome;
    {
        const BusyCursor busy;
        // running_ covers only the call, so reject() closes the dialog again once the outcome is
        // shown.
        running_ = true;
        outcome = RunFifoValuation(choice, progress);
        running_ = false;
    }
    // When nothing was chosen, the method returns without clearing the status line or showing a
    // message.
    if (outcome.nothingChosen())
        return;
    labels_[2]->clear();
    hv::MessageService::show(outcome.notice(windowTitle()), this);
    close_->setEnabled(true);
    // One opening of the window allows one run.
    run_->setEnabled(false);
}

}  // namespace stock
