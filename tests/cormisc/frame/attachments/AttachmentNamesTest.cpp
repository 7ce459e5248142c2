// The names an attachment row gives its document, the store instruction that names a range of
// rows, and GETDOCFILENAME's archive names.

#include "cormisc/frame/attachments/AttachmentNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Checks how names are built for stored attachments, how a "first:last" instruction is read, and
// which archive an earlier word leads to. The row id drives the stored names: it gives the
// archive, the member in it and the working copy, while the user's file adds no more than its
// extension. The range and the earlier archives are separate lookups on text.
TEST(AttachmentNames, ArchiveAndMemberFollowTheRowId)
{
    struct Case {
        std::int64_t row;
        const char* filename;
        const char* archive;
        const char* member;
    };
    // The archive number is the row id divided by 100, so 199 goes to 1 and 200 to 2. The member
    // is the id in eight digits plus what follows the last dot, as in 99999999.gz. A dot followed
    // by a slash is no extension, and a colon inside one is dropped: "p:df" becomes "pdf".
    const std::vector<Case> cases{
        {5, "/home/jo/scan.PDF", "Doc000000.tps", "00000005.PDF"}, // the extension keeps its case
        {1234, "/home/jo/inv.pdf", "Doc000012.tps", "00001234.pdf"},
        {199, "/home/jo/report.docx", "Doc000001.tps", "00000199.docx"},
        {200, "/home/jo/photo.jpeg   ", "Doc000002.tps", "00000200.jpeg"},
        {99999999, "/a/b/archive.tar.gz", "Doc999999.tps", "99999999.gz"},
        {7, "/home/jo/README", "Doc000000.tps", "00000007"},          // no extension
        {8, "C:\\Scans\\Invoice 12.Pdf", "Doc000000.tps", "00000008.Pdf"},
        {9, "/home/jo/a.b/noext", "Doc000000.tps", "00000009"},       // a "." of a folder
        {10, "/home/jo/x.\\..\\..\\evil", "Doc000000.tps", "00000010"}, // no way out of the folder
        {11, "/home/jo/x./../../evil", "Doc000000.tps", "00000011"},
        {12, "/home/jo/x.p:df", "Doc000000.tps", "00000012.pdf"},
        {13, "/home/jo/trailing.", "Doc000000.tps", "00000013"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attachmentArchiveName(c.row), c.archive) << c.row;
        EXPECT_EQ(attachmentMemberName(c.row, c.filename), c.member) << c.row << " " << c.filename;
    }
}

TEST(AttachmentNames, TheWorkingCopyLiesInTheUsersDocumentFolder)
{
    EXPECT_EQ(attachmentWorkingCopy("/home/jo/.local/share   ", 1234, "/tmp/inv.pdf"),
              std::filesystem::path("/home/jo/.local/share/Darnmoor/00001234.pdf"));
}

TEST(AttachmentNames, OnlyNumberColonNumberIsARange)
{
    struct Case {
        const char* instruction;
        std::optional<std::pair<std::int64_t, std::int64_t>> range;
    };
    // Blanks around the numbers are allowed, but a sign, a third number or other text is not.
    // Fifteen digits is the longest number taken, which fits well within 64 bits.
    const std::vector<Case> cases{
        {"10:12", std::pair<std::int64_t, std::int64_t>{10, 12}},
        {" 10 : 12   ", std::pair<std::int64_t, std::int64_t>{10, 12}},
        {"1:999999999999999", std::pair<std::int64_t, std::int64_t>{1, 999999999999999}},
        {"", std::nullopt},
        {"L", std::nullopt},
        {"A", std::nullopt},
        {"ld:Italic", std::nullopt}, // a font name's tail
        {"Arial 10:12", std::nullopt},
        {"10:", std::nullopt},
        {":12", std::nullopt},
        {"10:12:14", std::nullopt},
        {"10:12a", std::nullopt},
        {"-10:12", std::nullopt},
        {"1:1000000000000000", std::nullopt}, // more than 15 digits
    };
    for (const Case& c : cases) {
        const std::optional<AttachmentRange> range = attachmentRange(c.instruction);
        // An ASSERT, so that a mismatch ends the test before either value is read.
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.instruction;
        if (range) {
            EXPECT_EQ(range->first, c.range->first) << c.instruction;
            EXPECT_EQ(range->last, c.range->second) << c.instruction;
        }
    }
}

TEST(AttachmentNames, EarlierArchivesByWord)
{
    // Known words must match exactly, apart from trailing blanks. Other words give their first two
    // characters in their own case, so "Employee" leads to PRDoc.tps but "Employees" to EmDoc.tps.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Employee", "PRDoc.tps"},   {"Equipment", "EQDoc.tps"}, {"PriceQuote", "SODoc.tps"},
        {"SalesOrder", "SODoc.tps"}, {"Item", "INDoc.tps"},      {"Gridmark", "GMDoc.tps"},
        {"Envelope", "ENDoc.tps"},   {"Vendor", "APDoc.tps"},    {"Job   ", "JCDoc.tps"},
        {"Customer", "ARDoc.tps"},   {"Payroll", "PaDoc.tps"},   {"Employees", "EmDoc.tps"},
        {"employee", "emDoc.tps"},   {"J", "JDoc.tps"},
    };
    for (const auto& [word, archive] : cases)
        EXPECT_EQ(earlierDocFileName(word), archive) << word;
}

} // namespace
} // namespace corlane::cormisc::testing
