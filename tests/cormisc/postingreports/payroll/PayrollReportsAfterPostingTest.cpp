// The payroll posting summary of a journal the payroll posting itself wrote: its net pay,
// federal withholding and social security deduction are the journal's "Wages Payable",
// "Federal Withholdings" and "Soc. Sec. Deductions" lines, on the page and in the PDF.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"
#include "cormisc/posting/payroll/PayrollPostingCompany.h"
#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PrintPayrollSummary.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace {

std::string amountText(const Decimal& amount)
{
    return clip(format(amount, "n-13.2").substr(format(amount, "n-13.2").find_first_not_of(' ')));
}

TEST(PayrollReportsAfterPosting, TheSummaryAgreesWithThePostedJournal)
{
    PayrollPostingCompany company;
    company.tag(PayrollBatch);
    company.setLastJournalNo(40);
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
    company.post();
    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);

    std::map<std::string, Decimal> credits;
    for (const data::GLTRANS::Record& line : company.journalLines())
        if (line.JournalNo == Decimal(41))
            credits[clip(line.Description.str())] +=
                line.CreditDebit.str() == "C" ? Decimal(line.Amount) : -Decimal(line.Amount);
    ASSERT_GT(credits["Wages Payable"], Decimal(0));

    // The reports as the posting runs them: its journal, its confirmation number.
    testsupport::TempFolder files;
    data::Globals& g = company.globals();
    g.POSTTYPE = PostType::Payroll;
    g.LATESTJOURNALNO = 41;
    g.PDFPATH = files.path().string();
    g.CONFIRMATIONNO = RunNumber;
    RecordingReportOutput output;
    ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &output).failed());
    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered.front().pages;
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONSHEADING", "TOTALNET").front(), amountText(credits["Wages Payable"]));
    EXPECT_EQ(printedCells(pages, "DETAIL1", "FEDERALWITHHOLDING").front(),
              amountText(credits["Federal Withholdings"]));
    EXPECT_EQ(printedCells(pages, "TOTALLOCALTAX", "SSANDEDUCTION").front(),
              amountText(credits["Soc. Sec. Deductions"]));

    const std::string text = RunEndCompany::pdfText(files.path() / (std::string(RunFiles) + "1.pdf"));
    EXPECT_NE(textLineWith(text, "NET PAY").find(amountText(credits["Wages Payable"])), std::string::npos) << text;
}

} // namespace
} // namespace corlane::cormisc::testing
