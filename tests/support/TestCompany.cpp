#include "support/TestCompany.h"

#include "data/Clock.h"
#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// Makes the company in `folder`. Making one (every table, view and seed row, and the
// administrator's password hashed at full strength) costs more than most tests, so the first
// one a test program makes for a date is kept and copied for the others: the seed rows carry
// the year and the date of the day the company was made.
bool MakeCompany(const QString& folder, QString* error)
{
    struct Made {
        QTemporaryDir dir;
        bool ok = false;
        QString error;
    };
    static std::map<QDate, std::unique_ptr<Made>> made;
    std::unique_ptr<Made>& m = made[hv::clock::today()];
    if (!m) {
        m = std::make_unique<Made>();
        m->ok = CreateCompanyDatabase(m->dir.path(), QStringLiteral("ADM"), QStringLiteral("관리자"),
                                      QStringLiteral("admin"), &m->error);
    }
    if (!m->ok) {
        *error = m->error;
        return false;
    }
    const QString file = MainDbFile(folder);
    if (!QFile::copy(MainDbFile(m->dir.path()), file)) {
        *error = QStringLiteral("회사 데이터베이스를 복사할 수 없습니다: ") + file;
        return false;
    }
    // A copy keeps the permissions of the original; the tests write to it.
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    return true;
}

}  // namespace

void EnsureTestApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "halvane-tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings and data folders stay untouched: every settings write of a test
    // (and of a program a test starts) lands in a folder of this process that goes with it.
    static QTemporaryDir home(QDir::temp().filePath(QStringLiteral("halvane-tests-home-XXXXXX")));
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    new QApplication(argc, argv);
}

TestCompany::TestCompany()
{
    EnsureTestApplication();
    hv::Settings::useFile(dir_.filePath(QStringLiteral("settings.ini")));
    hv::MessageService::setResponder(hv::answerDefault);
    hv::MessageService::clearShown();
    QString error;
    if (!MakeCompany(dir_.path(), &error)) {
        error_ = error;
        return;
    }
    session->gDBPro = std::make_unique<VornDBPro>();
    if (!session->gDBPro->DBOpen(file())) {
        error_ = session->gDBPro->Description();
        return;
    }
    session->gDBPath = dir_.path();
    ok_ = true;
}

TestCompany::~TestCompany()
{
    session->gDBPro.reset();
    session->gDBPath.clear();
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
    session->gDBPro->PUT_DATA(list);
    lastError_ = session->gDBPro->Description();
    return session->gDBPro->Status() == 1;
}

QString TestCompany::scalar(const QString& sql, const QVariantList& params)
{
    DataArray arr;
    int rows = 0, cols = 0;
    session->gDBPro->GET_DATA(Sql(sql, params), arr, rows, cols);
    lastError_ = session->gDBPro->Description();
    return rows > 0 ? arr.at(1, 0) : QString();
}
