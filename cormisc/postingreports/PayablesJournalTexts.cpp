/*
 * Builds the one-line texts of the payables journal. Each function strings its parts together at
 * full length and cuts the result last, to 100, 300, 10 or 50 characters, so an overlong text
 * loses its end. The address texts clip what is built so far before adding a separator, so a
 * semicolon follows the text directly. The day counts go through ageText, which needs its earlier
 * date first.
 */
#include "cormisc/postingreports/PayablesJournalTexts.h"

#include "runtime/FixedText.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr int DaysShownAsDays = 60;
constexpr int MonthsShownAsMonths = 24;

std::string withoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Whole months from `from` to the later `to`.
int monthsBetween(Date from, Date to)
{
    // A month not yet completed is taken off: 31 January to 1 March gives 2, less 1 because day 1
    // is before day 31, so 1.
    int months = (yearOf(to) - yearOf(from)) * 12 + monthOf(to) - monthOf(from);
    if (dayOf(to) < dayOf(from))
        --months;
    return months;
}

std::string ageText(Date from, Date to)
{
    const int days = static_cast<int>(to - from);
    // Days decide first, so 1 July to 30 August, 60 days, shows as "1 MOS". Years are cut, not
    // rounded: 35 months show as "2 YRS".
    if (days < DaysShownAsDays)
        return std::to_string(days) + " DAYS";
    const int months = monthsBetween(from, to);
    if (months < MonthsShownAsMonths)
        return std::to_string(months) + " MOS";
    return std::to_string(months / 12) + " YRS";
}

} // namespace

std::string vendorAddressText(const data::APVENDOR::Record& vendor)
{
    std::string text = vendor.Address.str();
    if (!vendor.Address2.empty())
        text = clip(text) + "; " + vendor.Address2.str();
    if (!vendor.City.empty())
        text = clip(text) + "; " + vendor.City.str() + ", ";
    else
        text = clip(text) + "; ";
    text += vendor.State.padded() + "  " + vendor.Zip.str();
    // A missing first line leaves the text beginning with "; ".
    for (int check = 0; check < 2; ++check) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos && text[first] == ';')
            text.erase(0, 1);
    }
    return String<100>(text).str();
}

std::string remitToText(const data::ARSHIPTO::Record& shipTo)
{
    std::string text;
    if (!shipTo.Name.empty())
        text = clip(text) + " " + shipTo.Name.str();
    if (!shipTo.Address.empty())
        text = clip(text) + "; " + shipTo.Address.str();
    if (!shipTo.Address2.empty())
        text = clip(text) + "; " + shipTo.Address2.str();
    // State and zip are added once, by the first of city, state and zip that is filled.
    if (!shipTo.City.empty())
        text = clip(text) + "; " + shipTo.City.str() + ", " + shipTo.State.padded() + "  " + shipTo.Zip.str();
    else if (!shipTo.State.empty())
        text = clip(text) + "; " + shipTo.State.padded() + "  " + shipTo.Zip.str();
    else if (!shipTo.Zip.empty())
        text = clip(text) + "; " + shipTo.Zip.str();
    return String<300>(withoutLeadingBlanks(text)).str();
}

std::string dayCountText(Date date, Date today)
{
    // The dates are swapped for a past date, so ageText counts upward and the sign is added here.
    if (date < today)
        return String<10>("-" + ageText(date, today)).str();
    return String<10>(ageText(today, date)).str();
}

std::string batchLineText(const std::string& batchNo, const std::string& description)
{
    return String<50>("Batch (" + clip(batchNo) + ") " + description).str();
}

} // namespace corlane::cormisc
