/*
 * Copies the fiscal calendar, today's date and the account length out of the session once, at
 * construction, then judges each journal line against that copy. The mending methods change only
 * the record passed in and read no table, so storing a changed line is left to the caller. Date
 * and account are mended on a line of any period, while the tidying first passes through the same
 * period lookup that decides which net change the line counts in.
 */
#include "cormisc/utilities/recalculation/GLJournalRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"

#include <string_view>

namespace corlane::cormisc {

GLJournalRepair::GLJournalRepair(data::Session& session) : today_(session.context().today())
{
    // Segment lengths add up to the full account length: segments of 4, 2 and 3 give 9.
    for (const std::uint8_t segment : session.globals().ACCNUMLEN)
        accountLength_ += segment;
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    // The earliest valid date is the start of the first period as the calendar was stored.
    calendar.setStored();
    // An empty calendar leaves the start at 0, which does no harm because no line then finds a
    // period to move into.
    if (calendar.next() == 0)
        firstPeriodStart_ = calendar.rec().StartDate;
    calendar.clear();
    calendar.setFirst(data::GLFISCAL::KeyFiscalPeriodUp);
    while (calendar.next() == 0) {
        const data::GLFISCAL::Record& row = calendar.rec();
        // The size before the push is the index the new row will get; an index, unlike a pointer,
        // survives the vector growing.
        byNumber_[row.FiscalPeriod] = periods_.size();
        periods_.push_back({row.FiscalPeriod, row.StartDate, row.EndDate, row.Status.clip() == "L",
                            std::string(row.Label.clip())});
    }
}

const FiscalPeriodRow* GLJournalRepair::periodOf(const data::GLTRANS::Record& line) const
{
    const auto found = byNumber_.find(static_cast<int>(line.FiscalPeriod.toInt()));
    return found != byNumber_.end() ? &periods_[found->second] : nullptr;
}

const FiscalPeriodRow* GLJournalRepair::summedPeriod(const data::GLTRANS::Record& line) const
{
    const FiscalPeriodRow* period = periodOf(line);
    return period != nullptr && !period->locked ? period : nullptr;
}

bool GLJournalRepair::moveDateIntoPeriod(data::GLTRANS::Record& line) const
{
    // A date inside this window stays even when it falls outside the line's own period.
    if (line.TransDate >= firstPeriodStart_ && line.TransDate <= today_)
        return false;
    const FiscalPeriodRow* period = periodOf(line);
    if (period == nullptr || (line.TransDate >= period->start && line.TransDate <= period->end))
        return false;
    line.TransDate = period->start; // the start also for a line dated past the period's end
    return true;
}

bool GLJournalRepair::padAccount(data::GLTRANS::Record& line) const
{
    std::string account(line.AccountNumber.clip());
    if (account.size() >= accountLength_)
        return false;
    // With a length of 9, "400010" becomes "400010000"; a blank account becomes nine zeros.
    account.append(accountLength_ - account.size(), '0');
    line.AccountNumber = account;
    return true;
}

bool GLJournalRepair::tidy(data::GLTRANS::Record& line, const FiscalPeriodRow& period)
{
    bool changed = false;
    if (line.SubsidiaryQuantity.isNegative()) {
        line.SubsidiaryQuantity = -line.SubsidiaryQuantity;
        changed = true;
    }
    if (line.SubsidiaryID.clip() == "N") {
        FixedText* const jobFields[] = {&line.SubsidiaryCode, &line.JobID,    &line.CodeTypeGroup,
                                        &line.CostCode,       &line.CostType, &line.GroupCode};
        bool anyJobField = false;
        for (const FixedText* field : jobFields)
            anyJobField = anyJobField || !field->clip().empty();
        // Fields that are already blank do not count as a change, which spares the line a needless
        // write.
        if (anyJobField) {
            for (FixedText* field : jobFields)
                *field = std::string_view();
            changed = true;
        }
    }
    if (line.FiscalPeriodLabel.clip().empty() && !period.label.empty()) {
        line.FiscalPeriodLabel = period.label;
        changed = true;
    }
    if (line.ClearedStatus.clip().empty()) {
        line.ClearedStatus = "N";
        changed = true;
    }
    return changed;
}

bool GLJournalRepair::apply(data::GLTRANS::Record& line) const
{
    bool changed = moveDateIntoPeriod(line);
    // The call stands before the "||" so that it still runs when the date has already changed.
    changed = padAccount(line) || changed;
    if (const FiscalPeriodRow* period = summedPeriod(line))
        changed = tidy(line, *period) || changed;
    return changed;
}

} // namespace corlane::cormisc
