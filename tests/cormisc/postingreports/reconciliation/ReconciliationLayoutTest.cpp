// The parse of an account reconciliation layout into its five field lists: sections by their
// markers and include flags, in any order; "USD" texts cut at the next entry or marker and at 30
// characters; malformed entries read as they stand; entry numbers per kind; two accounts'
// layouts side by side in a payables run, one layout alone in a payroll run.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using ReconKind = ReconciliationRecordKind;
using ReconEntries = std::vector<std::string>;

// An entry written back in the layout's own form, with its text in brackets when it has one.
std::string reconEntryText(const ReconciliationField& field)
{
    // Room for seven characters and the terminator; snprintf cuts a longer number instead of
    // overrunning. "%03d" turns 8 into "008", the width the layout itself uses.
    char length[8];
    std::snprintf(length, sizeof length, "%03d", field.length);
    std::string text = field.code + length + (field.rightJustified ? "R" : "L") + (field.zeroFilled ? "Z" : "S") +
                       (field.withDecimal ? "Y" : "N");
    // An entry with blank text gets no brackets, so a "USD" entry without text reads just
    // "USD005LSN" in the expected lists.
    if (!field.text.empty())
        text += "[" + field.text + "]";
    return text;
}

// The entries keep the order of the list, so comparing the results checks the sequence as well as
// the content.
ReconEntries reconEntriesOf(const ReconciliationFieldLists& lists, ReconKind kind)
{
    ReconEntries entries;
    for (const ReconciliationField& field : lists[kind])
        entries.push_back(reconEntryText(field));
    return entries;
}

// All flags start false, so {} stands for a layout whose detail section alone is included. The
// order here matters, because the cases fill the flags by position.
struct ReconFlags {
    bool accountTotal = false, fileTotal = false, transmissionHeader = false, fileHeader = false;
};

// Each include flag has its own column, and the parser reads a framing section only when that
// column is set. The row starts value-initialized, so the columns not set here stay at their empty
// values.
data::JCLIMITS::Record reconLayoutRow(const std::string& layout, ReconFlags flags, const char* account = "1000")
{
    data::JCLIMITS::Record row{};
    row.Report = ReconciliationLayoutReport;
    row.NameTo = account;
    row.LAYOUT = layout;
    row.TYPEL = flags.accountTotal ? 1 : 0;
    row.TYPEM = flags.fileTotal ? 1 : 0;
    row.TYPEG = flags.transmissionHeader ? 1 : 0;
    row.TYPEE = flags.fileHeader ? 1 : 0;
    return row;
}

// The expected lists are filled by position as well: first the entries before any marker, then
// those after #R2, #R3, #R4 and #R5. Changing the order of these members would move the
// expectations of the cases without a compile error.
struct ReconParseCase {
    const char* name;
    std::string layout;
    ReconFlags flags;
    ReconEntries detail, accountTotal, fileTotal, transmissionHeader, fileHeader;
};

// GoogleTest prints the parameter of a failing case through this operator. It has to stand in the
// namespace of the type to be found, and without it the report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ReconParseCase& c) { return out << c.name; }

// Thirty-five different characters, so a cut in the wrong place shows: the first thirty end in
// "Z1234".
const std::string ReconThirtyFive = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";

class LayoutParse : public ::testing::TestWithParam<ReconParseCase> {};

// The five lists are compared in each case, so an entry filed under the wrong kind fails twice,
// once where it is missing and once where it turns up.
TEST_P(LayoutParse, FillsEachKindFromItsSection)
{
    const ReconParseCase& c = GetParam();
    ReconciliationFieldLists lists;
    ParseReconciliationLayout(reconLayoutRow(c.layout, c.flags), lists, ReconciliationParse::Payables);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::Detail), c.detail);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::AccountTotal), c.accountTotal);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::FileTotal), c.fileTotal);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::TransmissionHeader), c.transmissionHeader);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::FileHeader), c.fileHeader);
}

// The text "ABC" has no end mark of its own and stops where "#R5" begins. The entries after that
// marker belong to the file header, where "H1" stops at the next ">".
const std::string ReconExample = ">CKN010RZN>CKD008LSN>AMT012RZN>USD003LSNABC#R5>USD002LSNH1>FLD008LSN";

