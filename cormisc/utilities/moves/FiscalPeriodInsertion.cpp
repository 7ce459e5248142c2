/*
 * Makes room in the fiscal calendar and carries the higher numbers through the tables that refer
 * to them. The calendar goes first, because moving it builds the map from old number to new number
 * and label that the later steps look up. The company record follows, and then the listed tables
 * are walked row by row. A step that answers false ends the run, and whether failure_ is blank
 * decides between a cancel and a failure. The current period in memory changes only after the
 * commit.
 */
#include "cormisc/utilities/moves/FiscalPeriodInsertion.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMBUDGET.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKB.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace corlane::cormisc {

namespace {

const char* const NotInserted = "The new fiscal period has NOT been inserted.";

void tellInsertion(data::Session& session, const std::string& caption, const std::string& text, MessageIcon icon)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = icon;
    session.context().messages().ask(message);
}

// What each renumbered period becomes: its new number and its label.
using Renumbering = std::map<std::int64_t, std::pair<std::int64_t, std::string>>;

// Holds the state of one run. renumbering_ is empty until moveCalendar has filled it, so the other
// steps, called earlier, would find nothing to change and still answer true.
class PeriodRenumbering {
public:
    // The progress and the cancel function are kept by reference, so the caller's objects must
    // outlive this one.
    PeriodRenumbering(data::Session& session, UtilityProgress& progress, const std::function<bool()>& cancel)
        : session_(session), progress_(progress), cancel_(cancel)
    {
    }

    // Each step answers false when the run must stop: `failure_` then tells why (blank: a cancel).
    bool moveCalendar(const NewFiscalPeriod& period);
    bool moveCurrentPeriod();
    bool renumber(const RenumberedTable& table);

    const Renumbering& renumbering() const { return renumbering_; }
    const std::string& failure() const { return failure_; }

private:
    // Call it straight after the write that failed, while the session still holds that error. The
    // tag keeps failure_ filled even if the error text is empty; run would otherwise report a
    // cancel.
    bool fail(const std::string& tag)
    {
        failure_ = session_.errorText() + tag;
        return false;
    }
    bool renumberRow(data::TableManager& rows, const std::vector<std::pair<const data::FieldDef*, const data::FieldDef*>>& fields);

    data::Session& session_;
    UtilityProgress& progress_;
    const std::function<bool()>& cancel_;
    Renumbering renumbering_;
    std::string failure_;
};

// Takes every later period out before putting any back. With periods 12, 13 and 14 and a new one
// after 12, rows 13 and 14 are held in memory, the new row is stored as 13, and the old ones
// return as 14 and 15. Shifting them in place from the lowest up would put two rows under one
// number for a time.
bool PeriodRenumbering::moveCalendar(const NewFiscalPeriod& period)
{
    data::Table<data::GLFISCAL>& calendar = session_.access<data::GLFISCAL>();
    std::vector<data::GLFISCAL::Record> later;
    calendar.setStored();
    while (calendar.next() == 0) {
        if (calendar.rec().FiscalPeriod <= period.afterPeriod)
            continue;
        later.push_back(calendar.rec());
        if (calendar.tryRemove() != 0)
            return fail(" Deleting GLFiscal");
    }
    calendar.clear();
    data::GLFISCAL::Record& added = calendar.rec();
    added.FiscalPeriod = static_cast<std::uint16_t>(period.afterPeriod + 1);
    added.Description = period.description;
    added.StartDate = period.begin;
    added.EndDate = period.end;
    added.Label = period.label;
    added.Status = "O";
    added.Quarter = period.quarter;
    added.ClosingPeriod = period.closing;
    if (calendar.tryInsert() != 0)
        return fail(" Inserting GLFiscal");
    for (const data::GLFISCAL::Record& moved : later) {
        calendar.rec() = moved; // description, dates, status, label, quarter and closing flag kept
        calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(moved.FiscalPeriod + 1);
        if (calendar.tryInsert() != 0)
            return fail(" Inserting GLFiscal");
        // Keyed by the old number, as the other tables still hold it. Periods up to afterPeriod
        // get no entry, and neither does 0, so rows holding those numbers stay as they are.
        renumbering_[moved.FiscalPeriod] = {moved.FiscalPeriod + 1, std::string(moved.Label.clip())};
    }
    return true;
}

