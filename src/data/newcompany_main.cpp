// halvane-newcompany: creates a new company database in a folder.
//   halvane-newcompany <folder> [<admin id> [<admin name>]]
// The administrator's password is read from the terminal (or from standard input
// when that is not a terminal), never from the command line.
#include "data/Schema.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Every tax invoice number ends with the issuing user's log-in id in four characters, so an
// administrator with a shorter id could never issue one.
constexpr int kAdminIdLength = 4;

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
    const QString usage = QStringLiteral(
        "사용법: halvane-newcompany <데이터베이스 폴더> [관리자 아이디] [관리자 이름]\n"
        "  관리자 아이디는 4자입니다. 주지 않으면 ADMN, 이름을 주지 않으면 관리자입니다.\n"
        "  관리자 암호는 단말기에서 (단말기가 아니면 표준 입력에서) 읽습니다.\n");
    // "--help" or "-h" asks for the usage; any other argument beginning with "-" is a mistyped
    // option, never a folder to make a company in (a folder named so is given as "./-name").
    const bool help = args.size() >= 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"));
    if (help) {
        QTextStream(stdout) << usage;
        return 0;
    }
    const bool option = std::any_of(args.begin() + 1, args.end(),
                                    [](const QString& a) { return a.startsWith(QLatin1Char('-')); });
    if (args.size() < 2 || option) {
        err << usage;
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    const QString id = args.size() > 2 ? args.at(2).trimmed() : QStringLiteral("ADMN");
    const QString name = args.size() > 3 ? args.at(3) : QStringLiteral("관리자");
    if (id.size() != kAdminIdLength) {
        err << "관리자 아이디는 4자로 입력하세요 (입력: \"" << id << "\"). 세금계산서 번호는 발행한 사용자의 "
               "아이디 4자로 끝나므로, 4자가 아닌 아이디로는 세금계산서를 발행할 수 없습니다.\n";
        return 2;
    }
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
