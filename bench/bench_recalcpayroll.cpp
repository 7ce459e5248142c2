// The payroll recalculation (RecalcPayrollRun) on a company of two years of weekly paid checks
// (500 employees unless given), each with twelve pay lines in a state and a locality, four
// deductions and three employer-paid fringes: about a million lines. Measures the run, then
// plain SQL that rebuilds the same prior-year rows (main, state, locality, deduction and fringe)
// and the checks' federal wages in one transaction on a copy of the company, and prints both
// times, their ratio and the program's peak memory.
//
//   bench_recalcpayroll [employees]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSupport.h"

#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "runtime/Dates.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::bench {
namespace {

// Fills two identical companies, rebuilds the prior-year tables of one through the program's own
// run and of the other through one SQL script, and compares their totals. fill must come first,
// since both rebuilds work from the checks and lines it stores, and summary last, since it reads
// what they wrote. The SQL is joined from small builders: checksSql supplies the paid checks,
// named lists a figure's columns and figure pairs them with sums. The flags and amounts written by
// the fill and the conditions in the SQL belong together and have to change together.
constexpr int Weeks = 104;
// The line amounts have to add up to the check's gross: 12 lines of 80 make the 960 that paycheck
// writes, so a new count here needs a new gross there.
constexpr int LinesPerCheck = 12;
constexpr int DeductionsPerCheck = 4;
// With these, 12 + 4 + 3 = 19 rows hang on each check, so 500 employees with 104 checks each get
// 988,000 rows besides the 52,000 checks.
constexpr int FringesPerCheck = 3;

// The constructor opens these tables and fill takes the same list for its transaction, so a table
// added to the fill belongs here too. The last five are the prior-year tables, which fill does not
// write.
std::vector<const data::TableDef*> payrollTables()
{
    return {&data::PREMP::def(),    &data::PREMPS::def(),   &data::PREMPL::def(),  &data::PRTRANS::def(),
            &data::PRDETAIL::def(), &data::PRTDED::def(),   &data::PRUNTRAN::def(), &data::PRDED::def(),
            &data::PRFRINGE::def(), &data::PRPRIOR::def(),  &data::PRPRIORS::def(), &data::PRPRIORL::def(),
            &data::PRPRIORD::def(), &data::PRPRIORF::def()};
}

// Each object is a company of its own under the folder it is given, so one rebuild cannot see the
// rows of the other. Rows are written and read back through session_; only plainSql goes past it
// to the store's connection.
class PayrollCompany : public BenchCompanySession {
public:
    explicit PayrollCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        // A fixed date keeps the run independent of the machine's clock.
        context_.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : payrollTables())
            check(session_->manager(*table).open() == 0, "opening a table");
    }

    void fill(int employees)
    {
        // One transaction covers the whole fill, because a commit for each of about a million
        // inserts would be far slower.
        data::Transaction transaction(*session_);
        check(transaction.begin(5, payrollTables()) == 0, "taking the tables");
        definitions();
        // This counter hides the check function inside fill, which is why the commit below spells
        // out corlane::bench::check. The ids run on across employees: the second employee's first
        // check is 105.
        std::uint32_t check = 0;
        for (int employee = 1; employee <= employees; ++employee) {
            person(employee);
            // Week 51 falls on 25 December 2026, week 52 on 1 January 2027 and week 103 on 24
            // December 2027, so each employee has 52 checks in each of two calendar years.
            for (int week = 0; week < Weeks; ++week)
                paycheck(++check, employee, makeDate(1, 2, 2026) + week * 7);
        }
        corlane::bench::check(transaction.commit() == 0, "committing the rows");
    }

    double recalculate()
    {
        // Only the recalculation is on the clock, not the fill before it, and any end other than
        // Done fails the check.
        return seconds([this] {
            check(cormisc::RecalcPayrollRun(*session_, {}).run() == cormisc::RecalcPayrollEnd::Done,
                  "the recalculation");
        });
    }

    double plainSql()
    {
        // The text is built before the clock starts. Each builder ends its last statement with a
        // semicolon, so the parts can simply be joined, and a new builder has to do the same.
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first UPDATE.
        const std::string sql = "BEGIN IMMEDIATE;" + federalWagesSql() + priorSql() + stateSql() + localitySql() +
                                deductionSql() + fringeSql() + "COMMIT;";
        data::StoreConnection& store = company_->store(data::Store::Company);
        return seconds([&] {
            std::string errorText;
            // The script runs directly on the store's connection, so the store's mutex is held
            // until its last statement has ended.
            const std::lock_guard<std::mutex> lock(store.mutex());
            check(store.execute(sql.c_str(), errorText) == 0, "the plain SQL: " + errorText);
        });
    }

    // What both rebuilds must agree on: the rows of each prior table and the year's gross and
    // federal withheld of the main rows, the state gross and the deductions.
    std::string summary()
    {
        std::string text;
        // For 500 employees the SQL leaves 1,000 rows in each of the first three tables, 4,000 in
        // PRPRIORD and 3,000 in PRPRIORF: one for each employee and year, times the four
        // deductions or three fringes.
        for (const data::TableDef* table : {&data::PRPRIOR::def(), &data::PRPRIORS::def(), &data::PRPRIORL::def(),
                                            &data::PRPRIORD::def(), &data::PRPRIORF::def()})
            text += std::string(table->name) + " " + std::to_string(session_->manager(*table).records()) + " ";
        Decimal gross(0);
        Decimal federal(0);
        // The sums read the user copies, into which the SQL writes the same value as into the
        // plain figure. For 500 employees it stores 52,000 x 960 = 49,920,000 of gross and 52,000
        // x 90 = 4,680,000 of federal tax.
        data::Table<data::PRPRIOR>& priors = session_->access<data::PRPRIOR>();
        priors.setStored();
        while (priors.next() == 0) {
            gross += priors.rec().YTDFEDGROSSUSER;
            federal += priors.rec().YTDFEDERALUSER;
        }
        Decimal stateGross(0);
        data::Table<data::PRPRIORS>& states = session_->access<data::PRPRIORS>();
        states.setStored();
        while (states.next() == 0)
            stateGross += states.rec().YTDSTATEGROSSUSER;
        // All four deductions count, the employer-only one included: 4 x 10 on each of 52,000
        // checks is 2,080,000.
        Decimal deducted(0);
        data::Table<data::PRPRIORD>& deductions = session_->access<data::PRPRIORD>();
        deductions.setStored();
        while (deductions.next() == 0)
            deducted += deductions.rec().YearAmountUser;
        // The totals are written with two decimals, so main can compare the two companies as plain
        // strings.
        return text + gross.toString(2) + " " + federal.toString(2) + " " + stateGross.toString(2) + " " +
               deducted.toString(2);
    }

