/*
 * Writes one row of an item import to INMASTER, then its prices to INPRICE and its vendor links to
 * INVENDOR. The item comes first because its unit, read back from the INMASTER buffer, becomes the
 * unit of new price and vendor rows. A failed write of the item itself gives Failed, while a
 * failure in the category list, a price or a vendor gives Stop. An item that already exists is
 * skipped whole, prices and vendors included, unless the source merges. Lookups go through the
 * table's buffer, so it is cleared and given its key fields before each fetch.
 */
#include "cormisc/transfer/import/ImportItems.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ImportDropListValue.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using F = ImportField;

constexpr const char* CategoryList = "INM Category";
// Unit of a new item whose row gives none; through the item it also reaches the new price and
// vendor rows.
constexpr const char* DefaultUnit = "Each";

// The price fields of levels 0 to 20.
constexpr std::array<F, 21> priceLevels = {
    F::IQPRICE0,  F::IQPRICE1,  F::IQPRICE2,  F::IQPRICE3,  F::IQPRICE4,  F::IQPRICE5,  F::IQPRICE6,
    F::IQPRICE7,  F::IQPRICE8,  F::IQPRICE9,  F::IQPRICE10, F::IQPRICE11, F::IQPRICE12, F::IQPRICE13,
    F::IQPRICE14, F::IQPRICE15, F::IQPRICE16, F::IQPRICE17, F::IQPRICE18, F::IQPRICE19, F::IQPRICE20};

struct VendorFields {
    F id, price, unit, catalog;
};
// The order matters: a vendor's place in this table plus one is stored as the Position of a new
// link.
constexpr std::array<VendorFields, 5> vendorColumns = {{
    {F::IQVENDOR1, F::IQVENDORPRICE1, F::IQVENDORUNIT1, F::IQVENDORCATALOG1},
    {F::IQVENDOR2, F::IQVENDORPRICE2, F::IQVENDORUNIT2, F::IQVENDORCATALOG2},
    {F::IQVENDOR3, F::IQVENDORPRICE3, F::IQVENDORUNIT3, F::IQVENDORCATALOG3},
    {F::IQVENDOR4, F::IQVENDORPRICE4, F::IQVENDORUNIT4, F::IQVENDORCATALOG4},
    {F::IQVENDOR5, F::IQVENDORPRICE5, F::IQVENDORUNIT5, F::IQVENDORCATALOG5},
}};

// Lays the row over the item in the buffer. A blank column leaves the field as it was: the default
// for a new item, the stored value for a merge. A blank therefore cannot empty a stored field.
void copyGiven(data::INMASTER::Record& item, const ImportRow& row)
{
    const auto given = [&row](F field) { return !row.isBlank(field); };
    if (given(F::IQDESCRIPTION))
        item.DESCRIPTION = row.text(F::IQDESCRIPTION);
    // Only the whole part is kept, so 12.9 becomes 12. A text that yields no amount becomes the
    // default Decimal and does not fail the row.
    if (given(F::IQUPC))
        item.UPC = importAmount(row.text(F::IQUPC)).value_or(Decimal()).truncatedTo(0);
    if (given(F::IQINVENTORYACCOUNT))
        item.GLAccount = row.text(F::IQINVENTORYACCOUNT);
    if (given(F::IQINCOMEACCOUNT))
        item.IncomeAccount = row.text(F::IQINCOMEACCOUNT);
    if (given(F::IQUNITNAME))
        item.Unit = row.text(F::IQUNITNAME);
    if (given(F::IQCATEGORY))
        item.Category = row.text(F::IQCATEGORY);
    if (given(F::IQLOCATION))
        item.LocationID = row.text(F::IQLOCATION);
    if (given(F::IQAREA))
        item.Area = row.text(F::IQAREA);
    if (given(F::IQREORDERLEVEL))
        item.ReorderLevel = row.amount(F::IQREORDERLEVEL);
    if (given(F::IQSTANDARDCOST))
        item.StandardCost = row.amount(F::IQSTANDARDCOST).toDouble();
    if (given(F::IQCOSTCODE))
        item.CostCode = row.text(F::IQCOSTCODE);
    ::corlane::FixedText* userDefined[] = {&item.UD1, &item.UD2, &item.UD3, &item.UD4, &item.UD5,
                                          &item.UD6, &item.UD7, &item.UD8, &item.UD9, &item.UD10};
    // Relies on the ten user-defined columns being consecutive in ImportField: n = 3 reads the
    // column three after IQUSERDEFINED1 and fills UD4.
    for (int n = 0; n < 10; ++n) {
        const auto field = static_cast<F>(static_cast<int>(F::IQUSERDEFINED1) + n);
        if (given(field))
            *userDefined[n] = row.text(field);
    }
    if (given(F::IQDEFAULTPURCHASEPRICE))
        item.DefaultPurchasePrice = row.amount(F::IQDEFAULTPURCHASEPRICE);
}

