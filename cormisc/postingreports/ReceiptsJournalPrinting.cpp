/*
 * Prints the receipts that a posting run has left with the mark 2 and turns that mark into 1. The
 * receipts are first listed completely and sorted by name; a printer object then reads each one
 * again, fills a board of named fields and prints the bands that fit the number of invoices paid.
 * Customers, invoice figures and the grand totals are kept in the printer across receipts. Marks
 * are written in groups, so a last call of markReported must follow the last receipt before the
 * grand totals print.
 */
#include "cormisc/postingreports/ReceiptsJournalPrinting.h"

#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/postingreports/FollowingGroupWalk.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "cormisc/postingreports/ReportFieldBoard.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/CSAUTH.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

namespace {

// The two values of Posted that matter here: 2 selects a receipt for the journal, and 1 is written
// once it has been read for printing, so a later selection passes it over.
constexpr std::uint8_t ReceiptPostedByRun = 2;
constexpr std::uint8_t ReceiptReported = 1;
// Upper limit of the line counter. Beyond it no invoice line or closing band is printed, while the
// totals still include those applications.
constexpr int LastNumberedInvoiceLine = 999999;
// The mark a printed receipt takes, and how many are marked by one write.
constexpr std::array<int, 1> MarkFields = {data::ARRCPT::F::Posted};
constexpr std::size_t MarksAtOnce = 100;

// One invoice a receipt paid, as its line prints.
struct ReceiptInvoiceLine {
    ReceiptInvoiceFigures invoice;
    Decimal received{0};
    Decimal discount{0};
    Decimal retention{0};
};

// The customers as the journal has read them (a cleared row for one not on file): the journal
// writes no customer, so a customer of several receipts is read once.
using ReceiptCustomersRead = std::unordered_map<std::int32_t, data::ARCUST::Record>;

// The receipt's customer, its buffer cleared first so that one not on file prints blank.
void fetchReceiptCustomer(data::Session& session, std::int32_t customerId, ReceiptCustomersRead& read)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    // The result is left in the ARCUST buffer, which setCustomerFields reads. If the table cannot
    // be opened, the buffer is left as it was.
    if (customers.tryOpen() != 0)
        return;
    customers.clear();
    if (customerId == 0)
        return;
    const auto known = read.find(customerId);
    if (known != read.end()) {
        customers.rec() = known->second;
        return;
    }
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(customerId);
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
        customers.clear();
    // A customer not on file is kept as a cleared row, so the next receipt with the same number
    // does not search for it again.
    read.emplace(customerId, customers.rec());
}

// The invoice as stored now (this posting included); an invoice not on file prints blank and
// zero.
ReceiptInvoiceFigures readReceiptInvoiceFigures(data::Session& session, std::uint32_t invoiceId)
{
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    if (invoices.tryOpen() != 0)
        return {};
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    if (invoices.tryFetch(data::ARINV::KeyInvoiceID) != 0) {
        // Clears what the failed fetch may have left, including the id set as the key.
        invoices.clear();
        return {};
    }
    return receiptInvoiceFigures(invoices.rec());
}

// The invoices' figures as the journal has read them, or as the run that paid them last wrote
// them: the journal writes no invoice, so an invoice that several receipts paid is read once.
using ReceiptInvoicesRead = ReceiptInvoicesPaid;

// The journal's walk of the applications: the receipts of one customer mostly follow one
// another, and the journal writes no application.
using ReceiptLinkWalk = FollowingGroupWalk<data::ARINVREC, std::uint32_t>;

