// What issues and Add lines share: the charged side of the line (a job cost line, an equipment
// cost category or a ledger account), its inventory side (the run's summary per inventory
// account, or the assembly's total) and its ledger line.

#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

// The charged side of an issue, by the line's type.
void InventoryLine::chargeDestination()
{
    // These records are the session's shared row buffers. What is set in the GLTRANS row here is
    // what writeLedgerLine() posts later, so nothing may clear that buffer in between.
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const std::string lineType = detail.LineType.str();
    // signedAmount becomes the ledger line's amount and lineAmount the inventory side's. They
    // start equal. A job with burden raises signedAmount alone, so a cost of 100.00 burdened to
    // 110.00 debits the job 110.00 while the inventory account gives up 100.00.
    work_.signedAmount = work_.lineAmount;
    if (lineType == "Job") {
        // The "J" may be set only on success: after a failure sendToMissingAccounts() has already
        // marked the line "N", and that mark must stay.
        if (chargeJob(work_.costedQuantity, work_.lineAmount, ", INVdetail28 Missing:"))
            line.SubsidiaryID = "J";
        return;
    }
    // chargeEquipment() sets the subsidiary mark itself, "E" or, after a missing category, "N", so
    // its result is not needed here.
    if (lineType == "Equipment") {
        chargeEquipment(", INVdetail29 Missing: ", ", INVdetail30");
        return;
    }
    line.SubsidiaryID = "N";
    if (lineType == "Remove") {
        const data::INMASTER::Record& item = session.rec<data::INMASTER>();
        const std::optional<CostingMethod> method = costingMethod(session.rec<data::SYSTEMS>().InventoryType.str());
        // The fallback applies to an adjustment whose item had nothing on hand and whose costing
        // method is known and is not standard cost. lineQuantity is by now what is still without
        // cost: 3 units at a standard cost of 2.50 add 7.50 to the amount.
        if (work_.adjustment && itemOnHandBefore_.isZero() && method && *method != CostingMethod::StandardCost) {
            const Decimal standardCost = Decimal::fromDouble(item.StandardCost, 6);
            // Without a standard cost the amount is set to zero, and the warning below is logged
            // all the same.
            if (standardCost.isZero())
                work_.lineAmount = Decimal(0);
            else
                work_.lineAmount += work_.lineQuantity * standardCost;
            logWarning(run_, "Warning: Out of Inventory, ItemID: " + item.ItemID.str() + ". Instead of " +
                                 std::string(costingMethodLabel(*method)) + ", used Item Standard Cost value of $" +
                                 plainNumberText(Decimal::fromDouble(item.StandardCost, 6)));
        }
        chargeAccount(detail.Account.str(), ") INVdetail50");
        // The fallback may have changed lineAmount since it was copied at the top. Without this
        // second copy the ledger line and the inventory side would differ by the standard cost
        // just added.
        work_.signedAmount = work_.lineAmount;
        return;
    }
    chargeAccount(detail.Account.str(), ") INVdetail51");
}

// The account goes to ValidateAccount() through run_.CurrentAccount and is read back from there,
// so an account changed by the validation is the one that reaches the ledger line. The label
// closes the parenthesis opened here: account 1200 with ") INVdetail50" reads "INTD:Account(1200)
// INVdetail50".
void InventoryLine::chargeAccount(std::string_view account, std::string_view label)
{
    run_.CurrentAccount = std::string(account);
    run_.AccountLabel = "INTD:Account(" + std::string(account) + std::string(label);
    ValidateAccount(run_);
    run_.session.rec<data::GLTRANS>().AccountNumber = run_.CurrentAccount;
}

// An Add line: its ledger line carries the value with any burden, the inventory side the value
// alone. A value from a ledger account is posted on the line's account.
void InventoryLine::chargeAddDestination()
{
    const data::INTKDET::Record& detail = run_.session.rec<data::INTKDET>();
    // The order of these two assignments matters. For a job, lineAmount holds the burdened value,
    // say 110.00, and burdenAmount the plain one, 100.00. The first must move to signedAmount
    // before the second overwrites it.
    work_.signedAmount = work_.lineAmount;
    work_.lineAmount = work_.burdenAmount;
    if (ledgerSource_)
        chargeAccount(detail.Account.str(), ") INVdetail49");
}

