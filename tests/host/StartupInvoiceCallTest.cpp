// The start-up wizard's vendor invoice form called by itself on the demonstration company
// (`corlane --data DIR call InsertAPInvB --set GLOBALREQUEST=1` with a window script): the
// invoice is stored in batch 99 with its two lines, the tax shared out over them; a new invoice
// given up leaves neither it nor a line.

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "CorlaneProcess.h"
#include "host/CommandLine.h"
#include "HostTestProgram.h"
#include "runtime/Strings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace startup_invoice_call_test {

using testing::HostTestProgram;

// Each test writes a script into one temporary folder, runs the command on the demonstration
// company, then reads the tables back through that company's own session. The checks therefore
// rest on the stored rows as well as on the printed output.
class StartupInvoiceCallTest : public ::testing::Test {
protected:
    // Only names invoice.txt; the test must write that file before it passes these arguments to
    // runCorlane.
    QStringList invoiceCall() const
    {
        return {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                "InsertAPInvB", "--set", "GLOBALREQUEST=1", "--window-script",
                QString::fromStdString((script.path() / "invoice.txt").string())};
    }

    // The blocks are used up in the order in which windows open, not from top to bottom in one
    // pass. INSERT opens InsertAPDetB, so the three line blocks run while that press is still
    // being carried out; the tax and the ending follow once the last of them is cancelled. The
    // ending must close with a newline, because the next block's window line is appended straight
    // after it.
    void writeScript(const char* ending)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any call reads it.
        std::ofstream(script.path() / "invoice.txt") << "window InsertAPInvB\n"
                                                        "set ENTEREDVENDOR 1\n"
                                                        "set APIB:InvoiceNo PRM-50001\n"
                                                        "set APIB:INVOICEDATE 1/20/2027\n"
                                                        "press INSERT\n"
                                                        "set APIB:Tax 10.00\n"
                                                     << ending
                                                     << "window InsertAPDetB\n"
                                                        "set APDB:DetailType \"G/L Account\"\n"
                                                        "set APDB:ControlAccount 5010\n"
                                                        "set APDB:Amount 700.00\n"
                                                        "set APDB:Taxable on\n"
                                                        "press OK\n"
                                                        "window InsertAPDetB\n"
                                                        "set APDB:DetailType \"G/L Account\"\n"
                                                        "set APDB:ControlAccount 5010\n"
                                                        "set APDB:Amount 300.00\n"
                                                        "set APDB:Taxable on\n"
                                                        "press OK\n"
                                                        "window InsertAPDetB\n"
                                                        "press Cancel\n";
    }

    // Walks the invoices whose key starts with batch 99 and copies each record out, since the
    // table's one record is overwritten by the next read. The result is empty when the batch has
    // no invoices.
    std::vector<data::APINVB::Record> batch99()
    {
        std::vector<data::APINVB::Record> rows;
        data::Table<data::APINVB>& invoices = company.program.session().access<data::APINVB>();
        EXPECT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        // The prefix is taken from the record, so the batch number has to be in place before
        // setPrefix.
        invoices.rec().BatchNo = "99";
        if (invoices.setPrefix(data::APINVB::KeyBatchNo, 1) == 0)
            while (invoices.tryNext() == 0)
                rows.push_back(invoices.rec());
        return rows;
    }

    // A line points to its invoice through InvoiceID, which holds the invoice's RecordID. The rows
    // come back in the order of that key, and the first test relies on the 700.00 line preceding
    // the 300.00 one.
    std::vector<data::APDETB::Record> linesOf(std::uint32_t invoiceId)
    {
        std::vector<data::APDETB::Record> rows;
        data::Table<data::APDETB>& lines = company.program.session().access<data::APDETB>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        lines.rec().InvoiceID = invoiceId;
        if (lines.setPrefix(data::APDETB::KeyInvoiceID, 1) == 0)
            while (lines.tryNext() == 0)
                rows.push_back(lines.rec());
        return rows;
    }

    testsupport::TempFolder script;
    HostTestProgram company;
};

