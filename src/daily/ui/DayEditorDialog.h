#pragma once
// The day editor "일정관리": the logged-in user's holiday name and four memos of one day, loaded
// when the window is first shown; "확인" saves them (a first save stays open on the saved entry,
// a later one closes the window).
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace daily {

class DayEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit DayEditorDialog(const QString& day, QWidget* parent = nullptr);

    QString day() const { return day_; }
    QString memo(int i) const;
    void setMemo(int i, const QString& text);
    QString status() const;
    bool saved() const { return found_; }

    void load();
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString day_;
    bool found_ = false;
    std::array<QLineEdit*, 4> lines_{};
    QPlainTextEdit* memo4_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace daily
