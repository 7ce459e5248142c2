/*
 * Runs the inventory rebuild as a fixed sequence of passes and reports the ticket lines it
 * repaired. run opens the tables, begins a transaction over the written ones, calls rebuildIn and
 * commits. rebuildIn hands the options, fixed_ and unitCostRepairs_ to one InventoryRebuildPasses
 * object, whose passes do the work on the data. After a successful commit run turns fixed_ into
 * text through fixedErrorsText and stores it in the given folder.
 */
#include "cormisc/utilities/recalculation/RecalcInventory.h"

#include "cordata/FileIo.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INLOC.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/InventoryRebuildPasses.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <compare>
#include <cstdio>

namespace corlane::cormisc {

namespace {

// A number as plain digits: no trailing zero places, no point for a whole number.
std::string inventoryPlainNumber(const Decimal& value)
{
    std::string text = value.toString();
    // A whole number must leave here, or the loop below would eat its own zeros and turn 100 into
    // 1.
    if (text.find('.') == std::string::npos)
        return text;
    // The point stops this loop at the latest, so 12.5000 becomes 12.5, and 100.0000 becomes
    // "100." and then 100.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A text such as -0.00 has shrunk to -0 by now and is shown without its sign.
    return text == "-0" ? "0" : text;
}

// mm/dd/yy, 0 as blank.
std::string inventoryShortDate(Date date)
{
    if (date == 0)
        return {};
    char text[16];
    // Two digits each, so 5 March 2024 gives 03/05/24.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(date), dayOf(date), yearOf(date) % 100);
    return text;
}

// The tables read but not written.
std::vector<const data::TableDef*> inventoryReadTables()
{
    return {&data::APINV::def(),    &data::ARDETB::def(),   &data::CSHEADB::def(),
            &data::GLTRANS::def(),  &data::INCNVRT::def(),  &data::INTICKET::def(),
            &data::ORHEADER::def()};
}

} // namespace

bool InventoryOptions::inRange(std::string_view itemId) const
{
    if (!selectedItems)
        return true;
    // Both ends belong to the range: the same id in itemFrom and itemTo selects that one item.
    return comparePadded(itemId, itemFrom) != std::strong_ordering::less &&
           comparePadded(itemId, itemTo) != std::strong_ordering::greater;
}

std::vector<const data::TableDef*> RecalcInventoryRun::tables() const
{
    return {&data::INMASTER::def(), &data::PODETAIL::def(), &data::ORDETAIL::def(), &data::INITEM::def(),
            &data::INPURCH::def(),  &data::INLOC::def(),    &data::INBIN::def(),    &data::INTKDET::def(),
            &data::CSDETB::def()};
}

void RecalcInventoryRun::rebuildIn(UtilityTransaction& transaction)
{
    // The results of an earlier run on the same object are dropped before the passes receive these
    // members.
    fixed_.clear();
    unitCostRepairs_ = 0;
    fixedErrorsFile_.clear();
    progress_.start(0);
    tell("Gathering Information");
    InventoryRebuildPasses passes(session_, transaction, options_, fixed_, unitCostRepairs_);
    passes.reviewLots();
    passes.walkTicketLines();
    passes.countSalesOrders();
    passes.countUnpostedSales();
    passes.countReceivedLots();
    passes.clearStockRows();
    passes.rebuildItems(progress_, status_);
    passes.dropUnreachedStockRows();
    passes.sweepEmptyStockRows();
}

bool RecalcInventoryRun::run(const std::filesystem::path& folder)
{
    // The tables that are only read are opened here too, but begin below is given just the written
    // ones.
    if (!openUtilityTables(session_, tables()) || !openUtilityTables(session_, inventoryReadTables()))
        return false;
    UtilityTransaction transaction(session_, "Recalculate Balances");
    if (!transaction.begin(tables()))
        return false;
    rebuildIn(transaction);
    if (!transaction.commit())
        return false;
    // With nothing repaired no file is written, fixedErrorsFile_ stays empty as rebuildIn left it,
    // and a list from an earlier run in the folder is not touched.
    if (fixed_.empty())
        return true;
    // Written only for a committed run, so that the list never names repairs that were undone.
    const std::filesystem::path file = folder / FixedErrorsFileName;
    const std::string text = fixedErrorsText(fixed_);
    const int code = data::replaceFile(file, [&text](int fd) { return data::writeAll(fd, text); });
    // The balances are already committed, so a list that cannot be written is only told to the
    // user; the run still counts as successful and fixedErrorsFile_ stays empty.
    if (code != 0) {
        Message message;
        message.text = "The repaired lines could not be listed in " + file.string() + " (error " +
                       std::to_string(code) + "). The recalculation itself has been saved.";
        message.caption = "Recalculate Balances";
        message.icon = MessageIcon::Exclamation;
        session_.context().messages().ask(message);
        return true;
    }
    fixedErrorsFile_ = file;
    return true;
}

std::string fixedErrorsText(const std::vector<FixedTicketLine>& lines)
{
    std::string text = "The following problems were found and fixed in your data files\n\n"
                       "ItemID\tVendorID\tInv#\tInvDate\tQtyAddedToInventory\tShouldHaveBeen\tUnitCost\n";
    for (const FixedTicketLine& line : lines) {
        // The unit cost is a double and is first brought to four places, so 2.5 prints as 2.5 and
        // 0.33333 as 0.3333.
        text += line.itemId + '\t' + std::to_string(line.vendorId) + '\t' + line.invoiceNo + '\t' +
                inventoryShortDate(line.invoiceDate) + '\t' + inventoryPlainNumber(line.before) + '\t' +
                inventoryPlainNumber(line.after) + '\t' + inventoryPlainNumber(Decimal::fromDouble(line.unitCost, 4)) +
                '\n';
    }
    return text;
}

} // namespace corlane::cormisc
