/*
 * Seeds the tables that the payroll reports read and picks out what those reports printed.
 * Building the company writes only master rows; a test then calls addPostedJournal, or writes its
 * own rows with the single-row helpers, before it starts a report. The add helpers share the
 * session's table buffers: each opens its table, clears and fills the record, and inserts it. The
 * free functions at the end work on finished page models or extracted text and touch no table.
 * Many amounts add up across paychecks, details and ledger lines, so changing one figure can move
 * totals expected elsewhere.
 */
#pragma once
// A company whose payroll posting has just written its paychecks: employees in two states, a
// locality, deductions (one paid by direct deposit, one an employer accrual, one matched), a
// union table with two fringes, and the rows of journal 40 written directly as the posting
// leaves them: paychecks (one a hand check, one of an employee no longer on file), their detail
// lines, deductions and fringes, and the journal's "P/R" ledger lines. An older journal's
// paycheck and a later equipment journal's line sit after them in record order.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {

// addPostedJournal writes the number 40 as a literal, so a new value here must be carried into its
// paychecks and ledger lines as well.
inline constexpr std::uint32_t PayrollJournal = 40;

// One paycheck as the test writes it.
struct PaycheckRow {
    // Rows are filled by position, and neighbouring amounts share one type: two swapped figures
    // still compile. Keep the field order in step with the braces in addPostedJournal.
    std::uint32_t transId;
    std::uint32_t employeeId;
    std::int32_t journal;
    Date periodEnd;
    // Amounts are text so that dec() turns them into exact decimals. They are stored as given:
    // nothing here works the net out from the gross and the withholdings.
    const char* gross;
    const char* nonTaxable;
    const char* federal;
    const char* socialSecurity;
    const char* medicare;
    const char* net;
    const char* eic;
    bool handCheck;
    const char* ssEmployer;
    const char* mcEmployer;
    const char* futa;
};

// One detail line: the money fields a report reads; the rest stay zero or blank.
struct DetailRow {
    // The fields up to the amount have no default and are given by position; later ones can be set
    // by name afterwards, as addPostedJournal does.
    std::uint32_t transId;
    std::uint8_t recordType;
    const char* detailType; // "Job", "Equipment", "G/L Account"
    const char* job;
    const char* equipment;
    const char* state;
    const char* locality;
    const char* amount;
    const char* description = "";
    // These four are doubles because addDetail copies them straight into the record, while the
    // text amounts below go through dec().
    double stateWith = 0;
    double locWith = 0;
    double socialSecurity = 0;
    double medicareAccrual = 0;
    const char* sdi = "0";
    const char* employeeWC = "0";
    const char* employeeAddWC = "0";
    const char* employeeLiability = "0";
    const char* employeeUnemployment = "0";
};

// Adds payroll rows to the session and globals that RunEndCompany provides. Each instance counts
// its own ledger lines, so a test that needs untouched rows for every case builds a new company
// per case.
class PayrollReportCompany : public RunEndCompany {
public:
    PayrollReportCompany()
    {
        data::Globals& g = globals();
        g.POSTTYPE = PostType::Payroll;
        // PrintPayrollSummary and PrintPRAccruals are started without a journal number; this
        // global names the journal just posted. The field is signed, hence the cast.
        g.LATESTJOURNALNO = static_cast<std::int32_t>(PayrollJournal);
        g.USERID = "DEM";
        addState("CA", "California", 0, 0);
        addState("NV", "Nevada", 0, 0);
        addLocality("LA1", "Los Angeles");
        addEmployee(1, 1);
        addEmployee(2, 0);
        addDeduction(1, "Health", 0, 0);
        // The last argument marks the deduction as paid by direct deposit; for number 3 below, the
        // argument before it marks an employer-only one.
        addDeduction(2, "DD Savings", 0, 1);
        addDeduction(3, "Employer Pension", 1, 0);
        addFringe(3, "Pension");
        addFringe(4, "Dues");
        // Both lines belong to union table 5, which addPostedJournal's fringe rows name: fringe 3
        // is paid by the employer and not taxable, fringe 4 by the employee and taxable.
        addUnionLine(5, 3, "Employer", 0);
        addUnionLine(5, 4, "Employee", 1);
    }