// The invoices the receipt paid, in the order of its links.
std::vector<ReceiptInvoiceLine> receiptInvoiceLines(data::Session& session, std::int32_t receiptNumber,
                                                    ReceiptLinkWalk& walk, ReceiptInvoicesRead& read)
{
    std::vector<ReceiptInvoiceLine> lines;
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    if (links.tryOpen() != 0)
        return lines;
    // The ids are collected beside the lines, at the same positions, so that the walk over the
    // links is finished before any invoice is read.
    std::vector<std::uint32_t> invoiceIds;
    walk.forEach(links, static_cast<std::uint32_t>(receiptNumber), [&](const data::ARINVREC::Record& link) {
        ReceiptInvoiceLine line;
        line.received = link.AmountReceived;
        line.discount = link.Discount;
        line.retention = link.RetentionReceived;
        lines.push_back(std::move(line));
        invoiceIds.push_back(link.InvoiceID);
    });
    for (std::size_t at = 0; at < lines.size(); ++at) {
        // Looks among the known figures first and reads the invoice only if it is missing. If two
        // receipts paid invoice 17, the first stores its figures and the second takes them from
        // the map. Blank figures of an invoice not on file are stored in the same way.
        auto known = read.find(invoiceIds[at]);
        if (known == read.end())
            known = read.emplace(invoiceIds[at], readReceiptInvoiceFigures(session, invoiceIds[at])).first;
        lines[at].invoice = known->second;
    }
    return lines;
}

// The journal's running figures and the printing of one receipt at a time.
class ReceiptsJournalPrinter {
public:
    ReceiptsJournalPrinter(report::Report& page, data::Session& session, const ReceiptInvoicesPaid* paid)
        : page_(page), session_(session)
    {
        // Starts from a copy of the run's figures, so invoices read later are added here without
        // changing the caller's map.
        if (paid != nullptr)
            invoicesRead_ = *paid;
    }

    // Reads one receipt, queues it for marking and prints it in the form its MiscReceipt flag asks
    // for. Answers false only when the receipt could not be read, and the caller then does not
    // count it.
    bool printReceipt(std::int32_t receiptNumber)
    {
        data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
        // A receipt that cannot be read again stays unmarked and prints nothing.
        if (receiptReads_.read(receipts, receiptNumber) != 0)
            return false;
        receipts.rec().Posted = ReceiptReported;
        toMark_.push_back(receipts.rowId());
        // Of 250 receipts, for example, the first 200 are marked here in two writes, and the last
        // 50 wait for the caller's closing call of markReported.
        if (toMark_.size() == MarksAtOnce)
            markReported();
        // A copy, so that the printing below does not depend on what happens to the table's buffer
        // in the meantime.
        const data::ARRCPT::Record receipt = receipts.rec();
        setReceiptFields(receipt);
        if (receipt.MiscReceipt == 0)
            printAppliedReceipt(receipt);
        else if (receipt.MiscReceipt == 1)
            printMiscReceipt(receipt);
        board_.print(page_, "SPACE");
        return true;
    }

    // The receipts printed since the last marking are marked reported, their mark only, by one
    // write of many rows; when it fails each is marked alone. A receipt that cannot be marked
    // stays as it is, unnamed, and the buffer keeps the mark it held.
    void markReported()
    {
        if (toMark_.empty())
            return;
        data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
        // The current receipt's mark is put back at the end, since the buffer is only borrowed to
        // carry the new value into the write.
        const std::uint8_t held = receipts.rec().Posted;
        receipts.rec().Posted = ReceiptReported;
        if (receipts.tryUpdateFieldsOfRows(MarkFields, toMark_) != 0) {
            // Marking the rows one by one moves the table to each of them, so the current row is
            // noted here and taken up again after the loop. A failure on one row does not stop the
            // others.
            const std::int64_t current = receipts.rowId();
            for (const std::int64_t row : toMark_) {
                receipts.manager().adoptRow(row, true);
                (void)receipts.tryUpdateFields(MarkFields);
            }
            receipts.manager().adoptRow(current, true);
        }
        receipts.rec().Posted = held;
        toMark_.clear();
    }

