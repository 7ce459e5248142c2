/*
 * Writes rows straight into the payroll, ledger and setup tables, so that a report can be tested
 * without running a posting. Simple rows are built in a local record and stored by insert().
 * Ledger lines, checks and detail lines come in two steps: a filling method prepares the table's
 * shared buffer and answers a reference to it, the test changes what it needs, and the matching
 * insert method stores the buffer. Rows are tied together only by the numbers the test passes,
 * such as transId, employee and journal, and nothing here checks that they match.
 */
#pragma once
// A company for the payroll posting reports: the run-end company (PDF folder, the run's
// confirmation number) with helpers that write posted rows directly, as a payroll posting leaves
// them: employees, paychecks and their detail lines, deductions, fringes, prior-year figures,
// ledger lines of a journal and job cost rows.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "support/PageModelText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

using testsupport::bandsNamed;
using testsupport::bodyBandNames;
using testsupport::cellText;
using testsupport::columnText;

using PayrollStrings = std::vector<std::string>;

// Amounts are passed as text and converted by dec(), so they reach the decimal fields without a
// detour through floating point.
class PayrollPostingReportCompany : public RunEndCompany {
public:
    PayrollPostingReportCompany()
    {
        // No posting runs in this company, so the post type and the pay period text are set by
        // hand.
        globals().POSTTYPE = PostType::Payroll;
        postingReportModule().PayPeriodString = "Pay Period Ending 11/08/2024";
    }

    // Opens the table on every call. The two-step methods call it once to fill and once to insert,
    // so opening an open table again has to answer 0 and leave the filled buffer alone.
    template <typename T>
    data::Table<T>& table()
    {
        data::Table<T>& found = session().template access<T>();
        EXPECT_EQ(found.tryOpen(), 0);
        return found;
    }

