/*
 * Builds a test company with a fixed today and fills its limit tables one row at a time. The
 * adding methods share one pattern: open the table, clear its record buffer, set the fields,
 * insert. The rows land in the same session that a test then hands to the code under test. The
 * footer method seeds the shared queue, runs a builder on that session and copies the queue back
 * out as plain text lines.
 */
#pragma once
// A company for the limit lists' tests: limit list rows, captions of user-defined fields, fiscal
// periods, users, and the footers run through RPTLIMITQ as a report runs them.

#include "cordata/FieldValue.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/USERDEF.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class LimitsCompany {
public:
    explicit LimitsCompany(std::vector<const data::TableDef*> tables = data::allTables()) : company(std::move(tables))
    {
        // Pins today to one date, so that results do not change with the day the tests run.
        company.context.setToday(makeDate(3, 15, 2027));
    }

    data::Session& session() { return company.session(); }
    data::Globals& globals() { return company.globals; }

    // Called again for each added row, so open() must also answer 0 for a table that is already
    // open. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    template <class T>
    data::Table<T>& opened()
    {
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        return table;
    }

    void addListRow(const char* file, std::uint32_t limitId, const char* kind, const std::string& text,
                    std::uint32_t number = 0)
    {
        data::Table<data::LIMLIST>& list = opened<data::LIMLIST>();
        // The buffer is shared by the whole session; without the clear, values of the row added
        // before would carry over.
        list.clear();
        list.rec().LimitFile = file;
        list.rec().LimitID = limitId;
        list.rec().LimitType = kind;
        list.rec().StringValue = text;
        list.rec().NUMERICVALUE = number;
        // A failed ASSERT leaves this helper alone, not the calling test, which runs on with the
        // failure recorded.
        ASSERT_EQ(list.primeAutoInc(), 0);
        ASSERT_EQ(list.insert(), 0);
    }

    // The captions of a table's user-defined fields: field n gets captions[n - 1].
    void addCaptions(const char* file, const std::vector<std::string>& captions)
    {
        data::Table<data::USERDEF>& userDef = opened<data::USERDEF>();
        userDef.clear();
        userDef.rec().File = file;
        const data::TableDef& table = userDef.def();
        for (std::size_t n = 0; n < captions.size(); ++n) {
            // Fields are found by name: captions {"Trade", "State"} go to U1 and U2, and the
            // fields after them stay as clear() left them.
            const int field = table.fieldIndex("U" + std::to_string(n + 1));
            data::writeField(table.fields[static_cast<std::size_t>(field)], userDef.manager().record(), 0,
                             captions[n]);
        }
        ASSERT_EQ(userDef.insert(), 0);
    }

    void addPeriod(std::uint16_t period, const char* label)
    {
        data::Table<data::GLFISCAL>& fiscal = opened<data::GLFISCAL>();
        fiscal.clear();
        fiscal.rec().FiscalPeriod = period;
        fiscal.rec().Label = label;
        ASSERT_EQ(fiscal.insert(), 0);
    }

    void addUser(const char* id, const char* first, const char* last)
    {
        data::Table<data::USERFILE>& users = opened<data::USERFILE>();
        users.clear();
        users.rec().UserID = id;
        users.rec().FirstName = first;
        users.rec().LastName = last;
        ASSERT_EQ(users.insert(), 0);
    }

    // Runs a footer builder as a report does: the queue holds only the limits table's name.
    template <class Builder>
    std::vector<std::string> footer(Builder builder, const char* limitsTable)
    {
        data::Globals& shared = globals();
        // Emptied first, so that lines of an earlier footer in the same test are not handed back
        // with this one's.
        shared.RPTLIMITQ.free();
        shared.RPTLIMITQ.buffer.line = limitsTable;
        shared.RPTLIMITQ.add();
        builder(session());
        std::vector<std::string> lines;
        for (const data::LimitFooterEntry& entry : shared.RPTLIMITQ.entries())
            lines.push_back(entry.line.str());
        return lines;
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
