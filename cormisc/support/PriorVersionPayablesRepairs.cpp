/*
 * Describes repairs of payables invoices and ledger lines as data: a title, a warning, the tables
 * involved and one or more walks over a file. Each walk has a rule that looks at a row and answers
 * Leave, Write or Remove, changing the record in the buffer when it wants it written. Most rules
 * touch only their own row; the rebuild of invoice lines also carries state from its rule to its
 * write step, and the period labels update ledger rows from within the rule. The public functions
 * at the end hand out the finished descriptors.
 */
#include "cormisc/support/PriorVersionPayablesRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/PriorVersionFrame.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Makes the text exactly `width` characters long: a shorter one is filled with blanks and a longer
// one is cut.
std::string priorPadded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// The cost type always takes one character, even when blank, so the group stays one place behind
// it: "0330", "L" and "12" give "0330L12", and with no type "0330 12".
std::string priorCombinedCode(const data::GLTRANS::Record& line)
{
    return clip(line.CostCode.str()) + priorPadded(line.CostType.str(), 1) + line.GroupCode.str();
}

// Tells whether an unposted "R" invoice of the same vendor has a detail line that points at this
// invoice through RecInvID.
bool priorRetentionInvoicePays(data::Session& session, const data::APINV::Record& invoice)
{
    // The other invoices are read through the alias, so the walk over APINV that calls this keeps
    // its place and its record.
    data::Table<data::APINVALIAS>& others = session.access<data::APINVALIAS>();
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    others.clear();
    others.rec().VendorID = invoice.VendorID;
    if (others.setPrefix(data::APINVALIAS::KeyVendorID, 1) != 0)
        return false;
    while (others.next() == 0) {
        if (others.rec().Type.str() != "R" || others.rec().Posted != 0)
            continue;
        lines.clear();
        lines.rec().InvoiceID = others.rec().InvoiceID;
        // An invoice without lines can't point anywhere, so the search moves on to the vendor's
        // next one.
        if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) != 0)
            continue;
        while (lines.next() == 0) {
            if (lines.rec().RecInvID == static_cast<std::int32_t>(invoice.InvoiceID))
                return true;
        }
    }
    return false;
}

RepairDescriptor buildPriorRetentionToBePosted()
{
    RepairDescriptor repair;
    repair.title = "11. Clear API:RetentionToBePosted";
    repair.confirmation = priorVersionWarning(
        "This program will go through the posted invoice file and clear the API:RetentionToBePosted field if it "
        "contains old figures which were not cleared by normal processes.",
        "||");
    // `taken` names the tables the repair writes to, `read` those it only looks at. A rule that
    // starts using another table needs it added to one of the two.
    repair.taken = {&data::APINV::def()};
    repair.read = {&data::APINVALIAS::def(), &data::APDETAIL::def()};
    repair.walks = {repairWalkInFileOrder<data::APINV>(
        " Saving APInv", [](data::Session& session, data::APINV::Record& invoice) {
            // The cheap tests on the row come first, so the vendor's other invoices are searched
            // only for an "S" invoice that still holds an amount. An amount that an unposted
            // retention invoice is about to pay stays.
            if (invoice.Type.str() != "S" || invoice.RetentionToBePosted.isZero() ||
                priorRetentionInvoicePays(session, invoice))
                return RowVerdict::Leave;
            invoice.RetentionToBePosted = Decimal(0);
            return RowVerdict::Write;
        })};
    return repair;
}

RepairDescriptor buildPriorRetentionPayments()
{
    RepairDescriptor repair;
    repair.title = "16b. Repair AP Retention Payments";
    repair.confirmation = priorVersionWarning(
        "This program will properly set the Retention Paid field status flag for AP Invoices.", "  ");
    repair.taken = {&data::APINV::def()};
    // The first walk turns status "U" into "O" and leaves every other status as it is.
    RepairWalk reopen = repairWalkInFileOrder<data::APINV>(" Saving APInv", [](data::Session&, data::APINV::Record& invoice) {
        if (invoice.PayStatusFlag.str() != "U")
            return RowVerdict::Leave;
        invoice.PayStatusFlag = "O";
        return RowVerdict::Write;
    });
    RepairWalk cap = repairWalkInFileOrder<data::APINV>(" Saving APInv", [](data::Session&, data::APINV::Record& invoice) {
        const Decimal retention = invoice.Retention;
        const Decimal applied = invoice.RetentionBillingsApplied;
        // Applied billings are capped only when they have the same sign as the retention and go
        // beyond it. Retention 500 with 650 applied becomes 500, and -500 with -650 becomes -500;
        // 500 with -20 applied, or a retention of zero, is left alone.
        const bool beyondAbove = retention > Decimal(0) && applied > Decimal(0) && applied > retention;
        const bool beyondBelow = retention < Decimal(0) && applied < Decimal(0) && applied < retention;
        if (!beyondAbove && !beyondBelow)
            return RowVerdict::Leave;
        invoice.RetentionBillingsApplied = retention;
        return RowVerdict::Write;
    });
    // Two separate passes over the file; they change different fields, so neither relies on the
    // other's result.
    repair.walks = {reopen, cap};
    return repair;
}

