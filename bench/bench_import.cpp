// The data import on a company of many ledger lines: customers from a comma file (half of them
// on file already and merged, half new) and inventory items with 21 selling prices and 5 vendors
// each, read and written as the import window does (ReadImportFile's cutting, WriteImportRows in
// one transaction). Measured against writing the same customers, items, prices and vendor rows
// through the data layer alone in one transaction, on a copy of the company. Prints both times,
// their ratio, and the import's peak memory on the company with and without its ledger lines.
// Then a vendor file of 100,000 and one of 1,000,000 rows, each read from its file and imported
// in a process of its own as the window does (the rows kept in their work file): the peak memory
// of each process and the ratio of the two, which stays under 2 while no row is held in memory;
// then the same files with their rows in reverse order, which the import sorts before writing.
//
//   bench_import [customers] [items] [ledger lines]     (100000 20000 1000000 unless given)
//   bench_import --vendors SMALL LARGE                  the vendor files alone

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportRowStore.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "cormisc/transfer/import/WriteImportRows.h"
#include "runtime/Dates.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace corlane::bench {
namespace {

constexpr int PriceLevels = 21;
constexpr int ItemVendors = 5;
constexpr const char* CustomerLayout = "IN10CN40A140CT30ST02ZP10PH14";

// Price levels 0 to 20, then the five vendors by number with their prices.
std::string itemLayout()
{
    std::string layout = "II15DE40";
    for (const char* code : {"$0", "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$9", "@0", "@1", "@2", "@3",
                             "@4", "@5", "@6", "@7", "@8", "@9", "*0"})
        layout += std::string(code) + "14";
    for (int vendor = 1; vendor <= ItemVendors; ++vendor)
        layout += "v" + std::to_string(vendor) + "10p" + std::to_string(vendor) + "14";
    return layout;
}

std::vector<std::string> customerLines(int customers)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(customers));
    for (int id = 1; id <= customers; ++id)
        lines.push_back(std::to_string(id) + ",Customer number " + std::to_string(id) + "," + std::to_string(id) +
                        " Main Street,Springfield,IL,62701,217555" + std::to_string(1000 + id % 9000));
    return lines;
}

std::string itemId(int item) { return "ITEM-" + std::to_string(item); }

std::vector<std::string> itemLines(int items)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(items));
    for (int item = 1; item <= items; ++item) {
        std::string line = itemId(item) + ",Stock item " + std::to_string(item);
        for (int level = 0; level < PriceLevels; ++level)
            line += "," + std::to_string(10 + level) + ".25";
        for (int vendor = 1; vendor <= ItemVendors; ++vendor)
            line += "," + std::to_string(vendor) + "," + std::to_string(5 + vendor) + ".50";
        lines.push_back(std::move(line));
    }
    return lines;
}

