/*
 * Builds confirmation numbers from the date, the clock and random digits, and draws again until
 * POSTLOG holds no row with the same number. Both layouts come to ten characters, since each part
 * has a fixed width. NewConfirmationNo stores each drawing in the globals before checking it, so
 * the run has a number even when POSTLOG cannot be opened or read.
 */
#include "cormisc/posting/engine/ConfirmationNumber.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/RuntimeContext.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int HundredthsPerHour = 360000;
constexpr int HundredthsPerMinute = 6000;

char randomBase36(RuntimeContext& context, int lowest = 0) { return Base36Digit(context.random(lowest, 35)); }

char randomDecimal(RuntimeContext& context) { return Base36Digit(context.random(0, 9)); }

std::string twoDigits(int number)
{
    // Keeps the last two digits with a leading zero: 7 gives "07".
    return std::string(1, static_cast<char>('0' + number / 10 % 10)) + static_cast<char>('0' + number % 10);
}

std::string postingNumber(RuntimeContext& context, int lowestRandom)
{
    const Date today = context.today();
    const Time clock = context.clock();
    // A clock value of 5082000 gives hour 14, and the remaining 42000 gives 7 minutes.
    const int hour = clock / HundredthsPerHour;
    const int minutes = (clock - hour * HundredthsPerHour) / HundredthsPerMinute;
    std::string number = "E";
    number += randomBase36(context, lowestRandom);
    number += twoDigits(yearOf(today) % 100);
    // Month, day and hour stay below 36, so one digit holds each: month 11 gives "B", day 31 "V",
    // hour 14 "E".
    number += Base36Digit(monthOf(today));
    number += Base36Digit(dayOf(today));
    number += Base36Digit(hour);
    number += twoDigits(minutes);
    number += randomBase36(context, lowestRandom);
    return number;
}

std::string previewNumber(RuntimeContext& context)
{
    std::string number = " PRE-";
    number += randomBase36(context);
    number += randomBase36(context);
    number += randomDecimal(context);
    number += randomBase36(context);
    number += randomBase36(context);
    return number;
}

} // namespace

char Base36Digit(int value)
{
    if (value >= 0 && value <= 9)
        return static_cast<char>('0' + value);
    // 10 gives "A" and 35 gives "A" + 25, which is "Z".
    if (value >= 10 && value <= 35)
        return static_cast<char>('A' + value - 10);
    return static_cast<char>(value);
}

std::string drawConfirmationNo(RuntimeContext& context, bool preview, int lowestRandom)
{
    // A preview ignores lowestRandom; its digits start from 0.
    return preview ? previewNumber(context) : postingNumber(context, lowestRandom);
}

void NewConfirmationNo(PostingRun& run)
{
    data::Table<data::POSTLOG>& postLog = run.session.access<data::POSTLOG>();
    const int openCode = postLog.tryOpen();
    // A failed open is logged but does not end the routine: the loop still draws one number and
    // returns before the fetch.
    if (openCode != 0)
        logError(run, "PostLog Open Error" + std::to_string(openCode) + ", NewConfirmationNo01",
                 "NewConfirmationNo01");
    for (;;) {
        const std::string number = drawConfirmationNo(run.session.context(), run.module.PreviewMode != 0);
        run.globals().CONFIRMATIONNO = number;
        // A row found by an earlier drawing must not stay in the buffer as if it were the run's.
        postLog.clear();
        postLog.rec().ConfirmationNo = confirmationFileText(number);
        if (openCode != 0)
            return;
        // Code 0 means the number is taken, and the loop draws again; RecordNotFound means it is
        // free.
        const int code = postLog.tryFetch(data::POSTLOG::KeyConfirmation);
        if (code == data::ErrorCode::RecordNotFound)
            return;
        if (code != 0) {
            // The number cannot be checked; it is used all the same rather than stopping the run.
            logError(run, "PostLog Read Error" + std::to_string(code) + ", NewConfirmationNo02",
                     "NewConfirmationNo02");
            return;
        }
    }
}

} // namespace corlane::cormisc