    // The run's journal: a paycheck each for the hourly and the salaried employee, a hand check,
    // and a paycheck of employee 99, whose row is gone. After them a paycheck of the older
    // journal 39 and a line of the equipment journal 41.
    void addPostedJournal()
    {
        // Call this once per company: the paychecks have the fixed ids 1 to 5, and a second call
        // would write the same ids again.
        const Date march5 = makeDate(3, 5, 2026);
        const Date february26 = makeDate(2, 26, 2026);
        addPaycheck({1, 1, 40, march5, "1000.00", "50.00", "100.00", "62.00", "14.50", "700.00", "50.00", false,
                     "62.00", "14.50", "6.00"});
        addPaycheck({2, 2, 40, march5, "2000.00", "0", "200.00", "124.00", "29.00", "1500.00", "0", false, "124.00",
                     "29.00", "12.00"});
        // The hand check's period ends a week before that of the other paychecks, yet it belongs
        // to the same journal: selecting rows by date would lose it.
        addPaycheck({3, 1, 40, february26, "300.00", "0", "30.00", "0", "0", "250.00", "0", true, "0", "0", "0"});
        addPaycheck({4, 99, 40, march5, "100.00", "0", "10.00", "0", "0", "90.00", "0", false, "0", "0", "0"});

        DetailRow hourly{1, 1, "Job", "J100", "", "CA", "LA1", "1000.00"};
        // The state tax carries a fraction below a cent, so a total that includes it is not in
        // whole cents until it is rounded.
        hourly.stateWith = 30.004;
        hourly.locWith = 10.0;
        hourly.socialSecurity = 62.0;
        hourly.medicareAccrual = 14.5;
        hourly.sdi = "9.00";
        hourly.employeeWC = "5.00";
        hourly.employeeAddWC = "1.00";
        hourly.employeeLiability = "2.00";
        hourly.employeeUnemployment = "3.00";
        addDetail(hourly);
        DetailRow uniform{1, 5, "G/L Account", "", "", "", "", "-20.00", "Uniform"};
        addDetail(uniform);
        // A row with neither amount nor description, beside the -20.00 uniform line of the same
        // record type, covers the empty case.
        addDetail({1, 5, "G/L Account", "", "", "", "", "0", ""});
        DetailRow salary{2, 6, "Equipment", "", "EQ1", "NV", "", "2000.00"};
        salary.stateWith = 60.0;
        salary.socialSecurity = 124.0;
        salary.medicareAccrual = 29.0;
        addDetail(salary);
        // Record type 1 again, so the hourly total takes in this check too: 1000.00 + 300.00 gives
        // the 1,300.00 that the chain test expects.
        DetailRow hand{3, 1, "G/L Account", "", "", "CA", "", "300.00"};
        hand.stateWith = 20.0;
        addDetail(hand);
        DetailRow orphan{4, 3, "G/L Account", "", "", "", "", "100.00"};
        // State tax on a line that names no state, for an employee without a row: neither lookup
        // can find a name for it.
        orphan.stateWith = 5.0;
        addDetail(orphan);

        addCheckDeduction(1, 1, "40.00", "0");
        addCheckDeduction(1, 2, "25.00", "0");
        // Deduction 3 is employer-only, so this 99.00 sits among the check's deductions without
        // being withheld from the employee.
        addCheckDeduction(1, 3, "99.00", "0");
        addCheckDeduction(2, 1, "60.00", "0");
        // No deduction 9 is set up in the constructor, so this row has a number and an amount but
        // no description to look up.
        addCheckDeduction(2, 9, "7.00", "0");
        addUnionFringe(1, 5, 3, "12.50");
        addUnionFringe(1, 5, 4, "4.00");

        // Net pay of checks 1, 2 and 4: 700.00 + 1500.00 + 90.00. The hand check's 250.00 is left
        // out.
        addLedgerLine(40, "Wages Payable", "C", "2290.00");
        // Here the hand check does count: 100.00 + 200.00 + 30.00 + 10.00 = 340.00.
        addLedgerLine(40, "Federal Withholding", "C", "340.00");
        addLedgerLine(40, "Social Security Withholding", "C", "186.00");
        addLedgerLine(40, "Medicare Withholding", "C", "43.50");
        addLedgerLine(40, "Social Security Accrual", "C", "186.00");
        addLedgerLine(40, "Medicare Accrual", "C", "43.50");
        addLedgerLine(40, "Federal Unemployment Accrual", "C", "18.00");
        // Keep this the journal's last line, since a test steps back from the journal's end to
        // rename it. Federal tax plus both halves of social security and Medicare make 340.00 +
        // 372.00 + 87.00 = 799.00; less this 80.00, the summary remits 719.00. The amount differs
        // from the 50.00 EIC on check 1, so taking the paycheck's figure instead would show up as
        // 749.00.
        addLedgerLine(40, " EIC Transfer, (03/05/26)", "C", "80.00");

        // The amount is large enough to stand out in any total that wrongly takes in another
        // journal's paycheck.
        addPaycheck({5, 1, 39, march5, "9999.00", "0", "0", "0", "0", "9999.00", "0", false, "0", "0", "0"});
        // addLedgerLine stamps "P/R" on this line too, so only the journal number tells it from
        // the payroll lines.
        addLedgerLine(41, "Equipment Usage", "D", "75.00");
    }

