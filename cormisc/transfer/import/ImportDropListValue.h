#pragma once
// A value an import row names in a drop list (a class code, a category, a classification):
// added to the list once, under the importing user and today's date.

#include <string>

namespace corlane::cormisc {

class ImportRun;

// True when the list holds `value` already or now; false when it could not be added, with the
// run's stop noted.
bool addImportDropListValue(ImportRun& run, const char* list, const std::string& value);

} // namespace corlane::cormisc
