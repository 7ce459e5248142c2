// The labels of a contact group of many members: the report's address pass (each member read by
// its key and its block composed) against one plain SQL query reading the same rows on the
// company's SQLite file, then the whole label report to its PDF, in pages per second. Prints both
// times, their ratio (address pass / SQL) and the peak resident memory the report added; run it
// at two sizes to see that the memory stays flat in the group's size.
//
//   bench_labels [members]   (20,000)

#include "bench/common/BenchCompanySession.h"

#include "cordata/ReadRun.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/CMGROUP.h"
#include "cordata/tables/CMMASTER.h"
#include "cormisc/envelopes/AddressSources.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeReports.h"
#include "cormisc/envelopes/LabelLayout.h"

#include <QGuiApplication>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace {

// Builds a company holding one label format and a number of contacts, then times work over those
// same contacts. The constructor does all the setup, and the timed methods only read what it
// stored. The address pass and the SQL query walk the contact rows directly. The label report
// takes no arguments for its input: it depends on the globals that the constructor and printLabels
// set, among them the group queue, the format id and the PDF folder. The main function takes the
// best of three runs for the two passes and runs the report once.
constexpr std::uint32_t LabelFormatId = 1;

class LabelBench : BenchCompanySession {
public:
    LabelBench(const std::filesystem::path& root, int members) : BenchCompanySession(root), members_(members)
    {
        globals_.PDFPATH = (root / "pdf").string();
        std::filesystem::create_directories(root / "pdf");
        data::Transaction transaction(*session_);
        check(transaction.begin(30, {&data::CMMASTER::def()}) == 0, "taking the transaction");
        // fill loops up to members_, which the initializer list has already set. The contacts go
        // in under the one transaction, committed before any timing starts.
        fill();
        check(transaction.commit() == 0, "committing the company");
        session_->rec<data::CMGROUP>().MemberType = "CMMaster";
        // The queued ids run from 1 to members, the same numbers fill gives as RecordID, so each
        // queue entry has a contact row behind it.
        for (int member = 1; member <= members; ++member) {
            globals_.GLOGROUPQUE.buffer.memberId = member;
            globals_.GLOGROUPQUE.add();
        }
    }

    // What the report does per member: the read by its key and the composed block.
    std::size_t addressPass()
    {
        std::size_t characters = 0;
        const cormisc::AddressBlockRequest request{true, false, false};
        // Declared outside the loop so that it lives until the last member has been read.
        const data::ReadRun reads(*session_);
        // A member for which no block comes back adds nothing to the total and does not stop the
        // pass.
        for (int member = 1; member <= members_; ++member)
            if (const auto block = cormisc::buildGroupMemberBlock(*session_, "CMMaster", member, request))
                characters += block->block.size();
        return characters;
    }

    // Opens its own read-only connection on each call, so opening the file and preparing the query
    // count in the measured time. The ORDER BY gives the ascending id order that addressPass
    // follows.
    std::size_t directSql()
    {
        sqlite3* db = nullptr;
        check(sqlite3_open_v2((folders_.data / "Corlane.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
              "opening the file");
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, "SELECT * FROM CMMASTER ORDER BY RecordID", -1, &statement, nullptr) == SQLITE_OK,
              sqlite3_errmsg(db));
        std::size_t rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                (void)sqlite3_column_value(statement, c);
            ++rows;
        }
        // The statement must go first: sqlite3_close refuses to close a connection that still has
        // an unfinalized statement.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    void printLabels()
    {
        // Must name the LimitID that fill stored, since this is how the report is told which
        // format to use.
        globals_.DECIMALVARIABLE = Decimal(LabelFormatId);
        globals_.REPORTFILTER = "CMGroup";
        check(!cormisc::PrintLabel(*session_, nullptr).failed(), "printing the labels");
    }

private:
    // Clears the record before the callback runs, because the callbacks set only some of the
    // fields and the rest must not carry over from the previous row.
    template <class T, class Fill>
    void add(Fill fill)
    {
        auto& table = session_->access<T>();
        check(table.open() == 0, "opening a table");
        table.clear();
        fill(table.rec());
        check(table.tryInsert() == 0, "inserting a row");
    }

    void fill()
    {
        add<data::APLIMITS>([](auto& row) {
            cormisc::primeLabelFormat(row, "DEM", 80000);
            row.LimitID = LabelFormatId;
            row.ReportTitle = "Thirty per sheet";
            cormisc::LabelFormValues form;
            form.stockName = "30 per sheet, 1\" x 2-5/8\"";
            // 2-5/8 inches is 2 + 0.625 = 2.625, parsed from text so that no binary floating-point
            // value comes between.
            form.width = Decimal::parse("2.625").value();
            form.height = Decimal(1);
            form.topMargin = Decimal::parse("0.5").value();
            form.includeContact = true;
            form.marks.fill(true);
            // The format is built on the row itself, so the layout has to be derived inside this
            // callback, before add inserts the row.
            cormisc::EnvelopeFormat format(row);
            cormisc::deriveStoredLabelLayout(form, format);
        });
        for (int member = 1; member <= members_; ++member)
            add<data::CMMASTER>([&](auto& row) {
                row.RecordID = static_cast<std::uint32_t>(member);
                row.Name = "Contact " + std::to_string(member);
                row.ContactName = "Person " + std::to_string(member);
                row.Address = std::to_string(member) + " Main Street";
                row.City = "Springfield";
                row.State = "IL";
                row.Zip = "62701";
            });
    }

    int members_;
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    QGuiApplication application(argc, argv);
    const int members = argc > 1 ? std::atoi(argv[1]) : 20'000;
    // The process id keeps runs going on at the same time in separate folders; the removal that
    // follows clears what an earlier process with the same id may have left.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("bench_labels_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        // Lives in an inner block so that it is destroyed before the folder under it is removed.
        LabelBench bench(root, members);
        bench.addressPass(); // warms the file's pages for both
        // Larger than any real run, so the first measurement always replaces it.
        double pass = 1e9;
        double sql = 1e9;
        std::size_t rows = 0;
        for (int run = 0; run < 3; ++run) {
            pass = std::min(pass, seconds([&] { bench.addressPass(); }));
            sql = std::min(sql, seconds([&] { rows = bench.directSql(); }));
        }
        // Done after the timed passes, so that their peak is not charged to the report.
        resetPeakMemory();
        const long before = peakMemoryKiB();
        const double report = seconds([&] { bench.printLabels(); });
        const long added = peakMemoryKiB() - before;
        // Rounds up to whole sheets of 30: 20,000 members give 20,029 / 30 = 667. The count is
        // computed, not read from the PDF.
        const int pages = (members + 29) / 30;
        std::printf("group members %d\n", members);
        std::printf("address pass: %.3f s; SQL: %zu rows in %.3f s; ratio %.2f\n", pass, rows, sql, pass / sql);
        std::printf("label report to PDF: %d pages in %.3f s, %.1f pages per second\n", pages, report, pages / report);
        std::printf("peak memory added while printing: %ld KiB\n", added);
    }
    std::filesystem::remove_all(root);
    return 0;
}
