// The account reconciliation file run of a check register: one file per checking account whose
// layout asks for one, staged by the register and put in place only after the commit (never
// for a preview, nothing left by a run that is not committed), an archive copy that never
// replaces an earlier one, each file's own totals and framing records, the checks that enter,
// the refusals that name their account, and the spreadsheet form read back cell by cell.

#include "ReconciliationCompany.h"

#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/PRTRANS.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::entriesOf;
using testsupport::readBytes;
using ReconNames = std::vector<std::string>;

// Drives a reconciliation run through the calls a check register makes: start it with a journal or
// a payroll account, add the checks, write the files, then publish them. The layouts, journal
// lines and bank data come from a test company, whose message port and desktop record what the run
// shows and opens. The tests read the bank folders between those calls, because the point at which
// a file appears matters as much as its bytes. Refusals must stop one account's file and leave the
// others alone. The archive name below is the one a run gives its copy when that name is still
// free.
const char* const ReconArchive = "202411051407.txt";

// Shares one company and one set of checks among the tests. The company is built anew for each
// test, so layouts and files do not carry over from one to the next.
class ReconciliationRunTest : public ::testing::Test {
protected:
    ReconciliationRunTest()
    {
        // The lines of account 1000 are parted by those of other accounts, so a run must gather an
        // account's checks by its number and not by their neighbourhood. The line of 2000 has no
        // check number.
        bank.addJournalLine("1000", "101");
        bank.addJournalLine("2000", "");
        bank.addJournalLine("1010", "7001");
        bank.addJournalLine("1000", "102");
        // Only 1000 and 1010 have bank data. The test of an account without it adds 1020 for that
        // reason.
        bank.addBank("1000", "091000019", "55512345");
        bank.addBank("1010", "091000022", "77700011");
    }

    fs::path file1000() const { return bank.folder("1000") / "Checks1000.txt"; }
    fs::path file1010() const { return bank.folder("1010") / "Checks1010.csv"; }

    // Account 1000: check number, amount in cents, and a file total of count and total; account
    // 1010: a CSV of check number, payee, and count and total.
    void addBothLayouts()
    {
        LayoutOptions fixed;
        fixed.fileTotal = true;
        // Each field is a code, a width of three digits and three letters. In >AMT010RZN the
        // amount is ten wide, set to the right and filled with zeros, and the closing N leaves out
        // the decimal point. The part after #R3 describes the file total record.
        bank.addLayout("1000", file1000().string(), ">CKN006RZN>AMT010RZN#R3>CNT003RZN>F_T010RZN", fixed);
        LayoutOptions csv;
        csv.orientation = "C";
        csv.fileTotal = true;
        // A width of 000 writes a value at its own length, as a separated file needs. The closing
        // Y of the total keeps the decimal point, which gives 25.50 where N would give 2550.
        bank.addLayout("1010", file1010().string(), ">CKN000LSN>PA1000LSN#R3>CNT000LSN>F_T000LSY", csv);
    }

    // Adds the two checks of 1000 around the one of 1010, so totals that leaked between accounts
    // would show. The amounts of 1000 are 100.00 and -10.00, a total of 90.00 over two checks;
    // 1010 has 25.50 over one. The comma in the payee of 1010 forces quotes in the CSV.
    void addTheJournalsChecks(ReconciliationRun& run)
    {
        run.addPayablesCheck("1000", 0, ReconciliationCompany::check("1000", "101", "100.00"));
        run.addPayablesCheck("1010", 0, ReconciliationCompany::check("1010", "7001", "25.50", "Acme, Inc"));
        run.addPayablesCheck("1000", 0, ReconciliationCompany::check("1000", "102", "-10.00"));
    }

    // A whole committed run of the journal's checks: started, filled, staged and put in place.
    void writeAndPublishTheJournalsChecks()
    {
        // The false marks a run that is no preview. The calls keep their order: the start reads
        // the layouts, the checks fill the lines, the writing stages the files and the publishing
        // stands for the commit.
        ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
        run.startPayables(CheckJournal);
        addTheJournalsChecks(run);
        run.writeFiles();
        run.publish(bank.desktop);
    }

