#pragma once
// A banded report as the menu prints fill it: the layout's name, its data source, title
// and the texts of its labels by section. The report viewer shows it.
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lookup {

struct MnuPopReport {
    struct Label {
        QString section;  // "Section2", ...
        QString name;     // "lblCT", ...
        QString text;
    };

    QString layout;   // "DR_CT0", "DR_CT1", "DR_CT2", "DR_PR0", ...
    QString title;
    QString caption;  // the report window's caption; "" keeps the layout's own ("TRVK - DR_CT0 (DataReport)")
    Recordset data;   // open, with at least the fields the layout reads
    std::vector<Label> labels;
    QStringList hiddenSections;
    bool landscape = false;

    void setLabel(const QString& section, const QString& name, const QString& text)
    {
        labels.push_back({section, name, text});
    }
    // The text given to a label; "" when none was.
    QString label(const QString& section, const QString& name) const
    {
        for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
            if (it->section == section && it->name == name)
                return it->text;
        }
        return QString();
    }
};

}  // namespace lookup