class ImportCompany : public BenchCompanySession {
public:
    explicit ImportCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        context_.setToday(makeDate(3, 15, 2027));
        globals_.USERID = "DEM";
    }

    // The ledger lines, the customers already on file, the vendors and the company's record.
    void fill(int ledgerLines, int knownCustomers)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLTRANS::def(), &data::ARCUST::def(), &data::APVENDOR::def(),
                                    &data::SYSTEMS::def()}) == 0,
              "taking the tables");
        data::Table<data::SYSTEMS>& systems = session_->access<data::SYSTEMS>();
        check(systems.open() == 0, "opening SYSTEMS");
        systems.clear();
        systems.rec().CompanyName = "Bench Builders";
        systems.rec().AccountsReceivableTrade = "1100";
        check(systems.insert() == 0, "the company's record");
        data::Table<data::GLTRANS>& ledger = session_->access<data::GLTRANS>();
        check(ledger.open() == 0, "opening GLTRANS");
        for (int line = 1; line <= ledgerLines; ++line) {
            ledger.clear();
            ledger.rec().RecordID = line;
            ledger.rec().AccountNumber = std::to_string(1000 + line % 400);
            ledger.rec().TransDate = makeDate(1, 1, 2026) + line % 700;
            ledger.rec().Posted = 1;
            check(ledger.insert() == 0, "a ledger line");
        }
        data::Table<data::ARCUST>& customers = session_->access<data::ARCUST>();
        check(customers.open() == 0, "opening ARCUST");
        for (int id = 1; id <= knownCustomers; ++id) {
            customers.clear();
            customers.rec().CUSTOMERID = static_cast<std::uint32_t>(id);
            customers.rec().CustomerName = "Known customer " + std::to_string(id);
            check(customers.insert() == 0, "a customer on file");
        }
        data::Table<data::APVENDOR>& vendors = session_->access<data::APVENDOR>();
        check(vendors.open() == 0, "opening APVENDOR");
        for (int id = 1; id <= ItemVendors; ++id) {
            vendors.clear();
            vendors.rec().VendorID = id;
            vendors.rec().VendorName = "Supplier " + std::to_string(id);
            check(vendors.insert() == 0, "a vendor");
        }
        check(transaction.commit() == 0, "committing the company");
        systems.clear();
        check(systems.setStored() == 0 && systems.next() == 0, "reading the company's record");
    }

    // One source through the reader and the run, as the window imports it.
    void importFile(const char* kind, const std::string& layout, const std::vector<std::string>& lines)
    {
        cormisc::ImportSource source;
        source.kind = kind;
        source.format = 'C';
        source.merge = true;
        source.layout = layout;
        source.dateFormat = "MM/DD/YYYY";
        cormisc::ImportReadResult read = cormisc::readImportLines(source, cormisc::importReadSettings(*session_), lines);
        check(read.dropped.empty(), std::string("reading every ") + kind + " line");
        cormisc::WriteImportRows run(*session_, source, read.rows);
        check(run.start(), std::string("starting the ") + kind + " import");
        check(run.finish(run.run()) == cormisc::ImportEnd::Completed, std::string("the ") + kind + " import");
    }

    // A file of the source's rows read and imported as the window does: the private copy, the
    // rows kept in their work file, the one transaction.
    void importFromFile(const char* kind, const std::string& layout, const std::filesystem::path& file)
    {
        cormisc::ImportSource source;
        source.kind = kind;
        source.format = 'C';
        source.layout = layout;
        source.dateFormat = "MM/DD/YYYY";
        source.fileName = file.string();
        cormisc::ImportRowStore rows;
        cormisc::ImportReadResult read = cormisc::ReadImportFile(source, cormisc::importReadSettings(*session_), rows);
        check(read.failure.empty() && read.dropped.empty(), std::string("reading the ") + kind + " file");
        cormisc::WriteImportRows run(*session_, source, rows);
        check(run.start(), std::string("starting the ") + kind + " import");
        check(run.finish(run.run()) == cormisc::ImportEnd::Completed, std::string("the ") + kind + " import");
    }

    // The same customers, items, prices and vendor rows through the data layer alone.
    void writePlain(int customerCount, int itemCount)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::ARCUST::def(), &data::INMASTER::def(), &data::INPRICE::def(),
                                    &data::INVENDOR::def()}) == 0,
              "taking the tables");
        data::Table<data::ARCUST>& customers = session_->access<data::ARCUST>();
        for (int id = 1; id <= customerCount; ++id) {
            customers.clear();
            customers.rec().CUSTOMERID = static_cast<std::uint32_t>(id);
            const bool known = customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
            customers.rec().CustomerName = "Customer number " + std::to_string(id);
            customers.rec().Address = std::to_string(id) + " Main Street";
            customers.rec().City = "Springfield";
            customers.rec().State = "IL";
            customers.rec().Zip = "62701";
            customers.rec().Phone = "(217) 555-" + std::to_string(1000 + id % 9000);
            check((known ? customers.update() : customers.insert()) == 0, "a customer");
        }
        data::Table<data::INMASTER>& items = session_->access<data::INMASTER>();
        data::Table<data::INPRICE>& prices = session_->access<data::INPRICE>();
        data::Table<data::INVENDOR>& vendors = session_->access<data::INVENDOR>();
        check(items.open() == 0 && prices.open() == 0 && vendors.open() == 0, "opening the item tables");
        for (int item = 1; item <= itemCount; ++item) {
            items.clear();
            items.rec().ItemID = itemId(item);
            items.rec().DESCRIPTION = "Stock item " + std::to_string(item);
            check(items.insert() == 0, "an item");
            for (int level = 0; level < PriceLevels; ++level) {
                prices.clear();
                check(prices.primeAutoInc() == 0, "numbering a price");
                prices.rec().ItemID = itemId(item);
                prices.rec().PriceLevel = static_cast<std::uint8_t>(level);
                prices.rec().SellingPrice = Decimal::fromScaled(1025 + 100 * level, 2);
                check(prices.insert() == 0, "a price");
            }
            for (int vendor = 1; vendor <= ItemVendors; ++vendor) {
                vendors.clear();
                check(vendors.primeAutoInc() == 0, "numbering an item vendor");
                vendors.rec().ItemID = itemId(item);
                vendors.rec().VendorID = static_cast<std::uint32_t>(vendor);
                vendors.rec().Position = static_cast<std::uint8_t>(vendor);
                vendors.rec().Price = Decimal::fromScaled(550 + 100 * vendor, 2);
                check(vendors.insert() == 0, "an item vendor");
            }
        }
        check(transaction.commit() == 0, "committing the plain rows");
    }
};