    ReconciliationCompany bank;
};

TEST_F(ReconciliationRunTest, EachAccountGetsItsOwnFileOnlyOnceTheRunIsCommitted)
{
    addBothLayouts();
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    ASSERT_TRUE(run.hasFiles());
    addTheJournalsChecks(run);
    run.writeFiles();

    // Staging already knows the final names, yet neither the files nor the archive copy may be
    // seen under them before the publishing.
    EXPECT_EQ(run.stagedFiles(), (std::vector<fs::path>{file1000(), file1010()}));
    EXPECT_FALSE(fs::exists(file1000()));
    EXPECT_FALSE(fs::exists(file1010()));
    EXPECT_FALSE(fs::exists(bank.folder("1000") / ReconArchive));

    run.publish(bank.desktop);
    // The counts and totals of each file are its own account's.
    const std::string fixed = "000101" "0000010000\r\n"
                              "000102" "-000001000\r\n"
                              "002" "0000009000\r\n";
    // The sign comes before the filling zeros: -10.00 is -000001000 in ten places. The negative
    // check is counted like the other, so the total record reads 002 and 0000009000.
    EXPECT_EQ(readBytes(file1000()), fixed);
    EXPECT_EQ(readBytes(file1010()), "7001,\"Acme, Inc\"\r\n1,25.50\r\n");
    EXPECT_EQ(readBytes(bank.folder("1000") / ReconArchive), fixed);
    EXPECT_EQ(entriesOf(bank.folder("1000")), (ReconNames{ReconArchive, "Checks1000.txt"}));
    // The bank's files are the owner's and the office group's, never the world's.
    EXPECT_EQ(ReconciliationCompany::permissionsOf(file1000()), 0660u);
    EXPECT_EQ(ReconciliationCompany::permissionsOf(bank.folder("1000") / ReconArchive), 0660u);
    // The desktop is asked to open the two files themselves and not their archive copies.
    EXPECT_EQ(bank.desktop.opened, (ReconNames{file1000().string(), file1010().string()}));
    EXPECT_EQ(bank.port().shown().size(), 0u);
}

TEST_F(ReconciliationRunTest, APreviewWritesNoFile)
{
    addBothLayouts();
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, true);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    run.writeFiles();
    // Writing and publishing are called here just as in a committed run; the run itself has to
    // know that it is a preview and do nothing in both.
    EXPECT_TRUE(run.stagedFiles().empty());
    run.publish(bank.desktop);
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{});
    EXPECT_EQ(entriesOf(bank.folder("1010")), ReconNames{});
    EXPECT_TRUE(bank.desktop.opened.empty());
    EXPECT_EQ(run.detailLines("1000").size(), 2u); // the register still builds its lines
}

TEST_F(ReconciliationRunTest, ARunThatIsNotCommittedLeavesNothingBehind)
{
    addBothLayouts();
    {
        // The inner block ends the run without a publish. The folders are read after it, since the
        // run's destructor is what has to clear the staged files away.
        ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
        run.startPayables(CheckJournal);
        addTheJournalsChecks(run);
        run.writeFiles();
        ASSERT_EQ(run.stagedFiles().size(), 2u);
    }
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{});
    EXPECT_EQ(entriesOf(bank.folder("1010")), ReconNames{});
}

