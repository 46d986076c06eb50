/*
 * Opens the company database and runs the log-in dialog. RunLogin first checks that the folder
 * holds the main database file. Each OK press opens gDBPro if it is not yet open, runs the
 * user-rights schema step, checks the typed id and password through LoginLogic and, on success,
 * stores the user in the session. Every way out of RunLogin except a successful log-in resets
 * gDBPro.
 */
#include "app/LoginWindow.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "app/LoginLogic.h"
#include "data/SchemaUpgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString LoginWindow::kNoDatabase = QStringLiteral("데이터베이스에 접근이 불가능합니다.              ");
const QString LoginWindow::kNoDatabaseTitle = QStringLiteral("연결오류");

namespace {

// The folder the log-in opens: gDBPath, or the program's own folder when that is blank.
QString databaseFolder()
{
    // Writing the folder back into gDBPath means the rest of the session sees the folder the
    // log-in looked in.
    if (hv::session().gDBPath.trimmed().isEmpty())
        hv::session().gDBPath = QCoreApplication::applicationDirPath();
    return hv::session().gDBPath;
}

bool holdsDatabase(const QString& folder)
{
    return QFileInfo(MainDbFile(folder)).isFile();
}

}  // namespace

QString LoginWindow::noDatabaseText(const QString& folder)
{
    QString text = kNoDatabase + QStringLiteral("\n\n찾아본 폴더: ") + QDir::toNativeSeparators(folder);
    // When the file is there but would not open, only the folder is added; the how-to lines appear
    // only when MainDbFile(folder) is no file.
    if (!holdsDatabase(folder)) {
        text += QStringLiteral("\n이 폴더에는 회사 데이터베이스(%1)가 없습니다.\n"
                               "새 회사는 다음 명령으로 만듭니다:\n    halvane-newcompany \"%2\"")
                    .arg(QFileInfo(MainDbFile(folder)).fileName(), QDir::toNativeSeparators(folder));
    }
    return text;
}

LoginWindow::LoginWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("로그인"));
    setModal(true);

    txtID_ = new QLineEdit(this);
    txtID_->setObjectName(QStringLiteral("txtID"));
    txtID_->setMaxLength(LoginLogic::kIdLength);
    txtPWD_ = new QLineEdit(this);
    txtPWD_->setObjectName(QStringLiteral("txtPWD"));
    txtPWD_->setMaxLength(LoginLogic::kPasswordLength);
    txtPWD_->setEchoMode(QLineEdit::Password);

    cmdOK_ = new QPushButton(QStringLiteral("확인"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter in the password box; the id box's filter keeps
    // Enter there from doing the same.
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("취소"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("아이디"), txtID_);
    form->addRow(QStringLiteral("암  호"), txtPWD_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, &LoginWindow::tryLogin);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the id box only moves on: the dialog would also press its default button.
    txtID_->installEventFilter(this);
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtID_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtPWD_->setFocus();
            // Returning true consumes the key, so QDialog never sees it and does not press OK from
            // the id box.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool LoginWindow::openDatabase()
{
    const QString folder = databaseFolder();
    // A database opened by an earlier OK press stays open after a refused log-in and is reused
    // here.
    if (hv::session().gDBPro && hv::session().gDBPro->isOpen())
        return true;
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (hv::session().gDBPro->DBOpen(MainDbFile(folder)))
        return true;
    // A newer release's book is left as it is: this release would write into a structure it does
    // not know.
    const QString text = hv::session().gDBPro->newerBookVersion() ? hv::session().gDBPro->Description()
                                                                  : noDatabaseText(folder);
    // A book of a newer release is reported with the database's own description instead of the
    // folder text.
    hv::MessageService::show(text, kNoDatabaseTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
    // gDBPro is released so that no half-opened connection is left in the session.
    hv::session().gDBPro.reset();
    return false;
}

void LoginWindow::tryLogin()
{
    if (!openDatabase()) {
        // The flag tells RunLogin a failed open from Cancel, since both close the dialog through
        // reject().
        connectionFailed_ = true;
        reject();
        return;
    }
    {
        // The schema step runs on every OK press before the check, and its notices are shown
        // before any refusal; the scope ends the upgrade object before the check reads the rows.
        SchemaUpgrade upgrade(*hv::session().gDBPro);
        upgrade.upgradeUserRights();
        for (const hv::Notice& n : upgrade.notices())
            hv::MessageService::show(n, this);
    }

    const LoginCheck result = LoginLogic::check(*hv::session().gDBPro, txtID_->text(), txtPWD_->text());
    if (!result.ok) {
        hv::MessageService::show(result.message, result.title, hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
        // The refusal's title picks the box: kNoPassword shares kWrongPasswordTitle, so an unset
        // password also puts focus on the password box, and every other refusal on the id box.
        QLineEdit* box = result.title == LoginLogic::kWrongPasswordTitle ? txtPWD_ : txtID_;
        box->setFocus();
        box->selectAll();
        return;
    }
    LoginLogic::apply(result.user);
    accept();
}

bool RunLogin()
{
    const QString folder = databaseFolder();
    // The file check is skipped when gDBPro is already open; otherwise a missing file is reported
    // without opening the dialog.
    if (!(hv::session().gDBPro && hv::session().gDBPro->isOpen()) && !holdsDatabase(folder)) {
        hv::MessageService::show(LoginWindow::noDatabaseText(folder), LoginWindow::kNoDatabaseTitle, hv::MsgIcon::Critical);
        hv::session().gDBPro.reset();
        return false;
    }
    LoginWindow dialog;
    const int result = hv::MessageService::execDialog(&dialog);
    // Accepted alone is not enough: the connection must also still be open, so any other outcome
    // releases gDBPro below.
    if (result == QDialog::Accepted && !dialog.connectionFailed() && hv::session().gDBPro && hv::session().gDBPro->isOpen())
        return true;
    hv::session().gDBPro.reset();
    return false;
}
