/*
 * Holds the rows of one query in memory and steps a cursor over a chosen subset of them. rows_
 * keeps the data, visible_ lists the indexes of the rows on view, and pos_ indexes visible_, so
 * every read and write goes pos_ to visible_ to rows_. Until setup() runs, and after Close(),
 * eof() is true and reads give an invalid QVariant.
 */
#include "data/Recordset.h"

#include "platform/NumberText.h"

void Recordset::setup(QStringList names, std::vector<bool> numeric, std::vector<std::vector<QVariant>> rows,
                      bool updatable)
{
    names_ = std::move(names);
    numeric_ = std::move(numeric);
    rows_ = std::move(rows);
    updatable_ = updatable;
    // Only updatable sets keep a snapshot, so CancelUpdate() does nothing on the others.
    if (updatable_)
        original_ = rows_;
    // Every row starts on view, in query order.
    visible_.resize(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        visible_[i] = static_cast<int>(i);
    pos_ = 0;
    open_ = true;
}

void Recordset::Close()
{
    open_ = false;
    rows_.clear();
    original_.clear();
    visible_.clear();
    pos_ = 0;
}

QString Recordset::FieldName(int i) const
{
    return (i >= 0 && i < names_.size()) ? names_.at(i) : QString();
}

int Recordset::FieldIndex(const QString& name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Recordset::FieldIsNumeric(int i) const
{
    return i >= 0 && static_cast<size_t>(i) < numeric_.size() && numeric_[static_cast<size_t>(i)];
}

QVariant Recordset::value(int field) const
{
    if (eof() || pos_ < 0 || field < 0 || field >= FieldCount())
        return QVariant();
    return rows_[static_cast<size_t>(visible_[static_cast<size_t>(pos_)])][static_cast<size_t>(field)];
}

QVariant Recordset::value(const QString& field) const
{
    return value(FieldIndex(field));
}

QString Recordset::text(int field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return QString();
    // A real's own text would be the shortest one, which writes 300000 as "3e+05".
    if (v.typeId() == QMetaType::Double)
        return hv::plainNumber(v.toDouble());
    return v.toString();
}

QString Recordset::text(const QString& field) const
{
    return text(FieldIndex(field));
}

void Recordset::setValue(int field, const QVariant& v)
{
    if (!updatable_ || eof() || pos_ < 0 || field < 0 || field >= FieldCount())
        return;
    // The change lands in rows_ itself, so it survives a later Filter() and only CancelUpdate()
    // undoes it.
    rows_[static_cast<size_t>(visible_[static_cast<size_t>(pos_)])][static_cast<size_t>(field)] = v;
}

void Recordset::CancelUpdate()
{
    // visible_ and pos_ stay as they are; the row count does not change, so their indexes still
    // hold.
    if (updatable_)
        rows_ = original_;
}

void Recordset::Filter(const std::function<bool(const Recordset&)>& keep)
{
    visible_.clear();
    if (!keep) {
        for (size_t i = 0; i < rows_.size(); ++i)
            visible_.push_back(static_cast<int>(i));
        pos_ = 0;
        return;
    }
    // The predicate reads the record through value()/text(): show one record at a time.
    std::vector<int> kept;
    // Each pass tests a row of rows_, not of the current view, so filters replace rather than
    // narrow: 5 rows filtered to 2, then filtered again, tests all 5.
    for (size_t i = 0; i < rows_.size(); ++i) {
        visible_.assign(1, static_cast<int>(i));
        pos_ = 0;
        if (keep(*this))
            kept.push_back(static_cast<int>(i));
    }
    visible_ = std::move(kept);
    pos_ = 0;
}
