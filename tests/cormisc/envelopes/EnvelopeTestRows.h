#pragma once
// Rows the envelope and label tests put in their companies.

#include "cordata/Session.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::envelopetest {

template <class T>
void addRow(data::Session& session, const typename T::Record& row)
{
    data::Table<T>& table = session.access<T>();
    ASSERT_EQ(table.open(), 0);
    table.rec() = row;
    ASSERT_EQ(table.insert(), 0) << session.errorText();
}

} // namespace corlane::cormisc::envelopetest