// The job cost line of the line's job and cost code takes the quantity and the amount; false
// when it is missing and the line goes to the Missing Accounts account.
bool InventoryLine::chargeJob(const Decimal& quantity, const Decimal& amount, std::string_view missingTag)
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const int digits = setup.COSTCODEDIGITS;
    const std::string costCode = detail.CostCode.padded();
    // The key has fixed positions: the job in 1 to 10, the cost code in 11 to 20, the type in 21
    // and the group in 22 to 24. With COSTCODEDIGITS 5, "03100M001" is split into "03100", padded
    // to ten, and "M001". Without the padding the type and group would land in the wrong columns.
    const std::string key = detail.JobID.padded() + String<10>(sub(costCode, 1, digits)).padded() + sub(costCode, digits + 1, 4);
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    costs.clear();
    costs.rec().RecordID = key;
    // On a failed read no job total is touched and the amounts stay as they were; only the account
    // side of the ledger line changes.
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run_, "JCCost Read Error" + std::to_string(code) + std::string(missingTag) + key +
                           " Used:" + setup.MissingAccounts.str());
        sendToMissingAccounts();
        return false;
    }
    const data::JCCOST::Record& cost = costs.rec();
    line.SubsidiaryCode = cost.RecordID;
    run_.CurrentAccount = cost.ControlAccount;
    run_.AccountLabel = "(" + cost.RecordID.str() + ") JCC:ControlAccount";
    ValidateAccount(run_);
    line.AccountNumber = run_.CurrentAccount;
    // The ledger line's job fields are cut from the row that was found, at the same positions the
    // key was built with. The padded text is needed because a short job or cost code would shift
    // the later parts.
    const std::string code = cost.RecordID.padded();
    line.JobID = sub(code, 1, 10);
    line.CostCode = sub(code, 11, 10);
    line.CostType = sub(code, 21, 1);
    line.GroupCode = sub(code, 22, 3);
    line.CodeTypeGroup = line.CostCode.str() + line.CostType.padded() + line.GroupCode.padded();
    // Both start from the amount without burden. chargeJobCostLine() may then raise signedAmount,
    // while burdenAmount keeps the plain value for chargeAddDestination().
    work_.signedAmount = amount;
    work_.burdenAmount = amount;
    chargeJobCostLine(quantity);
    return true;
}

// Works on the JCCOST row that chargeJob() has just fetched and takes its amount from
// signedAmount, so both must be in place before the call.
void InventoryLine::chargeJobCostLine(const Decimal& quantity)
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    const std::string lineType = detail.LineType.str();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    run_.AccountLabel = "";
    CheckJob(run_);
    // A percentage or a rate is enough to call for burden. The figures go to Burden() and come
    // back through fields of the run, as doubles.
    if (!Decimal(cost.BurdenPercent).isZero() || !Decimal(cost.BurdenRate).isZero()) {
        run_.BurdenBaseCost = work_.signedAmount.toDouble();
        run_.BurdenBaseUnits = work_.costedQuantity.toDouble();
        run_.BurdenedCost = run_.BurdenBaseCost;
        Burden(run_);
        // An unchanged cost keeps its exact decimal value; a changed one is taken back from the
        // double at two decimals.
        if (run_.BurdenedCost != run_.BurdenBaseCost)
            work_.signedAmount = Decimal::fromDouble(run_.BurdenedCost, 2);
        // An Add hands its burdened value on in lineAmount, where chargeAddDestination() picks it
        // up. On an issue lineAmount stays without burden, because the inventory account gives up
        // the cost alone.
        if (lineType == "Add")
            work_.lineAmount = work_.signedAmount;
    }
    cost.UnitsThisPosting = Decimal(cost.UnitsThisPosting) + quantity;
    cost.UnitsToDate = Decimal(cost.UnitsToDate) + quantity;
    // The totals take signedAmount, so they include burden and must be raised after the burden
    // step.
    cost.CostThisPosting = Decimal(cost.CostThisPosting) + work_.signedAmount;
    cost.CostToDate = Decimal(cost.CostToDate) + work_.signedAmount;
    // The change order comes before the write below, since it raises change-order totals in this
    // same cost row and relies on that write to store them.
    if (detail.CODID != 0)
        chargeChangeOrder(quantity);
    // When the cost line cannot be written the method ends here, so the job header does not take
    // an amount that its cost line lacks.
    if (const int code = costs.tryUpdate()) {
        if (lineType == "Add")
            logError(run_, "JCCost Write Error" + std::to_string(code) + ", INVdetail02 - Job Costcode: " +
                               detail.JobID.str() + " " + detail.CostCode.padded());
        else
            logError(run_, "JCCost Write Error" + std::to_string(code) + ", JCC:RecordID=" + detail.JobID.padded() +
                               detail.CostCode.padded() + " INVdetail47");
        return;
    }
    run_.JobCostAmount = work_.signedAmount;
    run_.LineHours = 0;
    FillJCHeaderTotals(run_);
}

