#pragma once
// A client-side recordset: the rows of one SELECT held in memory, read from
// the first record to the end. GET_RSU's recordsets may change values in
// memory (nothing is written back) and cancel the changes.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class Recordset {
public:
    Recordset() = default;

    bool isOpen() const { return open_; }
    void Close();

    int RecordCount() const { return static_cast<int>(visible_.size()); }
    int FieldCount() const { return static_cast<int>(names_.size()); }
    QString FieldName(int i) const;
    int FieldIndex(const QString& name) const;  // -1 when absent (case-insensitive)
    // True when the column holds numbers (declared numeric, or every value read is a number).
    bool FieldIsNumeric(int i) const;

    bool eof() const { return !open_ || pos_ >= static_cast<int>(visible_.size()); }
    bool bof() const { return !open_ || pos_ < 0; }
    void MoveFirst() { pos_ = 0; }
    void MoveNext() { ++pos_; }
    int AbsolutePosition() const { return pos_; }

    // Value of the current record; an invalid QVariant for NULL or when past the end.
    QVariant value(int field) const;
    QVariant value(const QString& field) const;
    // Text of the current record's field, NULL as "", a real as plain decimal text (never "3e+05").
    QString text(int field) const;
    QString text(const QString& field) const;

    // Editable recordsets (GET_RSU): change a value of the current record in memory.
    bool isUpdatable() const { return updatable_; }
    void setValue(int field, const QVariant& v);
    void CancelUpdate();  // every change since the open is undone

    // Shows only the records for which the predicate holds (an empty predicate shows all).
    void Filter(const std::function<bool(const Recordset&)>& keep);

    // Built by the database-access object.
    void setup(QStringList names, std::vector<bool> numeric, std::vector<std::vector<QVariant>> rows, bool updatable);

private:
    bool open_ = false;
    bool updatable_ = false;
    int pos_ = 0;
    QStringList names_;
    std::vector<bool> numeric_;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<std::vector<QVariant>> original_;
    std::vector<int> visible_;  // indexes into rows_ in order
};
