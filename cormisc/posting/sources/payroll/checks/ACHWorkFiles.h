#pragma once
// What the steps of the direct-deposit file share: the work files in the run's own folder, the bank
// settings of the direct-deposit cash account, the records as they are written (in capitals
// when the bank asks for it) and the run-log lines with their step tags.

#include "cordata/TextTable.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payroll/checks/ACHRunValues.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

// "Post1.TXT" (1, the work lines) or "Post2.TXT" (2, the NACHA file) in the run's work folder.
std::filesystem::path achWorkFile(PostingRun& run, int number);

// The GLMASTER and GLBANK rows of `account` in their buffers; false when either is missing.
bool readACHBankRow(PostingRun& run, const FixedText& account);

// Opens the work file to add lines at its end: POST2 with CLIP=off (every NACHA record keeps its
// 94 characters), POST1 with its lines clipped. 0 or the runtime's error code.
int openACHWorkFile(data::TextTable& file, bool keepTrailingBlanks);

// Adds `record` to POST2, in capitals when the bank settings ask for them; a failure is logged as
// "ACH - Post2 Write Error" + code + ", PRCheckPosting" + step.
void writeACHRecord(PostingRun& run, const ACHRunValues& ach, data::TextTable& post2, const std::string& record,
                    std::string_view step);

// A run-log error or warning of the check posting: the message ends in ", PRCheckPosting" + step,
// which is also its tag.
void logACHError(PostingRun& run, const std::string& message, std::string_view step);
void logACHWarning(PostingRun& run, const std::string& message, std::string_view step);

// The text without its leading and trailing blanks.
std::string achTrimmed(std::string_view text);

// The first `count` characters of the text.
std::string achFirst(std::string_view text, std::size_t count);

} // namespace corlane::cormisc::payroll
