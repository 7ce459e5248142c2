#pragma once
// The address block the envelope and label reports print: nine address lines filled from the
// address source, composed into one text whose lines end in CR LF, at most 500 characters.

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr int AddressLineWidth = 60;
inline constexpr int AddressBlockWidth = 500;

struct AddressLines {
    std::string name;
    std::string contact;
    std::string street1;
    std::string street2;
    std::string city;
    std::string state;
    std::string zip;
    std::string extra1;
    std::string extra2;
};

// Sets a line: cut to 60 characters, trailing blanks dropped.
void setAddressLine(std::string& line, std::string_view value);

struct AddressBlockOptions {
    bool includeContact = false; // the "Attn:" line
    bool extraLines = false;     // the envelope report in single mode prints the two extra lines
};

// Name swap ("Smith;John" -> "John Smith"), the name, "Attn: " and the contact, street 1 (also
// when blank), street 2 when not blank, then city, state and zip on one last line without CR LF
// ("City, ST  Zip"; without a city "ST  Zip" from the left), then the extra lines when asked.
std::string composeAddressBlock(const AddressLines& lines, const AddressBlockOptions& options);
// The envelope report's own composition of an address handed over in full: the name, then every
// other line that is not blank, each on a line of its own; no swap, no "Attn: ", no joining.
std::string composeCustomEnvelopeBlock(const AddressLines& lines);

// An address handed over in REPORTFILTER after the word "Custom": name 11-60, contact 61-110,
// streets 111-160 and 161-210, city 211-260, state 261-262, zip 263-272 and, for the envelope
// report, the extra lines 273-322 and 323-372.
AddressLines customAddressLines(std::string_view reportFilter, bool extraLines);

// An employee's name on an envelope or label: the preferred first name when there is one, else
// the first name; "Last, First" or "First Last".
std::string employeeAddressName(std::string_view firstName, std::string_view preferredName,
                                std::string_view lastName, bool lastNameFirst);

// The model of the block the format forms show: "{Entity Name}", the "Attn: {Contact Name}"
// line when the contact is included, the two address lines and "{City}, {State}  {Zip Code}",
// each ended by CR LF; in capitals when the format prints capitals.
std::string addressModelText(bool includeContact, bool capitals);

// A block handed over whole (a check run's line): its first 500 characters.
std::string cutAddressBlock(std::string_view block);

} // namespace corlane::cormisc
