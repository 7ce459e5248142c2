// The QuickBooks import on a company of many ledger lines: an IIF file of list records (customers,
// vendors, employees and inventory items in equal parts) and accounts, read through its work copy
// into the import's lists and written as the window does (WriteIIFRecords, then ImportIIFAccounts,
// each in one transaction). Measured against writing the same customers, vendors, employees,
// items, accounts and balance rows through the data layer alone in one transaction. Prints both
// times (each the best of three), their ratio, and for the company with and without its ledger
// what the process held before the import and the peak the import added above it.
//
//   bench_iif [list records] [accounts] [ledger lines]     (50000 2000 500000 unless given)

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/IIFReader.h"
#include "cormisc/transfer/import/ImportIIFAccounts.h"
#include "cormisc/transfer/import/WriteIIFRecords.h"
#include "runtime/Dates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace corlane::bench {
namespace {

// Used twice, and both uses must agree: fill creates this many fiscal periods, and writePlain
// writes this many balance rows for each account. With 2,000 accounts that is 26,000 balance rows.
constexpr int BenchPeriods = 13;

// Builds the whole file in memory as tab-separated text. A line starting with "!" names the
// columns for the records under it, so the fields of each record must stay in the order of that
// heading.
std::string iifBenchFile(int records, int accounts)
{
    // Customers, vendors and employees get a quarter each, rounded down, and the items take what
    // is left, so the total is always the number asked for: 10 records make 2, 2, 2 and 4.
    // writePlain splits the count in the same way and must be changed together with this.
    const int each = records / 4;
    std::string text = "!CUST\tNAME\tBADDR1\tBADDR2\tPHONE1\tTERMS\tHIDDEN\r\n";
    for (int n = 1; n <= each; ++n)
        text += "CUST\tCustomer " + std::to_string(n) + "\t" + std::to_string(n) +
                " Main St\tSpringfield, IL 62701\t(217) 555-0100\tNet 30\tN\r\n";
    text += "!VEND\tNAME\tADDR1\tADDR2\tTERMS\t1099\tHIDDEN\r\n";
    for (int n = 1; n <= each; ++n)
        text += "VEND\tVendor " + std::to_string(n) + "\t" + std::to_string(n) + " Oak St\tDecatur, IL 62523\t2% 10 Net 30\tY\tN\r\n";
    text += "!EMP\tFIRSTNAME\tLASTNAME\tADDR1\tCITY\tSTATE\tZIP\tSSNO\tHIDDEN\r\n";
    // The running number is part of the name and of the nine-digit SSNO, which starts at
    // 100000001, so no two employees are alike.
    for (int n = 1; n <= each; ++n)
        text += "EMP\tWorker\tNumber" + std::to_string(n) + "\t" + std::to_string(n) + " Elm St\tSpringfield\tIL\t62702\t" +
                std::to_string(100000000 + n) + "\tN\r\n";
    text += "!INVITEM\tNAME\tINVITEMTYPE\tDESC\tCOST\r\n";
    for (int n = 1; n <= records - 3 * each; ++n)
        text += "INVITEM\tITEM-" + std::to_string(n) + "\tINVENTORY\tStock item " + std::to_string(n) + "\t2.50\r\n";
    text += "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\n";
    // Account numbers start at 600001, above the 100000 to 100399 used by the ledger lines of
    // fill, so no imported account has ledger lines. They keep six digits up to 399,999 accounts.
    for (int n = 1; n <= accounts; ++n)
        text += "ACCNT\tExpense " + std::to_string(n) + "\tEXP\t" + std::to_string(600000 + n) + "\r\n";
    return text;
}

// A company that takes one measurement: fill comes first, then either importFile or writePlain.
// Both write the same customers, vendors, employees, items and accounts, so each needs a company
// of its own.
class IIFBenchCompany : public BenchCompanySession {
public:
    explicit IIFBenchCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        context_.setToday(makeDate(3, 15, 2027));
        globals_.USERID = "DEM";
        // The 6 matches the six-digit account numbers in the file, in the ledger lines and in
        // writePlain.
        globals_.ACCNUMLEN = {6, 0, 0};
    }

