#pragma once
// GetSavedListName: the window "Saving a Report Limit List", where the user names a list about
// to be memorized. The caller puts "SaveRecord" into MOD:Request and blanks MOD:Response; on
// return MOD:Response holds the accepted name, or is blank when the user cancelled. A blank
// name, or one the user has already given a CRHEADER row (without regard to case), is refused
// and the window stays open.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

void GetSavedListName(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
