#pragma once
// The destination and origin names of a NACHA file's header, as the bank row of the paying
// account arranges them: 0 the bank, then the company; 1 the company, then the bank; 2 the row's
// own two names. Another arrangement names nothing and the file keeps its defaults. The AP EFT
// file and the payroll ACH file both take their names this way.

#include "cordata/tables/GLBANK.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

struct BankFileNames {
    std::string destination;
    std::string origin;
};

inline std::optional<BankFileNames> bankFileNames(const data::GLBANK::Record& bank, const std::string& companyName)
{
    switch (bank.NameArrangement) {
    case 0:
        return BankFileNames{bank.BankName.str(), companyName};
    case 1:
        return BankFileNames{companyName, bank.BankName.str()};
    case 2:
        return BankFileNames{bank.DestinationName.str(), bank.OriginName.str()};
    default:
        return std::nullopt;
    }
}

} // namespace corlane::cormisc
