#pragma once
// The windows of the recalculations and of the repair of zero ids, on the utility frame:
//   RecalcAP       "Recalculate Vendor Paid Amounts"  question, "&Proceed" and "&Close"
//   RecalcAR       "Recalculate A/R Balances"         question, "&Proceed" and "&Close"
//   RecalcAdditionalMedicare160b, UTRepairFiles     no title and no buttons: the work runs as
//                                                    the window opens and closes it
// "AutoRun" in REPORTFILTER leaves out the question of RecalcAP and RecalcAR. Each answers the
// window's response, also left in GLOBALRESPONSE.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int RecalcAP(data::Session& session, fw::WindowEnvironment& environment);
int RecalcAR(data::Session& session, fw::WindowEnvironment& environment);
int RecalcAdditionalMedicare160b(data::Session& session, fw::WindowEnvironment& environment);
int UTRepairFiles(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
