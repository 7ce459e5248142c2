// Whether a payment's check has cleared: by its ledger entry's cleared status, and the day the
// reconciliation that cleared it gives.

#include "cormisc/overview/payables/PaymentCleared.h"

#include "cordata/tables/GLREC.h"
#include "cordata/tables/GLRECTRN.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"
#include "tests/cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc {
namespace {

class PaymentClearedTest : public ::testing::Test {
protected:
    template <class T>
    void add(const typename T::Record& row)
    {
        data::Table<T>& table = company.session().access<T>();
        if (!table.manager().isOpen()) {
            ASSERT_EQ(table.open(), 0);
        }
        table.rec() = row;
        ASSERT_EQ(table.insert(), 0) << company.session().errorText();
    }

    void entry(std::int32_t id, const char* status)
    {
        data::GLTRANS::Record row{};
        row.RecordID = id;
        row.ClearedStatus = status;
        add<data::GLTRANS>(row);
    }

    void link(std::int32_t id, std::int32_t entryId, std::int32_t reconciliation)
    {
        data::GLRECTRN::Record row{};
        row.RecordID = id;
        row.GLTransID = entryId;
        row.ReconciliationID = reconciliation;
        add<data::GLRECTRN>(row);
    }

    data::testing::TestCompany company;
};

TEST_F(PaymentClearedTest, TheCheckShowsNoYesOrTheDayItCleared)
{
    entry(1, "");  // not cleared
    entry(2, "C"); // cleared, no link to a reconciliation
    entry(3, "C"); // cleared by reconciliation 7
    entry(4, "c"); // cleared by a reconciliation that is gone
    entry(5, "V");
    data::GLREC::Record reconciliation{};
    reconciliation.RecordID = 7;
    reconciliation.AccountNumber = "1000";
    reconciliation.ClearedDate = makeDate(1, 28, 2027);
    add<data::GLREC>(reconciliation);
    link(1, 3, 7);
    link(2, 4, 99);
    struct Case {
        std::int32_t entry;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{0, "No"}, {1, "No"}, {2, "Yes"}, {3, "1/28/27"}, {4, "Yes"}, {5, "No"}, {9, "No"}})
        EXPECT_EQ(paymentClearedText(company.session(), c.entry), c.shown) << c.entry;
}

} // namespace
} // namespace corlane::cormisc
