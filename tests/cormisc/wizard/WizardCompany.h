/*
 * Opens the company tables in a test company and stores the setup row, so that a test can go
 * straight to its own rows. Tests add rows through the templated insert, run the code under test
 * on the session, and script or check its messages on the port. Session and port belong to the one
 * test company, so references to them last only as long as this object.
 */
#pragma once
// An empty company for the start-up wizard's tests: every company table ready, a setup row, a
// clock fixed in 2025, and rows added with the few fields each case sets.

#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <functional>

namespace corlane::cormisc::testing {

// The text must parse as a decimal, since the result is used without a check.
inline Decimal wizardMoney(const char* text)
{
    return *Decimal::parse(text);
}

class WizardCompany {
public:
    WizardCompany()
    {
        company.context.setToday(makeDate(3, 15, 2025));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) { setup.CompanyName = "Startup Builders"; });
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& messages() { return company.port; }

    // Clearing first keeps values of the previous row out. The record number is primed before the
    // fill, so a case can still set its own.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    void addAccount(const char* number, const char* debitCredit, const char* opening = "0.00")
    {
        add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
            account.AccountNumber = number;
            account.DebitCredit = debitCredit;
            account.OpeningBalance = wizardMoney(opening);
        });
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
