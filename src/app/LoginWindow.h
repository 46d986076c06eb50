#pragma once
// The log-in window: id and password. OK opens the database of gDBPath (the
// program's own folder when gDBPath is blank) as gDBPro, runs the log-in's
// schema step and checks the log-in (LoginLogic); a refusal is shown and the
// window stays. A database that cannot be opened is reported, gDBPro released
// and the window closes with connectionFailed() set. Cancel closes it.
#include "widgets/WidgetForwards.h"

#include <QDialog>

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);

    QLineEdit* idBox() const { return txtID_; }
    QLineEdit* passwordBox() const { return txtPWD_; }
    QPushButton* okButton() const { return cmdOK_; }
    QPushButton* cancelButton() const { return cmdCancel_; }
    bool connectionFailed() const { return connectionFailed_; }

    static const QString kNoDatabase;
    static const QString kNoDatabaseTitle;
    // kNoDatabase with the folder looked in and, when the folder holds no company database,
    // how to make one there.
    static QString noDatabaseText(const QString& folder);

public slots:
    void tryLogin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openDatabase();

    QLineEdit* txtID_ = nullptr;
    QLineEdit* txtPWD_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool connectionFailed_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmLogin = LoginWindow;

// Shows the log-in window modally (through the message service). True when a user logged in;
// false after cancel or when the database could not be opened (gDBPro is then released). A folder
// without a company database is reported before the window opens: there is nothing to log in to.
bool RunLogin();
