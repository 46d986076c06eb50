#pragma once
// A statement with its bound values. Every value that comes from outside the
// program (typed text, codes, dates, numbers) travels as a bound value, never
// as part of the statement text. Placeholders are positional ("?").
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <vector>

struct Sql {
    QString text;
    QVariantList params;

    Sql() = default;
    Sql(QString t) : text(std::move(t)) {}  // NOLINT: statements without values read naturally
    Sql(const char* t) : text(QString::fromUtf8(t)) {}  // NOLINT
    Sql(QString t, QVariantList p) : text(std::move(t)), params(std::move(p)) {}

    bool isEmpty() const { return text.trimmed().isEmpty(); }
};

// A statement list as the writers hand it to PUT_DATA: element 0 stays empty
// and is never run; elements 1..n run in order.
class StatementList {
public:
    StatementList() { reset(); }

    // Back to the single empty element 0.
    void reset() { items_.assign(1, Sql()); }
    void add(Sql s) { items_.push_back(std::move(s)); }
    void add(QString text, QVariantList params) { items_.emplace_back(std::move(text), std::move(params)); }

    int upperBound() const { return static_cast<int>(items_.size()) - 1; }
    int size() const { return static_cast<int>(items_.size()); }
    Sql& operator[](int i) { return items_[static_cast<size_t>(i)]; }
    const Sql& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
    std::vector<Sql>& items() { return items_; }
    const std::vector<Sql>& items() const { return items_; }

private:
    std::vector<Sql> items_;
};
