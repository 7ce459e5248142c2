// The vendor merge on a company where a tenth of the ledger lines and all of a set of invoices name
// the vendor merged away: MergeVendors (every referring table walked, the rows found written, the
// survivor folded, one transaction) against the same changes made by plain SQL updates on a twin
// company, one run each. Prints both times, their ratio (merge / SQL) and the peak resident memory
// the merge added; run it at two sizes to see that the memory stays flat in the company's size.
//
//   bench_merge [ledger lines] [invoices]   (1,000,000 100,000)

#include "bench/common/BenchCompanySession.h"

#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeVendors.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace {

constexpr std::int32_t Survivor = 1;
constexpr std::int32_t Duplicate = 2;
constexpr std::int32_t Other = 3;

class MergeBenchCompany : BenchCompanySession {
public:
    MergeBenchCompany(const std::filesystem::path& root, int lines, int invoices) : BenchCompanySession(root)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(30, {&data::GLTRANS::def(), &data::APINV::def(), &data::APVENDOR::def()}) == 0,
              "taking the transaction");
        data::Table<data::APVENDOR>& vendors = opened<data::APVENDOR>();
        for (const std::int32_t id : {Survivor, Duplicate, Other}) {
            vendors.clear();
            vendors.rec().VendorID = id;
            vendors.rec().VendorName = "Vendor " + std::to_string(id);
            vendors.rec().PaidThisYear = Decimal(100);
            check(vendors.tryInsert() == 0, "a vendor");
        }
        data::Table<data::GLTRANS>& journal = opened<data::GLTRANS>();
        for (int id = 1; id <= lines; ++id) {
            journal.clear();
            journal.rec().RecordID = id;
            journal.rec().AccountNumber = "2000";
            journal.rec().VendorID = id % 10 == 0 ? Duplicate : Other;
            journal.rec().Amount = Decimal(id % 1000);
            check(journal.tryInsert() == 0, "a ledger line");
        }
        data::Table<data::APINV>& payables = opened<data::APINV>();
        for (int id = 1; id <= invoices; ++id) {
            payables.clear();
            payables.rec().InvoiceID = static_cast<std::uint32_t>(id);
            payables.rec().VendorID = Duplicate;
            check(payables.tryInsert() == 0, "an invoice");
        }
        check(transaction.commit() == 0, "committing the company");
    }

    void merge()
    {
        port_.answer(1); // "Process Complete"
        cormisc::UtilityProgress progress;
        check(cormisc::MergeVendors(*session_, Survivor, Duplicate, progress), "the merge");
    }

    // The merge's changes as plain SQL statements on the file, in one transaction.
    void plainSql()
    {
        sqlite3* db = nullptr;
        check(sqlite3_open_v2((folders_.data / "Corlane.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK,
              "opening the file");
        std::string sql = "BEGIN;";
        for (const cormisc::MergeReference& reference : cormisc::vendorMergeReferences())
            for (const std::string& field : reference.fields) {
                std::string where = field + " = 2";
                if (!reference.ownerField.empty())
                    where += " AND " + reference.ownerField + " = '" + reference.ownerKind + "'";
                sql += "UPDATE " + std::string(reference.table->name) + " SET " + field + " = " +
                       (reference.idInText ? "'1'" : "1") + " WHERE " + where + ";";
            }
        sql += "UPDATE APVENDOR SET PaidThisYear = PaidThisYear + (SELECT PaidThisYear FROM APVENDOR WHERE VendorID = 2)"
               " WHERE VendorID = 1; DELETE FROM APVENDOR WHERE VendorID = 2; COMMIT;";
        char* error = nullptr;
        check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK, error ? error : "the updates");
        sqlite3_close(db);
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 100'000;
    TemporaryFolder folder;
    double merged = 0;
    long added = 0;
    {
        MergeBenchCompany company(folder.path() / "merge", lines, invoices);
        resetPeakMemory();
        const long before = peakMemoryKiB();
        merged = seconds([&] { company.merge(); });
        added = peakMemoryKiB() - before;
    }
    double plain = 0;
    {
        MergeBenchCompany twin(folder.path() / "sql", lines, invoices);
        plain = seconds([&] { twin.plainSql(); });
    }
    std::printf("ledger lines %d (a tenth of the merged vendor), invoices %d\n", lines, invoices);
    std::printf("merge: %.3f s; plain SQL updates: %.3f s; ratio %.2f\n", merged, plain, plain > 0 ? merged / plain : 0.0);
    std::printf("peak memory added by the merge: %ld KiB\n", added);
    return 0;
}