// No company record, or a current period that is not in the map, leaves nothing to do and counts
// as success; a failed update stops the run.
bool PeriodRenumbering::moveCurrentPeriod()
{
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    systems.setStored();
    if (systems.next() != 0)
        return true;
    const auto moved = renumbering_.find(systems.rec().CurrentFiscalPeriod.toInt());
    if (moved == renumbering_.end())
        return true;
    systems.rec().CurrentFiscalPeriod = Decimal(moved->second.first);
    return systems.tryUpdate() == 0 || fail(" Saving Systems");
}

// Looks up each field on its own. With a new period after 12, a PRTRANS row with FPPosted 12 and
// FPPaid 13 keeps the first and gets 14 in the second. One update saves all the changes of a row,
// and a row without changes is not written.
bool PeriodRenumbering::renumberRow(data::TableManager& rows,
                                    const std::vector<std::pair<const data::FieldDef*, const data::FieldDef*>>& fields)
{
    void* record = rows.record();
    bool changed = false;
    for (const auto& [period, label] : fields) {
        const auto moved = renumbering_.find(data::toWhole(data::readField(*period, record)));
        if (moved == renumbering_.end())
            continue;
        data::writeField(*period, record, 0, moved->second.first);
        // The label comes from the calendar, so it fits the new number even if the row held
        // another one.
        if (label != nullptr)
            data::writeField(*label, record, 0, moved->second.second);
        changed = true;
    }
    return !changed || rows.tryUpdate() == 0 || fail(" Saving " + std::string(rows.def().messageName));
}

bool PeriodRenumbering::renumber(const RenumberedTable& table)
{
    std::vector<std::pair<const data::FieldDef*, const data::FieldDef*>> fields;
    for (const PeriodFields& named : table.fields) {
        const int period = table.table->fieldIndex(named.period);
        const int label = named.label.empty() ? -1 : table.table->fieldIndex(named.label);
        // The compiler cannot check these names, so one that the table lacks throws before any of
        // its rows is read. A blank label name is allowed and becomes a null pointer, which
        // renumberRow skips.
        if (period < 0 || (!named.label.empty() && label < 0))
            throw std::logic_error("no period field " + named.period + " in " + std::string(table.table->name));
        fields.emplace_back(&table.table->fields[static_cast<std::size_t>(period)],
                            label < 0 ? nullptr : &table.table->fields[static_cast<std::size_t>(label)]);
    }
    data::TableManager& rows = session_.manager(*table.table);
    // The walk names no key. In period order, a row changed from 13 to 14 could be met again
    // further on and go up twice.
    rows.setStored();
    while (rows.next() == 0) {
        progress_.step();
        if (cancel_ && cancel_())
            return false;
        if (!renumberRow(rows, fields))
            return false;
    }
    return true;
}

// Draws on renumberedTables, so a table added there is also opened and put in the transaction. The
// calendar and the company record are named here because steps of their own write them.
std::vector<const data::TableDef*> insertionTables()
{
    std::vector<const data::TableDef*> tables{&data::GLFISCAL::def(), &data::SYSTEMS::def(), &data::APINVB::def()};
    for (const RenumberedTable& table : renumberedTables())
        tables.push_back(table.table);
    return tables;
}

} // namespace

