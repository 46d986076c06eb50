#pragma once
// The splash window: shown after the log-in; once, 30 ms after it is first
// shown, it runs the start-up loaders and the schema upgrade, opens the main
// window and closes (it deletes itself).
#include <QPointer>
#include <QWidget>

class FrmMain;

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 30;

    explicit FrmSplash(QWidget* parent = nullptr);

    // The main window once the start-up ran; null before.
    FrmMain* mainWindow() const { return main_; }

signals:
    void started(FrmMain* main);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runStartup();

    bool scheduled_ = false;
    QPointer<FrmMain> main_;
};
