/*
 * Builds the opening records of a NACHA file as fixed-width text, joining fields that have each
 * been brought to their width first, so that a short or long value cannot shift the fields after
 * it. The functions share no state and refuse nothing but an amount; the other values are placed
 * as given. An entry is made in two steps: nachaEntryBody gives 87 characters, and
 * nachaEntryRecord appends the seven-digit trace number to reach 94.
 */
#include "cormisc/posting/engine/NachaRecords.h"

#include "runtime/Strings.h"


namespace corlane::cormisc {

namespace {

// The text left-justified in exactly `width` characters.
std::string nachaLeft(std::string_view text, int width)
{
    return left(text, width).substr(0, static_cast<std::size_t>(width));
}

// The clipped text right-justified in exactly `width` characters: its last characters when longer.
std::string nachaRight(std::string_view text, std::size_t width)
{
    // Blanks on both sides go first, so they do not count against the width; a blank text becomes
    // a field of blanks. In a width of 9, "1123456789" keeps "123456789".
    std::string clipped = clip(text);
    const std::size_t first = clipped.find_first_not_of(' ');
    clipped = first == std::string::npos ? std::string() : clipped.substr(first);
    if (clipped.size() >= width)
        return clipped.substr(clipped.size() - width);
    return std::string(width - clipped.size(), ' ') + clipped;
}

std::string nachaZeroFilled(long long number, int width)
{
    // In a width of 7, 5 becomes "0000005", while 12345678 loses its leading digit and becomes
    // "2345678", so the field never grows.
    std::string digits = std::to_string(number);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits.substr(digits.size() - static_cast<std::size_t>(width));
}

std::string nachaTwoDigits(int number) { return nachaZeroFilled(number, 2); }

std::string nachaYymmdd(Date date)
{
    return nachaTwoDigits(yearOf(date) % 100) + nachaTwoDigits(monthOf(date)) + nachaTwoDigits(dayOf(date));
}

std::string nachaMmddyy(Date date)
{
    return nachaTwoDigits(monthOf(date)) + nachaTwoDigits(dayOf(date)) + nachaTwoDigits(yearOf(date) % 100);
}

} // namespace

char nachaCheckDigit(std::string_view routing)
{
    // For "07100001" the sum is 7*7 + 1*1 + 1*7 = 57, and 10 - 7 gives "3". A character that is
    // not a digit still uses up its position, so the later weights stay in place.
    constexpr int Weights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
    int sum = 0;
    for (std::size_t position = 0; position < 8 && position < routing.size(); ++position) {
        const char digit = routing[position];
        if (digit >= '0' && digit <= '9')
            sum += (digit - '0') * Weights[position];
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

long long nachaRoutingValue(std::string_view routing)
{
    long long value = 0;
    // Stopping at eight leaves a ninth digit out: "07100001" and "071000013" both give 7100001.
    for (std::size_t position = 0; position < 8 && position < routing.size(); ++position) {
        const char digit = routing[position];
        if (digit >= '0' && digit <= '9')
            value = value * 10 + (digit - '0');
    }
    return value;
}

std::optional<std::string> nachaEntryAmount(const Decimal& amount)
{
    if (amount.isNegative())
        return std::nullopt;
    std::string cents = (amount * Decimal(100)).roundedTo(0).toString();
    // 1234.56 becomes "0000123456". The largest amount that fits is 99999999.99; one cent more
    // needs eleven digits.
    if (cents.size() > 10)
        return std::nullopt;
    return std::string(10 - cents.size(), '0') + cents;
}

std::string nachaFileHeaderRecord(const NachaFileHeader& header)
{
    return "101" + nachaRight(header.immediateDestination, 10) + nachaRight(header.immediateOrigin, 10) +
           nachaYymmdd(header.creationDate) + nachaTwoDigits(hoursOf(header.creationTime)) +
           nachaTwoDigits(minutesOf(header.creationTime)) + "A094101" + nachaLeft(header.destinationName, 23) +
           nachaLeft(header.originName, 23) + nachaRight(header.referenceCode, 8);
}

std::string nachaBatchHeaderRecord(const NachaBatchHeader& header)
{
    return "5" + nachaLeft(header.serviceClass, 3) + nachaLeft(header.companyName, 16) +
           nachaRight(header.discretionaryData, 20) + nachaLeft(header.companyIdPrefix.substr(0, 1), 1) +
           nachaRight(header.companyId, 9) + nachaLeft(header.entryClass, 3) +
           nachaLeft(header.entryDescription, 10) + nachaMmddyy(header.descriptiveDate) + nachaYymmdd(header.effectiveDate) +
           "   1" + nachaLeft(header.originatingBank, 8) + nachaLeft(header.batchNumber, 7);
}

std::string nachaEntryBody(const NachaEntry& entry)
{
    // Padded to eight before the check digit is computed, so that digit keeps its column even when
    // the routing number is short.
    const std::string routing = nachaLeft(entry.receivingRouting, 8);
    return "6" + nachaLeft(entry.transactionCode, 2) + routing + nachaCheckDigit(routing) +
           nachaLeft(entry.accountNumber, 17) + nachaEntryAmount(entry.amount).value_or(std::string(10, '0')) +
           nachaLeft(entry.identification, 15) + nachaLeft(entry.receiverName, 22) +
           nachaLeft(entry.discretionaryData, 2) + (entry.hasAddenda ? "1" : "0") +
           nachaLeft(entry.originatingBank, 8);
}

std::string nachaEntryRecord(std::string_view body, long long traceSequence)
{
    return std::string(body) + nachaZeroFilled(traceSequence, 7);
}

} // namespace corlane::cormisc