// Fills the fields that depend on what the ledger line was charged to, chosen by SubsidiaryID.
// With a kind other than these four nothing is set, and the detail type stays as the cleared
// record had it.
void priorFillLineFromLedger(data::APDETAIL::Record& line, const data::GLTRANS::Record& ledger)
{
    const std::string kind = ledger.SubsidiaryID.str();
    if (kind == "N") {
        line.DetailType = "G/L Account";
        line.ControlAccount = ledger.AccountNumber.str();
        line.AccountDisplay = ledger.AccountNumber.str();
    } else if (kind == "J") {
        line.DetailType = "Job";
        line.JobID = ledger.JobID.str();
        line.CostCode = ledger.CodeTypeGroup.str();
        // The display joins clipped parts with a blank: job "J100" and code "0330L12" show as
        // "J100 0330L12".
        line.AccountDisplay = clip(ledger.JobID.str()) + " " + clip(ledger.CodeTypeGroup.str());
    } else if (kind == "E") {
        line.DetailType = "Equipment";
        line.EquipmentID = ledger.EquipmentID.str();
        line.CostCategory = ledger.CostCategory.str();
        line.AccountDisplay = clip(ledger.EquipmentID.str()) + " " + clip(ledger.CostCategory.str());
    } else if (kind == "I") {
        line.DetailType = "Inventory";
        line.ItemID = ledger.ItemID.str();
        line.LocationID = ledger.LocationID.str();
        line.BinID = ledger.BinID.str();
        line.InvQuantity = ledger.SubsidiaryQuantity;
        line.AccountDisplay = clip(ledger.ItemID.str()) + "  " + clip(ledger.LocationID.str()) + "   " +
                              ledger.BinID.str();
    }
    // Account lines ("N") get no quantity or unit. Inventory lines carry their quantity twice,
    // here and in InvQuantity.
    if (kind == "J" || kind == "E" || kind == "I") {
        line.Quantity = ledger.SubsidiaryQuantity;
        line.UnitName = ledger.SubsidiaryUnit.str();
    }
}

// The ledger lines an invoice's rebuilt lines are made from, and the step that failed.
struct PriorRebuild {
    std::vector<std::int32_t> ledgerLines;
    const char* failedStep = "";
};

// 0, or the failed step's code (its words in `rebuild`).
int priorAddLineFromLedger(data::Session& session, const data::APINV::Record& invoice,
                           const data::GLTRANS::Record& ledger, PriorRebuild& rebuild)
{
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    lines.clear();
    // The new record is cleared and given its number before any field is filled; clearing it later
    // would wipe what was set. A nonzero code means failure and is passed up at once.
    if (const int code = lines.tryPrimeAutoInc()) {
        rebuild.failedStep = " AutoIncrementing APDetail";
        return code;
    }
    data::APDETAIL::Record& line = lines.rec();
    priorFillLineFromLedger(line, ledger);
    line.InvoiceID = invoice.InvoiceID;
    // Debits count as positive and anything else as negative, so a credit of 120 becomes -120.
    line.Amount = ledger.CreditDebit.str() == "D" ? ledger.Amount : -ledger.Amount;
    const Decimal quantity = ledger.SubsidiaryQuantity;
    // A zero quantity gives a unit cost of zero instead of a division by zero. Otherwise the cost
    // keeps the sign of the amount: -120 over 4 is -30, and 100 over 3 is cut off at 15 decimals.
    line.UnitCost = quantity.isZero() ? Decimal(0) : (line.Amount / quantity).roundedTo(15);
    line.TotalAmount = line.Amount;
    // Keeps the link from the rebuilt line back to the ledger line it came from.
    line.GLTID = ledger.RecordID;
    line.Description = invoice.Description.str();
    if (const int code = lines.tryInsert()) {
        rebuild.failedStep = " Inserting APDetail";
        return code;
    }
    return 0;
}