    void addState(const char* id, const char* name, std::uint8_t wcMethod, std::uint8_t liabilityMethod)
    {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        // Opening an already open table also gives 0, so the helpers can be called repeatedly. A
        // failed ASSERT leaves only the helper, not the calling test, which runs on with the row
        // missing.
        ASSERT_EQ(states.tryOpen(), 0);
        // The buffer is shared by everything that uses this table in the session; without
        // clearing, fields not set below would keep the previous row's values.
        states.clear();
        states.rec().StateID = id;
        states.rec().STATENAME = name;
        states.rec().WCMethod = wcMethod;
        states.rec().LiabMethod = liabilityMethod;
        // One past the rows present: in an empty table CA gets 1 and NV 2. This stays unique only
        // while no row is deleted.
        states.rec().RecordID = static_cast<std::int32_t>(states.records() + 1);
        ASSERT_EQ(states.tryInsert(), 0);
    }

    void addLocality(const char* id, const char* name)
    {
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        ASSERT_EQ(localities.tryOpen(), 0);
        localities.clear();
        localities.rec().LocalID = id;
        localities.rec().Description = name;
        localities.rec().RecordID = static_cast<std::int32_t>(localities.records() + 1);
        ASSERT_EQ(localities.tryInsert(), 0);
    }

    void addEmployee(std::uint32_t id, std::uint8_t directDeposit)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        data::PREMP::Record& employee = employees.rec();
        employee.EmployeeID = id;
        // Employee 1 becomes "Worker1", the name the ledger summary prints in "(1) Worker1 :Job
        // wages".
        employee.LastName = "Worker" + std::to_string(id);
        employee.DirectDeposit = directDeposit;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    void addDeduction(std::uint16_t number, const char* description, std::uint8_t employerOnly,
                      std::uint8_t directDeposit)
    {
        data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
        ASSERT_EQ(deductions.tryOpen(), 0);
        deductions.clear();
        deductions.rec().DedNumber = number;
        deductions.rec().DESCRIPTION = description;
        deductions.rec().EmployerOnly = employerOnly;
        deductions.rec().DirectDeposit = directDeposit;
        ASSERT_EQ(deductions.tryInsert(), 0);
    }

