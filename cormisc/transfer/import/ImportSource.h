#pragma once
// An import source: a JCLIMITS row under "Standard Import" read into plain values, and the
// writing and reading of its default cost codes (LIMLIST rows of kind "Cost Codes").

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* StandardImport = "Standard Import";
inline constexpr const char* ReservedSourceName = "Import from Corlane";
inline constexpr const char* CostCodeListFile = "JCLimits";
inline constexpr const char* CostCodeListType = "Cost Codes";
inline constexpr const char* DefaultBudgetFile = "DefaultBud";
// The highest amount a cost-code row holds: 4,294,967,295 cents.
inline constexpr std::uint32_t HighestCostCodeCents = 4294967295u;

struct ImportSource {
    std::uint32_t id = 0;
    std::string name;       // JCL:ReportTitle
    std::string kind;       // JCL:JobFrom, trailing blanks removed
    std::string dateFormat; // JCL:JobTo
    std::string fileName;   // JCL:NameFrom
    char format = 'C';      // JCL:PRINTORDER
    bool header = false;    // JCL:APJOURNAL
    bool merge = false;     // JCL:TYPEM
    bool remove = false;    // JCL:TYPEL
    std::string layout;     // JCL:LAYOUT
};

// The source in the JCLIMITS buffer.
ImportSource importSourceFromBuffer(data::Session& session);

// One default cost code of a source.
struct SourceCostCode {
    std::string costCode;
    char costType = ' ';
    std::string groupCode; // default budget rows only
    Decimal amount;
    std::string listValue; // LL:StringValue as stored
};

// LL:StringValue of a cost code and type: the code padded to `costCodeLength`, then the letter.
std::string costCodeListValue(std::string_view costCode, char costType, int costCodeLength);
// A LIMLIST row's value and amount read back (leading blanks of the value removed).
SourceCostCode readCostCodeRow(std::string_view stringValue, std::uint32_t cents, int costCodeLength);
// Cents of an amount for LL:NUMERICVALUE; false when the amount is negative, has more than two
// places or passes 42,949,672.95.
bool costCodeCents(const Decimal& amount, std::uint32_t& cents);

// The rows of a LIMLIST list (file, id, type) in LL:KEYSTRING order; `allOfFile` reads every row
// of the file, whatever its id and type (the default budget list).
std::vector<SourceCostCode> readCostCodeList(data::Session& session, std::string_view file, std::uint32_t id,
                                             std::string_view type, bool allOfFile, int costCodeLength, int& error);

} // namespace corlane::cormisc
