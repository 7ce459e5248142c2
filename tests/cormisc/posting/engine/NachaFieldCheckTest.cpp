// The payee's fields of a NACHA entry checked before the entry is built: texts folded to the
// bank's characters where the fold is unambiguous and refused where it is not, account numbers
// and routing numbers taken as they stand or refused, never cut or given a check digit; the names
// of the file and batch headers folded the same way, and every record of 94 characters.

#include "cormisc/posting/engine/NachaFieldCheck.h"
#include "cormisc/posting/engine/NachaRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(NachaFieldCheck, FoldsLatinLettersToTheirBaseAndRefusesWhatHasNoUnambiguousFold)
{
    struct Case {
        const char* text;
        // Without a value the whole text is refused; there is no partly folded result.
        std::optional<std::string> folded;
    };
    // One letter may fold to two, as in Strasse or AEsir, so the result can have more letters than
    // the text. A single character without a fold refuses everything around it: the accent in the
    // euro case would fold, yet the text is still refused. Plain punctuation passes unchanged, but
    // control characters such as a tab or a line break do not.
    const std::vector<Case> cases{
        {"Jos\u00e9 Pe\u00f1a", "Jose Pena"},
        {"\u00c5ngstr\u00f6m \u00c7ar\u00e7\u0131", "Angstrom Carci"},
        {"Stra\u00dfe", "Strasse"},
        {"\u00c6sir \u0152uvre \u00e6 \u0153", "AEsir OEuvre ae oe"},
        {"\u0141\u00f3d\u017a Dvo\u0159\u00e1k \u00d8stby", "Lodz Dvorak Ostby"},
        {"Jose\u0301 Pen\u0303a", "Jose Pena"}, // decomposed accents
        {"A & B Supply, Inc. #4 (West) ~ 50%", "A & B Supply, Inc. #4 (West) ~ 50%"},
        {"Smith\nPlumbing", std::nullopt},
        {"Tab\tSeparated", std::nullopt},
        {"Caf\u00e9 \u20ac", std::nullopt},       // the euro sign
        {"\u00d0orgrimsson", std::nullopt},      // eth: "D" or "Dh"
        {"\u5317\u4eac Builders", std::nullopt}, // not a Latin letter
        {"\u0301Accent first", std::nullopt},    // a combining accent on no letter
        {"\u00a0Hard space", std::nullopt},
        {"O\u2019Brien", std::nullopt},          // a curly apostrophe is no letter
        {"\xff\xfe bytes", std::nullopt},        // no UTF-8 at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(nachaFoldedText(c.text), c.folded) << c.text;
}

TEST(NachaFieldCheck, RefusesTheFirstFieldTheBankCannotTakeAndLeavesAGoodEntryAsTheRecordCarriesIt)
{
    struct Case {
        const char* label;
        const char* routing;
        const char* account;
        const char* identification;
        const char* name;
        const char* refusal; // nullptr: the entry goes
    };
    // Blanks around a value are trimmed, blanks inside a routing number are not. The check digit
    // weighs the nine digits 3, 7, 1 in turn and needs a multiple of ten: 071000013 gives 49 + 1 +
    // 7 + 3 = 60, while a final 9 gives 66. An accent is folded in a name but refused in an
    // account, as folding would change the number. A blank identification passes; a blank routing
    // number does not.
    const std::vector<Case> cases{
        {"good", " 071000013 ", "  5550123 ", "36-111111", " Ren\u00e9e Dub\u00e9 ", nullptr},
        {"blank routing", "", "5550123", "", "Ann", "RT is blank"},
        {"routing with a blank inside", "0710 00013", "5550123", "", "Ann",
         "RT 0710 00013 holds a character that is not a digit"},
        {"eight digits, no check digit", "07100001", "5550123", "", "Ann", "RT 07100001 is not nine digits long"},
        {"ten digits", "0710000130", "5550123", "", "Ann", "RT 0710000130 is not nine digits long"},
        {"wrong check digit", "071000019", "5550123", "", "Ann", "RT 071000019 has a wrong check digit"},
        {"account of 17", "071000013", "12345678901234567", "", "Ann", nullptr},
        {"account of 18", "071000013", "123456789012345678", "", "Ann",
         "AC 123456789012345678 is 18 characters long; the field holds 17"},
        {"account with a line break", "071000013", "5550\r\n123", "", "Ann",
         "AC 5550[line break]123 holds a line break"},
        {"account with an accent", "071000013", "55\u00e90", "", "Ann",
         "AC 55\u00e90 holds \u00e9, which a bank file cannot carry"},
        {"identification with a tab", "071000013", "5550123", "36\t11", "Ann",
         "ID 36[U+0009]11 holds [U+0009], which a bank file cannot carry"},
        {"name with a line break", "071000013", "5550123", "", "Ann\nLee", "NM Ann[line break]Lee holds a line break"},
    };
    // The caller supplies the field names that begin each refusal; four distinct short ones show
    // which field was stopped.
    const NachaEntryFieldNames names{"RT", "AC", "ID", "NM"};
    for (const Case& c : cases) {
        NachaEntry entry;
        entry.receivingRouting = c.routing;
        entry.accountNumber = c.account;
        entry.identification = c.identification;
        entry.receiverName = c.name;
        // The check also edits the entry, writing the trimmed and folded values back into it, so
        // the record must be built from the entry after this call.
        const std::optional<std::string> refusal = nachaEntryRefusal(entry, names);
        if (c.refusal != nullptr) {
            EXPECT_EQ(refusal, std::string(c.refusal)) << c.label;
            continue;
        }
        EXPECT_EQ(refusal, std::nullopt) << c.label;
        // Only this case carries blanks and accents to be changed; the other accepted one, an
        // account of 17, tests just the length limit.
        if (std::string(c.label) == "good") {
            EXPECT_EQ(entry.receivingRouting, "071000013");
            EXPECT_EQ(entry.accountNumber, "5550123");
            EXPECT_EQ(entry.identification, "36-111111");
            EXPECT_EQ(entry.receiverName, "Renee Dube");
        }
    }
}

TEST(NachaFieldCheck, TheHeadersNamesAreFoldedOrRefuseTheFileAndTheRecordsKeepTheirLength)
{
    const NachaHeaderFieldNames names{"the destination name", "the origin name", "the company name"};
    const struct {
        const char* destination;
        const char* origin;
        const char* company;
        const char* refusal; // nullptr: the headers go folded
    } cases[] = {
        {"First Builders Bank", "Compa\u00f1\u00eda Construcci\u00f3n", "Compa\u00f1\u00eda", nullptr},
        {"Banque R\u00e9gionale", "Prairie Builders", "Prairie Builders", nullptr},
        {"First Builders Bank", "Prairie\u20ac Builders", "Prairie Builders",
         "the origin name Prairie\u20ac Builders holds \u20ac, which a bank file cannot carry"},
        {"First Builders Bank", "Prairie Builders", "North\nWest", "the company name North[line break]West holds a line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        NachaFileHeader header{"091000019", "1123456789", 0, 0, c.destination, c.origin, "AP000001"};
        NachaBatchHeader batch{.serviceClass = "220", .companyName = c.company, .companyId = "123456789"};
        // Copied ahead of the call, because the call writes folded names into the header it is
        // given.
        const NachaFileHeader before = header;
        const std::optional<std::string> refusal = nachaHeaderRefusal(header, batch, names);
        if (c.refusal != nullptr) {
            // A missing refusal is turned into readable text, so a case that should have been
            // refused fails with a clear message instead of reading an empty optional.
            EXPECT_EQ(refusal.value_or("(none)"), c.refusal);
            EXPECT_EQ(header.originName, before.originName) << "a refused file leaves its names";
            continue;
        }
        ASSERT_EQ(refusal, std::nullopt);
        // size counts bytes, and an accented letter takes two in UTF-8. The origin name with three
        // accents is 24 bytes as given and 21 once folded, so bytes and characters agree and the
        // record keeps its 94.
        EXPECT_EQ(nachaFileHeaderRecord(header).size(), 94u) << nachaFileHeaderRecord(header);
        EXPECT_EQ(nachaBatchHeaderRecord(batch).size(), 94u) << nachaBatchHeaderRecord(batch);
    }
    // The loop measures only lengths; this last part checks the folded names themselves. All other
    // header fields keep their defaults, which shows that the check doesn't refuse them for being
    // unset.
    NachaFileHeader header;
    header.destinationName = "Banque R\u00e9gionale";
    header.originName = "Compa\u00f1\u00eda";
    NachaBatchHeader batch;
    batch.companyName = "Compa\u00f1\u00eda";
    ASSERT_EQ(nachaHeaderRefusal(header, batch, names), std::nullopt);
    EXPECT_EQ(header.destinationName, "Banque Regionale");
    EXPECT_EQ(header.originName, "Compania");
    EXPECT_EQ(batch.companyName, "Compania");
}

} // namespace
} // namespace corlane::cormisc::testing
