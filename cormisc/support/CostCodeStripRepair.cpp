#include "cormisc/support/CostCodeStripRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/INTICKB.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/INTKDETB.h"
#include "cordata/tables/JCACTLNK.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRIMPORT.h"
#include "cordata/tables/PRLIMITS.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// What the walks share: the strip asked for, the cost-code fields changed and written so far,
// and those of the row whose write is under way (counted only once it succeeded).
struct CostCodeStripState {
    CostCodeStrip strip;
    std::int64_t changed = 0;
    std::int64_t pending = 0;
};

using StripState = std::shared_ptr<CostCodeStripState>;

enum class CostCodeForm { Plain, Combined };

// WorkCostCode holds 14 characters: a value longer than that is no cost code of this system.
constexpr std::size_t WorkCostCodeWidth = 14;

// Strips `field` in place; true when it changed.
template <class Field>
bool stripCostCodeField(Field& field, CostCodeForm form, const CostCodeStrip& strip)
{
    const std::string code = field.str();
    if (code.size() > WorkCostCodeWidth)
        return false;
    const std::string stripped =
        form == CostCodeForm::Plain ? StripCodeCharacters(code, strip) : StripCodeCharactersPadded(code, strip);
    if (clip(stripped) == clip(code))
        return false;
    field = stripped;
    return true;
}

// The walk's write, counting the row's changed fields only when the write succeeded.
template <class T>
RepairWalk countingStripWalk(RepairWalk walk, const StripState& state)
{
    walk.write = [state](data::Session& session) {
        const int code = session.access<T>().tryUpdate();
        if (code == 0)
            state->changed += state->pending;
        state->pending = 0;
        return code;
    };
    return walk;
}

template <class T>
std::string costCodeStripTag()
{
    return " Saving " + std::string(T::def().messageName);
}

// One cost-code field; a blank one is passed over.
template <class T, class Field>
RepairWalk costCodeStripWalk(const StripState& state, Field T::Record::*field, CostCodeForm form)
{
    return countingStripWalk<T>(
        repairWalkInFileOrder<T>(costCodeStripTag<T>(),
                                 [state, field, form](data::Session&, typename T::Record& row) {
                                     if (clip((row.*field).str()).empty() ||
                                         !stripCostCodeField(row.*field, form, state->strip))
                                         return RowVerdict::Leave;
                                     state->pending = 1;
                                     return RowVerdict::Write;
                                 }),
        state);
}

// The two cost-code limits of a report-limits row: each change counts, the row is written once.
template <class T, class Field>
RepairWalk costCodeLimitsStripWalk(const StripState& state, Field T::Record::*from, Field T::Record::*to)
{
    return countingStripWalk<T>(
        repairWalkInFileOrder<T>(costCodeStripTag<T>(),
                                 [state, from, to](data::Session&, typename T::Record& row) {
                                     if (clip((row.*from).str()).empty() && clip((row.*to).str()).empty())
                                         return RowVerdict::Leave;
                                     int fields = 0;
                                     fields += stripCostCodeField(row.*from, CostCodeForm::Plain, state->strip) ? 1 : 0;
                                     fields += stripCostCodeField(row.*to, CostCodeForm::Plain, state->strip) ? 1 : 0;
                                     if (fields == 0)
                                         return RowVerdict::Leave;
                                     state->pending = fields;
                                     return RowVerdict::Write;
                                 }),
        state);
}

template <class Field>
std::string fullWidthCode(const Field& field, std::size_t width)
{
    std::string text = field.str();
    text.resize(width, ' ');
    return text;
}

// A job line of the ledger (posted, batch or archived): the cost code stripped and the combined
// and full codes rebuilt from it. The job's own line ("0000000000") and other kinds stay.
template <class Row>
bool stripLedgerJobLine(Row& line, const CostCodeStrip& strip)
{
    const std::string cost = clip(line.CostCode.str());
    if (line.SubsidiaryID.clip() != "J" || cost.empty() || cost == "0000000000")
        return false;
    if (!stripCostCodeField(line.CostCode, CostCodeForm::Plain, strip))
        return false;
    line.CodeTypeGroup = clip(line.CostCode.str()) + line.CostType.str() + line.GroupCode.str();
    line.SubsidiaryCode = fullWidthCode(line.JobID, 10) + fullWidthCode(line.CostCode, 10) +
                          fullWidthCode(line.CostType, 1) + fullWidthCode(line.GroupCode, 3);
    return true;
}

template <class T>
RepairRowRule<T> ledgerJobLineStripRule(const StripState& state)
{
    return [state](data::Session&, typename T::Record& line) {
        if (!stripLedgerJobLine(line, state->strip))
            return RowVerdict::Leave;
        state->pending = 1;
        return RowVerdict::Write;
    };
}

