// The seven kinds of paycheck void, each on the payroll test company: the hourly employee's
// week is posted into a check (with job, equipment, leave, tips, per diem and deductions), paid
// by a check run for kinds 1 to 4, and then voided by a request in a batch of its own.
//
//   kind 1 (check only)     the check is unpaid again with its amounts; the ledger and the
//                           employee's totals are as before the check run
//   kinds 2 to 7            the check row keeps its amounts and is paired with a reversing row;
//                           the ledger is as if the week had never been posted, and so are the
//                           employee's quarter, year and deduction totals after a check void
//   kinds 2 to 7            the job's and the equipment's cost figures as if the week had never
//                           been posted, and the unit's usage netted by a reversing usage-log row
//                           for the run's equipment step
//   kinds 5 to 7            the employee's quarter, year, state and local totals as the check
//                           left them (a timesheet void of a check no run has paid leaves them
//                           to the check runs); the deductions' pending amounts fall by the
//                           check's deductions
//   kinds 1 to 4            a "Void Check" line on the checking account, paired with the check's
//                           own line
//   kinds 3, 4, 6, 7        the week re-created as a timesheet of the check's lines in the row's
//                           own batch (3, 6) or the request's target batch (4, 7)
//
// The request leaves its batch once carried out.

#include "PaycheckVoidCompany.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/JCHEADER.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

inline constexpr std::uint16_t CorrectionsBatch = 7;

struct VoidCase {
    const char* name;
    const char* type;
    const char* option;
    std::uint8_t kind;
    const char* recreatedInto; // batch of the re-created timesheet, "" for none
};

// A case is named by its name in test output.
void PrintTo(const VoidCase& c, std::ostream* out) { *out << c.name; }

const VoidCase SevenKinds[] = {
    {"CheckOnly", "V", "C", 1, ""},
    {"CheckAndPay", "V", "B", 2, ""},
    {"CheckIntoOwnBatch", "V", "O", 3, "1"},
    {"CheckIntoTargetBatch", "V", "S", 4, "7"},
    {"Timesheet", "S", "N", 5, ""},
    {"TimesheetIntoOwnBatch", "S", "O", 6, "1"},
    {"TimesheetIntoTargetBatch", "S", "S", 7, "7"},
};

// What the company's figures are when the hourly employee's week was never posted: the
// salaried employee's check posted and paid alone.
struct Figures {
    std::map<std::string, Decimal> ledger;
    std::vector<std::string> totals;
    std::vector<std::string> costs;
    std::map<std::string, Decimal> payables;
};

// The cost lines of job 2701 that the week's job lines charge, and the salaried employee's.
void addJobCostLines(PaycheckVoidCompany& company)
{
    company.addCostLine("2701", "03-100", "L", "");
    company.addCostLine("2701", "01-100", "L", "");
}

// The cost figures a check's lines raise: the jobs' cost lines and totals, the equipment's cost
// categories and units.
std::vector<std::string> costFigures(PaycheckVoidCompany& company)
{
    return company.figures({&data::JCCOST::def(), &data::JCHEADER::def(), &data::EQCOST::def(), &data::EQHEADER::def()});
}

// The employee's quarter, year, state and local totals, without the deductions' figures.
std::vector<std::string> periodFiguresBesideDeductions(PaycheckVoidCompany& company)
{
    return company.figures({&data::PRPRIOR::def(), &data::PRPRIORD::def(), &data::PRPRIORS::def(), &data::PRPRIORL::def(),
                            &data::PREMPS::def(), &data::PREMPL::def()});
}

// The same but for the year figures the posting of the pay raised whether it was paid or not:
// the employer's social security and the federal unemployment of the year.
std::vector<std::string> periodFiguresBesideThePaysYear(PaycheckVoidCompany& company)
{
    // A year row left with nothing but these figures is not listed once they are 0.
    static const std::regex paysYear(" SSEmployerYTD=[^ ]* FUTAYTD=[^ ]*");
    static const std::regex figureNotZero(" (Q[1-4]|YTD|Ytd|Unemp|SS|MC)[A-Za-z0-9]*=-?[0-9.]*[1-9]");
    std::vector<std::string> figures;
    for (const std::string& row : periodFiguresBesideDeductions(company)) {
        const std::string kept = std::regex_replace(row, paysYear, "");
        if (kept.rfind("PRPRIOR: ", 0) != 0 || std::regex_search(kept, figureNotZero))
            figures.push_back(kept);
    }
    return figures;
}