    void addFringe(std::int16_t id, const char* name)
    {
        data::Table<data::PRFRINGE>& fringes = session().access<data::PRFRINGE>();
        ASSERT_EQ(fringes.tryOpen(), 0);
        fringes.clear();
        fringes.rec().FringeID = id;
        fringes.rec().Description = name;
        ASSERT_EQ(fringes.tryInsert(), 0);
    }

    // Neither id is checked against the fringe rows, so a test can also write a line whose fringe
    // does not exist.
    void addUnionLine(std::int16_t table, std::int16_t fringe, const char* paidBy, std::uint8_t taxable)
    {
        data::Table<data::PRUNDET>& lines = session().access<data::PRUNDET>();
        ASSERT_EQ(lines.tryOpen(), 0);
        lines.clear();
        lines.rec().TableID = table;
        lines.rec().FringeID = fringe;
        lines.rec().PaidBy = paidBy;
        lines.rec().Taxable = taxable;
        ASSERT_EQ(lines.tryPrimeAutoInc(), 0);
        ASSERT_EQ(lines.tryInsert(), 0);
    }

    void addPaycheck(const PaycheckRow& row)
    {
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        ASSERT_EQ(checks.tryOpen(), 0);
        checks.clear();
        data::PRTRANS::Record& check = checks.rec();
        check.TransID = row.transId;
        check.EmployeeID = row.employeeId;
        check.PostedJournalNo = row.journal;
        check.PERIODENDDATE = row.periodEnd;
        check.GROSSPAY = dec(row.gross);
        check.NONTAXPAY = dec(row.nonTaxable);
        check.FEDERAL = dec(row.federal);
        check.SSWITHHELD = dec(row.socialSecurity);
        check.MCWITHHELD = dec(row.medicare);
        check.NETPAY = dec(row.net);
        check.EIC = dec(row.eic);
        check.Paid = row.handCheck ? 1 : 0; // a hand check is paid as it is made
        check.SSEmployer = dec(row.ssEmployer);
        check.MCEmployer = dec(row.mcEmployer);
        check.FUTA = dec(row.futa);
        ASSERT_EQ(checks.tryInsert(), 0);
    }

    void addDetail(const DetailRow& row)
    {
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        ASSERT_EQ(details.tryOpen(), 0);
        details.clear();
        data::PRDETAIL::Record& detail = details.rec();
        detail.TransID = row.transId;
        detail.RecordType = row.recordType;
        detail.DetailType = row.detailType;
        detail.JobID = row.job;
        detail.EquipmentID = row.equipment;
        detail.State = row.state;
        detail.Locality = row.locality;
        detail.AMOUNT = dec(row.amount);
        detail.DESCRIPTION = row.description;
        detail.StateWith = row.stateWith;
        detail.LocWith = row.locWith;
        detail.SocialSecurity = row.socialSecurity;
        detail.EmployerMedicare = row.medicareAccrual;
        detail.SDIWith = dec(row.sdi);
        detail.WCEmple = dec(row.employeeWC);
        detail.AddWCEmple = dec(row.employeeAddWC);
        detail.LBEmple = dec(row.employeeLiability);
        detail.StateUnempWith = dec(row.employeeUnemployment);
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        ASSERT_EQ(details.tryInsert(), 0);
    }

    // Returns the row so that a test can fill the fields it looks at.
    data::PRDETAIL::Record blankDetail(std::uint32_t transId, std::uint8_t recordType)
    {
        // Gives back a copy of the buffer and inserts nothing; the filled row must be passed to
        // insertDetail. EXPECT is used because gtest's ASSERT macros cannot return from a function
        // that has a result.
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        EXPECT_EQ(details.tryOpen(), 0);
        details.clear();
        details.rec().TransID = transId;
        details.rec().RecordType = recordType;
        return details.rec();
    }

