/*
 * Fills gaps in sales order and quote lines and gives misfiled notes back to their equipment unit.
 * A repair is a descriptor that bundles texts, tables and walks; a walk hands one row at a time to
 * a callback, which changes it in place and answers Write or Leave. The callbacks look up the
 * related row through the session and save nothing themselves. Tables whose rows are changed are
 * listed as taken, those only looked up as read.
 */
#include "cormisc/support/OrderNoteRepairs.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORQDET.h"
#include "cordata/tables/ORQHEAD.h"
#include "cormisc/support/RepairWalks.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The lines are walked in the order of their header; a line without one is left.
template <class Line>
RowVerdict fillExtendedQuantity(typename Line::Record& line, bool headerExists)
{
    // A figure already present is kept, so a second run leaves the lines filled by the first. A
    // zero quantity is left too, because copying it would change nothing.
    if (!headerExists || line.ExtQuantity != 0.0 || line.Quantity == 0.0)
        return RowVerdict::Leave;
    line.ExtQuantity = line.Quantity;
    return RowVerdict::Write;
}

RowVerdict fillOrderLine(data::Session& session, data::ORDETAIL::Record& line)
{
    data::Table<data::ORHEADER>& orders = session.access<data::ORHEADER>();
    orders.clear();
    orders.rec().OrderID = line.OrderID;
    // Only the existence of the header counts; none of its fields are used. With Quantity 12,
    // ExtQuantity 0 and a header found, the line gets ExtQuantity 12.
    return fillExtendedQuantity<data::ORDETAIL>(line, orders.tryFetch(data::ORHEADER::KeyOrderID) == 0);
}

RowVerdict fillQuoteLine(data::Session& session, data::ORQDET::Record& line)
{
    data::Table<data::ORQHEAD>& quotes = session.access<data::ORQHEAD>();
    quotes.clear();
    quotes.rec().RecordID = line.QuoteID;
    return fillExtendedQuantity<data::ORQDET>(line, quotes.tryFetch(data::ORQHEAD::KeyRecordID) == 0);
}

RepairDescriptor buildFillExtendedQuantitiesRepair()
{
    RepairDescriptor repair;
    repair.title = "26. Fill ORD:ExtQuantity Field";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Fill Extended Quantities?";
    repair.confirmation.text = "This program will search the Quote Detail and |Sales Order Detail files for missing "
                               "Extended |Quantity figure and fill it properly.||Proceed?";
    repair.taken = {&data::ORDETAIL::def(), &data::ORQDET::def()};
    repair.read = {&data::ORHEADER::def(), &data::ORQHEAD::def()};
    repair.walks = {
        repairWalkByKey<data::ORDETAIL>(" Saving ORDetail", data::ORDETAIL::KeyOrderID, fillOrderLine),
        repairWalkByKey<data::ORQDET>(" Saving ORQDet", data::ORQDET::KeyQuoteID, fillQuoteLine),
    };
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

RowVerdict reownEquipmentNote(data::Session& session, data::NOTES::Record& note)
{
    // A blank name cannot be an equipment id, so it is turned away before the lookup.
    if (note.Filename.empty())
        return RowVerdict::Leave;
    data::Table<data::EQHEADER>& equipment = session.access<data::EQHEADER>();
    equipment.clear();
    equipment.rec().EQUIPMENTID = note.Filename;
    if (equipment.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
        return RowVerdict::Leave;
    // A note with Filename "EX-14" ends up with EntityID "EX-14" and Filename "EQHeader". The id
    // is taken from the fetched unit, so the note carries it as the unit's own row holds it. On a
    // later run the note is looked up under "EQHeader" and is left unless a unit has that id.
    note.EntityID = equipment.rec().EQUIPMENTID;
    note.Filename = "EQHeader";
    return RowVerdict::Write;
}

RepairDescriptor buildEquipmentNotesRepair()
{
    RepairDescriptor repair;
    repair.title = "38. Repair Notes File";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Proceed with Process?";
    repair.confirmation.text = "This program will search the NOTES file for |records that have been mapped "
                               "incorrectly.|Are you sure you wish to proceed?";
    repair.taken = {&data::NOTES::def()};
    repair.read = {&data::EQHEADER::def()};
    repair.walks = {repairWalkInFileOrder<data::NOTES>(" Saving Notes", reownEquipmentNote)};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [](const RepairTally& tally) {
        return "The program repaired " + std::to_string(tally.fixed) + " note records.";
    };
    return repair;
}

} // namespace

const RepairDescriptor& fillExtendedQuantitiesRepair()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const RepairDescriptor repair = buildFillExtendedQuantitiesRepair();
    return repair;
}

const RepairDescriptor& equipmentNotesRepair()
{
    static const RepairDescriptor repair = buildEquipmentNotesRepair();
    return repair;
}

} // namespace corlane::cormisc
