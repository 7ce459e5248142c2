// Rows read by id one after another through one walk of the key: each read gives the row as it
// is stored now (a row changed since the walk read its page included), the row read can be
// written, an id not on file answers as a fetch does, and reads that jump, go back or meet
// another walk of the table still give the row asked for.

#include "PostingTestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/posting/engine/FollowingRowRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using ReceiptReads = FollowingRowRead<data::ARRCPT, std::int32_t>;

class FollowingRowReadTest : public ::testing::Test {
protected:
    FollowingRowReadTest()
    {
        for (std::int32_t number = 1; number <= Receipts; ++number)
            if (number != MissingNumber)
                addReceipt(number, "CHK-" + std::to_string(number));
    }

    void addReceipt(std::int32_t number, const std::string& check)
    {
        data::Table<data::ARRCPT>& receipts = table();
        ASSERT_EQ(receipts.open(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        receipts.rec().CheckNumber = check;
        receipts.rec().Posted = 2;
        ASSERT_EQ(receipts.insert(), 0);
    }

    // The stored row, read by a fetch of its own.
    data::ARRCPT::Record stored(std::int32_t number)
    {
        data::Table<data::ARRCPT>& receipts = table();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        EXPECT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0) << number;
        return receipts.rec();
    }

    // The check number of `number` rewritten through a fetch, as another step of a run would.
    void rewriteCheck(std::int32_t number, const std::string& check)
    {
        data::Table<data::ARRCPT>& receipts = table();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
        receipts.rec().CheckNumber = check;
        ASSERT_EQ(receipts.tryUpdate(), 0);
    }

    data::Table<data::ARRCPT>& table() { return company.session().access<data::ARRCPT>(); }

    static constexpr std::int32_t Receipts = 150; // more rows than the walk's largest page
    static constexpr std::int32_t MissingNumber = 97;

    PostingCompany company;
    ReceiptReads reads{data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber};
};

TEST_F(FollowingRowReadTest, EachReadGivesItsRowAsStoredAndTheRowReadCanBeWritten)
{
    data::Table<data::ARRCPT>& receipts = table();
    for (std::int32_t number = 1; number <= Receipts; ++number) {
        if (number == MissingNumber)
            continue;
        // The next row is changed behind the walk, which may hold it on its page already.
        if (number < Receipts && number + 1 != MissingNumber)
            rewriteCheck(number + 1, "NEW-" + std::to_string(number + 1));
        ASSERT_EQ(reads.read(receipts, number), 0) << number;
        ASSERT_EQ(receipts.rec().ReceiptNumber, number);
        const std::string expected = number == 1 || number == MissingNumber + 1 ? "CHK-" + std::to_string(number)
                                                                                 : "NEW-" + std::to_string(number);
        EXPECT_EQ(receipts.rec().CheckNumber.clip(), expected) << number;
        receipts.rec().Posted = 1;
        ASSERT_EQ(receipts.tryUpdate(), 0) << number;
    }
    for (std::int32_t number = 1; number <= Receipts; ++number) {
        if (number == MissingNumber)
            continue;
        const data::ARRCPT::Record row = stored(number);
        EXPECT_EQ(row.Posted, 1) << number;
        EXPECT_EQ(row.CheckNumber.clip().substr(4), std::to_string(number)) << number;
    }
}

TEST_F(FollowingRowReadTest, AnIdNotOnFileAnswersAsAFetchAndTheReadsGoOn)
{
    data::Table<data::ARRCPT>& receipts = table();
    ASSERT_EQ(reads.read(receipts, MissingNumber - 1), 0);
    EXPECT_EQ(reads.read(receipts, MissingNumber), data::ErrorCode::RecordNotFound);
    EXPECT_EQ(receipts.rec().ReceiptNumber, MissingNumber);
    EXPECT_TRUE(receipts.rec().CheckNumber.clip().empty());
    ASSERT_EQ(reads.read(receipts, MissingNumber + 1), 0);
    EXPECT_EQ(receipts.rec().CheckNumber.clip(), "CHK-" + std::to_string(MissingNumber + 1));
    EXPECT_EQ(reads.read(receipts, Receipts + 1), data::ErrorCode::RecordNotFound);
    EXPECT_EQ(receipts.rec().ReceiptNumber, Receipts + 1);
}

TEST_F(FollowingRowReadTest, JumpsStepsBackAndAnotherWalkOfTheTableStillGiveTheRowAskedFor)
{
    data::Table<data::ARRCPT>& receipts = table();
    const std::vector<std::int32_t> order = {5, 6, 7, 40, 41, 3, 4, 120, 121, 122, 121, 1, 2};
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at == 8) {
            // Another walk takes the table's walk over between two reads that follow one another.
            receipts.clear();
            receipts.rec().Posted = 2;
            ASSERT_EQ(receipts.setPrefix(data::ARRCPT::KeyPosted, 1), 0);
            ASSERT_EQ(receipts.tryNext(), 0);
            ASSERT_EQ(receipts.tryNext(), 0);
        }
        ASSERT_EQ(reads.read(receipts, order[at]), 0) << order[at];
        EXPECT_EQ(receipts.rec().ReceiptNumber, order[at]);
        EXPECT_EQ(receipts.rec().CheckNumber.clip(), "CHK-" + std::to_string(order[at]));
    }
}

} // namespace
} // namespace corlane::cormisc::testing