    void insertDetail(const data::PRDETAIL::Record& row)
    {
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        ASSERT_EQ(details.tryOpen(), 0);
        // Replaces the whole record, so no clear is needed. Priming has to come after it, or the
        // assignment would overwrite what priming had set.
        details.rec() = row;
        ASSERT_EQ(details.tryPrimeAutoInc(), 0);
        ASSERT_EQ(details.tryInsert(), 0);
    }

    void addCheckDeduction(std::int32_t transId, std::uint16_t number, const char* amount, const char* match)
    {
        data::Table<data::PRTDED>& rows = session().access<data::PRTDED>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        rows.rec().TransID = transId;
        rows.rec().DedNumber = number;
        rows.rec().Amount = dec(amount);
        rows.rec().Match = dec(match);
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addUnionFringe(std::int32_t transId, std::uint16_t table, std::int16_t fringe, const char* amount)
    {
        data::Table<data::PRUNTRAN>& rows = session().access<data::PRUNTRAN>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        rows.rec().TransID = transId;
        rows.rec().UnionID = table;
        rows.rec().FringeID = fringe;
        rows.rec().Amount = dec(amount);
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addLedgerLine(int journalNo, const char* description, const char* side, const char* amount)
    {
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = ++ledgerLines_;
        line.JournalNo = Decimal(journalNo);
        line.LineNo = Decimal(ledgerLines_);
        line.JournalID = "P/R";
        line.AccountNumber = "2100";
        line.Description = description;
        line.CreditDebit = side;
        line.Amount = dec(amount);
        ASSERT_EQ(journal.tryInsert(), 0);
    }

    // The signed total of the journal's lines of `description` (credits positive).
    Decimal ledgerCredit(int journalNo, const std::string& description)
    {
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        Decimal total;
        EXPECT_EQ(journal.tryOpen(), 0);
        // Walks the whole table in record order and filters by hand, so lines of one description
        // need not be adjacent. The description must match in full.
        journal.setFirst(data::GLTRANS::KeyRecordID);
        while (journal.tryNext() == 0) {
            const data::GLTRANS::Record& line = journal.rec();
            if (Decimal(line.JournalNo) != Decimal(journalNo) || line.Description.str() != description)
                continue;
            // Any side other than "C" counts as a debit: "Equipment Usage" in journal 41 gives
            // -75.00, "Federal Withholding" in journal 40 gives 340.00.
            total += line.CreditDebit == "C" ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
        return total;
    }

    std::string reportText(int digit) const { return pdfText(reportPdf(RunFiles, digit)); }

private:
    // Incremented before use, so the first line written gets 1.
    int ledgerLines_ = 0;
};

// The texts of `control` in every printing of `band`, in page order.
inline std::vector<std::string> printedCells(const report::PageModel& pages, const char* band, const char* control)
{
    // A band without the control, or whose control holds something other than text, adds no entry,
    // while a blank text adds an empty string. The cells of two controls therefore line up by
    // index only if both print as text in every such band.
    std::vector<std::string> cells;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand* placed : page.bandsNamed(band))
            if (const report::PlacedItem* item = placed->item(control))
                if (const auto* run = std::get_if<report::TextRun>(&item->content))
                    cells.push_back(run->text);
    return cells;
}

// The names of the bands printed, in order.
inline std::vector<std::string> printedBands(const report::PageModel& pages)
{
    // Page headers and footers are included, and a band printed several times is listed each time.
    std::vector<std::string> bands;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& placed : page.bands)
            bands.push_back(placed.name);
    return bands;
}

// The line of a pdftotext layout that holds `label`, blank when none does.
inline std::string textLineWith(const std::string& text, const std::string& label)
{
    // The first matching line wins, even if the label occurs again further down. With a non-empty
    // label, a blank result can only mean that no line holds it.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.find(label) != std::string::npos)
            return line;
    return {};
}

} // namespace corlane::cormisc::testing
