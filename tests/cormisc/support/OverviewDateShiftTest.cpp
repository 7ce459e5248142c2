// The overview date shift: dates moved by months (a day of 28 or later to the month's real last
// day), the fiscal periods relabelled from their moved dates, the rows that carry a period given
// its new label, empty dates kept empty, and every table moved in one transaction or none.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/RowFiles.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/support/OverviewDateShift.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(OverviewDateShiftTest, ShiftDateMovesByMonthsAndTakesTheMonthsRealLastDay)
{
    struct Case {
        Date from;
        int months;
        Date to;
    };
    // From the 28th on, the day becomes the last of the target month: 28 January 2024 plus 1 gives
    // 29 February, while the 27th stays the 27th. A shift of 0 applies the rule too, turning 28
    // January into 31 January. Minus 13 from March 2024 crosses the turn of the year twice and
    // lands in February 2023.
    const std::vector<Case> cases = {
        {makeDate(1, 31, 2024), 1, makeDate(2, 29, 2024)},
        {makeDate(1, 28, 2024), 1, makeDate(2, 29, 2024)},
        {makeDate(1, 28, 2025), 1, makeDate(2, 28, 2025)},
        {makeDate(3, 28, 2024), 1, makeDate(4, 30, 2024)},
        {makeDate(1, 15, 2024), 1, makeDate(2, 15, 2024)},
        {makeDate(1, 27, 2024), 1, makeDate(2, 27, 2024)},
        {makeDate(1, 28, 2024), 12, makeDate(1, 31, 2025)},
        {makeDate(1, 15, 2024), 12, makeDate(1, 15, 2025)},
        {makeDate(3, 15, 2024), -13, makeDate(2, 15, 2023)},
        {makeDate(3, 15, 2024), -1, makeDate(2, 15, 2024)},
        {makeDate(1, 15, 2024), -12, makeDate(1, 15, 2023)},
        {makeDate(11, 30, 2024), 2, makeDate(1, 31, 2025)},
        {makeDate(1, 28, 2024), 0, makeDate(1, 31, 2024)},
        {makeDate(2, 29, 2024), 0, makeDate(2, 29, 2024)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftDate(c.from, c.months), c.to) << c.from << " by " << c.months;
}

TEST(OverviewDateShiftTest, APeriodIsNamedFromItsDates)
{
    struct Case {
        std::uint16_t number;
        Date start, end;
        std::uint8_t closing;
        const char* description;
        const char* label;
        int quarter;
    };
    // The name comes from the dates, not from the period number: number 2 with January dates is
    // JAN24. Number 1 on the single day 31 December is START in quarter 1, although December
    // belongs to quarter 4. Number 14 on one day, and number 13 marked as closing over the whole
    // of December, are both END24.
    const std::vector<Case> cases = {
        {11, makeDate(11, 1, 2025), makeDate(11, 30, 2025), 0, "Nov 2025", "NOV25", 4},
        {2, makeDate(1, 1, 2024), makeDate(1, 31, 2024), 0, "Jan 2024", "JAN24", 1},
        {6, makeDate(5, 1, 2024), makeDate(5, 31, 2024), 0, "May 2024", "MAY24", 2},
        {9, makeDate(8, 1, 2024), makeDate(8, 31, 2024), 0, "Aug 2024", "AUG24", 3},
        {1, makeDate(12, 31, 2023), makeDate(12, 31, 2023), 0, "Startup", "START", 1},
        {14, makeDate(12, 31, 2024), makeDate(12, 31, 2024), 0, "End 2024", "END24", 4},
        {13, makeDate(12, 1, 2024), makeDate(12, 31, 2024), 1, "End 2024", "END24", 4},
    };
    for (const Case& c : cases) {
        // The record is filled in memory alone; relabelling needs no company and no stored row.
        data::GLFISCAL::Record period;
        period.FiscalPeriod = c.number;
        period.StartDate = c.start;
        period.EndDate = c.end;
        period.ClosingPeriod = c.closing;
        RelabelFiscalPeriod(period);
        EXPECT_EQ(period.Description.clip(), c.description) << c.number;
        EXPECT_EQ(period.Label.clip(), c.label) << c.number;
        EXPECT_EQ(period.Quarter, c.quarter) << c.number;
    }
}

// Two fiscal periods of 2026, a journal line of each with its label, a line whose posting date
// is empty, an AP invoice posted in the second, a job and an employee.
class DateShiftCompany : public RecalculationCompany {
public:
    DateShiftCompany()
    {
        // The number serves as the month too: period 1 runs from 1 to 31 January, period 2 from 1
        // to 28 February.
        for (std::uint16_t number : {1, 2})
            add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
                period.FiscalPeriod = number;
                period.StartDate = makeDate(number, 1, 2026);
                period.EndDate = makeDate(number, number == 1 ? 31 : 28, 2026);
                period.Label = number == 1 ? "JAN26" : "FEB26";
            });
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 1;
            line.FiscalPeriod = Decimal(1);
            line.FiscalPeriodLabel = "JAN26";
            line.TransDate = makeDate(1, 31, 2026);
            line.PostingDate = makeDate(2, 2, 2026);
        });
        // PostingDate is deliberately not set here, so that the shift has an empty date to leave
        // alone.
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 2;
            line.FiscalPeriod = Decimal(2);
            line.FiscalPeriodLabel = "FEB26";
            line.TransDate = makeDate(2, 10, 2026);
        });
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 3;
            line.FiscalPeriod = Decimal(7); // no such period: its label stays
            line.FiscalPeriodLabel = "OLD";
            line.TransDate = makeDate(7, 4, 2026);
        });
        add<data::APINV>([](data::APINV::Record& invoice) {
            invoice.InvoiceID = 5;
            invoice.INVOICEDATE = makeDate(2, 3, 2026);
            invoice.DueDate = makeDate(3, 5, 2026);
            // Number and label are stored side by side. The shift must rewrite the label from the
            // period with this number and leave the number itself at 2.
            invoice.FPPosted = 2;
            invoice.FPPostedLabel = "FEB26";
        });
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "J1";
            job.ContractDate = makeDate(1, 10, 2026);
            job.CreationDate = makeDate(1, 2, 2026); // not one of the dates that move
        });
        add<data::PREMP>([](data::PREMP::Record& employee) {
            employee.EmployeeID = 7;
            // The hire date has to move and the birth date must not, so a shift of every date
            // field in the table would be noticed.
            employee.HIREDATE = makeDate(6, 30, 2020);
            employee.BIRTHDATE = makeDate(5, 5, 1980);
        });
    }

    // Runs the whole shift in one transaction and tells whether it was committed.
    bool shift(int months)
    {
        // Built before the transaction because its tables() says which tables the transaction has
        // to cover.
        OverviewDateShift shift(session(), months);
        UtilityTransaction transaction(session(), "Global Date Change for Overview Figures");
        if (!transaction.begin(shift.tables()))
            return false;
        // commit() is reached only if every table was shifted. If shiftIn() fails, the transaction
        // goes out of scope uncommitted and the result is false.
        return shift.shiftIn(transaction) && transaction.commit();
    }

    // Puts every stored row into one text, a line per row with the table name and its values
    // parted by bars. Two such texts are equal only if no value changed, so a comparison also
    // catches a change in a table that nobody thought to check.
    std::string everyRow()
    {
        std::string all;
        for (const data::TableDef* table : data::allTables()) {
            // Tables kept in another store do not belong to the company's data and are left out.
            if (table->store != data::Store::Company)
                continue;
            std::vector<data::StoredRow> rows;
            // A table that cannot be read is reported by name; otherwise it could be lacking from
            // both texts and they would still agree.
            EXPECT_EQ(data::readStoredRows(session(), *table, rows), 0) << table->name;
            for (const data::StoredRow& row : rows) {
                all += std::string(table->name);
                for (const std::string& value : row.values)
                    all += "|" + value;
                all += "\n";
            }
        }
        return all;
    }

    // Returned by value, so the record a check looks at does not depend on a later lookup in the
    // same table.
    data::GLTRANS::Record line(std::int32_t id)
    {
        return row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    }
    data::GLFISCAL::Record period(std::uint16_t number)
    {
        return row<data::GLFISCAL>(data::GLFISCAL::KeyFiscalPeriodUp, &data::GLFISCAL::Record::FiscalPeriod, number);
    }
};

