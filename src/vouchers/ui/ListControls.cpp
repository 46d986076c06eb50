/*
 * Builds the controls that the vouchers' list and listing windows share and places them by twips
 * converted through px: centred labels, two period pickers made by hv::periodPicker, the code box,
 * the button panel and the period row. The make functions must all have run before placePeriodRow,
 * which needs at least three labels, both dates, the box and the pick button. Positions along the
 * row are in twips, while the row's y comes in already in pixels.
 */
#include "vouchers/ui/ListControls.h"

#include "platform/Twips.h"
#include "widgets/ButtonRow.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vouchers::listcontrols {

using hv::px;

std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<QString> texts)
{
    std::vector<QLabel*> labels;
    for (const QString& text : texts) {
        auto* l = new QLabel(text, parent);
        // The name is taken before push_back, so each label's number equals its index: the first
        // text becomes Label2_0.
        l->setObjectName(QStringLiteral("Label2_%1").arg(labels.size()));
        l->setAlignment(Qt::AlignCenter);
        labels.push_back(l);
    }
    return labels;
}

std::array<QDateEdit*, 2> makePeriod(QWidget* parent, QDate today)
{
    std::array<QDateEdit*, 2> dates{};
    for (int i = 0; i < 2; ++i) {
        QDateEdit* d = hv::periodPicker(parent);
        d->setObjectName(QStringLiteral("RDATE_%1").arg(i));
        // These forms show the day without the ledgers' leading blanks, and their twips give
        // the box its width.
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // This drops the picker's own minimum width, so only the 1500 twips set in placePeriodRow
        // decide how wide the box is.
        d->setMinimumWidth(0);
        // With the default invalid QDate, the picker keeps whatever date it was made with.
        if (today.isValid())
            d->setDate(today);
        dates[static_cast<size_t>(i)] = d;
    }
    return dates;
}

QLineEdit* makeCodeBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txBox"));
    box->setMaxLength(32);
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
}

QFrame* makeButtonPanel(QWidget* parent, std::initializer_list<Button> order, std::vector<QPushButton*>& buttons)
{
    // With five buttons, x ends at 5 × 1060 = 5300 twips, so the panel's width includes a trailing
    // 60-twip gap.
    constexpr int kWidth = 1000, kHeight = 420, kGap = 60;
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("PicBTN"));
    panel->setAutoFillBackground(true);
    int x = 0;
    for (const Button& b : order) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), panel);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        button->setGeometry(px(x), 0, px(kWidth), px(kHeight));
        // This lets buttons arrive in any index order. For the order 0, 2, 3, 4, 1, slot 1 stays
        // null until the last button fills it, and an index that is never given stays null.
        if (buttons.size() <= static_cast<size_t>(b.index))
            buttons.resize(static_cast<size_t>(b.index) + 1);
        buttons[static_cast<size_t>(b.index)] = button;
        x += kWidth + kGap;
    }
    panel->resize(px(x), px(kHeight));
    return panel;
}

void placePeriodRow(const std::vector<QLabel*>& labels, const std::array<QDateEdit*, 2>& dates, QLineEdit* box,
                    QPushButton* lookup, int y, int boxWidth)
{
    // For a boxWidth of 3435, the pick button starts at 4720 + 3435 + 20 = 8175 twips and ends at
    // 8595.
    constexpr int kRowHeight = 330, kBoxLeft = 4720;
    const int h = px(kRowHeight);
    labels[1]->setGeometry(px(100), y, px(500), h);
    dates[0]->setGeometry(px(620), y, px(1500), h);
    labels[0]->setGeometry(px(2130), y, px(200), h);
    dates[1]->setGeometry(px(2340), y, px(1500), h);
    labels[2]->setGeometry(px(4000), y, px(700), h);
    box->setGeometry(px(kBoxLeft), y, px(boxWidth), h);
    lookup->setGeometry(px(kBoxLeft + boxWidth + 20), y, px(420), h);
}

}  // namespace vouchers::listcontrols