private:
    template <class T>
    typename T::Record& fresh()
    {
        // Clearing comes before numbering, or the new key would be wiped again. The caller gets a
        // reference to the table's own record, so it has to insert that row before calling fresh
        // for the same table again.
        data::Table<T>& table = session_->access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0)
            check(table.primeAutoInc() == 0, "numbering a row");
        return table.rec();
    }
    template <class T>
    void insert(const char* what)
    {
        // This stores whatever the table's record holds, so it must follow the fresh of the same
        // T; the text names the row in a failed check.
        check(session_->access<T>().insert() == 0, what);
    }

    void definitions()
    {
        // The flags give federalWagesSql its cases: number 1 is exempt and lowers the federal
        // wages by its amount, number 2 is employer-only and raises them by its match, and numbers
        // 3 and 4 change nothing.
        for (std::uint16_t number = 1; number <= DeductionsPerCheck; ++number) {
            data::PRDED::Record& deduction = fresh<data::PRDED>();
            deduction.DedNumber = number;
            deduction.FedExempt = number == 1 ? 1 : 0;
            deduction.StateExempt = number == 1 ? 1 : 0;
            deduction.EmployerOnly = number == 2 ? 1 : 0;
            insert<data::PRDED>("a deduction");
        }
        for (std::int16_t id = 1; id <= FringesPerCheck; ++id) {
            data::PRFRINGE::Record& fringe = fresh<data::PRFRINGE>();
            fringe.FringeID = id;
            fringe.PaidBy = "Employer";
            insert<data::PRFRINGE>("a fringe");
        }
    }

    void person(int id)
    {
        // The state and locality rows carry the same CA and LA that paycheck puts on the detail
        // lines.
        data::PREMP::Record& employee = fresh<data::PREMP>();
        employee.EmployeeID = static_cast<std::uint32_t>(id);
        employee.FullName = "Employee " + std::to_string(id);
        insert<data::PREMP>("an employee");
        data::PREMPS::Record& state = fresh<data::PREMPS>();
        state.EmployeeID = id;
        state.STATEID = "CA";
        insert<data::PREMPS>("a state row");
        data::PREMPL::Record& locality = fresh<data::PREMPL>();
        locality.EmployeeID = id;
        locality.LOCALITYID = "LA";
        insert<data::PREMPL>("a locality row");
    }

    void paycheck(std::uint32_t id, int employee, Date date)
    {
        // FEDWAGES is not set here, because working it out is part of both rebuilds.
        data::PRTRANS::Record& row = fresh<data::PRTRANS>();
        row.TransID = id;
        row.EmployeeID = static_cast<std::uint32_t>(employee);
        row.Paid = 1;
        row.FPPaid = 1;
        row.CHECKDATE = date;
        row.PERIODENDDATE = date;
        row.GROSSPAY = Decimal(960);
        row.StateWages = Decimal(960);
        row.SSWages = Decimal(960);
        row.MedicareWages = Decimal(960);
        row.FEDERAL = Decimal(90);
        // The two amounts are 6.2% and 1.45% of 960. parse returns something to be dereferenced,
        // so the text must be a valid number.
        row.SSWITHHELD = *Decimal::parse("59.52");
        row.MCWITHHELD = *Decimal::parse("13.92");
        insert<data::PRTRANS>("a check");
        for (int line = 0; line < LinesPerCheck; ++line) {
            data::PRDETAIL::Record& detail = fresh<data::PRDETAIL>();
            detail.TransID = id;
            detail.EmployeeID = employee;
            // The SQL counts lines of record types 1, 2, 3 and 6 only; another type here would
            // drop out of gross and hours.
            detail.RecordType = 1;
            detail.Date = date;
            detail.State = "CA";
            detail.Locality = "LA";
            detail.REGHOURS = *Decimal::parse("3.33");
            detail.REGRATE = 24.0;
            // The amount is set outright, since 3.33 x 24 is 79.92 and twelve of those would miss
            // the gross of 960.
            detail.AMOUNT = Decimal(80);
            detail.StateWages = Decimal(80);
            // The two withholdings are plain floating-point values, not Decimal, so the SQL has to
            // turn them into cents itself.
            detail.StateWith = 3.5;
            detail.LocWith = 0.5;
            insert<data::PRDETAIL>("a detail line");
        }
        for (std::uint16_t number = 1; number <= DeductionsPerCheck; ++number) {
            data::PRTDED::Record& deduction = fresh<data::PRTDED>();
            deduction.TransID = static_cast<std::int32_t>(id);
            deduction.DedNumber = number;
            deduction.Amount = Decimal(10);
            deduction.Match = Decimal(2);
            deduction.State = "CA";
            insert<data::PRTDED>("a deduction taken");
        }
        for (std::int16_t fringe = 1; fringe <= FringesPerCheck; ++fringe) {
            data::PRUNTRAN::Record& amount = fresh<data::PRUNTRAN>();
            amount.TransID = static_cast<std::int32_t>(id);
            amount.EmployeeID = employee;
            amount.FringeID = fringe;
            // fringeSql picks amounts by this exact text; a different spelling would leave them
            // out of PRPRIORF.
            amount.PaidBy = "Employer";
            amount.Amount = Decimal(5);
            insert<data::PRUNTRAN>("a fringe amount");
        }
    }

    // Day numbers count from 28 December 1800; decimals are stored as cents.
    static std::string yearOfSql(const char* date)
    {
        // SQLite reads a bare number as a Julian day, so adding the day number to the base date
        // gives the check's date: 4 becomes 1 January 1801. strftime returns text, hence the cast.
        return std::string("CAST(strftime('%Y', julianday('1800-12-28') + ") + date + ") AS INTEGER)";
    }
    static std::string quarterOfSql(const char* date)
    {
        // Integer division maps months to quarters: March gives (3 + 2) / 3 = 1, April (4 + 2) / 3
        // = 2 and December (12 + 2) / 3 = 4.
        return std::string("((CAST(strftime('%m', julianday('1800-12-28') + ") + date + ") AS INTEGER) + 2) / 3)";
    }
    static std::string checksSql()
    {
        // The text stops after the common table c, so the caller must go on with either a comma
        // and another table or the INSERT. Unpaid checks are left out here for all the prior-year
        // builders.
        return "WITH c AS (SELECT TransID, EmployeeID, " + yearOfSql("CHECKDATE") + " AS y, " +
               quarterOfSql("CHECKDATE") + " AS q, CAST(strftime('%m', julianday('1800-12-28') + CHECKDATE) AS " +
               "INTEGER) AS m, FEDERAL, SSWITHHELD, MCWITHHELD, SSWages, MedicareWages FROM PRTRANS WHERE Paid = 1) ";
    }
    // The ten fields of a figure (quarters and the year, each with its user copy) and their sums.
    static void figure(std::string& columns, std::string& sums, const std::vector<std::string>& fields,
                       const std::string& expression, const char* quarter = "q")
    {
        // Columns and sums grow in step, so the INSERT list and the SELECT list stay aligned.
        // Positions 0 to 7 are quarter pairs, at / 2 + 1 giving 1, 1, 2, 2 up to 4, 4, and
        // positions 8 and 9 sum the whole year.
        for (int at = 0; at < 10; ++at) {
            columns += ", " + fields.at(static_cast<std::size_t>(at));
            sums += at >= 8 ? ", SUM(" + expression + ")"
                            : std::string(", SUM(CASE WHEN ") + quarter + " = " + std::to_string(at / 2 + 1) + " THEN " +
                                  expression + " ELSE 0 END)";
        }
    }
    // Q1 to Q4 of the figure, each followed by its user copy, then the year's pair.
    static std::vector<std::string> named(const std::string& figureName, const std::string& userName,
                                          const std::string& year, const std::string& yearUser)
    {
        // figure relies on this order. FEDERAL with YTDFEDERAL, for example, gives Q1FEDERAL,
        // Q1FEDERALUSER and so on to Q4FEDERALUSER, then YTDFEDERAL and YTDFEDERALUSER.
        std::vector<std::string> fields;
        for (int quarter = 1; quarter <= 4; ++quarter) {
            fields.push_back("Q" + std::to_string(quarter) + figureName);
            fields.push_back("Q" + std::to_string(quarter) + userName);
        }
        fields.push_back(year);
        fields.push_back(yearUser);
        return fields;
    }
    static std::vector<std::string> named(const std::string& figureName, const std::string& year)
    {
        return named(figureName, figureName + "USER", year, year + "USER");
    }

    static std::string federalWagesSql()
    {
        // For a check of the fill this gives 960 + 2 - 10 = 952: the match of deduction 2 is added
        // and the amount of deduction 1 taken off. COALESCE keeps the gross for a check without
        // deductions, where the sum is null.
        return "UPDATE PRTRANS SET FEDWAGES = GROSSPAY + COALESCE((SELECT SUM(CASE WHEN d.EmployerOnly = 1 AND "
               "d.FedExempt = 0 THEN t.Match WHEN d.EmployerOnly = 0 AND d.FedExempt = 1 THEN -t.Amount ELSE 0 END) "
               "FROM PRTDED t JOIN PRDED d ON d.DedNumber = t.DedNumber WHERE t.TransID = PRTRANS.TransID), 0) "
               "WHERE Paid = 1;";
    }
    static std::string priorSql()
    {
        std::string columns = "RecordID, EmployeeID, EarningsYear";
        // row_number runs over the grouped rows, so the record ids count from 1 without gaps; they
        // cannot clash because the table is emptied first.
        std::string sums = "row_number() OVER (), c.EmployeeID, c.y";
        figure(columns, sums, named("FEDERAL", "YTDFEDERAL"), "c.FEDERAL");
        figure(columns, sums, named("SOCIALSECURITY", "YTDSOCIALSECURITY"), "c.SSWITHHELD");
        figure(columns, sums, named("MEDICARE", "YTDMEDICARE"), "c.MCWITHHELD");
        figure(columns, sums, named("SSWAGES", "YTDSSWAGES"), "c.SSWages");
        figure(columns, sums, named("MCWAGES", "YTDMCWAGES"), "c.MedicareWages");
        figure(columns, sums, named("FEDGROSS", "YTDFEDGROSS"), "l.gross");
        figure(columns, sums, named("REGHOURS", "YTDREGHOURS"), "l.hours");
        // The lines are summed per check before the join. Joined directly, each check would appear
        // twelve times and its federal tax of 90 would count as 1,080.
        return "DELETE FROM PRPRIOR;" + checksSql() +
               ", l AS (SELECT TransID, SUM(AMOUNT) AS gross, SUM(REGHOURS) AS hours FROM PRDETAIL WHERE "
               "RecordType IN (1, 2, 3, 6) GROUP BY TransID) "
               "INSERT INTO PRPRIOR (" +
               columns + ") SELECT " + sums + " FROM c JOIN l ON l.TransID = c.TransID GROUP BY c.EmployeeID, c.y;";
    }
    static std::string stateSql()
    {
        std::string columns = "RecordID, EmployeeID, EarningsYear, STATEID";
        std::string sums = "row_number() OVER (), c.EmployeeID, c.y, d.State";
        figure(columns, sums, named("Gross", "STATEGROSSUSER", "YearGross", "YTDSTATEGROSSUSER"), "d.AMOUNT");
        // Each line is rounded to cents before summing, so 3.5 becomes 350 and twelve lines make
        // 4,200 a check.
        figure(columns, sums, named("StateWith", "STATETAXUSER", "YearStateWith", "YTDSTATETAXUSER"),
               "CAST(ROUND(d.StateWith * 100) AS INTEGER)");
        return "DELETE FROM PRPRIORS;" + checksSql() + "INSERT INTO PRPRIORS (" + columns + ") SELECT " + sums +
               " FROM c JOIN PRDETAIL d ON d.TransID = c.TransID WHERE d.RecordType IN (1, 2, 3, 6) GROUP BY "
               "c.EmployeeID, c.y, d.State;";
    }
    static std::string localitySql()
    {
        std::string columns = "RecordID, EmployeeID, EarningsYear, LOCALITYID";
        std::string sums = "row_number() OVER (), c.EmployeeID, c.y, d.Locality";
        figure(columns, sums, named("Gross", "LOCALGROSSUSER", "YearGross", "YTDLOCALGROSSUSER"), "d.AMOUNT");
        figure(columns, sums, named("LocalWith", "LOCALTAXUSER", "YearLocalWith", "YTDLOCALTAXUSER"),
               "CAST(ROUND(d.LocWith * 100) AS INTEGER)");
        return "DELETE FROM PRPRIORL;" + checksSql() + "INSERT INTO PRPRIORL (" + columns + ") SELECT " + sums +
               " FROM c JOIN PRDETAIL d ON d.TransID = c.TransID WHERE d.RecordType IN (1, 2, 3, 6) AND d.Locality "
               "<> '' GROUP BY c.EmployeeID, c.y, d.Locality;";
    }
    static std::string deductionSql()
    {
        std::string columns = "RecordID, EmployeeID, EarningsYear, DEDNUMBER";
        std::string sums = "row_number() OVER (), c.EmployeeID, c.y, t.DedNumber";
        figure(columns, sums, named("Amount", "AmountUser", "YearAmount", "YearAmountUser"), "t.Amount");
        figure(columns, sums, named("Match", "MatchUser", "YearMatch", "YearMatchUser"), "t.Match");
        // This table also holds one amount per calendar month, without a user copy, so these
        // columns are added outside figure.
        for (int month = 1; month <= 12; ++month) {
            columns += ", MonthAmount_" + std::to_string(month);
            sums += ", SUM(CASE WHEN c.m = " + std::to_string(month) + " THEN t.Amount ELSE 0 END)";
        }
        return "DELETE FROM PRPRIORD;" + checksSql() + "INSERT INTO PRPRIORD (" + columns + ") SELECT " + sums +
               " FROM c JOIN PRTDED t ON t.TransID = c.TransID GROUP BY c.EmployeeID, c.y, t.DedNumber;";
    }
    static std::string fringeSql()
    {
        std::string columns = "RecordID, EmployeeID, Year, FringeID";
        std::string sums = "row_number() OVER (), c.EmployeeID, c.y, u.FringeID";
        figure(columns, sums, named("Amount", "Amount2", "YtdAmount", "YtdAmount2"), "u.Amount");
        return "DELETE FROM PRPRIORF;" + checksSql() + "INSERT INTO PRPRIORF (" + columns + ") SELECT " + sums +
               " FROM c JOIN PRUNTRAN u ON u.TransID = c.TransID WHERE u.PaidBy = 'Employer' GROUP BY c.EmployeeID, "
               "c.y, u.FringeID;";
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    // atoi gives 0 for text that is not a number, which then ends in the usage message and exit
    // code 2.
    const int employees = argc > 1 ? std::atoi(argv[1]) : 500;
    if (employees < 1) {
        std::fprintf(stderr, "usage: bench_recalcpayroll [employees]\n");
        return 2;
    }
    // The folder is declared before the companies, so it outlives both of them.
    TemporaryFolder folder;
    double run = 0;
    long filledMemory = 0;
    std::string recalculated;
    std::string rebuilt;
    {
        // The block closes this company before the SQL copy is opened, so the two are never open
        // together.
        PayrollCompany company(folder.path() / "run");
        company.fill(employees);
        // A peak never falls, so it has to be read between the fill and the run to show what the
        // run adds.
        filledMemory = peakMemoryKiB();
        run = company.recalculate();
        recalculated = company.summary();
    }
    // Read before the second company is filled, so the SQL side cannot raise it; the summary of
    // the first company is included.
    const long runMemory = peakMemoryKiB();
    double plain = 0;
    {
        PayrollCompany company(folder.path() / "sql");
        company.fill(employees);
        plain = company.plainSql();
        rebuilt = company.summary();
    }
    // The cast comes before the multiplication, so the product is worked out as a long.
    const long checks = static_cast<long>(employees) * Weeks;
    std::printf("payroll recalculation of %d employees, %ld checks, %ld lines\n", employees, checks,
                checks * (LinesPerCheck + DeductionsPerCheck + FringesPerCheck));
    std::printf("RecalcPayroll                %.3f s\n", run);
    std::printf("plain SQL, the same rows     %.3f s\n", plain);
    std::printf("ratio RecalcPayroll / SQL    %.2f\n", plain > 0 ? run / plain : 0.0);
    std::printf("peak memory after filling    %ld kB\n", filledMemory);
    std::printf("peak memory after the run    %ld kB\n", runMemory);
    // The times are already printed by now, so a mismatch still shows them, along with both
    // summaries, before exit code 1.
    if (recalculated != rebuilt) {
        std::printf("the rebuilds differ:\n  %s\n  %s\n", recalculated.c_str(), rebuilt.c_str());
        return 1;
    }
    std::printf("both rebuilds: %s\n", rebuilt.c_str());
    return 0;
}
