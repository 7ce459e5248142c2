#pragma once
// The company the IIF import's tests run on: account numbers of 6 characters, 13 fiscal
// periods, the company's settings row, and IIF text built from lines with tabs written as "|".

#include "cordata/TestCompany.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using Strings = std::vector<std::string>;

// "CUST|Acme" is the line "CUST\tAcme".
inline std::string iifTabs(std::string line)
{
    for (char& c : line)
        if (c == '|')
            c = '\t';
    return line;
}

inline Strings iifLines(std::initializer_list<const char*> lines)
{
    Strings out;
    for (const char* line : lines)
        out.push_back(iifTabs(line));
    return out;
}

class IIFTest : public ::testing::Test {
protected:
    explicit IIFTest(int periods = 13)
    {
        data::Globals& globals = company.globals;
        globals.USERID = "DEM";
        globals.ACCNUMLEN = {4, 2, 0};
        company.context.setToday(makeDate(3, 14, 2026));
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().CompanyName = "Test Builders";
        systems.rec().DEFAULTSTATE = "IL";
        systems.rec().InventoryType = "F";
        systems.rec().ItemInventoryAccount = "130000";
        EXPECT_EQ(systems.insert(), 0);
        data::Table<data::GLFISCAL>& fiscal = session().access<data::GLFISCAL>();
        EXPECT_EQ(fiscal.open(), 0);
        for (int period = 1; period <= periods; ++period) {
            fiscal.clear();
            fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            EXPECT_EQ(fiscal.insert(), 0);
        }
    }

    data::Session& session() { return company.session(); }

    // The rows of a table, one text each, in stored order.
    template <typename T, typename F>
    Strings rows(F show)
    {
        Strings out;
        data::Table<T>& table = session().template access<T>();
        EXPECT_EQ(table.open(), 0);
        EXPECT_EQ(table.setStored(), 0);
        for (int read = table.tryNext(); read == 0; read = table.tryNext())
            out.push_back(show(table.rec()));
        return out;
    }

    data::testing::TestCompany company;
};

} // namespace
} // namespace corlane::cormisc