// A section needs both its marker and its flag: a flag alone adds nothing, and a marker without
// its flag drops the entries after it instead of adding them to the detail. In ">XYZ0a1QQQ" the
// length "0a1" is no number and becomes 0, and the three letters Q read as R, Z and N. A length of
// 300 comes back as 0 too. Text after an entry other than "USD", such as "junk", is skipped up to
// the next ">". The case names become test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutParse,
    ::testing::Values(
        ReconParseCase{"DetailAndFileHeader", ReconExample, {false, false, false, true},
                  {"CKN010RZN", "CKD008LSN", "AMT012RZN", "USD003LSN[ABC]"}, {}, {}, {}, {"USD002LSN[H1]", "FLD008LSN"}},
        ReconParseCase{"FileHeaderNotIncluded", ReconExample, {},
                       {"CKN010RZN", "CKD008LSN", "AMT012RZN", "USD003LSN[ABC]"}, {}, {}, {}, {}},
        ReconParseCase{"BlankLayout", "", {true, true, true, true}, {}, {}, {}, {}, {}},
        ReconParseCase{"OnlyAnAccountTotal", "#R2>A_T012RZY", {true, false, false, false}, {}, {"A_T012RZY"}, {}, {}, {}},
        ReconParseCase{"AccountTotalNotIncluded", "#R2>A_T012RZY", {}, {}, {}, {}, {}, {}},
        ReconParseCase{"FlagWithoutItsMarker", ">CKN010RZN", {true, true, true, true}, {"CKN010RZN"}, {}, {}, {}, {}},
        ReconParseCase{"FileTotalBeforeAccountTotal", ">CKN010RZN#R3>F_T012RZY>CNT005RZN#R2>A_T012RZY",
                  {true, true, false, false}, {"CKN010RZN"}, {"A_T012RZY"}, {"F_T012RZY", "CNT005RZN"}, {}, {}},
        ReconParseCase{"AllFourFramingRecords", ">AMT010RZN#R2>A_T010RZN#R3>F_T010RZN#R4>USD002LSNT1#R5>FLD006LSN",
                  {true, true, true, true}, {"AMT010RZN"}, {"A_T010RZN"}, {"F_T010RZN"}, {"USD002LSN[T1]"}, {"FLD006LSN"}},
        ReconParseCase{"TextEndsAtAMarker", ">USD005LSN#R2>CNT004RZN", {true, false, false, false},
                       {"USD005LSN"}, {"CNT004RZN"}, {}, {}, {}},
        ReconParseCase{"TextKeepsItsLeadingBlanks", ">USD005LSN  AB>CKN006RSN", {}, {"USD005LSN[  AB]", "CKN006RSN"}, {}, {}, {}, {}},
        ReconParseCase{"LongTextCutAtThirty", ">USD030LSN" + ReconThirtyFive + ">CKN006RSN", {},
                  {"USD030LSN[" + ReconThirtyFive.substr(0, 30) + "]", "CKN006RSN"}, {}, {}, {}, {}},
        ReconParseCase{"OnlyUserDefinedHasText", ">CKN010RZNjunk>AMT012RZY", {}, {"CKN010RZN", "AMT012RZY"}, {}, {}, {}, {}},
        ReconParseCase{"MalformedEntryReadAsItStands", ">XYZ0a1QQQ>CKN300LSN", {}, {"XYZ000RZN", "CKN000LSN"}, {}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<ReconParseCase>& param) { return std::string(param.param.name); });

// An unknown code keeps its place in the list with a blank label, so "XYZ" takes number 2 and
// "PA1" after it gets 3. Numbering starts again at 1 after a marker.
TEST(ReconciliationLayout, LabelsAndNumbersEntriesWithinEachKind)
{
    ReconciliationFieldLists lists;
    ParseReconciliationLayout(reconLayoutRow(">BNK009RZN>XYZ003LSN>PA1030LSN#R3>CNT005RZN>F_T010RZN", {false, true, false, false}),
                              lists, ReconciliationParse::Payables);
    const ReconciliationFieldList& detail = lists[ReconKind::Detail];
    // The size is asserted, not just expected, because the lines below index the list and a
    // shorter one would be read past its end.
    ASSERT_EQ(detail.size(), 3u);
    EXPECT_EQ(detail[0].contents, "Bank Routing Number");
    EXPECT_EQ(detail[1].contents, "");
    EXPECT_EQ(detail[2].contents, "Payee 1");
    EXPECT_EQ(detail[2].sort, 3);
    const ReconciliationFieldList& fileTotal = lists[ReconKind::FileTotal];
    ASSERT_EQ(fileTotal.size(), 2u);
    EXPECT_EQ(fileTotal[0].sort, 1);
    EXPECT_EQ(fileTotal[1].sort, 2);
    EXPECT_EQ(fileTotal[1].contents, "File Total");
}

// Parsing into the same lists again appends in a payables run, so the one detail entry of the
// first layout is followed by the two of the second. The account stored with each entry is what
// tells them apart afterwards.
TEST(ReconciliationLayout, PayablesRunsKeepEveryAccountsLayoutWithItsAccount)
{
    ReconciliationFieldLists lists;
    ParseReconciliationLayout(reconLayoutRow(">CKN010RZN", {}, "1000"), lists, ReconciliationParse::Payables);
    ParseReconciliationLayout(reconLayoutRow(">AMT012RZY>CKN008RZN", {}, "1010-CHECKING-EXTRA"), lists,
                              ReconciliationParse::Payables);
    const ReconciliationFieldList& detail = lists[ReconKind::Detail];
    ASSERT_EQ(detail.size(), 3u);
    EXPECT_EQ(detail[0].account, "1000");
    EXPECT_EQ(detail[1].account, "1010-CHECKIN"); // the account's first 12 characters
    EXPECT_EQ(detail[1].sort, 1);                 // numbers restart for each layout
    EXPECT_EQ(detail[2].sort, 2);
}

// A payroll parse clears what the lists held, the framing sections as well as the detail, so only
// the second layout remains. The account of the row is not stored, even though the row has one.
TEST(ReconciliationLayout, PayrollRunsHoldOneLayoutWithoutAccount)
{
    ReconciliationFieldLists lists;
    ParseReconciliationLayout(reconLayoutRow(">CKN010RZN#R2>A_T010RZN", {true}, "1000"), lists, ReconciliationParse::Payroll);
    ParseReconciliationLayout(reconLayoutRow(">AMT012RZY#R2>CNT004RZN", {true}, "1020"), lists, ReconciliationParse::Payroll);
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::Detail), ReconEntries{"AMT012RZY"});
    EXPECT_EQ(reconEntriesOf(lists, ReconKind::AccountTotal), ReconEntries{"CNT004RZN"});
    EXPECT_EQ(lists[ReconKind::Detail][0].account, "");
}

} // namespace
} // namespace corlane::cormisc::testing
