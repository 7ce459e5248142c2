/*
 * Merges one vendor into another by giving the shared merge engine a list of referring tables and
 * two steps of its own. MergeVendors first checks the pair, before any transaction, and then hands
 * runMerge the steps. Within the transaction, item rows that would collide are removed first, the
 * engine then rewrites the references, and last the paid amounts are added up and the second
 * vendor is deleted. The reference list also serves the check for bank accounts, which picks its
 * entry by position.
 */
#include "cormisc/utilities/merge/MergeVendors.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APLIEN.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PHONE.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "runtime/Strings.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// The highest vendor number a bank row can hold, which is also the largest unsigned 16-bit value.
constexpr std::int64_t LargestBankVendor = 65535;
// The walk's tables that advance the progress once each.
constexpr std::int64_t VendorMergeOnceSteps = 25;

// Opens the table itself, since this runs before runMerge has opened the merge's tables.
bool vendorOnFile(data::Session& session, std::int64_t id)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (vendors.open() != 0)
        return false;
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(id);
    return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
}

// A merge that cannot be right is refused before anything is taken: one vendor into itself,
// a vendor not on file, a first vendor too large for the bank rows that name the second.
bool vendorMergeAllowed(data::Session& session, std::int64_t first, std::int64_t second)
{
    if (!mergePairAllowed(session, "vendor", first, second, [&](std::int64_t id) { return vendorOnFile(session, id); }))
        return false;
    // Entry 9, counted from 0, is GLBANK; an entry added or moved ahead of it changes which table
    // is checked. The bank table is walked only for a large first id: 65535 passes at once, while
    // 65536 is refused if a bank row names the second vendor.
    if (first > LargestBankVendor
        && mergeReferenceFound(session, vendorMergeReferences()[9], MergeId::ofNumber(second))) {
        tellMergeRefused(session, "A bank account names vendor " + std::to_string(second) +
                                      ", and a bank account can hold vendor numbers up to 65535 only.|Please merge "
                                      "into a vendor with a number of 65535 or less.");
        return false;
    }
    return true;
}

// An item that both vendors supply keeps the first vendor's row; the second's is removed, so
// that re-keying it cannot meet the first's under the item's one-row-per-vendor key.
bool dropSecondVendorsItemRows(data::Session& session, std::int64_t first, std::int64_t second,
                               UtilityTransaction& transaction)
{
    data::Table<data::INVENDOR>& items = session.access<data::INVENDOR>();
    // At first this holds every item of the second vendor, shared or not; the second loop sorts
    // out which ones the first vendor supplies too. Collecting them beforehand keeps the fetches
    // and removals, which use the same table object and buffer, from disturbing the walk.
    std::vector<std::string> shared;
    if (items.setStored() != 0)
        return false;
    for (int read = items.tryNext(); read == 0; read = items.tryNext())
        if (items.rec().VendorID == static_cast<std::uint32_t>(second))
            shared.push_back(items.rec().ItemID.str());
    for (const std::string& item : shared) {
        items.clear();
        items.rec().ItemID = item;
        items.rec().VendorID = static_cast<std::uint32_t>(first);
        // No row for the first vendor means no collision, so the second's row stays for the walk
        // to re-key. If vendor 20 supplies A and B and vendor 10 only A, merging 20 into 10
        // removes A/20 here, and B/20 later becomes B/10.
        if (items.tryFetch(data::INVENDOR::KeyItemVendor) != 0)
            continue;
        // The buffer now holds the first vendor's row, so the key is built anew; removing without
        // this fetch would hit the row that is to stay.
        items.clear();
        items.rec().ItemID = item;
        items.rec().VendorID = static_cast<std::uint32_t>(second);
        if (items.tryFetch(data::INVENDOR::KeyItemVendor) != 0 || items.tryRemove() != 0) {
            transaction.reportFailure(" Deleting INVendor");
            return false;
        }
    }
    return true;
}

// The first vendor takes the second's paid amounts; the second is deleted.
bool foldSecondVendor(data::Session& session, std::int64_t first, std::int64_t second, UtilityTransaction& transaction)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    // The alias gives a second buffer, so both vendors' rows can be held at once for the addition.
    data::Table<data::APVENDORALIAS>& alias = session.access<data::APVENDORALIAS>();
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(first);
    alias.clear();
    alias.rec().VendorID = static_cast<std::int32_t>(second);
    // The alias is opened here because the tables given to runMerge include APVENDOR but not the
    // alias.
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0 || alias.open() != 0
        || alias.tryFetch(data::APVENDORALIAS::KeyVendorID) != 0) {
        transaction.reportFailure(" Reading APVendor");
        return false;
    }
    // Only these two amounts are carried over: 500 and 200 paid this year become 700. The first
    // vendor's other fields stay as they are, and the second's go with its row.
    vendors.rec().PaidLastYear = vendors.rec().PaidLastYear + alias.rec().PaidLastYear;
    vendors.rec().PaidThisYear = vendors.rec().PaidThisYear + alias.rec().PaidThisYear;
    if (vendors.tryUpdate() != 0) {
        transaction.reportFailure(" Saving APVendor");
        return false;
    }
    // The delete waits until the sums are saved; if it fails, the step answers false and the merge
    // is not committed.
    if (alias.tryRemove() != 0) {
        transaction.reportFailure(" Deleting APVendorAlias");
        return false;
    }
    return true;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the pointer kept in
