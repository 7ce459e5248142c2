#pragma once
// The compliance status of a document expiration and the owner marker the vendor and employee
// windows hand the form.

#include "runtime/Decimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Globals;
}

namespace corlane::cormisc {

// The drop list's texts in order: "Not Used", "Compliant", ...
const std::vector<std::string>& ComplianceTexts();

// The text a stored code shows: "Not Used" for blank or a letter that is none of C, M, W, N.
std::string ComplianceText(std::string_view code);

// The code a chosen text stores; blank for "Not Used" or a text that is none of the list's.
std::string ComplianceCode(std::string_view text);

// The code to save: the stored code kept unless the user picked another entry than the one the
// form opened with, so that a code this list does not know is not lost by an OK.
std::string ComplianceToSave(std::string_view storedCode, std::string_view openedText, std::string_view chosenText);

// Whether DECIMALVARIABLE marks an employee's document (33.3); it is consumed: set to 0 then.
bool TakeEmployeeMarker(data::Globals& globals);

} // namespace corlane::cormisc
