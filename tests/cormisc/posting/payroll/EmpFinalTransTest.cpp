// The close of a check: its prepaid tips credited to their tips accounts and compared with the
// tips it reports, its advance earned income credit, and its state and local withholding
// compared with its own detail lines.

#include "PayrollPostingCompany.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct TipsCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> prepaid; // account, amount
    const char* reported;
    const char* eic;
    std::vector<std::string> lines; // account side amount description
    const char* conflict;           // "" none
};

// A run over a started journal, and the check 77 of the hourly employee in the buffer.
class CheckClosing {
public:
    CheckClosing()
    {
        company.changeSetup([](data::SYSTEMS::Record& setup) { setup.EICAccount = "2140"; });
        pay = company.newPayrollRun();
        EXPECT_EQ(StartRunLog(*company.run, "Start Payroll Posting"), 0);
        std::int64_t journal = 0;
        EXPECT_EQ(NextJournalNo(*company.run, journal), 0);
        company.run->JournalNo = Decimal(journal);
        EXPECT_EQ(LastGLRecordId(*company.run, company.run->GLTransRecordID), 0);
        PrimeGLTrans(*company.run);
        data::PRTRANS::Record& check = company.session().rec<data::PRTRANS>();
        check = data::PRTRANS::Record{};
        check.TransID = 77;
        check.EmployeeID = HourlyEmployee;
    }

    void addDetail(double stateWith, double localWith, std::uint32_t transId = 77)
    {
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        ASSERT_EQ(details.tryOpen(), 0);
        details.clear();
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        details.rec().TransID = transId;
        details.rec().StateWith = stateWith;
        details.rec().LocWith = localWith;
        ASSERT_EQ(details.tryInsert(), 0);
    }

    // A detail line as the run adds one, counted into the check's withholding.
    void addCountedDetail(std::uint32_t transId, double stateWith, double localWith)
    {
        pay->DetailWithholding.prepare(company.session());
        addDetail(stateWith, localWith, transId);
        pay->DetailWithholding.added(company.session());
    }

    std::vector<std::string> lines()
    {
        std::vector<std::string> written;
        for (const data::GLTRANS::Record& line : company.journalLines())
            written.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                              Decimal(line.Amount).toString() + " " + line.Description.str());
        return written;
    }

    PayrollPostingCompany company;
    std::unique_ptr<payroll::PayrollRun> pay;
};

TEST(EmpFinalTrans, PrepaidTipsAndTheEarnedIncomeCreditBecomeLedgerLines)
{
    for (const TipsCase& c : {
             TipsCase{"TipsMatch", {{"2150", "30.00"}, {"2160", "55.00"}}, "85.00", "0",
                      {"2150 C 30.00 Tips, Prepaid", "2160 C 55.00 Tips, Prepaid"}, ""},
             TipsCase{"TipsDiffer", {{"2150", "30.00"}}, "85.00", "0", {"2150 C 30.00 Tips, Prepaid"},
                      "Conflict Error, Emp#101: Reported Tips of 85 should match Prepaid Tips of 30, EmpFinalTrans02"},
             TipsCase{"NegativeTipsAreDebited", {{"2150", "-10.00"}}, "-10.00", "0", {"2150 D 10.00 Tips, Prepaid"}, ""},
             TipsCase{"NoReportedTipsWritesNothing", {{"2150", "30.00"}}, "0", "0", {}, ""},
             TipsCase{"AdvanceCredit", {}, "0", "12.50", {"2140 D 12.50 EIC Transaction"}, ""},
             TipsCase{"CreditTakenBack", {}, "0", "-12.50", {"2140 C 12.50 EIC Transaction"}, ""},
         }) {
        SCOPED_TRACE(c.name);
        CheckClosing closing;
        payroll::PayrollRun* pay = closing.pay.get();
        for (const auto& [account, amount] : c.prepaid) {
            pay->TipsQue.buffer.TIPSACCNO = account;
            pay->TipsQue.buffer.TIPSAMT = dec(amount);
            pay->TipsQue.add();
        }
        closing.company.session().rec<data::PRTRANS>().REPORTEDTIPS = dec(c.reported);

        EXPECT_EQ(payroll::EmpFinalTrans(*pay, {dec(c.reported), dec(c.eic), Decimal(0), Decimal(0)}), 0);

        EXPECT_EQ(closing.lines(), c.lines);
        EXPECT_EQ(pay->TipsQue.records(), 0u);
        EXPECT_EQ(closing.company.logged("Conflict Error").size(), std::string(c.conflict).empty() ? 0u : 1u);
        if (!std::string(c.conflict).empty()) {
            EXPECT_EQ(closing.company.logged(c.conflict).size(), 1u);
        }
    }
}