struct ImportMeasure {
    double seconds = 0;
    long peakKiB = 0;
};

ImportMeasure measureImport(const std::filesystem::path& root, int customers, int items, int ledgerLines)
{
    ImportCompany company(root);
    company.fill(ledgerLines, customers / 2);
    const std::vector<std::string> customerFile = customerLines(customers);
    const std::vector<std::string> itemFile = itemLines(items);
    resetPeakMemory();
    ImportMeasure measure;
    measure.seconds = seconds([&] {
        company.importFile("Customers", CustomerLayout, customerFile);
        company.importFile("Inv. Items", itemLayout(), itemFile);
    });
    measure.peakKiB = peakMemoryKiB();
    return measure;
}

constexpr const char* VendorLayout = "IN10VN40A140CT30ST02ZP10PH14";

// Numbered from 1 up, or from the last down (rows the import must sort before it writes them).
void writeVendorFile(const std::filesystem::path& file, int vendors, bool reversed)
{
    std::ofstream out(file, std::ios::binary);
    for (int row = 1; row <= vendors; ++row) {
        const int id = reversed ? vendors + 1 - row : row;
        out << 1000 + id << ",Supplier number " << id << "," << id << " Quarry Road,Springfield,IL,62701,217555"
            << 1000 + id % 9000 << "\r\n";
    }
    check(static_cast<bool>(out), "writing the vendor file");
}

