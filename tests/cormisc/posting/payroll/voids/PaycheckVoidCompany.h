#pragma once
// A company for the tests of paycheck voids: the payroll posting company whose batch 1 has been
// posted into checks, with a helper that pays a check as a check run posts it (its number, date
// and paying journal, the employee's period, state, local and deduction totals, the check's
// line on the checking account against wages payable), void requests entered in a batch of
// their own, a payroll posting of that batch, and the figures a void must bring back: the
// ledger's total per account and the employees' period and deduction totals.

#include "cormisc/posting/payroll/PayrollPostingCompany.h"

#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr std::uint16_t VoidTestBatch = 2;
inline constexpr std::int32_t VoidTestCheckRunJournal = 900;
inline const Date VoidTestCheckDate = makeDate(11, 8, 2024);
inline const Date VoidTestDate = makeDate(11, 15, 2024);

class PaycheckVoidCompany : public PayrollPostingCompany {
public:
    PaycheckVoidCompany() { addBatch(VoidTestBatch, "Voids"); }

    // Batch 1 posted into checks; the tag queue emptied for the next posting.
    void postTimesheets()
    {
        tag(PayrollBatch);
        postAndFinish();
        globals().TAGQUE.free();
    }

    // A payroll posting of the tagged batches, finished by a user who may finish with errors:
    // the completion question is answered "Finish" and, when the run logged errors, the backup
    // question "Yes". What the run asked is kept in `asked`.
    void postAndFinish()
    {
        setFinishRight(MayFinishWithErrors);
        port() = ScriptedMessagePort{};
        port().answer("Finish").answer("Yes");
        post();
        asked.clear();
        for (const Message& message : port().shown())
            asked.push_back(message.text);
        port() = ScriptedMessagePort{};
    }

    // A second week of the hourly employee (20 hours of trim on job 2701 at 32.50, in `locality`),
    // posted from batch 3.
    void postSecondWeek(const char* locality = "")
    {
        addBatch(3, "Week ending Nov 8");
        const std::uint32_t second = addTimesheet(3, HourlyEmployee);
        TimesheetLine week;
        week.description = "Trim";
        week.job = "2701";
        week.costCode = "03-100L";
        week.locality = locality;
        week.regularHours = "20.00";
        week.regularRate = 32.50;
        addLine(second, HourlyEmployee, week);
        tag(3);
        postAndFinish();
        globals().TAGQUE.free();
    }

    // The posting of the void batch on the void date.
    void postVoids()
    {
        module.EFFECTIVEDATE = VoidTestDate;
        tag(VoidTestBatch);
        postAndFinish();
        globals().TAGQUE.free();
    }

