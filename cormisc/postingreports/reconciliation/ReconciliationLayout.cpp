/*
 * Turns the text of a layout row into field lists by stepping from one ">" to the next. One pass
 * reads the detail entries from the start of the text up to the first section; each included
 * section then gets a pass of its own from its marker to the next section. The passes share the
 * padded text and one entry reader, and differ only in where they start and what ends them.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr std::size_t LayoutLayoutUserTextWidth = 500;
constexpr std::size_t LayoutAccountWidth = 12;
constexpr std::size_t LayoutEntryHead = 10; // ">", code, length, justification, fill, decimal
constexpr std::size_t LayoutUserTextWidth = 30;
// The next entry is searched for from this far after an entry's ">".
constexpr std::size_t LayoutNextSearch = 6;

// Past the end of the text a blank is read. A blank is neither "L", "S" nor "Y", so an entry cut
// off after its length comes out right-justified, zero-filled and without a decimal point.
char layoutCharAt(std::string_view text, std::size_t position)
{
    return position < text.size() ? text[position] : ' ';
}

// The three characters of a length, "000" to "255"; anything else reads as 0.
int layoutEntryLength(std::string_view digits)
{
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return 0;
    // The upper bound is checked after the sum: "255" gives 255, while "300" gives 0 and is not
    // lowered to 255.
    const int value = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    return value <= 255 ? value : 0;
}

// Whether the ">" at `position` opens the first entry of a marked section: "#R" and one more
// character stand before it. `digit` set: only a marker other than that digit counts.
bool layoutOpensSection(std::string_view text, std::size_t position, char digit = '\0')
{
    // The test on `position` comes first because the subtraction is unsigned and would wrap for a
    // ">" among the first three characters.
    if (position < 3 || text.substr(position - 3, 2) != "#R")
        return false;
    if (digit == '\0')
        return true;
    // A section's own marker must not end it: while section 3 is read, the ">" in "#R3>" is its
    // first entry, and the ">" in "#R4>" belongs to the next section. A marker character that is
    // not a digit ends the detail pass only.
    const char marker = text[position - 1];
    return std::isdigit(static_cast<unsigned char>(marker)) != 0 && marker != digit;
}

// A "USD" entry's own text: the 30 characters after its head, cut before the first "#R" and
// then before the first ">".
std::string layoutUserText(std::string_view text, std::size_t position)
{
    // The text is cut where the entry search will find the next entry, so a short text followed
    // directly by ">AMT" does not swallow that entry.
    const std::size_t start = position + LayoutEntryHead;
    std::string own(start < text.size() ? text.substr(start, LayoutUserTextWidth) : "");
    if (const std::size_t marker = own.find("#R"); marker != std::string::npos)
        own.resize(marker);
    if (const std::size_t next = own.find('>'); next != std::string::npos)
        own.resize(next);
    return own;
}

// Reads by fixed offsets from the ">": code at 1, length at 4, justification at 7, fill at 8,
// decimal at 9. ">CKN010RZN" gives code "CKN", length 10, right-justified, zero-filled, no decimal
// point.
ReconciliationField readLayoutEntry(std::string_view text, std::size_t position, const std::string& account, int sort)
{
    ReconciliationField field;
    field.account = account;
    // std::min holds the start within the text, since substr throws when it begins beyond the end;
    // at the very end it yields an empty string.
    field.code = std::string(text.substr(std::min(position + 1, text.size()), 3));
    field.length = layoutEntryLength(text.substr(std::min(position + 4, text.size()), 3));
    field.rightJustified = layoutCharAt(text, position + 7) != 'L';
    field.zeroFilled = layoutCharAt(text, position + 8) != 'S';
    field.withDecimal = layoutCharAt(text, position + 9) == 'Y';
    if (field.code == "USD")
        field.text = layoutUserText(text, position);
    field.contents = std::string(reconciliationFieldLabel(field.code));
    field.sort = sort;
    return field;
}

// Reads entries from `from` on until the text ends or `endsHere` says a ">" belongs elsewhere.
template <typename EndsHere>
void readLayoutEntries(std::string_view text, std::size_t from, const std::string& account,
                       ReconciliationFieldList& list,
                 EndsHere endsHere)
{
    int sort = 0;
    // The search resumes inside the entry just read, behind its code, so a ">" within the code
    // does not start another entry. A shortened entry still lets the following one be found.
    for (std::size_t position = text.find('>', from); position != std::string_view::npos;
         position = text.find('>', position + LayoutNextSearch)) {
        if (endsHere(position))
            return;
        list.push_back(readLayoutEntry(text, position, account, ++sort));
    }
}

} // namespace

std::string_view reconciliationFieldLabel(std::string_view code)
{
    static constexpr std::pair<std::string_view, std::string_view> labels[] = {
        {"BNK", "Bank Routing Number"}, {"ACT", "Account Number"},   {"CKN", "Serial/Check Number"},
        {"CKD", "Issue Date"},       {"AMT", "Amount"},           {"VOD", "Void"},
        {"PA1", "Payee 1"},          {"PA2", "Payee 2"},          {"CNT", "Number of Checks"},
        {"FLD", "File Date"},        {"A_T", "Account Total"},    {"F_T", "File Total"},
        {"USD", "User Defined"},     {"UNU", "Unused"},
    };
    for (const auto& [known, label] : labels)
        if (known == code)
            return label;
    return {};
}

void ParseReconciliationLayout(const data::JCLIMITS::Record& row, ReconciliationFieldLists& lists,
                               ReconciliationParse mode)
{
    std::string text(row.LAYOUT.clip());
    // Sets the text to exactly 500 characters, whether the row's clipped text is shorter or
    // longer, so the offsets of an entry near the end fall on blanks.
    text.resize(LayoutLayoutUserTextWidth, ' ');
    const std::string account =
        mode == ReconciliationParse::Payables ? clip(sub(row.NameTo.clip(), 1, static_cast<int>(LayoutAccountWidth)))
                                              : "";
    const bool emptyFirst = mode == ReconciliationParse::Payroll;

    // The detail record has no include flag and no marker, so its list is read for each row.
    ReconciliationFieldList& detail = lists[ReconciliationRecordKind::Detail];
    if (emptyFirst)
        detail.clear();
    readLayoutEntries(text, 0, account, detail,
                      [&](std::size_t position) { return layoutOpensSection(text, position); });

    // Pairs each record kind with the row's flag that includes it. Each section is searched for
    // from the start of the text, so the order of the sections there does not matter.
    const std::pair<ReconciliationRecordKind, std::uint8_t> sections[] = {
        {ReconciliationRecordKind::AccountTotal, row.TYPEL},
        {ReconciliationRecordKind::FileTotal, row.TYPEM},
        {ReconciliationRecordKind::TransmissionHeader, row.TYPEG},
        {ReconciliationRecordKind::FileHeader, row.TYPEE},
    };
    for (const auto& [kind, included] : sections) {
        if (included == 0)
            continue;
        // In payroll mode the list is emptied before the marker is looked for, so an included
        // section without a marker ends up empty. The list of a section that is not included keeps
        // what it held.
        ReconciliationFieldList& list = lists[kind];
        if (emptyFirst)
            list.clear();
        // The enum values are the marker digits: AccountTotal is 2 and is found as "#R2".
        // Renumbering the enum would change the stored format.
        const char digit = static_cast<char>('0' + static_cast<int>(kind));
        const std::size_t marker = text.find(std::string("#R") + digit);
        if (marker == std::string::npos)
            continue;
        readLayoutEntries(text, marker, account, list,
                    [&](std::size_t position) { return layoutOpensSection(text, position, digit); });
    }
}

} // namespace corlane::cormisc