// Whether the item may have rows in `table` already: false only when a count through the item's
// key finds none, so that each of the row's prices and vendors need not be looked for alone.
template <class T>
bool itemMayHaveRows(data::Session& session, data::Table<T>& table, int key, const std::string& itemId)
{
    table.clear();
    table.rec().ItemID = itemId;
    // An error during the count also answers true, so the caller then looks up each row instead of
    // assuming there is none.
    return table.prefixEntries(key, 1) != 0 || session.errorCode() != 0;
}

// Writes the price levels the row gives; the index in priceLevels is the stored PriceLevel, and
// blank levels are left untouched. Returns false at the first failed write, with the levels before
// it already written.
bool writePrices(ImportRun& run, const ImportRow& row, const std::string& itemId, const std::string& unit)
{
    data::Session& session = run.session();
    data::Table<data::INPRICE>& prices = session.access<data::INPRICE>();
    std::optional<bool> mayHaveRows;
    for (std::size_t level = 0; level < priceLevels.size(); ++level) {
        if (row.isBlank(priceLevels[level]))
            continue;
        // Counted once, at the first level given, so a row without prices costs no lookup. The
        // answer stays usable after inserts because each level occurs once in the loop.
        if (!mayHaveRows)
            mayHaveRows = itemMayHaveRows(session, prices, data::INPRICE::KeyItemLevel, itemId);
        prices.clear();
        prices.rec().ItemID = itemId;
        prices.rec().PriceLevel = static_cast<std::uint8_t>(level);
        int written = 0;
        // An existing price row gets only a new SellingPrice and keeps its own unit.
        if (*mayHaveRows && prices.tryFetch(data::INPRICE::KeyItemLevel) == 0) {
            prices.rec().SellingPrice = row.amount(priceLevels[level]);
            written = prices.tryUpdate();
        } else {
            // The buffer may have been used by the lookup, so the new row is built from a cleared
            // one.
            prices.clear();
            prices.rec().ItemID = itemId;
            prices.rec().PriceLevel = static_cast<std::uint8_t>(level);
            prices.rec().SellingPrice = row.amount(priceLevels[level]);
            prices.rec().Unit = unit;
            // A failed numbering counts as a failed write, and the insert is then not tried.
            written = prices.tryPrimeAutoInc() != 0 ? 1 : prices.tryInsert();
        }
        if (written != 0) {
            run.noteStop(session.errorText());
            return false;
        }
    }
    return true;
}

