#include "cormisc/support/ReceivablesAccountRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace {

void tellReceivablesAccountNotSaved(data::Session& session, const char* step)
{
    Message failure;
    failure.text = session.errorText() + step;
    session.context().messages().ask(failure);
}

// The account of the first line of the journal whose description is one of `descriptions`.
std::optional<std::string> journalLineAccount(data::Session& session, const Decimal& journal,
                                              std::initializer_list<std::string_view> descriptions)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().JournalNo = journal;
    if (lines.setPrefix(data::GLTRANS::KeyJournalNo, 1) != 0)
        return std::nullopt;
    while (lines.next() == 0) {
        const std::string_view description = lines.rec().Description.clip();
        for (const std::string_view wanted : descriptions) {
            if (description == wanted)
                return lines.rec().AccountNumber.str();
        }
    }
    return std::nullopt;
}

// Sets the posted invoices' accounts; answers the account of the last one that found one.
std::optional<std::string> retrieveInvoiceAccounts(data::Session& session, std::uint32_t customerId)
{
    std::vector<std::uint32_t> invoiceIds;
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    invoices.clear();
    invoices.rec().CustomerID = customerId;
    if (invoices.setPrefix(data::ARINV::KeyCustomerID, 1) == 0) {
        while (invoices.next() == 0) {
            if (invoices.rec().POSTEDJOURNALNO != 0)
                invoiceIds.push_back(invoices.rec().InvoiceID);
        }
    }
    std::optional<std::string> found;
    for (const std::uint32_t id : invoiceIds) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            continue;
        const std::optional<std::string> account =
            journalLineAccount(session, Decimal(invoices.rec().POSTEDJOURNALNO),
                               {"A/R Posting: Invoices", "A/R Posting: Progess Billing", "Final Retention Billing"});
        if (!account)
            continue;
        if (invoices.rec().ARAccount.str() != *account) {
            invoices.rec().ARAccount = *account;
            if (invoices.tryUpdate() != 0)
                tellReceivablesAccountNotSaved(session, " Saving ARInv");
        }
        found = invoices.rec().ARAccount.str();
    }
    return found;
}

void retrieveReceiptAccounts(data::Session& session, std::int32_t customerId)
{
    std::vector<std::int32_t> receiptNumbers;
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().CUSTOMERID = customerId;
    if (receipts.setPrefix(data::ARRCPT::KeyCustomerID, 1) == 0) {
        while (receipts.next() == 0) {
            if (receipts.rec().GLTID != 0)
                receiptNumbers.push_back(receipts.rec().ReceiptNumber);
        }
    }
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    for (const std::int32_t number : receiptNumbers) {
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        if (receipts.tryFetch(data::ARRCPT::KeyReceiptNumber) != 0)
            continue;
        lines.clear();
        lines.rec().RecordID = receipts.rec().GLTID;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            continue;
        const std::optional<std::string> account = journalLineAccount(
            session, Decimal(lines.rec().JournalNo), {"RCPTS: A/R Trade", "Progress Billing Receipt"});
        if (!account || receipts.rec().ARAccount.str() == *account)
            continue;
        receipts.rec().ARAccount = *account;
        if (receipts.tryUpdate() != 0)
            tellReceivablesAccountNotSaved(session, " Saving ARRcpt");
    }
}

RowVerdict retrieveCustomerAccounts(data::Session& session, data::ARCUST::Record& customer)
{
    const std::optional<std::string> found = retrieveInvoiceAccounts(session, customer.CUSTOMERID);
    retrieveReceiptAccounts(session, static_cast<std::int32_t>(customer.CUSTOMERID));
    if (!found || customer.ARAccount.str() == *found)
        return RowVerdict::Leave;
    customer.ARAccount = *found;
    return RowVerdict::Write;
}

RepairDescriptor buildRetrieveReceivablesAccountsRepair()
{
    RepairDescriptor repair;
    repair.title = "31. Retrieve AR Accounts";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Retrieve Accounts?";
    repair.confirmation.text = "This program will retrieve correct AR Account information for |posted AR Invoices and "
                               "Receipts.||Proceed?";
    repair.taken = {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARCUST::def()};
    repair.read = {&data::GLTRANS::def()};
    repair.walks = {repairWalkInFileOrder<data::ARCUST>(" Saving ARCust", retrieveCustomerAccounts)};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

} // namespace

const RepairDescriptor& retrieveReceivablesAccountsRepair()
{
    static const RepairDescriptor repair = buildRetrieveReceivablesAccountsRepair();
    return repair;
}

} // namespace corlane::cormisc
