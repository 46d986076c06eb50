#pragma once
// The base of the document-entry windows: the trade voucher, the order document and the stock
// move. Each is a fixed-size modal dialog with numbered header boxes ("txBox_i") and date
// pickers over a line grid ("FLEX") and a row of numbered commands ("Command1_i"); the opener
// sets rPEGU and kPEID (blank: a new document) and the window reads them when it is first shown.
//
// The base wires what the three do alike: the cell editor whose keys reach the window first,
// the cursor trail that finishes the cell left and repaints the cursor, the walk of the cursor
// along a line (after an edit and on Enter), the grid keys Delete, F1 and Enter, the header
// keys and focus, the status line, the first activation, the depot and customer pickers, the
// document finder and the steps around a store. A window names its line columns and keeps what
// its own rules make different: its header, what a cell left means, its searches and how its
// document is filled, stored and shown.
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "widgets/EntryWindow.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace lookup {
class ProductPicker;
}
namespace lookup {
class CustomerPicker;
}
class QDateTime;
class QKeyEvent;
namespace lookup {
struct DocumentFinderRequest;
}

namespace vouchers {

struct CustomerHit;
struct CustomerSearch;
struct NumberCell;
class DocumentEntryWindow : public QDialog {
    Q_OBJECT
public:
    ~DocumentEntryWindow() override;

    // Public values of the opener.
    QString rPEGU;  // the kind of the document
    QString kPEID;  // the document shown; blank for a new one; the saved id after a save
    QString call_ctcode;  // a customer text searched at the first activation (where the window does)

