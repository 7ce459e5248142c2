/*
 * Turns address lines into the text printed on an envelope or label. The lines are filled through
 * setAddressLine(), either from a report filter with fixed positions or by the caller, and then go
 * through one of two compositions: the standard one, which swaps the name and joins city, state
 * and zip, or the custom one, which prints them line by line. Both end in cutAddressBlock(), so
 * neither result exceeds the block width.
 */
#include "cormisc/envelopes/AddressBlock.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr std::string_view AddressLineEnd = "\r\n";

std::string withoutLeadingBlanks(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

// "Smith;John" -> "John Smith": the text after the first ";", a blank and the text before it.
std::string swappedName(const std::string& name)
{
    // Only the first semicolon counts. Leading blanks are removed at the end, which covers "Smith;
    // John" as well as "Smith;", where nothing follows the semicolon and the result is "Smith".
    const std::size_t semicolon = name.find(';');
    if (semicolon == std::string::npos)
        return name;
    return withoutLeadingBlanks(clip(name.substr(semicolon + 1)) + " " + name.substr(0, semicolon));
}

std::string cityLine(const AddressLines& lines)
{
    const std::string stateAndZip = clip(lines.state) + "  " + clip(lines.zip);
    if (!clip(lines.city).empty())
        return clip(lines.city) + ", " + stateAndZip;
    // Without a state the text starts with the two separating blanks, so "  12345" is cut to
    // "12345".
    return withoutLeadingBlanks(stateAndZip);
}

} // namespace

void setAddressLine(std::string& line, std::string_view value)
{
    // Cutting comes first, so that blanks which the cut leaves at the end are dropped too.
    line = clip(sub(value, 1, AddressLineWidth));
}

std::string composeAddressBlock(const AddressLines& lines, const AddressBlockOptions& options)
{
    std::string block = clip(swappedName(lines.name));
    block += AddressLineEnd;
    if (options.includeContact && !clip(lines.contact).empty())
        block += "Attn: " + clip(lines.contact) + std::string(AddressLineEnd);
    block += clip(lines.street1) + std::string(AddressLineEnd);
    if (!clip(lines.street2).empty())
        block += clip(lines.street2) + std::string(AddressLineEnd);
    if (!clip(lines.city).empty() || !clip(lines.state).empty() || !clip(lines.zip).empty())
        block += cityLine(lines);
    // The city line has no line end of its own, so an extra line puts its CR LF in front instead
    // of behind.
    if (options.extraLines) {
        for (const std::string* extra : {&lines.extra1, &lines.extra2})
            if (!clip(*extra).empty())
                block += std::string(AddressLineEnd) + clip(*extra);
    }
    return cutAddressBlock(block);
}

std::string composeCustomEnvelopeBlock(const AddressLines& lines)
{
    std::string block = clip(lines.name) + std::string(AddressLineEnd);
    for (const std::string* line : {&lines.contact, &lines.street1, &lines.street2, &lines.city, &lines.state,
                                    &lines.zip, &lines.extra1, &lines.extra2})
        if (!clip(*line).empty())
            block += clip(*line) + std::string(AddressLineEnd);
    return cutAddressBlock(block);
}

AddressLines customAddressLines(std::string_view reportFilter, bool extraLines)
{
    AddressLines lines;
    // sub() takes a start counted from 1 and a length: 61, 50 covers positions 61 to 110.
    setAddressLine(lines.name, sub(reportFilter, 11, 50));
    setAddressLine(lines.contact, sub(reportFilter, 61, 50));
    setAddressLine(lines.street1, sub(reportFilter, 111, 50));
    setAddressLine(lines.street2, sub(reportFilter, 161, 50));
    setAddressLine(lines.city, sub(reportFilter, 211, 50));
    setAddressLine(lines.state, sub(reportFilter, 261, 2));
    setAddressLine(lines.zip, sub(reportFilter, 263, 10));
    if (extraLines) {
        setAddressLine(lines.extra1, sub(reportFilter, 273, 50));
        setAddressLine(lines.extra2, sub(reportFilter, 323, 50));
    }
    return lines;
}

std::string employeeAddressName(std::string_view firstName, std::string_view preferredName,
                                std::string_view lastName, bool lastNameFirst)
{
    const std::string first = clip(preferredName).empty() ? clip(firstName) : clip(preferredName);
    if (lastNameFirst)
        return clip(lastName) + ", " + first;
    return first + " " + clip(lastName);
}

std::string addressModelText(bool includeContact, bool capitals)
{
    std::string model = "{Entity Name}\r\n";
    if (includeContact)
        model += "Attn: {Contact Name}\r\n";
    model += "{Address Line 1}\r\n{Address Line 2}\r\n{City}, {State}  {Zip Code}\r\n";
    // Capitals apply to the placeholders as well: "{City}" becomes "{CITY}".
    return capitals ? upper(model) : model;
}

std::string cutAddressBlock(std::string_view block)
{
    // The CR LF pairs count towards the width.
    return sub(block, 1, AddressBlockWidth);
}

} // namespace corlane::cormisc
