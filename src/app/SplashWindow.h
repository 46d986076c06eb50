#pragma once
// The splash window: shown after the log-in, centred on the screen; once, 30 ms
// after it is first shown, it runs the steps it was given in order, then the
// step that opens the main window, and closes (it deletes itself). It knows
// nothing of what the steps do: the start-up hands them in.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class MainWindow;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 30;

    using Step = std::function<void()>;
    using MainOpener = std::function<MainWindow*()>;

    SplashWindow(std::vector<Step> steps, MainOpener openMain, QWidget* parent = nullptr);

    // The main window once the steps ran; null before.
    MainWindow* mainWindow() const { return main_; }

signals:
    void started(MainWindow* main);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runSteps();
    void centre();

    std::vector<Step> steps_;
    MainOpener openMain_;
    bool scheduled_ = false;
    QPointer<MainWindow> main_;
};
// Its form name, kept so that a search for it lands here.
using FrmSplash = SplashWindow;