// The change-order line of the ticket line; the cost line's change-order totals and the ledger
// line's change order follow only a change-order line that was written.
void InventoryLine::chargeChangeOrder(const Decimal& quantity)
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    data::JCCOST::Record& cost = session.rec<data::JCCOST>();
    data::Table<data::JCCOD>& changeOrders = session.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    const bool add = detail.LineType.str() == "Add";
    const std::string which = ", JCCOD:CODID=" + std::to_string(detail.CODID) + " " + detail.ChangeOrder.padded();
    changeOrders.clear();
    changeOrder.CODID = detail.CODID;
    // A change order that cannot be read leaves the job cost itself in force: the caller still
    // writes the cost line, without any change-order amount.
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(run_, "JCCOD Read Error" + std::to_string(code) + which + (add ? " - INVdetail02-1" : " - INVdetail47-1"));
        return;
    }
    changeOrder.CostToDate = Decimal(changeOrder.CostToDate) + work_.signedAmount;
    changeOrder.UnitsToDate = Decimal(changeOrder.UnitsToDate) + quantity;
    if (const int code = changeOrders.tryUpdate()) {
        logError(run_, "JCCOD Write Error" + std::to_string(code) + which + (add ? " - INVdetail02-2" : " - INVdetail47-2"));
        return;
    }
    // These totals change in the buffer only; chargeJobCostLine() writes the row after this method
    // returns.
    cost.COCostToDate = Decimal(cost.COCostToDate) + work_.signedAmount;
    cost.COUnitsToDate = Decimal(cost.COUnitsToDate) + quantity;
    line.ChangeOrder = changeOrder.CHANGEORDERID;
    line.CODID = changeOrder.CODID;
}

// The cost category of the line's equipment takes the amount and the units; false when it is
// missing and the line goes to the Missing Accounts account.
bool InventoryLine::chargeEquipment(std::string_view missingTag, std::string_view writeTag)
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const bool add = detail.LineType.str() == "Add";
    line.EquipmentID = detail.EquipmentID;
    // Set before the lookup. If the category is missing, sendToMissingAccounts() turns the mark to
    // "N", while the equipment id stays on the ledger line.
    line.SubsidiaryID = "E";
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    costs.clear();
    // The equipment id is padded to its full width so that the category starts at a fixed position
    // in the key.
    cost.RecordID = detail.EquipmentID.padded() + detail.CostCategory.str();
    if (const int code = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(run_, "EQCost Read Error" + std::to_string(code) + std::string(missingTag) + detail.EquipmentID.str() +
                           " " + detail.CostCategory.str());
        sendToMissingAccounts();
        return false;
    }
    run_.CurrentAccount = cost.ControlDebit;
    run_.AccountLabel = add ? "(" + cost.RecordID.str() + ") EQC:ControlDebit"
                            : "(" + detail.EquipmentID.str() + " " + detail.CostCategory.str() + ") EQC:ControlDebit";
    ValidateAccount(run_);
    line.AccountNumber = run_.CurrentAccount;
    // An Add also stores the validated account in the category's row, with the update below. An
    // issue uses it for the ledger line and leaves the row's own account alone.
    if (add)
        cost.ControlDebit = run_.CurrentAccount;
    line.CostCategory = cost.CostCategory;
    line.SubsidiaryCode = cost.RecordID;
    // An Add counts against usage: an ExtQuantity of 4 gives -4 units. An issue counts the
    // quantity that was costed, which may be less than the line asked for.
    const Decimal units = add ? -Decimal(detail.ExtQuantity) : work_.costedQuantity;
    cost.CumulativeAmount = Decimal(cost.CumulativeAmount) + work_.lineAmount;
    cost.CostTotal2 = Decimal(cost.CostTotal2) + work_.lineAmount;
    cost.CostTotal3 = Decimal(cost.CostTotal3) + work_.lineAmount;
    cost.CumulativeUnitUsed = Decimal(cost.CumulativeUnitUsed) + units;
    cost.UsageTotal2 = Decimal(cost.UsageTotal2) + units;
    cost.UsageTotal3 = Decimal(cost.UsageTotal3) + units;
    // A failed write is logged and the result stays true, because the ledger line already has its
    // equipment account.
    if (const int code = costs.tryUpdate())
        logError(run_, "EQCost Write Error" + std::to_string(code) + std::string(writeTag));
    return true;
}

// Redirects the account and drops the subsidiary link but leaves the amounts alone, so the value
// is still posted and the inventory side keeps its counterpart.
void InventoryLine::sendToMissingAccounts()
{
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    line.SubsidiaryID = "N";
    line.SubsidiaryCode = "";
    line.AccountNumber = run_.session.rec<data::SYSTEMS>().MissingAccounts;
}

