#pragma once
// A payee's values that a bank file cannot carry as they stand, and a name it carries folded:
// the cases that the AP check run's EFT entries and the payroll check run's direct-deposit
// entries both meet. Each names the field of the payee's rows it sets; the test of each check
// run puts the value there, posts, and reads the run log and the bank's file.

#include <vector>

namespace corlane::cormisc::testing {

enum class NachaPayeeField {
    Name,    // the vendor's or the employee's name
    Routing, // PRDD:RoutingNumber
    Account, // PRDD:AccountNumber
};

struct NachaFieldCase {
    const char* name;
    NachaPayeeField field;
    const char* value;
    // What the run log says after the field's name; nullptr when the entry reaches the bank.
    const char* refusal;
    // The receiver's name in the file's entry (22 characters), when the entry reaches the bank.
    const char* nameInFile;
};

inline const std::vector<NachaFieldCase>& nachaFieldCases()
{
    static const std::vector<NachaFieldCase> cases{
        {"accents folded", NachaPayeeField::Name, "Jos\u00e9 Pe\u00f1a Stra\u00dfe", nullptr,
         "Jose Pena Strasse     "},
        {"line break", NachaPayeeField::Name, "Smith\nPlumbing", " Smith[line break]Plumbing holds a line break",
         nullptr},
        {"account longer than its field", NachaPayeeField::Account, "123456789012345678",
         " 123456789012345678 is 18 characters long; the field holds 17", nullptr},
        {"letters in a numeric field", NachaPayeeField::Routing, "07100A013",
         " 07100A013 holds a character that is not a digit", nullptr},
        {"blank account", NachaPayeeField::Account, "", " is blank", nullptr},
        {"wrong check digit", NachaPayeeField::Routing, "071000014", " 071000014 has a wrong check digit", nullptr},
    };
    return cases;
}

} // namespace corlane::cormisc::testing