    // Writes the company's record, the fiscal periods and the ledger lines in one transaction.
    // With 0 ledger lines the loop is skipped, and the company still has its record and periods.
    void fill(int ledgerLines)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLTRANS::def(), &data::SYSTEMS::def(), &data::GLFISCAL::def()}) == 0,
              "taking the tables");
        data::Table<data::SYSTEMS>& systems = session_->access<data::SYSTEMS>();
        check(systems.open() == 0, "opening SYSTEMS");
        systems.clear();
        systems.rec().CompanyName = "Bench Builders";
        check(systems.insert() == 0, "the company's record");
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        check(periods.open() == 0, "opening GLFISCAL");
        for (int period = 1; period <= BenchPeriods; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            check(periods.insert() == 0, "a period");
        }
        data::Table<data::GLTRANS>& ledger = session_->access<data::GLTRANS>();
        check(ledger.open() == 0, "opening GLTRANS");
        for (int line = 1; line <= ledgerLines; ++line) {
            ledger.clear();
            ledger.rec().RecordID = line;
            ledger.rec().AccountNumber = std::to_string(100000 + line % 400);
            // The dates run over 700 days from January 1, 2026, then start again.
            ledger.rec().TransDate = makeDate(1, 1, 2026) + line % 700;
            check(ledger.insert() == 0, "a ledger line");
        }
        check(transaction.commit() == 0, "committing the company");
        // Goes back to the start of the stored order and reads the one row inserted above, so the
        // company's record is read from the table after the commit.
        check(systems.setStored() == 0 && systems.next() == 0, "reading the company's record");
    }

    // Runs the whole import: read the file, cut it into lists, write the list records, then write
    // the accounts. The file's lines and both lists live until the end of the method, so what they
    // hold counts toward the peak that measureIIF reads.
    void importFile(const std::filesystem::path& file)
    {
        const cormisc::IIFFile read = cormisc::readIIFFile(file);
        check(read.failure.empty(), "reading the file");
        cormisc::IIFRecords records;
        cormisc::IIFAccounts accounts;
        // All five sections are gathered before anything is written. The four list sections and
        // the accounts go through the same call, which is given both lists to fill.
        for (const cormisc::IIFSection section : {cormisc::IIFSection::Customers, cormisc::IIFSection::Vendors,
                                                  cormisc::IIFSection::Employees, cormisc::IIFSection::Items,
                                                  cormisc::IIFSection::Accounts}) {
            // The column codes of a section have to be known before its lines can be read; a
            // section without codes is skipped.
            const std::string codes = cormisc::ReadIIFColumnCodes(read.lines, section);
            if (!codes.empty())
                cormisc::ReadIIFSection(*session_, read.lines, section, codes, records, accounts);
        }
        // Both writers are used in the same order: start, whose result must be true, then run,
        // then finish, whose result tells whether the commit worked. The records are committed
        // before the accounts start, so these are two transactions.
        cormisc::WriteIIFRecords writer(*session_, records, true);
        check(writer.start(), "starting the records");
        writer.run();
        check(writer.finish(), "committing the records");
        cormisc::ImportIIFAccounts chart(*session_, accounts, false);
        check(chart.start(), "starting the accounts");
        chart.run();
        check(chart.finish(), "committing the accounts");
    }

    // The yardstick for importFile: as many rows of each kind, with no file to read and no import
    // rules, in a single transaction. The two counts must be the ones given to iifBenchFile, or
    // the ratio compares different work.
    void writePlain(int records, int accounts)
    {
        const int each = records / 4;
        data::Transaction transaction(*session_);
        // Names all six tables written below; they are opened after the transaction has begun.
        check(transaction.begin(5, {&data::ARCUST::def(), &data::APVENDOR::def(), &data::PREMP::def(),
                                    &data::INMASTER::def(), &data::GLMASTER::def(), &data::GLBAL::def()}) == 0,
              "taking the tables");
        data::Table<data::ARCUST>& customers = session_->access<data::ARCUST>();
        data::Table<data::APVENDOR>& vendors = session_->access<data::APVENDOR>();
        data::Table<data::PREMP>& employees = session_->access<data::PREMP>();
        data::Table<data::INMASTER>& items = session_->access<data::INMASTER>();
        data::Table<data::GLMASTER>& chart = session_->access<data::GLMASTER>();
        data::Table<data::GLBAL>& balances = session_->access<data::GLBAL>();
        check(customers.open() == 0 && vendors.open() == 0 && employees.open() == 0 && items.open() == 0 &&
                  chart.open() == 0 && balances.open() == 0,
              "opening the tables");
        // One customer, one vendor and one employee per pass. The number is taken after clear,
        // which empties the record, and before insert, which stores it.
        for (int n = 1; n <= each; ++n) {
            customers.clear();
            check(customers.primeAutoInc() == 0, "numbering a customer");
            customers.rec().CustomerName = "Customer " + std::to_string(n);
            customers.rec().Address = std::to_string(n) + " Main St";
            customers.rec().City = "Springfield";
            customers.rec().State = "IL";
            customers.rec().Zip = "62701";
            check(customers.insert() == 0, "a customer");
            vendors.clear();
            check(vendors.primeAutoInc() == 0, "numbering a vendor");
            vendors.rec().VendorName = "Vendor " + std::to_string(n);
            vendors.rec().Address = std::to_string(n) + " Oak St";
            check(vendors.insert() == 0, "a vendor");
            employees.clear();
            check(employees.primeAutoInc() == 0, "numbering an employee");
            employees.rec().FirstName = "Worker";
            employees.rec().LastName = "Number" + std::to_string(n);
            check(employees.insert() == 0, "an employee");
        }
        // The items take the remainder, as in the file: 50,000 records give 12,500 of each kind.
        // Their RecordID is set from the counter and not taken from primeAutoInc.
        for (int n = 1; n <= records - 3 * each; ++n) {
            items.clear();
            items.rec().RecordID = static_cast<std::uint32_t>(n);
            items.rec().ItemID = "ITEM-" + std::to_string(n);
            items.rec().DESCRIPTION = "Stock item " + std::to_string(n);
            check(items.insert() == 0, "an item");
        }
        // Each account costs 14 inserts, one for the chart and 13 for its balances, so 2,000
        // accounts make 28,000 rows.
        for (int n = 1; n <= accounts; ++n) {
            chart.clear();
            chart.rec().AccountNumber = std::to_string(600000 + n);
            chart.rec().Description = "Expense " + std::to_string(n);
            check(chart.insert() == 0, "an account");
            for (int period = 1; period <= BenchPeriods; ++period) {
                balances.clear();
                balances.rec().AccountNumber = std::to_string(600000 + n);
                balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
                check(balances.insert() == 0, "a balance row");
            }
        }
        check(transaction.commit() == 0, "committing the plain rows");
    }
};

