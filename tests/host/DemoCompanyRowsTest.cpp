// The rows of the demonstration company (host/demo/) for the general journal, equipment and job
// close postings, in a fresh demonstration company: what each posting will read must be there
// and agree, and the balances must be those of the journal.

#include "cordata/FieldValue.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "host/demo/DemoCompany.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;

using testing::demoRowsOf;

// Credits turn negative and every other side counts as a debit, so a balanced set of lines sums to
// zero: a "C" line of 250 gives -250 and its debit of 250 brings the sum back to 0.
Decimal signedDemoAmount(const FixedText& creditDebit, const Decimal& amount)
{
    return creditDebit == "C" ? -amount : amount;
}

// Each test gets its own fixture object and so its own TestCompany, which keeps a row changed or a
// record buffer filled in one test from reaching the next.
class DemoCompanyRows : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs on a half-made
    // company.
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    Session& session() { return company.session(); }

    // Looks the account up by key in the session's shared GLMASTER record. On success that record
    // holds the found account, which a caller may read until the next lookup replaces it.
    bool inChart(std::string_view account)
    {
        auto& glmaster = session().access<GLMASTER>();
        glmaster.clear();
        glmaster.rec().AccountNumber = account;
        return glmaster.tryFetch(GLMASTER::KeyAccount) == 0;
    }

    data::testing::TestCompany company;
};

TEST_F(DemoCompanyRows, TheGeneralJournalBatchIsOneBalancedEntryInAnOpenPeriod)
{
    const auto batches = demoRowsOf<GLBATCH>(session());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].Repeating, 0);
    const auto entries = demoRowsOf<GLTRANSGROUP>(session());
    ASSERT_EQ(entries.size(), 1u);
    const GLTRANSGROUP::Record& entry = entries[0];
    // The entry keeps its batch number as text while the batch keeps a number, hence the
    // conversion before comparing.
    EXPECT_EQ(entry.BatchID, std::to_string(batches[0].BatchID));
    EXPECT_EQ(entry.AutoJournalNo, 1);

    // The entry's period number is the key: it goes into the record first, and the fetch then
    // fills the rest of that same record with the period's dates, status and label.
    auto& fiscal = session().access<GLFISCAL>();
    ASSERT_EQ(fiscal.open(), 0);
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(entry.FiscalPeriod);
    ASSERT_EQ(fiscal.fetch(GLFISCAL::KeyFiscalPeriodUp), 0);
    // A copy, so that the period's values stay put for the whole line loop whatever is read from
    // the table later.
    const GLFISCAL::Record period = fiscal.rec();
    EXPECT_EQ(period.Status, "O");
    EXPECT_EQ(period.Label, entry.FPLabel);

    Decimal debits, credits;
    const auto lines = demoRowsOf<GLTRANSB>(session());
    ASSERT_FALSE(lines.empty());
    for (const GLTRANSB::Record& line : lines) {
        SCOPED_TRACE(line.Description.str());
        EXPECT_EQ(line.GroupID, entry.GroupID);
        EXPECT_EQ(line.FiscalPeriod, period.FiscalPeriod);
        // Both ends of the period count as inside it, so a line dated on the first or the last day
        // passes.
        EXPECT_GE(line.TransDate, period.StartDate);
        EXPECT_LE(line.TransDate, period.EndDate);
        EXPECT_FALSE(line.JournalID.empty());
        EXPECT_TRUE(inChart(line.AccountNumber));
        // Amounts are kept without a sign and CreditDebit alone picks the side, so a zero or
        // negative amount would distort the two totals summed next.
        EXPECT_GT(line.Amount, 0);
        (line.CreditDebit == "C" ? credits : debits) += line.Amount;
        // A line with subsidiary "J" carries the record id of a job cost line as its code, and the
        // posting needs that cost line to exist.
        if (line.SubsidiaryID == "J") {
            auto& jccost = session().access<JCCOST>();
            jccost.rec().RecordID = line.SubsidiaryCode;
            EXPECT_EQ(jccost.tryFetch(JCCOST::KeyRecordID), 0) << "no cost line " << line.SubsidiaryCode.str();
        }
        // Zero means that the line names no JCCOD row, so only other values are looked up.
        if (line.CODID != 0) {
            auto& jccod = session().access<JCCOD>();
            jccod.rec().CODID = line.CODID;
            EXPECT_EQ(jccod.tryFetch(JCCOD::KeyCODID), 0);
        }
    }
    // The sides are compared with each other first and then with the entry's stored totals, so a
    // batch that balances but disagrees with its own header still fails.
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(debits, entry.Debits);
    EXPECT_EQ(credits, entry.Credits);
}

