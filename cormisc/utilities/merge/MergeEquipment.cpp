/*
 * Merges one equipment unit into another by filling in a MergeSteps plan and passing it to
 * runMerge. Work that must still tell the two units apart, such as adding usage, combining cost
 * and history rows, renaming the photograph and rewriting cost codes, sits in the beforeWalk
 * callback. The reference list then covers the rows that only name a unit, and the fold callback
 * deletes the second unit's record. The helpers share the session's table objects, so each one
 * clears and positions a table again before using it. Each failing step reports through the
 * transaction and returns false, which stops the steps after it.
 */
#include "cormisc/utilities/merge/MergeEquipment.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INTICKB.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/INTKDETB.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeEquipmentLedger.h"
#include "cormisc/utilities/merge/MergeEquipmentTotals.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The walk's tables, the four yearly and per-period tables and the cost rows advance the
// progress once each; the constant leaves the bar short of full, as the other kinds do.
constexpr std::int64_t EquipmentMergeOnceSteps = 20;

// The caption that marks an attachment as a unit's photograph. The comparison is exact apart from
// clipped blanks, so changing the text would make existing photographs pass for ordinary
// attachments.
constexpr const char* EquipmentPhotograph = "Equipment Photograph";

// True only when the EQHEADER table opens and holds the id; a table that will not open counts as
// "not on file" and so stops the merge.
bool equipmentOnFile(data::Session& session, const std::string& id)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    if (units.open() != 0)
        return false;
    units.clear();
    units.rec().EQUIPMENTID = id;
    return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
}

// Two units can be merged only when they are two and both on file.
bool equipmentMergeAllowed(data::Session& session, const std::string& first, const std::string& second)
{
    // Both ids arrive already clipped, so "EX204" and "EX204" followed by blanks are recognised as
    // the same unit here. Without this test the unit's totals would be added to themselves and its
    // record then deleted.
    if (first == second) {
        tellMergeRefused(session, "An equipment unit cannot be merged into itself.|Please choose two different "
                                  "equipment units.");
        return false;
    }
    // The first unit is looked up before the second, so when both are missing the message names
    // the first.
    for (const std::string& id : {first, second})
        if (!equipmentOnFile(session, id)) {
            tellMergeRefused(session, "Equipment " + id + " is not on file.|Nothing was merged.");
            return false;
        }
    return true;
}

// The record id of a unit's photograph, when it has one.
std::optional<std::int32_t> equipmentPhotograph(data::Session& session, const std::string& unit)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    images.clear();
    images.rec().Type = "Equipment";
    images.rec().StringID = unit;
    // The 2 limits the walk to rows matching the first two fields of the key, type and unit, so
    // the loop below ends by itself after this unit's attachments.
    if (images.setPrefix(data::IMAGES::KeyTypeStringID, 2) != 0)
        return std::nullopt;
    // The first attachment with the photograph caption is taken; any further one with that caption
    // is not looked at.
    while (images.tryNext() == 0)
        if (clip(images.rec().Caption.str()) == EquipmentPhotograph)
            return images.rec().RecordID;
    return std::nullopt;
}

// A unit keeps its own photograph: when both units have one, the second unit's is renamed, so
// that it follows the first unit as an ordinary attachment with the unit's other attachments.
bool keepFirstUnitsPhotograph(data::Session& session, const std::string& first, const std::string& second,
                              UtilityTransaction& transaction)
{
    // The result is a copied record id rather than a position in the table, because looking up the
    // first unit's photograph moves the same IMAGES table. When either unit has no photograph
    // nothing is renamed, and a lone photograph of the second unit keeps its caption and becomes
    // the first unit's.
    const std::optional<std::int32_t> secondPhotograph = equipmentPhotograph(session, second);
    if (!secondPhotograph || !equipmentPhotograph(session, first))
        return true;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    images.clear();
    images.rec().RecordID = *secondPhotograph;
    // The row is fetched again by its id, since the table was last positioned on the first unit's
    // attachments and the update must hit the second unit's row.
    if (images.tryFetch(data::IMAGES::KeyRecordID) != 0) {
        transaction.reportFailure(" Saving Images");
        return false;
    }
    // For a second unit "EX204" the caption becomes "Photograph of equipment EX204", which
    // equipmentPhotograph no longer matches, so one photograph remains after the attachments are
    // moved.
    images.rec().Caption = "Photograph of equipment " + second;
    if (images.tryUpdate() != 0) {
        transaction.reportFailure(" Saving Images");
        return false;
    }
    return true;
}

// The first unit takes the second's usage and income totals, which the equipment rebuild
// counts from the journal lines that now name the first unit; its other figures are its own.
bool addSecondUnitsUsage(data::Session& session, const std::string& first, const std::string& second,
                         UtilityTransaction& transaction)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = second;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0) {
        transaction.reportFailure(" Saving EQHeader");
        return false;
    }
    // A full copy, not a reference: the fetch of the first unit below loads its row into the same
    // record buffer and would overwrite these figures.
    const data::EQHEADER::Record merged = units.rec();
    units.clear();
    units.rec().EQUIPMENTID = first;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0) {
        transaction.reportFailure(" Saving EQHeader");
        return false;
    }
    data::EQHEADER::Record& survivor = units.rec();
    // Only these four cumulative fields change. With 120 rental units on the first record and 30
    // on the second, the first ends with 150; each of the other fields is written back as it was
    // fetched.
    survivor.CumulativeRentalUnits = survivor.CumulativeRentalUnits + merged.CumulativeRentalUnits;
    survivor.CumulativeRentalIncome = survivor.CumulativeRentalIncome + merged.CumulativeRentalIncome;
    survivor.CUMULATIVEINTERNALUNITS = survivor.CUMULATIVEINTERNALUNITS + merged.CUMULATIVEINTERNALUNITS;
    survivor.CUMULATIVEINTERNALINCOME = survivor.CUMULATIVEINTERNALINCOME + merged.CUMULATIVEINTERNALINCOME;
    if (units.tryUpdate() != 0) {
        transaction.reportFailure(" Saving EQHeader");
        return false;
    }
    return true;
}

