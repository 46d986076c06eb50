#pragma once
// The fixture of the opening balance and opening stock tests: a new company (own company "1000",
// a depot) without opening rows, a level-"0" user, no first carried-forward year and the clock on
// 2024-03-05; the process-wide values come back after the test. Grid cells are typed through the
// view's model, so that a cell the window keeps read-only refuses the text as it would a user.
#include "data/Clock.h"
#include "platform/GridModel.h"
#include "platform/ui/GridView.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QComboBox>

class OpeningCompanyTest : public CompanyTest {
protected:
    OpeningCompanyTest() { session->clockFixedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 0)); }

    void SetUpCompany() override
    {
        saved_ = {session->gWorkLevel, session->gComCode, session->gFirstCarryYear};
        session->gWorkLevel = QStringLiteral("0");
        session->gComCode = QStringLiteral("1000");
        session->gFirstCarryYear.clear();
        run({"DELETE FROM BF", "DELETE FROM BIV"});
        SetUpOpening();
    }
    void TearDown() override
    {
        session->gWorkLevel = saved_[0];
        session->gComCode = saved_[1];
        session->gFirstCarryYear = saved_[2];
        hv::MessageService::clearDialogHandler();
    }
    virtual void SetUpOpening() {}

    static bool typeCell(hv::GridView* view, int row, int col, const QString& text)
    {
        return view->gridModel()->setData(view->gridModel()->index(row, col), text);
    }

    // Chooses an item of a year box as a click does.
    static void pickYear(QComboBox* box, const QString& year)
    {
        const int i = box->findText(year);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }

    QStringList saved_;
};