TEST_F(DemoCompanyRows, EveryAccountThatSetupAndRowsNameIsInTheChart)
{
    // A reference to the session's SYSTEMS record, not a copy: its fields mean something only
    // after next() below has read the setup row into it.
    auto& SYS = session().rec<SYSTEMS>();
    ASSERT_EQ(session().access<SYSTEMS>().open(), 0);
    session().access<SYSTEMS>().setStored();
    ASSERT_EQ(session().access<SYSTEMS>().next(), 0);
    // Accounts that the job close and every posting's Missing Accounts test read must be set.
    for (const FixedText* account :
         {&SYS.MissingAccounts, &SYS.ClosedJobIncome, &SYS.LaborClosed, &SYS.MaterialClosed,
          &SYS.SubcontractClosed, &SYS.EquipmentClosed, &SYS.GeneralClosed, &SYS.BurdenClosed})
        EXPECT_FALSE(account->empty());
    // The equipment batch test cuts its cost codes at this many characters, so zero would leave no
    // cost code at all.
    EXPECT_GT(SYS.COSTCODEDIGITS, 0);

    // Gathers every account name first, from the setup and then from cost lines, jobs, equipment
    // and the equipment batch, so that one loop can apply the same two checks to all of them.
    std::vector<std::string> named;
    // The table definition allows setup fields to be read by name and turned into text, which
    // keeps the list below a plain list of names.
    const TableDef& setup = SYSTEMS::def();
    for (const char* field :
         {"MissingAccounts", "JobIncome", "ClosedJobIncome", "LaborOpen", "MaterialOpen",
          "SubcontractOpen", "EquipmentOpen", "GeneralOpen", "BurdenOpen", "LaborClosed",
          "MaterialClosed", "SubcontractClosed", "EquipmentClosed", "GeneralClosed", "BurdenClosed",
          "APChecking", "AccountsPayable", "ARCash", "RetainedEarnings", "CurrentEarnings"})
        named.push_back(toText(readField(setup.fields[setup.fieldIndex(field)], &SYS)));
    for (const auto& row : demoRowsOf<JCCOST>(session()))
        named.push_back(row.ControlAccount.str());
    for (const auto& row : demoRowsOf<JCHEADER>(session()))
        named.push_back(row.IncomeControl.str());
    for (const auto& row : demoRowsOf<EQHEADER>(session())) {
        named.push_back(row.RentalIncomeControl.str());
        named.push_back(row.InternalIncomeControl.str());
    }
    for (const auto& row : demoRowsOf<EQLOGB>(session()))
        named.push_back(row.GLAccount.str());
    // An account is its three segments run together with no separator. Segment lengths of 4, 0 and
    // 0, for instance, make 4, which "1000" fits.
    const int accountLength = SYS.AccountSegment1Length + SYS.AccountSegment2Length + SYS.AccountSegment3Length;
    for (const std::string& account : named) {
        // A row may leave an account blank. The setup accounts that must not be blank were already
        // checked at the top of the test.
        if (account.empty())
            continue;
        EXPECT_TRUE(inChart(account)) << account;
        EXPECT_EQ(static_cast<int>(account.size()), accountLength) << account;
    }
    // This lookup has to come directly before the next check, which reads the account that it
    // leaves in the session's GLMASTER record.
    ASSERT_TRUE(inChart(SYS.MissingAccounts));
    EXPECT_EQ(session().rec<GLMASTER>().DistributionAccount, 0);
}

