/*
 * Supplies the tables, the seed rows and a readable dump of the history for the drop-down and
 * auto-fill tests. A test builds its company from dropListTables(), adds rows with the two add
 * functions, and compares historyRows() with the text it expects. The helpers work on the
 * session's own tables, so they move the record buffer and position that the code under test may
 * use next.
 */
#pragma once
// A company for the drop-down values and the auto-fill history: DROPLIST and EASYAUTOENTRY rows
// as other stations would have left them.

#include "cordata/TestCompany.h"
#include "cordata/tables/DROPLIST.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline std::vector<const data::TableDef*> dropListTables()
{
    return {&data::DROPLIST::def(), &data::EASYAUTOENTRY::def(), &data::LIMLIST::def()};
}

inline void addDropListValue(data::Session& session, const std::string& name, const std::string& value,
                             const std::string& user = "ABC", std::int32_t date = makeDate(1, 4, 2027))
{
    // ASSERT_EQ leaves this function, not the calling test, which runs on after a failed insert.
    // The buffer is cleared before the number is primed and the fields are filled, so nothing of
    // an earlier row stays in it.
    data::Table<data::DROPLIST>& values = session.access<data::DROPLIST>();
    ASSERT_EQ(values.open(), 0);
    values.clear();
    ASSERT_EQ(values.primeAutoInc(), 0);
    values.rec().FIELDNAME = name;
    values.rec().StringVal = value;
    values.rec().USERID = user;
    values.rec().Date = date;
    ASSERT_EQ(values.insert(), 0);
}

inline void addHistoryRow(data::Session& session, const std::string& section, const std::string& control,
                          const std::string& value, const std::string& filter = "")
{
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    ASSERT_EQ(history.open(), 0);
    history.clear();
    history.rec().SECTIONNAME = section;
    history.rec().CONTROLNAME = control;
    history.rec().LINE = value;
    history.rec().FILTERSTR = filter;
    ASSERT_EQ(history.insert(), 0);
}

// Every history row as "section|control|filter|value", in key order.
inline std::vector<std::string> historyRows(data::Session& session)
{
    std::vector<std::string> rows;
    data::Table<data::EASYAUTOENTRY>& history = session.access<data::EASYAUTOENTRY>();
    // EXPECT is used because ASSERT needs a function returning void. The loop ends at the first
    // nonzero answer of tryNext(), so an empty table gives an empty result.
    EXPECT_EQ(history.open(), 0);
    EXPECT_EQ(history.setFirst(data::EASYAUTOENTRY::KEY_LINE), 0);
    while (history.tryNext() == 0) {
        const data::EASYAUTOENTRY::Record& row = history.rec();
        rows.push_back(row.SECTIONNAME.str() + "|" + row.CONTROLNAME.str() + "|" + row.FILTERSTR.str() + "|"
                       + row.LINE.str());
    }
    return rows;
}

} // namespace corlane::cormisc::testing
