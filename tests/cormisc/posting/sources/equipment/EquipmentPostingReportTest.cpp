// The equipment posting reports: the usage log posted journal (the journal's rows grouped by unit
// with their readings, rate, charges, job or account, employee, and the unit and grand totals),
// its general-ledger summary (descriptions, subsidiaries, totals and the out-of-balance notes),
// and the combined report (units in id order, lines in date order, the journal's rows only, the
// general-ledger part on its own page), with their PDF digits, empty drivers and settings.

#include "EquipmentPostingCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/PrintEQGLPosting.h"
#include "cormisc/postingreports/PrintEQLogPostingReports.h"
#include "cormisc/postingreports/PrintEQPosting.h"
#include "runtime/IniFile.h"

#include "support/PageModelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {
using namespace testsupport;

namespace {

// The journal the equipment step of these tests wrote.
RunJournals journal12()
{
    // The reports take their journal from this object and not from the ledger. Noting 12 selects
    // the lines and usage rows of journal 12, while an object with nothing noted selects no ledger
    // line at all.
    RunJournals journals;
    journals.note(12);
    return journals;
}

// Fields without a parameter here keep the defaults of UsageRow, so a row that needs a job,
// category, employee or charged unit sets them afterwards. A row left with the default detail type
// prints a blank job column, as the account row of addJournalRows does.
UsageRow eqUsage(const char* unit, Date date, const char* units, const char* endMeter, char kind, const char* gross,
                 const char* net)
{
    UsageRow row;
    row.unit = unit;
    row.date = date;
    row.units = units;
    row.endMeter = endMeter;
    row.incomeKind = kind;
    row.grossAmount = gross;
    row.adjustedAmount = net;
    return row;
}

// Each test gets its own company, and its rows are written straight into the usage log and the
// ledger. No posting runs, so a test can choose rows that do not agree with each other and look at
// the reports alone.
class EquipmentPostingReportTest : public ::testing::Test {
protected:
    // A question queued with expect() that the report did not ask is still counted here, so a test
    // that expects "Nothing to Print." fails when the report prints without asking.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A usage-log row posted under `journal`.
    void addLogRow(const UsageRow& usage, int journal)
    {
        // The ASSERT lines leave only this helper when they fail, not the calling test, which then
        // goes on without the row. The failure is still reported.
        data::Table<data::EQLOG>& log = posting.session().access<data::EQLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        // The record buffer is shared by successive calls, so it is cleared first to drop the
        // fields of the row before. The number is primed next and the fields are filled last,
        // since clearing later would wipe them.
        log.clear();
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        data::EQLOG::Record& row = log.rec();
        fillUsage(row, usage);
        row.STARTMETER = dec("1"); // never read: the reports derive the start reading
        row.Posted = 1;
        row.JournalNumber = Decimal(journal);
        ASSERT_EQ(log.tryInsert(), 0);
    }

    // A ledger line of `journal`; change it before insertGLLine.
    data::GLTRANS::Record& glLine(std::int32_t recordId, int journal, int lineNo, const char* side, const char* amount,
                                  const char* description = "Use Log (EX1)")
    {
        // The returned reference is the table's own record buffer, not a copy. Insert the line
        // before calling glLine again, because the next call clears the same buffer and an
        // uninserted line is lost.
        data::Table<data::GLTRANS>& journalLines = posting.session().access<data::GLTRANS>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_EQ(journalLines.tryOpen(), 0);
        journalLines.clear();
        data::GLTRANS::Record& line = journalLines.rec();
        line.RecordID = recordId;
        line.JournalID = "E/C";
        line.JournalNo = Decimal(journal);
        line.LineNo = Decimal(lineNo);
        // The side is wrapped in a std::string because comparing two char pointers with == would
        // compare addresses. Debits go to 1000 and any other side to 4510, unless the test changes
        // the account.
        line.AccountNumber = std::string(side) == "D" ? "1000" : "4510";
        line.FiscalPeriod = Decimal(3);
        line.FiscalPeriodLabel = "P03";
        line.TransDate = makeDate(11, 4, 2024);
        line.CreditDebit = side;
        line.Amount = dec(amount);
        line.SubsidiaryID = "N";
        line.Description = description;
        line.Posted = 1;
        return line;
    }