    // The employee's check awaiting payment, paid by a check run: numbered and dated, paid in
    // period 3 from checking account 1010 under the check run's journal; the employee's period,
    // state, local and deduction totals raised by the check; the check's line on the checking
    // account, paid against wages payable.
    void payCheck(std::int32_t employee, const char* checkNo, Date date = VoidTestCheckDate)
    {
        std::unique_ptr<payroll::PayrollRun> payroll = newPayrollRun(employee);
        run->PostingPeriod = 3;
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        const std::uint32_t transId = unpaidCheckOf(employee);
        checks.clear();
        checks.rec().TransID = transId;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        data::PRTRANS::Record& check = checks.rec();
        check.Paid = 1;
        check.CHECKNO = checkNo;
        check.CHECKDATE = date;
        check.FPPaid = 3;
        check.FPPAIDLABEL = "P03";
        check.PaidJournalNo = VoidTestCheckRunJournal;
        check.CheckingAccount = "1010";
        ASSERT_EQ(checks.tryUpdate(), 0);
        const Decimal net = check.NETPAY;

        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employee);
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        payroll::PRaddQTD(*payroll);
        employees.rec().LastPaidWorkDate = date;
        ASSERT_EQ(employees.tryUpdate(), 0);
        for (const data::PRDETAIL::Record& line : rowsOfCheck<data::PRDETAIL>(transId)) {
            session().rec<data::PRDETAIL>() = line;
            payroll::PREmpSLupdateQTD(*payroll);
        }
        for (const data::PRTDED::Record& deduction : rowsOfCheck<data::PRTDED>(transId))
            addDeductionOfCheck(*payroll, employee, deduction);
        addJournalLine("1010", "C", net, "Payroll Check", checkNo, employee, date);
        addJournalLine("2200", "D", net, "Wages Payable (Reversal)", "", 0, date);
    }

    // The check's deduction row of `number` (added, in California, when the check has none)
    // deducts `amount` and matches `match` more than the check's deduction lines did: the
    // employee's deduction row took that part, which a void takes back from the deduction's
    // week-to-date figures. `state`, when given, becomes the row's state (an empty one: no state); else a row the
    // check already has keeps its own and an added row is California's.
    void deductBeyondLines(std::uint32_t transId, std::uint16_t number, const char* amount, const char* match,
                           const char* state = nullptr)
    {
        data::Table<data::PRTDED>& rows = session().access<data::PRTDED>();
        for (const data::PRTDED::Record& row : rowsOfCheck<data::PRTDED>(transId)) {
            if (row.DedNumber != number)
                continue;
            rows.clear();
            rows.rec().RecordID = row.RecordID;
            ASSERT_EQ(rows.tryFetch(data::PRTDED::KeyRecordID), 0);
            rows.rec().Amount = Decimal(row.Amount) + dec(amount);
            rows.rec().Match = Decimal(row.Match) + dec(match);
            if (state != nullptr)
                rows.rec().State = state;
            ASSERT_EQ(rows.tryUpdate(), 0);
            return;
        }
        rows.clear();
        ASSERT_EQ(rows.last(data::PRTDED::KeyRecordID), 0);
        const std::int32_t last = rows.rec().RecordID;
        rows.clear();
        rows.rec().RecordID = last + 1;
        rows.rec().TransID = static_cast<std::int32_t>(transId);
        rows.rec().DedNumber = number;
        rows.rec().Amount = dec(amount);
        rows.rec().Match = dec(match);
        rows.rec().State = state != nullptr ? state : "CA";
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    std::uint32_t unpaidCheckOf(std::int32_t employee)
    {
        for (const data::PRTRANS::Record& check : checks())
            if (check.EmployeeID == static_cast<std::uint32_t>(employee) && check.Paid == 0)
                return check.TransID;
        ADD_FAILURE() << "no unpaid check of employee " << employee;
        return 0;
    }

    data::PRTRANS::Record checkById(std::uint32_t transId)
    {
        for (const data::PRTRANS::Record& check : checks())
            if (check.TransID == transId)
                return check;
        ADD_FAILURE() << "no check " << transId;
        return {};
    }

    template <class Change>
    void changeCheck(std::uint32_t transId, Change change)
    {
        data::Table<data::PRTRANS>& rows = session().access<data::PRTRANS>();
        rows.clear();
        rows.rec().TransID = transId;
        ASSERT_EQ(rows.tryFetch(data::PRTRANS::KeyTransID), 0);
        change(rows.rec());
        ASSERT_EQ(rows.tryUpdate(), 0);
    }

    // The check and its line on the checking account take another number.
    void renumberCheck(std::uint32_t transId, const char* checkNo)
    {
        std::string old;
        changeCheck(transId, [&](data::PRTRANS::Record& row) {
            old = clip(row.CHECKNO.str());
            row.CHECKNO = checkNo;
        });
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        for (const data::GLTRANS::Record& line : journalLines()) {
            if (clip(line.CheckNo.str()) != old || old.empty())
                continue;
            journal.clear();
            journal.rec().RecordID = line.RecordID;
            ASSERT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
            journal.rec().CheckNo = checkNo;
            ASSERT_EQ(journal.tryUpdate(), 0);
        }
    }

    // A check void request of the void batch; answers its id.
    std::uint32_t addCheckVoid(std::int32_t employee, const char* checkNo, const char* option,
                               std::uint16_t targetBatch = 0, Date checkDate = VoidTestCheckDate)
    {
        const std::uint32_t id = addTimesheet(VoidTestBatch, employee);
        changeTimesheet(id, [&](data::PRTIMHD::Record& request) {
            request.CheckType = "V";
            request.CheckOption = 'V';
            request.VoidOption = option;
            request.HandCheckNo = checkNo;
            request.CheckDate = checkDate;
            request.TargetBatch = targetBatch;
            request.VoidNote = "Wrong rate";
        });
        return id;
    }

    // A timesheet void request of the void batch; answers its id.
    std::uint32_t addTimesheetVoid(std::int32_t employee, std::uint32_t transId, const char* option,
                                   std::uint16_t targetBatch = 0)
    {
        const std::uint32_t id = addTimesheet(VoidTestBatch, employee);
        changeTimesheet(id, [&](data::PRTIMHD::Record& request) {
            request.CheckType = "S";
            request.CheckOption = 'S';
            request.VoidOption = option;
            request.VoidTransID = transId;
            request.TargetBatch = targetBatch;
            request.VoidNote = "Entered twice";
        });
        return id;
    }

    template <class Change>
    void changeTimesheet(std::uint32_t id, Change change)
    {
        data::Table<data::PRTIMHD>& headers = session().access<data::PRTIMHD>();
        headers.clear();
        headers.rec().TimesheetID = id;
        ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
        change(headers.rec());
        ASSERT_EQ(headers.tryUpdate(), 0);
    }

    std::vector<data::PRTIMHD::Record> timesheetsOfBatch(const std::string& batch)
    {
        std::vector<data::PRTIMHD::Record> kept;
        for (const data::PRTIMHD::Record& row : allRows<data::PRTIMHD>())
            if (clip(row.BatchID.str()) == batch)
                kept.push_back(row);
        return kept;
    }

    std::vector<data::PRTIMDET::Record> linesOfTimesheet(std::uint32_t timesheet)
    {
        std::vector<data::PRTIMDET::Record> lines;
        for (const data::PRTIMDET::Record& row : allRows<data::PRTIMDET>())
            if (row.TimesheetID == static_cast<std::int32_t>(timesheet))
                lines.push_back(row);
        return lines;
    }

    // The ledger: each account's debits less its credits over every journal line.
    std::map<std::string, Decimal> accountTotals()
    {
        std::map<std::string, Decimal> totals;
        for (const data::GLTRANS::Record& line : journalLines()) {
            const Decimal amount = line.Amount;
            Decimal& total = totals[clip(line.AccountNumber.str())];
            total += clip(line.CreditDebit.str()) == "C" ? -amount : amount;
        }
        for (auto at = totals.begin(); at != totals.end();)
            at = at->second.isZero() ? totals.erase(at) : std::next(at);
        return totals;
    }

    // The employees' running totals that a posted and paid check raises: quarter and year figures
    // (PRPRIOR, PRPRIORD), the deduction totals (PREMPD) and, with `stateAndLocal`, the state and
    // locality rows (PREMPS, PREMPL, PRPRIORS, PRPRIORL). Each row as a text of its fields, sorted,
    // without its record id and without the week-to-date and per-check work values that every
    // posting starts again ("WTD...", "Check...", "Cur..."); a row whose figures are all 0 is left
    // out (a void leaves a row it added at 0).
    std::vector<std::string> periodTotals(bool stateAndLocal = true)
    {
        std::vector<std::string> dump = figures({&data::PRPRIOR::def(), &data::PRPRIORD::def(), &data::PREMPD::def()});
        if (stateAndLocal)
            for (const std::string& row : figures({&data::PRPRIORS::def(), &data::PRPRIORL::def(),
                                                   &data::PREMPS::def(), &data::PREMPL::def()}))
                dump.push_back(row);
        std::sort(dump.begin(), dump.end());
        return dump;
    }

    std::vector<std::string> figures(std::initializer_list<const data::TableDef*> tables)
    {
        std::vector<std::string> dump;
        for (const data::TableDef* table : tables) {
            data::TableManager& manager = session().manager(*table);
            if (manager.tryOpen() != 0 || manager.setStored() != 0)
                continue;
            while (manager.tryNext() == 0) {
                std::string row = std::string(table->name) + ":";
                bool anyFigure = false;
                for (const data::FieldDef& field : table->fields) {
                    const std::string name(field.name);
                    if (field.gap || name == "RecordID" || name.rfind("WTD", 0) == 0 || name.rfind("Check", 0) == 0 ||
                        name.rfind("Cur", 0) == 0)
                        continue;
                    for (int element = 0; element < field.dim; ++element) {
                        const std::string text = data::toText(data::readField(field, manager.record(), element));
                        const bool figure = (field.type == data::FieldType::Decimal || field.type == data::FieldType::Real) &&
                                            name != "DEDNUMBER";
                        if (figure && std::strtod(text.c_str(), nullptr) != 0)
                            anyFigure = true;
                        row += " " + name + "=" + text;
                    }
                }
                if (anyFigure)
                    dump.push_back(row);
            }
        }
        std::sort(dump.begin(), dump.end());
        return dump;
    }

    std::vector<data::GLTRANS::Record> linesDescribed(const std::string& description)
    {
        std::vector<data::GLTRANS::Record> found;
        for (const data::GLTRANS::Record& line : journalLines())
            if (clip(line.Description.str()) == description)
                found.push_back(line);
        return found;
    }

    data::GLTRANS::Record lineById(std::int32_t recordId)
    {
        for (const data::GLTRANS::Record& line : journalLines())
            if (line.RecordID == recordId)
                return line;
        ADD_FAILURE() << "no journal line " << recordId;
        return {};
    }

    template <class Change>
    void changeLine(std::int32_t recordId, Change change)
    {
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        ASSERT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
        change(journal.rec());
        ASSERT_EQ(journal.tryUpdate(), 0);
    }

    void addJournalLine(const char* account, const char* side, const Decimal& amount, const char* description,
                        const char* checkNo, std::int32_t employee, Date date)
    {
        std::int32_t last = 0;
        for (const data::GLTRANS::Record& line : journalLines())
            last = std::max(last, line.RecordID);
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = last + 1;
        line.AccountNumber = account;
        line.JournalID = "P/R";
        line.JournalNo = Decimal(VoidTestCheckRunJournal);
        line.FiscalPeriod = 3;
        line.FiscalPeriodLabel = "P03";
        line.TransDate = date;
        line.Posted = 1;
        line.CheckNo = checkNo;
        line.EmployeeID = employee;
        line.Description = description;
        line.CreditDebit = side;
        line.Amount = amount;
        line.SubsidiaryID = "N";
        ASSERT_EQ(journal.tryInsert(), 0);
    }

    std::vector<std::string> asked;

private:
    void addDeductionOfCheck(payroll::PayrollRun& payroll, std::int32_t employee, const data::PRTDED::Record& row)
    {
        data::Session& s = session();
        s.rec<data::PRTDED>() = row;
        data::Table<data::PRDED>& definitions = s.access<data::PRDED>();
        definitions.clear();
        definitions.rec().DedNumber = row.DedNumber;
        ASSERT_EQ(definitions.tryFetch(data::PRDED::KeyDedNumber), 0);
        data::Table<data::PREMPD>& own = s.access<data::PREMPD>();
        own.clear();
        own.rec().EmployeeID = employee;
        own.rec().DedNumber = row.DedNumber;
        ASSERT_EQ(own.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        ASSERT_TRUE(payroll::fetchOrAddRow<data::PRPRIORD>(
            *run, data::PRPRIORD::KeyEmployeeDedYear,
            [&](data::PRPRIORD::Record& year) {
                year.EmployeeID = employee;
                year.DEDNUMBER = Decimal(row.DedNumber);
                year.EarningsYear = 2024;
            },
            {"prime", "prime", "insert", "insert"}));
        payroll::PRPriorDMonth(payroll);
        payroll.DedMonthAmount += Decimal(row.Amount);
        payroll::SaveMonthToDate(payroll);
        own.rec().QTDMatch += Decimal(row.Match);
        payroll::PREmpDupdateQTD(payroll);
    }
};

} // namespace corlane::cormisc::testing
