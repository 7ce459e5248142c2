// The yearly vendor history that a reversal lowers. The work on each line of the general journal
// posting (entries and lines, balances, job cost and billing, equipment, refunds, vendor payments,
// depreciation and reconciliation rows) is kept as posting cases under
// tests/fixtures/postings/generaljournal/.

#include "GeneralJournalCompany.h"

#include "cormisc/sources/ApendAPHist.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class GLPostingLinesTest : public ::testing::Test {
protected:
    GLPostingLinesTest() { posting.globals().MULTIPLEPOSTINGS = 1; }

    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A row with the next id of its auto-increment key, unless `set` gives one.
    template <class T>
    typename T::Record insert(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = posting.session().access<T>();
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        if (table.def().autoIncKey >= 0) {
            EXPECT_EQ(table.tryPrimeAutoInc(), 0);
        }
        set(table.rec());
        EXPECT_EQ(table.tryInsert(), 0);
        return table.rec();
    }

    GeneralJournalCompany posting;
};

TEST_F(GLPostingLinesTest, AReversalLowersTheVendorsYear)
{
    insert<data::APHIST>([](data::APHIST::Record& r) {
        r.VendorID = 300;
        r.Year = 2024;
        r.Amount = dec("450.00");
    });
    posting.startRunLog();

    ApendAPHist(*posting.run, {300, 2024, dec("-200.00")});
    ApendAPHist(*posting.run, {300, 2025, dec("75.00")});

    EXPECT_EQ(posting.rows(data::APHIST::def()), (std::vector<std::string>{"1|300|2024|250.00|", "2|300|2025|75.00|"}));
    EXPECT_EQ(posting.runLog().size(), 1u);
}

} // namespace
} // namespace corlane::cormisc::testing
