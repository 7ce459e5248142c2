// The overview date shift (OverviewDateShift, twelve months) over a journal of many lines
// (1,000,000 unless given) with two years of fiscal periods: every table of the shift walked in
// one transaction, against plain SQL that moves the same dates with the same rule as an SQL
// function, renames the periods and copies their labels into the lines. Prints both times, their
// ratio and the program's peak memory after filling and after the shift.
//
//   bench_dateshift [lines]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"
#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/OverviewDateShift.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace corlane::bench {
namespace {

// Moves the dates of a two-year journal forward in two timed ways, by the overview date shift and
// by SQL statements that call back into the same C++ date and label functions. Sharing those
// functions makes the comparison one of how rows are walked and written, not of differing date
// rules. Both sides depend on the fiscal periods filled with the journal, because each line takes
// its label from its period. figures sums the dates and counts one label, as a check value printed
// with the result.
constexpr int ShiftBenchMonths = 12;
// Two calendar years, January 2026 to December 2027.
constexpr int ShiftBenchPeriods = 24;

// The shift as SQL sees it: shift_date(date, months), 0 staying 0.
void sqlShiftDate(sqlite3_context* context, int, sqlite3_value** values)
{
    // Dates are held as whole numbers, so they pass through SQLite as 64-bit integers.
    const auto date = static_cast<Date>(sqlite3_value_int64(values[0]));
    const int months = sqlite3_value_int(values[1]);
    sqlite3_result_int64(context, date == 0 ? 0 : cormisc::ShiftDate(date, months));
}

// label_of(end date): the month in capitals and the year's two digits.
void sqlPeriodLabel(sqlite3_context* context, int, sqlite3_value** values)
{
    // Number and start date are fixed, so the label varies with the end date alone. That keeps the
    // promise made when the function is registered as deterministic.
    data::GLFISCAL::Record period;
    period.FiscalPeriod = 2;
    period.StartDate = 1;
    period.EndDate = static_cast<Date>(sqlite3_value_int64(values[0]));
    cormisc::RelabelFiscalPeriod(period);
    const std::string label(period.Label.clip());
    // The label is a local string, so SQLITE_TRANSIENT is needed: it makes SQLite take its own
    // copy before the string is destroyed.
    sqlite3_result_text(context, label.c_str(), static_cast<int>(label.size()), SQLITE_TRANSIENT);
}

// Company with every company-store table open, since the shift works on more tables than the two
// filled here.
class DateShiftCompany : public BenchCompanySession {
public:
    explicit DateShiftCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        globals_.USERID = "DEM";
        // A fixed day inside the filled periods, so runs do not depend on the machine's date.
        context_.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                check(session_->manager(*table).open() == 0, std::string("opening ") + std::string(table->name));
    }

