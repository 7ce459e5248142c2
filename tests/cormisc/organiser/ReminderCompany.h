/*
 * Builds a fresh company for each test, lets the test insert just the rows it needs, and gathers
 * reminders from them with a single kind switched on. The row helpers go through one generic
 * insert, which readies the table and its record before the caller's function fills the fields.
 * Rows have to be added before gathering, because the gathering is returned as a finished value
 * for the test to check. Dates in the tests are offsets from one fixed day, so results don't
 * depend on the clock.
 */
#pragma once
// A company for the reminders' tests: a fixed today (Thursday 13 May 2027), the current fiscal
// period 5, and helpers that add the rows the reminder kinds read.

#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLREC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/TODOLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/ReminderGather.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {

class ReminderCompany : public ::testing::Test {
protected:
    static inline const Date Today = makeDate(5, 13, 2027);

    void SetUp() override
    {
        company.context.setToday(Today);
        company.globals.USERID = "DEM";
        company.globals.CURRENTFISCALPERIOD = 5;
    }

    data::Session& session() { return company.session(); }

    // Clearing comes before filling, so a field the fill leaves out holds its cleared value and
    // nothing from the row added before. The fill runs after the id is drawn, so an id it sets
    // itself stands.
    template <class T, class Fill>
    void add(Fill fill)
    {
        auto& table = session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        // Tables numbered by the table manager draw their id; the others' fill sets it.
        if (T::def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    void vendor(int id, const std::string& name)
    {
        add<data::APVENDOR>([&](auto& r) { r.VendorID = id; r.VendorName = name; });
    }
    // The vendor is fixed at 7, so a test that checks the item's text adds that vendor first.
    // Amounts are texts that Decimal::parse must accept.
    void apInvoice(int id, Date due, const char* approved, const char* payments = "0", const char* retention = "0")
    {
        add<data::APINV>([&](auto& r) {
            r.InvoiceID = static_cast<std::uint32_t>(id);
            r.VendorID = 7;
            r.InvoiceNo = "A-" + std::to_string(id);
            r.PayStatusFlag = "O";
            r.DueDate = due;
            r.ApprovedAmount = *Decimal::parse(approved);
            r.Payments = *Decimal::parse(payments);
            r.Retention = *Decimal::parse(retention);
        });
    }
    void account(const std::string& number, const std::string& description, int active = 1)
    {
        add<data::GLMASTER>([&](auto& r) { r.AccountNumber = number; r.Description = description; r.Active = active; });
    }

    // The items gathered with only `kind` enabled, its number `number`.
    ReminderGathering gatherOnly(int kind, int number)
    {
        ReminderSettings settings;
        // Every kind is switched off first, so items of other kinds can't mix into the result. The
        // number is stored in one byte, so only 0 to 255 pass through unchanged.
        settings.flag.fill(0);
        settings.flag[kind] = 1;
        settings.number[kind] = static_cast<std::uint8_t>(number);
        ReminderGathering gathering;
        EXPECT_EQ(gatherReminders(session(), settings, gathering), 0) << session().errorText();
        return gathering;
    }

    // One counter serves balances and transactions alike, so no two rows numbered from it share an
    // id.
    std::int32_t nextId = 1;
    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
