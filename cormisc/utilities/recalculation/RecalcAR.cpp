/*
 * Recalculates receivables figures in one transaction and tells how many customers changed.
 * RecalcARRun::run opens the tables, begins the transaction and calls the passes of ARPasses,
 * which work on the session's tables and hand results on through the rows they write. Wrong
 * retention links are removed before retentionBillings() sums the rest, and reconciliation() then
 * builds on the RetentionBillingsApplied that pass stored. Customer figures come as
 * comma-separated text from the values_ callback, split and parsed by the small helpers.
 */
#include "cormisc/utilities/recalculation/RecalcAR.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const ARCaption = "Recalculate A/R Balances";

// Empty elements are kept so that positions hold: "10,,5" gives three elements, and empty text
// gives a single empty one.
std::vector<std::string> valueElements(const std::string& text)
{
    std::vector<std::string> elements(1);
    for (const char c : text) {
        if (c == ',')
            elements.emplace_back();
        else
            elements.back() += c;
    }
    return elements;
}

std::string trimmedElement(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Text that does not parse as a number, an empty element included, counts as zero.
Decimal elementMoney(const std::string& text)
{
    const std::optional<Decimal> value = Decimal::parse(trimmedElement(text));
    return value ? *value : Decimal(0);
}

class ARPasses {
public:
    ARPasses(data::Session& session, UtilityProgress& progress, UtilityTransaction& transaction,
             const CustomerValues& values)
        : session_(session), progress_(progress), transaction_(transaction), values_(values)
    {
    }

    int customers();
    void retentionLinks();
    void retentionBillings();
    void reconciliation();
    void receipts();

private:
    void writeInvoice()
    {
        if (session_.access<data::ARINV>().tryUpdate() != 0)
            transaction_.reportFailure(" Saving ARInv");
    }

    data::Session& session_;
    UtilityProgress& progress_;
    UtilityTransaction& transaction_;
    const CustomerValues& values_;
};

// The whole text of CALCARVALUES is read, and its money compared exactly.
int ARPasses::customers()
{
    int changed = 0;
    data::Table<data::ARCUST>& customers = session_.access<data::ARCUST>();
    customers.setFirst(data::ARCUST::KeyCustomerID);
    while (customers.next() == 0) {
        progress_.step();
        data::ARCUST::Record& customer = customers.rec();
        std::vector<std::string> elements = valueElements(values_(customer.CUSTOMERID, 0));
        // Guarantees that indexes 0 to 4 exist: short text is padded with empty elements, which
        // read as zero, and extra ones are dropped.
        elements.resize(5);
        const Decimal balance = elementMoney(elements[0]);
        // The date arrives as a day number, so it is parsed like the money and then cut to an
        // integer.
        const Date lastDay = static_cast<Date>(elementMoney(elements[3]).toInt());
        const Decimal lastAmount = elementMoney(elements[4]);
        if (customer.CurrentBalance != balance || customer.DATELASTPAYMENT != lastDay ||
            customer.AMOUNTLASTPAYMENT != lastAmount) {
            customer.CurrentBalance = balance;
            customer.DATELASTPAYMENT = lastDay;
            customer.AMOUNTLASTPAYMENT = lastAmount;
            // Counts customers whose figures differ; run() passes the total to the end message.
            ++changed;
        }
        customers.tryUpdate(); // a customer row that cannot be written is not told
    }
    return changed;
}

// A retention link whose billing is a regular invoice goes; one whose billing is missing stays.
void ARPasses::retentionLinks()
{
    data::Table<data::ARRETREC>& links = session_.access<data::ARRETREC>();
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    links.setStored();
    while (links.next() == 0) {
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(links.rec().InvoiceID);
        // Type is looked at only after a successful fetch, since otherwise the record would not be
        // the billing of this link.
        if (invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 && invoices.rec().Type != 3)
            links.tryRemove();
    }
}

void ARPasses::retentionBillings()
{
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    data::Table<data::ARRETREC>& links = session_.access<data::ARRETREC>();
    invoices.setStored();
    while (invoices.next() == 0) {
        progress_.step();
        Decimal applied(0);
        links.clear();
        // A link carries two invoice ids: InvoiceID is the billing, as used in retentionLinks(),
        // and InvoiceReconciled is the invoice to which its amount is applied.
        links.rec().InvoiceReconciled = static_cast<std::int32_t>(invoices.rec().InvoiceID);
        links.setPrefix(data::ARRETREC::KeyInvoiceReconciled, 1);
        while (links.next() == 0)
            applied += links.rec().Amount;
        if (applied != invoices.rec().RetentionBillingsApplied) {
            invoices.rec().RetentionBillingsApplied = applied;
            writeInvoice();
        }
    }
}

// Rebuilds the reconciled amounts of each invoice from its ARINVREC links and sets the pay status
// to match, in either direction. An invoice without links gets sums of zero.
void ARPasses::reconciliation()
{
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
    invoices.setStored();
    while (invoices.next() == 0) {
        progress_.step();
        data::ARINV::Record& invoice = invoices.rec();
        Decimal received(0), settled(0), discount(0), retention(0);
        links.clear();
        links.rec().InvoiceID = invoice.InvoiceID;
        links.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
        while (links.next() == 0) {
            received += links.rec().AmountReceived;
            settled += links.rec().AmountReceived + links.rec().Discount;
            discount += links.rec().Discount;
            retention += links.rec().RetentionReceived;
        }
        bool changed = false;
        // Links that received the whole amount and also noted a discount: the discount is not
        // added to what was settled.
        if (received == invoice.Amount && !discount.isZero()) {
            // With an amount of 1000, 1000 received and a discount of 50, settled drops from 1050
            // to 1000. AmountReconciled is then 950, equal to 1000 less the discount, and that
            // side balances; with 1050 it would be 1000 and the invoice would stay open.
            settled = received;
            changed = true;
        }
        const auto store = [&changed](Decimal& field, const Decimal& value) {
            if (field != value) {
                field = value;
                changed = true;
            }
        };
        store(invoice.DiscountReconciled, discount);
        // Retention billings count as settled: 900 received plus 100 applied gives 1000 on an
        // invoice of 1000.
        store(invoice.AmountReconciled, settled + invoice.RetentionBillingsApplied - discount);
        store(invoice.RetentionReconciled, retention);
        // Reads the fields just stored, so it has to follow the three store calls. Both the amount
        // and the retention must balance for the invoice to count as paid.
        const bool open = invoice.Amount - invoice.DiscountReconciled != invoice.AmountReconciled ||
                          invoice.RetentionReconciled + invoice.RetentionBillingsApplied != invoice.Retention;
        const std::string flag(invoice.PayStatusFlag.clip());
        // Flags other than "P" and "O" are left as they are.
        if (open && flag == "P") {
            invoice.PayStatusFlag = "O";
            changed = true;
        } else if (!open && flag == "O") {
            invoice.PayStatusFlag = "P";
            changed = true;
        }
        if (changed)
            writeInvoice();
    }
}

// A receipt whose links with an amount already hold its whole discount loses its discount-only
// links, which count that discount a second time.
void ARPasses::receipts()
{
    data::Table<data::ARRCPT>& receipts = session_.access<data::ARRCPT>();
    data::Table<data::ARINVREC>& links = session_.access<data::ARINVREC>();
    const auto discountOnly = [](const data::ARINVREC::Record& link) {
        return link.AmountReceived.isZero() && !link.Discount.isZero();
    };
    receipts.setStored();
    while (receipts.next() == 0) {
        progress_.step();
        const auto number = static_cast<std::uint32_t>(receipts.rec().ReceiptNumber);
        Decimal all(0), onlyDiscount(0);
        links.clear();
        links.rec().ReceiptNumber = number;
        links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
        while (links.next() == 0) {
            all += links.rec().Discount;
            if (discountOnly(links.rec()))
                onlyDiscount += links.rec().Discount;
        }
        // Say the receipt has a discount of 50, one link holds 950 with 50 discount and another
        // only a discount of 50: 100 - 50 equals 50, so the second link goes. If the discount-only
        // link were the sole one, 50 - 50 would give 0 and it would stay.
        if (all - onlyDiscount != receipts.rec().Discount)
            continue;
        // A second walk is needed because the totals must be complete before any link may be
        // removed.
        links.clear();
        links.rec().ReceiptNumber = number;
        links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1);
        while (links.next() == 0)
            if (discountOnly(links.rec()) && links.tryRemove() != 0)
                transaction_.reportFailure(" Deleting ARInvRec");
    }
}

} // namespace