    // Prints the sums gathered by printAppliedReceipt and printMiscReceipt, so it has to come
    // after the last receipt.
    void printGrandTotals()
    {
        board_.setValue("GRANDAMOUNT", grandAmount_);
        board_.setValue("GRANDDISCRET", grandDiscountRetention_);
        board_.setValue("GRANDCREDITCARDFEES", grandCardFees_);
        board_.setValue("GRANDUNREC", grandUnreconciled_);
        board_.setValue("GRANDDETRECIEVE", grandReceived_);
        board_.setValue("GRANDDETDISC", grandLineDiscounts_);
        board_.setValue("GRANDREMAINING", grandRemaining_);
        board_.print(page_, "GRANDTOTALS");
    }

private:
    // Fills the board with what both kinds of receipt show. It must run before either of them
    // prints, as it also sets discountOrRetention_, which both add to the grand totals.
    void setReceiptFields(const data::ARRCPT::Record& receipt)
    {
        board_.setText("ARR:DepositRef", receipt.DepositRef.str());
        board_.setValue("ARR:ReceiptDate", Decimal(receipt.RECEIPTDATE));
        board_.setValue("ARR:Amount", Decimal(receipt.Amount));
        board_.setText("ARR:ReceiptNumber", std::to_string(receipt.ReceiptNumber));
        board_.setValue("ARR:CreditCardFee", Decimal(receipt.CreditCardFee));
        board_.setText("ARR:Description", receipt.Description.str());
        board_.setValue("ARR:CustomerID", Decimal(receipt.CUSTOMERID));
        board_.setText("RECEIVEDBYSTRING",
                       receiptPaidByText(session_, receipt.ReceiptNumber, receipt.CheckNumber.str()));
        // Only a flag of exactly 1 shows the retention; with any other value the receipt's
        // discount is shown under "Discount:".
        const bool retention = receipt.RetentionFlag == 1;
        discountOrRetention_ = retention ? Decimal(receipt.Retention) : Decimal(receipt.Discount);
        board_.setText("RCPTDISCRETSTRG", retention ? "Retention:" : "Discount:");
        board_.setValue("RCPTDISCRET", discountOrRetention_);
    }

    // Takes the customer from the ARCUST buffer, so fetchReceiptCustomer must have been called for
    // this receipt just before; otherwise the previous customer's name would print.
    void setCustomerFields()
    {
        const data::ARCUST::Record& customer = session_.rec<data::ARCUST>();
        board_.setText("ARC:CustomerName", customer.CustomerName.str());
        board_.setValue("ARC:CustomerID", Decimal(customer.CUSTOMERID));
        board_.setText("ARC:Phone", customer.Phone.str());
    }

    // The totals are summed before any line prints, because the closing band, and with it the
    // unreconciled amount, needs the sums of all lines. The grand totals are raised at the end.
    void printAppliedReceipt(const data::ARRCPT::Record& receipt)
    {
        fetchReceiptCustomer(session_, receipt.CUSTOMERID, customersRead_);
        setCustomerFields();
        const std::vector<ReceiptInvoiceLine> lines = receiptInvoiceLines(session_, receipt.ReceiptNumber, linkWalk_, invoicesRead_);
        Decimal received(0);
        Decimal remaining(0);
        Decimal discounts(0);
        Decimal retentions(0);
        for (const ReceiptInvoiceLine& line : lines) {
            received = received + line.received;
            remaining = remaining + line.invoice.remaining;
            discounts = discounts + line.discount;
            retentions = retentions + line.retention;
        }
        // The receipt's own discount counts here whatever its retention flag says.
        const Decimal unreconciled = (Decimal(receipt.Amount) + receipt.Discount) - (received + discounts);
        const Decimal lineDiscounts = discounts + retentions;
        // Example: a receipt of 1000 with a discount of 20, whose lines received 900 and took
        // discounts of 20, leaves 1020 - 920 = 100 unreconciled. Retentions on the lines do not
        // enter this figure.
        board_.setValue("UNRECONCILED", unreconciled);
        board_.setValue("TOTALRECEIVED", received);
        board_.setValue("TOTALDESCRET", lineDiscounts);
        board_.setValue("TOTALREMAINING", remaining);

        // The counter starts at 1 and is one more than the lines printed so far. After the loop it
        // therefore tells the closing band how many receipt rows are still to come: no lines leave
        // 1, two lines leave 3.
        int counter = 1;
        for (const ReceiptInvoiceLine& line : lines) {
            printInvoiceLine(line, counter);
            if (counter <= LastNumberedInvoiceLine)
                ++counter;
        }
        printClosingBand(counter);

        grandAmount_ = grandAmount_ + receipt.Amount;
        grandDiscountRetention_ = grandDiscountRetention_ + discountOrRetention_;
        grandCardFees_ = grandCardFees_ + receipt.CreditCardFee;
        grandUnreconciled_ = grandUnreconciled_ + unreconciled;
        grandReceived_ = grandReceived_ + received;
        grandLineDiscounts_ = grandLineDiscounts_ + lineDiscounts;
        grandRemaining_ = grandRemaining_ + remaining;
    }