TEST_F(ReconciliationRunTest, AnArchiveCopyNeverReplacesAnEarlierOne)
{
    addBothLayouts();
    // Both names are taken beforehand, and they are treated differently: the archive copy moves
    // aside to a name ending in -2, while the bank's file itself is replaced.
    testsupport::writeBytes(bank.folder("1000") / ReconArchive, "earlier run\r\n");
    testsupport::writeBytes(file1000(), "earlier file\r\n");
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    run.writeFiles();
    EXPECT_EQ(readBytes(file1000()), "earlier file\r\n"); // until the commit
    run.publish(bank.desktop);

    EXPECT_EQ(readBytes(bank.folder("1000") / ReconArchive), "earlier run\r\n");
    // The new archive copy is compared with the published file, so it must hold this run's bytes
    // under the second name.
    EXPECT_EQ(readBytes(bank.folder("1000") / "202411051407-2.txt"), readBytes(file1000()));
    EXPECT_NE(readBytes(file1000()), "earlier file\r\n");
}

TEST_F(ReconciliationRunTest, OnlyLayoutsThatAskForAFileGetOne)
{
    // Three separate reasons for no file: a layout not meant for every run, a layout with a blank
    // file name, and an account without a check in the journal.
    LayoutOptions notEveryRun;
    notEveryRun.everyRun = false;
    bank.addLayout("1000", file1000().string(), ">CKN006RZN", notEveryRun);
    bank.addLayout("1010", "", ">CKN006RZN");
    // The file would lie in the folder of 1010, so the listing of that folder at the end would
    // also reveal this one.
    bank.addLayout("1020", (bank.folder("1010") / "Other.txt").string(), ">CKN006RZN"); // no check in the run
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    // The answer is known once the run has started, before a check is added. The later calls must
    // still be harmless when there is nothing to write.
    EXPECT_FALSE(run.hasFiles());
    addTheJournalsChecks(run);
    run.writeFiles();
    run.publish(bank.desktop);
    EXPECT_TRUE(run.detailLines("1000").empty());
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{});
    EXPECT_EQ(entriesOf(bank.folder("1010")), ReconNames{});
}

// Tries each kind of payment with the handwritten option on or off. Kind 0 enters without the
// option, kind 1 enters only with it, and kind 2 stays out even with it. A kind 1 check numbered
// exactly Card stays out too, but Card 1 enters, so the whole number is compared and not its
// beginning.
TEST_F(ReconciliationRunTest, ChecksEnterByTheirKindOfPayment)
{
    struct Case {
        int handCheck;
        const char* checkNo;
        bool handwrittenIncluded;
        bool enters;
    };
    for (const Case& c : std::vector<Case>{{0, "101", false, true},
                                           {1, "101", false, false},
                                           {1, "101", true, true},
                                           {1, "Card", true, false},
                                           {1, "Card 1", true, true},
                                           {2, "101", true, false}}) {
        // A new company for each case keeps the layouts apart; in a shared one the first layout of
        // the account would decide the later cases as well.
        ReconciliationCompany company;
        company.addJournalLine("1000", "101");
        LayoutOptions options;
        options.handwritten = c.handwrittenIncluded;
        // The field is filled with blanks and is six wide, which Card 1 fills exactly.
        company.addLayout("1000", (company.folder("1000") / "Checks.txt").string(), ">CKN006RSN", options);
        ReconciliationRun run(company.session(), ReconciliationSource::Payables, false);
        run.startPayables(CheckJournal);
        run.addPayablesCheck("1000", c.handCheck, ReconciliationCompany::check("1000", c.checkNo, "1.00"));
        EXPECT_EQ(run.detailLines("1000").size(), c.enters ? 1u : 0u)
            << c.handCheck << " " << c.checkNo << " " << c.handwrittenIncluded;
    }
}