// The employer's social security and the federal unemployment of the employee's year.
std::pair<Decimal, Decimal> paysYear(PaycheckVoidCompany& company, std::int32_t employee)
{
    for (const data::PRPRIOR::Record& year : company.allRows<data::PRPRIOR>())
        if (year.EmployeeID == employee)
            return {Decimal(year.SSEmployerYTD), Decimal(year.FUTAYTD)};
    return {};
}

// The equipment use of the employee waiting in the usage log and in equipment batches: units and
// charge, summed.
std::pair<Decimal, Decimal> equipmentUse(PaycheckVoidCompany& company, std::int32_t employee)
{
    Decimal units;
    Decimal charge;
    for (const data::EQLOG::Record& row : company.allRows<data::EQLOG>())
        if (row.EMPLOYEEID == employee) {
            units += Decimal(row.UNITS);
            charge += Decimal(row.ADJUSTEDAMOUNT);
        }
    for (const data::EQLOGB::Record& row : company.allRows<data::EQLOGB>())
        if (row.EMPLOYEEID == employee) {
            units += Decimal(row.UNITS);
            charge += Decimal(row.ADJUSTEDAMOUNT);
        }
    return {units, charge};
}

// What the liability invoices waiting in payables come to, per payee and account (none where
// they come to nothing).
std::map<std::string, Decimal> payables(PaycheckVoidCompany& company)
{
    std::map<std::uint32_t, std::uint32_t> payeeOfInvoice;
    for (const data::APINVB::Record& invoice : company.allRows<data::APINVB>())
        payeeOfInvoice[invoice.RecordID] = invoice.VendorID;
    std::map<std::string, Decimal> owed;
    for (const data::APDETB::Record& line : company.allRows<data::APDETB>())
        owed[std::to_string(payeeOfInvoice[line.InvoiceID]) + "|" + clip(line.ControlAccount.str())] +=
            Decimal(line.Amount);
    std::erase_if(owed, [](const auto& entry) { return entry.second.isZero(); });
    return owed;
}

// The pending amounts of the employee's deductions, by deduction.
std::map<std::uint16_t, std::pair<Decimal, Decimal>> pendingDeductions(PaycheckVoidCompany& company, std::int32_t employee)
{
    std::map<std::uint16_t, std::pair<Decimal, Decimal>> pending;
    for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>())
        if (row.EmployeeID == employee)
            pending[static_cast<std::uint16_t>(row.DedNumber)] = {Decimal(row.PendingAmount1), Decimal(row.PendingAmount2)};
    return pending;
}

Figures figuresWithoutTheHourlyWeek()
{
    PaycheckVoidCompany company;
    company.addBatch(CorrectionsBatch, "Corrections");
    addJobCostLines(company);
    data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
    for (const data::PRTIMDET::Record& line : company.linesOfTimesheet(company.hourlyTimesheet)) {
        lines.clear();
        lines.rec().DetailID = line.DetailID;
        EXPECT_EQ(lines.tryFetch(data::PRTIMDET::KeyDetailID), 0);
        EXPECT_EQ(lines.tryRemove(), 0);
    }
    data::Table<data::PRTIMHD>& headers = company.session().access<data::PRTIMHD>();
    headers.clear();
    headers.rec().TimesheetID = company.hourlyTimesheet;
    EXPECT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
    EXPECT_EQ(headers.tryRemove(), 0);
    company.postTimesheets();
    company.payCheck(SalariedEmployee, "2001");
    return {company.accountTotals(), company.periodTotals(false), costFigures(company), payables(company)};
}