// Sent through a pipe as raw bytes by measureIIFAlone, so it may hold plain numbers only; a string
// or a pointer would mean nothing in the receiving process.
struct IIFMeasure {
    double seconds = 0;
    long heldKiB = 0;  // resident just before the import, the filled company included
    long addedKiB = 0; // the import's peak above that
};

// Fills a company and times the import alone. The memory figures depend on the order of the steps:
// fill, reset the peak, read it, import, read it again.
IIFMeasure measureIIF(const std::filesystem::path& root, const std::filesystem::path& file, int ledgerLines)
{
    IIFBenchCompany company(root);
    company.fill(ledgerLines);
    // Drops the peak reached while filling. Without this the fill's own peak could hide what the
    // import adds.
    resetPeakMemory();
    IIFMeasure measure;
    measure.heldKiB = peakMemoryKiB();
    measure.seconds = seconds([&] { company.importFile(file); });
    // The difference between the two peaks: 40,000 KiB held before and a peak of 65,000 KiB give
    // 25,000 KiB added.
    measure.addedKiB = peakMemoryKiB() - measure.heldKiB;
    return measure;
}

// Each company is measured in a process of its own, started before any company is opened: what a
// run before it left in the allocator (the freed lists, the allocator's raised threshold for
// mapping large blocks) would otherwise change how much the next import adds.
IIFMeasure measureIIFAlone(const std::filesystem::path& root, const std::filesystem::path& file, int ledgerLines)
{
    // The pipe is made before the fork so that both processes have it: the child writes to
    // channel[1], the parent reads from channel[0].
    int channel[2];
    check(pipe(channel) == 0, "opening a pipe to the measuring process");
    const pid_t child = fork();
    check(child >= 0, "starting the measuring process");
    // The child never returns to main. measureIIF has closed its company by the time the result is
    // sent, and _exit then ends the process without running exit handlers or writing out output
    // buffers copied from the parent.
    if (child == 0) {
        close(channel[0]);
        const IIFMeasure measure = measureIIF(root, file, ledgerLines);
        // The struct is far smaller than a pipe's buffer, so it goes out in one piece and the
        // child need not wait for the reader.
        const bool sent = write(channel[1], &measure, sizeof measure) == static_cast<ssize_t>(sizeof measure);
        _exit(sent ? 0 : 1);
    }
    // The parent must close its own writing end before it reads. Otherwise a child that ended
    // without sending would leave the read waiting forever, as the pipe would still have a writer.
    close(channel[1]);
    IIFMeasure measure;
    // Waits until the child has sent its result or has ended; in the second case the read returns
    // 0 bytes and received is false.
    const bool received = read(channel[0], &measure, sizeof measure) == static_cast<ssize_t>(sizeof measure);
    close(channel[0]);
    int status = 0;
    // Collects the child and accepts the result only if it ended normally with status 0 and the
    // whole struct arrived.
    check(waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && received,
          "measuring the import on a company of " + std::to_string(ledgerLines) + " ledger lines");
    return measure;
}

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int records = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int accounts = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int ledgerLines = argc > 3 ? std::atoi(argv[3]) : 500000;
    // Four list records are the fewest that give one of each kind. Zero ledger lines are allowed.
    if (records < 4 || accounts < 1 || ledgerLines < 0) {
        std::fprintf(stderr, "usage: bench_iif [list records] [accounts] [ledger lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Company.iif";
    // Binary mode keeps the line ends as they were built. The stream is a temporary, so the file
    // is written out and closed at the end of this statement, before the first import opens it.
    std::ofstream(file, std::ios::binary) << iifBenchFile(records, accounts);
    // The company without ledger lines is measured once, so its time is that of a single run; it
    // is there mainly to compare the memory figures.
    const IIFMeasure small = measureIIFAlone(folder.path() / "small", file, 0);
    // Both times are the best of three runs, each on a fresh company: on a shared machine one
    // run alone says more about the other programs than about the import.
    IIFMeasure large;
    double plain = 0;
    for (int run = 0; run < 3; ++run) {
        const std::string name = std::to_string(run);
        // Every run has its own folder, large0 to large2 and plain0 to plain2, so no run finds
        // rows written by another.
        const IIFMeasure measured = measureIIFAlone(folder.path() / ("large" + name), file, ledgerLines);
        // The whole measure is replaced, not only the time, so the memory figures printed are
        // those of the fastest run.
        if (run == 0 || measured.seconds < large.seconds)
            large = measured;
        // The plain rows are written in this process, on a company filled just like the imported
        // one. The fill is outside the timed part, and the company is closed at the end of each
        // pass.
        IIFBenchCompany company(folder.path() / ("plain" + name));
        company.fill(ledgerLines);
        const double written = seconds([&] { company.writePlain(records, accounts); });
        // The first run sets the value; a minimum taken against the starting 0 would stay 0.
        plain = run == 0 ? written : std::min(plain, written);
    }
    std::printf("IIF import of %d list records and %d accounts (%d periods)\n", records, accounts, BenchPeriods);
    std::printf("import, company of %d ledger lines   %.3f s\n", ledgerLines, large.seconds);
    std::printf("data layer alone, the same rows        %.3f s\n", plain);
    std::printf("ratio import / data layer              %.2f\n", plain > 0 ? large.seconds / plain : 0.0);
    std::printf("import, company of no ledger lines     %.3f s\n", small.seconds);
    std::printf("no ledger lines: held before %ld KiB, peak added by the import %ld KiB\n", small.heldKiB,
                small.addedKiB);
    // To be read against the line before it: if the import's memory does not depend on the size of
    // the ledger, the two added peaks are close, whatever was held before.
    std::printf("%d ledger lines: held before %ld KiB, peak added by the import %ld KiB\n", ledgerLines,
                large.heldKiB, large.addedKiB);
    return 0;
}
