#pragma once
// The layout of the posting's final page ("P46$REPORT"): the company name and one of four
// status blocks at the top of every page, the run log's lines (each with its step tag's
// explanation where wanted) in the body, and the matching closing block above the footer
// message at the bottom of every page.
//
//   band "HEADER"          COMPANYNAME; groups UNDOHDR, FINISHHDR, FINISHWITHERRORSHDR,
//                          FINISHWITHWARNINGSHDR, each with its title, the confirmation number
//                          ("<group>:ConfirmationNo"), "User:" and the user ("<group>:UserID")
//   band "DETAILBAND"      CVL:Error
//   band "EXPANDEDDETAIL"  PER:Description
//   band "FOOTER"          groups UNDOFTR, FINISHFTR, FINISHWITHERRORSFTR, FINISHWITHWARNINGSFTR;
//                          REPORTFOOTERMESSAGE

#include "framework/report/Report.h"

#include <array>
#include <string_view>

namespace corlane::cormisc {

// A status block: its header and footer groups and the text that states how the run ended.
struct UndoReportBlock {
    std::string_view header;
    std::string_view footer;
    std::string_view status;
};

inline constexpr std::string_view FinalPageSentence =
    "This is the final page of the posting report.  Please attach this page to the end of the "
    "preceding posting.";

inline constexpr UndoReportBlock UndoBlock{"UNDOHDR", "UNDOFTR",
                                           "THE 'UNDO' BUTTON WAS PRESSED ON THE PRECEDING POSTING!"};
inline constexpr UndoReportBlock FinishBlock{"FINISHHDR", "FINISHFTR", "Posting Process was Completed"};
inline constexpr UndoReportBlock FinishWithErrorsBlock{"FINISHWITHERRORSHDR", "FINISHWITHERRORSFTR",
                                                       "Posting Process was Completed with ERRORS"};
inline constexpr UndoReportBlock FinishWithWarningsBlock{"FINISHWITHWARNINGSHDR", "FINISHWITHWARNINGSFTR",
                                                         "Posting Process was Completed with WARNINGS"};
inline constexpr std::array<UndoReportBlock, 4> UndoReportBlocks{UndoBlock, FinishBlock, FinishWithErrorsBlock,
                                                                 FinishWithWarningsBlock};

report::Report undoReportLayout();

} // namespace corlane::cormisc
