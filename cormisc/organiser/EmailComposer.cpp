/*
 * Holds the text rules of the composer as plain functions that keep no state between calls.
 * Opening a message uses the mode, recipient and subject rules; preparing one uses the From and
 * line break checks, then the quotes, the merge fields and the splitting of the Attach field. Two
 * functions form a pair, one writing the attachment list for the log and the other reading it
 * back, so their quoting must change together.
 */
#include "cormisc/organiser/EmailComposer.h"

#include "framework/kits/MailHeaders.h"
#include "runtime/Strings.h"

#include <cstdio>
#include <regex>

namespace corlane::cormisc {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string trimmedEntry(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string mmddyy(Date date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(date), dayOf(date), yearOf(date) % 100);
    return text;
}

} // namespace

char emailModeOf(std::string_view reportFilter)
{
    // Upper and lower case count in all these comparisons. Trailing blanks never matter, but
    // leading ones are skipped only for "Email": " Email to Ann" gives 'X', while " Resend" gives
    // ' '.
    const std::string filter = clip(reportFilter);
    if (filter == "Resend")
        return 'R';
    if (filter == "Forward")
        return 'F';
    if (withoutLeadingBlanks(filter).substr(0, 5) == "Email")
        return 'X';
    return ' ';
}

bool isFileCabinetMode(std::string_view reportFilter)
{
    return clip(withoutLeadingBlanks(reportFilter)) == "Email FileCabinet";
}

std::string recipientOfFilter(std::string_view reportFilter)
{
    // "Email to " is nine characters long, so the recipient begins at character 10, counted from
    // 1.
    std::string to = clip(sub(reportFilter, 10, 200));
    std::erase(to, ',');
    return to;
}

std::string forwardSubject(std::string_view subject)
{
    const std::string logged = clip(subject);
    // Only capitals count: "FW: Offer" stays, while "Fw: Offer" becomes "FW: Fw: Offer".
    return logged.substr(0, 3) == "FW:" ? logged : "FW: " + logged;
}

std::string senderName(std::string_view first, std::string_view middle, std::string_view last)
{
    std::string name = clip(first) + " ";
    if (!clip(middle).empty())
        name += clip(middle) + ". ";
    name += clip(last);
    // Clipped again after the cut, since the 50th character may be a blank. "Ann", "B" and "Lee"
    // give "Ann B. Lee".
    return clip(sub(name, 1, 50));
}

std::string fromText(std::string_view name, std::string_view address)
{
    if (clip(address).empty())
        return clip(name);
    return clip(name) + " <" + clip(address) + ">";
}

bool fromAddressValid(std::string_view from)
{
    std::string address(from);
    if (from.find('>') != std::string_view::npos) {
        const std::size_t open = from.find('<');
        address = open == std::string_view::npos ? std::string() : std::string(from.substr(open + 1, from.size() - open - 2));
    }
    // The pattern lists capitals only, so the address is raised first.
    address = upper(clip(address));
    // The dot after each group matches any one character, as the check has always allowed.
    static const std::regex pattern("^[-A-Z0-9._]+@([-A-Z0-9._]+.)+[A-Z][A-Z][A-Z]?[A-Z]?$");
    return std::regex_match(address, pattern);
}

// prepareEmail builds the name of the field to focus from this answer, "Subject" giving
// "?EMAILSUBJECT", so the words must keep matching those names.
std::string headerFieldWithLineBreak(std::string_view from, std::string_view to, std::string_view cc,
                                     std::string_view subject)
{
    if (kits::holdsLineBreak(from))
        return "From";
    if (kits::holdsLineBreak(to))
        return "To";
    if (kits::holdsLineBreak(cc))
        return "CC";
    if (kits::holdsLineBreak(subject))
        return "Subject";
    return {};
}

std::string straightenQuotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // U+2018 to U+201D: E2 80 98 ... E2 80 9D
        if (at + 2 < text.size() && text[at] == '\xE2' && text[at + 1] == '\x80') {
            const char third = text[at + 2];
            if (third == '\x98' || third == '\x99') {
                out += '\'';
                // Two bytes here and one from the loop step pass the whole three-byte quote.
                at += 2;
                continue;
            }
            if (third == '\x9C' || third == '\x9D') {
                out += '"';
                at += 2;
                continue;
            }
        }
        out += text[at];
    }
    return out;
}

std::string mergeFields(std::string_view text, std::string_view userName, Date today)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // With no "{" left, close takes the same npos as open, so the one test below covers a
        // missing "{" and a missing "}".
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        // The name runs from the first "{" to the next "}", so "{{Date}" asks for "{Date", which
        // is unknown, and stays as written.
        const std::string name = sub(text.substr(open + 1, close - open - 1), 1, 60);
        std::string value;
        if (name == "Date")
            value = mmddyy(today);
        else if (name == "User Name")
            value = clip(userName);
        out += value.empty() ? std::string(text.substr(open, close - open + 1)) : clip(value);
        // Goes on behind the "}", so braces inside an inserted value are not merged again.
        at = close + 1;
    }
    return out;
}

std::vector<std::filesystem::path> attachmentFiles(std::string_view list)
{
    std::vector<std::filesystem::path> files;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // Empty entries are dropped: "a.pdf, ,b.pdf" gives two files.
        if (std::string entry = trimmedEntry(list.substr(0, comma)); !entry.empty())
            files.emplace_back(std::move(entry));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return files;
}

std::string appendAttachments(std::string_view list, const std::vector<std::string>& files)
{
    std::string out = trimmedEntry(list);
    for (const std::string& file : files)
        out += (out.empty() ? "" : ", ") + file;
    return out;
}

std::string loggedAttachmentList(const std::vector<std::filesystem::path>& files)
{
    // A single name is stored without quotes, and the reader tells the two forms apart by the
    // first character. Two files give "a.pdf", "b.pdf" with the quotes; no files give an empty
    // text.
    if (files.size() == 1)
        return files.front().string();
    std::string out;
    for (const std::filesystem::path& file : files)
        out += (out.empty() ? "\"" : ", \"") + file.string() + "\"";
    return out;
}

std::vector<std::string> loggedAttachmentNames(std::string_view list)
{
    const std::string text = clip(list);
    if (text.empty())
        return {};
    if (text.front() != '"')
        return {text};
    std::vector<std::string> names;
    std::size_t open = 0;
    while (open != std::string::npos && open < text.size()) {
        const std::size_t close = text.find('"', open + 1);
        // A list cut at the log's column width can lack its last closing quote; the rest of the
        // text is then the last name, perhaps shortened.
        if (close == std::string::npos) {
            names.push_back(text.substr(open + 1));
            break;
        }
        names.push_back(text.substr(open + 1, close - open - 1));
        // Jumps to the next opening quote, which passes over the comma and blank between names.
        open = text.find('"', close + 1);
    }
    return names;
}

} // namespace corlane::cormisc
