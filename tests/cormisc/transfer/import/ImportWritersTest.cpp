// The import run over a test company: rows read from text, written by the writers of jobs,
// cost codes and accounts in one transaction; the refusals and roll-backs that keep a run all
// or nothing.

#include "cordata/FaultInjector.h"
#include "cormisc/transfer/import/ImportWritersFixture.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/DROPLIST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRWC.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportAssets.h"
#include "cormisc/transfer/import/ImportJobs.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "cormisc/transfer/import/WriteImportRows.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

TEST_F(ImportWritersTest, CostCodeRowsKeepCodeTypeAndAmount)
{
    // A list value is the cost code followed by its one-letter type. The last argument is the code
    // length, which readCostCodeRow needs again to find where the code ends and the type begins.
    EXPECT_EQ(costCodeListValue("010100", 'M', 6), "010100M");
    std::uint32_t cents = 0;
    ASSERT_TRUE(costCodeCents(*Decimal::parse("1500.00"), cents));
    EXPECT_EQ(cents, 150000u);
    const SourceCostCode back = readCostCodeRow("010100M", cents, 6);
    EXPECT_EQ(back.costCode, "010100");
    EXPECT_EQ(back.costType, 'M');
    EXPECT_EQ(back.amount, *Decimal::parse("1500.00"));

    struct Case {
        const char* amount;
        bool kept;
    };
    // The cents must fit an unsigned 32-bit number, whose highest value 4294967295 is 42949672.95;
    // one cent more is refused. A negative amount is refused too, and so is 1.005, because half a
    // cent would have to be rounded away.
    for (const Case c : {Case{"0", true}, Case{"42949672.95", true}, Case{"42949672.96", false}, Case{"-1", false},
                         Case{"1.005", false}}) {
        std::uint32_t value = 0;
        EXPECT_EQ(costCodeCents(*Decimal::parse(c.amount), value), c.kept) << c.amount;
    }
}

TEST_F(ImportWritersTest, NewCostCodesTakeTheCompanyDefaultsAndOnlyKnownPayrollCodes)
{
    // Puts one payroll class on file, so that 5403 is a known code in the lines below while 9999
    // and GL77 are not.
    data::Table<data::PRWC>& classes = session().access<data::PRWC>();
    ASSERT_EQ(classes.open(), 0);
    classes.clear();
    classes.rec().WCID = "5403";
    ASSERT_EQ(classes.insert(), 0);
    // The values of a line follow the groups of the layout: cost code, description, then the two
    // payroll codes.
    const ImportSource source = addSource("Cost Codes", "CC06DE40WC08GL08");
    ASSERT_EQ(import(source, {"010100,Footings,5403,GL77", "020000,Framing,9999,", "0301,Too short,,"}),
              ImportEnd::Completed);
    EXPECT_EQ(endText, "Import Complete");
    ASSERT_EQ(dropped.size(), 1u);
    // Dropped lines are counted from 1 in the text as given. The third line is dropped while
    // reading, as 0301 has 4 characters and COSTCODELEN asks for 6; the two lines before it are
    // still imported and the run counts as completed.
    EXPECT_EQ(dropped[0].line, 3);
    EXPECT_EQ(dropped[0].reason, "the cost code \"0301\" is not 6 characters long");
    const Strings codes = rowsOf<data::JCCODE>(data::JCCODE::KeyCostCode, [](const data::JCCODE::Record& c) {
        return clip(c.CostCode.str()) + "|" + clip(c.DESCRIPTION.str()) + "|" + clip(c.LaborCode1.str()) + "|" +
               clip(c.LaborCode2.str()) + "|" + clip(c.LaborAccount.str()) + "|" + clip(c.BurdenAccount.str()) +
               "|" + std::to_string(c.LaborPercent) + "|" + std::to_string(c.Imported);
    });
    // The accounts 510000 and 560000 and the 10 percent come from the company's settings, since
    // the lines give none. Unknown payroll codes leave their fields blank without dropping the
    // line: GL77 is missing from the first row and 9999 from the second.
    EXPECT_EQ(codes, (Strings{"010100|Footings|5403||510000|560000|10.000000|1",
                              "020000|Framing|||510000|560000|10.000000|1"}));
    // An existing code is left as it is.
    ASSERT_EQ(import(source, {"010100,Changed,,"}), ImportEnd::Completed);
    EXPECT_EQ(rowsOf<data::JCCODE>(data::JCCODE::KeyCostCode,
                                   [](const data::JCCODE::Record& c) { return clip(c.DESCRIPTION.str()); }),
              (Strings{"Footings", "Framing"}));
}

TEST_F(ImportWritersTest, AccountsGetTheirSideTypeAndOneBalancePerPeriod)
{
    // The four one-character columns after the description give the side and three yes or no
    // answers. The lines mix Y, N, 1, 0, T, blanks and lower case, so that each spelling passes
    // through the reader once.
    const ImportSource source = addSource("GLAccounts", "AN10DE40DC01CY01SY01KY01");
    ASSERT_EQ(import(source,
                     {"1000-00,Cash,d,Y,N,Y", "4000-00,Sales,c,Y,Y,N", "5000-00,Costs,,N,N,N", "ABC,Bad,D,,,",
                      "1100-001,Long,X,1,0,T"}),
              ImportEnd::Completed);
    // The run leaves the number of accounts it added in this global. Five lines less the dropped
    // ABC make 4.
    EXPECT_EQ(session().globals().DECIMALVARIABLE.value(), Decimal(4));
    const Strings accounts = rowsOf<data::GLMASTER>(data::GLMASTER::KeyAccount, [](const data::GLMASTER::Record& a) {
        return clip(a.AccountNumber.str()) + "|" + clip(a.DebitCredit.str()) + "|" + clip(a.AccountType.str()) + "|" +
               std::to_string(a.CheckingAccount) + "|" + std::to_string(a.Active);
    });
    // A blank or unknown side becomes D, as for 5000-00 and the X of 1100-001. That last number is
    // also longer than its second segment allows and is cut to 110000. When both the CY and SY
    // columns say yes, the type is S, as for 4000-00; when neither does, it is U.
    EXPECT_EQ(accounts, (Strings{"100000|D|C|1|1", "110000|D|C|1|1", "400000|C|S|0|1", "500000|D|U|0|1"}));
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].line, 4);
    // Each new account gets a balance row for each of the 13 fiscal periods, 52 in all. The same
    // figure after the second import shows that an existing account gets no further ones.
    EXPECT_EQ(session().access<data::GLBAL>().records(), 4 * 13);
    // Existing accounts are neither changed nor counted.
    ASSERT_EQ(import(source, {"1000-00,Changed,C,N,N,N"}), ImportEnd::Completed);
    EXPECT_EQ(session().globals().DECIMALVARIABLE.value(), Decimal(0));
    EXPECT_EQ(session().access<data::GLBAL>().records(), 4 * 13);
}

