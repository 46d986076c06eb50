#pragma once
// Printers plugged in by name, so that a layout whose printer is not plugged in can be reported
// as such instead of printing to nowhere.
#include <QString>
#include <map>

namespace vouchers {

// Printers plugged in by name; an empty function takes one out again.
template <typename Fn>
class NamedPrinters {
public:
    void set(const QString& name, Fn fn)
    {
        if (fn)
            table_[name] = std::move(fn);
        else
            table_.erase(name);
    }
    Fn get(const QString& name) const
    {
        const auto it = table_.find(name);
        return it == table_.end() ? Fn() : it->second;
    }

private:
    std::map<QString, Fn> table_;
};

}  // namespace vouchers
