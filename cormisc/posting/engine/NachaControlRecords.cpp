/*
 * Builds the closing records of a bank file as plain strings: numbers become zero-filled digits,
 * texts become fixed-width fields, and the pieces add up to 94 characters. The helpers cut a value
 * that is too wide without reporting it, so nachaTotalsProblem has to be asked first. Both control
 * records carry the same hashAndTotals text, and nachaBlockCount also settles how many filler
 * records follow.
 */
#include "cormisc/posting/engine/NachaControlRecords.h"

#include "runtime/Strings.h"

#include <string_view>

namespace corlane::cormisc {

namespace {

constexpr int AmountDigits = 12;
constexpr std::int64_t MaxBatchEntries = 999999; // six digits in the batch control record

// The amount in cents, rounded to whole cents, as digits without a sign.
std::string cents(const Decimal& amount)
{
    // 12.34 becomes "1234". The sign is dropped here, which is why nachaTotalsProblem refuses
    // negative totals beforehand.
    return (amount * Decimal(100)).roundedTo(0).abs().toString();
}

std::string zeroFilled(std::string digits, std::size_t width)
{
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    // Keeps the last `width` digits: "1234" in 12 gives "000000001234", but an eleven-digit
    // "12345678901" in 10 loses its leading 1.
    return digits.substr(digits.size() - width);
}

std::string zeroFilled(std::int64_t number, std::size_t width)
{
    return zeroFilled(std::to_string(number), width);
}

// The text left-justified in exactly `width` characters.
std::string nachaField(std::string_view text, int width)
{
    return left(text, width).substr(0, static_cast<std::size_t>(width));
}

// The clipped text right-justified in `width` characters, its last ones when longer: as the batch
// header places the company identification, which the batch control must repeat exactly.
std::string rightJustified(std::string_view text, std::size_t width)
{
    std::string clipped = clip(text);
    const std::size_t first = clipped.find_first_not_of(' ');
    clipped = first == std::string::npos ? std::string() : clipped.substr(first);
    if (clipped.size() >= width)
        return clipped.substr(clipped.size() - width);
    return std::string(width - clipped.size(), ' ') + clipped;
}

std::string companyIdentification(const NachaBatchTotals& totals)
{
    // Ten characters in all; an empty prefix leaves a blank in the first place, so the number does
    // not shift.
    return nachaField(totals.companyIdPrefix.substr(0, 1), 1) + rightJustified(totals.companyId, 9);
}

// The originating bank: its first eight characters, leading blanks removed.
std::string originatingBank(std::string_view originDfi)
{
    const std::size_t first = originDfi.find_first_not_of(' ');
    const std::string_view bank = first == std::string_view::npos ? std::string_view() : originDfi.substr(first);
    // A nine-digit "123456780" gives "12345678", without its last digit.
    return nachaField(bank.substr(0, std::min<std::size_t>(bank.size(), 8)), 8);
}

std::string hashAndTotals(const NachaBatchTotals& totals)
{
    return nachaEntryHash(totals.entryHash) + zeroFilled(cents(totals.totalDebit), AmountDigits) +
           zeroFilled(cents(totals.totalCredit), AmountDigits);
}

} // namespace

std::optional<std::string> nachaTotalsProblem(const NachaBatchTotals& totals)
{
    if (totals.entryCount < 0 || totals.entryCount > MaxBatchEntries)
        return "The entry count " + std::to_string(totals.entryCount) + " does not fit the batch control record.";
    if (totals.entryHash.isNegative())
        return "The entry hash " + totals.entryHash.toString() + " is negative.";
    for (const Decimal& amount : {totals.totalDebit, totals.totalCredit}) {
        if (amount.isNegative())
            return "The total " + amount.toString(2) + " is negative.";
        // Measures the rounded cents, the same text that is written later. 9999999999.99 has
        // twelve digits and passes; 10000000000.00 has thirteen and is refused.
        if (cents(amount).size() > AmountDigits)
            return "The total " + amount.toString(2) + " does not fit the file's twelve digits of cents.";
    }
    return std::nullopt;
}

std::string nachaEntryHash(const Decimal& entryHash)
{
    // A longer sum loses its leading digits by design, so nachaTotalsProblem tests the hash for
    // its sign but not for its length.
    return zeroFilled(entryHash.truncatedTo(0).abs().toString(), 10);
}

std::string nachaBatchControlRecord(const NachaBatchTotals& totals, bool upperCase)
{
    // The widths are 1, 3, 6, 34, 10, 25, 8 and 7, together 94; a change to one piece shifts the
    // fields after it.
    const std::string record = "8" + nachaField(totals.serviceClass, 3) + zeroFilled(totals.entryCount, 6) +
                               hashAndTotals(totals) + companyIdentification(totals) + std::string(25, ' ') +
                               originatingBank(totals.originDfi) + "0000001";
    return upperCase ? upper(record) : record;
}

std::int64_t nachaBlockCount(std::int64_t entryCount)
{
    // The 4 are the two headers and two controls, and the 9 rounds up: 6 entries give 19 / 10 = 1
    // block, 7 give 20 / 10 = 2.
    return (entryCount + 4 + 9) / 10;
}

std::string nachaFileControlRecord(const NachaBatchTotals& totals, std::int64_t blockCount)
{
    // The block count is written as given and has to agree with nachaBlockCount for the same
    // entries, or it contradicts the fillers.
    return "9000001" + zeroFilled(blockCount, 6) + zeroFilled(totals.entryCount, 8) + hashAndTotals(totals) +
           std::string(39, ' ');
}

std::vector<std::string> nachaFillerRecords(std::int64_t entryCount)
{
    const std::int64_t records = entryCount + 4;
    // Between 0 and 9 fillers: 7 entries make 11 records in 2 blocks, so 20 - 11 = 9 are added,
    // while 6 entries fill one block exactly.
    const std::int64_t fillers = nachaBlockCount(entryCount) * 10 - records;
    return std::vector<std::string>(static_cast<std::size_t>(fillers), std::string(NachaRecordLength, '9'));
}

} // namespace corlane::cormisc
