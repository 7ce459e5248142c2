#pragma once
// The payroll test company with hand checks: a run over a started journal (period 3, payroll
// year 2024), hand-check timesheets of the weekly batch with their written amounts, amount-pay
// lines and entered deductions, and the driver that posts them.

#include "PayrollCompany.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// What is written on a hand check.
struct WrittenCheck {
    std::int32_t employee = HourlyEmployee;
    const char* checkNo = "5001";
    Date checkDate = makeDate(11, 1, 2024);
    const char* netPay = "0";
    const char* federal = "0";
    const char* state = "0";
    const char* local = "0";
    const char* socialSecurity = "0";
    const char* medicare = "0";
    const char* disability = "0";
    std::uint8_t matchWithheld = 0;
};

class HandCheckCompany : public PayrollCompany {
public:
    // The run, its journal started, and the payroll run over it.
    void startPosting()
    {
        run = newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Payroll Posting"), 0);
        std::int64_t journal = 0;
        ASSERT_EQ(NextJournalNo(*run, journal), 0);
        run->JournalNo = Decimal(journal);
        ASSERT_EQ(LastGLRecordId(*run, run->GLTransRecordID), 0);
        PrimeGLTrans(*run);
        pay = std::make_unique<payroll::PayrollRun>(*run);
        pay->PayrollYear = 2024;
        pay->PostingMonth = 11;
        pay->GLDate = module.EFFECTIVEDATE;
    }

    // A hand-check timesheet of the payroll batch; answers its id.
    std::uint32_t addHandCheck(const WrittenCheck& written)
    {
        const std::uint32_t id = addTimesheet(PayrollBatch, written.employee);
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        timesheets.rec().TimesheetID = id;
        EXPECT_EQ(timesheets.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
        data::PRTIMHD::Record& row = timesheets.rec();
        row.HandCheckNo = written.checkNo;
        row.CheckDate = written.checkDate;
        row.NetPay = dec(written.netPay);
        row.FederalWH = dec(written.federal);
        row.StateWH = dec(written.state);
        row.LocalWH = dec(written.local);
        row.SocSecWH = dec(written.socialSecurity);
        row.MedicareWH = dec(written.medicare);
        row.SDIWH = dec(written.disability);
        row.MatchWithheld = written.matchWithheld;
        EXPECT_EQ(timesheets.tryUpdate(), 0);
        return id;
    }

    // An amount-pay line of the hand check, charged to account 6010 in `state`.
    std::int32_t addPayLine(std::uint32_t handCheck, const char* amount, const char* state = "CA",
                            const char* locality = "", std::int32_t employee = HourlyEmployee)
    {
        TimesheetLine line;
        line.kind = 2;
        line.detailType = "G/L Account";
        line.description = "Hand pay";
        line.account = "6010";
        line.amount = amount;
        line.state = line.unempState = line.wcState = line.liabilityState = state;
        line.locality = locality;
        line.date = makeDate(10, 30, 2024);
        return addLine(handCheck, employee, line);
    }

    void addEnteredDeduction(std::uint32_t handCheck, std::uint16_t number, const char* amount)
    {
        data::Table<data::PRHCKDET>& rows = session().access<data::PRHCKDET>();
        EXPECT_EQ(rows.tryOpen(), 0);
        rows.clear();
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().TimesheetID = static_cast<std::int32_t>(handCheck);
        rows.rec().DedNumber = number;
        rows.rec().Amount = dec(amount);
        EXPECT_EQ(rows.tryInsert(), 0);
    }

    // Posts the employee's hand check as check `transId` through the payroll run's two passes.
    // `prepared` stands for what pass 1 would gather of the hand check's figures.
    std::uint8_t post(std::uint32_t handCheck, std::uint32_t transId = 900, std::int32_t employee = HourlyEmployee,
                      const payroll::BetweenPasses& prepared = {}, int closeRequestAtCheck = 0)
    {
        ScriptedRunControl control(endings);
        control.requestAtCheck = closeRequestAtCheck;
        payroll::EmployeeCheckDriver driver(*pay, control);
        driver.setHandCheckPrepared(prepared);
        return driver.computeCheck(
            {static_cast<std::uint32_t>(employee), 0, {}, {{static_cast<std::int32_t>(handCheck), transId}}});
    }

    // The federal unemployment rate of the payroll year.
    void setFederalUnemploymentRate(const char* rate)
    {
        data::Table<data::PRTAXYR>& years = session().access<data::PRTAXYR>();
        years.clear();
        years.rec().Year = 2024;
        ASSERT_EQ(years.tryFetch(data::PRTAXYR::KeyYear), 0);
        years.rec().FUTARate = dec(rate);
        ASSERT_EQ(years.tryUpdate(), 0);
    }

    // The line `id` changed by `change` and written back.
    template <class Change>
    void changeLine(std::int32_t id, Change change)
    {
        data::Table<data::PRTIMDET>& lines = session().access<data::PRTIMDET>();
        lines.clear();
        lines.rec().DetailID = id;
        ASSERT_EQ(lines.tryFetch(data::PRTIMDET::KeyDetailID), 0);
        change(lines.rec());
        ASSERT_EQ(lines.tryUpdate(), 0);
    }

    // The row of `key` in table T changed by `change` and written back.
    template <class T, class SetKey, class Change>
    void changeRow(int key, SetKey setKey, Change change)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        setKey(table.rec());
        ASSERT_EQ(table.tryFetch(key), 0);
        change(table.rec());
        ASSERT_EQ(table.tryUpdate(), 0);
    }

    // The check row of `transId`; `found` tells whether there is one.
    data::PRTRANS::Record check(std::uint32_t transId, bool* found = nullptr)
    {
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = transId;
        const bool there = checks.tryFetch(data::PRTRANS::KeyTransID) == 0;
        if (found != nullptr)
            *found = there;
        return checks.rec();
    }

    data::PRTIMHD::Record timesheet(std::uint32_t id)
    {
        data::Table<data::PRTIMHD>& timesheets = session().access<data::PRTIMHD>();
        timesheets.clear();
        timesheets.rec().TimesheetID = id;
        EXPECT_EQ(timesheets.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
        return timesheets.rec();
    }

    // The detail rows of a check in the order they were written.
    std::vector<data::PRDETAIL::Record> details(std::uint32_t transId)
    {
        std::vector<data::PRDETAIL::Record> rows;
        data::Table<data::PRDETAIL>& table = session().access<data::PRDETAIL>();
        if (table.tryOpen() != 0 || table.setStored() != 0)
            return rows;
        while (table.tryNext() == 0)
            if (table.rec().TransID == transId)
                rows.push_back(table.rec());
        return rows;
    }

    // The messages of the run log without the header line (number and time cut off).
    std::vector<std::string> logLines()
    {
        std::vector<std::string> lines;
        const std::vector<std::string> log = runLog();
        for (std::size_t i = 1; i < log.size(); ++i)
            lines.push_back(log[i].size() > 15 ? log[i].substr(15) : log[i]);
        return lines;
    }

    std::unique_ptr<payroll::PayrollRun> pay;
};

} // namespace corlane::cormisc::testing
