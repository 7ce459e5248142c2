// A report's groups of rows (a receipt's applications) read through one walk of their key: each
// group gives exactly its rows in key order, whether it follows the group before, jumps ahead,
// goes back or has no rows, across more rows than one page holds; a row of a later group
// rewritten between two groups is given as stored now.

#include "cormisc/posting/engine/PostingTestCompany.h"

#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cormisc/postingreports/FollowingGroupWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using LinkWalk = FollowingGroupWalk<data::ARINVREC, std::uint32_t>;

class FollowingGroupWalkTest : public ::testing::Test {
protected:
    // Receipts 1 to 60 with 1 to 3 applications each (receipt 7 and every tenth without any),
    // added out of receipt order so that the record ids do not follow the key order.
    FollowingGroupWalkTest()
    {
        data::Table<data::ARINVREC>& links = table();
        EXPECT_EQ(links.open(), 0);
        std::int32_t recordId = 0;
        for (int round = 0; round < 3; ++round)
            for (std::uint32_t receipt = Receipts; receipt >= 1; --receipt) {
                if (receipt == 7 || receipt % 10 == 0 || round >= applicationsOf(receipt))
                    continue;
                links.clear();
                links.rec().RECORDID = ++recordId;
                links.rec().ReceiptNumber = receipt;
                links.rec().InvoiceID = receipt * 100 + static_cast<std::uint32_t>(round);
                EXPECT_EQ(links.insert(), 0);
            }
    }

    static int applicationsOf(std::uint32_t receipt) { return static_cast<int>(receipt % 3) + 1; }

    // The invoices of the receipt's applications in key order, as a walk of their own gives them.
    std::vector<std::uint32_t> expected(std::uint32_t receipt)
    {
        std::vector<std::uint32_t> invoices;
        data::Table<data::ARINVREC>& links = table();
        links.clear();
        links.rec().ReceiptNumber = receipt;
        if (links.setPrefix(data::ARINVREC::KeyReceiptNumber, 1) == 0)
            while (links.tryNext() == 0)
                invoices.push_back(links.rec().InvoiceID);
        return invoices;
    }

    std::vector<std::uint32_t> walked(std::uint32_t receipt)
    {
        std::vector<std::uint32_t> invoices;
        walk.forEach(table(), receipt, [&](const data::ARINVREC::Record& link) {
            EXPECT_EQ(link.ReceiptNumber, receipt);
            invoices.push_back(link.InvoiceID);
        });
        return invoices;
    }

    data::Table<data::ARINVREC>& table() { return company.session().access<data::ARINVREC>(); }

    static constexpr std::uint32_t Receipts = 60;

    PostingCompany company;
    LinkWalk walk{data::ARINVREC::KeyReceiptNumber, &data::ARINVREC::Record::ReceiptNumber};
};

TEST_F(FollowingGroupWalkTest, EachGroupGivesItsOwnRowsInKeyOrderHoweverTheGroupsFollow)
{
    std::vector<std::uint32_t> order;
    for (std::uint32_t receipt = 1; receipt <= Receipts; ++receipt)
        order.push_back(receipt);
    for (const std::uint32_t receipt : {3u, 4u, 5u, 12u, 13u, 9u, 10u, 11u, 59u, 60u, 61u, 1u, 2u})
        order.push_back(receipt);
    std::vector<std::vector<std::uint32_t>> walkedGroups;
    for (const std::uint32_t receipt : order)
        walkedGroups.push_back(walked(receipt));
    for (std::size_t at = 0; at < order.size(); ++at)
        EXPECT_EQ(walkedGroups[at], expected(order[at])) << "receipt " << order[at] << " at " << at;
    EXPECT_TRUE(walked(7).empty());
}

TEST_F(FollowingGroupWalkTest, ARowOfALaterGroupRewrittenBetweenTwoGroupsIsGivenAsStoredNow)
{
    // Receipt 1's two applications and receipt 2's first one fill the walk's first page.
    ASSERT_EQ(walked(1).size(), 2u);
    // Receipt 2's second application, on that page or the next, is rewritten through another
    // buffer of the same table.
    std::vector<std::int32_t> ids;
    data::Table<data::ARIRALIAS>& other = company.session().access<data::ARIRALIAS>();
    ASSERT_EQ(other.open(), 0);
    other.clear();
    other.rec().ReceiptNumber = 2;
    ASSERT_EQ(other.setPrefix(data::ARIRALIAS::KeyReceiptNumber, 1), 0);
    while (other.tryNext() == 0)
        ids.push_back(other.rec().RECORDID);
    ASSERT_EQ(ids.size(), 3u);
    other.clear();
    other.rec().RECORDID = ids[1];
    ASSERT_EQ(other.tryFetch(data::ARIRALIAS::KeyRecordID), 0);
    other.rec().InvoiceID = 8888;
    ASSERT_EQ(other.tryUpdate(), 0);

    const std::vector<std::uint32_t> second = walked(2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1], 8888u);
    EXPECT_EQ(second, expected(2));
}

} // namespace
} // namespace corlane::cormisc::testing