    void printInvoiceLine(const ReceiptInvoiceLine& line, int counter)
    {
        Decimal shown(0);
        std::string mark;
        // A line has room for one figure and its letter, and a discount comes before a retention.
        // With a discount of 5 and a retention of 20 it shows 5 and D; with neither, zero and no
        // letter.
        if (!line.discount.isZero()) {
            shown = line.discount;
            mark = "D";
        } else if (!line.retention.isZero()) {
            shown = line.retention;
            mark = "R";
        }
        board_.setText("ARI:InvoiceNo", line.invoice.invoiceNo);
        board_.setText("ARI:JobID", line.invoice.jobId);
        board_.setValue("AMOUNTRECEIVED", line.received);
        board_.setValue("DISCRETN", shown);
        board_.setText("DR", mark);
        board_.setValue("REMAINING", line.invoice.remaining);
        if (counter > LastNumberedInvoiceLine)
            return;
        // The first four lines carry receipt rows 1 to 4 at their left. The fifth and all later
        // ones use INVOICE5, which has none.
        board_.print(page_, "INVOICE" + std::to_string(std::min(counter, 5)));
    }

    void printClosingBand(int counter)
    {
        if (counter > LastNumberedInvoiceLine)
            return;
        static const char* const closing[] = {"TOTALON1", "TOTALON2", "TOTALON3", "TOTALON4", "TOTALAFTER4"};
        // The counter is one more than the invoice lines, so no lines pick TOTALON1, two lines
        // (counter 3) pick TOTALON3, and four or more pick TOTALAFTER4.
        board_.print(page_, closing[std::min(counter, 5) - 1]);
        board_.print(page_, "SPACE");
    }

    void printMiscReceipt(const data::ARRCPT::Record& receipt)
    {
        std::string name;
        // With a customer number the name comes from the customer file, and is blank if the
        // customer is not on file. Without one it is the payer's name, or a fixed text if that is
        // empty too.
        if (receipt.CUSTOMERID != 0) {
            fetchReceiptCustomer(session_, receipt.CUSTOMERID, customersRead_);
            name = session_.rec<data::ARCUST>().CustomerName.str();
        } else {
            // The number 0 only clears the customer buffer, so the phone of an earlier customer
            // does not appear on this receipt.
            fetchReceiptCustomer(session_, 0, customersRead_);
            name = receipt.PayerName.str();
            if (name.empty())
                name = "Miscellaneous Receipt";
        }
        setCustomerFields();
        board_.setText("CUSTOMERNAME", sub(name, 1, 30));
        // A receipt without a job shows its credit account followed by A, so account 4010 prints
        // as 4010A. One for job 1042 prints as J 1042.
        board_.setText("MISCACCOUNT", receipt.JobID.empty() ? receipt.CreditAccount.str() + "A"
                                                            : "J " + receipt.JobID.str());
        // The band shows the unreconciled row too, and the board still holds the figure of the
        // last applied receipt, so it is set to zero here.
        board_.setValue("UNRECONCILED", Decimal(0));
        // Both, whatever the retention flag says.
        const Decimal discounts = Decimal(receipt.Discount) + receipt.Retention;
        grandAmount_ = grandAmount_ + receipt.Amount;
        grandDiscountRetention_ = grandDiscountRetention_ + discountOrRetention_;
        grandCardFees_ = grandCardFees_ + receipt.CreditCardFee;
        // A miscellaneous receipt pays no invoices, so its whole amount counts as received. It
        // adds nothing to the unreconciled and remaining totals.
        grandReceived_ = grandReceived_ + receipt.Amount;
        grandLineDiscounts_ = grandLineDiscounts_ + discounts;
        board_.print(page_, "MISCRECEIPT");
    }