TEST_F(ImportWritersTest, AutomaticJobNumbers)
{
    struct Case {
        const char* next;
        std::uint32_t step;
        const char* job;
        const char* after;
    };
    // The digits at the end are advanced by the step and keep their width, and the text before
    // them stays: J0099 + 1 is J0100 and AB-07 + 5 is AB-12. J9999 has no successor within its
    // four digits, so the result is empty instead of a longer number.
    for (const Case c : {Case{"J0099", 1, "J0100", ""}, Case{"00045", 1, "00046", ""}, Case{"J9999", 1, "", ""},
                         Case{"J0098", 2, "J0100", ""}, Case{"AB-07", 5, "AB-12", ""}})
        EXPECT_EQ(advanceJobNumber(c.next, c.step, 5), c.job) << c.next;

    // The stored number is the next one to hand out, not the last one used, so the first automatic
    // job is J0099 itself.
    setNextJobNumber("J0099", 1);
    const ImportSource source = addSource("Jobs", "J#05JN40");
    // J0100 is taken already: the automatic numbers go past it.
    ASSERT_EQ(import(source, {"J0100,Existing job"}), ImportEnd::Completed);
    ASSERT_EQ(import(source, {",First auto", ",Second auto"}), ImportEnd::Completed);
    // After J0099 the counter stands at J0100, which the first import has taken, so the second
    // automatic job becomes J0101. The jobs are listed by job number, which puts the existing job
    // between the two.
    EXPECT_EQ(jobs(), (Strings{"J0099|First auto|0.00|0||400000|0.00", "J0100|Existing job|0.00|0||400000|0.00",
                               "J0101|Second auto|0.00|0||400000|0.00"}));
    // The advanced number is stored with the jobs. It is one past J0101, ready for the next
    // import.
    EXPECT_EQ(nextJobNumber(), "J0102");
}

TEST_F(ImportWritersTest, UsedUpJobNumbersStopTheRunWithNothingWritten)
{
    // J9999 can still be given to one job. Advancing it leaves no next number, so the first line
    // succeeds and the second finds nothing to take.
    setNextJobNumber("J9999", 1);
    const ImportSource source = addSource("Jobs", "J#05JN40");
    ASSERT_EQ(import(source, {",Takes J9999", ",Has none left"}), ImportEnd::Stopped);
    // The two blanks in the message enclose the next job number, which is empty by then.
    EXPECT_EQ(endText, "Line 2 could not be imported: the automatic job numbers are used up (the next job number  "
                       "has no following number); set a new next job number|Nothing was imported.");
    EXPECT_EQ(jobs(), Strings{});
    // The counter is part of the same transaction as the jobs: its advance past J9999 is undone
    // together with the first line's job.
    EXPECT_EQ(nextJobNumber(), "J9999");
}

TEST_F(ImportWritersTest, JobsWithCustomersTypesContractsAndBudgetLines)
{
    // Customer 7 is on file under the external id ACME, so the first line can name its customer by
    // that id and leave the number blank.
    data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
    ASSERT_EQ(customers.open(), 0);
    customers.clear();
    customers.rec().CUSTOMERID = 7;
    customers.rec().ExternalID = "ACME";
    ASSERT_EQ(customers.insert(), 0);
    // Department 20 is the one on file, so it reaches the accounts of the first job, while the 99
    // of the second line is ignored.
    data::Table<data::GLDEP>& departments = session().access<data::GLDEP>();
    ASSERT_EQ(departments.open(), 0);
    departments.clear();
    departments.rec().DepartmentID = "20";
    ASSERT_EQ(departments.insert(), 0);
    // Cost code 010100 is on file with a material account and no subcontract account; 999999, used
    // below, is not on file at all. The budget lines show what each case does to the account and
    // the description.
    data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
    ASSERT_EQ(codes.open(), 0);
    codes.clear();
    codes.rec().CostCode = "010100";
    codes.rec().DESCRIPTION = "Footings";
    codes.rec().MaterialAccount = "520100";
    ASSERT_EQ(codes.insert(), 0);

    const ImportSource source = addSource("Jobs", "J#05JN40C113C213JU05JX20JT12DI03");
    // A list row belongs to a source by its id, and the default budget is kept under id 0 for all
    // sources. The value holds the cost code, its type and, in the default budget, a group:
    // 010100SSUB is code 010100, type S, group SUB.
    addListRow(CostCodeListFile, source.id, CostCodeListType, "010100M", 150000);
    addListRow(CostCodeListFile, source.id, CostCodeListType, "999999L", 2500);
    addListRow(DefaultBudgetFile, 0, "", "010100SSUB", 40000);
    ASSERT_EQ(import(source, {"10001,Clinic,1000.00,0,,ACME,Institutional,20",
                              "10002,Warehouse,500,750,3,,industrial,99", "10003,Office,,,,NOBODY,Private,",
                              "1004,Too short,,,,,,"}),
              ImportEnd::Completed);
    // A C2 amount other than 0 is the current contract, and C1 is used otherwise: 1000.00 for the
    // first job, 750.00 and not 500 for the second. Customer 3 is kept as given, while the unknown
    // NOBODY leaves 0. Institutional becomes I, industrial N, and Private a blank type. The total
    // 1525.00 is 1500.00 + 25.00 from the source's own list; the 400.00 of the default budget is
    // not in it.
    EXPECT_EQ(jobs(), (Strings{"10001|Clinic|1000.00|7|I|400020|1525.00", "10002|Warehouse|750.00|3|N|400000|1525.00",
                               "10003|Office|0.00|0||400000|1525.00"}));
    const Strings lines = budgetLines();
    // Three jobs with three budget lines each: two from the source's cost code list and one from
    // the default budget.
    EXPECT_EQ(lines.size(), 9u);
    // The cost code's own material account 520100 is used before the company's 520000, and
    // department 20 goes into its second segment, giving 520120.
    EXPECT_EQ(lines[0], "10001|010100|M||1500.00|520120|Footings");
    // The cost code is on file without a subcontract account, and the line stays blank instead of
    // taking the company's 530000.
    EXPECT_EQ(lines[1], "10001|010100|S|SUB|400.00||Footings");
    // With no cost code on file there is no description, and the account is the company's labor
    // account 510000 with department 20.
    EXPECT_EQ(lines[2], "10001|999999|L||25.00|510020|");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].reason, "the job number \"1004\" is not 5 characters long");
}

