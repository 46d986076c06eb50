#pragma once
// The update downloader's window "자동업데이트" (Form1): shown, it runs the whole update once
// (fennet/ProgramUpdate.h), shows any failure with its reason (saying whether the program file
// was changed at all; a start without arguments is told that there was nothing to update), starts
// the main program when its file is whole and closes. The "종료" button does nothing: the window closes by itself.
#include "fennet/ProgramUpdate.h"
#include "fennet/UpdateRequest.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace fennet {

class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    // ownFolder: the downloader's own folder, where the program it replaces must lie.
    UpdateWindow(UpdateRequest request, QString ownFolder, ProgramUpdate::Settings settings = {},
                 QWidget* parent = nullptr);

    // The whole run (also started once when the window is first shown).
    void runUpdate();
    const ProgramUpdate::Result& result() const { return result_; }

    // Starts the program without waiting and without arguments; tests replace it.
    static std::function<bool(const QString& program)> startProgram;

    // After a failure at or after the swap of the program file.
    static const QString kFailureText;
    static const QString kFailureTitle;
    // After a failure that left the program file as it was.
    static const QString kNotUpdatedText;
    // What Label4 says once the run has failed, in place of the request to wait.
    static const QString kNotUpdatedLabel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UpdateRequest request_;
    QString ownFolder_;
    ProgramUpdate::Settings settings_;
    ProgramUpdate::Result result_;
    bool ran_ = false;
    QPushButton* command1_ = nullptr;
    QLabel* label4_ = nullptr;
};

}  // namespace fennet
