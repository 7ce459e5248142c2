// The payables posting reports reached by name, as a posting's closing routine or another area
// calls them: each is in the registry without arguments, and a call runs the report on the
// caller's session and globals (here without a printer: the PDF alone).

#include "cormisc/posting/sources/payables/APReportCompany.h"

#include "cormisc/posting/windows/PostingReportProcedures.h"

#include "framework/TestProgram.h"
#include "framework/core/ProcedureRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

TEST(PostingReportProceduresTest, ThePayablesReportsAreCalledByName)
{
    fw::ProcedureRegistry registry;
    registerPostingReportProcedures(registry, nullptr);
    for (const char* name : {"PrintAPPost", "PrintAPPostSaved", "PrintAPGLPosting", "PrintAPCkGLPosting", "PrintJCPost",
                             "PrintAPCkRegisterPost", "PrintAPCheckPostingReports", "PrintAPInvoicePostingReports",
                             "PrintARIPost", "PrintARIGLPost", "PrintARInvoicePostingReports", "PrintARRPost",
                             "PrintARRGLPost", "PrintARReceiptPostingReports", "PrintCSPosting", "PrintCSGLPost",
                             "PrintCashSalesPostingReports"}) {
        const fw::ProcedureEntry* entry = registry.find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->takesArguments()) << name;
    }

    APReportCompany company;
    fw::testing::TestProgram program;
    company.addVendor(1042, "Acme Supply Company");
    company.addInvoice(5001, 1042, "INV-1", "10.00");
    company.addGLLine(1, 21, "D", "10.00");
    company.setLastJournal(21);

    EXPECT_TRUE(registry.call("printappost", company.session(), program.environment));
    EXPECT_TRUE(registry.call("PrintAPGLPosting", company.session(), program.environment));

    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.storedInvoice(5001).Posted, 1);
    EXPECT_EQ(company.company.port.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
