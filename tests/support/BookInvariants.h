#pragma once
// What must hold of a company's books whatever was posted, replaced, unconfirmed or
// cut off half-way: every document whole or absent. Each check reads the database
// and gives back one text per violation (empty when it holds), naming the document.
// Amounts and quantities compare as the stored numbers.
#include <QStringList>

class VornDBPro;

namespace invariants {

// SQLite's own checks: PRAGMA integrity_check says "ok" and foreign_key_check finds nothing.
QStringList databaseIntact(VornDBPro& db);

// Every line has its header, and every header the lines it adds up to: a voucher's or order's
// amount (PE_AMT) is the sum of its lines' amounts (PS_AMT), as the entry windows write them (the
// component lines above 1000 of a production voucher are not counted).
QStringList linesAgreeWithHeaders(VornDBPro& db);

// Stock rows belong to confirmed documents only and (but a production voucher's components) to a
// line of theirs, and each line of a confirmed trade, stock-move
// or production voucher that names a product has its rows, each moving the line's quantity: one
// row, two for a transfer ("81"); a production line its receipt, a component line above 1000 its
// issue.
QStringList stockRowsAgreeWithLines(VornDBPro& db);

// One automatic settlement entry (AC_ELINK) for each confirmed trade voucher with a cash part,
// with that amount; none for any other document.
QStringList cashEntriesAgreeWithVouchers(VornDBPro& db);

// Per order and product, the delivered quantity (PS_EQTY) is what the confirmed trade vouchers
// linked to the order delivered, less what their returns took back.
QStringList deliveredAgreesWithVouchers(VornDBPro& db);

// All of the above.
QStringList wholeBooks(VornDBPro& db);

}  // namespace invariants