// Rebuilds the balances from the journal lines and compares them with the stored ones, account by
// account and period by period, then checks that each period nets to zero across the chart.
TEST_F(DemoCompanyRows, BalancesCoverEveryAccountAndPeriodAndAddUpToTheJournal)
{
    // Net movement by account and period, debits positive and credits negative.
    std::map<std::pair<std::string, int>, Decimal> activity;
    for (const auto& line : demoRowsOf<GLTRANS>(session()))
        activity[{line.AccountNumber.str(), static_cast<int>(line.FiscalPeriod.toInt())}] +=
            signedDemoAmount(line.CreditDebit, line.Amount);
    std::map<std::pair<std::string, int>, GLBAL::Record> balances;
    for (const auto& row : demoRowsOf<GLBAL>(session()))
        balances[{row.AccountNumber.str(), row.FiscalPeriod}] = row;

    // The running balance below is summed in the order of this list, so the periods must come in
    // ascending order for it to match the stored figures.
    const auto periods = demoRowsOf<GLFISCAL>(session());
    ASSERT_FALSE(periods.empty());
    std::map<int, Decimal> trialBalance;
    for (const auto& account : demoRowsOf<GLMASTER>(session())) {
        // Starts afresh for each account and carries on through all periods without a reset:
        // movements of 100, 0 and -30 must be stored as running balances of 100, 100 and 70.
        Decimal running;
        for (const auto& period : periods) {
            const auto found = balances.find({account.AccountNumber.str(), period.FiscalPeriod});
            // Fatal, because the row found is read just below. Accounts without any movement need
            // a balance row in every period too.
            ASSERT_NE(found, balances.end()) << account.AccountNumber.str() << " in " << period.FiscalPeriod;
            // Indexing the map yields zero for a period without journal lines, so such a period
            // must have a stored balance of 0.
            const Decimal expected = activity[{account.AccountNumber.str(), period.FiscalPeriod}];
            running += expected;
            EXPECT_EQ(found->second.Balance, expected) << account.AccountNumber.str();
            EXPECT_EQ(found->second.RunningBalance, running) << account.AccountNumber.str();
            // Adds the stored balance rather than the computed one, so the closing check tests the
            // rows themselves.
            trialBalance[period.FiscalPeriod] += found->second.Balance;
        }
    }
    // Every line names an account of the chart, so the stored balances net to nothing in every
    // period, as the journal does.
    for (const auto& [key, amount] : activity)
        EXPECT_TRUE(balances.contains(key)) << key.first << " in " << key.second;
    for (const auto& [period, total] : trialBalance)
        EXPECT_EQ(total, 0) << "period " << period;
}

// Follows the figures of one job through three places: the journal lines must add up to the cost
// lines and the billings, and the cost lines to the totals on the job.
TEST_F(DemoCompanyRows, TheFinishedJobIsOpenWithItsCostAndBillingsPosted)
{
    const auto jobs = demoRowsOf<JCHEADER>(session());
    // The job is found by what it holds, the first with both billings and cost, so the test does
    // not depend on a job number.
    const auto finished = std::find_if(jobs.begin(), jobs.end(), [](const JCHEADER::Record& job) {
        return job.Billed > 0 && job.TotalCostToDate > 0;
    });
    ASSERT_NE(finished, jobs.end());
    const JCHEADER::Record& job = *finished;
    EXPECT_EQ(job.Closed, 0);

    std::map<std::string, Decimal> posted; // by subsidiary code
    // Kept apart from the cost, since income and cost lines of the job stand in the same journal.
    Decimal billingsPosted;
    for (const auto& line : demoRowsOf<GLTRANS>(session())) {
        if (line.JobID != job.JobID)
            continue;
        // Ten zeros as cost code together with the job's income account mark a billing line.
        // Income is credited, so its signed amount is negative and subtracting it gives a positive
        // figure: a credit of 5000 adds 5000.
        if (line.CostCode == "0000000000" && line.AccountNumber == job.IncomeControl)
            billingsPosted -= signedDemoAmount(line.CreditDebit, line.Amount);
        else
            posted[line.SubsidiaryCode.str()] += signedDemoAmount(line.CreditDebit, line.Amount);
    }
    EXPECT_EQ(billingsPosted, job.Billed);

    std::map<char, Decimal> byType;
    for (const auto& cost : demoRowsOf<JCCOST>(session())) {
        if (cost.JobID != job.JobID)
            continue;
        SCOPED_TRACE(cost.RecordID.str());
        // The id must be the one that the posting code builds from the four parts, because
        // postings find a cost line by that id.
        EXPECT_EQ(cost.RecordID, cormisc::jobCostRecordId(cost.JobID, cost.CostCode, cost.CostType,
                                                         cost.GroupCode));
        // Fatal, because the type's first character is used as a map key below and an empty type
        // has none.
        ASSERT_EQ(cost.CostType.clip().size(), 1u);
        EXPECT_NE(std::string_view("LMSEGB").find(cost.CostType.clip()), std::string_view::npos);
        // A cost line that no journal line names gets zero here, so its cost to date must be zero
        // as well.
        EXPECT_EQ(posted[cost.RecordID.str()], cost.CostToDate);
        byType[cost.CostType.clip()[0]] += cost.CostToDate;
    }
    // A type for which the job has no cost line comes out as zero, and the job's total for it must
    // then be zero too.
    EXPECT_EQ(job.LaborCostToDate, byType['L']);
    EXPECT_EQ(job.MaterialCostToDate, byType['M']);
    EXPECT_EQ(job.SubcontractCostToDate, byType['S']);
    EXPECT_EQ(job.EquipmentCostToDate, byType['E']);
    EXPECT_EQ(job.GeneralCostToDate, byType['G']);
    EXPECT_EQ(job.BurdenCostToDate, byType['B']);
    EXPECT_EQ(job.TotalCostToDate, byType['L'] + byType['M'] + byType['S'] + byType['E'] +
                                       byType['G'] + byType['B']);
}

