#pragma once
// The demonstration-data randomizer: a copy of a company's data made fit to show. The company's
// name and address, and the names, addresses, phone numbers, e-mail addresses, social security
// numbers and bank details of every employee, vendor, customer, ship-to address, bank account and
// direct deposit are replaced by made-up values drawn from the name tables (RandomizerNames.h);
// the posting log and the attachments are deleted. Everything is written in one transaction
// (another station holding a table stops it with the "in use" message, nothing changed; a row
// that cannot be written is told and nothing is kept); the posting log's and the attachments'
// archives are removed once it has committed. Random numbers come from the runtime's RANDOM.

#include <string>
#include <string_view>

namespace corlane {
class RuntimeContext;
}

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The building blocks of the made-up values; every draw is the runtime's RANDOM(low, high).
class RandomizerDraws {
public:
    explicit RandomizerDraws(RuntimeContext& context) : context_(context) {}

    int between(int low, int high);
    std::string surname();
    std::string femaleName();
    std::string maleName();
    // One to nine: a made-up figure never holds a 0.
    char digit();
    std::string digits(int count);
    // "4732 Holmes Ave": four digits, a surname and one of "St.", "Way", "Ln.", none, "Ave", "Rd.".
    std::string streetAddress();
    // The old number without its leading blanks, cut or padded to six characters ("(217) "),
    // then "555-" and four digits.
    std::string phone(std::string_view old);
    // A surname and one of the thirteen company endings (" Company, Inc.", " Corp." ...).
    std::string companyName();
    // A first name from either table, a blank and a surname.
    std::string contact();

private:
    RuntimeContext& context_;
};

// The characters before the first blank.
std::string firstWord(std::string_view text);
// "johnsmith@adamsco.biz" for the contact "John Smith" of the web address "adamsco.biz".
std::string contactEmail(std::string_view contact, std::string_view website);
// "adamsco.biz" for "Adams Corp.".
std::string companyWebsite(std::string_view name);
// "jsmith@adamsco.biz" for John Smith of "Adams Company, Inc.".
std::string employeeEmail(std::string_view firstName, std::string_view lastName, std::string_view companyName);

// The proposed new company name: a surname and " Company, Inc.".
std::string proposedCompanyName(RuntimeContext& context);

// Randomizes the company under `newName` (its first 40 characters); true once committed. The
// confirmation has been answered by the caller.
bool randomizeData(data::Session& session, std::string_view newName);

} // namespace corlane::cormisc