    // Inserts whatever the shared buffer holds, so it belongs directly after glLine and the
    // changes made through its reference.
    void insertGLLine() { ASSERT_EQ(posting.session().access<data::GLTRANS>().tryInsert(), 0); }

    // For lines that need no change: subsidiary "N", fiscal period 3 and the date 11/04/24 stay as
    // glLine sets them. The record id must be unused in the test's ledger.
    void addGLLine(std::int32_t recordId, int journal, int lineNo, const char* side, const char* amount,
                   const char* description = "Use Log (EX1)")
    {
        glLine(recordId, journal, lineNo, side, amount, description);
        insertGLLine();
    }

    void nameJob(const char* jobId, const char* name)
    {
        data::Table<data::JCHEADER>& jobs = posting.session().access<data::JCHEADER>();
        // The id is put into the record as the search key, and the fetch then loads the stored job
        // over it. Without the fetch the update would have no current row to change, so the job
        // must already exist in the company.
        jobs.rec().JobID = jobId;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().JobName = name;
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    // Works through the table's definition instead of its record type, so it can empty any table
    // the session manages.
    void removeRows(const data::TableDef& table)
    {
        data::TableManager& rows = posting.session().manager(table);
        ASSERT_EQ(rows.tryOpen(), 0);
        ASSERT_EQ(rows.setStored(), 0);
        while (rows.tryNext() == 0)
            ASSERT_EQ(rows.tryRemove(), 0);
    }

    // The digit tells the reports of one run apart. In these tests 1 is the usage journal or the
    // combined report, which share it, and 2 is the ledger summary.
    std::filesystem::path reportFile(int digit) const { return posting.reportPdf(RunFiles, digit); }

    // The journal's usage rows of one job, one maintenance, one account and one equipment charge
    // over two units, and a row of another journal between them.
    void addJournalRows()
    {
        posting.addEmployee(7, "Smith");
        // Gives the summary a line to print and uses up record id 1, so a test that adds more
        // ledger lines after this helper starts at 2.
        addGLLine(1, 12, 1, "D", "90.00");
        // Net is below gross so that the adjustment column has something to show: 90.00 - 100.00 =
        // -10.00. The start reading comes from the end reading less the units, 250 - 10 = 240.
        UsageRow jobUse = eqUsage("EX1", makeDate(11, 2, 2024), "10", "250", 'I', "100.00", "90.00");
        jobUse.detailType = "Job";
        jobUse.job = "300";
        jobUse.costCode = "01-100E";
        jobUse.changeOrder = "CO1";
        jobUse.account = "7000";
        jobUse.employee = 7;
        jobUse.comments = "Footings";
        jobUse.location = "SITE";
        UsageRow accountUse = eqUsage("TR2", makeDate(11, 1, 2024), "5", "100", 'I', "60.00", "60.00");
        UsageRow otherJournal = eqUsage("EX1", makeDate(10, 30, 2024), "3", "240", 'I', "30.00", "30.00");
        UsageRow maintenance = eqUsage("EX1", makeDate(11, 3, 2024), "2", "252", 'R', "40.00", "40.00");
        maintenance.detailType = "Maintenance";
        maintenance.category = "REPAIRS";
        maintenance.employee = 8; // not an employee of the company
        // The unit that was used and the unit that is charged differ: the row is listed and
        // totalled under TR2, while EX1 appears in the job column as "EX1 FUEL".
        UsageRow charge = eqUsage("TR2", makeDate(11, 3, 2024), "3", "103", 'X', "195.00", "195.00");
        charge.detailType = "Equipment";
        charge.chargedUnit = "EX1";
        charge.category = "FUEL";
        // The order of these inserts matters. TR2 goes in before EX1, so the report has to sort by
        // unit itself, and the row of journal 11 sits between rows of journal 12, so a report that
        // stops at the first foreign row would lose some of them.
        addLogRow(accountUse, 12);
        addLogRow(jobUse, 12);
        addLogRow(otherJournal, 11);
        addLogRow(maintenance, 12);
        addLogRow(charge, 12);
    }

    EquipmentPostingCompany posting;
    RecordingReportOutput output;
};

// One call is enough for both reports: PrintEQPosting prints the usage journal and then runs the
// ledger summary itself, which is why two deliveries are expected in that order.
TEST_F(EquipmentPostingReportTest, TheJournalGroupsTheJournalsRowsByUnitWithTheirValuesAndTotals)
{
    addJournalRows();

    ASSERT_FALSE(PrintEQPosting(posting.session(), &output, journal12()).failed());

    ASSERT_EQ(output.delivered.size(), 2u);
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintEQPosting");
    EXPECT_EQ(output.delivered[1].delivery.jobName, "PrintEQGLPosting");
    const report::PageModel& pages = output.delivered[0].pages;
    // DETAIL1 opens the report once. Each unit then has a DETAIL2 heading, its DETAILBAND rows and
    // a DETAIL3 total, and DETAIL4 closes with the grand totals. A fifth DETAILBAND would mean
    // that the row of journal 11 got in.
    EXPECT_EQ(bodyBandNames(pages),
              (std::vector<std::string>{"DETAIL1", "DETAIL2", "DETAILBAND", "DETAILBAND", "DETAIL3", "DETAIL2",
                                        "DETAILBAND", "DETAILBAND", "DETAIL3", "DETAIL4"}));
    EXPECT_TRUE(headerShows(pages.pages.front(), "Equipment Usage Log Posted Journal"));

    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAILBAND");
    ASSERT_EQ(lines.size(), 4u);
    const report::PlacedBand& job = *lines[0];
    EXPECT_EQ(cellText(job, "EQL:EquipmentID"), "EX1");
    EXPECT_EQ(cellText(job, "EQH:DESCRIPTION"), "Excavator 320");
    EXPECT_EQ(cellText(job, "EQL:Date"), "11/02/24");
    EXPECT_EQ(cellText(job, "ENDMETERREADING"), "250.00");
    EXPECT_EQ(cellText(job, "STARTMETERREADING"), "240.00");
    EXPECT_EQ(cellText(job, "TOTALMETERREADING"), "10.00");
    // The rate is not the charge divided by the units, which would be 100.00 / 10 = 10.00 for this
    // row.
    EXPECT_EQ(cellText(job, "EQRATE"), "95.00");
    EXPECT_EQ(cellText(job, "EQL:GROSSAMOUNT"), "100.00");
    EXPECT_EQ(cellText(job, "ADJUSTMENTAMOUNT"), "-10.00");
    EXPECT_EQ(cellText(job, "EQL:ADJUSTEDAMOUNT"), "90.00");
    EXPECT_EQ(cellText(job, "JOBIDANDCOSTCODE"), "Job: 300 01-100E CO1");
    EXPECT_EQ(cellText(job, "EQL:GLAccount"), "7000");
    EXPECT_EQ(cellText(job, "EQL:COMMENTS"), "Footings");
    EXPECT_EQ(cellText(job, "EQL:LOCATION"), "SITE");
    EXPECT_EQ(cellText(job, "EMPLOYEEIDANDLASTNAME"), "7 Smith");
    EXPECT_EQ(columnText(pages, "DETAILBAND", "JOBIDANDCOSTCODE"),
              (std::vector<std::string>{"Job: 300 01-100E CO1", "Maintenance: REPAIRS", "", "EX1 FUEL"}));
    // Rental for the maintenance row; the equipment charge of no known kind keeps the line before's rate.
    EXPECT_EQ(columnText(pages, "DETAILBAND", "EQRATE"), (std::vector<std::string>{"95.00", "145.00", "65.00", "65.00"}));
    // The employee id prints even when no employee has it, only without a last name.
    EXPECT_EQ(cellText(*lines[1], "EMPLOYEEIDANDLASTNAME"), "8");
    // EX1 used 10 + 2 = 12 and TR2 5 + 3 = 8. The 3 units of journal 11 would raise the first
    // total to 15.00.
    EXPECT_EQ(columnText(pages, "DETAIL3", "EQUIPTOTALMETER"), (std::vector<std::string>{"12.00", "8.00"}));
    // The totals add the net amounts and not the gross: 90.00 + 40.00 = 130.00 for EX1, where the
    // gross would give 140.00, and 60.00 + 195.00 = 255.00 for TR2. The grand total below is their
    // sum, 385.00.
    EXPECT_EQ(columnText(pages, "DETAIL3", "EQUIPTOTALNET"), (std::vector<std::string>{"130.00", "255.00"}));
    EXPECT_EQ(columnText(pages, "DETAIL4", "GRANDMETER"), (std::vector<std::string>{"20.00"}));
    EXPECT_EQ(columnText(pages, "DETAIL4", "GRANDNET"), (std::vector<std::string>{"385.00"}));

    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
    EXPECT_TRUE(std::filesystem::exists(reportFile(2)));
    EXPECT_EQ(posting.globals().REPORTFILTER.str(), "POSTING");
    EXPECT_EQ(posting.session().thread().GLOBALRESPONSE, 1);
}

TEST_F(EquipmentPostingReportTest, AJournalWithoutRowsPrintsNothingButItsSummaryStillRuns)
{
    addGLLine(1, 12, 1, "D", "90.00");
    // The log is not empty, but its one row belongs to journal 11, so the usage journal has
    // nothing to list while the summary still finds the ledger line of journal 12.
    addLogRow(eqUsage("EX1", makeDate(11, 2, 2024), "10", "250", 'I', "100.00", "90.00"), 11);
    posting.port().expect("Nothing to Print.", 1);

    ASSERT_FALSE(PrintEQPosting(posting.session(), &output, journal12()).failed());

    // The summary is the first and only delivery here: the message stops the usage journal without
    // stopping the report that follows it, and no file with digit 1 is left behind.
    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintEQGLPosting");
    EXPECT_FALSE(std::filesystem::exists(reportFile(1)));
    EXPECT_TRUE(std::filesystem::exists(reportFile(2)));
}

TEST_F(EquipmentPostingReportTest, ARateOfMoreThanFiveDigitsPrintsWhole)
{
    // The rate needs six digits before the point and a comma, ten characters in all. A column
    // sized for smaller rates would cut it or print something else in its place.
    posting.addUnit("CR9", "Tower crane", "125000.00", "0");
    addGLLine(1, 12, 1, "D", "125000.00");
    addLogRow(eqUsage("CR9", makeDate(11, 2, 2024), "1", "1", 'I', "125000.00", "125000.00"), 12);

    ASSERT_FALSE(PrintEQPosting(posting.session(), &output, journal12()).failed());

    ASSERT_FALSE(output.delivered.empty());
    EXPECT_EQ(columnText(output.delivered[0].pages, "DETAILBAND", "EQRATE"), (std::vector<std::string>{"125,000.00"}));
}

TEST(EquipmentPostingReportDigits, AnEquipmentPostingWritesOneAndTwoAnyOtherSevenAndEight)
{
    struct Case {
        const char* name;
        std::uint8_t postType;
        int journal;
        int summary;
    };
    // A fresh company for each case keeps the files of the first case out of the second, since the
    // loop below also checks that the other digits have no file.
    for (const Case& c : {Case{"Equipment", PostType::Equipment, 1, 2}, Case{"Payroll", PostType::Payroll, 7, 8}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        posting.globals().POSTTYPE = c.postType;
        // The rows are written by hand because this is a plain TEST without the fixture's helpers.
        // One ledger line and one usage row of journal 12 are enough for the reports to have
        // something to print.
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        journal.clear();
        journal.rec().RecordID = 1;
        journal.rec().JournalNo = Decimal(12);
        journal.rec().CreditDebit = "D";
        ASSERT_EQ(journal.tryInsert(), 0);
        data::Table<data::EQLOG>& log = posting.session().access<data::EQLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        log.rec().EquipmentID = "EX1";
        log.rec().JournalNumber = Decimal(12);
        ASSERT_EQ(log.tryInsert(), 0);

        ASSERT_FALSE(PrintEQPosting(posting.session(), nullptr, journal12()).failed());
        // The combined report writes to the same digit as the usage journal, so running it as well
        // must not add a third file: 1 and 2 for an equipment posting, 7 and 8 for the payroll
        // one.
        ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), nullptr, journal12()).failed());

