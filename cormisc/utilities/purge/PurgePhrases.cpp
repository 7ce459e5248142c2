/*
 * Builds the cut-off wording by adding to the caller's text in place. Each phrase starts with a
 * blank and the text is clipped first, so phrases can follow one another without double blanks; a
 * cut-off of 0 only clips.
 */
#include "cormisc/utilities/purge/PurgePhrases.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <cstdio>

namespace corlane::cormisc {

void appendCutoffPeriodPhrase(data::Session& session, std::string& text, std::uint16_t fpTo)
{
    text = clip(text);
    if (fpTo == 0)
        return;
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    // Reads the last entry of the period key. If the calendar ends at period 24 and the cut-off is
    // 24, nothing lies beyond it and the phrase becomes " all fiscal periods,".
    if (calendar.tryOpen() == 0 && calendar.setLast(data::GLFISCAL::KeyFiscalPeriodUp) == 0
        && calendar.tryPrevious() == 0
        && calendar.rec().FiscalPeriod == fpTo) {
        text += " all fiscal periods,";
        return;
    }
    calendar.clear();
    calendar.rec().FiscalPeriod = fpTo;
    // A period missing from the calendar is shown by its number alone.
    const std::string label = calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0
                                  ? std::string(calendar.rec().Label.clip())
                                  : std::string();
    if (fpTo == 1)
        text += " fiscal period (1)" + label + ",";
    else
        text += " through fiscal period (" + std::to_string(fpTo) + ")" + label + ",";
}

void appendCutoffDatePhrase(std::string& text, Date dateTo)
{
    text = clip(text);
    if (dateTo == 0)
        return;
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", monthOf(dateTo), dayOf(dateTo), yearOf(dateTo) % 100);
    text += std::string(" dates through ") + date + ".";
}

} // namespace corlane::cormisc
