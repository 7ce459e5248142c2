/*
 * Fills a test database one record at a time and reads stored list rows back as plain text. Most
 * of the add functions go through addRow, which opens the table, clears its buffer, lets a
 * callback set the fields and inserts the row. addLimitRow follows the same path by hand because
 * it has to prime an automatic number between clearing and filling. The tables belong to the
 * session, so each helper works on the same record buffers as the code under test. Failures are
 * reported through GoogleTest assertions, so the helpers are meant to be called from a running
 * test.
 */
#pragma once
// A company for the limit list tests: the source tables of the list kinds, LIMLIST, the saved
// lists' headers and two limits tables, with helpers that add one record of a kind and read a
// stored list back.

#include "cordata/TestCompany.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMGROUP.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRCERT.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRUNHD.h"
#include "cordata/tables/PRWC.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {

// The company is created with just these tables. A list kind that reads from some other table
// needs that table's definition added here before it can be tested.
inline std::vector<const data::TableDef*> limitListTables()
{
    return {&data::APVENDOR::def(), &data::ARCUST::def(),   &data::CMGROUP::def(),  &data::CMMASTER::def(),
            &data::CRHEADER::def(), &data::EQCODE::def(),   &data::EQHEADER::def(), &data::EQLIMITS::def(),
            &data::GLLIMITS::def(), &data::GLLOAN::def(),   &data::GLMASTER::def(), &data::INLOC::def(),
            &data::INMASTER::def(), &data::JCCODE::def(),   &data::JCHEADER::def(), &data::LIMLIST::def(),
            &data::POMASTER::def(), &data::PRCERT::def(),   &data::PRDED::def(),    &data::PREMP::def(),
            &data::PRUNHD::def(),   &data::PRWC::def(),     &data::USERFILE::def()};
}

// Adds the row in the table's buffer after `fill` has set it.
template <class T, class Fill>
void addRow(data::Session& session, Fill fill)
{
    data::Table<T>& table = session.access<T>();
    // A failed ASSERT returns from this function only, so the calling test carries on after the
    // failure is recorded. It also obliges the function to return void.
    ASSERT_EQ(table.open(), 0);
    // The buffer still holds the record used last, and a callback sets only some of the fields.
    // Without the clear, a loan added without a number would take over the number of the loan
    // added before it.
    table.clear();
    fill(table.rec());
    ASSERT_EQ(table.insert(), 0);
}

// Passing 0 for `active` makes an inactive vendor, which the lists colour green and can filter
// out.
inline void addVendor(data::Session& session, std::int32_t id, const std::string& name, std::uint8_t active = 1)
{
    addRow<data::APVENDOR>(session, [&](data::APVENDOR::Record& vendor) {
        vendor.VendorID = id;
        vendor.VendorName = name;
        vendor.ACTIVE = active;
    });
}

inline void addEmployee(data::Session& session, std::uint32_t id, const std::string& last, const std::string& first,
                        std::uint8_t status)
{
    addRow<data::PREMP>(session, [&](data::PREMP::Record& employee) {
        employee.EmployeeID = id;
        employee.LastName = last;
        employee.FirstName = first;
        // The full name is put together here, "Amy" and "Able" giving "Amy Able", so the three
        // name fields of a test employee always agree.
        employee.FullName = first + " " + last;
        employee.Status = status;
    });
}

inline void addJob(data::Session& session, const std::string& id, const std::string& name, std::uint8_t active,
                   std::uint8_t closed)
{
    // Numbers the jobs by how many are stored: the first gets 1, the second 2. The numbers stay
    // unique only as long as a test deletes no job.
    const auto recordId = static_cast<std::int32_t>(session.access<data::JCHEADER>().records() + 1);
    addRow<data::JCHEADER>(session, [&](data::JCHEADER::Record& job) {
        job.RecordID = recordId;
        job.JobID = id;
        job.JobName = name;
        job.Active = active;
        job.Closed = closed;
    });
}

inline void addItem(data::Session& session, const std::string& id, const std::string& description,
                    std::uint8_t active = 1)
{
    addRow<data::INMASTER>(session, [&](data::INMASTER::Record& item) {
        item.ItemID = id;
        item.DESCRIPTION = description;
        item.Active = active;
    });
}

inline void addDeduction(data::Session& session, std::uint16_t number, const std::string& description)
{
    addRow<data::PRDED>(session, [&](data::PRDED::Record& deduction) {
        deduction.DedNumber = number;
        deduction.DESCRIPTION = description;
    });
}

// The limits row whose list the tests edit: a GLLIMITS row with this id in its buffer.
inline void addGeneralLedgerLimits(data::Session& session, std::uint32_t id)
{
    addRow<data::GLLIMITS>(session, [&](data::GLLIMITS::Record& limits) {
        limits.LimitID = id;
        limits.Report = "Trial Balance";
    });
}

// A memorized list of user DEM: its CRHEADER row (its values are LIMLIST rows of their own).
inline void addSavedList(data::Session& session, std::int32_t id, const std::string& title,
                         const std::string& listType, const std::string& kind)
{
    addRow<data::CRHEADER>(session, [&](data::CRHEADER::Record& header) {
        header.REPORTID = id;
        header.ReportType = "Memorized Report List";
        header.ReportTitle = title;
        header.USERID = "DEM";
        // The list's type is kept in TypeFace and its kind in FromString, so code that looks for
        // saved lists has to match on these two fields.
        header.TypeFace = listType;
        header.FromString = kind;
    });
}

// A list value is stored either as text or as a number, depending on the kind: vendors and
// employees pass an empty text and their id as the number, accounts and cost categories the
// reverse, with 0 as the number.
inline void addLimitRow(data::Session& session, const std::string& file, std::uint32_t id, const std::string& type,
                        const std::string& text, std::uint32_t number)
{
    data::Table<data::LIMLIST>& rows = session.access<data::LIMLIST>();
    ASSERT_EQ(rows.open(), 0);
    rows.clear();
    // Has to follow clear(), which would otherwise wipe the primed number, and to come before the
    // insert that stores it.
    ASSERT_EQ(rows.primeAutoInc(), 0);
    rows.rec().LimitFile = file;
    rows.rec().LimitID = id;
    rows.rec().LimitType = type;
    rows.rec().StringValue = text;
    rows.rec().NUMERICVALUE = number;
    ASSERT_EQ(rows.insert(), 0);
}

// Every LIMLIST row as "file/id/type/text/number", in row id order.
inline std::vector<std::string> storedRows(data::Session& session)
{
    std::vector<std::string> rows;
    data::Table<data::LIMLIST>& table = session.access<data::LIMLIST>();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(table.open(), 0);
    // Sets the reading order by record id, so tests can compare the result with a fixed list in
    // the order the rows were added.
    table.setFirst(data::LIMLIST::KEYRECORDID);
    while (table.next() == 0) {
        const data::LIMLIST::Record& row = table.rec();
        rows.push_back(row.LimitFile.str() + "/" + std::to_string(row.LimitID) + "/" + row.LimitType.str() + "/" +
                       row.StringValue.str() + "/" + std::to_string(row.NUMERICVALUE));
    }
    return rows;
}

// Writes the filter choices of the record lists into Corlane.ini in `folder`.
inline void setFilterSetting(const std::filesystem::path& folder, const std::string& key, const std::string& value)
{
    ASSERT_TRUE(IniFile(folder / "Corlane.ini").set("Darnmoor Corlane", key, value));
}

} // namespace corlane::cormisc::testing