RowVerdict stripJobCostLine(const StripState& state, data::JCCOST::Record& line)
{
    if (!stripCostCodeField(line.CostCode, CostCodeForm::Plain, state->strip))
        return RowVerdict::Leave;
    line.EntryMask = clip(line.CostCode.str()) + line.CostType.str() + line.GroupCode.str();
    line.RecordID = fullWidthCode(line.JobID, 10) + fullWidthCode(line.CostCode, 10) +
                    fullWidthCode(line.CostType, 1) + fullWidthCode(line.GroupCode, 3);
    state->pending = 1;
    return RowVerdict::Write;
}

// Saved cost-code limits of the limit lists; a value longer than a cost code stays.
RowVerdict stripLimitListCostCode(const StripState& state, data::LIMLIST::Record& row)
{
    if (row.LimitType.clip() != "CostCode" || clip(row.StringValue.str()).empty() ||
        !stripCostCodeField(row.StringValue, CostCodeForm::Plain, state->strip))
        return RowVerdict::Leave;
    state->pending = 1;
    return RowVerdict::Write;
}

// The company's fifteen default cost codes: stripped whether blank or not, not counted.
RowVerdict stripCompanyDefaultCostCodes(const StripState& state, data::SYSTEMS::Record& setup)
{
    const CostCodeStrip& strip = state->strip;
    bool changed = false;
    auto strip14 = [&](String<14>& field) { changed = stripCostCodeField(field, CostCodeForm::Plain, strip) || changed; };
    strip14(setup.BurdenDistribution1);
    strip14(setup.BurdenDistribution2);
    strip14(setup.BurdenDistribution3);
    strip14(setup.BurdenDistribution4);
    strip14(setup.BurdenDistribution5);
    changed = stripCostCodeField(setup.FieldAccrualsMatch, CostCodeForm::Plain, strip) || changed;
    strip14(setup.FieldAccrualsFICA);
    strip14(setup.FieldAccrualsUnemployment);
    strip14(setup.FieldAccrualsWorkComp);
    strip14(setup.FieldAccrualsLiability);
    strip14(setup.UnionAccruals);
    strip14(setup.PremiumEarnings);
    strip14(setup.VacationCostCode);
    strip14(setup.SickCostCode);
    strip14(setup.PensionCostCode);
    return changed ? RowVerdict::Write : RowVerdict::Leave;
}

// The setup record is the first row; it is not part of the progress.
RepairWalk companyDefaultsStripWalk(const StripState& state)
{
    RepairWalk walk = repairWalkInFileOrder<data::SYSTEMS>(
        costCodeStripTag<data::SYSTEMS>(),
        [state](data::Session&, data::SYSTEMS::Record& setup) { return stripCompanyDefaultCostCodes(state, setup); });
    walk.rows = [](data::Session&) { return std::int64_t(0); };
    auto firstOnly = std::make_shared<bool>(false);
    walk.start = [firstOnly](data::Session& session) {
        *firstOnly = false;
        data::Table<data::SYSTEMS>& table = session.access<data::SYSTEMS>();
        table.clear();
        return table.setStored();
    };
    walk.next = [firstOnly](data::Session& session) {
        if (*firstOnly)
            return -1;
        *firstOnly = true;
        return session.access<data::SYSTEMS>().next();
    };
    return walk;
}

std::vector<const data::TableDef*> costCodeStripTables()
{
    return {&data::APDETAIL::def(), &data::APDETB::def(),    &data::APINV::def(),      &data::APLIMITS::def(),
            &data::ARDETAIL::def(), &data::EQLOG::def(),     &data::EQLOGB::def(),     &data::GLLIMITS::def(),
            &data::GLTRANS::def(),  &data::GLTRANSB::def(),  &data::GLTARC::def(),     &data::INTICKET::def(),
            &data::INTKDET::def(),  &data::INTICKB::def(),   &data::INTKDETB::def(),   &data::JCBILLCODE::def(),
            &data::JCCOD::def(),    &data::JCCODE::def(),    &data::JCCOST::def(),     &data::JCLIMITS::def(),
            &data::JCACTLNK::def(), &data::LIMLIST::def(),   &data::PODETAIL::def(),   &data::POLIMITS::def(),
            &data::PRDETAIL::def(), &data::PREMP::def(),     &data::PRIMPORT::def(),   &data::PRLIMITS::def(),
            &data::PRTIMDET::def(), &data::SYSTEMS::def()};
}

} // namespace

