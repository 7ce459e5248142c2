// The card number of a card authorisation: enciphered in the batch row under keys made from the
// row's date, time and the installation's value, and kept in the posted row as "x" with the last
// four characters, copied in mode 2, never kept in the clear.

#include "cormisc/posting/sources/receivables/CardNumber.h"

#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace arvoidcardnumbertest {

const Date RowDate = makeDate(3, 14, 2026);
const Time RowTime = makeTime(10, 30, 15);

TEST(ARVoidCardNumberTest, MaskKeepsOnlyTheLastFourCharacters)
{
    struct Case {
        std::string number;
        std::string kept;
    };
    const Case cases[] = {
        {"4111111111111111", "xxxxxxxxxxxx1111"}, // 16 characters: twelve x
        {"378282246310005", "xxxxxxxxxxx0005"},   // 15: eleven x
        {"378282246310005 ", "xxxxxxxxxxx0005"},  // trailing blank clipped first
        {"12345", "x2345"},
        {"1234", "xxxx"}, // four or fewer: nothing of the number shows
        {"12", "xx"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maskedCardNumber(c.number), c.kept) << c.number;
}

TEST(ARVoidCardNumberTest, DecipheredUnderTheRowsOwnKeysThenMasked)
{
    const auto keys = cardNumberKeys("site value 7", RowDate, RowTime);
    ASSERT_TRUE(keys);
    for (const std::string clear : {"4111111111111111", "378282246310005", "6011000990139424"}) {
        const std::string stored = encipherCardNumber(*keys, clear);
        ASSERT_EQ(stored.size(), 32u);
        EXPECT_EQ(stored.find(clear.substr(0, 8)), std::string::npos) << "the batch row holds no clear digits";
        EXPECT_EQ(keptCardNumber(0, stored, keys), maskedCardNumber(clear));
        EXPECT_EQ(keptCardNumber(1, stored, keys), maskedCardNumber(clear));
    }
}

TEST(ARVoidCardNumberTest, KeysDependOnTheInstallationValueTheDateAndTheTime)
{
    const auto keys = cardNumberKeys("site value 7", RowDate, RowTime);
    ASSERT_TRUE(keys);
    EXPECT_NE(keys->key1, keys->key2);
    EXPECT_NE(keys->key2, keys->key3);
    const std::string stored = encipherCardNumber(*keys, "4111111111111111");
    const auto otherSite = cardNumberKeys("site value 8", RowDate, RowTime);
    const auto otherDate = cardNumberKeys("site value 7", RowDate + 1, RowTime);
    const auto otherTime = cardNumberKeys("site value 7", RowDate, RowTime + 100);
    for (const auto& other : {otherSite, otherDate, otherTime}) {
        ASSERT_TRUE(other);
        EXPECT_NE(keptCardNumber(0, stored, other), "xxxxxxxxxxxx1111");
        EXPECT_NE(encipherCardNumber(*other, "4111111111111111"), stored);
    }
}

TEST(ARVoidCardNumberTest, WithoutTheInstallationValueEveryCharacterIsMasked)
{
    EXPECT_FALSE(cardNumberKeys("", RowDate, RowTime));
    EXPECT_FALSE(cardNumberKeys("   ", RowDate, RowTime));
    const std::string stored = encipherCardNumber(*cardNumberKeys("v", RowDate, RowTime), "4111111111111111");
    const std::string kept = keptCardNumber(0, stored, std::nullopt);
    EXPECT_EQ(kept.find_first_not_of('x'), std::string::npos) << kept;
    EXPECT_FALSE(kept.empty());
}

// Mode 2 leaves the batch field unenciphered: the posted row still keeps only the last four.
TEST(ARVoidCardNumberTest, ModeTwoMasksTheFieldAndHigherModesKeepNothing)
{
    const auto keys = cardNumberKeys("v", RowDate, RowTime);
    EXPECT_EQ(keptCardNumber(2, "4111111111111111", keys), "xxxxxxxxxxxx1111");
    EXPECT_EQ(keptCardNumber(3, "ENCIPHERED-FIELD", keys), "");
    EXPECT_EQ(keptCardNumber(9, "ENCIPHERED-FIELD", std::nullopt), "");
}

// The stored cipher is plain hexadecimal text (every store takes it as text); a field that is not
// one cannot be deciphered and is masked whole, never read as a number.
TEST(ARVoidCardNumberTest, TheStoredCipherIsHexadecimalTextAndAnythingElseIsMasked)
{
    const auto keys = cardNumberKeys("v", RowDate, RowTime);
    const std::string stored = encipherCardNumber(*keys, "4111111111111111");
    ASSERT_EQ(stored.size(), 32u);
    EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos) << stored;
    for (const std::string_view field : {"4111111111111111", "044E4D25BED717B9478337C6A4849E4", "ZZ"}) {
        const std::string kept = keptCardNumber(1, field, keys);
        EXPECT_FALSE(kept.empty()) << field;
        EXPECT_EQ(kept.find_first_not_of('x'), std::string::npos) << field << " -> " << kept;
    }
}

} // namespace arvoidcardnumbertest
} // namespace corlane::cormisc