TEST(OverviewDateShiftTest, EveryTablesDatesMoveAndTheRowsTakeTheirPeriodsNewLabels)
{
    DateShiftCompany company;
    // Twelve months keep month and day for the dates checked below, so each expectation differs
    // from the set-up by the year alone.
    ASSERT_TRUE(company.shift(12));
    EXPECT_EQ(company.period(1).StartDate, makeDate(1, 1, 2027));
    // 28 February is taken to the month's last day, which in 2027 is again the 28th.
    EXPECT_EQ(company.period(2).EndDate, makeDate(2, 28, 2027));
    EXPECT_EQ(company.period(2).Label.clip(), "FEB27");
    EXPECT_EQ(company.period(2).Description.clip(), "Feb 2027");
    EXPECT_EQ(company.line(1).TransDate, makeDate(1, 31, 2027));
    EXPECT_EQ(company.line(1).PostingDate, makeDate(2, 2, 2027));
    EXPECT_EQ(company.line(1).FiscalPeriodLabel.clip(), "JAN27");
    EXPECT_EQ(company.line(2).FiscalPeriodLabel.clip(), "FEB27");
    EXPECT_EQ(company.line(2).PostingDate, 0) << "an empty date stays empty";
    EXPECT_EQ(company.line(3).FiscalPeriodLabel.clip(), "OLD");
    const data::APINV::Record invoice =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 5u);
    EXPECT_EQ(invoice.INVOICEDATE, makeDate(2, 3, 2027));
    EXPECT_EQ(invoice.DueDate, makeDate(3, 5, 2027));
    EXPECT_EQ(invoice.FPPostedLabel.clip(), "FEB27");
    EXPECT_EQ(invoice.FPPosted, 2) << "period numbers stay";
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    jobs.clear();
    // The key field is set after clear(), which would wipe it, and fetch() then looks the job up
    // by that value.
    jobs.rec().JobID = "J1";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    const data::JCHEADER::Record job = jobs.rec();
    EXPECT_EQ(job.ContractDate, makeDate(1, 10, 2027));
    EXPECT_EQ(job.CreationDate, makeDate(1, 2, 2026));
    const data::PREMP::Record employee =
        company.row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, 7u);
    // The 30th falls under the last-day rule, but June ends on the 30th, so only the year changes.
    EXPECT_EQ(employee.HIREDATE, makeDate(6, 30, 2021));
    EXPECT_EQ(employee.BIRTHDATE, makeDate(5, 5, 1980));
}

TEST(OverviewDateShiftTest, AWriteRefusedAnywhereLeavesEveryTableAsItWas)
{
    struct Case {
        const char* table;
        const char* told;
    };
    // Each case refuses a write in another table. Whichever of the five it is, changes already
    // made to the others have to be undone.
    for (const Case& c : {Case{"GLFISCAL", " Saving GLFiscal"}, Case{"GLTRANS", " Saving GLTrans"},
                          Case{"APINV", " Saving APInv"}, Case{"JCHEADER", " Saving JCHeader"},
                          Case{"PREMP", " Saving PREmp"}}) {
        DateShiftCompany company;
        // The rows are recorded after the set-up and before the shift, as the state the failed run
        // must leave behind.
        const std::string before = company.everyRow();
        company.messages().expect(c.told, "OK");
        // The first update of the named table fails; the company's rows were added earlier and are
        // not affected.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, c.table, {}, 1});
        EXPECT_FALSE(company.shift(3)) << c.table;
        // Makes sure that the armed write is what stopped the shift. Without it, a run that failed
        // for some other reason before reaching this table would pass as well.
        EXPECT_TRUE(data::faultStruck()) << c.table;
        data::disarmFault();
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table;
        EXPECT_EQ(company.everyRow(), before) << c.table;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
