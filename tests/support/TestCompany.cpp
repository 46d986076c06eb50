#include "support/TestCompany.h"

#include "data/DataArray.h"
#include "data/Globals.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"

#include <QApplication>

void EnsureTestApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "halvane-tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

TestCompany::TestCompany()
{
    EnsureTestApplication();
    hv::Settings::useFile(dir_.filePath(QStringLiteral("settings.ini")));
    hv::MessageService::setResponder(hv::answerDefault);
    hv::MessageService::clearShown();
    QString error;
    if (!CreateCompanyDatabase(dir_.path(), QStringLiteral("ADM"), QStringLiteral("관리자"), QStringLiteral("admin"),
                               &error)) {
        error_ = error;
        return;
    }
    gDBPro = std::make_unique<VornDBPro>();
    if (!gDBPro->DBOpen(file())) {
        error_ = gDBPro->Description();
        return;
    }
    gDBPath = dir_.path();
    ok_ = true;
}

TestCompany::~TestCompany()
{
    gDBPro.reset();
    gDBPath.clear();
    hv::Settings::useFile(QString());
    hv::MessageService::clearResponder();
}

QString TestCompany::file() const
{
    return MainDbFile(dir_.path());
}

bool TestCompany::exec(const QString& sql, const QVariantList& params)
{
    StatementList list;
    list.add(Sql(sql, params));
    gDBPro->PUT_DATA(list);
    lastError_ = gDBPro->Description();
    return gDBPro->Status() == 1;
}

QString TestCompany::scalar(const QString& sql, const QVariantList& params)
{
    DataArray arr;
    int rows = 0, cols = 0;
    gDBPro->GET_DATA(Sql(sql, params), arr, rows, cols);
    lastError_ = gDBPro->Description();
    return rows > 0 ? arr.at(1, 0) : QString();
}
