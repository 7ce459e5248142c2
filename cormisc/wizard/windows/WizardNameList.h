#pragma once
// The drop list of vendor or customer names beside an invoice form's number entry: every row of
// the table in name order, each item holding the row's number; the item of the invoice's vendor
// or customer is the one shown (none while it has none).

#include "cordata/Session.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace corlane::cormisc {

template <class T, class Id, class Name>
void fillWizardNameList(data::Session& session, QComboBox& list, int nameKey, Id T::Record::*id, Name T::Record::*name)
{
    list.clear();
    data::Table<T>& rows = session.access<T>();
    rows.clear();
    if (rows.setFirst(nameKey) == 0)
        while (rows.tryNext() == 0)
            list.addItem(QString::fromStdString(clip((rows.rec().*name).str())),
                         QVariant::fromValue(static_cast<qlonglong>(rows.rec().*id)));
    list.setCurrentIndex(-1);
}

// Shows the item of `id` (none for an id the list does not hold).
inline void showWizardNameChoice(QComboBox& list, std::int64_t id)
{
    list.setCurrentIndex(id == 0 ? -1 : list.findData(QVariant::fromValue(static_cast<qlonglong>(id))));
}

// The number of the item chosen; 0 for none.
inline std::int64_t wizardNameChoice(const QComboBox& list)
{
    return list.currentIndex() < 0 ? 0 : list.currentData().toLongLong();
}

} // namespace corlane::cormisc
