#pragma once
// DES_ENCRYPTION: triple DES (encrypt-decrypt-encrypt with three keys) applied to each 8-byte
// block of a short text on its own (electronic codebook: no chaining, no initialisation
// vector). The result is 100 bytes, blank-filled: raw cipher bytes when enciphering, the plain
// text when deciphering. The procedure holds no key: the caller hands all three on every call.
//
// Enciphering gives E(K3, D(K2, E(K1, block))) per block, deciphering D(K1, E(K2, D(K3, block)));
// with three equal keys that is single DES. Only the data up to its last non-blank byte counts,
// rounded up to whole blocks with the blanks that follow it; at most the first 96 bytes (12
// blocks) are worked, the rest of the 100 stays blank. A key is its first 8 bytes, a shorter one
// padded with blanks.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// Mode 1 enciphers, any other value deciphers. Throws std::runtime_error only when the
// cipher library cannot run the cipher at all.
std::string DES_ENCRYPTION(std::string_view data, std::string_view key3, std::string_view key2, std::uint8_t mode,
                           std::string_view key1);

} // namespace corlane::cormisc
