// A libFuzzer target over the IIF reader's parts that need no company: the text split into lines
// and fields, the column codes of every section, each data line read as a record and as an
// account, the accounts numbered, the city, state and zip found in the address lines, the terms
// read, and the same text cut as clipboard rows. Built only with -DCORLANE_FUZZ=ON and clang.

#include "cormisc/transfer/import/ClipboardRows.h"
#include "cormisc/transfer/import/IIFLines.h"
#include "cormisc/transfer/import/IIFTerms.h"
#include "cormisc/transfer/import/SplitCityStateZip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace corlane::cormisc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int length = data[0] % 16;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    IIFAccounts accounts;
    for (const IIFSection section :
         {IIFSection::Customers, IIFSection::Vendors, IIFSection::Employees, IIFSection::Items, IIFSection::Accounts}) {
        const std::string codes = ReadIIFColumnCodes(lines, section);
        for (const std::string& line : lines) {
            bool unclosed = false;
            const std::vector<std::string> fields = splitIIFLine(line, &unclosed);
            if (!isIIFDataLine(line, section) && !unclosed)
                continue;
            const IIFRecord record = readIIFRecordFields(fields, codes);
            (void)SplitCityStateZip(record, record.vendor);
            (void)parseIIFTerms(record.terms);
            accounts.push_back(readIIFAccountFields(fields, codes));
        }
    }
    NumberIIFAccounts(accounts, length);
    (void)splitClipboardRows(text);
    return 0;
}
