// The payroll detail recovery: the rows of a copy held whole, and only the ids the company lacks
// inserted, in one transaction; a second insert adds nothing; a refused insert keeps nothing.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Company.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/support/PayrollDetailRecovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace payroll_detail_recovery_test {

// Takes payroll detail rows into memory, from the company itself or from a copy of its store,
// deletes some from the company and has the recovery put them back. The company starts with rows 1
// to 3, each with a different accrual, so a returned row can be told from the others by its
// amount. Rows have to be held, or the copy made, before they are removed. The held rows outlive
// an insert, which lets a test insert the same set again.
class RecoveryCompany : public RecalculationCompany {
public:
    RecoveryCompany()
    {
        session().globals().DATAPATH = company.folders().data.string();
        addDetail(1, "123456.78");
        addDetail(2, "17.25");
        addDetail(3, "0.01");
    }

    void addDetail(std::uint32_t id, const char* accrual)
    {
        add<data::PRDETAIL>([&](data::PRDETAIL::Record& row) {
            row.DetailID = id;
            row.TransID = 40;
            row.EmployeeID = 101;
            row.FEDUNEMPACCR = money(accrual);
        });
    }

    void removeDetail(std::uint32_t id)
    {
        // This lookup is made for its side effect: it puts the session's table on the record that
        // remove() then deletes.
        row<data::PRDETAIL>(data::PRDETAIL::KeyDetailID, &data::PRDETAIL::Record::DetailID, id);
        ASSERT_EQ(session().access<data::PRDETAIL>().remove(), 0);
    }

    std::string accrual(std::uint32_t id)
    {
        return row<data::PRDETAIL>(data::PRDETAIL::KeyDetailID, &data::PRDETAIL::Record::DetailID, id)
            .FEDUNEMPACCR.toString(2);
    }

    std::int64_t rows() { return session().access<data::PRDETAIL>().records(); }
};

// The insert returns how many rows it added. It goes by id, so row 2, which is still there, is
// skipped, and the second pass returns 0 instead of failing on duplicates.
TEST(PayrollDetailRecoveryTest, TheRowsTheCompanyLacksComeBackWholeAndASecondPassAddsNothing)
{
    RecoveryCompany company;
    HeldPayrollDetail held;
    EXPECT_EQ(holdCompanyPayrollDetail(company.session(), held), 3);
    company.removeDetail(1);
    company.removeDetail(3);
    EXPECT_EQ(absentPayrollDetail(company.session(), held), 2);
    EXPECT_EQ(insertHeldPayrollDetail(company.session(), held), 2);
    EXPECT_EQ(company.rows(), 3);
    EXPECT_EQ(company.accrual(1), "123456.78") << "a held row is the whole record";
    EXPECT_EQ(company.accrual(3), "0.01");
    EXPECT_EQ(insertHeldPayrollDetail(company.session(), held), 0);
    EXPECT_EQ(company.rows(), 3);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(PayrollDetailRecoveryTest, ABackupsRowsAreHeldAndARefusedInsertKeepsNone)
{
    RecoveryCompany company;
    const std::filesystem::path copy = company.company.folders().data / "Copy";
    std::filesystem::create_directories(copy);
    std::string why;
    // Made while the company still has its three rows; the removals below don't reach the copy.
    ASSERT_EQ(backup::snapshotStore(company.company.company(), data::Store::Company, copy / data::Company::CompanyFile,
                                    why),
              0)
        << why;
    company.removeDetail(2);
    company.removeDetail(3);
    HeldPayrollDetail held;
    BackupGeneration other;
    other.storeFile = copy / data::Company::CompanyFile;
    ASSERT_TRUE(holdBackedUpPayrollDetail(company.session(), other, held));
    EXPECT_EQ(held.rows.size(), 3u);
    // Rows 2 and 3 are missing, so two inserts are due and the second is refused. The result is -1
    // and not 1, because the insert that worked is rolled back too.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "PRDETAIL", {}, 2});
    company.messages().expect(" Inserting PRDetail", "OK");
    EXPECT_EQ(insertHeldPayrollDetail(company.session(), held), -1);
    data::disarmFault();
    EXPECT_EQ(company.rows(), 1) << "the first insert went back with the second";
    // A failed insert leaves the held rows intact, so the same set can be used for another try.
    EXPECT_EQ(insertHeldPayrollDetail(company.session(), held), 2);
    EXPECT_EQ(company.accrual(2), "17.25");

    BackupGeneration missing;
    missing.storeFile = copy / "Gone.sqlite";
    company.messages().expect("An error has occurred while attempting to copy the |selected file.", "OK");
    EXPECT_FALSE(holdBackedUpPayrollDetail(company.session(), missing, held));
    // The set still had three rows from the earlier copy. A failed hold empties it, so old rows
    // can't be inserted as if they came from the new file.
    EXPECT_TRUE(held.rows.empty());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace payroll_detail_recovery_test
} // namespace corlane::cormisc::testing