TEST_F(ImportWritersTest, ExistingJobsAreSkippedAndCountedOrMerged)
{
    const ImportSource plain = addSource("Jobs", "J#05JN40C213");
    ASSERT_EQ(import(plain, {"10001,Clinic,100", "10002,Warehouse,200"}), ImportEnd::Completed);
    // The message must be expected before the import that shows it. The first import adds two new
    // jobs and shows nothing, so the count of one message below covers both runs.
    company.port.expect("2 jobs were", 1);
    ASSERT_EQ(import(plain, {"10001,Renamed,", "10002,Renamed,"}), ImportEnd::Completed);
    ASSERT_EQ(company.port.shown().size(), 1u);
    EXPECT_EQ(company.port.shown()[0].caption, "Jobs Skipped");
    EXPECT_EQ(company.port.shown()[0].text, "Not all jobs were updated, 2 jobs were|skipped because they already exist.");
    // One skipped job has its own caption and wording, and none gives an empty text.
    EXPECT_EQ(skippedJobsMessage(1).caption, "Job Skipped");
    EXPECT_EQ(skippedJobsMessage(1).text, "Not all jobs were updated, one job was|skipped because it already exists.");
    EXPECT_EQ(skippedJobsMessage(0).text, "");

    const ImportSource merging = addSource("Jobs", "J#05JN40C213", true);
    ASSERT_EQ(import(merging, {"10001,Renamed,0", "10002,,900"}), ImportEnd::Completed);
    // In a merge a blank name and a contract of 0 count as not given: the first job keeps 100.00
    // and takes the new name, the second keeps its name and takes 900.00.
    EXPECT_EQ(jobs(), (Strings{"10001|Renamed|100.00|0||400000|0.00", "10002|Warehouse|900.00|0||400000|0.00"}));
}

TEST_F(ImportWritersTest, ManagersAndClassificationsOfNewJobs)
{
    data::Table<data::PREMP>& employees = session().access<data::PREMP>();
    ASSERT_EQ(employees.open(), 0);
    // Puts employees 11 and 12 on file; 99, named in the third line, stays unknown.
    for (const auto& [id, name] : {std::pair{11u, "Hank Hale"}, std::pair{12u, "Rosa Marquez"}}) {
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        ASSERT_EQ(employees.insert(), 0);
    }
    const ImportSource source = addSource("Jobs", "J#05JN40PM06PS06JC10");
    ASSERT_EQ(import(source, {"10001,Clinic,11,12,Medical", "10002,Shop,11,11,Medical", "10003,Barn,99,0,"}),
              ImportEnd::Completed);
    const Strings managers = rowsOf<data::JCMANAGER>(data::JCMANAGER::KeyJobEmployee, [](const data::JCMANAGER::Record& m) {
        return clip(m.JobID.str()) + "|" + std::to_string(m.EmployeeID) + "|" + clip(m.Role.str()) + "|" +
               std::to_string(m.MainProjectManager) + std::to_string(m.MainSuperintendent);
    });
    // An employee has one manager row per job. The second line names 11 for both roles, so the
    // project manager row stands and no superintendent row is added. The third job gets no row, as
    // 99 is unknown and 0 names nobody.
    EXPECT_EQ(managers, (Strings{"10001|11|Project Manager|10", "10001|12|Superintendent|01",
                                 "10002|11|Project Manager|10"}));
    const Strings names = rowsOf<data::JCHEADER>(data::JCHEADER::KeyJobID, [](const data::JCHEADER::Record& j) {
        return clip(j.ProjectManager.str()) + "|" + clip(j.Superintendent.str()) + "|" + clip(j.Classification.str());
    });
    // The names on the job follow the manager rows, so the second job has no superintendent name
    // although its line gives 11.
    EXPECT_EQ(names, (Strings{"Hank Hale|Rosa Marquez|Medical", "Hank Hale||Medical", "||"}));
    const Strings values = rowsOf<data::DROPLIST>(data::DROPLIST::KEYFIELDVALUE, [](const data::DROPLIST::Record& v) {
        return clip(v.FIELDNAME.str()) + "|" + clip(v.StringVal.str()) + "|" + clip(v.USERID.str());
    });
    // Medical comes twice in the file and is stored once among the choices of the field, with the
    // user id set in the fixture.
    EXPECT_EQ(values, Strings{"JCH Classification|Medical|DEM"});
}

TEST_F(ImportWritersTest, AWriteFailingMidRunLeavesEveryTableAsItWas)
{
    const ImportSource source = addSource("Jobs", "J#05JN40");
    addListRow(CostCodeListFile, source.id, CostCodeListType, "010100M", 100);
    // The list row gives each job one budget line, so the second insert into JCCOST belongs to the
    // second line of the file. By then the first job is complete and the second job's own record
    // is written, which leaves rows in both tables to undo.
    data::Fault fault;
    fault.operation = data::FaultOperation::Insert;
    fault.table = "JCCOST";
    fault.nth = 2; // the second job's budget line, after its job was inserted
    data::armFault(fault);
    const ImportEnd end = import(source, {"10001,Clinic", "10002,Shop", "10003,Barn"});
    // Disarmed before the checks, so that the fault is confined to the import.
    data::disarmFault();
    EXPECT_EQ(end, ImportEnd::Stopped);
    // The prefix is 30 characters long; what follows is the storage's own reason, which this test
    // leaves open.
    EXPECT_EQ(endText.substr(0, 30), "Line 2 could not be imported: ");
    EXPECT_NE(endText.find("|Nothing was imported."), std::string::npos);
    EXPECT_EQ(jobs(), Strings{});
    EXPECT_EQ(budgetLines(), Strings{});
}

TEST_F(ImportWritersTest, AJobInsertFailingInTheStorageUndoesTheWholeImport)
{
    const ImportSource source = addSource("Jobs", "J#05JN40");
    addListRow(CostCodeListFile, source.id, CostCodeListType, "010100M", 100);
    // The first, a middle and the last row's job.
    for (const int nth : {1, 2, 3}) {
        // A failed job insert also shows a message on the port, which must be expected anew for
        // each pass of the loop.
        company.port.expect(" Inserting JCHeader", 1);
        data::Fault fault;
        fault.operation = data::FaultOperation::Insert;
        // Each line inserts one job, so the nth insert into JCHEADER fails on line nth, and the
        // end text must name that line. One source serves all three passes, because it was stored
        // before the imports that are undone.
        fault.table = "JCHEADER";
        fault.nth = nth;
        data::armFault(fault);
        const ImportEnd end = import(source, {"10001,Clinic", "10002,Shop", "10003,Barn"});
        data::disarmFault();
        EXPECT_EQ(end, ImportEnd::Stopped) << nth;
        EXPECT_EQ(endText.substr(0, 30), "Line " + std::to_string(nth) + " could not be imported: ") << nth;
        EXPECT_NE(endText.find("disk I/O error"), std::string::npos) << endText;
        EXPECT_NE(endText.find("|Nothing was imported."), std::string::npos) << nth;
        // The next pass imports the same job numbers, so a job left behind by this one would be
        // treated as existing and shift the count of inserts.
        EXPECT_EQ(jobs(), Strings{}) << nth;
        EXPECT_EQ(budgetLines(), Strings{}) << nth;
        // Nothing remaining means that the expected message was really shown.
        EXPECT_EQ(company.port.remaining(), 0u) << nth;
    }
}