// The inventory side: the run's summary line of the item's inventory account, or on an assembly
// ticket a component's cost into its assembly's total.
void InventoryLine::addInventorySide()
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    // An assembly ticket adds nothing to the account summary here. Its "GL Account" lines are the
    // components; other line types leave without any effect.
    if (assemblyTicket()) {
        if (detail.LineType.str() == "GL Account")
            addToAssembly();
        return;
    }
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    // The held row is looked for before the table, because it carries on-hand changes not yet
    // written. If an earlier line took 4 of 10, the held row says 6 and the table still 10;
    // reading the table would make lowerItemOnHand() lose the 4.
    if (items.rec().ItemID.str() != detail.ItemID.str()) {
        if (const data::INMASTER::Record* held = work_.heldItems.find(detail.ItemID.str())) {
            items.rec() = *held;
        } else {
            items.clear();
            items.rec().ItemID = detail.ItemID;
            items.tryFetch(data::INMASTER::KeyItemID);
        }
    }
    const data::INMASTER::Record& item = items.rec();
    run_.CurrentAccount = item.GLAccount;
    run_.AccountLabel = "INM:GLAccount(" + item.GLAccount.str() + "), Item: " + itemText() + " INVdetail51";
    ValidateAccount(run_);
    addToSummary(run_.CurrentAccount.str());
}

void InventoryLine::addToSummary(std::string_view account)
{
    for (PurAccEntry& entry : work_.purAccQue) {
        if (entry.account.str() == account) {
            entry.amount += work_.lineAmount;
            entry.quantity += work_.costedQuantity;
            return;
        }
    }
    work_.purAccQue.push_back({String<12>(account), work_.lineAmount, work_.costedQuantity});
}

// A component credits its own inventory account; its cost waits for the assembled item.
void InventoryLine::addToAssembly()
{
    const std::int32_t assemblyId = run_.session.rec<data::INTKDET>().AssemblyID;
    // The total must be back at zero by the closing, since checkAssemblies() logs an assembly with
    // an amount left over.
    if (AssemblyEntry* entry = work_.assembly(assemblyId))
        entry->amount += work_.lineAmount;
    else
        work_.assemblyQue.push_back({assemblyId, work_.lineAmount});
    // The sign turns the ledger line into a credit: a component of 25.00 adds 25.00 to its
    // assembly and leaves signedAmount at -25.00. This has to follow chargeDestination(), which
    // sets signedAmount.
    work_.signedAmount = -work_.signedAmount;
}

// The item row is held by the run and written once its lines end.
void InventoryLine::lowerItemOnHand()
{
    // The buffer must hold this line's item, which addInventorySide() sees to on a ticket that is
    // not an assembly. Holding the row lets the next line of the same item go on from the lowered
    // figure.
    data::INMASTER::Record& item = run_.session.rec<data::INMASTER>();
    item.OnHand = Decimal(item.OnHand) - work_.costedQuantity;
    work_.heldItems.hold(item);
}

// The line's own ledger line over the previous one, then the ticket line names it. A line that
// is not written moves no balance.
void InventoryLine::writeLedgerLine()
{
    data::Session& session = run_.session;
    data::Table<data::INTKDET>& details = session.access<data::INTKDET>();
    data::INTKDET::Record& detail = details.rec();
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const Decimal amount = work_.signedAmount;
    // The side is chosen on the rounded amount: -12.50 becomes a credit of 12.50, while -0.004
    // rounds to zero and counts as a debit.
    if (amount.round(Cent).isNegative()) {
        line.Amount = -amount;
        line.CreditDebit = "C";
    } else {
        line.Amount = amount;
        line.CreditDebit = "D";
    }
    const bool add = detail.LineType.str() == "Add";
    line.APInvoiceID = 0;
    line.ClearedStatus = "N";
    line.SubsidiaryQuantity = work_.costedQuantity;
    line.SubsidiaryUnit = session.rec<data::INMASTER>().Unit;
    line.ItemID = detail.ItemID;
    line.Reference = "";
    // An Add names the place the stock went to, other lines the place it came from.
    line.LocationID = add ? detail.ToLocationID : detail.FromLocationID;
    line.BinID = add ? detail.ToBinID : detail.FromBinID;
    line.SerialNo = 0;
    line.PurchaseID = work_.purchaseLayerId;
    // The GLTRANS buffer doubles as the counter of record ids, and the closing's summary lines
    // count on from it. Clearing the buffer between lines would break the sequence.
    line.RecordID += 1;
    if (const int code = PostAndCountGLTransLine(run_))
        logError(run_, "GLTrans ADD Error" + std::to_string(code) + ", INVdetail34");
    // Cleared after posting, because chargeChangeOrder() fills them just for lines with a change
    // order and the next line would otherwise inherit them.
    line.CODID = 0;
    line.ChangeOrder = "";
    detail.JournalID = "INV";
    detail.GLRecordID = line.RecordID;
    // This update also stores what earlier steps left in the ticket line's buffer, such as the
    // NetSalesPrice set by postIssue().
    if (const int code = details.tryUpdate())
        logError(run_, "INTkDet Write Error" + std::to_string(code) + ", INVdetail35 - INTD:ItemID=" + itemText() +
                       ", INTD:DetailID=" + std::to_string(detail.DetailID));
}

} // namespace corlane::cormisc