TEST(EmpFinalTrans, TheChecksWithholdingIsComparedWithItsOwnDetailLines)
{
    struct Case {
        const char* name;
        const char* state;
        const char* local;
        std::vector<std::string> conflicts;
    };
    for (const Case& c : {
             Case{"Agree", "30.25", "4.50", {}},
             Case{"StateDiffers", "31.00", "4.50",
                  {"Conflict Error, Emp#101 - PRTR:State=31 should match PRDET:StateWith Totals=30.25, EmpFinalTrans03"}},
             Case{"LocalDiffers", "30.25", "0",
                  {"Conflict Error, Emp#101 - PRTR:Local=0 should match PRDET:LocWith Totals=4.5, EmpFinalTrans04"}},
         }) {
        SCOPED_TRACE(c.name);
        CheckClosing closing;
        payroll::PayrollRun* pay = closing.pay.get();
        closing.addDetail(20.10, 3.00);
        closing.addDetail(10.15, 1.50);

        EXPECT_EQ(payroll::EmpFinalTrans(*pay, {Decimal(0), Decimal(0), dec(c.state), dec(c.local)}), 0);

        std::vector<std::string> conflicts;
        for (const std::string& line : closing.company.logged("Conflict Error"))
            conflicts.push_back(line.substr(line.find("Conflict Error")));
        EXPECT_EQ(conflicts, c.conflicts);
        EXPECT_TRUE(closing.lines().empty());
    }
}

// The detail lines the run adds itself are added up as they are written; any other write of the
// detail table since (a line changed, removed or added by something else) and a check whose lines
// may have been there before must make the close read the lines as they stand.
TEST(EmpFinalTrans, TheRunsOwnLinesAreAddedUpAsWrittenAndReadAgainAfterAnyOtherWrite)
{
    struct Case {
        const char* name;
        std::function<void(CheckClosing&)> between; // after the run's two lines of check 77
        const char* stateTotal;                       // of check 77's lines as they stand
        bool lineBefore = false;                      // check 77 had a line before the run's
    };
    const auto firstLineOf77 = [](CheckClosing& closing) -> data::Table<data::PRDETAIL>& {
        data::Table<data::PRDETAIL>& details = closing.company.session().access<data::PRDETAIL>();
        details.clear();
        details.rec().TransID = 77;
        EXPECT_EQ(details.setPrefix(data::PRDETAIL::KeyTransID, 1), 0);
        EXPECT_EQ(details.tryNext(), 0);
        return details;
    };
    for (const Case& c : {
             Case{"OnlyTheRunsLines", [](CheckClosing&) {}, "30.25"},
             Case{"ALineOfAnotherCheckBetween", [](CheckClosing& closing) { closing.addCountedDetail(78, 7.00, 0); },
                  "30.25"},
             Case{"ALineChangedSince",
                  [&](CheckClosing& closing) {
                      data::Table<data::PRDETAIL>& details = firstLineOf77(closing);
                      details.rec().StateWith = 25.10;
                      EXPECT_EQ(details.tryUpdate(), 0);
                  },
                  "35.25"},
             Case{"ALineRemovedSince",
                  [&](CheckClosing& closing) { EXPECT_EQ(firstLineOf77(closing).tryRemove(), 0); }, "10.15"},
             Case{"ALineAddedBySomethingElse", [](CheckClosing& closing) { closing.addDetail(1.00, 0); }, "31.25"},
             Case{"TheCheckHadALineBefore", [](CheckClosing&) {}, "32.25", true},
         }) {
        SCOPED_TRACE(c.name);
        CheckClosing closing;
        payroll::PayrollRun* pay = closing.pay.get();
        // A line of an earlier check, so that the highest check id among the lines is known.
        closing.addDetail(5.00, 0, 5);
        if (c.lineBefore)
            closing.addDetail(2.00, 0);
        closing.addCountedDetail(77, 20.10, 3.00);
        closing.addCountedDetail(77, 10.15, 1.50);
        c.between(closing);

        EXPECT_EQ(payroll::EmpFinalTrans(*pay, {Decimal(0), Decimal(0), dec("30.25"), dec("4.50")}), 0);

        const std::vector<std::string> conflicts = closing.company.logged("EmpFinalTrans03");
        if (std::string(c.stateTotal) == "30.25") {
            EXPECT_TRUE(conflicts.empty());
        } else {
            ASSERT_EQ(conflicts.size(), 1u);
            EXPECT_NE(conflicts[0].find("PRDET:StateWith Totals=" + std::string(c.stateTotal) + ","), std::string::npos)
                << conflicts[0];
        }
    }
}

} // namespace
} // namespace corlane::cormisc::testing
