#pragma once
// The proper-case rule of the capitalization: the first letter of each word in capitals and the
// others in small letters, with "McL" and "O'" kept as name prefixes, five particles in small
// letters, a list of abbreviations kept in capitals (looked for among the first four words only)
// and a capital after a digit or one of - & . / \ ( [ { _ >. The rule changes letters in place,
// one character at a time: a text never changes its length in characters (a "ß", which has no
// one-character capital, stays as it is).

#include <string>

namespace corlane::cormisc {

// The three lists of capitals: the full one, the vendors' (without "LLC", "AT&T", "UPS", "LLP"
// and "LP") and the contacts' (without "PO").
enum class ProperCaseVariant { Full, Vendor, Contact };

// The characters the rule works on; a field wider than this keeps the rest as it stands.
inline constexpr int ProperCaseWorkWidth = 500;

// Applies the rule to `text` (UTF-8) in place: its first ProperCaseWorkWidth characters are
// treated, any after them are left as they are.
void ProperCaseField(std::string& text, ProperCaseVariant variant);

} // namespace corlane::cormisc