    // Writes the periods and then the lines in one transaction. Both loops derive month and year
    // from the period number by the same formula, which keeps a line's dates inside its own
    // period.
    void fill(int lines)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLTRANS::def(), &data::GLFISCAL::def()}) == 0, "taking the tables");
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        for (int number = 1; number <= ShiftBenchPeriods; ++number) {
            // Period 12 gives December 2026 and period 13 January 2027: (13 - 1) % 12 + 1 is 1,
            // and 2026 + 12 / 12 is 2027.
            const int month = (number - 1) % 12 + 1;
            const int year = 2026 + (number - 1) / 12;
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(number);
            periods.rec().StartDate = makeDate(month, 1, year);
            periods.rec().EndDate = makeDate(month, daysInMonth(month, year), year);
            // Has to follow the dates, as the label is made from the end date.
            cormisc::RelabelFiscalPeriod(periods.rec());
            check(periods.insert() == 0, "a period");
        }
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        for (int line = 1; line <= lines; ++line) {
            const int number = line % ShiftBenchPeriods + 1;
            const int month = (number - 1) % 12 + 1;
            const int year = 2026 + (number - 1) / 12;
            journal.clear();
            data::GLTRANS::Record& row = journal.rec();
            row.RecordID = line;
            row.AccountNumber = "5100";
            row.FiscalPeriod = Decimal(number);
            // Replaced by both sides; a line still showing it was not relabeled.
            row.FiscalPeriodLabel = "OLD";
            row.JournalID = "G/J";
            // The day stays between 1 and 28, so it exists in every month, February included.
            row.TransDate = makeDate(month, line % 28 + 1, year);
            // Every third line has no posting date, which exercises the rule that 0 stays 0.
            row.PostingDate = line % 3 == 0 ? 0 : makeDate(month, 28, year);
            row.CreditDebit = "D";
            row.Amount = Decimal(line % 97 + 1);
            check(journal.insert() == 0, "a line");
        }
        check(transaction.commit() == 0, "committing the journal");
    }

    // The shift object comes first because it names the tables the transaction must take. These
    // calls report success as true, unlike the data layer's calls, where 0 is success.
    double shift()
    {
        return seconds([&] {
            cormisc::OverviewDateShift run(*session_, ShiftBenchMonths);
            cormisc::UtilityTransaction transaction(*session_, "Global Date Change for Overview Figures");
            check(transaction.begin(run.tables()), "taking the tables");
            check(run.shiftIn(transaction), "the shift");
            check(transaction.commit(), "the commit");
        });
    }

    double plainSql()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        // Registering functions takes the raw SQLite handle, which only the SQLite kind of store
        // offers.
        auto* sqlite = dynamic_cast<data::SqliteStore*>(&store);
        check(sqlite != nullptr, "an SQLite company");
        // SQLite keeps functions per connection, so both are registered on the very connection
        // that runs the statements. This happens before the clock starts.
        sqlite3_create_function(sqlite->handle(), "shift_date", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                sqlShiftDate, nullptr, nullptr);
        sqlite3_create_function(sqlite->handle(), "label_of", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                sqlPeriodLabel, nullptr, nullptr);
        return seconds([&] {
            const std::lock_guard<std::mutex> lock(store.mutex());
            std::string errorText;
            const std::string months = std::to_string(ShiftBenchMonths);
            // The order carries the result. Labels need their own statement after the dates,
            // because within one UPDATE label_of would still see the old EndDate; the lines come
            // last, to copy finished labels. Period 13 ends on January 31, 2027, moves to January
            // 31, 2028 and becomes JAN28, which its lines then take. The std::string wrappers give
            // all elements one type, without which the braced list would not compile.
            for (const std::string& statement :
                 {std::string("BEGIN IMMEDIATE"),
                  "UPDATE GLFISCAL SET StartDate = shift_date(StartDate, " + months + "), EndDate = shift_date(EndDate, " +
                      months + ")",
                  std::string("UPDATE GLFISCAL SET Label = label_of(EndDate)"),
                  "UPDATE GLTRANS SET TransDate = shift_date(TransDate, " + months + "), PostingDate = shift_date(PostingDate, " +
                      months + "), FiscalPeriodLabel = (SELECT Label FROM GLFISCAL WHERE GLFISCAL.FiscalPeriod = "
                               "GLTRANS.FiscalPeriod)",
                  std::string("COMMIT")})
                check(store.execute(statement.c_str(), errorText) == 0, statement + ": " + errorText);
        });
    }

    // The third sum counts the lines of period 13 after the shift, those with line % 24 equal to
    // 12. For 1,000,000 lines that is 41,667.
    std::string figures()
    {
        data::StoreConnection& store = company_->store(data::Store::Company);
        const std::lock_guard<std::mutex> lock(store.mutex());
        data::SqlStatement sums;
        check(sums.prepare(store, "SELECT SUM(TransDate), SUM(PostingDate), SUM(FiscalPeriodLabel = 'JAN28') FROM "
                                  "GLTRANS") == 0,
              "preparing the sums");
        check(sums.step() == SQLITE_ROW, "the sums");
        return std::to_string(sums.columnInt64(0)) + " " + std::to_string(sums.columnInt64(1)) + " " +
               std::to_string(sums.columnInt64(2));
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    // Text that is not a number reaches this as 0 and is refused as well.
    if (lines < 1) {
        std::fprintf(stderr, "usage: bench_dateshift [lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const AgainstSql measured = measureAgainstSql<DateShiftCompany>(
        folder.path(), [lines](DateShiftCompany& company) { company.fill(lines); },
        [](DateShiftCompany& company) { return company.shift(); },
        [](DateShiftCompany& company) { return company.plainSql(); },
        [](DateShiftCompany& company) { return company.figures(); });
    std::printf("date shift of %d months over %d journal lines (%s)\n", ShiftBenchMonths, lines,
                measured.figures.c_str());
    printAgainstSql(measured, {30, "OverviewDateShift", "plain SQL updates", "ratio shift / plain SQL",
                               "peak memory after the shift"});
    return 0;
}
