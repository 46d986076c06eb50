#include "widgets/ButtonRow.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QPushButton>
#include <QString>

namespace hv {

void addButtons(QBoxLayout* row, QWidget* parent, QPushButton* buttons[], const char* const captions[],
                std::initializer_list<int> order)
{
    for (int i : order) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), parent);
        row->addWidget(buttons[i]);
    }
}

void setCurrentMonth(QDateEdit* from, QDateEdit* to, QDate today)
{
    from->setDate(QDate(today.year(), today.month(), 1));
    to->setDate(today);
}

}  // namespace hv