// Built on the first call and shared after that. A table with a period field that is not listed
// keeps its old numbers: its rows of the former period 13 would then count as rows of the new 13.
const std::vector<RenumberedTable>& renumberedTables()
{
    static const std::vector<RenumberedTable> tables{
        {&data::APINV::def(), {{"FPPosted", "FPPostedLabel"}}},
        {&data::APINVPMB::def(), {{"FPPaid", "FPPaidLabel"}}},
        {&data::APINVPMT::def(), {{"FPPaid", "FPPaidLabel"}}},
        {&data::APVOID::def(), {{"FiscalPeriod", "FPLabel"}}},
        {&data::ARINV::def(), {{"FPPosted", "FPPostedLabel"}}},
        {&data::ARINVCP::def(), {{"FiscalPeriod", ""}}},
        {&data::ARINVREB::def(), {{"FiscalPeriod", ""}}},
        {&data::ARINVREC::def(), {{"FiscalPeriod", ""}}},
        {&data::ARRCPT::def(), {{"FPPosted", "FPPostedLabel"}}},
        {&data::EQHEADER::def(), {{"FiscalPeriod", ""}}},
        {&data::GLAMORT::def(), {{"FiscalPeriod", "FiscalPeriodLabel"}}},
        {&data::GLBAL::def(), {{"FiscalPeriod", ""}}},
        {&data::GLDEPR::def(), {{"FiscalPeriod", "FPLabel"}}},
        {&data::GLMBUDGET::def(), {{"FiscalPeriod", ""}}},
        {&data::GLTGRPP::def(), {{"FiscalPeriod", "FPLabel"}}},
        {&data::GLTRANS::def(), {{"FiscalPeriod", "FiscalPeriodLabel"}}},
        {&data::GLTRANSB::def(), {{"FiscalPeriod", "FiscalPeriodLabel"}}},
        {&data::GLTRANSGROUP::def(), {{"FiscalPeriod", "FPLabel"}}},
        {&data::INPURCH::def(), {{"FiscalPeriod", "FiscalPeriodLabel"}}},
        {&data::INTICKB::def(), {{"FiscalPeriod", "FPLabel"}}},
        {&data::INTICKET::def(), {{"FiscalPeriod", "FiscalPeriodLabel"}}},
        {&data::JCHEADER::def(), {{"ClosedPeriod", ""}}},
        // The period of the employee's last pay, and the one its month-to-date figures are of.
        {&data::PREMP::def(), {{"LastFPPosted", ""}, {"MTDFiscalPeriod", ""}}},
        {&data::PRMONDED::def(), {{"FiscalPeriod", ""}}},
        {&data::PRTRANS::def(), {{"FPPosted", "FPPostedLabel"}, {"FPPaid", "FPPaidLabel"}}},
        // The equipment's monthly rows: a period left behind would file them under its neighbour.
        {&data::EQPRIORM::def(), {{"FiscalPeriod", ""}}},
        {&data::EQPRIORCM::def(), {{"FiscalPeriod", ""}}},
    };
    return tables;
}

FiscalPeriodInsertion::Outcome FiscalPeriodInsertion::run(const NewFiscalPeriod& period)
{
    const std::vector<const data::TableDef*> tables = insertionTables();
    if (!openUtilityTables(session_, tables))
        return Outcome::Failed;
    data::Transaction transaction(session_);
    if (transaction.begin(UtilityWaitSeconds, tables) != 0) {
        tellInsertion(session_, "Cannot Logout Files",
                      "The program does not have the proper access to the |to some of the files necessary to complete "
                      "this |request. Please try again when the files are|available.",
                      MessageIcon::Information);
        return Outcome::Refused;
    }
    // Gives the progress its total, matching the one step that renumber takes per row. The
    // calendar and the company record are left out, as their steps report no progress.
    std::int64_t rows = 0;
    for (const RenumberedTable& table : renumberedTables())
        rows += session_.manager(*table.table).records();
    progress_.start(rows);
    PeriodRenumbering renumbering(session_, progress_, cancel_);
    bool done = renumbering.moveCalendar(period) && renumbering.moveCurrentPeriod();
    for (const RenumberedTable& table : renumberedTables()) {
        if (!done)
            break;
        if (fileListener_)
            fileListener_("Current File: " + std::string(table.table->messageName));
        done = renumbering.renumber(table);
    }
    if (done) {
        if (transaction.commit() != 0) {
            tellInsertion(session_, "Insert a Fiscal Period", session_.errorText() + " Committing|" + NotInserted,
                          MessageIcon::Exclamation);
            return Outcome::Failed;
        }
        // The company's current period held in memory follows the stored one.
        std::int32_t& current = session_.globals().CURRENTFISCALPERIOD;
        if (const auto moved = renumbering.renumbering().find(current); moved != renumbering.renumbering().end())
            current = static_cast<std::int32_t>(moved->second.first);
        tellInsertion(session_, "Process Complete", "The new fiscal period has been inserted.", MessageIcon::Tick);
        return Outcome::Inserted;
    }
    // Undone before the message goes out, so the transaction is not held open while it is
    // answered.
    transaction.rollback();
    if (renumbering.failure().empty()) {
        tellInsertion(session_, "Process Cancelled", NotInserted, MessageIcon::Cross);
        return Outcome::Cancelled;
    }
    tellInsertion(session_, "Insert a Fiscal Period", renumbering.failure() + "|" + NotInserted,
                  MessageIcon::Exclamation);
    return Outcome::Failed;
}

} // namespace corlane::cormisc