// The peak memory of a process of its own that imports a vendor file of `vendors` rows, in KiB.
long vendorImportPeakKiB(const std::filesystem::path& root, int vendors, bool reversed)
{
    std::filesystem::create_directories(root);
    const std::filesystem::path file = root / "Vendors.csv";
    writeVendorFile(file, vendors, reversed);
    int channel[2];
    check(pipe(channel) == 0, "a pipe");
    const pid_t child = fork();
    check(child >= 0, "fork");
    if (child == 0) {
        close(channel[0]);
        {
            ImportCompany company(root / "company");
            company.fill(0, 0);
            company.importFromFile("Vendors", VendorLayout, file);
        }
        const long peak = peakMemoryKiB();
        const bool sent = write(channel[1], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    long peak = 0;
    const bool received = read(channel[0], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    check(received && WIFEXITED(status) && WEXITSTATUS(status) == 0, "the vendor import of " + std::to_string(vendors));
    return peak;
}

// The peaks of the two files in order and reversed. A child process starts with what its parent
// holds: measured before the parent has run anything else.
struct VendorPeaks {
    int small = 0;
    int large = 0;
    long peaks[2][2] = {}; // [reversed][large]
};

VendorPeaks measureVendorPeaks(const std::filesystem::path& root, int small, int large)
{
    VendorPeaks measured;
    measured.small = small;
    measured.large = large;
    for (const bool reversed : {false, true}) {
        const std::string order = reversed ? "reversed" : "in-order";
        measured.peaks[reversed ? 1 : 0][0] = vendorImportPeakKiB(root / ("vendors-small-" + order), small, reversed);
        measured.peaks[reversed ? 1 : 0][1] = vendorImportPeakKiB(root / ("vendors-large-" + order), large, reversed);
    }
    return measured;
}

void printVendorPeaks(const VendorPeaks& measured)
{
    for (const bool reversed : {false, true}) {
        const char* order = reversed ? "reversed" : "in order";
        const long smallPeak = measured.peaks[reversed ? 1 : 0][0];
        const long largePeak = measured.peaks[reversed ? 1 : 0][1];
        std::printf("peak memory, vendor file of %d rows %s    %ld KiB\n", measured.small, order, smallPeak);
        std::printf("peak memory, vendor file of %d rows %s   %ld KiB\n", measured.large, order, largePeak);
        std::printf("ratio of the two peaks, %s                %.2f\n", order,
                    smallPeak > 0 ? static_cast<double>(largePeak) / static_cast<double>(smallPeak) : 0.0);
    }
}

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    if (argc > 1 && std::strcmp(argv[1], "--vendors") == 0) {
        const int small = argc > 2 ? std::atoi(argv[2]) : 100000;
        const int large = argc > 3 ? std::atoi(argv[3]) : 1000000;
        if (small < 1 || large < small) {
            std::fprintf(stderr, "usage: bench_import --vendors SMALL LARGE\n");
            return 2;
        }
        TemporaryFolder folder;
        printVendorPeaks(measureVendorPeaks(folder.path(), small, large));
        return 0;
    }
    const int customers = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int items = argc > 2 ? std::atoi(argv[2]) : 20000;
    const int ledgerLines = argc > 3 ? std::atoi(argv[3]) : 1000000;
    if (customers < 2 || items < 1 || ledgerLines < 0) {
        std::fprintf(stderr, "usage: bench_import [customers] [items] [ledger lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const VendorPeaks vendorPeaks = measureVendorPeaks(folder.path(), 100000, 1000000);
    const ImportMeasure small = measureImport(folder.path() / "small", customers, items, 0);
    const ImportMeasure large = measureImport(folder.path() / "large", customers, items, ledgerLines);
    double plain = 0;
    {
        ImportCompany company(folder.path() / "plain");
        company.fill(ledgerLines, customers / 2);
        plain = seconds([&] { company.writePlain(customers, items); });
    }
    std::printf("import of %d customers (%d merged) and %d items with %d prices and %d vendors\n", customers,
                customers / 2, items, PriceLevels, ItemVendors);
    std::printf("import, company of %d ledger lines   %.3f s\n", ledgerLines, large.seconds);
    std::printf("data layer alone, the same rows       %.3f s\n", plain);
    std::printf("ratio import / data layer             %.2f\n", plain > 0 ? large.seconds / plain : 0.0);
    std::printf("import, company of no ledger lines    %.3f s\n", small.seconds);
    std::printf("peak memory of the import, no ledger  %ld KiB\n", small.peakKiB);
    std::printf("peak memory of the import, %d lines  %ld KiB\n", ledgerLines, large.peakKiB);
    printVendorPeaks(vendorPeaks);
    return 0;
}