TEST_F(ImportWritersTest, TablesThatCannotBeTakenRefuseTheRunBeforeAnyWrite)
{
    const ImportSource source = addSource("Jobs", "J#05JN40");
    // A second session on the same company holds JCHEADER in a transaction, as another user at
    // work would.
    std::unique_ptr<data::Session> other = company.newSession();
    ASSERT_EQ(other->logout(1, {&data::JCHEADER::def()}), 0);
    EXPECT_EQ(import(source, {"10001,Clinic"}), ImportEnd::Refused);
    EXPECT_EQ(endText.substr(0, 25), "The import cannot start: ");
    // Ends the other session's transaction before the table is read for the check.
    other->rollback();
    EXPECT_EQ(jobs(), Strings{});
}

TEST_F(ImportWritersTest, ACancelledRunRollsEveryRowBack)
{
    const ImportSource source = addSource("GLAccounts", "AN10DE40");
    // Drives the run by hand instead of through the import helper, since the cancel has to fall
    // between two rows.
    ImportReadResult read = readImportLines(source, importReadSettings(session()), {"1000,Cash", "2000,Payables"});
    WriteImportRows run(session(), source, read.rows);
    ASSERT_TRUE(run.start());
    // One step writes one row. With the first of two written, the progress is 50 and there is
    // something to roll back.
    ASSERT_EQ(run.step(), fw::StepResult::More);
    EXPECT_EQ(run.percentComplete(), 50);
    run.requestCancel();
    // The request takes effect when the run goes on: run reports the cancelled outcome and finish
    // turns it into a rollback.
    EXPECT_EQ(run.finish(run.run()), ImportEnd::Cancelled);
    EXPECT_EQ(session().access<data::GLMASTER>().records(), 0);
}

TEST_F(ImportWritersTest, ProgressReachesAHundredWithTheLastRow)
{
    const ImportSource source = addSource("GLAccounts", "AN10");
    ImportReadResult read = readImportLines(source, importReadSettings(session()), {"1000", "2000", "3000", "4000"});
    WriteImportRows run(session(), source, read.rows);
    ASSERT_TRUE(run.start());
    std::vector<int> percents;
    // The step that writes the last row already returns Done, so its percentage is not collected
    // inside the loop and has to be added after it. Four rows give 25 for each step.
    while (run.step() != fw::StepResult::Done)
        percents.push_back(run.percentComplete());
    percents.push_back(run.percentComplete());
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
    // The steps were taken by hand, so there is no outcome from run; finish is told that the run
    // completed and commits it.
    EXPECT_EQ(run.finish(fw::ProcessOutcome::Completed), ImportEnd::Completed);
}

TEST_F(ImportWritersTest, NewEquipmentIsNumberedPastTheHighestIdAndMergesKeepWhatTheFileLeavesBlank)
{
    // A number is filled with zeros to 10 digits, so that 42 sorts before 100 as text. An id with
    // other characters is its own sort id.
    EXPECT_EQ(equipmentSortId("42"), "0000000042");
    EXPECT_EQ(equipmentSortId("A-42"), "A-42");
    data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // The company's account is longer than the field on the unit: 4700-00-0001 arrives there as
    // 4700-00-00.
    systems.rec().EquipmentInternalIncome = "4700-00-0001";
    ASSERT_EQ(systems.update(), 0);
    // The update leaves the changed record in the shared buffer. It is cleared and read again,
    // because the writer takes the income account from there.
    session().access<data::SYSTEMS>().clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0); // the run's buffer holds the company's record

    // The last column is a date, written in the order of month, day and year that the source
    // names.
    const ImportSource source = addSource("Fxd Assets", "EI10DE40EC30V115EP10");
    ASSERT_EQ(import(source, {"42,Loader,Heavy,85000,03/01/2020", "a-7,Truck,,40000,"}), ImportEnd::Completed);
    const auto units = [this] {
        return rowsOf<data::EQHEADER>(data::EQHEADER::KeyEquipmentID, [](const data::EQHEADER::Record& u) {
            return clip(u.EQUIPMENTID.str()) + "|" + std::to_string(u.RecordID) + "|" + clip(u.DESCRIPTION.str()) + "|" +
                   clip(u.CLASSCODE.str()) + "|" + u.PurchaseValue.toString(2) + "|" + clip(u.SortID.str()) + "|" +
                   clip(u.InternalIncomeControl.str()) + "|" + std::to_string(u.Unit);
        });
    };
    // Numbering starts at 100000000 in an empty table and goes up by one for each new unit. Ids
    // are stored in capitals, so a-7 is found as A-7.
    EXPECT_EQ(units(), (Strings{"42|100000000|Loader|Heavy|85000.00|0000000042|4700-00-00|1",
                                "A-7|100000001|Truck||40000.00|A-7|4700-00-00|1"}));
    const ImportSource merging = addSource("Fxd Assets", "EI10DE40EC30V115EP10", true);
    ASSERT_EQ(import(merging, {"42,,,90000,", "77,Crane,Heavy,0,"}), ImportEnd::Completed);
    // The merge changes just the value of unit 42, the one column its line fills. Unit 77 is new
    // and is added in the same run with the next number, 100000002. The list is in text order, so
    // 77 comes before A-7.
    EXPECT_EQ(units(), (Strings{"42|100000000|Loader|Heavy|90000.00|0000000042|4700-00-00|1",
                                "77|100000002|Crane|Heavy|0.00|0000000077|4700-00-00|1",
                                "A-7|100000001|Truck||40000.00|A-7|4700-00-00|1"}));
    // Heavy is given in both imports, by Loader and by Crane, and is stored once as a choice.
    EXPECT_EQ(rowsOf<data::DROPLIST>(data::DROPLIST::KEYFIELDVALUE,
                                     [](const data::DROPLIST::Record& v) { return clip(v.FIELDNAME.str()) + "|" + clip(v.StringVal.str()); }),
              Strings{"EQH Class Code|Heavy"});
}

TEST_F(ImportWritersTest, AKindWithoutAWriterIsRefused)
{
    const ImportSource source = addSource("Payments", "CN40");
    // The kind is checked when the run starts, so the lines are read first and the refusal comes
    // before any row is written.
    EXPECT_EQ(import(source, {"Acme Concrete"}), ImportEnd::Refused);
    EXPECT_EQ(endText, "Records of the kind \"Payments\" cannot be imported.");
}

} // namespace
} // namespace corlane::cormisc