// Links the item to the vendors the row names, in column order. A new link is inserted and an
// existing one updated with the figures given; an unusable vendor is reported and passed over,
// while a failed write returns false.
bool writeVendors(ImportRun& run, const ImportRow& row, const std::string& itemId, const std::string& unit)
{
    data::Session& session = run.session();
    data::Table<data::INVENDOR>& vendors = session.access<data::INVENDOR>();
    std::optional<bool> mayHaveRows;
    std::vector<std::uint32_t> addedVendors;
    for (std::size_t k = 0; k < vendorColumns.size(); ++k) {
        const VendorFields& columns = vendorColumns[k];
        const std::string& vendor = row.text(columns.id);
        if (vendor.empty())
            continue;
        const std::optional<std::int64_t> number = importWholeNumber(vendor);
        if (!number || *number == 0) {
            // A name that matched no vendor: never taken for vendor 0.
            Message message;
            message.text = "Line " + std::to_string(row.line) + ": the vendor \"" + vendor + "\" of item " + itemId +
                           " is no vendor of the company and is left out.";
            message.caption = "Vendor Not Found";
            message.icon = MessageIcon::Exclamation;
            session.context().messages().ask(message);
            continue;
        }
        // A vendor the item had no row of is added with its figures at once; one named twice
        // in the row is found again as the row's first mention added it.
        const auto vendorId = static_cast<std::uint32_t>(*number);
        // Needed because mayHaveRows is not counted again: it would still say false for a vendor
        // this row has just added.
        const bool added = std::find(addedVendors.begin(), addedVendors.end(), vendorId) != addedVendors.end();
        if (!mayHaveRows)
            mayHaveRows = itemMayHaveRows(session, vendors, data::INVENDOR::KeyItemVendor, itemId);
        int written = 0;
        // Quick path: the item had no links and this vendor is not yet added, so one insert with
        // all figures replaces a fetch, an insert and an update.
        if (!*mayHaveRows && !added) {
            vendors.clear();
            data::INVENDOR::Record& link = vendors.rec();
            link.ItemID = itemId;
            link.VendorID = vendorId;
            link.Unit = row.isBlank(columns.unit) ? unit : row.text(columns.unit);
            // A vendor in the third column gets Position 3, even when the first two are blank.
            link.Position = static_cast<std::uint8_t>(k + 1);
            if (!row.isBlank(columns.catalog))
                link.CatalogNumber = row.text(columns.catalog);
            if (!row.isBlank(columns.price))
                link.Price = row.amount(columns.price);
            written = vendors.tryPrimeAutoInc() != 0 ? 1 : vendors.tryInsert();
            addedVendors.push_back(vendorId);
        } else {
            vendors.clear();
            vendors.rec().ItemID = itemId;
            vendors.rec().VendorID = vendorId;
            // No such link yet, so a bare one is inserted first and gets its figures from the
            // update below. A link that is found keeps its Position.
            if (vendors.tryFetch(data::INVENDOR::KeyItemVendor) != 0) {
                vendors.clear();
                vendors.rec().ItemID = itemId;
                vendors.rec().VendorID = vendorId;
                vendors.rec().Unit = unit;
                vendors.rec().Position = static_cast<std::uint8_t>(k + 1);
                written = vendors.tryPrimeAutoInc() != 0 ? 1 : vendors.tryInsert();
            }
            // Reached with the link in the buffer, fetched or just inserted. Given columns replace
            // its values and blank ones keep them, so for a vendor named twice the later mention
            // wins where it has a figure.
            if (written == 0) {
                if (!row.isBlank(columns.unit))
                    vendors.rec().Unit = row.text(columns.unit);
                if (!row.isBlank(columns.catalog))
                    vendors.rec().CatalogNumber = row.text(columns.catalog);
                if (!row.isBlank(columns.price))
                    vendors.rec().Price = row.amount(columns.price);
                written = vendors.tryUpdate();
            }
        }
        if (written != 0) {
            run.noteStop(session.errorText());
            return false;
        }
    }
    return true;
}

} // namespace

RowOutcome ImportItems::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    const std::string& itemId = row.text(F::IQITEMID);
    items.clear();
    items.rec().ItemID = itemId;
    // A successful fetch also loads the item into the buffer, which the merge branch below then
    // changes and saves.
    const bool exists = items.tryFetch(data::INMASTER::KeyItemID) == 0;
    if (exists && !run.source().merge)
        return RowOutcome::Skipped;
    if (!exists) {
        const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
        items.clear();
        data::INMASTER::Record& item = items.rec();
        item.ItemID = itemId;
        item.Imported = 1;
        // Company defaults go in before copyGiven, so that a column given in the row replaces
        // them.
        item.GLAccount = company.ItemInventoryAccount;
        // Only the first character of the company's inventory type is kept as the costing method.
        item.CostingMethod = sub(company.InventoryType.str(), 1, 1);
        item.Unit = DefaultUnit;
        copyGiven(item, row);
        if (items.tryInsert() != 0) {
            run.reportFailure(" Inserting INMaster");
            return RowOutcome::Failed;
        }
    } else {
        copyGiven(items.rec(), row);
        if (items.tryUpdate() != 0) {
            run.reportFailure(" Saving INMaster");
            return RowOutcome::Failed;
        }
    }
    if (!row.isBlank(F::IQCATEGORY) && !addImportDropListValue(run, CategoryList, row.text(F::IQCATEGORY)))
        return RowOutcome::Stop;
    // Taken from the item as written: the row's unit if given, else the default for a new item or
    // the stored unit for a merged one.
    const std::string unit = clip(items.rec().Unit.str());
    if (!writePrices(run, row, itemId, unit) || !writeVendors(run, row, itemId, unit))
        return RowOutcome::Stop;
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
