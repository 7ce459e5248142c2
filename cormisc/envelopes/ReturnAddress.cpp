/*
 * Joins the company's name and address fields into one block of lines, leaving out an empty second
 * line or city line, and passes the result through cutAddressBlock.
 */
#include "cormisc/envelopes/ReturnAddress.h"

#include "cormisc/envelopes/AddressBlock.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string buildReturnAddress(const data::SYSTEMS::Record& company)
{
    std::string text = clip(company.CompanyName) + "\r\n" + clip(company.Address1) + "\r\n";
    if (!company.Address2.empty())
        text += clip(company.Address2) + "\r\n";
    if (!company.City.empty() || !company.STATE.empty() || !company.Zip.empty()) {
        const std::string stateAndZip = company.STATE.padded() + "  " + clip(company.Zip);
        if (!company.City.empty())
            text += clip(company.City) + ", " + stateAndZip;
        else
            text += stateAndZip.substr(std::min(stateAndZip.find_first_not_of(' '), stateAndZip.size()));
        text += "\r\n";
    }
    return cutAddressBlock(text);
}

} // namespace corlane::cormisc