    // The opener's values are read here, when the window is first shown.
    void firstActivation();

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QDateTimeEdit* DTPicker1(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return commands_.at(static_cast<size_t>(i)); }
    QLabel* LBL_STATUS() const { return status_; }
    QLabel* LBL_MSG() const { return msg_; }
    QTimer* Timer1() const { return timer_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    const PE_HEAD_ARR& headArr() const { return head_; }
    const PS_LINE_ARR& lineArr() const { return lines_; }

    // The counterpart typed into `box` searched: true when the box then holds a name and its code.
    virtual bool FRM_CT_FIND(QLineEdit* box) = 0;
    // Keys of the cell editor (the editor's delegate hands them here): true drops the key.
    virtual bool editorKey(int row, int col, int key, const QString& text) = 0;
    void setEditorOpen(bool open) { editorOpen_ = open; }
    // The depot look-up of a line (double-click or F1 in its depot cell).
    virtual void pickDepot(int row) = 0;

protected:
    // The columns of a line that the base knows; -1 for one the grid has not.
    struct LineCols {
        int code = -1;   // the first column a cleared line empties
        int name = -1;   // the product name: F1 and Enter search it
        int std = -1;    // the product's standard and unit, from the product picker
        int unit = -1;
        int qty = -1;
        int price = -1;
        int vat = -1;
        int depot = -1;
        int memo = -1;
        bool enterStaysInDepot = false;  // Enter in the depot cell does not move on
    };
    struct Cell {
        int row = 0;
        int col = -1;  // -1: the cursor stays
    };
    // The window's own routines that the base's steps call: the first activation; the lines
    // emptied, the header emptied and a document started (a new one, or kPEID) for "새  전표";
    // the stored document kPEID on screen again after a store; the totals of the lines.
    struct Routines {
        std::function<void()> activate;
        std::function<void()> resetGrid;
        std::function<void()> clearForm;
        std::function<void()> initDocument;
        std::function<void()> reload;
        std::function<void()> showTotals;
    };
    // One command button: Command1(index) with its caption and what a click runs.
    struct Command {
        int index;
        const char* caption;
        std::function<void()> run;
    };

    DocumentEntryWindow(QWidget* parent, const QString& objectName, const LineCols& cols, Routines routines);

    // --- building (from the window's constructor) ---
    // The header's grid of captions and boxes, next in the layout (inside `frame` when given);
    // `stretch` gives the grid's columns their shares of the width.
    QGridLayout* makeHeaderGrid(std::initializer_list<std::pair<int, int>> stretch, QWidget* frame = nullptr);
    // Header boxes 0 .. count - 1 of at most maxLength characters (0: no limit set).
    void makeHeaderBoxes(int count, int maxLength);
    void makeHeaderDates(int count, const QString& format);
    // The line grid with its cell editor; its edits, keys, double-clicks in the depot column and
    // cursor moves reach the members below. The cursor paints the columns that `typedCol` names
    // as typed into.
    hv::GridView* makeGrid(std::function<bool(int col)> typedCol);
    // The row of commands at the bottom, in the order given, after `lead` (which takes the free
    // width; none: the free width stays on the left); minWidth 0 leaves their width alone.
    void makeCommands(QWidget* lead, std::initializer_list<Command> commands, int minWidth);
    // The status label (LBL_STATUS) showing `word`.
    QLabel* makeStatus(const QString& word);
    // The status line (LBL_MSG) in blue, and the timer that empties it.
    QLabel* makeStatusLine();
    // The first show calls firstActivation at once, or (deferred) once the event loop runs again.
    void setActivationDeferred(bool deferred) { deferActivation_ = deferred; }
    // Keys the window itself drops (no default button, no closing by Esc).
    void setDroppedKeys(std::initializer_list<int> keys) { droppedKeys_ = keys; }

    // --- what each window says ---
    virtual void afterEdit(int row, int col) = 0;  // a cell's edit ended
    virtual void leaveCell(int row, int col) = 0;  // the cursor left the cell
    // Delete or F1 on a line (F1 is consumed whatever this answers); true consumes the key.
    virtual bool lineKey(int key, int row, int col) = 0;
    // A key pressed in a header control: true when it was handled.
    virtual bool headerKey(QObject* watched, QKeyEvent* event) = 0;
    // A focus change of a header control: true when it was one (the filter lets it pass).
    virtual bool headerFocus(QObject* watched, QEvent* event);

    // "새  전표": the lines and the header emptied and a new document started; the focus goes to
    // the counterpart box.
    void restart();

    // --- the lines ---
    // Where the cursor goes from a cell that is done: quantity, price, VAT, depot (the memo when
    // the depot is hidden), memo, then the next line's name.
    Cell nextCell(int row, int col) const;
    // The move to the next cell once the edit that ended has closed its editor.
    void moveOn(int row, int col);
    // True, once, when the editor that closed was left by a key that moves the cursor itself.
    bool takeEditorMoving();
    // The product name typed into a line is searched by `find` (an empty name is no search);
    // when it is found, or empty, the cursor goes on to the quantity.
    void nameEdited(int row, const std::function<bool(int row, const QString& text)>& find);
    void moveTo(int row, int col);
    void moveAfterEdit(int row, int col);
    void openEditorAt(int row, int col);
    // A number cell that was left takes what its rule made of the typed text, its value beside
    // its text (its notice shown first); a refused text gives back the text the cell had when the
    // cursor came to it.
    bool takeNumberCell(int row, int col, const vouchers::NumberCell& cell);
    // The columns typed into (name, quantity, price, VAT, depot, memo) open or closed to edits.
    void setLineColsEditable(bool open);
    // Empties the line from its code on and shows the totals.
    void clearLine(int row);
    // Starts the lines anew: `setUp` lays the grid out without redrawing; the cursor trail
    // starts over, the status line is emptied and the lines are no longer invoiced.
    void resetLines(const std::function<void(hv::Grid&)>& setUp);
    // A new document's start: every date at `now`, boxes 1 to 4 empty and the line array empty
    // for as many lines as the grid holds.
    void startDocument(const QDateTime& now);

    // --- the header ---
    static QString editingWord();  // "편집"
    QString stateWord() const;     // the state the status label shows
    bool editing() const;
    // Empties every header box and forgets the document shown.
    void clearHeaderBoxes();
    // The number and counterpart of the stored header in boxes 0 and 1, its date in `date`.
    void showHeadBoxes(const QString& maskedId, QDateTimeEdit* date);
    // The counterpart typed into `box`: one hit is taken as it is (`taken` gets it), anything
    // else opens the customer picker on the typed text (`prepare` sets it up, `picked` reads
    // it). True when the box then holds a name and its code; false when the picker closed
    // without a pick, the box left as it was.
    bool findCounterpart(QLineEdit* box, const vouchers::CustomerSearch& found,
                         const std::function<void(lookup::CustomerPicker&)>& prepare,
                         const std::function<void(const vouchers::CustomerHit&)>& taken,
                         const std::function<void(const lookup::CustomerPicker&)>& picked);
    // The customer picker (set up by `prepare`); its pick goes into `box`; `picked` reads more.
    // Closed without a pick, the box stays as it was and the answer is false.
    bool chooseCounterpartInto(QLineEdit* box, const std::function<void(lookup::CustomerPicker&)>& prepare,
                               const std::function<void(const lookup::CustomerPicker&)>& picked);
    // The product picker's pick in the line: its name, standard and unit; a line left without a
    // product loses its depot. The window writes the code its way.
    void takePickedProduct(int row, const lookup::ProductPicker& w);
    // The depot picker; its pick "name code" into the line's depot cell, unless nothing was
    // picked and keepOnNone. Returns the code picked ("" for none).
    QString chooseDepotInto(int row, bool keepOnNone);
    // A finder request on the counterpart of box 1.
    lookup::DocumentFinderRequest finderRequest(const QString& kind, const QString& variant) const;
    // The id picked in the document finder, trimmed; "" when closed without a pick or when the
    // finder is not set.
    QString findDocument(const lookup::DocumentFinderRequest& request);
    bool finderSet() const;

    // The customer text the opener named (call_ctcode) searched at the first activation: false
    // when it finds none, and then the window has shown so and closed.
    bool takeCalledCustomer();

    // --- notices and the flow of a store ---
    void showNotice(const hv::Notice& notice);
    void setStatusLine(const QString& text);
    // A 예/아니오 question; Enter answers `enterAnswers`.
    bool askYes(const QString& question, hv::MsgAnswer enterAnswers = hv::MsgAnswer::Yes);
    // A command refused in the document's state ("상태오류").
    void refuseInState(const QString& text);
    // A refusal of the rules: shown, and the focus goes to `focus` (none when null).
    void refuse(const hv::Notice& notice, QWidget* focus);
    // The same where the rules name the place: `targets` gives the control of each place.
    template <class Focus>
    void refuse(const hv::Notice& notice, Focus focus, std::initializer_list<std::pair<Focus, QWidget*>> targets)
    {
        QWidget* to = nullptr;
        for (const auto& [place, control] : targets)
            if (place == focus)
                to = control;
        refuse(notice, to);
    }
    // The refusal for lacking the right to unconfirm, shown; false when the user has it.
    bool unconfirmRefused();
    // The refusal to unconfirm a document whose state is not `confirmedWord`, shown; false when
    // it is in that state.
    bool unconfirmStateRefused(const QString& confirmedWord);
    // The user asked `question` to take the document back: true when the answer is yes and a
    // stored document is shown.
    bool unconfirmAsked(const QString& question);
    // After a store: a failure is shown; a stored document is shown again under its id (after
    // the saved box when savedBox).
    bool storeDone(bool stored, const QString& failure, bool savedBox);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QBoxLayout* outer_ = nullptr;  // the window from top to bottom: header, lines, foot, commands
    std::vector<QLineEdit*> boxes_;
    std::vector<QDateTimeEdit*> dates_;
    std::vector<QPushButton*> commands_;
    QLabel* status_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    hv::GridView* flex_ = nullptr;

    PE_HEAD_ARR head_;
    PS_LINE_ARR lines_;
    bool invoiced_ = false;
    bool editorOpen_ = false;
    bool editorMoving_ = false;  // the cell editor was left by a key that moves the cursor itself
    QString cellTextOnEntry_;    // the text of the current cell when the cursor came to it

private:
    void onCurrentChanged(int row, int col);
    void onGridKey(int key);

    const LineCols cols_;
    const Routines routines_;
    std::vector<int> droppedKeys_;
    std::function<bool(int)> typedCol_;
    CursorTrail trail_;
    bool activated_ = false;
    bool deferActivation_ = true;
};

}  // namespace vouchers