// MergeSteps stays valid. The order matters to vendorMergeAllowed, which takes GLBANK by its
// index.
const std::vector<MergeReference>& vendorMergeReferences()
{
    // Of the 27 entries, APINV and GLTRANS count progress by row and the other 25 once each, so a
    // change here must be matched in VendorMergeOnceSteps. Where an entry lists several fields,
    // each is tested on its own: a purchase order naming the second vendor in two of its three is
    // written once, with both changed. NOTES and IMAGES rows count only when their owner field
    // names the vendor kind, and NOTES keeps the id as text.
    static const std::vector<MergeReference> references = {
        mergeReference(data::APINV::def(), {"VendorID"}, " Saving APInv", true),
        mergeReference(data::APINVB::def(), {"VendorID"}, " Saving APInvB"),
        mergeReference(data::APLIEN::def(), {"VendorID"}, " Saving APLien"),
        mergeReference(data::APVOID::def(), {"VendorID"}, " Saving APVoid"),
        mergeReference(data::ARINV::def(), {"ShipToVendor"}, " Saving ARInv"),
        mergeReference(data::ARINVB::def(), {"ShipToVendor"}, " Saving ARInvB"),
        mergeReference(data::ARSHIPTO::def(), {"VendorID"}, " Saving ARShipTo"),
        mergeReference(data::CONTACT::def(), {"VendorID"}, " Saving Contact"),
        mergeReference(data::EXPIRE::def(), {"VendorID"}, " Saving Expire"),
        mergeReference(data::GLBANK::def(), {"VendorID"}, " Saving GLBank"),
        mergeReference(data::GLTRANS::def(), {"VendorID"}, " Saving GLTrans", true),
        mergeReference(data::GLLOAN::def(), {"VendorID"}, " Saving GLLoan"),
        mergeReference(data::GLTRANSB::def(), {"VendorID"}, " Saving GLTransB"),
        mergeReference(data::GLTRANSGROUP::def(), {"VendorID"}, " Saving GLTransGroup"),
        mergeReference(data::INVENDOR::def(), {"VendorID"}, " Saving INVendor"),
        mergeReference(data::JCCOD::def(), {"VendorID"}, " Saving JCCOD"),
        mergeReference(data::JCCOST::def(), {"VendorNo"}, " Saving JCCost"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "APVendor", true, " Saving Notes"),
        mergeReference(data::POMASTER::def(), {"VENDORID", "ShipToVendor", "OpenVendorID"}, " Saving POMaster"),
        mergeReference(data::PREMPD::def(), {"APVendorID", "MatchAPVendorID"}, " Saving PREmpD"),
        mergeReference(data::PRLOCAL::def(), {"APVendor"}, " Saving PRLocal"),
        mergeReference(data::PRDED::def(), {"APVendorID", "MatchAPVendorID"}, " Saving PRDed"),
        mergeReference(data::PRUNDET::def(), {"VendorID"}, " Saving PRUnDet"),
        mergeReference(data::PHONE::def(), {"VendorID"}, " Saving Phone"),
        ownedMergeReference(data::IMAGES::def(), "NumericID", "Type", "Vendor", false, " Saving Images"),
        mergeReference(data::SYSTEMS::def(), {"FederalAPVendor", "SocSecAPVendor", "MedicareAPVendor", "FUTAAPVendor"},
                        " Saving Systems"),
        mergeReference(data::PRSTATE::def(),
                        {"WithholdingAPVendor", "SDIAPVendor", "WCAPVendor", "UnempAPVendor", "LBAPVendor"},
                        " Saving PRState"),
    };
    return references;
}

bool MergeVendors(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress)
{
    // A refused pair leaves here before a transaction exists, so nothing has to be undone.
    if (!vendorMergeAllowed(session, first, second))
        return false;
    MergeSteps steps;
    steps.references = &vendorMergeReferences();
    steps.recordTables = {&data::APVENDOR::def()};
    steps.onceSteps = VendorMergeOnceSteps;
    // Both steps capture the arguments by reference, which holds because runMerge calls them
    // before it returns.
    steps.beforeWalk = [&](UtilityTransaction& transaction) {
        return dropSecondVendorsItemRows(session, first, second, transaction);
    };
    steps.fold = [&](UtilityTransaction& transaction) { return foldSecondVendor(session, first, second, transaction); };
    return runMerge(session, steps, MergeId::ofNumber(first), MergeId::ofNumber(second), progress);
}

} // namespace corlane::cormisc