// What the job lists and forms show of a job and its cost lines: active jobs with their
// contract, people and site; budgets that add up with their change orders; each subcontract
// line with its contract.
TEST_F(DemoCompanyRows, JobsAndCostLinesCarryWhatTheJobFormsShow)
{
    std::map<std::string, Decimal> budgetOfJob;
    for (const auto& cost : demoRowsOf<JCCOST>(session())) {
        SCOPED_TRACE(cost.RecordID.str());
        // The support toolbox's job-cost repair list has one line to mend: its mask lost the type.
        if (cost.RecordID.str() != "9001      02-710    M") {
            // The excepted id shows how an id is laid out: job 9001 filled to ten columns, cost
            // code 02-710 filled to ten, then the type M.
            EXPECT_EQ(cost.EntryMask.str(), cost.CostCode.str() + cost.CostType.str());
        }
        EXPECT_GT(cost.OriginalUnitBudget, 0);
        // An original budget of 10000 with change orders of 1500 must show 11500. The units follow
        // the same rule on the next line.
        EXPECT_EQ(cost.CurrentBudget, cost.OriginalBudget + cost.ChangeOrders);
        EXPECT_EQ(cost.CurrentUnitBudget, cost.OriginalUnitBudget + cost.ChangeOrderUnits);
        budgetOfJob[cost.JobID.str()] += cost.CurrentBudget;
        // Only subcontract lines carry a contract, and its amount must equal the original budget.
        // Lines of other types must leave the contract number blank.
        if (cost.CostType == "S") {
            EXPECT_FALSE(cost.ContractNumber.empty());
            EXPECT_NE(cost.ContractDate, 0);
            EXPECT_EQ(cost.OriginalContract, cost.OriginalBudget);
            EXPECT_GT(cost.RetentionPercent, 0);
            EXPECT_FALSE(cost.Memo.empty());
            EXPECT_FALSE(cost.PaymentDescription.empty());
        } else {
            EXPECT_TRUE(cost.ContractNumber.empty());
        }
    }
    const auto jobs = demoRowsOf<JCHEADER>(session());
    ASSERT_FALSE(jobs.empty());
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.JobID.str());
        // Every job is active but the restroom put on hold.
        EXPECT_EQ(job.Active, job.JobID.clip() == "2611" ? 0 : 1);
        EXPECT_GT(job.OriginalContract, 0);
        // Change orders in these rows never bring a contract below its original amount, and no job
        // is billed beyond its current contract.
        EXPECT_GE(job.CurrentContract, job.OriginalContract);
        EXPECT_GE(job.CurrentContract, job.Billed);
        // Compares the job's stored total with the sum of its cost lines' current budgets, change
        // orders included. A job without cost lines would need a total of zero.
        EXPECT_EQ(job.TotalBudget, budgetOfJob[job.JobID.str()]);
        EXPECT_FALSE(job.Superintendent.empty());
        EXPECT_FALSE(job.ProjectManager.empty());
        EXPECT_FALSE(job.Address.empty());
        EXPECT_EQ(job.State, session().rec<SYSTEMS>().STATE);
        EXPECT_FALSE(job.Zip.empty());
    }
}

