#pragma once
// The mail server password as USERFILE keeps it: enciphered with AES-256-GCM under a key of the
// user's own, which lies outside the company data in a file only its owner may read
// (mailPasswordKeyFile), so that a copy of the company's database gives the password to no one.
// The stored form is "AESGCM:" and the base64 of the nonce, the cipher text and the tag. A value
// without that prefix is the plain password an earlier program stored; it is read as it stands
// and stored protected the next time the settings are saved.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The user's key file: $XDG_CONFIG_HOME/corlane/MailPassword.key, else
// $HOME/.config/corlane/MailPassword.key.
std::filesystem::path mailPasswordKeyFile();

// The stored form of `password`; the key file is created (0600, its folder 0700) when missing.
// Empty when no key can be had; a blank password stays blank.
std::optional<std::string> protectMailPassword(std::string_view password, const std::filesystem::path& keyFile);

// The password a stored value holds: a protected value opened with the key, a plain one as it
// stands (clipped). Empty when a protected value cannot be opened (another user's key, a
// damaged value).
std::optional<std::string> openMailPassword(std::string_view stored, const std::filesystem::path& keyFile);

// True when a stored value is in the protected form.
bool isProtectedMailPassword(std::string_view stored);

} // namespace corlane::cormisc
