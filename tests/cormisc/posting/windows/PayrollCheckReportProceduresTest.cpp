// The payroll check run's ledger summary reached by name, as another area calls it: in the
// registry without arguments, it prints the company's last journal (here without a printer: the
// PDF alone).

#include "cormisc/posting/sources/payables/APReportCompany.h"

#include "cormisc/posting/windows/PostingReportProcedures.h"

#include "framework/TestProgram.h"
#include "framework/core/ProcedureRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

TEST(PayrollCheckReportProceduresTest, TheCheckRunLedgerSummaryCalledByNameListsTheLastJournal)
{
    fw::ProcedureRegistry registry;
    registerPostingReportProcedures(registry, nullptr);
    const fw::ProcedureEntry* entry = registry.find("PrintPRCkGLPosting");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->takesArguments());

    APReportCompany company;
    fw::testing::TestProgram program;
    company.addGLLine(1, 21, "D", "10.00", "Earlier journal");
    company.addGLLine(2, 22, "D", "25.00", "Net Pay");
    company.addGLLine(3, 22, "C", "25.00", "Cash - Payroll");
    company.setLastJournal(22);

    EXPECT_TRUE(registry.call("PrintPRCkGLPosting", company.session(), program.environment));

    const std::string text = RunEndCompany::pdfText(company.reportPdf(RunFiles, 1));
    EXPECT_NE(text.find("General Ledger Summary of Check Register Posting"), std::string::npos) << text;
    EXPECT_NE(text.find("Cash - Payroll"), std::string::npos) << text;
    EXPECT_EQ(text.find("Earlier journal"), std::string::npos) << text;
    EXPECT_EQ(company.company.port.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
