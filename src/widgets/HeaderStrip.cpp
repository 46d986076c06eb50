/*
 * Builds the header strip: a frame filled with the palette's Base colour, as wide as the window is
 * now, with a bold 굴림 12 caption on it. Twips are turned into pixels by hv::px.
 */
#include "widgets/HeaderStrip.h"

#include "platform/Twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>

QLabel* AddHeaderStrip(QWidget* window, const QString& caption, int heightTwips, int leftTwips, int topTwips)
{
    auto* picture1 = new QFrame(window);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(0, 0, window->width(), hv::px(heightTwips));
    picture1->setAutoFillBackground(true);
    picture1->setBackgroundRole(QPalette::Base);
    auto* label2 = new QLabel(caption, picture1);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont headFont(QStringLiteral("굴림"), 12);
    headFont.setBold(true);
    label2->setFont(headFont);
    label2->move(hv::px(leftTwips), hv::px(topTwips));
    // Sizes the label to its text in the bold font, so it must follow setFont.
    label2->adjustSize();
    return label2;
}
