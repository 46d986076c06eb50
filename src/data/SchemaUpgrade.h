#pragma once
// The schema upgrade: brings a company database made by an older release up to
// the tables, columns, keys and settings rows that this release reads. The steps
// are numbered; a database records in PRAGMA user_version the last step it has
// passed (a new company the last of all, Schema::kVersion), and the upgrade runs
// the steps above it. Every step first looks whether its table or column exists
// (not whether a query returns rows: an empty table still has its columns) and
// changes nothing when it does, since a database from before the numbers records
// 0. The upgrade holds the book's write lock over all its steps and reads the
// version inside it, so that two programs starting on one book do the steps once
// and the recorded version never goes down. A step that fails is reported with
// its text (title "오류") and undone alone, the next steps still run, and the
// recorded version stays below the failed step. The upgrade
// shows nothing: the caller shows notices() in order. Every program that opens a
// company database runs it first (UpgradeCompanyDatabase below).
#include "data/VornDBPro.h"
#include "platform/Notice.h"

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

class SchemaUpgrade {
public:
    explicit SchemaUpgrade(VornDBPro& db) : db_(db) {}

    // The steps above the recorded version, in order, and then, when any step ran, every view and
    // trigger made anew as a new company has them (data/SchemaCheck.h). Returns the number of steps
    // that failed. A book that records a version above this release's is left alone.
    int run();

    // Every view and trigger of the program's names made anew from the program's definitions, and
    // every index of its names that is missing or defined otherwise (data/SchemaCheck.h), in one
    // transaction: the last part of run() when a step ran. False when it failed (reported).
    bool remakeOwnObjects();

    // A step of run() as it begins: its part [begun, ends) of the whole run's `total`, by the time
    // its work is foreseen to take, and the thousands of SQLite's steps it is foreseen to take. The
    // remaking of views, triggers and indexes comes last; once all is done, begun and ends are total.
    struct StepWork {
        qint64 begun = 0;
        qint64 ends = 0;
        qint64 total = 0;
        qint64 sqliteSteps = 1;
    };
    // Hears each step of run() as it begins, and once more when all is done. The work is foreseen
    // before the first step; a step that makes kept figures anew from the history, by the rows it
    // reads. Its statements may still take more or less than foreseen.
    void setProgress(std::function<void(const StepWork&)> stepBegins) { stepBegins_ = std::move(stepBegins); }

    // The version the database records (PRAGMA user_version); -1 when it cannot be read.
    int version();

    // The log-in's step, run before each log-in check: ST_MENU and ST_TOOL, set to all rights for
    // the users that had none. False when it failed (reported).
    bool upgradeUserRights();

    // Probes of the live schema (names compared as SQLite compares them: ASCII letters without case).
    bool schemaObjectExists(const QString& type, const QString& name);
    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    bool indexExists(const QString& index);
    // True when the table has a primary key or a unique index on exactly these columns.
    bool hasUniqueKey(const QString& table, const QStringList& columns);

    // What the upgrade has to say, in order: the failed steps (title "오류") and the notice of
    // the lot columns.
    const std::vector<hv::Notice>& notices() const { return notices_; }

    // The last run could not take the book's write lock or save its steps: what failed is the
    // file or its disk, not a step's change to what the book holds.
    bool lockOrSaveFailed() const { return lockOrSaveFailed_; }

    // The rights of a user without rights: every menu and tool button.
    static const QString kAllRights;

