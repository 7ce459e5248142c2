// The employer accrual lines of a payroll posting: office accruals by department, field
// accruals by job or department, then the overtime premium earnings.

#include "cormisc/posting/payroll/Accruals.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/AccrualLineKinds.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <array>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Two empty settings count as the same, so a group of settings that are all empty is treated as
// combined.
bool sameSetting(std::string_view a, std::string_view b) { return clip(a) == clip(b); }

// -- Office accruals -----------------------------------------------------------------------

constexpr std::array<OfficeAccrualKind, 6> OfficeKinds{OfficeAccrualKind::FICA,      OfficeAccrualKind::Unemployment,
                                                       OfficeAccrualKind::WorkComp,  OfficeAccrualKind::Liability,
                                                       OfficeAccrualKind::Union,     OfficeAccrualKind::Match};
// The place of Union in OfficeKinds, which is also its column in an entry's Amounts. It has to
// move with them if the order changes.
constexpr std::size_t UnionColumn = 4;

// The five office settings but the union are one account: one line per department.
bool officeSettingsCombined(const data::SYSTEMS::Record& setup)
{
    const std::string fica = setup.OfficeAccrualsFICA.str();
    return sameSetting(fica, setup.OfficeAccrualsUnemployement) && sameSetting(fica, setup.OfficeAccrualsWorkComp) &&
           sameSetting(fica, setup.OfficeAccrualsLiability) && sameSetting(fica, setup.OfficeAccrualsMatch);
}

void writeOfficeEntry(PayrollRun& pay, const OfficeAccrualEntry& entry, const std::string& label)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const std::string department = entry.Department.str();
    if (!officeSettingsCombined(setup)) {
        // The column picks both the amount and the kind, so OfficeKinds must keep the order in
        // which the amounts are stored.
        for (std::size_t column = 0; column < OfficeKinds.size(); ++column) {
            const Decimal amount = entry.Amounts[column];
            if (!amount.isZero())
                writeAccrualAccountLine(pay, officeAccrualKind(setup, OfficeKinds[column], label), department, amount);
        }
        return;
    }
    // The union setting is compared on its own, since officeSettingsCombined leaves it out. Take
    // amounts of 100, 20, 30, 10, union 40 and match 5: with the same account there is one line of
    // 205, otherwise one of 165 and a union line of 40.
    const bool unionCombined = sameSetting(setup.UnionAccrualsNonJob, setup.OfficeAccrualsFICA);
    Decimal sum;
    for (std::size_t column = 0; column < OfficeKinds.size(); ++column)
        if (column != UnionColumn || unionCombined)
            sum += Decimal(entry.Amounts[column]);
    // Amounts that cancel each other out give no line.
    if (!sum.isZero())
        writeAccrualAccountLine(pay, officeAccrualKind(setup, OfficeAccrualKind::Combined, label), department, sum);
    const Decimal unionAmount = entry.Amounts[UnionColumn];
    if (!unionCombined && !unionAmount.isZero())
        writeAccrualAccountLine(pay, officeAccrualKind(setup, OfficeAccrualKind::UnionCombined, label), department,
                                unionAmount);
}

void writeOfficeAccruals(PayrollRun& pay, const std::string& label)
{
    for (const OfficeAccrualEntry& entry : pay.OfficeAccrualsQue.entries()) {
        // Tests each amount rather than their sum, because 50 and -50 still need two lines when
        // their settings differ.
        bool any = false;
        for (const Cents& amount : entry.Amounts)
            any = any || !Decimal(amount).isZero();
        if (any)
            writeOfficeEntry(pay, entry, label);
    }
}

// -- Field accruals ------------------------------------------------------------------------

// A field entry's line: on its job when it has one, else on its department's account.
void writeFieldEntry(PayrollRun& pay, const AccrualLineKind& kind, const FieldAccrualEntry& entry,
                     const Decimal& amount)
{
    if (!entry.JobID.empty())
        writeAccrualJobLine(pay, kind, entry.JobID.str(), amount);
    else
        writeAccrualAccountLine(pay, kind, entry.Department.str(), amount);
}

void writeFieldQueue(PayrollRun& pay, const Queue<FieldAccrualEntry>& queue, const AccrualLineKind& kind)
{
    for (const FieldAccrualEntry& entry : queue.entries())
        if (!Decimal(entry.Amount).isZero())
            writeFieldEntry(pay, kind, entry, entry.Amount);
}

bool fieldSettingsCombined(const data::SYSTEMS::Record& setup)
{
    // The union setting is not part of this test; writeCombinedFieldAccruals decides separately
    // whether its amounts join the sum.
    const std::string fica = setup.FieldAccrualsFICA.str();
    return sameSetting(fica, setup.FieldAccrualsUnemployment) && sameSetting(fica, setup.FieldAccrualsWorkComp) &&
           sameSetting(fica, setup.FieldAccrualsLiability) && sameSetting(fica, setup.FieldAccrualsMatch);
}

// The amount at `position` (from 0) of a queue, 0 past its end.
Decimal amountAt(const Queue<FieldAccrualEntry>& queue, std::size_t position)
{
    const auto& entries = queue.entries();
    return position < entries.size() ? Decimal(entries[position].Amount) : Decimal();
}

