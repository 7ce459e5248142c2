// NUM2WORDSFRENCH: amounts in French words with the company's currency words: the groups, the
// irregular tens, one to nine cents, the plural rules, the currencies without words and those
// kept in whole units.

#include "cordata/TestCompany.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/calculations/Num2WordsFrench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace corlane::cormisc {
namespace num2wordsfrenchtest {

struct WordsCase {
    const char* amount;
    const char* expected;
    std::uint8_t currency = 0;        // SYS:Currency: the words
    std::uint8_t formatCurrency = 0;  // GLO:CURRENCY: whole units for 4 and 5
};

std::ostream& operator<<(std::ostream& out, const WordsCase& c)
{
    return out << c.amount << " in currency " << int(c.currency) << "/" << int(c.formatCurrency);
}

class Num2WordsFrench : public ::testing::TestWithParam<WordsCase> {
protected:
    data::testing::TestCompany company;
};

TEST_P(Num2WordsFrench, WritesTheAmountInWords)
{
    company.session().rec<data::SYSTEMS>().Currency = GetParam().currency;
    company.globals.GLO_CURRENCY = GetParam().formatCurrency;
    company.globals.DECIMALVARIABLE = Decimal::parse(GetParam().amount).value();
    company.globals.REPORTFILTER = "left from the caller";
    NUM2WORDSFRENCH(company.session());
    EXPECT_EQ(company.globals.REPORTFILTER.str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Num2WordsFrench,
    ::testing::Values(WordsCase{"1234.56", "Mille deux cent trente quatre Dollars et cinquante six Cents"},
                      WordsCase{"1.00", "Un Dollar"}, WordsCase{"0.50", "Cinquante Cents"},
                      WordsCase{"80.00", "Quatre-vingt Dollars"}, WordsCase{"0.00", ""}));

// One to nine cents: zéro and the units word; below one unit the text starts with a blank.
INSTANTIATE_TEST_SUITE_P(
    CentsOneToNine, Num2WordsFrench,
    ::testing::Values(WordsCase{"5.01", "Cinq Dollars et zéro un Cent"},
                      WordsCase{"5.02", "Cinq Dollars et zéro deux Cents"},
                      WordsCase{"5.03", "Cinq Dollars et zéro trois Cents"},
                      WordsCase{"5.04", "Cinq Dollars et zéro quatre Cents"},
                      WordsCase{"5.05", "Cinq Dollars et zéro cinq Cents"},
                      WordsCase{"5.06", "Cinq Dollars et zéro six Cents"},
                      WordsCase{"5.07", "Cinq Dollars et zéro sept Cents"},
                      WordsCase{"5.08", "Cinq Dollars et zéro huit Cents"},
                      WordsCase{"5.09", "Cinq Dollars et zéro neuf Cents"}, WordsCase{"0.01", " zéro un Cent"},
                      WordsCase{"0.05", " zéro cinq Cents"}, WordsCase{"0.10", "Dix Cents"}));

INSTANTIATE_TEST_SUITE_P(
    Tens, Num2WordsFrench,
    ::testing::Values(WordsCase{"0.21", "Vingt et un Cents"}, WordsCase{"0.71", "Soixante et onze Cents"},
                      WordsCase{"0.81", "Quatre-vingt un Cents"}, WordsCase{"0.91", "Quatre-vingt onze Cents"},
                      WordsCase{"21.00", "Vingt et un Dollars"}, WordsCase{"71.00", "Soixante et onze Dollars"},
                      WordsCase{"81.00", "Quatre-vingt un Dollars"}, WordsCase{"91.00", "Quatre-vingt onze Dollars"},
                      WordsCase{"17.00", "Dix sept Dollars"}, WordsCase{"70.00", "Soixante dix Dollars"},
                      WordsCase{"77.00", "Soixante dix sept Dollars"}, WordsCase{"90.00", "Quatre-vingt dix Dollars"},
                      WordsCase{"99.00", "Quatre-vingt dix neuf Dollars"}, WordsCase{"45.00", "Quarante cinq Dollars"},
                      WordsCase{"11.00", "Onze Dollars"}));

// Hundreds, thousands and millions: "cent" and "mille" alone for one, no plural on either.
INSTANTIATE_TEST_SUITE_P(
    Groups, Num2WordsFrench,
    ::testing::Values(WordsCase{"100.00", "Cent Dollars"}, WordsCase{"200.00", "Deux cent Dollars"},
                      WordsCase{"1000.00", "Mille Dollars"}, WordsCase{"1001.00", "Mille un Dollars"},
                      WordsCase{"2000.00", "Deux mille Dollars"}, WordsCase{"101000.00", "Cent mille Dollars"},
                      WordsCase{"1000000.00", "Un million Dollars"}, WordsCase{"2000000.00", "Deux millions Dollars"},
                      WordsCase{"300000000.00", "Trois cent millions Dollars"},
                      WordsCase{"1000001.00", "Un million un Dollars"},
                      WordsCase{"999999999.99",
                                "Neuf cent quatre-vingt dix neuf millions neuf cent quatre-vingt dix neuf mille neuf "
                                "cent quatre-vingt dix neuf Dollars et quatre-vingt dix neuf Cents"}));

// The currency words by SYS:Currency; codes without words write the placeholders.
INSTANTIATE_TEST_SUITE_P(
    Currencies, Num2WordsFrench,
    ::testing::Values(WordsCase{"2.50", "Deux Euros et cinquante Cents", 2},
                      WordsCase{"2.02", "Deux Pounds et zéro deux Pennys", 3},
                      WordsCase{"1.01", "Un Rand et zéro un Cent", 5}, WordsCase{"3.30", "Trois Nairas et trente Kobos", 6},
                      WordsCase{"1.00", "Un Dinar", 7}, WordsCase{"3.00", "Trois unités", 1},
                      WordsCase{"1.01", "Un unité et zéro un sous-unité", 1},
                      WordsCase{"2.50", "Deux unités et cinquante sous-unités", 8},
                      WordsCase{"0.75", "Soixante quinze sous-unités", 9}));

// Pesos and rand are kept in whole units: the amount is rounded to them first.
INSTANTIATE_TEST_SUITE_P(
    WholeUnits, Num2WordsFrench,
    ::testing::Values(WordsCase{"1234.56", "Mille deux cent trente cinq Pesos", 4, 4},
                      WordsCase{"1234.49", "Mille deux cent trente quatre Pesos", 4, 4},
                      WordsCase{"0.49", "", 5, 5}, WordsCase{"0.50", "Un Rand", 5, 5}));

// A negative amount: the words of its size after "moins".
INSTANTIATE_TEST_SUITE_P(Negative, Num2WordsFrench,
                         ::testing::Values(WordsCase{"-5.05", "Moins cinq Dollars et zéro cinq Cents"},
                                           WordsCase{"-0.05", "Moins zéro cinq Cents"}));

} // namespace num2wordsfrenchtest
} // namespace corlane::cormisc