RepairDescriptor costCodeStripRepair(const CostCodeStrip& strip)
{
    auto state = std::make_shared<CostCodeStripState>();
    state->strip = strip;
    const CostCodeForm plain = CostCodeForm::Plain;
    RepairDescriptor repair;
    repair.title = CostCodeStripTitle;
    repair.taken = costCodeStripTables();
    // The combined code of an AR line and of a payroll line is their CodeTypeGroup; a billing
    // code's is its Code.
    repair.walks = {
        costCodeStripWalk<data::APDETAIL>(state, &data::APDETAIL::Record::CostCode, plain),
        costCodeStripWalk<data::APDETB>(state, &data::APDETB::Record::CostCode, plain),
        costCodeStripWalk<data::APINV>(state, &data::APINV::Record::CostCode, plain),
        costCodeLimitsStripWalk<data::APLIMITS>(state, &data::APLIMITS::Record::CostCodeFrom,
                                                &data::APLIMITS::Record::CostCodeTo),
        costCodeStripWalk<data::ARDETAIL>(state, &data::ARDETAIL::Record::CodeTypeGroup, plain),
        costCodeStripWalk<data::EQLOG>(state, &data::EQLOG::Record::CostCode, plain),
        costCodeStripWalk<data::EQLOGB>(state, &data::EQLOGB::Record::CostCode, plain),
        costCodeLimitsStripWalk<data::GLLIMITS>(state, &data::GLLIMITS::Record::CostCodeFrom,
                                                &data::GLLIMITS::Record::CostCodeTo),
        countingStripWalk<data::GLTRANS>(
            repairWalkByKey<data::GLTRANS>(costCodeStripTag<data::GLTRANS>(), data::GLTRANS::KeyJobID,
                                           ledgerJobLineStripRule<data::GLTRANS>(state)),
            state),
        countingStripWalk<data::GLTRANSB>(
            repairWalkInFileOrder<data::GLTRANSB>(costCodeStripTag<data::GLTRANSB>(),
                                                  ledgerJobLineStripRule<data::GLTRANSB>(state)),
            state),
        countingStripWalk<data::GLTARC>(
            repairWalkInFileOrder<data::GLTARC>(costCodeStripTag<data::GLTARC>(),
                                                ledgerJobLineStripRule<data::GLTARC>(state)),
            state),
        costCodeStripWalk<data::INTICKET>(state, &data::INTICKET::Record::CostCode, plain),
        costCodeStripWalk<data::INTKDET>(state, &data::INTKDET::Record::CostCode, plain),
        costCodeStripWalk<data::INTICKB>(state, &data::INTICKB::Record::CostCode, plain),
        costCodeStripWalk<data::INTKDETB>(state, &data::INTKDETB::Record::CostCode, plain),
        costCodeStripWalk<data::JCBILLCODE>(state, &data::JCBILLCODE::Record::Code, plain),
        costCodeStripWalk<data::JCCOD>(state, &data::JCCOD::Record::CostCode, plain),
        costCodeStripWalk<data::JCCODE>(state, &data::JCCODE::Record::CostCode, plain),
        countingStripWalk<data::JCCOST>(
            repairWalkInFileOrder<data::JCCOST>(
                costCodeStripTag<data::JCCOST>(),
                [state](data::Session&, data::JCCOST::Record& line) { return stripJobCostLine(state, line); }),
            state),
        costCodeLimitsStripWalk<data::JCLIMITS>(state, &data::JCLIMITS::Record::CostCodeFrom,
                                                &data::JCLIMITS::Record::CostCodeTo),
        costCodeStripWalk<data::JCACTLNK>(state, &data::JCACTLNK::Record::CostCode, plain),
        countingStripWalk<data::LIMLIST>(
            repairWalkInFileOrder<data::LIMLIST>(
                costCodeStripTag<data::LIMLIST>(),
                [state](data::Session&, data::LIMLIST::Record& row) { return stripLimitListCostCode(state, row); }),
            state),
        costCodeStripWalk<data::PODETAIL>(state, &data::PODETAIL::Record::CostCode, plain),
        costCodeLimitsStripWalk<data::POLIMITS>(state, &data::POLIMITS::Record::CostCodeFrom,
                                                &data::POLIMITS::Record::CostCodeTo),
        costCodeStripWalk<data::PRDETAIL>(state, &data::PRDETAIL::Record::CodeTypeGroup, CostCodeForm::Combined),
        costCodeStripWalk<data::PREMP>(state, &data::PREMP::Record::CostCode, CostCodeForm::Combined),
        costCodeStripWalk<data::PRIMPORT>(state, &data::PRIMPORT::Record::CostCode, plain),
        costCodeLimitsStripWalk<data::PRLIMITS>(state, &data::PRLIMITS::Record::CostCodeFrom,
                                                &data::PRLIMITS::Record::CostCodeTo),
        costCodeStripWalk<data::PRTIMDET>(state, &data::PRTIMDET::Record::CostCode, plain),
        companyDefaultsStripWalk(state),
    };
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [state](const RepairTally&) {
        return "The program repaired Cost Code fields in " + std::to_string(state->changed) + " records.";
    };
    return repair;
}

} // namespace corlane::cormisc