        for (int digit = 1; digit <= 9; ++digit)
            EXPECT_EQ(std::filesystem::exists(posting.reportPdf(RunFiles, digit)), digit == c.journal || digit == c.summary)
                << digit;
    }
}

TEST_F(EquipmentPostingReportTest, TheSummaryDescribesEachLineOfTheLastJournal)
{
    nameJob("300", "Maple Street");
    // Journal 11 must stay out of the summary. With it the debit total would be 167.00 instead of
    // 160.00.
    addGLLine(1, 11, 1, "D", "7.00"); // an earlier journal
    data::GLTRANS::Record& job = glLine(2, 12, 1, "D", "90.00");
    job.SubsidiaryID = "J";
    job.JobID = "300";
    job.CostCode = "01-100";
    job.CostType = "E";
    job.ChangeOrder = "CO1";
    job.SubsidiaryQuantity = dec("10");
    insertGLLine();
    // No job 999 exists, so the line keeps its description and gets "Job Not Found" appended
    // without a space between them. The line is still listed and still counts in the debit total.
    data::GLTRANS::Record& missingJob = glLine(3, 12, 2, "D", "10.00");
    missingJob.SubsidiaryID = "J";
    missingJob.JobID = "999";
    insertGLLine();
    data::GLTRANS::Record& maintenance = glLine(4, 12, 3, "D", "40.00");
    maintenance.SubsidiaryID = "E";
    maintenance.EquipmentID = "EX1";
    maintenance.CostCategory = "REPAIRS";
    insertGLLine();
    // The line is charged to EX1 but its description names TR2. In that case the unit named in the
    // description supplies the added text, "Dump truck", where a line whose two units agree gets
    // "Maintenance".
    data::GLTRANS::Record& otherUnit = glLine(5, 12, 4, "D", "20.00", "Use Log (TR2)");
    otherUnit.SubsidiaryID = "E";
    otherUnit.EquipmentID = "EX1";
    otherUnit.CostCategory = "FUEL";
    insertGLLine();
    data::GLTRANS::Record& income = glLine(6, 12, 5, "C", "160.00");
    income.SubsidiaryID = "E";
    income.EquipmentID = "EX1";
    // The category ".I" is what turns the added text into "Income Summary". It prints as it stands
    // in the subsidiary column.
    income.CostCategory = ".I";
    income.SubsidiaryQuantity = dec("10");
    insertGLLine();
    // A line of 0.00 is listed with its description and journal, but both of its amount columns
    // stay blank. Its subsidiary "N" prints as "None".
    addGLLine(7, 12, 6, "C", "0.00", "Other");

    ASSERT_FALSE(PrintEQGLPosting(posting.session(), &output, journal12()).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered[0].pages;
    EXPECT_TRUE(headerShows(pages.pages.front(), "General Ledger Summary of Equipment Posting"));
    EXPECT_EQ(columnText(pages, "DETAIL", "DESCRIPTIONSTRING"),
              (std::vector<std::string>{"Use Log (EX1) Maple Street", "Use Log (EX1)Job Not Found",
                                        "Use Log (EX1) Maintenance", "Use Log (TR2) Dump truck",
                                        "Use Log (EX1) Income Summary", "Other"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "SUBSIDIARY"),
              (std::vector<std::string>{"J 300 01-100E CO1", "J 999", "E EX1 REPAIRS", "E EX1 FUEL", "E EX1 .I", "None"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"),
              (std::vector<std::string>{"E/C 12-1", "E/C 12-2", "E/C 12-3", "E/C 12-4", "E/C 12-5", "E/C 12-6"}));
    // Quantities on the credit side change sign, so the 10 of the income line prints as -10.00.
    // Lines without a quantity print a blank and not 0.00.
    EXPECT_EQ(columnText(pages, "DETAIL", "SUBSIDIARYQUANTITY"),
              (std::vector<std::string>{"10.00", "", "", "", "-10.00", ""}));
    EXPECT_EQ(columnText(pages, "DETAIL", "MOD:DEBITAMOUNT"),
              (std::vector<std::string>{"90.00", "10.00", "40.00", "20.00", "", ""}));
    EXPECT_EQ(columnText(pages, "DETAIL", "MOD:CREDITAMOUNT"), (std::vector<std::string>{"", "", "", "", "160.00", ""}));
    // The debits add up to 90.00 + 10.00 + 40.00 + 20.00 = 160.00, equal to the income credit, so
    // no out-of-balance band follows.
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (std::vector<std::string>{"160.00"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (std::vector<std::string>{"160.00"}));
    EXPECT_TRUE(bandsNamed(pages, "OUTOFBALANCE").empty());
    EXPECT_EQ(posting.globals().REPORTFILTER.str(), "POSTING");
}

// The widest line of the summary: every column and caption prints whole, the journal to its
// fifteenth character.
TEST_F(EquipmentPostingReportTest, EveryColumnOfTheSummarysWidestLinePrintsWhole)
{
    // A credit is used because its quantity is negated, and the minus sign makes that column one
    // character wider than a debit would.
    data::GLTRANS::Record& line = glLine(9999999, 1234567, 12345, "C", "999999999999.99", "Fuel");
    line.AccountNumber = "888888888888";
    line.FiscalPeriodLabel = "JAN27";
    line.SubsidiaryID = "J";
    line.JobID = "2701";
    line.CostCode = "03-300";
    line.CostType = "M";
    line.ChangeOrder = "CO-001";
    line.SubsidiaryQuantity = dec("999999999.99");
    insertGLLine();
    RunJournals widest;
    widest.note(1234567);

    ASSERT_FALSE(PrintEQGLPosting(posting.session(), &output, widest).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered[0].pages;
    const std::vector<const report::PlacedBand*> lines = bandsNamed(pages, "DETAIL");
    ASSERT_EQ(lines.size(), 1u);
    // Two texts are cut at their column's limit. "E/C 1234567-12345" has 17 characters and keeps
    // 15, and "J 2701 03-300M CO-001" has 21 and keeps 20. The empty text is the debit column of a
    // credit line.
    const std::vector<std::string> expected{
        "888888888888", "JAN27", "11/04/24", "E/C 1234567-123", "FuelJob Not Found", "J 2701 03-300M CO-00",
        "-999,999,999.99", "", "999,999,999,999.99", "9999999"};
    EXPECT_EQ(lines.front()->texts(), expected);
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (std::vector<std::string>{"999,999,999,999.99"}));
    for (const char* caption : {"Account", "Period", "Date", "Journal", "Description", "Cost Disbursement", "Quantity",
                                "Debit", "Credit", "Record #"})
        EXPECT_TRUE(headerShows(pages.pages.front(), caption)) << caption;
}

TEST(EquipmentPostingSummaryNotes, TotalsThatDifferOrAnAdjustmentLinePrintTheirNote)
{
    struct Case {
        const char* name;
        const char* credit;
        const char* creditDescription;
        const char* note; // "" for none
    };
    // The cases separate the two reasons for a note. "Differ" is off by a single cent, 100.00
    // against 99.99. "Adjusted" has equal totals and gets its note from the description of the
    // adjustment line alone.
    for (const Case& c :
         {Case{"Differ", "99.99", "Use Log (EX1)", "This posting is out of balance."},
          Case{"Adjusted", "100.00", "Out of Balance Posting Adjustment", "This is an Out of Balance Posting."},
          Case{"Balanced", "100.00", "Use Log (EX1)", ""}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        RecordingReportOutput output;
        data::Table<data::GLTRANS>& journal = posting.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        for (int line = 1; line <= 2; ++line) {
            journal.clear();
            journal.rec().RecordID = line;
            journal.rec().JournalNo = Decimal(12);
            journal.rec().LineNo = Decimal(line);
            journal.rec().CreditDebit = line == 1 ? "D" : "C";
            journal.rec().Amount = dec(line == 1 ? "100.00" : c.credit);
            journal.rec().Description = line == 1 ? "Use Log (EX1)" : c.creditDescription;
            ASSERT_EQ(journal.tryInsert(), 0);
        }

        ASSERT_FALSE(PrintEQGLPosting(posting.session(), &output, journal12()).failed());

        ASSERT_EQ(output.delivered.size(), 1u);
        const std::vector<std::string> notes = columnText(output.delivered[0].pages, "OUTOFBALANCE", "OUTOFBALANCEMESSAGE");
        if (std::string(c.note).empty()) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u);
            // rfind with position 0 can only match at the very start, so the note must begin with
            // this sentence and may go on with more text.
            EXPECT_EQ(notes.front().rfind(c.note, 0), 0u) << notes.front();
        }
    }
}

// The summary lists the step's journal only: a run that wrote no ledger line prints an empty
// summary, never the last journal of an earlier run.
TEST_F(EquipmentPostingReportTest, ARunWithoutLedgerLinesPrintsAnEmptySummary)
{
    addGLLine(1, 11, 1, "D", "7.00"); // an earlier run's journal, the last in the ledger

    // An empty RunJournals stands for a run that noted no journal. Falling back to the last
    // journal in the ledger would list the 7.00 of journal 11.
    ASSERT_FALSE(PrintEQGLPosting(posting.session(), &output, RunJournals{}).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered[0].pages;
    EXPECT_TRUE(columnText(pages, "DETAIL", "JOURNALSTRING").empty());
    // The totals band prints even without lines, and there a zero shows as 0.00, unlike the blank
    // that a zero amount leaves on a detail line.
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (std::vector<std::string>{"0.00"}));
}

TEST_F(EquipmentPostingReportTest, AnEmptyLimitsTablePrintsNoSummary)
{
    // The summary needs a row in this table to print at all. The ledger line added next shows that
    // the missing row, and not an empty journal, is what leads to the message.
    removeRows(data::EQLIMITS::def());
    addGLLine(1, 12, 1, "D", "90.00");
    posting.port().expect("Nothing to Print.", 1);

    ASSERT_FALSE(PrintEQGLPosting(posting.session(), &output, journal12()).failed());

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(std::filesystem::exists(reportFile(2)));
    EXPECT_EQ(posting.globals().REPORTFILTER.str(), "POSTING");
}

// ---- The combined report ----

TEST_F(EquipmentPostingReportTest, TheCombinedReportPrintsTheJournalsNewestRowsByUnitAndDateThenTheLedgerOnANewPage)
{
    addGLLine(1, 12, 1, "D", "55.00");
    addGLLine(2, 12, 2, "C", "55.00");
    // This row has the journal, unit and kind of date that should print, yet it is left out
    // because a row of journal 11 was entered after it. Only the rows of journal 12 entered after
    // that foreign row are taken, whereas PrintEQPosting picks them up on both sides of one.
    addLogRow(eqUsage("EX1", makeDate(11, 3, 2024), "1", "10", 'I', "10.00", "10.00"), 12); // below journal 11
    addLogRow(eqUsage("EX1", makeDate(11, 3, 2024), "1", "11", 'I', "11.00", "11.00"), 11);
    addLogRow(eqUsage("TR2", makeDate(11, 2, 2024), "2", "20", 'I', "20.00", "20.00"), 12);
    addLogRow(eqUsage("EX1", makeDate(11, 4, 2024), "3", "30", 'I', "30.00", "30.00"), 12);
    addLogRow(eqUsage("EX1", makeDate(11, 1, 2024), "4", "40", 'I', "5.00", "5.00"), 12);

    ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), &output, journal12()).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintEQLogPostingReports");
    const report::PageModel& pages = output.delivered[0].pages;
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(bodyBandNames(pages),
              (std::vector<std::string>{"DETAILBAND", "DETAILBAND", "DETAIL3", "DETAILBAND", "DETAIL3", "DETAIL4",
                                        "GLDETAIL", "GLDETAIL", "TOTALS"}));
    // The rows come out by unit and then by date, not as entered: EX1 on 11/01 and 11/04, then TR2
    // on 11/02. The absent 11/03 would be either the older row of journal 12 or the row of journal
    // 11.
    EXPECT_EQ(columnText(pages, "DETAILBAND", "EQL:Date"), (std::vector<std::string>{"11/01/24", "11/04/24", "11/02/24"}));
    EXPECT_EQ(columnText(pages, "DETAILBAND", "EQL:EquipmentID"), (std::vector<std::string>{"EX1", "EX1", "TR2"}));
    // EX1 adds 5.00 + 30.00 = 35.00 and TR2 has 20.00, which gives the grand total of 55.00.
    // Including the older 10.00 row would make it 65.00.
    EXPECT_EQ(columnText(pages, "DETAIL3", "EQUIPTOTALNET"), (std::vector<std::string>{"35.00", "20.00"}));
    EXPECT_EQ(columnText(pages, "DETAIL4", "GRANDNET"), (std::vector<std::string>{"55.00"}));
    EXPECT_TRUE(pages.pages[1].bandsNamed("DETAILBAND").empty());
    EXPECT_EQ(pages.pages[1].bandsNamed("GLDETAIL").size(), 2u);

    const report::Page& usagePage = pages.pages[0];
    EXPECT_TRUE(headerShows(usagePage, "Equipment Usage Log Posted Journal"));
    EXPECT_TRUE(headerShows(usagePage, "Meter Readings"));
    // The page header follows the part being printed: meter captions on the usage page, debit and
    // credit captions on the ledger page. Each is checked for the absence of the other's captions
    // too.
    EXPECT_FALSE(headerShows(usagePage, "Debit"));
    const report::Page& ledgerPage = pages.pages[1];
    EXPECT_TRUE(headerShows(ledgerPage, "General Ledger Summary of Equipment Posting"));
    EXPECT_TRUE(headerShows(ledgerPage, "Debit"));
    EXPECT_FALSE(headerShows(ledgerPage, "Meter Readings"));
    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
}

TEST_F(EquipmentPostingReportTest, ACombinedReportWithoutRowsStillPrintsItsZeroTotalsAndTheLedger)
{
    addGLLine(1, 12, 1, "D", "55.00");

    ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), &output, journal12()).failed());

    ASSERT_EQ(output.delivered.size(), 1u);
    const report::PageModel& pages = output.delivered[0].pages;
    // Unlike PrintEQPosting, the combined report does not stop on an empty usage part. The
    // out-of-balance band appears because the ledger holds a debit of 55.00 and no credit.
    EXPECT_EQ(bodyBandNames(pages), (std::vector<std::string>{"DETAIL4", "GLDETAIL", "TOTALS", "OUTOFBALANCE"}));
    EXPECT_EQ(columnText(pages, "DETAIL4", "GRANDMETER"), (std::vector<std::string>{"0.00"}));
    EXPECT_EQ(pages.pageCount(), 2);
}