// A timesheet line as the fields it shares with a paycheck detail line read.
std::string timesheetLine(const data::PRTIMDET::Record& line)
{
    return std::to_string(line.RecordType) + "|" + clip(line.DetailType.str()) + "|" + clip(line.Description.str()) +
           "|" + Decimal(line.Amount).toString() + "|" + std::to_string(line.Deduction) + "|" +
           clip(line.GLAccount.str()) + "|" + clip(line.JobID.str()) + "|" + clip(line.CostCode.str()) + "|" +
           Decimal(line.RegHours).toString() + "|" + Decimal(line.OvtHours).toString() + "|" +
           Decimal(line.PremiumHours).toString() + "|" + Decimal(line.Tips).toString() + "|" +
           clip(line.EquipmentUsed.str()) + "|" + Decimal(line.EquipmentCharge).toString() + "|" +
           clip(line.State.str()) + "|" + std::to_string(line.Date);
}

// The timesheet line a paycheck detail line is entered as again: its amount as entered (a
// deduction's sign back, the prepaid tips off), its cost code as a timesheet writes it ("03-100L").
std::string detailAsTimesheetLine(const data::PRDETAIL::Record& line)
{
    Decimal amount = line.AMOUNT;
    if (line.RecordType == 5)
        amount = -amount;
    amount -= Decimal(line.Tips);
    const std::string costCode = line.CodeTypeGroup.padded();
    return std::to_string(line.RecordType) + "|" + clip(line.DetailType.str()) + "|" + clip(line.DESCRIPTION.str()) +
           "|" + amount.roundedTo(2).toString() + "|" + std::to_string(line.Deduction) + "|" +
           clip(line.AccountNumber.str()) + "|" + clip(line.JobID.str()) + "|" +
           clip(clip(sub(costCode, 1, 10)) + sub(costCode, 11, 4)) + "|" + Decimal(line.REGHOURS).toString() + "|" +
           Decimal(line.OVTHOURS).toString() + "|" + Decimal(line.PREMIUMHOURS).toString() + "|" +
           Decimal(line.Tips).toString() + "|" + clip(line.EquipmentUsed.str()) + "|" +
           Decimal(line.EquipmentCharge).toString() + "|" + clip(line.State.str()) + "|" + std::to_string(line.Date);
}

class PaycheckVoidKindsTest : public ::testing::TestWithParam<VoidCase> {
protected:
    static void SetUpTestSuite() { withoutWeek = new Figures(figuresWithoutTheHourlyWeek()); }
    static void TearDownTestSuite()
    {
        delete withoutWeek;
        withoutWeek = nullptr;
    }
    static Figures* withoutWeek;
};

Figures* PaycheckVoidKindsTest::withoutWeek = nullptr;