TEST_F(ReconciliationRunTest, FramingRecordsStandAroundTheDetailLinesAtTheRecordLength)
{
    LayoutOptions options;
    options.recordLength = 40;
    // All four framing records are asked for. The layout describes them as #R2 for the account
    // total, #R3 for the file total, #R4 for the transmission header and #R5 for the file header,
    // which is not the order in which they are written.
    options.transmissionHeader = options.fileHeader = options.accountTotal = options.fileTotal = true;
    options.dateFormat = "yymmdd";
    bank.addLayout("1000", file1000().string(),
                   ">CKN006RZN>CKD006LSN#R2>USD002LSNAT>ACT010RZN>A_T010RZY#R3>USD002LSNFT>CNT004RZN"
                   "#R4>USD002LSNTH>BNK009RZN#R5>USD002LSNFH>FLD006LSN",
                   options);
    writeAndPublishTheJournalsChecks();

    // Fills a line with blanks to the record length of 40 and adds the line break, which does not
    // count towards the length. The line passed in may not be longer than 40.
    const auto padded = [](std::string line) { return line.append(40 - line.size(), ' ') + "\r\n"; };
    // The order is transmission header, file header, checks, account total, file total. In the
    // account total, account 55512345 becomes 0055512345, and the total of 90.00 becomes
    // 0000090.00, where the decimal point takes one of the ten places.
    EXPECT_EQ(readBytes(file1000()), padded("TH091000019") + padded("FH241105") + padded("000101241104") +
                                         padded("000102241104") + padded("AT00555123450000090.00") +
                                         padded("FT0002"));
    EXPECT_EQ(entriesOf(bank.folder("1010")), ReconNames{}); // 1010 has no layout
}

TEST_F(ReconciliationRunTest, AnAccountWhoseChecksAllStayOutStillGetsItsFramingRecords)
{
    LayoutOptions options;
    options.fileHeader = options.fileTotal = true;
    bank.addLayout("1000", file1000().string(), ">CKN006RZN#R3>CNT003RZN>F_T008RZN#R5>USD004LSNHEAD", options);
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    // The account is in the journal and so has its file, although its only added check is kept out
    // by the handwritten option.
    run.addPayablesCheck("1000", 1, ReconciliationCompany::check("1000", "101", "100.00")); // handwritten, not included
    run.writeFiles();
    run.publish(bank.desktop);
    // Eleven zeros: a count of 000 followed by a total of 00000000.
    EXPECT_EQ(readBytes(file1000()), "HEAD\r\n00000000000\r\n");
}

TEST_F(ReconciliationRunTest, ASecondLayoutRowOfAnAccountIsNotMixedIntoItsLines)
{
    bank.addLayout("1000", file1000().string(), ">CKN006RZN");
    bank.addLayout("1000", (bank.folder("1000") / "Second.txt").string(), ">AMT008RZN");
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    // The lines hold check numbers alone. Had the second row been used as well, amounts of eight
    // digits would appear among them or a second file would be staged.
    EXPECT_EQ(run.detailLines("1000"), (ReconNames{"000101", "000102"}));
    run.writeFiles();
    EXPECT_EQ(run.stagedFiles(), std::vector<fs::path>{file1000()});
}

TEST_F(ReconciliationRunTest, AFileNameOutsideItsFolderIsRefusedNamingTheAccount)
{
    // The name starts in the account's folder and leaves it through the parent, so the file would
    // land beside the bank folders.
    bank.addLayout("1000", (bank.folder("1000") / ".." / "Elsewhere.txt").string(), ">CKN006RZN");
    // The first option is the orientation, here C for a CSV.
    bank.addLayout("1010", file1010().string(), ">CKN000LSN", {"C"});
    // The expected message is set before the run, and a remaining count of zero afterwards proves
    // that it was shown.
    bank.port().expect("checking account 1000 is not written: its file name", 1);
    writeAndPublishTheJournalsChecks();
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_FALSE(fs::exists(bank.folder("1000").parent_path() / "Elsewhere.txt"));
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{});
    // The refusal of 1000 does not stop the file of 1010.
    EXPECT_EQ(readBytes(file1010()), "7001\r\n");
}