// Decides what happens to one invoice and collects the ledger ids for the write step; it inserts
// nothing itself.
RowVerdict priorRebuildLines(data::Session& session, data::APINV::Record& invoice, PriorRebuild& rebuild)
{
    // The state is shared by all rows of the walk, so it is emptied first; otherwise the ledger
    // lines of the invoice before would be added to this one.
    rebuild = PriorRebuild{};
    if (invoice.Type.str() != "T" || invoice.Posted == 0)
        return RowVerdict::Leave;
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoice.InvoiceID;
    // One existing line is enough to leave the invoice alone, so lines are never added to an
    // invoice that still has some, and a second run doesn't double them.
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) == 0 && lines.next() == 0)
        return RowVerdict::Leave;
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    ledger.clear();
    ledger.rec().APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    // With no ledger line to rebuild from, the verdict is to remove the invoice.
    if (ledger.setPrefix(data::GLTRANS::KeyAPInvoiceID, 1) != 0 || ledger.next() != 0)
        return RowVerdict::Remove;
    // The test above has already read the first ledger line, so it is stored before the next one
    // is read. Only ids are kept; the lines are fetched again when written.
    do {
        rebuild.ledgerLines.push_back(ledger.rec().RecordID);
    } while (ledger.next() == 0);
    return RowVerdict::Write;
}

// Every line of the invoice, or (the first failure's code) none.
int priorWriteRebuiltLines(data::Session& session, PriorRebuild& rebuild)
{
    // Takes the invoice from the APINV buffer, so the walk must still stand on the row that
    // priorRebuildLines judged.
    const data::APINV::Record invoice = session.access<data::APINV>().rec();
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    for (const std::int32_t id : rebuild.ledgerLines) {
        ledger.clear();
        ledger.rec().RecordID = id;
        // A ledger line that can't be fetched again is passed over and the others are still
        // written.
        if (ledger.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            continue;
        if (const int code = priorAddLineFromLedger(session, invoice, ledger.rec(), rebuild))
            return code;
    }
    return 0;
}

RepairDescriptor buildPriorRebuildInvoiceLines()
{
    RepairDescriptor repair;
    repair.title = "20. Rebuild APDetail";
    repair.confirmation =
        priorVersionWarning("This process will attempt to rebuild AP Invoices which have lost their detail.", "  ");
    repair.taken = {&data::APINV::def(), &data::APDETAIL::def()};
    repair.read = {&data::GLTRANS::def()};
    // An invoice's lines are rebuilt all together or, when one cannot be written, not at all.
    auto rebuild = std::make_shared<PriorRebuild>();
    RepairWalk walk = repairWalkInFileOrder<data::APINV>(
        " Saving APInv", [rebuild](data::Session& session, data::APINV::Record& invoice) {
            return priorRebuildLines(session, invoice, *rebuild);
        });
    // The invoice record doesn't change; what a Write verdict stores here is the new detail lines.
    walk.write = [rebuild](data::Session& session) { return priorWriteRebuiltLines(session, *rebuild); };
    // The failed step is known only at run time, so the text is put together when it is asked for.
    walk.failureText = [rebuild](data::Session& session) { return session.errorText() + rebuild->failedStep; };
    repair.walks = {walk};
    return repair;
}

RepairDescriptor buildPriorRebuildJobCodes()
{
    RepairDescriptor repair;
    repair.title = "21. Rebuild GLTrans Job Fields";
    repair.confirmation = priorVersionWarning(
        "This process will rebuild the GLT:CodeTypeGroup and GLT:SubsidiaryCode fields.", "  ");
    repair.taken = {&data::GLTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", [](data::Session&, data::GLTRANS::Record& line) {
        // Only job lines ("J") carry these codes. Each of them is rewritten without first
        // comparing old and new values.
        if (line.SubsidiaryID.str() != "J")
            return RowVerdict::Leave;
        line.SubsidiaryCode =
            priorFullJobCode(line.JobID.str(), line.CostCode.str(), line.CostType.str(), line.GroupCode.str());
        line.CodeTypeGroup = priorCombinedCode(line);
        return RowVerdict::Write;
    })};
    return repair;
}

// `costCodeLength` tells where the cost type sits in the combined code, and the rule keeps its own
// copy of it.
RepairDescriptor buildPriorRebuildCombinedCode(int costCodeLength)
{
    RepairDescriptor repair;
    repair.title = "12. Rebuild GLT:CodeTypeGroup field";
    repair.confirmation = priorVersionWarning(
        "This process will rebuild the GLT:CodeTypeGroup field if it is not stored properly.", "  ");
    repair.taken = {&data::GLTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::GLTRANS>(
        " Saving GLTrans", [costCodeLength](data::Session&, data::GLTRANS::Record& line) {
            if (line.SubsidiaryID.str() != "J")
                return RowVerdict::Leave;
            // Positions count from 1. With a length of 4, "0330L12" has its type "L" at position
            // 5. A code too short to reach that place gives an empty text, padded to a blank so
            // that it equals a blank cost type.
            const std::string typeInCode = priorPadded(sub(line.CodeTypeGroup.str(), costCodeLength + 1, 1), 1);
            // Only the type character is compared; a line whose type is in place isn't rewritten,
            // whatever its cost code or group.
            if (typeInCode == priorPadded(line.CostType.str(), 1))
                return RowVerdict::Leave;
            line.CodeTypeGroup = priorCombinedCode(line);
            return RowVerdict::Write;
        })};
    return repair;
}