#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <optional>

namespace corlane::cormisc {
namespace {

TEST_F(ImportWritersTest, ItemsWithTheirPriceLevelsAndVendors)
{
    // The column $0 is price level 0 and *0 is level 20. The columns v1, v2 and v3 name vendors by
    // position, with p and u and the same digit for that vendor's price and unit.
    const ImportSource source = addSource("Inv. Items", "II10DE40UN08$013*013v110p113v210v310u308CA10", true);
    // An unknown vendor name draws a message and leaves out that vendor, not the item. The message
    // must be expected before the import.
    company.port.expect("the vendor \"Nobody\" of item BOLT is no vendor of the company and is left out.", 1);
    ASSERT_EQ(import(source, {"bolt,Anchor bolt,,1.25,2.50,12,0.80,Nobody,7,BOX,Hardware", "nut,Hex nut,Bag,,0.10,,,,,"}),
              ImportEnd::Completed);
    const Strings items = rowsOf<data::INMASTER>(data::INMASTER::KeyItemID, [](const data::INMASTER::Record& i) {
        return clip(i.ItemID.str()) + "|" + clip(i.DESCRIPTION.str()) + "|" + clip(i.Unit.str()) + "|" +
               clip(i.Category.str()) + "|" + std::to_string(i.Imported);
    });
    // Item ids are stored in capitals, and an item without a unit gets Each. The unit NUT gives,
    // Bag, also passes to its price row below.
    EXPECT_EQ(items, (Strings{"BOLT|Anchor bolt|Each|Hardware|1", "NUT|Hex nut|Bag||1"}));
    const Strings prices = rowsOf<data::INPRICE>(data::INPRICE::KeyItemLevel, [](const data::INPRICE::Record& p) {
        return clip(p.ItemID.str()) + "|" + std::to_string(p.PriceLevel) + "|" + p.SellingPrice.toString(2) + "|" +
               clip(p.Unit.str());
    });
    // A blank price makes no row, so NUT has level 20 and no level 0.
    EXPECT_EQ(prices, (Strings{"BOLT|0|1.25|Each", "BOLT|20|2.50|Each", "NUT|20|0.10|Bag"}));
    const Strings vendors = rowsOf<data::INVENDOR>(data::INVENDOR::KeyItemVendor, [](const data::INVENDOR::Record& v) {
        return clip(v.ItemID.str()) + "|" + std::to_string(v.VendorID) + "|" + std::to_string(v.Position) + "|" +
               clip(v.Unit.str()) + "|" + v.Price.toString(2);
    });
    // A vendor keeps the position of its column: with Nobody left out of position 2, vendor 7
    // stays at 3. Vendor 12 names no unit and takes the item's Each, while BOX is kept for vendor
    // 7. The listing goes by item and then vendor number, so 7 comes before 12.
    EXPECT_EQ(vendors, (Strings{"BOLT|7|3|BOX|0.00", "BOLT|12|1|Each|0.80"}));
    // A merge with a level of 0.00 leaves that level as it was.
    ASSERT_EQ(import(source, {"bolt,,,0,3.00,,,,,,"}), ImportEnd::Completed);
    // In key order these are BOLT at levels 0 and 20, then NUT at level 20. The 3.00 replaces the
    // 2.50 at level 20.
    EXPECT_EQ(rowsOf<data::INPRICE>(data::INPRICE::KeyItemLevel,
                                    [](const data::INPRICE::Record& p) { return p.SellingPrice.toString(2); }),
              (Strings{"1.25", "3.00", "0.10"}));
}

// The price and vendor rows an item's line leaves, by what the company held of the item before:
// nothing, rows of an item no longer on file, or the item with rows of its own. A vendor named
// twice in one line is one row that takes the second mention's figures.
TEST_F(ImportWritersTest, AnItemsPricesAndVendorsMergeWithTheRowsTheItemHadWhereverTheyStand)
{
    // One price row and one vendor row put on file before the import. The item's own record is
    // separate, so rows can be stored for an item that does not exist.
    struct StoredRows {
        const char* itemUnit; // nullptr: the item is not on file
        std::uint8_t priceLevel;
        const char* price;
        std::uint32_t vendor;
        std::uint8_t position;
        const char* vendorUnit;
        const char* catalog;
        const char* vendorPrice;
    };
    struct Case {
        const char* item;
        std::optional<StoredRows> stored; // none: nothing of the item on file
        const char* line;
        Strings prices;  // level|price|unit|kept or added
        Strings vendors; // vendor|position|unit|catalog|price|kept or added
    };
    // BOLT names vendor 7 twice: unit BOX and price 0.95 come from the second mention, while CAT-1
    // stays because the second has no catalog column. NUT has rows but no item: they are taken
    // over with their unit and position, and vendor 12 gets position 2 from its column. PIN has
    // both: its stored level 20 stays beside the new level 0, which takes the item's unit Box, and
    // vendor 12 receives the new price in its old row.
    const std::vector<Case> cases = {
        {"BOLT", std::nullopt, "bolt,Anchor bolt,1.25,7,EA,CAT-1,0.80,7,BOX,0.95",
         {"0|1.25|Each|added"},
         {"7|1|BOX|CAT-1|0.95|added"}},
        {"NUT", StoredRows{nullptr, 0, "9.99", 7, 4, "Case", "OLD", "5.00"}, "nut,Hex nut,1.25,7,,,0.80,12,,",
         {"0|1.25|Box|kept"},
         {"7|4|Case|OLD|0.80|kept", "12|2|Each||0.00|added"}},
        {"PIN", StoredRows{"Box", 20, "2.00", 12, 1, "Box", "", "0.50"}, "pin,,1.25,12,,,0.60,7,EA,",
         {"0|1.25|Box|added", "20|2.00|Box|kept"},
         {"7|2|EA||0.00|added", "12|1|Box||0.60|kept"}},
    };
    const ImportSource source = addSource("Inv. Items", "II10DE40$013v110u108c120p113v210u208p213", true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        data::Session& db = session();
        data::Table<data::INPRICE>& prices = db.access<data::INPRICE>();
        data::Table<data::INVENDOR>& vendors = db.access<data::INVENDOR>();
        ASSERT_EQ(prices.open(), 0);
        ASSERT_EQ(vendors.open(), 0);
        // With nothing stored these stay 0, so the rows found afterwards are marked as added.
        std::uint32_t storedPrice = 0;
        std::uint32_t storedVendor = 0;
        if (test.stored) {
            const StoredRows& stored = *test.stored;
            if (stored.itemUnit != nullptr) {
                data::Table<data::INMASTER>& items = db.access<data::INMASTER>();
                ASSERT_EQ(items.open(), 0);
                items.clear();
                items.rec().ItemID = test.item;
                items.rec().Unit = stored.itemUnit;
                ASSERT_EQ(items.insert(), 0);
            }
            prices.clear();
            ASSERT_EQ(prices.primeAutoInc(), 0);
            prices.rec().ItemID = test.item;
            prices.rec().PriceLevel = stored.priceLevel;
            prices.rec().SellingPrice = *Decimal::parse(stored.price);
            prices.rec().Unit = "Box";
            ASSERT_EQ(prices.insert(), 0);
            // The record id is noted now, to tell later whether the import updated this row or put
            // another in its place.
            storedPrice = prices.rec().RecordID;
            vendors.clear();
            ASSERT_EQ(vendors.primeAutoInc(), 0);
            vendors.rec().ItemID = test.item;
            vendors.rec().VendorID = stored.vendor;
            vendors.rec().Position = stored.position;
            vendors.rec().Unit = stored.vendorUnit;
            vendors.rec().CatalogNumber = stored.catalog;
            vendors.rec().Price = *Decimal::parse(stored.vendorPrice);
            ASSERT_EQ(vendors.insert(), 0);
            storedVendor = vendors.rec().RecordID;
        }
        ASSERT_EQ(import(source, {test.line}), ImportEnd::Completed) << endText;
        const std::string item = test.item;
        // Equal values would not show whether a row was changed in place or deleted and added
        // again; the record id does.
        const auto kept = [](std::uint32_t id, std::uint32_t storedId) { return id == storedId ? "|kept" : "|added"; };
        Strings itemPrices;
        // The cases run in one company, so the table also holds the rows of earlier items. Those
        // come back as empty strings and are filtered out here.
        for (const std::string& price :
             rowsOf<data::INPRICE>(data::INPRICE::KeyItemLevel, [&](const data::INPRICE::Record& p) {
                 return clip(p.ItemID.str()) != item ? std::string()
                                                     : std::to_string(p.PriceLevel) + "|" + p.SellingPrice.toString(2) +
                                                           "|" + clip(p.Unit.str()) + kept(p.RecordID, storedPrice);
             }))
            if (!price.empty())
                itemPrices.push_back(price);
        EXPECT_EQ(itemPrices, test.prices);
        Strings itemVendors;
        for (const std::string& vendor :
             rowsOf<data::INVENDOR>(data::INVENDOR::KeyItemVendor, [&](const data::INVENDOR::Record& v) {
                 return clip(v.ItemID.str()) != item
                            ? std::string()
                            : std::to_string(v.VendorID) + "|" + std::to_string(v.Position) + "|" + clip(v.Unit.str()) +
                                  "|" + clip(v.CatalogNumber.str()) + "|" + v.Price.toString(2) +
                                  kept(v.RecordID, storedVendor);
             }))
            if (!vendor.empty())
                itemVendors.push_back(vendor);
        EXPECT_EQ(itemVendors, test.vendors);
    }
}

} // namespace
} // namespace corlane::cormisc

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/PRDDEP.h"