TEST_F(ReconciliationRunTest, ANumberTooLongForItsFieldRefusesThatAccountsFile)
{
    // Without its decimal point 100.00 is 10000, five digits for a field of four. A number is
    // refused instead of cut, since a cut amount would still look like a valid one.
    bank.addLayout("1000", file1000().string(), ">CKN006RZN>AMT004RZN");
    bank.addLayout("1010", file1010().string(), ">CKN000LSN", {"C"});
    bank.port().expect("checking account 1000 is not written: check 101: the Amount 10000 is longer", 1);
    writeAndPublishTheJournalsChecks();
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_FALSE(fs::exists(file1000()));
    EXPECT_EQ(readBytes(file1010()), "7001\r\n");
}

TEST_F(ReconciliationRunTest, AnAccountWithoutBankDataGetsAWarningAndNoFile)
{
    bank.addJournalLine("1020", "9001");
    // The folder is made here so that the listing at the end proves that nothing was written, and
    // not merely that there was nowhere to write.
    fs::create_directories(bank.folder("1020"));
    // The bank account number is the field that cannot be filled, because 1020 was given no bank
    // data.
    bank.addLayout("1020", (bank.folder("1020") / "Checks.txt").string(), ">ACT010RZN>CKN006RZN");
    bank.port().expect("checking account 1020 is not written: check 9001: the checking account has no bank", 1);
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    run.addPayablesCheck("1020", 0, ReconciliationCompany::check("1020", "9001", "5.00"));
    run.writeFiles();
    run.publish(bank.desktop);
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_EQ(entriesOf(bank.folder("1020")), ReconNames{});
}

TEST_F(ReconciliationRunTest, ACopyThatFailsIsShownWithTheFilesName)
{
    // The folder inside the account's folder does not exist, so the file cannot be put there. The
    // message must carry the full path, and a file that was not placed must not be opened.
    const fs::path missing = bank.folder("1000") / "missing" / "Checks.txt";
    bank.addLayout("1000", missing.string(), ">CKN006RZN");
    bank.port().expect(missing.string(), 1);
    writeAndPublishTheJournalsChecks();
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_TRUE(bank.desktop.opened.empty());
}

TEST_F(ReconciliationRunTest, ABlankFileTypeIsKeptAsFixedLength)
{
    const std::uint32_t id = bank.addLayout("1000", file1000().string(), ">CKN006RZN", {""});
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    // The row is read back from the table by its key after the buffer is cleared, so the F must
    // have been stored by the start of the run and not just held in memory.
    data::Table<data::JCLIMITS>& limits = bank.session().access<data::JCLIMITS>();
    limits.clear();
    limits.rec().LimitID = id;
    ASSERT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
    EXPECT_EQ(limits.rec().ORIENTATION.str(), "F");
}

TEST_F(ReconciliationRunTest, ASpreadsheetLayoutIsAWorkbookPutInPlaceAfterTheCommit)
{
    LayoutOptions options;
    options.orientation = "S";
    options.fileTotal = true;
    options.recordLength = 30; // blanks after the last tab are no cell
    // The layout names an .xls file, but the workbook is written as .xlsx. Files of both names are
    // put there first: they stay until the publishing, and then the old .xls goes and the .xlsx is
    // replaced.
    bank.addLayout("1000", (bank.folder("1000") / "Checks.xls").string(),
                   ">CKN000LSN>AMT000LSY>PA1000LSN#R3>CNT000LSN>VOD000LSN>F_T000LSY", options);
    testsupport::writeBytes(bank.folder("1000") / "Checks.xls", "older xls");
    testsupport::writeBytes(bank.folder("1000") / "Checks.xlsx", "older xlsx");
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    run.writeFiles();
    EXPECT_EQ(readBytes(bank.folder("1000") / "Checks.xls"), "older xls");
    run.publish(bank.desktop);

    const fs::path workbook = bank.folder("1000") / "Checks.xlsx";
    // The VOD field is blank in the total record and leaves no cell B3, yet it keeps its column,
    // so the total stands in C3. Numbers are read back as text with their two decimals.
    const std::map<std::string, std::string> cells{{"A1", "101"},  {"B1", "100.00"}, {"C1", "Acme Supply"},
                                                   {"A2", "102"},  {"B2", "-10.00"}, {"C2", "Acme Supply"},
                                                   {"A3", "2"}, {"C3", "90.00"}};
    EXPECT_EQ(testsupport::xlsxTextCells(workbook), cells);
    EXPECT_EQ(ReconciliationCompany::permissionsOf(workbook), 0660u);
    // The workbook stands alone in the folder, so a spreadsheet gets no archive copy.
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{"Checks.xlsx"});
    EXPECT_EQ(bank.desktop.opened, ReconNames{workbook.string()});
}