    // The step texts that a failure shows.
    static const QString kUserRightsFailed;
    static const QString kFnUpFailed;
    static const QString kFnLinkFailed;
    static const QString kDayFailed;
    static const QString kWorkFailed;
    static const QString kCardFailed;
    static const QString kJournalFailed;
    static const QString kJournalKindFailed;
    static const QString kDailyReportFailed;
    static const QString kCustomerMemoFailed;
    static const QString kCallerFailed;
    static const QString kContractGradeFailed;
    static const QString kLotColumnsFailed;
    static const QString kStockKeyFailed;
    static const QString kSettlementLinkFailed;
    static const QString kInvoiceCountFailed;
    static const QString kSettingsRowsFailed;
    static const QString kKeptFiguresFailed;
    static const QString kCashEntryMarksFailed;
    static const QString kVatSwitchFailed;
    static const QString kPostingIndexesFailed;
    static const QString kStockFromOpeningYearFailed;
    static const QString kKeptBalancesFailed;
    static const QString kReportIndexesFailed;
    static const QString kKeptAccountsFailed;
    static const QString kKeptBalanceDecimalsFailed;
    static const QString kKeptStockMonthsFailed;
    static const QString kKeptStockDecimalsFailed;
    static const QString kLinesByProductFailed;
    static const QString kOwnObjectsFailed;
    // Another program held the book's write lock for longer than the upgrade waits.
    static const QString kBookBusy;
    // The write lock failed for another cause (the disk's, the file's): SQLite's words follow it.
    static const QString kBookNotLocked;
    // The steps were done but could not be committed.
    static const QString kUpgradeNotSaved;
    // Shown before the lot columns are added to the voucher lines and stock rows.
    static const QString kLotColumnsNotice;

private:
    // The kept figures that a step makes anew from the history, the upgrade's long work: each at
    // most once a run, by the first step that names it.
    enum Rebuild { kNoRebuild = 0, kLines = 1, kStock = 2, kBalances = 4 };
    struct Step {
        int number;
        bool (SchemaUpgrade::*run)();  // false when the step failed (reported)
        int rebuilds;                  // the Rebuild kinds the step may run
    };
    static const std::vector<Step>& steps();
    // The work of each step above `from` in order, and last that of remaking the views, triggers
    // and indexes: the thousands of SQLite's steps (at least 1) and the time they take (in the
    // time of a thousand steps of the quickest kind).
    struct Foreseen {
        qint64 sqliteSteps = 0;
        qint64 time = 0;
    };
    std::vector<Foreseen> foreseenWork(int from);
    // The rows of the table; 0 when it cannot be read.
    qint64 rowsOf(const QString& table);

    bool stepFnUp();
    bool stepFnLink();
    bool stepDay();
    bool stepWork();
    bool stepLotColumns();
    bool stepStockKey();
    bool stepLedgerCard();
    bool stepJournal();
    bool stepDailyReport();
    bool stepCustomerMemo();
    bool stepCaller();
    bool stepContractGrade();
    bool stepSettlementLink();
    bool stepInvoiceCount();
    bool stepSettingsRows();
    bool stepKeptFigures();
    bool stepCashEntryMarks();
    bool stepVatSwitch();
    bool stepPostingIndexes();
    bool stepStockFromOpeningYear();
    bool stepKeptBalances();
    bool stepReportIndexes();
    bool stepKeptAccounts();
    bool stepKeptBalanceDecimals();
    // The customers' kept months, running totals, sides' and accounts' months made in this
    // release's form (columns the table lacks added) and recomputed; once a run.
    bool rebuildKeptBalances(const QString& failureText);
    bool stepKeptStockMonths();
    bool stepKeptStockDecimals();
    bool stepLinesByProduct();
    // The kept stock and the stock months made in this release's form and recomputed; once a run.
    bool rebuildKeptStock(const QString& failureText);
    // The statements of a list, then those of a rebuild, run as one step.
    bool runRebuild(StatementList list, const StatementList& rebuild, const QString& failureText);
    // Adds the missing ones of the columns; a failure is reported with the text.
    bool stepAddColumns(const QString& table, const QStringList& columns, const QString& failureText);
    bool stepCreateTable(const QString& table, const QString& failureText);
    // Adds to `list` the statements that make each named index of a new company database again
    // where the book's definition differs or it is missing. False when the definitions could not
    // be read (reported with the text).
    bool remakeChangedIndexes(StatementList& list, const QStringList& names, const QString& failureText);

    // Adds to `list` the statements that add each missing column of `table` (with the type that a new
    // company database gives it) and the indexes of the table that name an added column.
    // Returns the columns that are missing.
    QStringList addMissingColumns(StatementList& list, const QString& table, const QStringList& columns);
    // Runs the list in one transaction; a failure is reported with the text. False on failure.
    bool runStep(const StatementList& list, const QString& failureText);
    void report(const QString& text);

    VornDBPro& db_;
    int failures_ = 0;
    bool lockOrSaveFailed_ = false;
    bool keptBalancesMade_ = false;
    bool keptStockMade_ = false;
    bool keptLinesMade_ = false;  // the kept newest lines made in this release's form this run
    std::vector<hv::Notice> notices_;
    std::function<void(const StepWork&)> stepBegins_;
};

// Brings the database up to this release's schema (SchemaUpgrade::run) and gives back what the
// upgrade has to say, for the caller to show in order.
std::vector<hv::Notice> UpgradeCompanyDatabase(VornDBPro& db);
