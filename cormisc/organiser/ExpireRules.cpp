/*
 * Translates compliance codes to texts and back through one table, and takes a one-time marker
 * from the shared globals.
 */
#include "cormisc/organiser/ExpireRules.h"

#include "cordata/Globals.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

struct Status {
    const char* code;
    const char* text;
};

// The first entry doubles as the text for any unknown code, so it must stay first; the order is
// also that of the list handed out.
constexpr Status Statuses[] = {{"", "Not Used"},
                               {"C", "Compliant"},
                               {"M", "Compliant with minor deficiencies"},
                               {"W", "Compliant with waiver(s) applied"},
                               {"N", "Non compliant"}};

} // namespace

const std::vector<std::string>& ComplianceTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list;
        for (const Status& status : Statuses)
            list.emplace_back(status.text);
        return list;
    }();
    return texts;
}

std::string ComplianceText(std::string_view code)
{
    const std::string clipped = clip(code);
    for (const Status& status : Statuses)
        if (clipped == status.code)
            return status.text;
    return Statuses[0].text;
}

std::string ComplianceCode(std::string_view text)
{
    for (const Status& status : Statuses)
        if (text == status.text)
            return status.code;
    return {};
}

std::string ComplianceToSave(std::string_view storedCode, std::string_view openedText, std::string_view chosenText)
{
    // An unchanged choice keeps the stored code. A stored "X" shows as "Not Used"; saving without
    // a new choice keeps "X" instead of replacing it.
    if (chosenText == openedText)
        return std::string(storedCode);
    return ComplianceCode(chosenText);
}

bool TakeEmployeeMarker(data::Globals& globals)
{
    static const Decimal EmployeeMarker = *Decimal::parse("33.3");
    if (globals.DECIMALVARIABLE.value() != EmployeeMarker)
        return false;
    // Reset on a match, so a second call answers false; any other value is left for its own
    // reader.
    globals.DECIMALVARIABLE = Decimal();
    return true;
}

} // namespace corlane::cormisc