TEST_F(ReconciliationRunTest, PayrollChecksTakeTheFirstLayoutOfTheRunsAccount)
{
    // The run must use this row and not the second one. The options give the orientation, no
    // record length and the date format that prints the check date as 110424.
    bank.addLayout("1000", file1000().string(), ">CKN015LSN>AMT008RZN>PA1010LSN>PA2004LSN>CKD006LSN", {"F", 0, "mmddyy"});
    bank.addLayout("1000", (bank.folder("1000") / "Second.txt").string(), ">AMT008RZN");
    ReconciliationRun run(bank.session(), ReconciliationSource::Payroll, false);
    run.startPayroll("1000");
    ASSERT_TRUE(run.hasFiles());
    ReconciliationCheck printed = ReconciliationCompany::check("1000", "5001", "812.40", "Jane Doe");
    ReconciliationCheck deposit = ReconciliationCompany::check("1000", "5002", "100.00", "John Roe");
    ReconciliationCheck longDeposit = ReconciliationCompany::check("1000", "123456789", "1.00", "Al Poe");
    ReconciliationCheck transfer = ReconciliationCompany::check("1000", "DD0001", "50.00", "Ann Lee");
    run.addPayrollCheck(false, printed);
    // A direct deposit changes the check passed in, so the caller sees the marked number too. 5002
    // becomes 5002 (DDep), while 123456789 would need 16 characters with the mark and is cut to
    // 15.
    run.addPayrollCheck(true, deposit);
    run.addPayrollCheck(true, longDeposit);
    // The check numbered DD0001 is added like a printed one but must leave no detail line.
    run.addPayrollCheck(false, transfer);
    EXPECT_EQ(deposit.checkNo, "5002 (DDep)");
    EXPECT_EQ(longDeposit.checkNo, "123456789 (DDep");
    // The second payee of a payroll check is a blank field of its length.
    EXPECT_EQ(run.detailLines("1000"), (ReconNames{"5001           00081240Jane Doe      110424",
                                              "5002 (DDep)    00010000John Roe      110424",
                                              "123456789 (DDep00000100Al Poe        110424"}));
    run.writeFiles();
    run.publish(bank.desktop);
    EXPECT_EQ(entriesOf(bank.folder("1000")), (ReconNames{ReconArchive, "Checks1000.txt"}));
}

