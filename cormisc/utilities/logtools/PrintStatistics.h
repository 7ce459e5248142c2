#pragma once
// PrintStatistics: the page of the program information window on paper, under the company's
// name and the date and time of printing: the folders, the computer's figures, the program
// files beside the main data files, one pair per line, and the backups of the last thirty days
// (their heading only when there are any). It prints the information it is handed, as the
// window gathered it; it gathers nothing itself.
//
// It runs on the posting report frame with SYSTEMS as its driver (the page prints once, on the
// first record), in the user's report font without the report colours, through the previewer
// ("Generate PDF File", "Email Report (pdf)") or the printer. A PDF is written only when the user
// asks for one there, proposed as "Statistics.pdf" in PDFPATH; a run without an output writes
// that PDF alone.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/utilities/logtools/ProgramInformation.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

inline constexpr const char* PrintStatisticsName = "PrintStatistics";
inline constexpr const char* StatisticsPdfName = "Statistics.pdf";

PostingStepResult PrintStatistics(data::Session& session, PostingReportOutput* output, const ProgramInformation& info);

// The texts the window and the report show for the figures.
std::string statisticsDateText(Date date);          // "06/03/2027", blank for 0
std::string statisticsTimeText(Time time);          // "5:30PM"
std::string statisticsCountText(std::int64_t value, int places); // "1,234,567", right-aligned in `places`

} // namespace corlane::cormisc
