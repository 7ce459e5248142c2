/*
 * Fills blank payable and receivable accounts in three walks over APINV, ARINV and ARRCPT. A blank
 * field takes the account of its vendor or customer, and the company's control account from
 * SYSTEMS when that one is missing or blank too. The walks share one defaults object, which holds
 * the control accounts and a cache of the vendors and customers looked up so far. The start of the
 * payables walk loads the control accounts, so that walk has to run before the other two.
 */
#include "cormisc/support/InvoiceAccountRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/RepairWalks.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

// Both accounts are kept as stored, blank or not; resetPayableAccount decides when to fall back to
// the control account.
struct VendorAccounts {
    std::string payable;
    std::string subcontracts;
};

// The first three fields are the control accounts. The maps also remember ids that were not found,
// so a missing vendor or customer is not looked up again for its next invoice.
struct InvoiceAccountDefaults {
    std::string payable;
    std::string subcontracts;
    std::string receivable;
    std::map<std::int64_t, std::optional<VendorAccounts>> vendors;    // nullopt: no such vendor
    std::map<std::int64_t, std::optional<std::string>> customers;     // nullopt: no such customer
};

void readControlAccounts(data::Session& session, InvoiceAccountDefaults& defaults)
{
    // Assigning a fresh object also empties both caches, so accounts edited since an earlier start
    // are read anew. If SYSTEMS gives no row, the three control accounts stay empty.
    defaults = InvoiceAccountDefaults{};
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    systems.clear();
    if (systems.setStored() != 0 || systems.next() != 0)
        return;
    defaults.payable = systems.rec().AccountsPayable.str();
    defaults.subcontracts = systems.rec().SubcontractsPayable.str();
    defaults.receivable = systems.rec().AccountsReceivableTrade.str();
}

// The reference points into the map. Later insertions leave it valid, as std::map does not move
// its elements, but readControlAccounts replaces the map and ends its life.
const std::optional<VendorAccounts>& vendorAccounts(data::Session& session, InvoiceAccountDefaults& defaults,
                                                    std::int64_t vendorId)
{
    const auto cached = defaults.vendors.find(vendorId);
    if (cached != defaults.vendors.end())
        return cached->second;
    // Stays nullopt when the fetch fails, and is cached in that state as well.
    std::optional<VendorAccounts> accounts;
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendorId);
    if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0)
        accounts = VendorAccounts{vendors.rec().APAccount.str(), vendors.rec().SPAccount.str()};
    return defaults.vendors.emplace(vendorId, std::move(accounts)).first->second;
}

// Answers by value and resolves the fallback here, unlike vendorAccounts, so both receivable walks
// can assign the result directly.
std::string customerAccount(data::Session& session, InvoiceAccountDefaults& defaults, std::int64_t customerId)
{
    auto cached = defaults.customers.find(customerId);
    if (cached == defaults.customers.end()) {
        std::optional<std::string> account;
        data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
            account = customers.rec().ARAccount.str();
        cached = defaults.customers.emplace(customerId, std::move(account)).first;
    }
    // The customer's own value is cached, not the fallback. An unknown customer and one whose
    // account is all spaces both end at the receivable control account.
    if (!cached->second || cached->second->find_first_not_of(' ') == std::string::npos)
        return defaults.receivable;
    return *cached->second;
}

// An empty text counts as blank too, because no character other than a space is found in it.
bool blankAccount(std::string_view account)
{
    return account.find_first_not_of(' ') == std::string_view::npos;
}

// The type decides which field matters: "T" looks at APAccount, "S" at SPAccount. A "T" invoice
// with a blank SPAccount but a filled APAccount is left alone, as is an invoice of another type.
RowVerdict resetPayableAccount(data::Session& session, InvoiceAccountDefaults& defaults, data::APINV::Record& invoice)
{
    const std::string type(invoice.Type.clip());
    const bool trade = type == "T" && blankAccount(invoice.APAccount.clip());
    const bool subcontract = type == "S" && blankAccount(invoice.SPAccount.clip());
    if (!trade && !subcontract)
        return RowVerdict::Leave;
    const std::optional<VendorAccounts>& vendor = vendorAccounts(session, defaults, invoice.VendorID);
    // For an "S" invoice whose vendor has a payable account but a blank subcontract account, this
    // gives the blank one, and the next step takes the subcontracts control account, not the
    // vendor's payable account.
    std::string account = vendor ? (trade ? vendor->payable : vendor->subcontracts) : std::string();
    if (blankAccount(account))
        account = trade ? defaults.payable : defaults.subcontracts;
    if (trade)
        invoice.APAccount = account;
    else
        invoice.SPAccount = account;
    return RowVerdict::Write;
}

} // namespace

RepairDescriptor invoiceAccountsRepair()
{
    // The lambdas hold this by shared pointer, so it lives as long as the descriptor's walks do,
    // after this function has returned.
    auto defaults = std::make_shared<InvoiceAccountDefaults>();
    RepairDescriptor repair;
    repair.title = "50. Reset AP Account and AR Account in Invoices";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Resetting Values";
    repair.confirmation.text = "This procedure will find find AP and AR Invoices.|that are missing the APAccount or "
                               "ARAccount. It|will reset these values to the correct default.|Are you sure you want "
                               "to proceed?";
    repair.taken = {&data::APINV::def(), &data::ARINV::def(), &data::ARRCPT::def()};
    repair.read = {&data::APVENDOR::def(), &data::ARCUST::def(), &data::SYSTEMS::def()};
    RepairWalk payables = repairWalkInFileOrder<data::APINV>(
        " Saving APInv", [defaults](data::Session& session, data::APINV::Record& invoice) {
            return resetPayableAccount(session, *defaults, invoice);
        });
    // The walk's own start is kept and called after the accounts are read; without that call the
    // replacement would drop the walk's positioning.
    const auto start = payables.start;
    payables.start = [defaults, start](data::Session& session) {
        readControlAccounts(session, *defaults);
        return start(session);
    };
    RepairWalk invoices = repairWalkInFileOrder<data::ARINV>(
        " Saving ARInv", [defaults](data::Session& session, data::ARINV::Record& invoice) {
            if (!blankAccount(invoice.ARAccount.clip()))
                return RowVerdict::Leave;
            invoice.ARAccount = customerAccount(session, *defaults, invoice.CustomerID);
            return RowVerdict::Write;
        });
    RepairWalk receipts = repairWalkInFileOrder<data::ARRCPT>(
        " Saving ARRcpt", [defaults](data::Session& session, data::ARRCPT::Record& receipt) {
            if (!blankAccount(receipt.ARAccount.clip()))
                return RowVerdict::Leave;
            receipt.ARAccount = customerAccount(session, *defaults, receipt.CUSTOMERID);
            return RowVerdict::Write;
        });
    repair.walks = {payables, invoices, receipts};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [](const RepairTally& tally) {
        return "The program has found and fixed " + std::to_string(tally.fixed) + "|Invoice and Receipt records.";
    };
    return repair;
}

} // namespace corlane::cormisc