#include <functional>
#include <optional>
#include <utility>

namespace corlane::cormisc {
namespace {

// Every column the vendor writer reads.
constexpr std::string_view VendorLayout = "IN10EX20VN40A140A240CT40ST02ZP10PH14FX14EM40WB60CO40A*01FI20VG10P101VW10"
                                          "U120U020B430B510B615";

using VendorColumns = std::vector<std::pair<std::string_view, std::string>>;

// A comma line of VendorLayout with the named columns filled and the others blank.
std::string vendorImportLine(const VendorColumns& given)
{
    // One value for each four-character group of the layout, blank until a column names it.
    std::vector<std::string> values(VendorLayout.size() / 4);
    for (const auto& [code, value] : given)
        for (std::size_t at = 0; at < VendorLayout.size(); at += 4)
            if (VendorLayout.substr(at, 2) == code)
                values[at / 4] = value;
    std::string line;
    // Values are joined without quotes, so a value passed here must not contain a comma; it would
    // shift the columns after it.
    for (std::size_t n = 0; n < values.size(); ++n)
        line += (n == 0 ? "" : ",") + values[n];
    return line;
}

std::string importedVendorText(const auto& field) { return clip(field.str()); }

// Adds the vendor defaults to the company of the base fixture, so that a new vendor's terms, tax
// and accounts can be told from values given in a line.
class ImportVendorsTest : public ImportWritersTest {
protected:
    // The base constructor has already inserted the settings record, so this one reads and updates
    // it; a second insert would leave two.
    ImportVendorsTest()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.AccountsPayable = "2000-00";
        setup.SubcontractsPayable = "2100-00";
        setup.VendorDueTerms = "Net 30 days from invoice";
        setup.VendorDueType = "D";
        setup.VendorDueDays = 30;
        setup.VendorDiscountTerms = "2% 10 days, net 30";
        setup.VendorDiscountType = "P";
        setup.VendorDiscountDays = 10;
        // 200 with two decimals is 2.00.
        setup.VendorDiscountRate = Decimal::fromScaled(200, 2);
        setup.VendorTaxRate = 8.25;
        EXPECT_EQ(systems.update(), 0);
        // The run's buffer holds the company's record as it was stored.
        systems.clear();
        // The writer takes its defaults from this shared buffer, which is why the record is read
        // back after the clear.
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
    }

    // The temporary string lives until the call returns, which keeps the pointer valid while the
    // layout is stored.
    ImportSource vendorSource(bool merge = false) { return addSource("Vendors", std::string(VendorLayout).c_str(), merge); }

    // The vendor with `id`, or none.
    std::optional<data::APVENDOR::Record> vendor(std::int32_t id)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        EXPECT_EQ(vendors.open(), 0);
        // The buffer is cleared so that the key holds the id alone. The record is returned by
        // value, so it outlasts the next use of the buffer.
        vendors.clear();
        vendors.rec().VendorID = id;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
            return std::nullopt;
        return vendors.rec();
    }

    Strings vendors()
    {
        return rowsOf<data::APVENDOR>(data::APVENDOR::KeyVendorID, [](const data::APVENDOR::Record& v) {
            return std::to_string(v.VendorID) + "|" + clip(v.VendorName.str()) + "|" + clip(v.Address.str()) + "|" +
                   clip(v.City.str()) + "|" + std::to_string(v.ACTIVE);
        });
    }

    // The employee number is listed as well, because the table also serves employees; a vendor's
    // line has 0 there.
    Strings eftLines()
    {
        return rowsOf<data::PRDDEP>(data::PRDDEP::KeyRecordID, [](const data::PRDDEP::Record& l) {
            return std::to_string(l.VendorID) + "|" + std::to_string(l.EmployeeID) + "|" + clip(l.BankName.str()) +
                   "|" + clip(l.RoutingNumber.str()) + "|" + clip(l.AccountNumber.str()) + "|" +
                   clip(l.AccountType.str());
        });
    }

