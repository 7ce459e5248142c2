/*
 * Translates between the database rows of an import source and the plain values the import works
 * with. The source comes from the JCLIMITS row the session's buffer holds, so the caller must have
 * fetched it first. Cost codes go both ways: costCodeListValue and costCodeCents make the text and
 * the number of a LIMLIST row, and readCostCodeList reads such rows back through readCostCodeRow,
 * which needs the same code length they were made with.
 */
#include "cormisc/transfer/import/ImportSource.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

ImportSource importSourceFromBuffer(data::Session& session)
{
    const data::JCLIMITS::Record& row = session.rec<data::JCLIMITS>();
    ImportSource source;
    source.id = row.LimitID;
    source.name = clip(row.ReportTitle.str());
    source.kind = clip(row.JobFrom.str());
    source.dateFormat = clip(row.JobTo.str());
    // A file inside the data folder is named relative to it, so that a copied company reads its own.
    const std::string stored = clip(row.NameFrom.str());
    source.fileName = stored.empty() ? std::string() : data::companyPathOf(session, stored).string();
    const std::string format = row.PRINTORDER.str();
    source.format = format.empty() ? ' ' : format.front();
    source.header = row.APJOURNAL == 1;
    source.merge = row.TYPEM != 0;
    source.remove = row.TYPEL != 0;
    source.layout = clip(row.LAYOUT.str());
    return source;
}

std::string costCodeListValue(std::string_view costCode, char costType, int costCodeLength)
{
    return left(costCode, costCodeLength) + costType;
}

SourceCostCode readCostCodeRow(std::string_view stringValue, std::uint32_t cents, int costCodeLength)
{
    // A value of blanks alone gives npos here; the min makes that an empty text, where substr
    // would throw.
    const std::string value = clip(stringValue.substr(std::min(stringValue.find_first_not_of(' '), stringValue.size())));
    SourceCostCode code;
    code.listValue = clip(stringValue);
    // With a length of 6, "010100LABC" gives the code "010100", the type 'L' and the group "ABC".
    code.costCode = clip(sub(value, 1, costCodeLength));
    const std::string type = sub(value, costCodeLength + 1, 1);
    code.costType = type.empty() ? ' ' : type.front();
    code.groupCode = clip(sub(value, costCodeLength + 2, 3));
    code.amount = Decimal::fromScaled(cents, 2);
    return code;
}

bool costCodeCents(const Decimal& amount, std::uint32_t& cents)
{
    // Refusing a third decimal place first keeps the product whole, so toInt drops nothing.
    // 42,949,672.95 becomes 4294967295; one cent more is refused, and `cents` then stays as it
    // was.
    if (amount.isNegative() || !amount.fits(12, 2))
        return false;
    const Decimal scaled = amount * Decimal(100);
    if (scaled > Decimal(static_cast<long long>(HighestCostCodeCents)))
        return false;
    cents = static_cast<std::uint32_t>(scaled.toInt());
    return true;
}

std::vector<SourceCostCode> readCostCodeList(data::Session& session, std::string_view file, std::uint32_t id,
                                             std::string_view type, bool allOfFile, int costCodeLength, int& error)
{
    std::vector<SourceCostCode> codes;
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    error = list.open();
    if (error != 0)
        return codes;
    list.clear();
    list.rec().LimitFile = file;
    list.rec().LimitID = id;
    list.rec().LimitType = type;
    // One key part fixes the file alone; three fix file, id and type.
    error = allOfFile ? list.setPrefix(data::LIMLIST::KEYSTRING, 1) : list.setPrefix(data::LIMLIST::KEYSTRING, 3);
    if (error != 0)
        return codes;
    int read = list.tryNext();
    for (; read == 0; read = list.tryNext())
        codes.push_back(readCostCodeRow(list.rec().StringValue.str(), list.rec().NUMERICVALUE, costCodeLength));
    error = read == 33 ? 0 : read;
    return codes;
}

} // namespace corlane::cormisc
