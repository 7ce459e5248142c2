/*
 * Composes the sentences of a limit footer and appends them to the queue that also brought the
 * name of the limits table. A builder calls takeFooterLimitsTable first, because that call empties
 * the queue and would discard lines already added. The selection lines read the GLLIMITS buffer as
 * it stands and fetch nothing, so the caller must have the row there. Period texts look up their
 * labels in GLFISCAL and leave its buffer moved.
 */
#include "cormisc/limits/LimitFooterLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLIMITS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/frame/PlainNumber.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>
#include <cstdint>

namespace corlane::cormisc {

namespace {

// The part of the queue's first entry that names the limits table.
constexpr int LimitsTableNameWidth = 32;
// What the footers keep of EDITCURRENCY's text.
constexpr int AmountTextWidth = 32;

// A period's label, blank when GLFISCAL does not hold the period or cannot be read.
std::string periodLabel(data::Table<data::GLFISCAL>& fiscal, bool ready, const Decimal& period)
{
    if (!ready)
        return {};
    // The fetch takes its key from the buffer, so the buffer is cleared and the period put in
    // before it.
    fiscal.clear();
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period.toInt());
    if (fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return {};
    return std::string(fiscal.rec().Label.clip());
}

// The cost types the row includes, when it leaves any out: "Cost Types of L M only".
std::string costTypesLine(const data::GLLIMITS::Record& limits)
{
    const std::array<std::pair<std::uint8_t, const char*>, 6> types{{{limits.CostTypeL, " L"},
                                                                       {limits.CostTypeM, " M"},
                                                                       {limits.CostTypeS, " S"},
                                                                       {limits.CostTypeE, " E"},
                                                                       {limits.CostTypeG, " G"},
                                                                       {limits.CostTypeB, " B"}}};
    // One pass collects the letters and notes whether a type is missing. With only L and M at 1
    // and the others at 0 the result is "Cost Types of L M only"; with all six at 1 the result is
    // blank and the caller adds no line.
    bool leavesOneOut = false;
    std::string line = "Cost Types of";
    for (const auto& [included, letter] : types) {
        if (included == 0)
            leavesOneOut = true;
        if (included == 1)
            line += letter;
    }
    return leavesOneOut ? line + " only" : std::string();
}

// The check register's item states, when it leaves some out and keeps some.
std::string itemStatesLine(const data::GLLIMITS::Record& limits)
{
    // Only the value 1 counts as chosen. All three states chosen, or none of them, fall through to
    // the blank result, because neither case narrows the report to some states.
    const bool cleared = limits.Cleared == 1;
    const bool marked = limits.Marked == 1;
    const bool outstanding = limits.Outstanding == 1;
    if (!cleared && marked && outstanding)
        return "Marked and Outstanding only";
    if (cleared && !marked && outstanding)
        return "Cleared and Outstanding only";
    if (cleared && marked && !outstanding)
        return "Cleared and Marked only";
    if (cleared && !marked && !outstanding)
        return "Cleared only";
    if (!cleared && marked && !outstanding)
        return "Marked only";
    if (!cleared && !marked && outstanding)
        return "Outstanding only";
    return {};
}

} // namespace

std::string takeFooterLimitsTable(LimitFooterQueue& queue)
{
    std::string name;
    // Entries count from 1 and a result of 0 means the entry was read. The name is copied out
    // here, before the queue is emptied.
    if (queue.get(1) == 0)
        name = clip(sub(queue.buffer.line, 1, LimitsTableNameWidth));
    queue.free();
    return name;
}

void addFooterLine(LimitFooterQueue& queue, std::string_view line)
{
    // The queue's buffer is what add stores as the next entry, so the text has to be in it first.
    queue.buffer.line = line;
    queue.add();
}

std::string footerRange(std::string_view from, std::string_view joiner, std::string_view to)
{
    // The joiner brings its own blanks: "100  ", " to " and "200 " give "100 to 200".
    return clip(from) + std::string(joiner) + clip(to);
}

std::string footerAmount(data::Session& session, const Decimal& amount)
{
    const String<20> text = EDITCURRENCY(amount.toDouble(), "Amount", "", session.globals().GLO_CURRENCY);
    return clip(sub(text, 1, AmountTextWidth));
}

std::string fiscalPeriodLine(data::Session& session, const Decimal& from, const Decimal& to,
                             PeriodLookupFailure failure)
{
    data::Table<data::GLFISCAL>& fiscal = session.access<data::GLFISCAL>();
    const bool ready = fiscal.tryOpen() == 0;
    // A failed open does not stop the footer. The period numbers still appear, only without
    // labels, whether or not the message is shown.
    if (!ready && failure == PeriodLookupFailure::Shown) {
        Message message;
        message.text = session.errorText();
        session.context().messages().ask(message);
    }
    // The label is returned as a string of its own, so the second lookup, which reuses the same
    // GLFISCAL buffer, cannot change it.
    const std::string fromLabel = periodLabel(fiscal, ready, from);
    if (from == to)
        return "Fiscal Period (" + plainNumberText(from) + ")" + fromLabel;
    const std::string toLabel = periodLabel(fiscal, ready, to);
    return "Fiscal Periods from (" + plainNumberText(from) + ")" + fromLabel + " to (" + plainNumberText(to) + ")" +
           toLabel;
}

void addGeneralLedgerSelectionLines(data::Session& session, LimitFooterQueue& queue, std::string_view joiner)
{
    const data::GLLIMITS::Record& limits = session.rec<data::GLLIMITS>();
    if (limits.ExcludeJobs == 1)
        addFooterLine(queue, "Job transactions are excluded");
    // The exclusion and the range mode are tested independently, so a row with both set gives the
    // lines of both.
    if (limits.JobMode == 1) {
        // One filled end is enough for a line. From "100" with a blank end and the joiner " to "
        // gives "Jobs from 100 to", with nothing after the joiner.
        if (!limits.JobFrom.empty() || !limits.JobTo.empty())
            addFooterLine(queue, "Jobs from " + footerRange(limits.JobFrom, joiner, limits.JobTo));
        if (!limits.CostCodeFrom.empty() || !limits.CostCodeTo.empty())
            addFooterLine(queue, "Costcode from " + footerRange(limits.CostCodeFrom, joiner, limits.CostCodeTo));
        if (const std::string costTypes = costTypesLine(limits); !costTypes.empty())
            addFooterLine(queue, costTypes);
    }
    if (limits.ExcludeEquipment == 1)
        addFooterLine(queue, "Equipment transactions are excluded");
    if (limits.EquipmentMode == 1) {
        if (!limits.EquipmentFrom.empty() || !limits.EquipmentTo.empty())
            addFooterLine(queue, "Equipment from " + footerRange(limits.EquipmentFrom, joiner, limits.EquipmentTo));
        if (!limits.CategoryFrom.empty() || !limits.CategoryTo.empty())
            addFooterLine(queue, "Catagory from " + footerRange(limits.CategoryFrom, joiner, limits.CategoryTo));
    }
    // Checks and deposits give a line only when exactly one of them is chosen; both or neither
    // give none.
    if (limits.Checks == 1 && limits.Deposits == 0)
        addFooterLine(queue, "Checks only");
    if (limits.Deposits == 1 && limits.Checks == 0)
        addFooterLine(queue, "Deposits only");
    if (const std::string states = itemStatesLine(limits); !states.empty())
        addFooterLine(queue, states);
    // Unlike the ranges above, this one is written whenever its mode is 1, even if both ends are
    // blank.
    if (limits.CheckMode == 1)
        addFooterLine(queue, "Check#'s " + footerRange(limits.CheckFrom, joiner, limits.CheckTo));
}

} // namespace corlane::cormisc
