/*
 * Translates customer ids on invoices, their receipt links and receipts, using pairs read from a
 * settings file. The precheck loads the pairs into an object shared with both walks, so it has to
 * run before them. Each walk chooses a section of pairs by the record's own number and leaves the
 * row alone when the id does not change. Links have no walk of their own: they are rewritten as
 * part of writing their invoice.
 */
#include "cormisc/support/CustomerMergeRepair.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// Both bounds are inclusive: invoices up to 243 use the first section, 244 to 395 the second, and
// 396 onward stay unchanged. Receipts split the same way after 96 and after 169.
constexpr std::int64_t InvoiceFirstBound = 243;
constexpr std::int64_t InvoiceSecondBound = 395;
constexpr std::int64_t ReceiptFirstBound = 96;
constexpr std::int64_t ReceiptSecondBound = 169;

// The whole text must be one number once outer blanks are gone: " 12 " gives 12, while "12a", an
// empty text or a value too large for 64 bits gives nothing. A leading minus is accepted, a
// leading plus is not.
std::optional<std::int64_t> customerMergeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::vector<std::pair<std::int64_t, std::int64_t>> customerMergeSection(const IniFile& settings,
                                                                         std::string_view section)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const std::string& key : settings.keys(section)) {
        const std::optional<std::int64_t> wrong = customerMergeNumber(key);
        const std::optional<std::int64_t> right = customerMergeNumber(settings.get(section, key));
        // A line with an unreadable half is dropped without a message, and the other lines still
        // count. The order of the keys is kept because the lookup takes the first match.
        if (wrong && right)
            pairs.emplace_back(*wrong, *right);
    }
    return pairs;
}

// Tells what the repair does; without pairs tells that instead and stops it.
bool announceCustomerMerge(data::Session& session, CustomerIdPairs& pairs)
{
    const std::filesystem::path file = customerIdMergeFile(session);
    // Fills the caller's object, which the walks read later.
    pairs = readCustomerIdPairs(file);
    Message message;
    if (pairs.empty()) {
        message.text = "No customer id pairs are set up in " + file.filename().string() + ".|Nothing was changed.";
        message.icon = MessageIcon::Information;
        session.context().messages().ask(message);
        return false;
    }
    message.text = "This will correct Customer ID numbers on invoices imported previously.";
    session.context().messages().ask(message);
    return true;
}

// The first failed write's code; 0 when every link moved.
int moveReceiptLinks(data::Session& session, std::uint32_t invoiceId, std::int32_t customerId)
{
    // The ids are gathered before anything is written, because the same table access is then
    // cleared, fetched and updated, which would disturb the read through the invoice's links.
    std::vector<std::uint32_t> linkIds;
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    links.clear();
    links.rec().InvoiceID = invoiceId;
    if (links.setPrefix(data::ARINVREC::KeyInvoiceID, 1) == 0) {
        while (links.next() == 0)
            linkIds.push_back(links.rec().RECORDID);
    }
    for (const std::uint32_t id : linkIds) {
        links.clear();
        links.rec().RECORDID = id;
        // A link that can no longer be fetched is passed over and does not count as a failure.
        if (links.tryFetch(data::ARINVREC::KeyRecordID) != 0)
            continue;
        links.rec().CustomerID = customerId;
        if (const int code = links.tryUpdate())
            return code;
    }
    return 0;
}

} // namespace

// The id is looked up once and the result is not translated again: with 5=7 and 7=9 in a section,
// 5 becomes 7. An id without a pair comes back unchanged, which the walks take as nothing to
// write.
std::int64_t RemapCustomerID(const CustomerIdPairs& pairs, std::int64_t recordId, std::int64_t firstBound,
                             std::int64_t secondBound, std::int64_t customerId)
{
    if (recordId > secondBound)
        return customerId;
    const auto& section = recordId <= firstBound ? pairs.first : pairs.second;
    for (const auto& [wrong, right] : section) {
        if (wrong == customerId)
            return right;
    }
    return customerId;
}

CustomerIdPairs readCustomerIdPairs(const std::filesystem::path& file)
{
    const IniFile settings(file);
    CustomerIdPairs pairs;
    pairs.first = customerMergeSection(settings, "First");
    pairs.second = customerMergeSection(settings, "Second");
    return pairs;
}

std::filesystem::path customerIdMergeFile(data::Session& session)
{
    std::string folder(session.globals().DATAPATH.clip());
    return std::filesystem::path(folder) / "CustomerIdMerge.ini";
}

RepairDescriptor customerMergeRepair()
{
    // Shared by the precheck and both row functions, so the pairs live as long as the description
    // that holds them.
    auto pairs = std::make_shared<CustomerIdPairs>();
    RepairDescriptor repair;
    repair.title = "47. Merge Customer Records";
    repair.precheck = [pairs](data::Session& session) { return announceCustomerMerge(session, *pairs); };
    // ARINVREC is listed although no walk reads it, since writing an invoice also writes its
    // links.
    repair.taken = {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARINVREC::def()};
    RepairWalk invoices = repairWalkInFileOrder<data::ARINV>(
        " Saving ARInv", [pairs](data::Session&, data::ARINV::Record& invoice) {
            const std::int64_t right = RemapCustomerID(*pairs, invoice.InvoiceID, InvoiceFirstBound,
                                                       InvoiceSecondBound, invoice.CustomerID);
            // Compared as 64-bit values, so the unsigned field is widened and not mixed with a
            // signed one.
            if (right == static_cast<std::int64_t>(invoice.CustomerID))
                return RowVerdict::Leave;
            invoice.CustomerID = static_cast<std::uint32_t>(right);
            return RowVerdict::Write;
        });
    // An invoice and its receipt links change together: a link that cannot be written leaves the
    // invoice as it was.
    auto linkFailed = std::make_shared<bool>(false);
    // Replaces the walk's own write step. The flag is reset for each invoice and set only by a
    // link failure, so a failed invoice update returns with it false.
    invoices.write = [linkFailed](data::Session& session) {
        *linkFailed = false;
        data::Table<data::ARINV>& table = session.access<data::ARINV>();
        if (const int code = table.tryUpdate())
            return code;
        const int code =
            moveReceiptLinks(session, table.rec().InvoiceID, static_cast<std::int32_t>(table.rec().CustomerID));
        *linkFailed = code != 0;
        return code;
    };
    // The flag tells which table the failed write belonged to, as the error code alone does not.
    invoices.failureText = [linkFailed](data::Session& session) {
        return session.errorText() + (*linkFailed ? " Saving ARInvRec" : " Saving ARInv");
    };
    RepairWalk receipts = repairWalkInFileOrder<data::ARRCPT>(
        " Saving ARRcpt", [pairs](data::Session&, data::ARRCPT::Record& receipt) {
            const std::int64_t right = RemapCustomerID(*pairs, receipt.ReceiptNumber, ReceiptFirstBound,
                                                       ReceiptSecondBound, receipt.CUSTOMERID);
            if (right == receipt.CUSTOMERID)
                return RowVerdict::Leave;
            receipt.CUSTOMERID = static_cast<std::int32_t>(right);
            return RowVerdict::Write;
        });
    // The walks are copied here, so the replaced write and failure text must be in place
    // beforehand.
    repair.walks = {invoices, receipts};
    repair.completion.text = [](const RepairTally&) { return std::string("Process Complete"); };
    return repair;
}

} // namespace corlane::cormisc