    // The count the last run left in the shared global, shown without decimals.
    std::string importedCount() { return session().globals().DECIMALVARIABLE.value().toString(0); }
};

using VendorField = std::function<std::string(const data::APVENDOR::Record&)>;

TEST_F(ImportVendorsTest, EachColumnOfANewVendorLandsInItsField)
{
    // The columns to fill in, how to show the fields they should reach, and the text expected from
    // them.
    struct Case {
        VendorColumns columns;
        VendorField field;
        const char* expected;
    };
    const auto text = [](const auto& field) { return importedVendorText(field); };
    // The internal ids run from 501 in the order of the cases, because the check finds the vendor
    // of case n by 501 + n. A new case has to take the next number.
    const std::vector<Case> cases = {
        {{{"IN", "501"}, {"EX", "X-501"}, {"VN", "Acme Concrete"}},
         [&](const auto& v) { return text(v.ExternalID) + "|" + text(v.VendorName); }, "X-501|Acme Concrete"},
        {{{"IN", "502"}, {"A1", "12 Main St"}, {"A2", "Suite 4"}, {"CT", "Springfield"}, {"ST", "il"}, {"ZP", "62701"}},
         [&](const auto& v) {
             return text(v.Address) + "|" + text(v.Address2) + "|" + text(v.City) + "|" + text(v.State) + "|" +
                    text(v.Zip);
         },
         "12 Main St|Suite 4|Springfield|IL|62701"},
        // The web address is cut to 40 characters.
        {{{"IN", "503"},
          {"PH", "(217) 555-0100"},
          {"FX", "(217) 555-0199"},
          {"EM", "ap@acme.example"},
          {"WB", "www.a-very-long-supplier-address.example.com/yards"},
          {"CO", "Dana Reyes"}},
         [&](const auto& v) {
             return text(v.Phone) + "|" + text(v.Fax) + "|" + text(v.Email) + "|" + text(v.Website) + "|" +
                    text(v.Contact);
         },
         "(217) 555-0100|(217) 555-0199|ap@acme.example|www.a-very-long-supplier-address.example|Dana Reyes"},
        // A blank name becomes "Vendor " and the number.
        {{{"IN", "504"}}, [&](const auto& v) { return text(v.VendorName); }, "Vendor 504"},
        // The company's vendor defaults; terms are cut to 15 characters.
        {{{"IN", "505"}},
         [&](const auto& v) {
             // The line gives nothing but the id, so each value here comes from the company's
             // settings, apart from the type V.
             return text(v.Type) + "|" + text(v.DueTerms) + "|" + text(v.DueType) + "|" + std::to_string(v.DueDays) +
                    "|" + text(v.DiscountTerms) + "|" + text(v.DiscountType) + "|" + std::to_string(v.DiscountDays) +
                    "|" + v.DiscountRate.toString(2) + "|" + Decimal::fromDouble(v.DefaultTax, 2).toString(2) + "|" +
                    text(v.APAccount) + "|" + text(v.SPAccount);
         },
         "V|Net 30 days fro|D|30|2% 10 days, net|P|10|2.00|8.25|2000-00|2100-00"},
        // The federal id is cut to 15 characters.
        {{{"IN", "506"}, {"A*", "Y"}, {"FI", "12-3456789012345678"}, {"VG", "5100"}},
         [&](const auto& v) { return std::to_string(v.ACTIVE) + "|" + text(v.FederalID) + "|" + text(v.DefaultAccount); },
         "1|12-345678901234|5100"},
        {{{"IN", "507"}, {"A*", "N"}}, [](const auto& v) { return std::to_string(v.ACTIVE); }, "0"},
        {{{"IN", "508"}, {"P1", "Y"}},
         [](const auto& v) { return std::to_string(v.Print1099) + "|" + std::to_string(v.Print1099Box); }, "3|1"},
        {{{"IN", "509"}, {"P1", "N"}},
         [](const auto& v) { return std::to_string(v.Print1099) + "|" + std::to_string(v.Print1099Box); }, "0|0"},
        {{{"IN", "510"}, {"VW", "06/30/2027"}},
         [](const auto& v) {
             // A date in the VW column also sets the flag beside it. The case after this one shows
             // both at 0 when the column is blank.
             return std::to_string(v.WCompFile) + "|" + std::to_string(v.WCompExpire == makeDate(6, 30, 2027));
         },
         "1|1"},
        {{{"IN", "511"}}, [](const auto& v) { return std::to_string(v.WCompFile) + "|" + std::to_string(v.WCompExpire); },
         "0|0"},
        // U0 is the tenth user defined field.
        {{{"IN", "512"}, {"U1", "North yard"}, {"U0", "Net pay"}},
         [&](const auto& v) { return text(v.UD1) + "|" + text(v.UD2) + "|" + text(v.UD10); }, "North yard||Net pay"},
    };
    // All cases go through one import, so a value carried over from one line to the next would
    // show up in a neighboring vendor.
    Strings lines;
    for (const Case& c : cases)
        lines.push_back(vendorImportLine(c.columns));
    ASSERT_EQ(import(vendorSource(), lines), ImportEnd::Completed) << endText;
    EXPECT_EQ(importedCount(), std::to_string(cases.size()));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const std::optional<data::APVENDOR::Record> found = vendor(static_cast<std::int32_t>(501 + n));
        ASSERT_TRUE(found) << lines[n];
        // The line is printed with a failure, since the index alone would not tell which columns
        // were filled.
        EXPECT_EQ(cases[n].field(*found), cases[n].expected) << lines[n];
    }
}