// The queues hold the same jobs or departments at the same positions when their settings are
// equal (the pay computation adds an entry to each of them at once): one line per position.
void writeCombinedFieldAccruals(PayrollRun& pay, const std::string& label)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const bool unionCombined = sameSetting(setup.UnionAccruals, setup.FieldAccrualsFICA);
    const AccrualLineKind combined = fieldAccrualKind(setup, FieldAccrualKind::Combined, label);
    // The FICA queue sets the number of lines and supplies the job or department of each; the
    // other queues contribute only the amount at the same position.
    const auto& fica = pay.FieldFICAQue.entries();
    for (std::size_t position = 0; position < fica.size(); ++position) {
        // Amounts of 76.50, 12.00, 30.00, 5.00 and 0 at one position become a single line of
        // 123.50, so a job is charged once instead of up to five times.
        Decimal sum = Decimal(fica[position].Amount) + amountAt(pay.FieldUnempQue, position) +
                      amountAt(pay.FieldWorkCompQue, position) + amountAt(pay.FieldLiabilityQue, position) +
                      amountAt(pay.FieldMatchQue, position);
        if (unionCombined)
            sum += amountAt(pay.FieldUnionQue, position);
        if (!sum.isZero())
            writeFieldEntry(pay, combined, fica[position], sum);
    }
    // Under a setting of its own the union queue is written after all the combined lines, entry by
    // entry, and with the step tags of the combined form.
    if (!unionCombined)
        writeFieldQueue(pay, pay.FieldUnionQue, fieldAccrualKind(setup, FieldAccrualKind::UnionCombined, label));
}

void writeFieldAccruals(PayrollRun& pay, const std::string& label)
{
    const data::SYSTEMS::Record& setup = pay.run.session.rec<data::SYSTEMS>();
    const std::array<Queue<FieldAccrualEntry>*, 6> queues{&pay.FieldFICAQue,      &pay.FieldUnempQue,
                                                          &pay.FieldWorkCompQue,  &pay.FieldLiabilityQue,
                                                          &pay.FieldUnionQue,     &pay.FieldMatchQue};
    // With nothing queued in any of the six, neither the settings nor the line texts are looked
    // at.
    bool any = false;
    for (const Queue<FieldAccrualEntry>* queue : queues)
        any = any || queue->records() != 0;
    if (!any)
        return;
    if (fieldSettingsCombined(setup)) {
        writeCombinedFieldAccruals(pay, label);
    } else {
        constexpr std::array<FieldAccrualKind, 6> kinds{FieldAccrualKind::FICA,      FieldAccrualKind::Unemployment,
                                                        FieldAccrualKind::WorkComp,  FieldAccrualKind::Liability,
                                                        FieldAccrualKind::Union,     FieldAccrualKind::Match};
        // The queues and kinds are paired by index, so both arrays must list the categories in the
        // same order.
        for (std::size_t at = 0; at < queues.size(); ++at)
            writeFieldQueue(pay, *queues[at], fieldAccrualKind(setup, kinds[at], label));
    }
    // Freed only once all lines are written, because the combined form reads several queues side
    // by side.
    for (Queue<FieldAccrualEntry>* queue : queues)
        queue->free();
}

// -- Premium earnings ----------------------------------------------------------------------

void writePremiumEarnings(PayrollRun& pay, const std::string& label)
{
    // One kind serves the whole queue, as the setting and texts do not depend on the entry.
    const AccrualLineKind kind =
        fieldAccrualKind(pay.run.session.rec<data::SYSTEMS>(), FieldAccrualKind::PremiumEarnings, label);
    Queue<FieldAccrualEntry>& queue = pay.PremiumEarningsQue;
    // Positions in get count from 1, unlike the indexes into entries() above. A successful get
    // leaves the entry in the queue's buffer; a failed one is logged and its entry skipped, and
    // the loop goes on with the next.
    for (std::size_t position = 1; position <= queue.records(); ++position) {
        if (const int code = queue.get(position)) {
            logError(pay.run, "Error" + std::to_string(code) + " Reading PremiumEarnings Queue, Accruals55", "Accruals55");
            continue;
        }
        // Copied out of the buffer, so the entry being written does not depend on what the queue
        // holds there.
        const FieldAccrualEntry entry = queue.buffer;
        if (!Decimal(entry.Amount).isZero())
            writeFieldEntry(pay, kind, entry, entry.Amount);
    }
    queue.free();
}

} // namespace

// The order of the three steps is the order of the journal lines, because each added line takes
// its number from the one before it in the GLTRANS buffer. The label is worked out once and shared
// by all of them. The answer is 0 even when lines failed, as failures are only logged.
std::uint8_t Accruals(PayrollRun& pay)
{
    const std::string label = socialSecurityLabel(pay.run.session.rec<data::SYSTEMS>());
    writeOfficeAccruals(pay, label);
    writeFieldAccruals(pay, label);
    writePremiumEarnings(pay, label);
    return 0;
}

} // namespace corlane::cormisc::payroll
