#pragma once
// Report-limits tables as the list copy reads them, declared by the test: the four fields every
// limits table begins with, then selection options at the byte offsets the area's table keeps
// them at (or, for the equipment limits, by name). A company of these tables, LIMLIST, CRHEADER
// and the record tables the descriptions read; helpers that add limits and list rows.

#include "cordata/TableShape.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {

struct TestLimitsRecord {
    std::uint32_t LimitID = 0;
    String<10> UserID;
    String<30> Report;
    String<40> ReportTitle;
    std::array<std::uint8_t, 4> Options{};
};

// An option of a test limits table: its byte offset, and its name where the list copy finds it
// by name.
struct TestOption {
    int offset;
    const char* name;
};

// A limits table named `name` whose options are `options` (at most four).
inline data::TableDef testLimitsTable(std::string_view name, std::string_view prefix, std::vector<TestOption> options)
{
    using R = TestLimitsRecord;
    using data::FieldType;
    using data::testing::memberOf;
    data::TableDef t = data::testing::tableShape<R>(name, prefix);
    t.fields = {
        {.name = "LimitID", .type = FieldType::ULong, .offset = 0, .size = 4, .member = memberOf<&R::LimitID>},
        {.name = "UserID", .type = FieldType::String, .width = 10, .offset = 4, .size = 10, .member = memberOf<&R::UserID>},
        {.name = "Report", .type = FieldType::String, .width = 30, .offset = 14, .size = 30, .member = memberOf<&R::Report>},
        {.name = "ReportTitle", .type = FieldType::String, .width = 40, .offset = 44, .size = 40,
         .member = memberOf<&R::ReportTitle>},
    };
    // Each option field reaches its own element of Options.
    static constexpr void* (*members[4])(void*, int) = {
        [](void* r, int) -> void* { return &static_cast<R*>(r)->Options[0]; },
        [](void* r, int) -> void* { return &static_cast<R*>(r)->Options[1]; },
        [](void* r, int) -> void* { return &static_cast<R*>(r)->Options[2]; },
        [](void* r, int) -> void* { return &static_cast<R*>(r)->Options[3]; },
    };
    static std::deque<std::string> optionNames; // the field names outlive every declaration
    for (std::size_t i = 0; i < options.size(); ++i) {
        optionNames.push_back(options[i].name != nullptr ? options[i].name : "Option" + std::to_string(options[i].offset));
        t.fields.push_back({.name = optionNames.back(), .type = FieldType::Byte, .offset = options[i].offset,
                            .size = 1, .member = members[i]});
    }
    t.keys = {{.name = "KeyLimitID", .unique = true, .primary = true, .components = {{0, false}}}};
    t.autoIncKey = 0;
    t.recordSize = 256;
    return t;
}

struct TestLimitsTables {
    data::TableDef pr = testLimitsTable("PRLIMITS", "PRLIM", {{138, nullptr}});
    data::TableDef ap = testLimitsTable("APLIMITS", "APL", {{138, nullptr}, {148, nullptr}, {170, nullptr}});
    data::TableDef ar = testLimitsTable("ARLIMITS", "ARL", {{138, nullptr}, {249, nullptr}});
    data::TableDef gl = testLimitsTable("GLLIMITS", "GLL", {{236, nullptr}, {326, nullptr}});
    data::TableDef jc = testLimitsTable("JCLIMITS", "JCL", {{204, nullptr}, {253, nullptr}, {353, nullptr}});
    data::TableDef po = testLimitsTable("POLIMITS", "POL", {{157, nullptr}, {178, nullptr}, {229, nullptr}, {238, nullptr}});
    data::TableDef eq = testLimitsTable("EQLIMITS", "EQLM",
                                        {{84, "SELECTEDEQUIPMENT"}, {85, "SELECTEDCATEGORIES"},
                                         {86, "SELECTEDJOBS"}, {87, "SELECTEDCOSTCODES"}});

    std::vector<const data::TableDef*> all() const { return {&pr, &ap, &ar, &gl, &jc, &po, &eq}; }
};

inline const TestLimitsTables& limitsTables()
{
    static const TestLimitsTables tables;
    return tables;
}

inline std::vector<const data::TableDef*> limitListCompanyTables()
{
    std::vector<const data::TableDef*> tables = limitsTables().all();
    for (const data::TableDef* table :
         {&data::LIMLIST::def(), &data::CRHEADER::def(), &data::APVENDOR::def(), &data::JCHEADER::def()})
        tables.push_back(table);
    return tables;
}

// Adds a limits row with its options (in the order the table declares them); answers its id.
inline std::uint32_t addLimit(data::Session& session, const data::TableDef& table, std::uint32_t id,
                              const std::string& user, const std::string& report, const std::string& title,
                              std::vector<std::uint8_t> options)
{
    data::TableManager& manager = session.manager(table);
    EXPECT_EQ(manager.tryOpen(), 0);
    manager.clear();
    auto& row = *static_cast<TestLimitsRecord*>(manager.record());
    row.LimitID = id;
    row.UserID = user;
    row.Report = report;
    row.ReportTitle = title;
    for (std::size_t i = 0; i < options.size(); ++i)
        row.Options[i] = options[i];
    EXPECT_EQ(manager.tryInsert(), 0);
    return id;
}

inline void addListRow(data::Session& session, const std::string& file, std::uint32_t id, const std::string& kind,
                       const std::string& text, std::uint32_t number = 0)
{
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    EXPECT_EQ(list.tryOpen(), 0);
    list.clear();
    EXPECT_EQ(list.tryPrimeAutoInc(), 0);
    list.rec().LimitFile = file;
    list.rec().LimitID = id;
    list.rec().LimitType = kind;
    list.rec().StringValue = text;
    list.rec().NUMERICVALUE = number;
    EXPECT_EQ(list.tryInsert(), 0);
}

// A saved list of `user` with its values; answers its CRH:REPORTID.
inline std::int32_t addSavedList(data::Session& session, const std::string& user, const std::string& title,
                                 const std::string& typeFace, const std::string& kind,
                                 const std::vector<std::pair<std::string, std::uint32_t>>& values)
{
    data::Table<data::CRHEADER>& headers = session.access<data::CRHEADER>();
    EXPECT_EQ(headers.tryOpen(), 0);
    headers.clear();
    EXPECT_EQ(headers.tryPrimeAutoInc(), 0);
    headers.rec().ReportType = "Memorized Report List";
    headers.rec().ReportTitle = title;
    headers.rec().USERID = user;
    headers.rec().TypeFace = typeFace;
    headers.rec().FromString = kind;
    headers.rec().MODIFYDATE = makeDate(3, 14, 2026);
    EXPECT_EQ(headers.tryInsert(), 0);
    const std::int32_t id = headers.rec().REPORTID;
    for (const auto& [text, number] : values)
        addListRow(session, "CRHeader", static_cast<std::uint32_t>(id), kind, text, number);
    return id;
}

// The rows of LIMLIST as "file/id/kind/text/number", in record id order.
inline std::vector<std::string> listRows(data::Session& session)
{
    std::vector<std::string> rows;
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    EXPECT_EQ(list.tryOpen(), 0);
    list.clear();
    EXPECT_EQ(list.setFirst(data::LIMLIST::KEYRECORDID), 0);
    while (list.tryNext() == 0)
        rows.push_back(list.rec().LimitFile.str() + "/" + std::to_string(list.rec().LimitID) + "/"
                       + list.rec().LimitType.str() + "/" + list.rec().StringValue.str() + "/"
                       + std::to_string(list.rec().NUMERICVALUE));
    return rows;
}

} // namespace corlane::cormisc::testing