RepairDescriptor buildPriorRebuildGroupCode()
{
    RepairDescriptor repair;
    repair.title = "13. Rebuild GLT:GroupCode field";
    repair.confirmation = priorVersionWarning(
        "This process will rebuild the GLT:CodeTypeGroup field if it is not stored properly.", "  ");
    repair.taken = {&data::GLTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", [](data::Session&, data::GLTRANS::Record& line) {
        if (line.SubsidiaryID.str() != "J")
            return RowVerdict::Leave;
        // The group is the last part of the 24-character subsidiary code that priorFullJobCode
        // lays out: after 10 + 10 + 1 characters it starts at position 22 and takes 3.
        const std::string group = clip(sub(line.SubsidiaryCode.str(), 22, 3));
        if (clip(line.GroupCode.str()) == group)
            return RowVerdict::Leave;
        // GroupCode has to be set first, because priorCombinedCode reads it from the record.
        line.GroupCode = group;
        line.CodeTypeGroup = priorCombinedCode(line);
        return RowVerdict::Write;
    })};
    return repair;
}

// Puts the period's label on every ledger line with that period number; a period without ledger
// lines changes nothing.
void priorLabelPeriodLines(data::Session& session, const data::GLFISCAL::Record& period)
{
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    ledger.clear();
    ledger.rec().FiscalPeriod = Decimal(period.FiscalPeriod);
    if (ledger.setPrefix(data::GLTRANS::KeyFiscalPeriod, 1) != 0)
        return;
    while (ledger.next() == 0) {
        // Lines that already carry the label are not written again.
        if (ledger.rec().FiscalPeriodLabel.str() == period.Label.str())
            continue;
        ledger.rec().FiscalPeriodLabel = period.Label.str();
        // A line that can't be saved is told to the user and the loop goes on with the next.
        if (ledger.tryUpdate() != 0)
            tellPriorVersionFailure(session, " Saving GLTrans");
    }
}

RepairDescriptor buildPriorPeriodLabels()
{
    RepairDescriptor repair;
    repair.title = "19. Force GL Fiscal Period Labels";
    repair.confirmation = priorVersionWarning(
        "This process will force currently stored Fiscal Period labels onto all transactions.", "  ");
    repair.taken = {&data::GLTRANS::def()};
    repair.read = {&data::GLFISCAL::def()};
    // The walk goes over the fiscal periods while the changes fall on ledger lines, which the
    // helper saves itself. The verdict is therefore always Leave: the period record has nothing to
    // write.
    repair.walks = {repairWalkInFileOrder<data::GLFISCAL>(" Saving GLTrans", [](data::Session& session, data::GLFISCAL::Record& period) {
        priorLabelPeriodLines(session, period);
        return RowVerdict::Leave;
    })};
    return repair;
}

} // namespace

// Gives a fixed layout of 24 characters: job in 1 to 10, cost code in 11 to 20, type in 21, group
// in 22 to 24. Blank parts keep their width, so later parts never shift; the group code repair
// depends on that.
std::string priorFullJobCode(const std::string& jobId, const std::string& costCode, const std::string& costType,
                             const std::string& groupCode)
{
    return priorPadded(jobId, 10) + priorPadded(costCode, 10) + priorPadded(costType, 1) + priorPadded(groupCode, 3);
}

// The descriptor is built on the first call and kept until the program ends, so callers may hold
// the reference. The other functions here that return a reference work the same way.
const RepairDescriptor& priorRetentionToBePostedRepair()
{
    static const RepairDescriptor repair = buildPriorRetentionToBePosted();
    return repair;
}

const RepairDescriptor& priorRetentionPaymentsRepair()
{
    static const RepairDescriptor repair = buildPriorRetentionPayments();
    return repair;
}

const RepairDescriptor& priorRebuildInvoiceLinesRepair()
{
    static const RepairDescriptor repair = buildPriorRebuildInvoiceLines();
    return repair;
}

const RepairDescriptor& priorRebuildJobCodesRepair()
{
    static const RepairDescriptor repair = buildPriorRebuildJobCodes();
    return repair;
}

// Returned by value and built anew on each call, because the cost code length comes from the
// company; a kept descriptor would hold on to the first length it was given.
RepairDescriptor priorRebuildCombinedCodeRepair(int costCodeLength)
{
    return buildPriorRebuildCombinedCode(costCodeLength);
}

const RepairDescriptor& priorRebuildGroupCodeRepair()
{
    static const RepairDescriptor repair = buildPriorRebuildGroupCode();
    return repair;
}

const RepairDescriptor& priorPeriodLabelsRepair()
{
    static const RepairDescriptor repair = buildPriorPeriodLabels();
    return repair;
}

} // namespace corlane::cormisc
