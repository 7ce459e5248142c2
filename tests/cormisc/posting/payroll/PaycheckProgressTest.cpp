// The progress lines and the cancel question of a paycheck's withholding, computed through the
// driver: a week of 40 hours at 25.00 in state ZZ (2%), half of it in locality LC1 (10% of its
// wages); the federal table takes nothing on the first 300.00 of a week and 10% above.

#include "PaycheckCompany.h"

#include <array>
#include <set>

namespace corlane::cormisc::payroll::testing {
namespace {

using Lines = std::array<std::string, 3>;

class ProgressCompany : public PaycheckCompany {
public:
    ProgressCompany()
    {
        addState("ZZ", [](data::PRSTATE::Record& state) { state.Graduated = 1; });
        const std::uint16_t table = addTable("ZZ", "Single");
        addRow(table, "0", 2);
        addEmployeeState("ZZ", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
        addLocality("LC1", 0);
        addLocalRow("LC1", "0", 10);
        module.redisplay = [this] {
            shown.push_back(
                {module.POSTINGMESSAGE1.str(), module.POSTINGMESSAGE2.str(), module.POSTINGMESSAGE3.str()});
        };
    }

    std::int32_t weekInZZ()
    {
        const std::int32_t sheet = addTimesheet(Worker);
        addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) {
            line.State = "ZZ";
            line.Locality = "LC1";
        });
        addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) { line.State = "ZZ"; });
        return sheet;
    }

    bool showed(const Lines& lines) const { return std::find(shown.begin(), shown.end(), lines) != shown.end(); }

    std::vector<Lines> shown;
};

TEST(PaycheckProgressTest, FederalStateAndLocalLines)
{
    ProgressCompany company;
    ASSERT_EQ(company.computePaycheck({company.weekInZZ()}), 0);
    const data::PRTRANS::Record check = company.check();
    ASSERT_EQ(cents(check.State), "20.00");
    ASSERT_EQ(cents(check.Local), "50.00");
    const std::string federal = "Emp=7  FedTax=70.00  PRDetail=0.00";
    EXPECT_TRUE(company.showed(
        {federal, "Gross=1000.00  StTax=0.00  State=N/A", "LocTax=0.00  Loc=N/A  Taxable=1000.00"}));
    EXPECT_TRUE(company.showed(
        {federal, "Gross=1000.00  StTax=20.00  State=ZZ", "LocTax=0.00  Loc=N/A  Taxable=1000.00"}));
    EXPECT_TRUE(company.showed(
        {federal, "Gross=1000.00  StTax=20.00  State=ZZ", "LocTax=50.00  Loc=LC1  Taxable=500.00"}));
}

// A close request at any point of the computation asks the question under the caption of the
// step it comes in; answered No, the check comes out as without the question.
TEST(PaycheckProgressTest, DecliningTheCancelAnywhereKeepsTheCheck)
{
    std::set<std::string> captions;
    for (int request = 1; request <= 40; ++request) {
        SCOPED_TRACE("request at check " + std::to_string(request));
        ProgressCompany company;
        company.company.port.expect("Do you wish to cancel the posting?", "No");
        const std::int32_t sheet = company.weekInZZ();
        company.newPayroll();
        company.control->requestAtCheck = request;
        company.payroll->run.PostingPeriod = 7;
        ASSERT_EQ(company.driver->computeCheck(
                      EmployeeCheck{Worker, FirstCheck, {sheet}},
                      [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *company.control); },
                      [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *company.control); }),
                  0);
        if (company.company.port.remaining() != 0)
            break; // past the last place the computation asks
        captions.insert(company.company.port.shown().back().caption);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.FEDERAL), "70.00");
        EXPECT_EQ(cents(check.State), "20.00");
        EXPECT_EQ(cents(check.Local), "50.00");
        EXPECT_EQ(cents(check.NETPAY), "860.00");
    }
    for (const char* caption : {"(A) Exit Posting Process", "(B) Exit Posting Process", "(C) Exit Posting Process",
                                "(E) Exit Posting Process", "(F) Exit Posting Process"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

// Yes between two states stops the computation: the run is cancelled and no check is written.
TEST(PaycheckProgressTest, CancelBetweenStatesStopsTheCheck)
{
    for (int request = 1; request <= 40; ++request) {
        ProgressCompany company;
        company.company.port.expect("Do you wish to cancel the posting?", "Yes");
        const std::int32_t sheet = company.weekInZZ();
        company.newPayroll();
        company.control->requestAtCheck = request;
        ASSERT_EQ(company.driver->computeCheck(
                      EmployeeCheck{Worker, FirstCheck, {sheet}},
                      [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *company.control); },
                      [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *company.control); }),
                  0);
        if (company.company.port.remaining() != 0)
            break;
        if (company.company.port.shown().back().caption != "(B) Exit Posting Process")
            continue;
        EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
        EXPECT_EQ(cents(company.check().State), "0.00");
        return;
    }
    ADD_FAILURE() << "no request came between the states";
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
