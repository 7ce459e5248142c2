// The shared calculations reached through the registry, as the area libraries reach them: APCALC
// with the figures handed field by field and added to in place, the limits id 0 standing for
// none; DES_ENCRYPTION with its five arguments in their order; GLTRANSDESCRIPTION and
// NUM2WORDSFRENCH by name, on the caller's session and globals.

#include "cormisc/frame/calculations/CalculationProcedures.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/GLTRANS.h"
#include "framework/TestProgram.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace calculationprocedurestest {

using fw::ProcedureValue;

// The field is made exactly as wide as the string, so nothing is cut off and no blanks are added
// before the value reaches a procedure.
ProcedureValue text(const std::string& value)
{
    FixedText field(static_cast<int>(value.size()));
    field = value;
    return ProcedureValue::ofText(field);
}

class CalculationProceduresTest : public ::testing::Test {
protected:
    CalculationProceduresTest()
    {
        registerCalculationProcedures(registry);
        // Today is pinned because the aging depends on it: the invoice below falls due 100 days
        // before this date, and with the real date it would move to another column as time passes.
        company.context.setToday(makeDate(3, 15, 2027));
    }

    data::testing::TestCompany company;
    fw::testing::TestProgram program;
    fw::ProcedureRegistry registry;
};

TEST_F(CalculationProceduresTest, APCALCAddsIntoTheFiguresHandedToIt)
{
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    ASSERT_EQ(invoices.open(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = 8;
    // From these amounts the call should add 700 to open, 50 to retention, 700 - 50 = 650 to due
    // and 20 to the amount to post. The pending 20 does not reduce the due figure.
    invoices.rec().ApprovedAmount = Decimal(700);
    invoices.rec().Retention = Decimal(50);
    invoices.rec().PENDINGPAYMENTS = Decimal(20);
    invoices.rec().DueDate = makeDate(3, 15, 2027) - 100;
    ASSERT_EQ(invoices.insert(), 0);
    data::Table<data::APLIMITS>& limits = company.session().access<data::APLIMITS>();
    ASSERT_EQ(limits.open(), 0);
    limits.clear();
    // Only the id is set, so the row's limits stay as clear left them. Naming this row moves the
    // 650 from the 91-120 figure, where limits id 0 puts it, to the fifth aging figure.
    limits.rec().LimitID = 3;
    ASSERT_EQ(limits.insert(), 0);

    const fw::ProcedureEntry* entry = registry.find("apcalc");
    ASSERT_NE(entry, nullptr);
    for (const auto& [limitId, expected] : std::vector<std::pair<int, std::vector<int>>>{
             // Open, paid, discount, retention, due, aging 1-5, 91-120, paid to date, to post.
             {0, {701, 1, 1, 51, 651, 1, 1, 1, 1, 1, 651, 1, 21}},
             {3, {701, 1, 1, 51, 651, 1, 1, 1, 1, 651, 1, 1, 21}}}) {
        // Built anew for each limits id, since the call changes the list; reusing it would add the
        // second result on top of the first. Position 0 is the invoice id, 1 to 13 are the figures
        // and 14 is the limits id.
        std::vector<ProcedureValue> arguments{ProcedureValue::ofWholeNumber(8)};
        // Starting from 1 instead of 0 tells adding from overwriting: open must end at 701, and a
        // figure that gets nothing must still be 1.
        for (int figure = 0; figure < 13; ++figure)
            arguments.push_back(ProcedureValue::ofDecimal(Decimal(1)));
        arguments.push_back(ProcedureValue::ofWholeNumber(limitId));
        entry->call(company.session(), program.environment, arguments);
        std::vector<int> figures;
        for (int figure = 1; figure <= 13; ++figure)
            figures.push_back(static_cast<int>(arguments[static_cast<std::size_t>(figure)].decimal().toInt()));
        EXPECT_EQ(figures, expected) << "limits id " << limitId;
    }
    // APCALCINV is called with an empty list and answers through its return value, unlike APCALC,
    // whose results are read back from the arguments.
    std::vector<ProcedureValue> none;
    EXPECT_EQ(registry.find("APCALCINV")->call(company.session(), program.environment, none).wholeNumber(), 0);
}

TEST_F(CalculationProceduresTest, DES_ENCRYPTIONTakesTheDataTheThirdAndSecondKeysTheModeAndTheFirstKey)
{
    const fw::ProcedureEntry* entry = registry.find("DES_ENCRYPTION");
    ASSERT_NE(entry, nullptr);
    std::vector<ProcedureValue> arguments{text("4111111111111111"), text("Vb3$hY8n"), text("m9Z#r4Tx"),
                                          ProcedureValue::ofWholeNumber(1), text("Kc7!pQ2w")};
    const ProcedureValue enciphered = entry->call(company.session(), program.environment, arguments);
    EXPECT_EQ(enciphered.text().width(), 100);
    EXPECT_NE(enciphered.text().str().substr(0, 16), "4111111111111111");

    // The whole field of 100 goes back in, 16 enciphered bytes and the blanks after them, and the
    // trailing blanks do not count as further blocks. Only the data and the mode are replaced; the
    // keys keep their places.
    arguments[0] = ProcedureValue::ofText(enciphered.text());
    arguments[3] = ProcedureValue::ofWholeNumber(0);
    EXPECT_EQ(entry->call(company.session(), program.environment, arguments).text().str(), "4111111111111111");
}

TEST_F(CalculationProceduresTest, TheTextProceduresRunByNameOnTheCallersSession)
{
    // G/J names no source document, so the description alone is expected and no other table has to
    // be filled.
    data::GLTRANS::Record& line = company.session().rec<data::GLTRANS>();
    line.JournalID = "G/J";
    line.Description = "Month-end accrual";
    EXPECT_TRUE(registry.call("GLTransDescription", company.session(), program.environment));
    EXPECT_EQ(company.globals.GLTRANSDESC.str(), "Month-end accrual");

    // Both procedures take their input from the session or its globals and leave the answer in a
    // global, so they are called without an argument list. Here the amount goes in through
    // DECIMALVARIABLE and the words come out in REPORTFILTER.
    company.globals.DECIMALVARIABLE = Decimal(80);
    EXPECT_TRUE(registry.call("Num2WordsFrench", company.session(), program.environment));
    EXPECT_EQ(company.globals.REPORTFILTER.str(), "Quatre-vingt Dollars");
}

} // namespace calculationprocedurestest
} // namespace corlane::cormisc