TEST_P(PaycheckVoidKindsTest, TheVoidTakesBackWhatTheCheckRaised)
{
    const VoidCase& c = GetParam();
    const bool checkVoid = std::string(c.type) == "V";
    PaycheckVoidCompany company;
    company.addBatch(CorrectionsBatch, "Corrections");
    addJobCostLines(company);
    company.postTimesheets();
    company.payCheck(SalariedEmployee, "2001");
    const std::uint32_t hourly = company.unpaidCheckOf(HourlyEmployee);
    const data::PRTRANS::Record unpaid = company.checkById(hourly);
    const Figures beforeCheckRun{company.accountTotals(), company.periodTotals(), costFigures(company),
                                 payables(company)};
    const std::pair<Decimal, Decimal> usedBefore = equipmentUse(company, HourlyEmployee);
    ASSERT_GT(usedBefore.first, Decimal(0)) << "the week carries equipment time";
    ASSERT_NE(beforeCheckRun.costs, withoutWeek->costs) << "the week raises job and equipment cost";
    if (checkVoid)
        company.payCheck(HourlyEmployee, "1001");
    const std::vector<std::string> periodBeforeVoid = periodFiguresBesideThePaysYear(company);
    const std::pair<Decimal, Decimal> paysYearBeforeVoid = paysYear(company, HourlyEmployee);
    const auto pendingBeforeVoid = pendingDeductions(company, HourlyEmployee);
    const std::vector<data::PRTDED::Record> deductions = company.rowsOfCheck<data::PRTDED>(hourly);
    ASSERT_FALSE(deductions.empty());
    std::vector<std::string> postedLines;
    for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(hourly))
        if (line.SocialSecurity == 0 || !Decimal(line.AMOUNT).isZero())
            postedLines.push_back(detailAsTimesheetLine(line));
    const std::uint32_t request = checkVoid
                                      ? company.addCheckVoid(HourlyEmployee, "1001", c.option, CorrectionsBatch)
                                      : company.addTimesheetVoid(HourlyEmployee, hourly, c.option, CorrectionsBatch);

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.asked);
    EXPECT_TRUE(company.logged("PRLoopVoids").empty()) << ::testing::PrintToString(company.logged("PRLoopVoids"));
    EXPECT_TRUE(company.timesheetsOfBatch("2").empty()) << "the request " << request << " left its batch";
    const data::PRTRANS::Record voided = company.checkById(hourly);
    const Decimal net = unpaid.NETPAY;
    if (c.kind == 1) {
        // Unpaid again, with its amounts, to be paid by the next check run.
        EXPECT_EQ(voided.Paid, 0);
        EXPECT_EQ(clip(voided.CHECKNO.str()), "");
        EXPECT_EQ(voided.CHECKDATE, 0);
        EXPECT_EQ(voided.PaidJournalNo, 0);
        EXPECT_EQ(voided.VoidLinkID, 0);
        EXPECT_EQ(Decimal(voided.NETPAY), net);
        EXPECT_EQ(Decimal(voided.GROSSPAY), Decimal(unpaid.GROSSPAY));
        EXPECT_EQ(Decimal(voided.FEDERAL), Decimal(unpaid.FEDERAL));
        EXPECT_EQ(company.checks().size(), 2u);
        EXPECT_EQ(company.accountTotals(), beforeCheckRun.ledger);
        EXPECT_EQ(company.periodTotals(), beforeCheckRun.totals);
        // The check's cost, equipment time and liabilities stay posted.
        EXPECT_EQ(costFigures(company), beforeCheckRun.costs);
        EXPECT_EQ(payables(company), beforeCheckRun.payables);
        EXPECT_EQ(equipmentUse(company, HourlyEmployee), usedBefore);
    } else {
        // The check row keeps its amounts; its reversing row negates every one of them.
        ASSERT_EQ(company.checks().size(), 3u);
        EXPECT_GT(voided.VoidLinkID, static_cast<std::int32_t>(hourly));
        EXPECT_EQ(clip(voided.VoidNote.str()), checkVoid ? "Wrong rate" : "Entered twice");
        EXPECT_EQ(Decimal(voided.NETPAY), net);
        const data::PRTRANS::Record reversing = company.checkById(static_cast<std::uint32_t>(voided.VoidLinkID));
        EXPECT_EQ(reversing.VoidLinkID, static_cast<std::int32_t>(hourly));
        EXPECT_EQ(clip(reversing.VoidNote.str()), "Voids Timesheet 11/01/24");
        EXPECT_EQ(Decimal(reversing.NETPAY), -net);
        EXPECT_EQ(Decimal(reversing.GROSSPAY), -Decimal(unpaid.GROSSPAY));
        if (checkVoid) {
            EXPECT_EQ(clip(reversing.CHECKNO.str()), "1001:1");
        } else {
            for (const data::PRTRANS::Record& row : {voided, reversing}) {
                EXPECT_EQ(clip(row.CHECKNO.str()), "TSvoid");
                EXPECT_EQ(row.Paid, 1);
            }
        }
        EXPECT_EQ(company.accountTotals(), withoutWeek->ledger);
        // The liabilities the check sent to payables, its deduction lines' included, are taken back.
        EXPECT_EQ(payables(company), withoutWeek->payables);
        // A check void takes back the employee's quarter, year and deduction figures the check
        // raised; a timesheet void of a check no run has paid leaves them to the check runs, but
        // for the year figures the posting of its pay raised.
        if (checkVoid) {
            EXPECT_EQ(company.periodTotals(false), withoutWeek->totals);
        } else {
            EXPECT_EQ(periodFiguresBesideThePaysYear(company), periodBeforeVoid);
            EXPECT_EQ(paysYear(company, HourlyEmployee),
                      std::make_pair(paysYearBeforeVoid.first - Decimal(unpaid.SSEmployer),
                                     paysYearBeforeVoid.second - Decimal(unpaid.FUTA)));
            auto pending = pendingBeforeVoid;
            for (const data::PRTDED::Record& deduction : deductions) {
                pending[deduction.DedNumber].first -= Decimal(deduction.Amount);
                pending[deduction.DedNumber].second -= Decimal(deduction.Amount);
            }
            EXPECT_EQ(pendingDeductions(company, HourlyEmployee), pending);
        }
        // Job cost and equipment cost as if the week had never been posted; the unit's use netted
        // by a usage-log row of the opposite sign that waits for the run's equipment step.
        EXPECT_EQ(costFigures(company), withoutWeek->costs);
        EXPECT_EQ(equipmentUse(company, HourlyEmployee), (std::pair<Decimal, Decimal>{}));
        std::vector<data::EQLOG::Record> reversingUse;
        for (const data::EQLOG::Record& row : company.allRows<data::EQLOG>())
            if (row.EMPLOYEEID == HourlyEmployee)
                reversingUse.push_back(row);
        ASSERT_EQ(reversingUse.size(), 1u);
        EXPECT_EQ(Decimal(reversingUse.front().UNITS), -usedBefore.first);
        EXPECT_EQ(reversingUse.front().Posted, 99);
        EXPECT_EQ(clip(reversingUse.front().EquipmentID.str()), "EX-220");
    }

    // The "Void Check" line: the net pay back on the checking account, paired with the check's
    // own line.
    const std::vector<data::GLTRANS::Record> voidLines = company.linesDescribed("Void Check");
    if (!checkVoid) {
        EXPECT_TRUE(voidLines.empty());
    } else {
        ASSERT_EQ(voidLines.size(), 1u);
        const data::GLTRANS::Record& line = voidLines.front();
        EXPECT_EQ(clip(line.AccountNumber.str()), "1010");
        EXPECT_EQ(clip(line.CreditDebit.str()), "D");
        EXPECT_EQ(Decimal(line.Amount), net);
        EXPECT_EQ(clip(line.CheckNo.str()), "1001:1");
        EXPECT_EQ(line.EmployeeID, HourlyEmployee);
        EXPECT_EQ(line.TransDate, VoidTestDate);
        EXPECT_EQ(clip(line.VoidText.str()), "Voids Check#: 1001");
        const data::GLTRANS::Record checkLine = company.lineById(line.Voided);
        EXPECT_EQ(clip(checkLine.Description.str()), "Payroll Check");
        EXPECT_EQ(checkLine.Voided, line.RecordID);
        EXPECT_EQ(clip(checkLine.VoidText.str()), "Wrong rate");
    }

    // The week back as a timesheet, in its batch, header and lines.
    const std::string batch = c.recreatedInto;
    std::vector<data::PRTIMHD::Record> recreated;
    for (const data::PRTIMHD::Record& header : company.allRows<data::PRTIMHD>())
        if (header.EmployeeID == static_cast<std::uint32_t>(HourlyEmployee))
            recreated.push_back(header);
    if (batch.empty()) {
        EXPECT_TRUE(recreated.empty());
    } else {
        ASSERT_EQ(recreated.size(), 1u);
        const data::PRTIMHD::Record& header = recreated.front();
        EXPECT_EQ(clip(header.BatchID.str()), batch);
        EXPECT_EQ(clip(header.CheckType.str()), "T");
        EXPECT_EQ(header.PeriodEndDate, PeriodEnd);
        std::vector<std::string> lines;
        for (const data::PRTIMDET::Record& line : company.linesOfTimesheet(header.TimesheetID)) {
            EXPECT_EQ(line.BatchID, std::stoi(batch));
            lines.push_back(timesheetLine(line));
        }
        std::sort(lines.begin(), lines.end());
        std::sort(postedLines.begin(), postedLines.end());
        EXPECT_EQ(lines, postedLines);
    }
}

INSTANTIATE_TEST_SUITE_P(SevenKinds, PaycheckVoidKindsTest, ::testing::ValuesIn(SevenKinds),
                         [](const ::testing::TestParamInfo<VoidCase>& kind) { return std::string(kind.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
