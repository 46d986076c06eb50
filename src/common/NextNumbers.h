#pragma once
// The next daily number of a voucher, order document, settlement or tax invoice.
//
// Every routine returns a number of 1 or more on success. When the database cannot be read it
// returns 0 and sets *ok to false (ok may be null): the caller must then refuse the save, since a
// guessed number would repeat an id. Dates are "YYYY-MM-DD" texts; the entry-date columns may hold
// a time after the date, so only their first ten characters are compared.
#include <QDateTime>
#include <QString>

// The id of a voucher or order document: its entry day "yyyyMMdd", the kind, the daily number
// with four digits and the user code.
QString DocumentId(const QDateTime& at, const QString& kind, int number, const QString& userCode);

// One more than the highest PE_NO of the PE rows of that entry day (PE_SDATE) and kind (PE_GU);
// 1 when there is none. The user code is not read.
int NEXT_PE_NO(const QString& entryDate, const QString& kind, const QString& userCode = QString(),
               bool* ok = nullptr);

// The same over the order documents mPE.
int NEXT_MPE_NO(const QString& entryDate, const QString& kind, const QString& userCode = QString(),
                bool* ok = nullptr);

// One more than the highest daily sequence (characters 11 to 14 of AC_ID) of the AC ids that begin
// with that entry day and kind; 1 when there is none. The ids are counted rather than AC_SDATE, as
// the posting's automatic cash entry counts them (data/SettlementIds.h). The third value is not read.
int NEXT_AC_SEQ(const QString& entryDate, const QString& kind, const QString& userCode = QString(),
                bool* ok = nullptr);

// One more than the highest daily sequence (characters 11 to 14 of TM_ID) of the TM rows of that
// entry day (TM_SDATE), whatever their kind; 1 when there is none. Kind and user code are not read.
int NEXT_TM_SEQ(const QString& entryDate, const QString& kind = QString(), const QString& userCode = QString(),
                bool* ok = nullptr);

// One more than the highest TM_CTCOUNT of the TM rows of that month ("YYYY-MM", from TM_SDATE),
// customer (TM_CTCODE) and kind (TM_GU); 1 when there is none.
int NEXT_TM_CTCOUNT(const QString& month, const QString& kind, const QString& customerCode, bool* ok = nullptr);
