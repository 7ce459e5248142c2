#pragma once
// Passwords are kept only as salted hashes: PBKDF2 with SHA-256 over a random salt, stored as
// "pbkdf2-sha256$<iterations>$<salt in hex>$<hash in hex>" (at most 119 characters). A password
// that is compared without regard to case is hashed upper-cased, so the comparison stays as it
// always was. A stored value of any other form matches nothing.

#include <string>
#include <string_view>

namespace corlane::cormisc {

enum class PasswordCase { Sensitive, Insensitive };

inline constexpr int DefaultPasswordIterations = 210000;
inline constexpr int StoredPasswordWidth = 128; // what a field must hold for a stored hash

// The stored form of `password`; blank when the system cannot draw a salt or compute the hash.
std::string hashPassword(std::string_view password, PasswordCase letterCase,
                         int iterations = DefaultPasswordIterations);

// Whether `typed` is the password whose stored form is `stored` (compared in constant time).
bool passwordMatches(std::string_view stored, std::string_view typed, PasswordCase letterCase);

// Overwrites the characters of a text that held a password, then empties it.
void wipePassword(std::string& text);

} // namespace corlane::cormisc
