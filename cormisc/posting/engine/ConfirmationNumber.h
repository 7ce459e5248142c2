#pragma once
// The confirmation number of a posting run: CONFIRMATIONNO, ten characters of base-36 digits.
// A posting: "E", a random digit, the two-digit year, the month, day and hour as one digit
// each, the two-digit minutes and a random digit ("E724B5E07Q" on 5 November 2024 at 14:07).
// A preview: " PRE-" and five random characters, the third a decimal digit. Files and tables
// (PLG:ConfirmationNo, PLD:ConfirmationNo, the posting-report PDFs) use its last nine characters
// (PostingPdfNames.h).

#include "cormisc/posting/engine/PostingRun.h"

#include <string>
#include <string_view>

namespace corlane {
class RuntimeContext;
}

namespace corlane::cormisc {

// 0 to 9 give "0" to "9", 10 to 35 give "A" to "Z"; a value above 35 passes as that character.
char Base36Digit(int value);

// One drawing of a number from the context's date, clock and random numbers. The hour is the
// stored clock value divided by 360000 and the minutes what remains divided by 6000, whole
// parts both.
// `lowestRandom` is the smallest value of the random digits of a posting's number (a history
// move draws them from 1, so that neither is "0").
std::string drawConfirmationNo(RuntimeContext& context, bool preview, int lowestRandom = 0);

// Draws the run's number into CONFIRMATIONNO, drawing again (date, time and random digits
// anew) while POSTLOG holds its nine characters; leaves them in PLG:ConfirmationNo.
void NewConfirmationNo(PostingRun& run);

} // namespace corlane::cormisc
