#pragma once
// The checks and stores of the trade voucher window that read or write the book: the stock
// shortage shown when a sale's quantity is left, the credit limit asked before a confirm, the
// refusal to unconfirm a voucher the point of sale wrote, and the save and unconfirm of a
// voucher. Each returns what the window shows (a notice, or the failure text of the store);
// nothing here shows anything, and no window reads the database object's state itself.
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "vouchers/VoucherMath.h"

#include <QString>
#include <optional>

namespace vouchers {

// What a voucher is: its kind (rPEGU), variant (rPEJR) and whether the reduced window shows it.
struct VoucherKind {
    QString kind;
    QString variant;
    bool reduced = false;
};

// The stock shortage of a normal sale line ("13", "J", not the reduced window, gStockShortMsg 1):
// the product's stock over every depot and the quantity typed, both at whole units (halves up);
// when the quantity is more, the box "[n] 개의 재고가 부족합니다." with the stock ("확인"). Nothing
// for other vouchers or enough stock; a stock that could not be read gives the read failure (a
// failed read is no stock of 0).
std::optional<hv::Notice> StockShortageNotice(const VoucherKind& v, const QString& productCode, hv::Decimal qty);

// The credit-limit check of the confirm command of a normal credit sale in the full window
// (payType "1", gCreditLimitMode beginning with "표기"): the customer's limit, and when above 0
// its balance at the voucher date on the window's side, against the voucher total
// (hv::CheckCreditLimit). A limit or balance that could not be read stops the confirm with the
// read failure: a check that could not be made is no pass.
hv::CreditCheck ConfirmCreditCheck(const VoucherKind& v, const QString& payType, const QString& customerCode,
                                   const QString& voucherDate, hv::Decimal voucherTotal);

// A voucher the point of sale wrote (its memo begins with "POS") is not unconfirmed here:
// the refusal ("포스처리"); nothing for any other voucher.
std::optional<hv::Notice> PosVoucherRefusal(const PE_HEAD_ARR& head);

// The result of the last store through the database object: true, or false with its failure text.
bool StoreResult(QString* failure);
// Stores the voucher (PE_INS for a new one, else PE_UPT); false with the store's failure text.
bool SaveVoucher(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, bool isNew, QString* failure);
// Takes the stored voucher back to editing (PE_CNL); false with the store's failure text.
bool UnconfirmVoucher(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, const QString& peId, QString* failure);

}  // namespace vouchers
