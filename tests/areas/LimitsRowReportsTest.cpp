// The area reports that print from a limits row: asked for an export (EXPORTME 1), a report
// hands its title, headings and detail line to ReportExport through RXQUEUE, columns split by
// tabs; not asked, it calls no export.

#include "AreaTestProgram.h"

#include "cordata/tables/GLLIMITS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::areas::testing {
namespace {

TEST(LimitsRowReportsTest, AReportAskedForAnExportHandsItsLinesToReportExport)
{
    struct Case {
        std::uint8_t exportMe;
        std::vector<std::string> exported;
    };
    const Case cases[] = {
        {1, {"PRINTGLTRANS", "Limits Row\tReport\tTitle", "7\tTransactions\tMay Entries"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        AreaTestProgram program({&data::GLLIMITS::def()});
        std::vector<std::string> exported;
        program.registry.add("ReportExport", "Report Export Options",
                             [&exported](data::Session& session, fw::WindowEnvironment&) {
                                 auto& lines = session.globals().RXQUEUE;
                                 for (std::size_t i = 1; i <= lines.records(); ++i) {
                                     lines.get(i);
                                     exported.push_back(lines.buffer.line.str());
                                 }
                             });
        auto& limits = program.session->access<data::GLLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().LimitID = 7;
        limits.rec().Report = "Transactions";
        limits.rec().ReportTitle = "May Entries";
        ASSERT_EQ(limits.tryInsert(), 0);
        program.globals.REPORTFILTER = "7";
        program.globals.EXPORTME = c.exportMe;
        program.messages.expect("PRINTGLTRANS prints", 1);

        ASSERT_TRUE(program.registry.call("PRINTGLTRANS", *program.session, program.environment));

        EXPECT_EQ(exported, c.exported) << static_cast<int>(c.exportMe);
        EXPECT_EQ(program.messages.remaining(), 0U);
    }
}

} // namespace
} // namespace corlane::areas::testing