TEST_F(DemoCompanyRows, TheEquipmentBatchChargesUnitsCostLinesAndAccountsThatExist)
{
    const auto batches = demoRowsOf<EQBATCH>(session());
    ASSERT_EQ(batches.size(), 1u);
    const auto rows = demoRowsOf<EQLOGB>(session());
    ASSERT_FALSE(rows.empty());
    auto& SYS = session().rec<SYSTEMS>();
    session().access<SYSTEMS>().setStored();
    ASSERT_EQ(session().access<SYSTEMS>().next(), 0);
    const std::size_t digits = SYS.COSTCODEDIGITS;

    // Answers a copy of the equipment row, or nothing when the id is unknown, so that a later
    // lookup cannot change a unit the caller still holds.
    const auto unitOf = [&](const FixedText& id) -> std::optional<EQHEADER::Record> {
        auto& eqheader = session().access<EQHEADER>();
        eqheader.rec().EQUIPMENTID = id;
        if (eqheader.tryFetch(EQHEADER::KeyEquipmentID) != 0)
            return std::nullopt;
        return eqheader.rec();
    };
    // The key is the unit filled with blanks to ten characters and then the category, so unit "12"
    // gets eight blanks and the category starts at the eleventh character.
    const auto hasEquipmentCost = [&](const FixedText& unit, const FixedText& category) {
        auto& eqcost = session().access<EQCOST>();
        std::string key = unit.str();
        key.resize(10, ' ');
        eqcost.rec().RecordID = key + category.str();
        return eqcost.tryFetch(EQCOST::KeyRecordID) == 0;
    };
    for (const EQLOGB::Record& row : rows) {
        SCOPED_TRACE(row.COMMENTS.str());
        EXPECT_EQ(row.BatchID, batches[0].BatchID);
        EXPECT_EQ(row.Posted, 0);
        const auto unit = unitOf(row.EquipmentID);
        // Fatal, because the unit's rates are read below.
        ASSERT_TRUE(unit.has_value());
        // The units charged are the meter's advance: from 120 to 128 is 8 units, which at a rate
        // of 45 must give a gross amount of 360.
        EXPECT_EQ(row.ENDMETER - row.STARTMETER, row.UNITS);
        // Kind "R" is charged at the rental rate and every other kind at the internal rate.
        const Decimal rate = row.IncomeKind == 'R' ? unit->RentalRate : unit->InternalRate;
        EXPECT_EQ(row.GROSSAMOUNT, row.UNITS * rate);
        // The detail type decides what the row charges, and so which record must exist for the
        // posting to charge.
        if (row.DETAILTYPE == "Job") {
            const std::string code = row.CostCode.str();
            auto& jccost = session().access<JCCOST>();
            // The row keeps cost code, type and group code in one text. With 6 digits, "02-710M"
            // splits into "02-710", "M" and an empty group code. The text must be longer than the
            // digits, or the last substr throws.
            jccost.rec().RecordID = cormisc::jobCostRecordId(row.JobID, code.substr(0, digits),
                                                             code.substr(digits, 1), code.substr(digits + 1));
            EXPECT_EQ(jccost.tryFetch(JCCOST::KeyRecordID), 0);
        } else if (row.DETAILTYPE == "Maintenance") {
            // Maintenance is charged to the unit that the row is about, whereas an "Equipment" row
            // charges a second unit, which must exist along with its cost line.
            EXPECT_TRUE(hasEquipmentCost(row.EquipmentID, row.CostCategory));
        } else if (row.DETAILTYPE == "Equipment") {
            EXPECT_TRUE(unitOf(row.ChargeEquipmentID).has_value());
            EXPECT_TRUE(hasEquipmentCost(row.ChargeEquipmentID, row.CostCategory));
        } else {
            // All remaining detail types charge a ledger account directly.
            EXPECT_TRUE(inChart(row.GLAccount));
        }
    }
}

TEST_F(DemoCompanyRows, AddsAVendorWithItsPaymentHistory)
{
    // The first vendor is the ready-mix supplier; the others take the payroll deductions, or
    // supply steel (paid this year by the two checks waiting to be voided).
    const auto vendors = demoRowsOf<APVENDOR>(session());
    ASSERT_FALSE(vendors.empty());
    EXPECT_FALSE(vendors[0].VendorName.empty());
    const auto history = demoRowsOf<APHIST>(session());
    // The exact count also guards the two indexed reads that follow.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].VendorID, vendors[0].VendorID);
    EXPECT_EQ(history[1].VendorID, 61);
}

