// The demonstration company's rows come back from its database, written by corlane_rows, as they
// stand in host/demo/ (comments aside; a table's rows may be spread over several files), the
// company made on a day of the fiscal year its rows are written for.

#include "host/HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::host {
namespace {

TEST(DemoRowsComeBack, TheRowsComeBackAsTheyAreWritten)
{
    testing::HostTestProgram company;
    testsupport::TempFolder out;
    // GLTRANS+: the builders add the journal lines of the payables written as rows.
    const std::string tables = "GLMASTER GLFISCAL GLTRANS GLTRANSB GLTRANSGROUP JCHEADER JCCOST EQLOGB SYSTEMS CRHEADER LIMLIST";
    const std::string compared = "GLMASTER GLFISCAL GLTRANS+ GLTRANSB GLTRANSGROUP JCHEADER JCCOST EQLOGB SYSTEMS CRHEADER LIMLIST";
    int status = -1;
    const std::string written = testsupport::commandOutput(std::string("'") + CORLANE_BUILD_DIR +
                                                               "/cordata/corlane_rows' '" +
                                                               company.dataFolder().string() + "' '" +
                                                               out.path().string() + "' " + tables + " 2>&1",
                                                           status);
    ASSERT_EQ(status, 0) << written;
    const std::string differences = testsupport::commandOutput(
        std::string("'") + CORLANE_TEST_SUPPORT + "/../host/CompareDemoRows.sh' '" + CORLANE_DEMO_CASES +
            "/..' '" + out.path().string() + "' " + compared + " 2>&1",
        status);
    EXPECT_EQ(status, 0) << differences;
    EXPECT_EQ(differences, "");
}

} // namespace
} // namespace corlane::host
