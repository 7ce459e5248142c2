// DES_ENCRYPTION: triple DES, EDE, block by block, checked against published known-answer
// vectors, and the card-payment use: a 16-digit card number enciphered and deciphered.

#include "cormisc/frame/calculations/DesEncryption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {
namespace desencryptiontest {

std::string bytes(std::string_view hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

constexpr std::uint8_t Encipher = 1;

// NIST SP 800-67 Rev. 1, Appendix B (TDEA ECB example): three distinct keys, the plain text
// "The qufck brown fox jump" (sic) in three blocks.
TEST(DesEncryption, MatchesTheThreeKeyExampleOfSP800_67)
{
    const std::string key1 = bytes("0123456789ABCDEF");
    const std::string key2 = bytes("23456789ABCDEF01");
    const std::string key3 = bytes("456789ABCDEF0123");
    const std::string cipher = bytes("A826FD8CE53B855FCCE21C8112256FE668D5C05DD9B6B900");
    EXPECT_EQ(DES_ENCRYPTION("The qufck brown fox jump", key3, key2, Encipher, key1), cipher + blanks(76));
    EXPECT_EQ(DES_ENCRYPTION(cipher, key3, key2, 0, key1), "The qufck brown fox jump" + blanks(76));
}

// With three equal keys the cipher is single DES: NIST SP 800-20, Table A.1 (variable plain
// text known-answer test), first entry, and the worked example of FIPS 46 as published by
// J. O. Grabbe ("The DES Algorithm Illustrated": key 133457799BBCDFF1).
TEST(DesEncryption, IsSingleDesUnderThreeEqualKeys)
{
    struct Vector {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    for (const Vector& vector : {Vector{"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
                                 Vector{"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"}}) {
        const std::string key = bytes(vector.key);
        EXPECT_EQ(DES_ENCRYPTION(bytes(vector.plain), key, key, Encipher, key), bytes(vector.cipher) + blanks(92))
            << vector.key;
    }
}

TEST(DesEncryption, EnciphersACardNumberIntoTwoBlocksAndGivesItBack)
{
    const std::string key1 = "Kc7!pQ2w";
    const std::string key2 = "m9Z#r4Tx";
    const std::string key3 = "Vb3$hY8n";
    const std::string card = "4111111111111111";
    const std::string enciphered = DES_ENCRYPTION(card, key3, key2, Encipher, key1);
    ASSERT_EQ(enciphered.size(), 100u);
    EXPECT_EQ(enciphered.substr(16), blanks(84));
    EXPECT_NE(enciphered.substr(0, 16), card);
    // The card-payment caller keeps 16 bytes and hands them back.
    EXPECT_EQ(DES_ENCRYPTION(enciphered.substr(0, 16), key3, key2, 0, key1), card + blanks(84));
    EXPECT_EQ(DES_ENCRYPTION(enciphered.substr(0, 16), key3, key2, 2, key1), card + blanks(84)) << "mode 2 deciphers";
    // The keys in their places: swapping the first and third does not decipher.
    EXPECT_NE(DES_ENCRYPTION(enciphered.substr(0, 16), key1, key2, 0, key3), card + blanks(84));
}

TEST(DesEncryption, EnciphersEachBlockOnItsOwn)
{
    const std::string key = "8bytekey";
    const std::string twice = DES_ENCRYPTION("ABCDEFGHABCDEFGH", key, "other k2", Encipher, key);
    EXPECT_EQ(twice.substr(0, 8), twice.substr(8, 8));
}

TEST(DesEncryption, EnciphersTheLastPartialBlockWithTheBlanksThatFollowIt)
{
    const std::string keys[3] = {"first k1", "secnd k2", "third k3"};
    EXPECT_EQ(DES_ENCRYPTION("1234567890", keys[2], keys[1], Encipher, keys[0]),
              DES_ENCRYPTION("1234567890      ", keys[2], keys[1], Encipher, keys[0]));
    // Trailing blanks do not make a block of their own.
    EXPECT_EQ(DES_ENCRYPTION("12345678        ", keys[2], keys[1], Encipher, keys[0]).substr(8), blanks(92));
}

TEST(DesEncryption, WorksAtMostTwelveBlocksAndPadsShortKeysWithBlanks)
{
    const std::string long_text(120, 'x');
    const std::string enciphered = DES_ENCRYPTION(long_text, "k3", "k2", Encipher, "k1");
    ASSERT_EQ(enciphered.size(), 100u);
    EXPECT_EQ(enciphered.substr(96), blanks(4));
    EXPECT_EQ(enciphered, DES_ENCRYPTION(long_text, "k3      ", "k2      ", Encipher, "k1      "));
    EXPECT_EQ(DES_ENCRYPTION(enciphered, "k3", "k2", 0, "k1"), std::string(96, 'x') + blanks(4));
}

TEST(DesEncryption, AnswersBlanksForBlankData)
{
    EXPECT_EQ(DES_ENCRYPTION("", "k3", "k2", Encipher, "k1"), blanks(100));
    EXPECT_EQ(DES_ENCRYPTION("   ", "k3", "k2", 0, "k1"), blanks(100));
}

} // namespace desencryptiontest
} // namespace corlane::cormisc
