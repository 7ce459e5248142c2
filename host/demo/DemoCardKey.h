#pragma once
// The installation's card-number key of the demonstration company, under which the card number
// of its prepaid AR invoice's card authorisation is enciphered: written into the installation's
// key file (CardNumberKeyFile.h, readable by its owner only) when the demonstration is created.
// It is a demonstration value, known to anyone who reads this program, and serves no real card.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// The key's value, as the demonstration's CSAUTHB row was enciphered with.
inline constexpr const char* DemoCardNumberKey = "Darnmoor demonstration card key";

// Answers 0, or the data layer's error code with the session's error text when the key file
// cannot be written. An installation that has a key keeps it.
int fillDemoCardKey(data::Session& session);

} // namespace corlane::host
