// halvane-newcompany: creates a new company database in a folder.
//   halvane-newcompany <folder> [<admin id> [<admin name>]]
// The administrator's password is read from the terminal (or from standard input
// when that is not a terminal), never from the command line.
#include "data/Schema.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString readSecret(const QString& prompt)
{
    QTextStream err(stderr);
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        err << prompt;
        err.flush();
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        err << "\n";
    }
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "사용법: halvane-newcompany <데이터베이스 폴더> [관리자 아이디] [관리자 이름]\n";
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    const QString id = args.size() > 2 ? args.at(2) : QStringLiteral("ADM");
    const QString name = args.size() > 3 ? args.at(3) : QStringLiteral("관리자");
    const QString pw = readSecret(QStringLiteral("관리자(%1) 암호: ").arg(id));
    if (isatty(STDIN_FILENO)) {
        const QString again = readSecret(QStringLiteral("암호 확인: "));
        if (again != pw) {
            err << "암호가 일치하지 않습니다.\n";
            return 1;
        }
    }
    QString error;
    if (!CreateCompanyDatabase(folder, id, name, pw, &error)) {
        err << error << "\n";
        return 1;
    }
    if (hv::Settings::get(QStringLiteral("DBLOC"), QStringLiteral("DBPath")).isEmpty())
        hv::Settings::put(QStringLiteral("DBLOC"), QStringLiteral("DBPath"), folder);
    err << "새 회사 데이터베이스를 만들었습니다: " << MainDbFile(folder) << "\n";
    return 0;
}
