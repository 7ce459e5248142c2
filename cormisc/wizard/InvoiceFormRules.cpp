/*
 * Derives invoice form values from what was typed: tax shares, due dates, rates, completed ids and
 * line descriptions. These are plain calculations; only postedInvoiceNumberTaken reads tables, and
 * duplicateInvoiceQuestion supplies the wording for a number it finds taken.
 */
#include "cormisc/wizard/InvoiceFormRules.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Also the percent factor in rateOf and amountAtRate.
constexpr int CentsPerUnit = 100;

// The integer part, cut toward zero.
Decimal invoiceRulesWholePart(const Decimal& value)
{
    return Decimal(value.toInt());
}

} // namespace

std::vector<Decimal> spreadInvoiceTax(const std::vector<Decimal>& amounts, const Decimal& tax)
{
    Decimal total;
    for (const Decimal& amount : amounts)
        total += amount;
    std::vector<Decimal> shares(amounts.size());
    // A zero total would be a division by zero; the shares returned are then all 0, still one per
    // amount.
    if (total == Decimal() || tax == Decimal())
        return shares;
    // Starting at half a cent rounds the first share, and passing each remainder on keeps the
    // shares adding up to the tax. A tax of 1.00 over three amounts of 10 gives 33.83, 34.17 and
    // 33.5 cents, cut to 0.33, 0.34 and 0.33. A negative tax starts at minus a half because the
    // cut is toward zero.
    Decimal carry = tax < Decimal() ? *Decimal::parse("-0.5") : *Decimal::parse("0.5");
    for (std::size_t at = 0; at < amounts.size(); ++at) {
        const Decimal cents = Decimal(CentsPerUnit) * amounts[at] * tax / total + carry;
        const Decimal whole = invoiceRulesWholePart(cents);
        shares[at] = whole / Decimal(CentsPerUnit);
        carry = cents - whole;
    }
    return shares;
}

Date termsDate(Date from, std::string_view type, int days)
{
    if (type == "N")
        return from + days;
    int month = monthOf(from) + 1;
    int year = yearOf(from);
    if (month > 12) {
        month = 1;
        ++year;
    }
    // Types other than "N" count from the first of the next month: 15 December 2024 with 10 days
    // gives 10 January 2025. Days beyond that month's end run on into the one after.
    return makeDate(month, 1, year) + days - 1;
}

// The result is a percentage and is not rounded: 5 on a base of 200 gives 2.5. amountAtRate turns
// it back into 5.00, rounded to cents.
Decimal rateOf(const Decimal& amount, const Decimal& base)
{
    if (base == Decimal())
        return Decimal();
    return amount / base * Decimal(CentsPerUnit);
}

Decimal amountAtRate(const Decimal& rate, const Decimal& base)
{
    return (rate / Decimal(CentsPerUnit) * base).roundedTo(2);
}

std::string completedJobId(const std::string& typed, int jobIdLength)
{
    std::string id = clip(typed);
    // Zeros go on the right: "12" with a length of 5 becomes "12000". An empty entry stays empty
    // and a longer one is not cut.
    if (!id.empty() && static_cast<int>(id.size()) < jobIdLength)
        id.append(static_cast<std::size_t>(jobIdLength) - id.size(), '0');
    return id;
}

std::string completedCostCode(const std::string& typed, int costCodeLength)
{
    std::string code = clip(typed);
    // Only a code of exactly the set length gets the letter: with length 4, "1000" becomes "1000M"
    // and "1000L" stays as typed.
    if (costCodeLength > 0 && static_cast<int>(code.size()) == costCodeLength)
        code += 'M';
    return code;
}

std::string invoiceLineDistribution(const std::string& detailType, const std::string& account, const std::string& jobId,
                                    const std::string& costCode, const std::string& equipmentId,
                                    const std::string& costCategory)
{
    const std::string type = clip(detailType);
    if (type == "Job")
        return clip(jobId) + " " + clip(costCode);
    if (type == "Equipment")
        return clip(equipmentId) + " " + clip(costCategory);
    return clip(account);
}

bool postedInvoiceNumberTaken(data::Session& session, std::uint32_t vendorId, const std::string& invoiceNo)
{
    // False also covers a check that is switched off and a table that cannot be read, so it does
    // not prove the number is unused.
    if (ReadSystemsRecord(session) != 0 || session.rec<data::SYSTEMS>().CheckDuplicateInvoices != 1)
        return false;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    if (invoices.tryOpen() != 0)
        return false;
    invoices.clear();
    invoices.rec().VendorID = vendorId;
    invoices.rec().InvoiceNo = invoiceNo;
    return invoices.tryFetch(data::APINV::KeyVendorInvoiceNo) == 0;
}

Message duplicateInvoiceQuestion(std::uint32_t vendorId, const std::string& invoiceNo)
{
    Message question;
    question.text = "Invoice Number " + clip(invoiceNo) + " from Vendor " + std::to_string(vendorId) +
                    " has already been entered.||Re-enter the invoice number?";
    question.caption = "Duplicate Invoice Warning";
    question.icon = MessageIcon::Information;
    question.buttons = "&Yes|&No";
    return question;
}

} // namespace corlane::cormisc