    report::Report& page_;
    data::Session& session_;
    // Holds the field values between prints. A field not set again keeps the value of the receipt
    // before, which is why every receipt fills the fields its bands show.
    ReportFieldBoard board_;
    ReceiptInvoicesRead invoicesRead_;
    ReceiptCustomersRead customersRead_;
    // Of each application only what the receipt's lines take is read.
    static constexpr std::array<int, 4> LinkFields = {data::ARINVREC::F::InvoiceID, data::ARINVREC::F::AmountReceived,
                                                      data::ARINVREC::F::Discount,
                                                      data::ARINVREC::F::RetentionReceived};
    ReceiptLinkWalk linkWalk_{data::ARINVREC::KeyReceiptNumber, &data::ARINVREC::Record::ReceiptNumber, LinkFields};
    // The receipts in journal order: those of one customer mostly follow one another.
    FollowingRowRead<data::ARRCPT, std::int32_t> receiptReads_{data::ARRCPT::KeyReceiptNumber,
                                                               &data::ARRCPT::Record::ReceiptNumber};
    // The row ids of the receipts printed and not yet marked reported.
    std::vector<std::int64_t> toMark_;
    // The current receipt's discount or retention, as setReceiptFields chose it. The members after
    // it are running sums over the whole journal.
    Decimal discountOrRetention_{0};
    Decimal grandAmount_{0};
    Decimal grandDiscountRetention_{0};
    Decimal grandCardFees_{0};
    Decimal grandUnreconciled_{0};
    Decimal grandReceived_{0};
    Decimal grandLineDiscounts_{0};
    Decimal grandRemaining_{0};
};

} // namespace

// Lists the receipts to print, ordered by the customer's or payer's name. If the receipts cannot
// be opened or walked, the list is empty. Nothing is marked here: Posted is the key of the walk,
// and changing it on the way would disturb the walk.
std::vector<ReceiptsJournalEntry> selectReceiptsJournal(data::Session& session)
{
    std::vector<ReceiptsJournalEntry> entries;
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    if (receipts.tryOpen() != 0)
        return entries;
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    // The journal can do without the customer file: if it cannot be opened, the names stay blank
    // and the receipts are still listed.
    const bool customersOpen = customers.tryOpen() == 0;
    std::unordered_map<std::int32_t, std::string> customerNames;
    receipts.clear();
    receipts.rec().Posted = ReceiptPostedByRun;
    // Of each receipt only what orders the journal is read: the receipt is read whole when printed.
    static constexpr std::array<int, 3> Fields = {data::ARRCPT::F::ReceiptNumber, data::ARRCPT::F::CUSTOMERID,
                                                  data::ARRCPT::F::PayerName};
    if (receipts.set(data::ARRCPT::KeyPosted) != 0 || receipts.narrowWalk(Fields) != 0)
        return entries;
    const data::ARRCPT::Record& receipt = receipts.rec();
    // The walk starts at the first receipt with the run's mark and ends at the first one with
    // another mark, or at the end of the table.
    while (receipts.tryNext() == 0 && receipt.Posted == ReceiptPostedByRun) {
        ReceiptsJournalEntry entry;
        if (receipt.CUSTOMERID != 0) {
            auto known = customerNames.find(receipt.CUSTOMERID);
            // Each customer is looked up once. A name that was not found is stored as blank and
            // not searched for again.
            if (known == customerNames.end()) {
                std::string name;
                if (customersOpen) {
                    customers.clear();
                    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(receipt.CUSTOMERID);
                    if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
                        name = customers.rec().CustomerName.str();
                }
                known = customerNames.emplace(receipt.CUSTOMERID, sub(name, 1, 30)).first;
            }
            entry.name = known->second;
        } else {
            entry.name = sub(receipt.PayerName.str(), 1, 30);
        }
        // Counts from 1 in the order of the walk and is set before sorting, so it still tells
        // where the receipt stood originally.
        entry.entryOrder = static_cast<int>(entries.size()) + 1;
        entry.receiptNumber = receipt.ReceiptNumber;
        entries.push_back(std::move(entry));
    }
    // The sort is stable, so receipts under one name keep the order of the walk. Baker, Adams,
    // Baker with entry orders 1, 2, 3 become 2, 1, 3. Names are compared by their first 30
    // characters, and blank ones come first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ReceiptsJournalEntry& a, const ReceiptsJournalEntry& b) { return a.name < b.name; });
    return entries;
}