// Three customers and the library district's second record, which the record merge folds in.
TEST_F(DemoCompanyRows, AddsFiveActiveCustomers)
{
    const auto customers = demoRowsOf<ARCUST>(session());
    ASSERT_EQ(customers.size(), 5u);
    for (const auto& customer : customers) {
        EXPECT_FALSE(customer.CustomerName.empty());
        EXPECT_EQ(customer.Active, 1);
    }
}

// The AR batches wait to be posted: every batch invoice has its batch and customer, every batch
// line its invoice, the retention billing bills the retention that the posted billing holds, the
// receivables accounts of the setup are in the chart.
TEST_F(DemoCompanyRows, AddsARBatchesReadyToPost)
{
    const auto batches = demoRowsOf<ARBATCH>(session());
    const auto invoices = demoRowsOf<ARINVB>(session());
    const auto customers = demoRowsOf<ARCUST>(session());
    ASSERT_EQ(batches.size(), 2u);
    std::map<std::string, int> perBatch;
    for (const auto& invoice : invoices) {
        // Counting by batch number lets the comparison below catch a missing invoice, an extra one
        // and one that names some third batch.
        ++perBatch[invoice.BatchNo.str()];
        EXPECT_TRUE(std::any_of(customers.begin(), customers.end(),
                                [&](const auto& customer) { return customer.CUSTOMERID == invoice.CustomerID; }));
    }
    EXPECT_EQ(perBatch, (std::map<std::string, int>{{"1", 3}, {"2", 2}}));
    for (const auto& line : demoRowsOf<ARDETB>(session()))
        EXPECT_TRUE(std::any_of(invoices.begin(), invoices.end(), [&](const auto& invoice) {
            // The invoice number has a different integer type in the two tables, so it is brought
            // to the line's type before comparing.
            return static_cast<std::int32_t>(invoice.InvoiceID) == line.InvoiceID;
        })) << line.DetailID;
    const auto retention = demoRowsOf<ARRETRECB>(session());
    const auto posted = demoRowsOf<ARINV>(session());
    ASSERT_EQ(retention.size(), 1u);
    // The posted billing whose retention is billed, among the invoices the receipt batch pays.
    const auto billed = std::find_if(posted.begin(), posted.end(), [&](const auto& invoice) {
        // The retention row names the posted invoice it bills through InvoiceReconciled.
        return static_cast<std::int32_t>(invoice.InvoiceID) == retention[0].InvoiceReconciled;
    });
    ASSERT_NE(billed, posted.end());
    // The posted invoice records how much of its retention is being billed in a batch, and that
    // must equal the amount of the batch row.
    EXPECT_EQ(Decimal(retention[0].Amount), Decimal(billed->RetentionBillingInBatch));
    const auto setup = demoRowsOf<SYSTEMS>(session());
    ASSERT_EQ(setup.size(), 1u);
    const auto accounts = demoRowsOf<GLMASTER>(session());
    // The search also rejects a blank setup account, so an account left unset fails here even if
    // the chart held a blank row.
    for (const FixedText* account : {&setup[0].AccountsReceivableTrade, &setup[0].RetentionReceivable,
                                     &setup[0].SalesIncome, &setup[0].FreightIncome, &setup[0].SalesTaxPayable,
                                     &setup[0].CostOfGoodsSold, &setup[0].DiscountsAllowed, &setup[0].MiscIncome})
        EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(),
                                [&](const auto& row) { return !account->empty() && row.AccountNumber == *account; }))
            << account->str();
}

// Creating the company again on a filled session must succeed and add or remove no rows in these
// tables. It compares row counts, not the contents of the rows.
TEST_F(DemoCompanyRows, ASecondCallLeavesTheCompanyAsItIs)
{
    const std::vector<const TableDef*> tables = {&GLMASTER::def(), &GLBAL::def(),    &GLTRANS::def(),
                                                 &GLTRANSB::def(), &JCHEADER::def(), &JCCOST::def(),
                                                 &EQLOGB::def(),   &APVENDOR::def()};
    // The counts are taken before the second call and kept in the order of the table list, so the
    // same index pairs each table with its count afterwards.
    std::vector<std::int64_t> before;
    for (const TableDef* table : tables)
        before.push_back(session().manager(*table).records());
    ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(session().manager(*tables[i]).records(), before[i]) << tables[i]->name;
}

} // namespace
} // namespace corlane::host
