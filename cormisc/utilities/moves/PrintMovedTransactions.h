#pragma once
// PrintMovedTransactions: the list of the journal lines one history move has just moved, in the
// order the move handled them, each with its signed amount and quantity, a running subtotal and
// the distribution it now carries ("J 100 CONCL2", "E EQ1 FUEL", "None"), under a title that
// names the move ("Transactions Moved From Account 6120 To Account 6100"). After a move of
// several pairs a sub-heading names each pair's From side and the lines' new job and code (or
// unit and category). It runs on the posting report frame with GLMASTER pacing it, always
// previewed when there is a previewer, and writes PDFPATH / the move's nine characters & "1.pdf",
// with those nine characters as the footer's control number.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "runtime/Decimal.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;
struct HistoryMoveData;
struct MovedTrans;

inline constexpr const char* PrintMovedTransactionsName = "PrintMovedTransactions";

// The title of the report after the move in `data`.
std::string movedTransactionsTitle(const HistoryMoveData& data);
// The sub-heading before the lines a pair moved: the pair's From side, the line's new place.
std::string movedTransactionsHeading(const MovedTrans& entry, std::string_view newPlace, std::string_view newCode,
                                     char moveType);

// The distribution column of a line.
struct MovedLineTexts {
    std::string journal;      // "G/J 12-3"
    std::string subsidiary;   // "J 100 CONCL2", "E EQ1 FUEL", "None"
    std::string amount;       // "-40.00"
    std::string quantity;     // blank when zero
};
struct MovedLine {
    std::string journalId;
    std::int64_t journalNo = 0;
    std::int64_t lineNo = 0;
    std::string subsidiaryId;
    std::string jobId;
    std::string costCode;
    std::string costType;
    std::string groupCode;
    std::string equipmentId;
    std::string costCategory;
    bool debit = true;
    Decimal amount;
    Decimal quantity;
};
MovedLineTexts movedLineTexts(const MovedLine& line);

// PDFPATH / <nine characters>1.pdf
std::filesystem::path movedTransactionsPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo);

// Prints the rows of data.MovedTransQ; a row that is gone prints nothing. Answers 0 or the
// failure to write the PDF.
PostingStepResult PrintMovedTransactions(data::Session& session, const HistoryMoveData& data,
                                         std::string_view confirmationNo, PostingReportOutput* output);

} // namespace corlane::cormisc
