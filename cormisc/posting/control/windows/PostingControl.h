#pragma once
// PostingControl (exported POSTINGCONTROL): the dialog "Posting Control" in front of every
// posting. The caller sets POSTTYPE and TAGQUE (and for some types SELECTEDFISCALPERIOD, BADTYPE
// or the ARRCPT buffer) and calls it; the window announces the posting to the other stations,
// lets the user choose the fiscal period, the effective date and for payroll the pay month,
// checks them and runs POSTINGSOURCE for Post or Preview. For AP and payroll checks and
// postings started by a program it presses Post by itself. It closes after the run; the caller
// reads the outcome in POSTTYPE.

#include <functional>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct PostingModule;

// `registry` reaches GETPOSTINGCLEARANCE, BROWSEGLFISCAL and POSTINGSOURCE by name; `beep`
// sounds the warning beep when GLO:AUDIBLEBEEPS is set (QApplication::beep when empty).
// Answers the window's response, also left in GLOBALRESPONSE.
int PostingControl(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                   const fw::ProcedureRegistry& registry, const std::function<void()>& beep = {});

} // namespace corlane::cormisc