std::string receiptPaidByText(data::Session& session, std::int32_t receiptNumber, const std::string& checkNumber)
{
    // A blank check number ends the matter before any card is looked up, so such a receipt prints
    // no payment text.
    if (clip(checkNumber).empty())
        return {};
    data::Table<data::CSAUTH>& cards = session.access<data::CSAUTH>();
    if (cards.tryOpen() == 0) {
        cards.clear();
        cards.rec().ReceiptID = receiptNumber;
        // Setting the key only positions the walk, and the next row may belong to another receipt,
        // hence the comparison. The first card row of the receipt is the one used.
        if (cards.set(data::CSAUTH::KeyReceiptID) == 0 && cards.tryNext() == 0
            && cards.rec().ReceiptID == receiptNumber) {
            const std::string number = clip(cards.rec().CardNumber.str());
            // The number 123456789 gives 6789. A number of four characters or fewer is taken
            // whole, as substr would otherwise start before the beginning.
            const std::string lastFour = number.size() > 4 ? number.substr(number.size() - 4) : number;
            return "Paid by Card: ****" + lastFour + "  Auth: " + cards.rec().AuthCode.str();
        }
    }
    // Reached when the receipt has no card row, and also when the card table cannot be opened.
    return "Paid by Check# " + clip(checkNumber);
}

std::size_t printReceiptsJournal(report::Report& page, data::Session& session, const ReceiptInvoicesPaid* paid)
{
    // The list is complete before the first receipt prints, because printing changes the mark by
    // which the receipts were selected.
    const std::vector<ReceiptsJournalEntry> entries = selectReceiptsJournal(session);
    ReceiptsJournalPrinter printer(page, session, paid);
    std::size_t listed = 0;
    for (const ReceiptsJournalEntry& entry : entries)
        if (printer.printReceipt(entry.receiptNumber))
            ++listed;
    // Writes the marks of the last, incomplete group; without it up to 99 printed receipts would
    // keep the mark 2 and be selected again.
    printer.markReported();
    // Printed even if no receipt was listed, with zeros. The returned count tells the caller
    // whether the journal had any receipts.
    printer.printGrandTotals();
    return listed;
}

Message receiptsNothingToPrint(data::Session& session)
{
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    // Counts all receipts in the table, whatever their mark, and takes 0 if the table cannot be
    // opened.
    const std::int64_t rows = receipts.tryOpen() == 0 ? receipts.records() : 0;
    Message message;
    message.text = primaryFileNote(rows);
    message.caption = NothingToPrintCaption;
    message.icon = MessageIcon::Information;
    message.buttons = "&Ok";
    return message;
}

} // namespace corlane::cormisc