TEST_F(ImportVendorsTest, ARowFindsItsVendorByIdExternalIdOrNameAndMergesOnlyWhatItGives)
{
    ASSERT_EQ(import(vendorSource(),
                     {vendorImportLine({{"VN", "Acme Concrete"}, {"A1", "12 Main St"}, {"CT", "Springfield"}, {"A*", "Y"}}),
                      vendorImportLine({{"EX", "K-9"}, {"VN", "Kiln Supply"}, {"A1", "4 Oak Rd"}, {"CT", "Peoria"}, {"A*", "Y"}}),
                      vendorImportLine({{"IN", "40"}, {"VN", "Forty Steel"}, {"A1", "1 Mill Ln"}, {"CT", "Joliet"}, {"A*", "Y"}})}),
              ImportEnd::Completed);
    // Vendors without an id are numbered 1 and 2 by the import, while 40 keeps the number its line
    // gives.
    const Strings added = {"1|Acme Concrete|12 Main St|Springfield|1", "2|Kiln Supply|4 Oak Rd|Peoria|1",
                           "40|Forty Steel|1 Mill Ln|Joliet|1"};
    EXPECT_EQ(vendors(), added);

    struct Case {
        bool merge;
        VendorColumns columns;
        const char* count;
        Strings expected;
    };
    // The cases build on each other: each expected list is the state the case before it left, with
    // one vendor changed. They cannot be reordered or run alone.
    const std::vector<Case> cases = {
        // Found by name without the merge option: skipped and not counted.
        {false, {{"VN", "Acme Concrete"}, {"A1", "99 Elm St"}}, "0", added},
        // Found by name; a blank city and an inactive 0 keep what is stored.
        {true,
         {{"VN", "Acme Concrete"}, {"A1", "99 Elm St"}, {"A*", "N"}},
         "1",
         {"1|Acme Concrete|99 Elm St|Springfield|1", "2|Kiln Supply|4 Oak Rd|Peoria|1", "40|Forty Steel|1 Mill Ln|Joliet|1"}},
        // Found by external id, then by internal id.
        {true,
         {{"EX", "K-9"}, {"VN", "Kiln & Co"}, {"CT", "Normal"}},
         "1",
         {"1|Acme Concrete|99 Elm St|Springfield|1", "2|Kiln & Co|4 Oak Rd|Normal|1", "40|Forty Steel|1 Mill Ln|Joliet|1"}},
        {true,
         {{"IN", "40"}, {"A1", "2 Mill Ln"}},
         "1",
         {"1|Acme Concrete|99 Elm St|Springfield|1", "2|Kiln & Co|4 Oak Rd|Normal|1", "40|Forty Steel|2 Mill Ln|Joliet|1"}},
    };
    for (const Case& c : cases) {
        const std::string line = vendorImportLine(c.columns);
        ASSERT_EQ(import(vendorSource(c.merge), {line}), ImportEnd::Completed) << line;
        // A merged vendor counts as imported and a skipped one does not.
        EXPECT_EQ(importedCount(), c.count) << line;
        // The whole table is compared, so a row that missed its vendor would show as an extra one.
        EXPECT_EQ(vendors(), c.expected) << line;
    }
    // A merge leaves what only a new vendor takes as it was.
    EXPECT_EQ(importedVendorText(vendor(2)->DueTerms), "Net 30 days fro");
}

TEST_F(ImportVendorsTest, AVendorGetsOneEftLinePerBankAccount)
{
    // A line for one vendor with a fixed bank and routing number, so that the account number is
    // what differs between the imports.
    const auto line = [](const char* id, const char* name, const char* account) {
        return vendorImportLine(
            {{"IN", id}, {"VN", name}, {"B4", "First Bank"}, {"B5", "071000013"}, {"B6", account}});
    };
    const ImportSource source = vendorSource(true);
    ASSERT_EQ(import(source, {line("60", "Acme Concrete", "5550001")}), ImportEnd::Completed);
    // The second import repeats the same account with a blank name: the vendor is merged and no
    // second line is added for the account.
    ASSERT_EQ(import(source, {line("60", "", "5550001")}), ImportEnd::Completed);
    // The account type C comes from the writer, as the layout has no column for it.
    EXPECT_EQ(eftLines(), Strings{"60|0|First Bank|071000013|5550001|C"});
    // A new account number adds a line beside the old one instead of replacing it. Vendor 61 has
    // no bank columns and gets no line.
    ASSERT_EQ(import(source, {line("60", "", "5550002"), vendorImportLine({{"IN", "61"}, {"VN", "Kiln Supply"}})}),
              ImportEnd::Completed);
    EXPECT_EQ(eftLines(), (Strings{"60|0|First Bank|071000013|5550001|C", "60|0|First Bank|071000013|5550002|C"}));
    // The count is of vendors and not of EFT lines: 60 was merged and 61 added.
    EXPECT_EQ(importedCount(), "2");
}

TEST_F(ImportVendorsTest, AVendorThatCannotBeStoredUndoesTheWholeImport)
{
    // The first, a middle and the last row's vendor fail in the storage.
    for (const int nth : {1, 2, 3}) {
        // The message of the failed insert has to be expected again for each pass.
        company.port.expect(" Adding APVendor", 1);
        data::Fault fault;
        fault.operation = data::FaultOperation::Insert;
        // The fault counts inserts into APVENDOR alone, so storing the source and the EFT line
        // does not move it. With one vendor per line, the nth insert is the nth line.
        fault.table = "APVENDOR";
        fault.nth = nth;
        data::armFault(fault);
        // The second line carries a bank account, so when the third vendor fails an EFT line has
        // been written too, and it must go with the vendors.
        const ImportEnd end = import(
            vendorSource(), {vendorImportLine({{"IN", "500"}}),
                             vendorImportLine({{"IN", "501"}, {"B4", "First Bank"}, {"B5", "071000013"}, {"B6", "5550001"}}),
                             vendorImportLine({{"IN", "502"}})});
        data::disarmFault();
        EXPECT_EQ(end, ImportEnd::Stopped) << nth;
        EXPECT_NE(endText.find("|Nothing was imported."), std::string::npos) << nth;
        EXPECT_EQ(vendors(), Strings{}) << nth;
        EXPECT_EQ(eftLines(), Strings{}) << nth;
        // Shows that the storage error was reported, not just that the run stopped.
        EXPECT_EQ(company.port.remaining(), 0u) << nth;
    }
}

TEST_F(ImportVendorsTest, AnEftLineFailingAfterItsVendorRollsEveryRowBack)
{
    // Both vendors get a bank account, so the second insert into PRDDEP falls on the second line.
    const auto line = [](const char* id, const char* account) {
        return vendorImportLine({{"IN", id}, {"B4", "First Bank"}, {"B5", "071000013"}, {"B6", account}});
    };
    company.port.expect(" Adding PRDDep", 1);
    data::Fault fault;
    fault.operation = data::FaultOperation::Insert;
    fault.table = "PRDDEP";
    fault.nth = 2; // the second vendor's EFT line, after that vendor was added
    data::armFault(fault);
    // When the fault strikes, vendor 70 with its EFT line and vendor 71 are already written, and
    // 72 has not been reached. All three written rows must be gone afterwards.
    const ImportEnd end = import(vendorSource(), {line("70", "5550001"), line("71", "5550002"),
                                                  vendorImportLine({{"IN", "72"}})});
    data::disarmFault();
    EXPECT_EQ(end, ImportEnd::Stopped);
    // The end text names the line whose EFT row failed, although the vendor of that line had gone
    // in.
    EXPECT_EQ(endText.substr(0, 30), "Line 2 could not be imported: ");
    EXPECT_NE(endText.find("|Nothing was imported."), std::string::npos);
    EXPECT_EQ(vendors(), Strings{});
    EXPECT_EQ(eftLines(), Strings{});
}

} // namespace
} // namespace corlane::cormisc