TEST_F(StartupInvoiceCallTest, AnInvoiceIsStoredInBatch99WithItsLinesAndTheirTax)
{
    writeScript("press OK\n");
    const auto [status, output] = testing::runCorlane(invoiceCall());
    ASSERT_EQ(status, ExitDone) << output;
    const std::vector<data::APINVB::Record> invoices = batch99();
    // Has to stop the test on failure, as the checks below index the first element.
    ASSERT_EQ(invoices.size(), 1U) << output;
    EXPECT_EQ(invoices[0].VendorID, 1U);
    EXPECT_EQ(clip(invoices[0].InvoiceNo.str()), "PRM-50001");
    // The approved amount includes the tax: 700.00 + 300.00 + 10.00 = 1010.00.
    EXPECT_EQ(Decimal(invoices[0].ApprovedAmount), *Decimal::parse("1010.00"));
    EXPECT_EQ(Decimal(invoices[0].Tax), *Decimal::parse("10.00"));
    const std::vector<data::APDETB::Record> lines = linesOf(invoices[0].RecordID);
    ASSERT_EQ(lines.size(), 2U);
    // The tax is shared by amount over the two taxable lines: 10.00 x 700 / 1000 = 7.00 here, and
    // 10.00 x 300 / 1000 = 3.00 for the other.
    EXPECT_EQ(Decimal(lines[0].TaxAmount), *Decimal::parse("7.00"));
    EXPECT_EQ(Decimal(lines[1].TaxAmount), *Decimal::parse("3.00"));
    EXPECT_EQ(clip(lines[0].AccountDisplay.str()), "5010");
}

TEST_F(StartupInvoiceCallTest, ANewInvoiceGivenUpLeavesNeitherItNorALine)
{
    data::TableManager& lines = company.program.session().manager(data::APDETB::def());
    ASSERT_EQ(lines.tryOpen(), 0);
    // Counts the whole table, because a cancelled invoice leaves no RecordID by which to look for
    // its lines.
    const std::int64_t linesBefore = lines.records();
    writeScript("press Cancel\n");
    const auto [status, output] = testing::runCorlane(invoiceCall());
    // Cancelling is a normal end of the form, so the call still reports ExitDone.
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Window: InsertAPDetB"), std::string::npos) << output; // the lines were entered
    EXPECT_TRUE(batch99().empty()) << output;
    EXPECT_EQ(lines.records(), linesBefore) << output;
}

// A call whose script cannot go on while the form is open ends as Cancel would end it: the form
// takes back the invoice it stored when its lines were opened.
struct StoppedFormCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    // The complete text of invoice.txt; writeScript is not used for these cases.
    const char* script;
    // Text expected in the output. The number after the file name is the script line, counted from
    // 1, so adding or removing a line in the script means adjusting it here.
    const char* stop;
};

class StoppedInvoiceFormTest : public StartupInvoiceCallTest, public ::testing::WithParamInterface<StoppedFormCase> {};

TEST_P(StoppedInvoiceFormTest, AFormLeftByAStoppedCallLeavesNoInvoice)
{
    std::ofstream(script.path() / "invoice.txt") << GetParam().script;
    const auto [status, output] = testing::runCorlane(invoiceCall());
    // A stopped script is told apart from a cancelled form by its exit status, although both leave
    // batch 99 empty.
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_NE(output.find(GetParam().stop), std::string::npos) << output;
    EXPECT_TRUE(batch99().empty()) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedInvoiceFormTest,
    ::testing::Values(StoppedFormCase{"LinesWindowWithoutBlock",
                                      "window InsertAPInvB\nset ENTEREDVENDOR 1\nset APIB:InvoiceNo PRM-50001\npress INSERT\n",
                                      "invoice.txt:4: the window InsertAPDetB opened, and the script has no block left for it"},
                      StoppedFormCase{"LineThatCannotBeCarriedOut",
                                      "window InsertAPInvB\nset ENTEREDVENDOR 1\npress INSERT\npress OK\n"
                                      "window InsertAPDetB\nset NOSUCHENTRY 1\npress OK\n",
                                      "invoice.txt:6: no control named \"NOSUCHENTRY\""},
                      StoppedFormCase{"BlockLeavingTheFormOpen", "window InsertAPInvB\nset ENTEREDVENDOR 1\npress INSERT\n"
                                      "window InsertAPDetB\npress Cancel\n",
                                      "invoice.txt:3: the window InsertAPInvB is still open after the last line"}),
    [](const ::testing::TestParamInfo<StoppedFormCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace startup_invoice_call_test
} // namespace corlane::host
