/*
 * Gives a new customer or vendor its payment terms by parsing the file's text and then filling
 * gaps from the company's SYSTEMS record, which must be in its buffer beforehand. Due and discount
 * terms are judged apart: with "Net 30" the due terms come from the text and the discount from the
 * company.
 */
#include "cormisc/transfer/import/IIFTerms.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

IIFTerms customerIIFTerms(data::Session& session, std::string_view text)
{
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    IIFTerms terms = parseIIFTerms(text);
    // The name, type and days are replaced together, so the company's days are not mixed with
    // terms from the text.
    if (terms.dueTerms.empty()) {
        terms.dueTerms = clip(company.CustomerDueTerms.str());
        terms.dueType = clip(company.CustomerDueType.str());
        terms.dueDays = company.CustomerDueDays;
    }
    if (terms.discountTerms.empty()) {
        terms.discountTerms = clip(company.CustomerDiscountTerms.str());
        terms.discountType = clip(company.CustomerDiscountType.str());
        terms.discountDays = company.CustomerDiscountDays;
        terms.discountRate = company.CustomerDiscountRate;
    }
    return terms;
}

IIFTerms vendorIIFTerms(data::Session& session, std::string_view text)
{
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    IIFTerms terms = parseIIFTerms(text);
    if (terms.dueTerms.empty()) {
        const std::string dueTerms = clip(sub(company.VendorDueTerms.str(), 1, 15));
        terms.dueTerms = dueTerms.empty() ? "Net 30" : dueTerms;
        terms.dueType = dueTerms.empty() ? "N" : clip(company.VendorDueType.str());
        terms.dueDays = dueTerms.empty() ? std::uint8_t{30} : company.VendorDueDays;
    }
    // Unlike for a customer, a blank company discount is not copied.
    if (terms.discountTerms.empty() && !clip(company.VendorDiscountTerms.str()).empty()) {
        terms.discountTerms = clip(sub(company.VendorDiscountTerms.str(), 1, 15));
        terms.discountType = clip(company.VendorDiscountType.str());
        terms.discountDays = company.VendorDiscountDays;
        terms.discountRate = company.VendorDiscountRate;
    }
    return terms;
}

} // namespace corlane::cormisc
