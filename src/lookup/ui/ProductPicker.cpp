/*
 * Builds the product pick list on top of PickListWindow. The constructor adds the "새품목" button,
 * the tax-mark legend and the name tabs, declares nine grid columns and binds eight outputs to
 * their columns, then finishes loading. runSearch, chooseTab (reached through nameTabChosen) and
 * activated each fill the grid through LookupQueries or move the focus to its first row. gridKey
 * turns F3 into showPicture, which opens ProductPictureViewer on the current row's code with its
 * tax mark cut off.
 */
#include "lookup/ui/ProductPicker.h"

#include "data/Session.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "lookup/LookupQueries.h"
#include "lookup/ui/WindowOpeners.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace lookup {

ProductPicker::ProductPicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_BPR"), QStringLiteral("품목 도움창"), QStringLiteral("품목명"),
                 QSize(11625, 5850), true, parent)
{
    command2_ = addButton(QStringLiteral("새품목"), QStringLiteral("Command2"));
    lblMsg_ = new QLabel(QStringLiteral("(@ 포함  * 면세)"), this);
    lblMsg_->setObjectName(QStringLiteral("LBL_MSG"));
    QFont bold = lblMsg_->font();
    bold.setBold(true);
    lblMsg_->setFont(bold);
    lblMsg_->setStyleSheet(QStringLiteral("color: blue;"));
    topBar()->addWidget(lblMsg_);

    tabOne1_ = addNameTabs();

    setColumns({{QStringLiteral("파트넘버"), 1725, hv::GridAlign::Left},
                {QStringLiteral("코드"), 1725, hv::GridAlign::Center},
                {QStringLiteral("품명"), 3030, hv::GridAlign::General},
                {QStringLiteral("규격"), 3000, hv::GridAlign::Left},
                {QStringLiteral("단위"), 900, hv::GridAlign::Center},
                {QStringLiteral("바코드"), 900, hv::GridAlign::General, true},
                {QStringLiteral("환산모듈"), 900, hv::GridAlign::General, true},
                {QStringLiteral("관리구분"), 900, hv::GridAlign::General, true},
                {QStringLiteral("취급유무"), 900, hv::GridAlign::Center}});
    // Column 8 (취급유무) has no output; PRCODE takes column 1 as shown, tax mark included.
    setOutputs({{&PRPTNO, 0}, {&PRCODE, 1}, {&PRNAME, 2}, {&PRSTD, 3}, {&PRUNT, 4}, {&PRBCODE, 5}, {&PRCHANG, 6},
                {&PRMG, 7}});

    // The dialog gets an empty preset name, and the name it hands back is dropped.
    connect(command2_, &QPushButton::clicked, this, [this] {
        // The grid is not refreshed: the next search finds the new product.
        if (const auto& open = windowOpeners().productDialog)
            open(this, QString());
    });

    finishLoad();
    // Shown unless gPRNewLock is exactly "NO"; any other value, empty included, keeps the button.
    command2_->setVisible(hv::session().gPRNewLock != QLatin1String("NO"));
}

void ProductPicker::chooseTab(int index)
{
    // The whole search text is passed together with the tab index, so a tab lists only names in
    // its range that contain the text.
    fill(LookupQueries::productTab(text1()->text(), index));
    focusFirstRowIfAny(1);
}

void ProductPicker::showPicture()
{
    const int row = grid().row();
    // A caption row or an empty grid gives no product, so nothing opens.
    if (!isDataRow(row))
        return;
    ProductPictureViewer viewer(this);
    // mid(1) drops the first character, the tax mark or blank: "*A001" becomes "A001".
    viewer.PRCODE = cell(row, 1).mid(1);  // without the tax mark
    viewer.showModal();
}

void ProductPicker::runSearch()
{
    // Columns are fitted only when fill reports success; the focus move runs either way.
    if (fill(LookupQueries::products(text1()->text())))
        autoSizeShownColumns();
    focusFirstRowIfAny(1);
}

void ProductPicker::activated()
{
    focusFirstRowIfAny(1);
}

bool ProductPicker::gridKey(int key)
{
    // Any other key answers false and is left to the base window.
    if (key != Qt::Key_F3)
        return false;
    showPicture();
    return true;
}

// Every shown column fits its contents; the hidden ones stay hidden.
void ProductPicker::autoSizeShownColumns()
{
    hv::Grid& g = grid();
    for (int c = 0; c < g.cols(); ++c) {
        // Hidden columns 5 to 7 (barcode, conversion, management class) keep their width.
        if (!g.colHidden(c))
            g.autoSizeCol(c, 10);
    }
}

}  // namespace lookup