std::string recalcAREndText(int changed)
{
    if (changed == 0)
        return "The recalculation process has been completed, but|no changes were made to any customer records.";
    if (changed == 1)
        return "Figures have been changed|for one customer.";
    return "Figures have been changed|for " + std::to_string(changed) + " customers.";
}

bool RecalcARRun::run()
{
    UtilityTransaction transaction(session_, ARCaption);
    if (!openUtilityTables(session_, {&data::ARCUST::def(), &data::ARINV::def(), &data::ARINVREC::def(),
                                      &data::ARRETREC::def(), &data::ARRCPT::def()}))
        return false;
    // ARRCPT is missing here because receipts() only reads it; the rows it deletes are in
    // ARINVREC.
    if (!transaction.begin({&data::ARCUST::def(), &data::ARINV::def(), &data::ARINVREC::def(),
                            &data::ARRETREC::def()}))
        return false;
    // Invoices count twice because retentionBillings() and reconciliation() each step once per
    // invoice; retentionLinks() does not step.
    progress_.start(session_.access<data::ARCUST>().records() + 2 * session_.access<data::ARINV>().records() +
                    session_.access<data::ARRCPT>().records());
    ARPasses passes(session_, progress_, transaction, values_);
    changed_ = passes.customers();
    passes.retentionLinks();
    passes.retentionBillings();
    passes.reconciliation();
    passes.receipts();
    if (!transaction.commit())
        return false;
    Message message;
    // The count covers customer rows alone, so the text can report no changes even when invoices
    // or links were corrected.
    message.text = recalcAREndText(changed_);
    message.caption = "Process Complete";
    message.icon = MessageIcon::Information;
    session_.context().messages().ask(message);
    return true;
}

} // namespace corlane::cormisc
