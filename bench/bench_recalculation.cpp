// The vendor recalculation (RecalcAPRun) on a company of many posted payments: 500 vendors, four
// payments per invoice over two calendar years, the invoices' count given (250,000 invoices, a
// million payments, unless given). Measures the run, then plain SQL that rebuilds the same
// history rows and vendor figures in one transaction on a copy of the company, and prints both
// times, their ratio and the program's peak memory.
//
//   bench_recalculation [invoices]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/utilities/recalculation/RecalcAP.h"
#include "runtime/Dates.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace corlane::bench {
namespace {

// Builds a company of fully paid invoices and times two ways of deriving vendor balances and
// yearly payment history from it: the program's run and an SQL script. The shared measuring helper
// is given the fill and both rebuilds as callables, and each rebuild needs a filled company. The
// dates, amounts and status flags of the fill are chosen to meet the conditions in the SQL, so
// they have to be changed together.
constexpr int Vendors = 500;

class RecalculationCompany : public BenchCompanySession {
public:
    explicit RecalculationCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        // plainSql has 2027 and 2026 written in as this year and last year, so moving this date to
        // another year means changing the script as well.
        context_.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : {&data::APVENDOR::def(), &data::APINV::def(), &data::APINVPMT::def(),
                                            &data::APHIST::def()})
            check(session_->manager(*table).open() == 0, "opening a table");
    }

    void fill(int invoices)
    {
        data::Transaction transaction(*session_);
        // APHIST is opened above but not taken here, because the fill writes no history; that is
        // left to the rebuilds.
        check(transaction.begin(5, {&data::APVENDOR::def(), &data::APINV::def(), &data::APINVPMT::def()}) == 0,
              "taking the tables");
        data::Table<data::APVENDOR>& vendors = session_->access<data::APVENDOR>();
        for (int vendor = 1; vendor <= Vendors; ++vendor) {
            vendors.clear();
            vendors.rec().VendorID = vendor;
            check(vendors.insert() == 0, "a vendor");
        }
        data::Table<data::APINV>& invoiceRows = session_->access<data::APINV>();
        data::Table<data::APINVPMT>& payments = session_->access<data::APINVPMT>();
        for (int invoice = 1; invoice <= invoices; ++invoice) {
            invoiceRows.clear();
            invoiceRows.rec().InvoiceID = static_cast<std::uint32_t>(invoice);
            // Invoices go round the vendors: invoice 1 belongs to vendor 2, 499 to vendor 500 and
            // 500 to vendor 1. At 250,000 invoices each vendor has 500.
            invoiceRows.rec().VendorID = static_cast<std::uint32_t>(invoice % Vendors + 1);
            // The invoice is stored as still open although its 400 is fully paid, so the SQL has a
            // status to change to P on each one.
            invoiceRows.rec().PayStatusFlag = "O";
            invoiceRows.rec().ApprovedAmount = Decimal(400);
            invoiceRows.rec().Payments = Decimal(400);
            check(invoiceRows.insert() == 0, "an invoice");
            for (int payment = 0; payment < 4; ++payment) {
                payments.clear();
                // The number is drawn after clear, which would otherwise wipe it.
                check(payments.primeAutoInc() == 0, "numbering a payment");
                payments.rec().InvoiceID = static_cast<std::uint32_t>(invoice);
                // The remainder keeps the dates within the 730 days of 2026 and 2027. Invoice 1 is
                // paid on days 7, 98, 189 and 280, which is 8 January, 9 April, 9 July and 8
                // October 2026; for invoice 100 the second payment wraps from 791 to 61, 3 March
                // 2026.
                payments.rec().PAIDDATE = makeDate(1, 1, 2026) + (invoice * 7 + payment * 91) % 730;
                payments.rec().POSTED = 1;
                // Four payments of 100 make up the 400 in the invoice's Payments, so history and
                // invoice agree.
                payments.rec().AMOUNTPAID = Decimal(100);
                payments.rec().CheckNo = "1001";
                check(payments.insert() == 0, "a payment");
            }
        }
        check(transaction.commit() == 0, "committing the rows");
    }

    double recalculate()
    {
        // The answer is handed to port_ before the clock starts, ahead of the run.
        port_.answer(1);
        return seconds([this] { check(cormisc::RecalcAPRun(*session_).run(), "the recalculation"); });
    }

    // The same history and vendor figures in plain SQL: the day numbers count from 28 December
    // 1800, decimals are stored as cents.
    double plainSql()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        // The order matters: the vendor update reads APHIST, so the history must be rebuilt before
        // it. Payments are grouped by vendor and year first and numbered outside, giving one
        // record id per group, at most 1,000 here. COALESCE turns the null of a vendor without
        // invoices or history into 0. For the filled rows each balance comes to 400 - 400 = 0.
        const char* sql =
            "BEGIN IMMEDIATE;"
            "UPDATE APINV SET PayStatusFlag = 'P' WHERE PayStatusFlag = 'O' AND Retention - "
            "RetentionBillingsApplied - RetentionToBePosted = 0 AND ApprovedAmount - Retention - Payments - "
            "PENDINGPAYMENTS - DiscountTaken - DISCOUNTTOBEPOSTED = 0 AND PENDINGPAYMENTS + RetentionToBePosted = 0;"
            "DELETE FROM APHIST;"
            "INSERT INTO APHIST (RecordID, VendorID, Year, Amount) "
            "SELECT row_number() OVER (), VendorID, Year, Amount FROM ("
            " SELECT i.VendorID AS VendorID, CAST(strftime('%Y', julianday('1800-12-28') + p.PAIDDATE) AS INTEGER) "
            "AS Year, SUM(p.AMOUNTPAID + p.RETENTIONPAID) AS Amount FROM APINVPMT p JOIN APINV i ON i.InvoiceID = "
            "p.InvoiceID WHERE p.POSTED = 1 AND (i.Payments <> 0 OR i.RetentionBillingsApplied <> 0) GROUP BY 1, 2);"
            "UPDATE APVENDOR SET CurrentBalance = COALESCE((SELECT SUM(ApprovedAmount - Payments - "
            "RetentionBillingsApplied - DiscountTaken) FROM APINV WHERE APINV.VendorID = APVENDOR.VendorID), 0), "
            "PaidThisYear = COALESCE((SELECT Amount FROM APHIST h WHERE h.VendorID = APVENDOR.VendorID AND h.Year = "
            "2027), 0), PaidLastYear = COALESCE((SELECT Amount FROM APHIST h WHERE h.VendorID = APVENDOR.VendorID "
            "AND h.Year = 2026), 0);"
            "COMMIT;";
        return seconds([&] {
            std::string errorText;
            // The script bypasses the session, so the store's mutex is held while it runs; waiting
            // for it would count in the time.
            const std::lock_guard<std::mutex> lock(store.mutex());
            check(store.execute(sql, errorText) == 0, "the plain SQL: " + errorText);
        });
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    // Text that is not a number becomes 0 and so leads to the usage message.
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 250000;
    if (invoices < 1) {
        std::fprintf(stderr, "usage: bench_recalculation [invoices]\n");
        return 2;
    }
    TemporaryFolder folder;
    // The callables receive the company they are to work on, so the helper decides when each one
    // is created and filled.
    const AgainstSql measured = measureAgainstSql<RecalculationCompany>(
        folder.path(), [invoices](RecalculationCompany& company) { company.fill(invoices); },
        [](RecalculationCompany& company) { return company.recalculate(); },
        [](RecalculationCompany& company) { return company.plainSql(); },
        [](RecalculationCompany&) { return std::string(); });
    // The factor 4 repeats the payment loop in fill and has to follow it if that count changes.
    std::printf("vendor recalculation of %d invoices, %d payments, %d vendors\n", invoices, invoices * 4, Vendors);
    printAgainstSql(measured, {29, "RecalcAP", "plain SQL, the same rows", "ratio RecalcAP / plain SQL",
                               "peak memory after the run"});
    return 0;
}
