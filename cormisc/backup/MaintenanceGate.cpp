/*
 * Decides whether a partial restore may go ahead by comparing what the user types with two
 * independent passwords. The challenge is fixed when the gate is built, so the number in the title
 * and the one the support code is worked out from stay the same over the tries.
 */
#include "cormisc/backup/MaintenanceGate.h"

#include "cormisc/posting/engine/PasswordHash.h"
#include "runtime/Strings.h"

#include <cstdlib>

namespace corlane::cormisc::backup {

namespace {

constexpr std::size_t ChallengeWidth = 4;
constexpr std::size_t ClockPlaces = 12;
constexpr std::size_t SupportCodeWidth = 6;


} // namespace

std::string challengeNumber(Time clock)
{
    // Padding first lets a short clock value still give four characters: 5 becomes "   5", 8640000
    // gives "0000".
    std::string text = std::to_string(clock);
    if (text.size() < ClockPlaces)
        text.insert(0, ClockPlaces - text.size(), ' ');
    return text.substr(text.size() - ChallengeWidth);
}

std::string dailySupportCode(Date today, std::string_view challenge)
{
    // Adding 100 and dropping the first digit keeps a leading zero: 2005 gives 105, then "05".
    const std::string year = std::to_string(yearOf(today) % 100 + 100).substr(1);
    const std::string digits = std::to_string(dayOf(today)) + std::to_string(monthOf(today)) + year;
    // For 15 March 2024 and 4711 this is 15324 + 4711 = 20035; atoll skips a challenge's leading
    // blanks.
    const long long sum = std::atoll(digits.c_str()) + std::atoll(std::string(challenge).c_str());
    std::string code = std::to_string(sum).substr(0, SupportCodeWidth);
    code.resize(SupportCodeWidth, ' ');
    return code;
}

std::string dealerPasswordHash(std::string_view password)
{
    return hashPassword(clip(password), PasswordCase::Sensitive);
}

MaintenanceGate::MaintenanceGate(Date today, Time clock, std::string dealerPasswordHash)
    : today_(today), challenge_(challengeNumber(clock)), dealerHash_(std::move(dealerPasswordHash))
{
}

std::string MaintenanceGate::title() const
{
    return "Partial Restore (" + challenge_ + ")";
}

GateAnswer MaintenanceGate::tryPassword(std::string_view entry)
{
    ++tries_;
    const std::string typed = clip(entry);
    // Both sides are clipped, so "20035" matches the blank-padded "20035 ".
    const bool supportCode = !typed.empty() && typed == clip(dailySupportCode(today_, challenge_));
    const bool dealer = !dealerHash_.empty() && !typed.empty() && typed.size() <= DealerPasswordWidth &&
                        passwordMatches(dealerHash_, typed, PasswordCase::Sensitive);
    if (supportCode || dealer)
        return GateAnswer::Open;
    return tries_ >= GateTries ? GateAnswer::Closed : GateAnswer::TryAgain;
}

std::string storedDealerPassword(const IniFile& setup)
{
    return setup.get(DealerPasswordSection, DealerPasswordKey);
}

} // namespace corlane::cormisc::backup