    // The record type does not reveal its table, so callers must name it, as in
    // insert<data::PREMP>(row). The assignment replaces the whole buffer, which is why no clear()
    // comes first: fields the caller did not set are stored with the defaults of `row{}`.
    template <typename T>
    void insert(const typename T::Record& row)
    {
        data::Table<T>& rows = table<T>();
        rows.rec() = row;
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addEmployee(std::uint32_t id, const char* first, const char* last, const char* middle = "")
    {
        data::PREMP::Record row{};
        row.EmployeeID = id;
        row.FirstName = first;
        row.LastName = last;
        row.Middle = middle;
        insert<data::PREMP>(row);
    }

    // A ledger line of `journal`; change it before insertGLLine().
    data::GLTRANS::Record& glLine(std::int32_t recordId, int journal, const char* side, const char* amount,
                                  const char* description = "Regular wages")
    {
        data::Table<data::GLTRANS>& lines = table<data::GLTRANS>();
        lines.clear();
        data::GLTRANS::Record& line = lines.rec();
        line.RecordID = recordId;
        line.JournalID = "P/R";
        line.JournalNo = Decimal(journal);
        line.LineNo = Decimal(recordId);
        // Converting to a string compares the text and not the pointer. Any side other than "D"
        // gets account 2100.
        line.AccountNumber = std::string(side) == "D" ? "6000" : "2100";
        line.FiscalPeriodLabel = "P11";
        line.TransDate = makeDate(11, 8, 2024);
        line.CreditDebit = side;
        line.Amount = dec(amount);
        line.SubsidiaryID = "N";
        line.Description = description;
        line.Posted = 1;
        return line;
    }

    // Stores whatever the GLTRANS buffer holds, so nothing else may use that table between
    // glLine() and this call.
    void insertGLLine() { ASSERT_EQ(table<data::GLTRANS>().tryInsert(), 0); }

    void addGLLine(std::int32_t recordId, int journal, const char* side, const char* amount,
                   const char* description = "Regular wages")
    {
        glLine(recordId, journal, side, amount, description);
        insertGLLine();
    }

    // A job cost line of `journal` for job 1001, cost code 100 L 010.
    void addJobLine(std::int32_t recordId, int journal, const char* side, const char* amount, const char* hours)
    {
        // Turns an ordinary ledger line into a job line before it is stored. The codes must stay
        // in step: "100", "L" and "010" join to "100L010", and the job with a dash in front gives
        // "1001-100L010". Only the ledger row is written, with no row in JCCOST.
        data::GLTRANS::Record& line = glLine(recordId, journal, side, amount, "Job labor");
        line.SubsidiaryID = "J";
        line.SubsidiaryCode = "1001-100L010";
        line.JobID = "1001";
        line.CostCode = "100";
        line.CostType = "L";
        line.GroupCode = "010";
        line.CodeTypeGroup = "100L010";
        line.SubsidiaryQuantity = dec(hours);
        line.SubsidiaryUnit = "Hours";
        insertGLLine();
    }

    // A paycheck of `journal`, posted in fiscal period 11; change it before insertCheck().
    data::PRTRANS::Record& check(std::uint32_t transId, std::uint32_t employee, const char* gross, const char* net,
                                 std::int32_t journal = 30)
    {
        // Net pay is stored as given and not derived from gross, and federal wages are set equal
        // to gross. Every check starts with number 1001 and no withholdings, so a test that needs
        // different ones changes them through the reference.
        data::Table<data::PRTRANS>& checks = table<data::PRTRANS>();
        checks.clear();
        data::PRTRANS::Record& row = checks.rec();
        row.TransID = transId;
        row.EmployeeID = employee;
        row.GROSSPAY = dec(gross);
        row.NETPAY = dec(net);
        row.FEDWAGES = dec(gross);
        row.PostedJournalNo = journal;
        row.FPPosted = 11;
        row.CHECKNO = "1001";
        return row;
    }

    void insertCheck() { ASSERT_EQ(table<data::PRTRANS>().tryInsert(), 0); }

    void addCheck(std::uint32_t transId, std::uint32_t employee, const char* gross, const char* net,
                  std::int32_t journal = 30)
    {
        check(transId, employee, gross, net, journal);
        insertCheck();
    }

    // A timesheet detail line of a check; change it before insertDetailLine().
    data::PRDETAIL::Record& detailLine(std::uint32_t transId, std::int32_t employee, std::uint8_t recordType,
                                       const char* amount)
    {
        // The detail id is taken when the line is filled, so a line that is never inserted leaves
        // a gap in the numbers.
        data::Table<data::PRDETAIL>& lines = table<data::PRDETAIL>();
        lines.clear();
        data::PRDETAIL::Record& line = lines.rec();
        line.DetailID = ++lastDetailId_;
        line.TransID = transId;
        line.EmployeeID = employee;
        line.RecordType = recordType;
        line.AMOUNT = dec(amount);
        line.DetailType = "G/L Account";
        line.AccountNumber = "6000";
        line.Date = makeDate(11, 4, 2024);
        return line;
    }

    void insertDetailLine() { ASSERT_EQ(table<data::PRDETAIL>().tryInsert(), 0); }

    // The cast follows PRTDED, which keeps the check's number signed. The description comes from
    // addDeductionDefinition() with the same `number`.
    void addDeduction(std::uint32_t transId, std::uint16_t number, const char* amount, const char* match)
    {
        data::PRTDED::Record row{};
        row.RecordID = ++lastDeductionId_;
        row.TransID = static_cast<std::int32_t>(transId);
        row.DedNumber = number;
        row.Amount = dec(amount);
        row.Match = dec(match);
        insert<data::PRTDED>(row);
    }

    void addDeductionDefinition(std::uint16_t number, const char* description)
    {
        data::PRDED::Record row{};
        row.DedNumber = number;
        row.DESCRIPTION = description;
        insert<data::PRDED>(row);
    }

    // Belongs to the check with the same transId; its name and type come from
    // addFringeDefinition() with the same fringe number.
    void addFringe(std::uint32_t transId, std::int16_t fringe, const char* amount)
    {
        data::PRUNTRAN::Record row{};
        row.RecordID = ++lastFringeId_;
        row.TransID = static_cast<std::int32_t>(transId);
        row.FringeID = fringe;
        row.Amount = dec(amount);
        insert<data::PRUNTRAN>(row);
    }

    void addFringeDefinition(std::int16_t fringe, const char* description, const char* type = "Employer")
    {
        data::PRFRINGE::Record row{};
        row.FringeID = fringe;
        row.Description = description;
        row.Type = type;
        insert<data::PRFRINGE>(row);
    }

    // Only the federal gross of the year is set; the row's other figures stay at their defaults.
    void addPriorYear(std::int32_t employee, std::int16_t year, const char* ytdGross)
    {
        data::PRPRIOR::Record row{};
        row.RecordID = ++lastPriorId_;
        row.EmployeeID = employee;
        row.EarningsYear = year;
        row.YTDFEDGROSS = dec(ytdGross);
        insert<data::PRPRIOR>(row);
    }

    void addFiscalPeriod(std::uint16_t period, Date start)
    {
        data::GLFISCAL::Record row{};
        row.FiscalPeriod = period;
        row.StartDate = start;
        // The number is not padded: 11 gives "P11", the label glLine() writes, but 3 gives "P3"
        // and not "P03".
        row.Label = "P" + std::to_string(period);
        insert<data::GLFISCAL>(row);
    }

    void addState(const char* id, std::uint8_t compMethod)
    {
        data::PRSTATE::Record row{};
        row.StateID = id;
        row.WCMethod = compMethod;
        insert<data::PRSTATE>(row);
    }

    // Edits the first SYSTEMS row, which must exist. `change` has to take the record by reference,
    // since the update stores the buffer and would miss changes made to a copy.
    template <typename Change>
    void changeSystems(Change change)
    {
        data::Table<data::SYSTEMS>& systems = table<data::SYSTEMS>();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

private:
    // Each is raised before use, so the first id in each table is 1. Checks and ledger lines have
    // no counter, because the test chooses their ids.
    std::uint32_t lastDetailId_ = 0;
    std::int32_t lastDeductionId_ = 0;
    std::int32_t lastFringeId_ = 0;
    std::int32_t lastPriorId_ = 0;
};

} // namespace corlane::cormisc::testing
