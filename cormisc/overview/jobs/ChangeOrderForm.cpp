/*
 * Supplies a change order's cost total and profit, and writes edits back only if the stored row is
 * still the one first read. The caller keeps that first row beside the edited one: comparing the
 * two gives the fields to write, and comparing the stored row with the first reveals a change made
 * in between.
 */
#include "cormisc/overview/jobs/ChangeOrderForm.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"

namespace corlane::cormisc {

namespace {

// The indexes of the fields whose values differ between two rows of JCCOH.
std::vector<int> changeOrderFieldsThatDiffer(const data::JCCOH::Record& a, const data::JCCOH::Record& b)
{
    const data::TableDef& table = data::JCCOH::def();
    std::vector<int> differing;
    for (std::size_t index = 0; index < table.fields.size(); ++index) {
        const data::FieldDef& field = table.fields[index];
        // Gaps are skipped but still counted, so the answers remain positions in table.fields,
        // which saveChangeOrder() passes to tryUpdateFields().
        if (field.gap)
            continue;
        if (data::readField(field, &a) != data::readField(field, &b))
            differing.push_back(static_cast<int>(index));
    }
    return differing;
}

} // namespace

int readChangeOrderLines(data::Session& session, std::int32_t coid, std::vector<data::JCCOD::Record>& lines,
                         Decimal& totalCosts)
{
    data::Table<data::JCCOD>& table = session.access<data::JCCOD>();
    if (const int code = table.tryOpen())
        return code;
    table.clear();
    table.rec().COID = coid;
    if (const int code = table.setPrefix(data::JCCOD::KeyCOID, 1))
        return code;
    std::vector<data::JCCOD::Record> read;
    Decimal sum;
    int code = 0;
    while ((code = table.tryNext()) == 0) {
        read.push_back(table.rec());
        sum += table.rec().BUDGETREVISIONAMT;
    }
    // RecordNotAvailable is the normal end of the lines; any other code is an error. An order
    // without lines gives an empty list and a total of zero.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    lines = std::move(read);
    totalCosts = sum;
    return 0;
}

Decimal estimatedChangeOrderProfit(const data::JCCOH::Record& order, const Decimal& totalCosts)
{
    // 12,000 approved against costs of 9,500 gives 2,500; higher costs give a negative profit.
    return Decimal(order.APPROVEDAMT) - totalCosts;
}

ChangeOrderSave saveChangeOrder(data::Session& session, const data::JCCOH::Record& asRead,
                                const data::JCCOH::Record& edited, std::string& errorText)
{
    const std::vector<int> changed = changeOrderFieldsThatDiffer(asRead, edited);
    if (changed.empty())
        return ChangeOrderSave::Unchanged;
    data::Table<data::JCCOH>& orders = session.access<data::JCCOH>();
    data::Transaction transaction(session);
    if (orders.tryOpen() != 0 || transaction.begin(5, {&data::JCCOH::def()}) != 0) {
        errorText = session.errorText();
        return ChangeOrderSave::Failed;
    }
    orders.clear();
    orders.rec().COID = asRead.COID;
    const int fetched = orders.tryFetch(data::JCCOH::KeyCOID);
    // If the form read an approved amount of 1,000 and the row now holds 1,200, nothing is
    // written.
    if (fetched == data::ErrorCode::RecordNotFound ||
        (fetched == 0 && !changeOrderFieldsThatDiffer(orders.rec(), asRead).empty()))
        return ChangeOrderSave::ChangedElsewhere;
    if (fetched != 0) {
        errorText = session.errorText();
        return ChangeOrderSave::Failed;
    }
    // Copying the whole record brings in no stale value, since the stored row was just found equal
    // to asRead.
    orders.rec() = edited;
    if (orders.tryUpdateFields(changed) != 0 || transaction.commit() != 0) {
        errorText = session.errorText();
        return ChangeOrderSave::Failed;
    }
    return ChangeOrderSave::Saved;
}

} // namespace corlane::cormisc