TEST_F(EquipmentPostingReportTest, AUserWithoutARowGetsNoCombinedReport)
{
    addGLLine(1, 12, 1, "D", "55.00");
    // The combined report depends on a row for the current user. With an id that has none it asks
    // "Nothing to Print." and writes no file, although the ledger line is there.
    posting.globals().USERID = "XYZ";
    posting.port().expect("Nothing to Print.", 1);

    ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), &output, journal12()).failed());

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(std::filesystem::exists(reportFile(1)));
}

TEST_F(EquipmentPostingReportTest, AnEmailAskedForByAnEarlierReportIsNotSentAgain)
{
    addGLLine(1, 12, 1, "D", "55.00");
    // Set as if an earlier report had left the request behind. The report clears it, so this run
    // sends nothing and the next one does not find it either.
    posting.globals().EMAILME = 1;

    ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), &output, journal12()).failed());

    EXPECT_EQ(posting.globals().EMAILME, 0);
    EXPECT_TRUE(output.emailed.empty());
}

TEST(EquipmentPostingReportDelay, AMissingOrZeroDelayBecomesTenAndIsWrittenBack)
{
    struct Case {
        const char* name;
        const char* stored; // nullptr: no key
        int delay;
        const char* afterwards;
    };
    // The stored text and the returned number are checked separately: a missing key and "0" both
    // return 10 and leave "10" in the file, while "5" is returned and left unchanged.
    for (const Case& c : {Case{"Missing", nullptr, 10, "10"}, Case{"Zero", "0", 10, "10"}, Case{"Five", "5", 5, "5"}}) {
        SCOPED_TRACE(c.name);
        EquipmentPostingCompany posting;
        IniFile settings(posting.dataFolder() / "CNSetup.ini");
        if (c.stored != nullptr) {
            ASSERT_TRUE(settings.set("Darnmoor Corlane", "PostingReportTimerDelay", c.stored));
        }

        EXPECT_EQ(loadPostingReportTimerDelay(posting.globals()), c.delay);

        // The settings object was created before the delay was loaded, so this read has to see a
        // value written to the file by other code in the meantime.
        EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay"), c.afterwards);
    }
}

TEST_F(EquipmentPostingReportTest, TheCombinedReportsPdfReadsAsTheJournalAndItsSummary)
{
    addJournalRows();
    // Record id 2 follows the line that addJournalRows wrote. It balances the 90.00 debit and
    // supplies the "E/C 12-2" looked for in the text below.
    addGLLine(2, 12, 2, "C", "90.00");

    ASSERT_FALSE(PrintEQLogPostingReports(posting.session(), nullptr, journal12()).failed());

    IniFile settings(posting.dataFolder() / "CNSetup.ini");
    // A new company has no delay stored, so finding 10 here shows that printing the combined
    // report loads the delay and writes the default back.
    EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay"), "10");
    // Reads the finished file instead of the page model, which shows that both parts, the usage
    // journal and the ledger summary, end up in the one PDF with digit 1.
    const std::string text = RunEndCompany::pdfText(reportFile(1));
    for (const char* expected : {"Equipment Usage Log Posted Journal", "Excavator 320", "Equipment Totals:",
                                 "Grand Totals:", "General Ledger Summary of Equipment Posting", "E/C 12-2"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace corlane::cormisc::testing
