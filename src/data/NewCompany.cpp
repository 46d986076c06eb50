#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "data/WorkFile.h"
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

QString MainDbFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Halvane.MDB"));
}

QString WorkDbFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("WORK.MDB"));
}

bool CreateCompanyDatabase(const QString& folder, const QString& adminId, const QString& adminName,
                           const QString& adminPassword, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString id = adminId.trimmed();
    if (id.isEmpty() || id.size() > 4)
        return fail(QStringLiteral("관리자 아이디는 1자에서 4자까지 입력하세요."));
    if (adminPassword.trimmed().isEmpty() || adminPassword.trimmed().size() > 10)
        return fail(QStringLiteral("관리자 암호는 1자에서 10자까지 입력하세요."));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("데이터베이스 폴더를 만들 수 없습니다: ") + folder);
    const QString file = MainDbFile(folder);
    if (QFileInfo::exists(file))
        return fail(QStringLiteral("이 폴더에는 이미 데이터베이스가 있습니다: ") + file);

    // Built under a temporary name and renamed at the end, so a failure leaves nothing behind.
    const QString temp = file + QStringLiteral(".new");
    QFile::remove(temp);
    QString problem;
    {
        VornDBPro db;
        if (!db.DBOpen(temp, true))
            return fail(QStringLiteral("데이터베이스를 만들 수 없습니다.\n") + db.Description());
        StatementList list;
        for (const QString& s : Schema::tableStatements())
            list.add(Sql(s));
        for (const QString& s : Schema::viewStatements())
            list.add(Sql(s));
        for (const Sql& s : Schema::seedRows())
            list.add(s);
        // The administrator belongs to the seeded department 관리부 (C502): the staff window lists
        // staff by department, and a member of none could not be found there to be changed.
        list.add(Sql(QStringLiteral("INSERT INTO ST (ST_CODE, ST_ID, ST_PWD, ST_NAME, ST_POST, ST_LVL, ST_MENU, "
                                    "ST_TOOL) VALUES (?, ?, ?, ?, 'C502', '0', '1111111111', '1111111111')"),
                     {QStringLiteral("00000001"), id, PasswordHash::hash(adminPassword),
                      adminName.trimmed().isEmpty() ? QStringLiteral("관리자") : adminName.trimmed()}));
        list.add(Sql(QStringLiteral("PRAGMA user_version = %1").arg(Schema::kVersion)));
        db.PUT_DATA(list);
        if (db.Status() != 1)
            problem = db.Description();
        else {
            // Leave a single self-contained file behind.
            QSqlQuery q(db.database());
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        }
        db.DBClose();
    }
    if (!problem.isEmpty()) {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-wal"));
        QFile::remove(temp + QStringLiteral("-shm"));
        return fail(QStringLiteral("데이터베이스를 만들 수 없습니다.\n") + problem);
    }
    QFile::remove(temp + QStringLiteral("-wal"));
    QFile::remove(temp + QStringLiteral("-shm"));
    // The work database comes with the book: the prints that fill it work from the first day.
    const std::vector<hv::Notice> work = WorkFile::create(folder);
    if (!work.empty()) {
        QFile::remove(temp);
        return fail(QStringLiteral("작업DB(WORK)를 만들 수 없습니다.\n") + work.front().text);
    }
    // Another program may have made the company meanwhile: its book is never replaced.
    QString why;
    const hv::FileMove moved = hv::MoveWithoutReplacing(temp, file, &why);
    if (moved != hv::FileMove::Moved) {
        QFile::remove(temp);
        return fail(moved == hv::FileMove::Taken
                        ? QStringLiteral("이 폴더에는 이미 데이터베이스가 있습니다: ") + file
                        : QStringLiteral("데이터베이스 파일을 저장할 수 없습니다: ") + file + QStringLiteral(" (") + why +
                              QLatin1Char(')'));
    }
    return true;
}
