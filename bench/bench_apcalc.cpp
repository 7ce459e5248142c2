// APCALC over N AP invoices (50,000 unless given) of three posted payments each, against the
// same reads made with the data layer alone: each invoice fetched by its id and its payments
// walked by the invoice key. Prints each time and the ratio APCALC / data layer.
//
//   bench_apcalc [invoices]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/AllTables.h"
#include "cormisc/frame/calculations/APCalc.h"
#include "runtime/Dates.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace corlane::bench {
namespace {

// addInvoices writes three rows an invoice: 30 paid each time, with retention of 0, 1 and 2, so
// AMOUNTPAID and RETENTIONPAID together come to 93 per invoice.
constexpr int PaymentsPerInvoice = 3;

// The constructor fills the company once, and both public methods then sum the same payments over
// the same session. Their answers must agree, since main compares them after each run.
class APCalcBench : BenchCompanySession {
public:
    APCalcBench(const std::filesystem::path& root, int invoices) : BenchCompanySession(root), invoices_(invoices)
    {
        // Set before the rows are added: addInvoices counts every due, discount and payment date
        // from this day.
        context_.setToday(makeDate(3, 15, 2027));
        addInvoices();
    }

    // APCALC for every invoice into one buffer, as a vendor total is built.
    Decimal throughAPCALC()
    {
        // Shared by all the calls: TotalPaid has to build up over the invoices to match the single
        // sum of the other method.
        cormisc::PassQueue figures;
        for (int id = 1; id <= invoices_; ++id)
            cormisc::APCALC(*session_, static_cast<std::uint32_t>(id), figures);
        return figures.TotalPaid;
    }

    // The same rows read with the data layer alone, the payments summed.
    Decimal throughTheDataLayer()
    {
        data::Table<data::APINV>& invoices = session_->access<data::APINV>();
        data::Table<data::APINVPMT>& payments = session_->access<data::APINVPMT>();
        check(invoices.open() == 0 && payments.open() == 0, "opening the tables");
        Decimal paid;
        for (int id = 1; id <= invoices_; ++id) {
            // The key goes into the record buffer first, as tryFetch looks the invoice up by what
            // the buffer holds.
            invoices.rec().InvoiceID = static_cast<std::uint32_t>(id);
            check(invoices.tryFetch(data::APINV::KeyInvoiceID) == 0, "fetching an invoice");
            // The walk stays within one invoice: the buffer is cleared, the id set, and the prefix
            // taken from the key's first field, so that tryNext gives up after the third payment.
            // Without the prefix, later invoices' payments would be counted too.
            payments.clear();
            payments.rec().InvoiceID = static_cast<std::uint32_t>(id);
            check(payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) == 0, "positioning on the payments");
            while (payments.tryNext() == 0)
                paid += payments.rec().AMOUNTPAID + payments.rec().RETENTIONPAID + payments.rec().DISCOUNTTAKEN;
        }
        return paid;
    }

private:
    void addInvoices()
    {
        data::Table<data::APINV>& invoices = session_->access<data::APINV>();
        data::Table<data::APINVPMT>& payments = session_->access<data::APINVPMT>();
        check(invoices.open() == 0 && payments.open() == 0, "opening the tables");
        data::Transaction transaction(*session_);
        // One transaction spans every invoice and payment, so the rows are committed together at
        // the end rather than one by one.
        check(transaction.begin(5, {&data::APINV::def(), &data::APINVPMT::def()}) == 0, "taking the transaction");
        const Date today = context_.today();
        for (int id = 1; id <= invoices_; ++id) {
            invoices.clear();
            data::APINV::Record& invoice = invoices.rec();
            invoice.InvoiceID = static_cast<std::uint32_t>(id);
            invoice.ApprovedAmount = Decimal(300 + id % 700);
            invoice.Retention = Decimal(id % 30);
            invoice.DISCOUNT = Decimal(5);
            // Runs from 20 days before today to 19 after it: id 1 expired 19 days ago, id 39
            // expires in 19 days. Both open and lapsed discounts occur.
            invoice.DISCOUNTEXPIRES = today + (id % 40) - 20;
            // Due today for id 150 and up to 149 days ago for the others, so the invoices spread
            // over many ages.
            invoice.DueDate = today - (id % 150);
            invoice.Payments = Decimal(30 * PaymentsPerInvoice);
            check(invoices.tryInsert() == 0, "adding an invoice");
            for (int payment = 0; payment < PaymentsPerInvoice; ++payment) {
                payments.clear();
                // Primed after the clear, which would empty the id again, and before the insert
                // that needs it.
                check(payments.tryPrimeAutoInc() == 0, "priming a payment id");
                payments.rec().InvoiceID = static_cast<std::uint32_t>(id);
                payments.rec().PAIDDATE = today - payment;
                payments.rec().POSTED = 1;
                payments.rec().AMOUNTPAID = Decimal(30);
                payments.rec().RETENTIONPAID = Decimal(payment);
                check(payments.tryInsert() == 0, "adding a payment");
            }
        }
        check(transaction.commit() == 0, "committing the invoices");
    }

    int invoices_;
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 50000;
    TemporaryFolder folder;
    // Filling happens here, outside both timings.
    APCalcBench bench(folder.path(), invoices);
    // Each time is the best of three runs.
    constexpr int Runs = 3;
    double layer = 1e9;
    double apcalc = 1e9;
    for (int run = 0; run < Runs; ++run) {
        corlane::Decimal layerPaid;
        corlane::Decimal apcalcPaid;
        layer = std::min(layer, seconds([&] { layerPaid = bench.throughTheDataLayer(); }));
        apcalc = std::min(apcalc, seconds([&] { apcalcPaid = bench.throughAPCALC(); }));
        check(layerPaid == apcalcPaid, "the same payments both ways");
    }
    std::printf("%d invoices x %d payments   layer s   APCALC s  APCALC/layer\n", invoices, PaymentsPerInvoice);
    std::printf("figures of every invoice      %8.3f  %8.3f  %8.2f\n", layer, apcalc, apcalc / layer);
    return 0;
}
