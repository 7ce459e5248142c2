#pragma once
// The gate in front of a partial restore: a challenge number drawn from the clock when the gate
// opens, four tries, and two passwords that open it: the daily support code, which a support
// technician works out from the date and the challenge, and the installation's dealer password,
// kept only as a salted hash (never in the program, never in clear).

#include "runtime/Dates.h"
#include "runtime/IniFile.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::backup {

// Where the installation keeps the dealer password's salted hash: CNSetup.ini in the settings
// folder. An empty value (the default) lets no dealer password in.
inline constexpr const char* DealerPasswordSection = "Support";
inline constexpr const char* DealerPasswordKey = "DealerPassword";
inline constexpr std::size_t DealerPasswordWidth = 20;
inline constexpr int GateTries = 4;

// The last four characters of the clock value written right-aligned in 12 places.
std::string challengeNumber(Time clock);

// The day of the month and the month, without leading zeros, then the year's last two digits,
// read as a number, plus the challenge: its first six characters, blank-padded (15 March 2024
// with challenge 4711: "20035 ").
std::string dailySupportCode(Date today, std::string_view challenge);

// The hash to store as the dealer password.
std::string dealerPasswordHash(std::string_view password);

enum class GateAnswer { Open, TryAgain, Closed };

class MaintenanceGate {
public:
    // `dealerPasswordHash`: the stored hash, empty when the installation has none.
    MaintenanceGate(Date today, Time clock, std::string dealerPasswordHash);

    const std::string& challenge() const { return challenge_; }
    // "Partial Restore (4711)"
    std::string title() const;

    // One press of OK: Open for the support code or the dealer password, TryAgain for a wrong
    // one, Closed for the fourth wrong one.
    GateAnswer tryPassword(std::string_view entry);

private:
    Date today_;
    std::string challenge_;
    std::string dealerHash_;
    int tries_ = 0;
};

// The stored dealer password hash of the installation.
std::string storedDealerPassword(const IniFile& setup);

} // namespace corlane::cormisc::backup
