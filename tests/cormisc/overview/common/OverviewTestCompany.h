#pragma once
// What the overview's small test companies share: a fixed day and clock, the user "DEM", and
// `add`, which writes one row that starts cleared and holds what the test's case fills.

#include "cordata/TestCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <functional>

namespace corlane::cormisc::overviewfixture {

inline Decimal money(const char* text)
{
    return Decimal::parse(text).value();
}

// 15 June 2024.
inline const Date Today = makeDate(6, 15, 2024);

class OverviewTestCompany {
public:
    OverviewTestCompany()
    {
        company.context.setToday(Today);
        company.context.setClock(makeTime(10, 30, 0));
        company.globals.USERID = "DEM";
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& port() { return company.port; }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::overviewfixture
