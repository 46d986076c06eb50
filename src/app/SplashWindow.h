#pragma once
// The splash window: shown after the log-in, centred on the screen; once, 30 ms
// after it is first shown, it runs the steps it was given in order, then the
// step that opens the main window, and closes (it deletes itself). It knows
// nothing of what the steps do: the start-up hands them in.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class FrmMain;

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 30;

    using Step = std::function<void()>;
    using MainOpener = std::function<FrmMain*()>;

    FrmSplash(std::vector<Step> steps, MainOpener openMain, QWidget* parent = nullptr);

    // The main window once the steps ran; null before.
    FrmMain* mainWindow() const { return main_; }

signals:
    void started(FrmMain* main);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runSteps();
    void centre();

    std::vector<Step> steps_;
    MainOpener openMain_;
    bool scheduled_ = false;
    QPointer<FrmMain> main_;
};
