// How an application divides into taxes, charges and amount, for first and later receipts of an
// invoice, within, above and below its taxes and charges; the charges received grow by each
// charge part, so a sequence of receipts pays the charges exactly once. And how a receipt joins
// the deposit line of its cash account and reference.

#include "cormisc/posting/sources/receivables/DepositLineJoin.h"
#include "cormisc/posting/sources/receivables/ReceiptApplicationSplit.h"

#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

Decimal amount(const char* text) { return Decimal::parse(text).value(); }

struct SplitCase {
    const char* name;
    const char* received;
    const char* reconciled;       // the invoice's amount reconciled before
    const char* chargesReceived;  // its charges received before
    const char* taxPart;
    const char* chargePart;
    const char* amountPart;
    const char* chargesAfter;
};

// An invoice with taxes of 10.00 and freight of 5.00: taxes and charges of 15.00.
TEST(ARReceiptSplit, SplitsAnApplicationIntoTaxesChargesAndAmount)
{
    const SplitCase cases[] = {
        // First receipt: within the charges, above them, a negative one.
        {"FirstWithinTheCharges", "12.00", "0", "0", "10.00", "12.00", "0", "12.00"},
        {"FirstWithinTheTaxes", "4.00", "0", "0", "4.00", "4.00", "0", "4.00"},
        {"FirstExactlyTheCharges", "15.00", "0", "0", "10.00", "15.00", "0", "15.00"},
        {"FirstAboveTheCharges", "100.00", "0", "0", "10.00", "15.00", "85.00", "15.00"},
        {"FirstNegative", "-20.00", "0", "0", "10.00", "15.00", "-35.00", "15.00"},
        // Later receipts: the charges left by earlier ones.
        {"LaterAfterPartOfTheTaxes", "20.00", "5.00", "5.00", "5.00", "10.00", "10.00", "15.00"},
        {"LaterWithinWhatIsLeft", "3.00", "5.00", "5.00", "3.00", "3.00", "0", "8.00"},
        {"LaterAfterTheTaxes", "20.00", "12.00", "12.00", "0", "3.00", "17.00", "15.00"},
        {"LaterAfterEveryCharge", "40.00", "60.00", "15.00", "0", "0", "40.00", "15.00"},
        // Earlier receipts without charges recorded: the smaller of what they reconciled and the
        // charges counts as received.
        {"LaterWithoutChargesRecorded", "30.00", "50.00", "0", "0", "0", "30.00", "15.00"},
        {"LaterWithoutChargesRecordedBelowThem", "30.00", "6.00", "0", "4.00", "9.00", "21.00", "15.00"},
        // Charges received above the charges: the whole application pays the amount.
        {"LaterWithMoreChargesThanTheInvoiceHas", "25.00", "40.00", "18.00", "0", "0", "25.00", "18.00"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ApplicationSplit split = splitApplication(amount(c.received), amount("10.00"), amount("15.00"),
                                                        amount(c.reconciled), amount(c.chargesReceived));
        EXPECT_EQ(split.taxPart, amount(c.taxPart));
        EXPECT_EQ(split.chargePart, amount(c.chargePart));
        EXPECT_EQ(split.amountPart, amount(c.amountPart));
        EXPECT_EQ(split.chargesReceived, amount(c.chargesAfter));
        EXPECT_EQ(split.chargePart + split.amountPart, amount(c.received));
    }
}

// Three receipts of 5.00, 5.00 and 10.00 on the invoice: the charges of 15.00 are paid once, the
// last 5.00 goes to the amount.
TEST(ARReceiptSplit, ASequenceOfReceiptsPaysTheChargesOnce)
{
    Decimal reconciled;
    Decimal chargesReceived;
    Decimal chargesPaid;
    Decimal amountPaid;
    for (const char* received : {"5.00", "5.00", "10.00"}) {
        const ApplicationSplit split =
            splitApplication(amount(received), amount("10.00"), amount("15.00"), reconciled, chargesReceived);
        reconciled += split.chargePart + split.amountPart;
        chargesReceived = split.chargesReceived;
        chargesPaid += split.chargePart;
        amountPaid += split.amountPart;
    }
    EXPECT_EQ(chargesPaid, amount("15.00"));
    EXPECT_EQ(amountPaid, amount("5.00"));
    EXPECT_EQ(chargesReceived, amount("15.00"));
}

// An invoice without taxes or charges: every application pays the amount.
TEST(ARReceiptSplit, AnInvoiceWithoutChargesTakesTheWholeApplicationAsAmount)
{
    for (const char* received : {"40.00", "-40.00"}) {
        for (const char* reconciled : {"0", "60.00"}) {
            const ApplicationSplit split =
                splitApplication(amount(received), Decimal(0), Decimal(0), amount(reconciled), Decimal(0));
            EXPECT_TRUE(split.chargePart.isZero()) << received << " " << reconciled;
            EXPECT_EQ(split.amountPart, amount(received)) << received << " " << reconciled;
        }
    }
}

struct JoinCase {
    const char* name;
    const char* amount;
    char side;
    const char* deposit;
    const char* joinedAmount;
    char joinedSide;
};

TEST(ARReceiptDepositJoin, AReceiptJoinsTheLineOnItsSideOrTakesFromIt)
{
    const JoinCase cases[] = {
        {"MoneyInOnADebit", "100.00", 'D', "50.00", "150.00", 'D'},
        {"MoneyOutFromASmallerDebitTurnsItToACredit", "100.00", 'D', "-150.00", "50.00", 'C'},
        {"MoneyOutEqualToTheDebit", "100.00", 'D', "-100.00", "0.00", 'C'},
        {"MoneyOutFromALargerDebit", "100.00", 'D', "-30.00", "70.00", 'D'},
        {"MoneyOutOnACredit", "40.00", 'C', "-10.00", "50.00", 'C'},
        {"MoneyInAboveACredit", "40.00", 'C', "60.00", "20.00", 'D'},
        {"MoneyInBelowACredit", "40.00", 'C', "15.00", "25.00", 'C'},
        {"NothingOnADebit", "40.00", 'D', "0", "40.00", 'D'},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DepositLineAmount joined = joinDeposit({amount(c.amount), c.side}, amount(c.deposit));
        EXPECT_EQ(joined.amount, amount(c.joinedAmount));
        EXPECT_EQ(joined.side, c.joinedSide);
    }
}

} // namespace
} // namespace corlane::cormisc