TEST_F(ReconciliationRunTest, WorkFilesArePrivateAndGoneWhenTheRunEnds)
{
    addBothLayouts();
    testsupport::TempFolder temporary;
    const char* const kept = std::getenv("TMPDIR");
    // The value is copied before it is changed, because the pointer from getenv may no longer hold
    // the old text after setenv.
    const std::string earlier = kept != nullptr ? kept : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    {
        // The run lives in an inner block so that it ends before its temporary folder is listed
        // again.
        ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
        run.startPayables(CheckJournal);
        addTheJournalsChecks(run);
        run.writeFiles();
        // The run makes one folder of its own below TMPDIR, open to its owner alone.
        const ReconNames folders = entriesOf(temporary.path());
        ASSERT_EQ(folders.size(), 1u);
        EXPECT_EQ(ReconciliationCompany::permissionsOf(temporary.path() / folders[0]), 0700u);
        EXPECT_EQ(entriesOf(temporary.path() / folders[0]), ReconNames{}); // each work file removed once staged
    }
    if (kept != nullptr)
        ::setenv("TMPDIR", earlier.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(entriesOf(temporary.path()), ReconNames{});
    EXPECT_EQ(entriesOf(bank.folder("1000")), ReconNames{});
}

TEST_F(ReconciliationRunTest, TheRegistersRecordBuffersAreLeftAsTheyWere)
{
    addBothLayouts();
    // The run reads these tables through the same session as the register. It must put back
    // whatever the register had in the record buffers, or the register would go on with another
    // record's values.
    bank.session().rec<data::GLTRANS>().CheckNo = "REGISTER";
    bank.session().rec<data::GLBANK>().Account = "EFT-ACCOUNT";
    bank.session().rec<data::JCLIMITS>().Report = "Kept";
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    run.writeFiles();
    EXPECT_EQ(bank.session().rec<data::GLTRANS>().CheckNo.str(), "REGISTER");
    EXPECT_EQ(bank.session().rec<data::GLBANK>().Account.str(), "EFT-ACCOUNT");
    EXPECT_EQ(bank.session().rec<data::JCLIMITS>().Report.str(), "Kept");
}

TEST_F(ReconciliationRunTest, ALineLongerThanTheWorkFileHoldsRefusesItsAccountsFile)
{
    // Six characters of check number, five blank fields of 250 and the two letters XX make 6 +
    // 1250 + 2 = 1258, the length named in the message.
    std::string layout = ">CKN006RZN";
    for (int field = 0; field < 5; ++field)
        layout += ">UNU250LSN";
    layout += ">USD002LSNXX";
    bank.addLayout("1000", file1000().string(), layout);
    bank.port().expect("checking account 1000 is not written: check 101: its line of 1258 characters", 1);
    ReconciliationRun run(bank.session(), ReconciliationSource::Payables, false);
    run.startPayables(CheckJournal);
    addTheJournalsChecks(run);
    // The refusal comes while the files are written, so it is expected here without a publish.
    run.writeFiles();
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_TRUE(run.stagedFiles().empty());
}

TEST_F(ReconciliationRunTest, AFileTheDesktopCannotOpenIsNamedInAMessage)
{
    bank.addLayout("1000", file1000().string(), ">CKN006RZN");
    // The desktop now reports that it could not open the file. That is only a message to the user;
    // the file is already in place and stays there.
    bank.desktop.result = false;
    bank.port().expect("No program associated with this file|" + file1000().string(), 1);
    writeAndPublishTheJournalsChecks();
    EXPECT_EQ(bank.port().remaining(), 0u);
    EXPECT_TRUE(fs::exists(file1000()));
}

TEST(PayrollRunCheckingAccount, FirstRowOrFirstNonBlank)
{
    ReconciliationCompany company;
    data::Table<data::PRTRANS>& transactions = company.session().access<data::PRTRANS>();
    ASSERT_EQ(transactions.tryOpen(), 0);
    // The first row of journal 77 has a blank account, which tells the two ways of asking apart.
    const std::vector<std::pair<int, const char*>> rows{{1, ""}, {2, "1010"}, {3, "1000"}};
    for (const auto& [id, account] : rows) {
        transactions.clear();
        transactions.rec().TransID = static_cast<std::uint32_t>(id);
        transactions.rec().PaidJournalNo = 77;
        transactions.rec().CheckingAccount = account;
        ASSERT_EQ(transactions.tryInsert(), 0);
    }
    // With false the first row decides even when its account is blank; with true blank rows are
    // passed over and 1010 is found before 1000. Journal 78 has no rows and gives an empty text.
    EXPECT_EQ(payrollRunCheckingAccount(company.session(), 77, false), "");
    EXPECT_EQ(payrollRunCheckingAccount(company.session(), 77, true), "1010");
    EXPECT_EQ(payrollRunCheckingAccount(company.session(), 78, true), "");
}

} // namespace
} // namespace corlane::cormisc::testing