// Everything before the walk: the first unit takes the second's usage, the totals are combined
// and the photograph is kept apart.
bool combineEquipmentUnits(data::Session& session, const std::string& first, const std::string& second,
                           UtilityTransaction& transaction, UtilityProgress& progress)
{
    // These steps run ahead of the reference walk because they find the second unit's rows by its
    // own id. Once the walk has given the attachments the first unit's id, for instance, the two
    // photographs could no longer be told apart. The chain stops at the first step that returns
    // false.
    if (!addSecondUnitsUsage(session, first, second, transaction))
        return false;
    return combineEquipmentCosts(session, first, second, transaction) &&
           combineEquipmentHistory(session, first, second, transaction, progress) &&
           keepFirstUnitsPhotograph(session, first, second, transaction) &&
           rekeyEquipmentCostCodes(session, first, second, transaction);
}

// Serves as the fold of the plan. The record is fetched again by key because the removal acts on
// the row the table currently holds, and addSecondUnitsUsage left it on the first unit.
bool deleteSecondUnit(data::Session& session, const std::string& second, UtilityTransaction& transaction)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = second;
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0 || units.tryRemove() != 0) {
        transaction.reportFailure(" Saving EQHeaderAlias");
        return false;
    }
    return true;
}

} // namespace

// Entries with two fields are for tables where a row can name a unit in either column, for example
// the unit logged and the unit charged; leaving one out would keep the deleted unit's id in that
// column. The cost, yearly and per-period tables are absent, as their rows may clash with the
// first unit's and are combined beforehand.
const std::vector<MergeReference>& equipmentMergeReferences()
{
    static const std::vector<MergeReference> references = {
        mergeReference(data::APDETAIL::def(), {"EquipmentID"}, " Saving APDetail", true),
        mergeReference(data::APDETB::def(), {"EquipmentID"}, " Saving APDetB"),
        mergeReference(data::ARDETAIL::def(), {"EquipmentID"}, " Saving ARDetail", true),
        mergeReference(data::ARDETB::def(), {"EquipmentID"}, " Saving ARDetB"),
        mergeReference(data::EQLOG::def(), {"EquipmentID", "ChargeEquipmentID"}, " Saving EQLog"),
        mergeReference(data::EQLOGB::def(), {"EquipmentID", "ChargeEquipmentID"}, " Saving EQLogB"),
        mergeReference(data::GLDEPR::def(), {"EquipmentID"}, " Saving GLDepr"),
        mergeReference(data::GLTRANS::def(), {"EquipmentID"}, " Saving GLTrans", true),
        mergeReference(data::GLTRANSB::def(), {"EquipmentID"}, " Saving GLTransB"),
        mergeReference(data::GLTARC::def(), {"EquipmentID"}, " Saving GLTArc"),
        ownedMergeReference(data::IMAGES::def(), "StringID", "Type", "Equipment", false, " Saving Images"),
        mergeReference(data::INTICKET::def(), {"EquipmentID"}, " Saving INTicket"),
        mergeReference(data::INTICKB::def(), {"EquipmentID"}, " Saving INTickB"),
        mergeReference(data::INTKDET::def(), {"EquipmentID"}, " Saving INTkDet"),
        mergeReference(data::INTKDETB::def(), {"EquipmentID"}, " Saving INTkDetB"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "EQHeader", false, " Saving Notes"),
        mergeReference(data::PODETAIL::def(), {"EquipmentID"}, " Saving PODetail"),
        mergeReference(data::PRDETAIL::def(), {"EquipmentID", "EquipmentUsed"}, " Saving PRDetail", true),
        mergeReference(data::PRTIMDET::def(), {"EquipmentID", "EquipmentUsed"}, " Saving PRTimDet"),
    };
    return references;
}

bool MergeEquipment(data::Session& session, const std::string& first, const std::string& second,
                    UtilityProgress& progress)
{
    // The clipped ids are used from here on, for the checks, the callbacks and the run itself, so
    // blanks typed after an id make no difference.
    const std::string kept = clip(first);
    const std::string merged = clip(second);
    if (!equipmentMergeAllowed(session, kept, merged))
        return false;
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    // Both tables are opened before the run begins: EQCOST has to be open for its records to be
    // counted below, and EQCODE supplies the settings of cost rows that are new to the first unit.
    // If either cannot be opened, the merge ends with nothing changed.
    if (costs.open() != 0 || session.access<data::EQCODE>().open() != 0)
        return false;
    MergeSteps steps;
    steps.references = &equipmentMergeReferences();
    steps.recordTables = {&data::EQHEADER::def(), &data::EQCOST::def(),  &data::EQPRIOR::def(),
                          &data::EQPRIORC::def(), &data::EQPRIORM::def(), &data::EQPRIORCM::def()};
    // A cost table reporting 300 records gives a total of 320 steps.
    steps.onceSteps = EquipmentMergeOnceSteps + costs.records();
    // The callbacks refer to the local ids and to the caller's session and progress, so they are
    // valid only while this function is running, which covers the call to runMerge.
    steps.beforeWalk = [&](UtilityTransaction& transaction) {
        return combineEquipmentUnits(session, kept, merged, transaction, progress);
    };
    steps.fold = [&](UtilityTransaction& transaction) { return deleteSecondUnit(session, merged, transaction); };
    return runMerge(session, steps, MergeId::ofText(kept), MergeId::ofText(merged), progress);
}

} // namespace corlane::cormisc
