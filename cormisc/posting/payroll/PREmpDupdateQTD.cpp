#include "cormisc/posting/payroll/PeriodTotals.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

class DeductionTotals {
public:
    // `monthInBuffer`: the PRPRIORD buffer holds the deduction's year row as stored but for its
    // month amount, which DedMonthAmount gives (SaveMonthAndUpdateQTD). `newYearRow`: that row is
    // made in the buffer but not added yet (SaveMonthAndAddQTD).
    explicit DeductionTotals(PayrollRun& payroll, bool monthInBuffer = false, const HeldRowWrite* riding = nullptr,
                             const AddRowTexts* newYearRow = nullptr)
        : payroll_(payroll), run_(payroll.run), monthInBuffer_(monthInBuffer), riding_(riding),
          newYearRow_(monthInBuffer ? newYearRow : nullptr),
          deduction_(run_.session.rec<data::PRTDED>()),
          definition_(run_.session.rec<data::PRDED>()),
          employee_(static_cast<std::int32_t>(run_.session.rec<data::PREMP>().EmployeeID)),
          quarter_(checkQuarter(payroll, run_.session.rec<data::PRTRANS>().CHECKDATE, "PREmpDupdateQTD"))
    {
    }

    void run()
    {
        const bool haveYear = deductionYear();
        if (payroll_.VoidKind == 0) {
            data::PREMPD::Record& row = run_.session.rec<data::PREMPD>();
            row.PendingAmount1 = Decimal(0);
            row.PendingAmount2 = Decimal(0);
        }
        if (const int code = run_.session.access<data::PREMPD>().tryUpdate()) {
            logError(run_, "PREmpD Write Error" + std::to_string(code) + ", PREmpDupdateQTD02", "PREmpDupdateQTD02");
            if (riding_ != nullptr && riding_->waits())
                logError(run_, "PREmpD Write Error" + std::to_string(code) + riding_->rest, riding_->tag);
        }
        if (haveYear && (newYearRow_ == nullptr || !addNewYearRow()))
            writeYear();
        if (definition_.StateExempt == 1)
            state();
        if (definition_.LocalExempt == 1 && !clip(deduction_.Locality.str()).empty())
            locality();
    }

private:
    void addYearFigures()
    {
        data::PRPRIORD::Record& year = run_.session.rec<data::PRPRIORD>();
        year.YearAmount += amount();
        year.YearAmountUser += amount();
        year.YearMatch += match();
        year.YearMatchUser += match();
    }

    void writeYear()
    {
        addYearFigures();
        if (const int code = run_.session.access<data::PRPRIORD>().tryUpdate()) {
            if (monthInBuffer_)
                logError(run_, "PRPriorD Write Error" + std::to_string(code) + ", SaveMonthToDate01",
                         "SaveMonthToDate01");
            logError(run_, "PRPriorD Write Error" + std::to_string(code) + ", PREmpDupdateQTD03",
                     "PREmpDupdateQTD03");
        }
    }

    // The year row made in the buffer, added with its figures. Refused, it is logged as the
    // caller's insert logs it, and the year row is then read or added and raised as for a caller
    // that could not add it: false, for the write to follow; also when there is none.
    bool addNewYearRow()
    {
        addYearFigures();
        if (run_.session.access<data::PRPRIORD>().tryInsert() == 0)
            return true;
        logError(run_, newYearRow_->insertText, newYearRow_->insertTag);
        newYearRow_ = nullptr;
        monthInBuffer_ = false;
        return !deductionYear();
    }

    // The buffer's row is the deduction's year row of the employee: it takes the month amount,
    // rounded as the write rounds it, in place of the read. Any other row is stored first (a
    // row made in the buffer but not added is added with it).
    bool yearRowInBuffer()
    {
        data::PRPRIORD::Record& year = run_.session.rec<data::PRPRIORD>();
        if (year.EmployeeID != employee_ || Decimal(year.DEDNUMBER) != Decimal(deduction_.DedNumber) ||
            year.EarningsYear != payroll_.PayrollYear) {
            if (newYearRow_ == nullptr) {
                SaveMonthToDate(payroll_);
                return false;
            }
            storeMonthAmount(year);
            if (run_.session.access<data::PRPRIORD>().tryInsert() != 0)
                logError(run_, newYearRow_->insertText, newYearRow_->insertTag);
            newYearRow_ = nullptr;
            return false;
        }
        storeMonthAmount(year);
        static const DecimalColumns decimals(data::PRPRIORD::def());
        decimals.roundAsWritten(&year);
        return true;
    }

    // The month amount (DedMonthAmount) in the year row's month of the posting, rounded as the
    // write rounds it.
    void storeMonthAmount(data::PRPRIORD::Record& year) const
    {
        const int month = payroll_.PostingMonth;
        if (month >= 1 && month <= 12)
            year.MonthAmount[month - 1] = payroll_.DedMonthAmount.roundedTo(2);
    }

    Decimal amount() const { return deduction_.Amount; }
    Decimal match() const { return deduction_.Match; }

    // Steps 1 and 2: the deduction's year row, read or added, takes the amount and the match in
    // the check's quarter.
    bool deductionYear()
    {
        if (monthInBuffer_ && !yearRowInBuffer())
            monthInBuffer_ = false;
        const bool have = monthInBuffer_ || fetchOrAddRow<data::PRPRIORD>(
            run_, data::PRPRIORD::KeyEmployeeDedYear,
            [&](data::PRPRIORD::Record& year) {
                year.EmployeeID = employee_;
                year.DEDNUMBER = Decimal(deduction_.DedNumber);
                year.EarningsYear = payroll_.PayrollYear;
            },
            {"Error AutoIncrementing PRPriorD, PREmpDupdateQTD01.1", "PREmpDupdateQTD01.1",
             "Error Inserting PRPriorD record, PREmpDupdateQTD01.2", "PREmpDupdateQTD01.2"});
        if (!have || quarter_ < 1 || quarter_ > 4)
            return have;
        data::PRPRIORD::Record& year = run_.session.rec<data::PRPRIORD>();
        for (const auto measure : {DeductionPriorMeasure::Amount, DeductionPriorMeasure::Match}) {
            const Decimal& value = measure == DeductionPriorMeasure::Amount ? amount() : match();
            priorField(year, deductionPriorGroup(measure), quarter_, PriorCopy::Value) += value;
            priorField(year, deductionPriorGroup(measure), quarter_, PriorCopy::User) += value;
        }
        return true;
    }

    // Step 5: a deduction that counts in the state figures goes to the employee's row of its state;
    // without such a row it waits among the check's unplaced state deductions.
    void state()
    {
        data::Table<data::PREMPS>& states = run_.session.access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = employee_;
        states.rec().STATEID = deduction_.State;
        if (states.tryFetch(data::PREMPS::KeyEmployeeState) != 0) {
            payroll_.UnplacedStateDeductions += amount();
            return;
        }
        const bool haveYear = fetchOrAddRow<data::PRPRIORS>(
            run_, data::PRPRIORS::KeyEmployeeStateYear,
            [&](data::PRPRIORS::Record& year) {
                year.EmployeeID = employee_;
                year.STATEID = deduction_.State;
                year.EarningsYear = payroll_.PayrollYear;
            },
            {"Error AutoIncrementing PRPriorS, PREmpDupdateQTD04.1", "PREmpDupdateQTD04.1",
             "Error Inserting PRPriorS record, PREmpDupdateQTD04.2", "PREmpDupdateQTD04.2"});
        states.rec().MTDExemptDed += amount();
        writeTotalRow<data::PREMPS>(run_, "PREmpS", "PREmpDupdateQTD05");
        if (!haveYear)
            return;
        addToPeriod(run_.session.rec<data::PRPRIORS>(), statePriorGroup(StatePriorMeasure::ExemptDed), quarter_,
                    amount());
        writeTotalRow<data::PRPRIORS>(run_, "PRPriorS", "PREmpDupdateQTD06");
    }

    // Step 6: the same for the deduction's locality, when it names one.
    void locality()
    {
        data::Table<data::PREMPL>& localities = run_.session.access<data::PREMPL>();
        localities.clear();
        localities.rec().EmployeeID = employee_;
        localities.rec().LOCALITYID = deduction_.Locality;
        if (localities.tryFetch(data::PREMPL::KeyEmployeeLocality) != 0) {
            payroll_.UnplacedLocalDeductions += amount();
            return;
        }
        const bool haveYear = fetchOrAddRow<data::PRPRIORL>(
            run_, data::PRPRIORL::KeyEmployeeLocalityYear,
            [&](data::PRPRIORL::Record& year) {
                year.EmployeeID = employee_;
                year.LOCALITYID = deduction_.Locality;
                year.EarningsYear = payroll_.PayrollYear;
            },
            {"Error AutoIncrementing PRPriorL, PREmpDupdateQTD07.1", "PREmpDupdateQTD07.1",
             "Error Inserting PRPriorL record, PREmpDupdateQTD07.2", "PREmpDupdateQTD07.2"});
        localities.rec().MTDExemptDed += amount();
        writeTotalRow<data::PREMPL>(run_, "PREmpL", "PREmpDupdateQTD08");
        if (!haveYear)
            return;
        addToPeriod(run_.session.rec<data::PRPRIORL>(), localPriorGroup(LocalPriorMeasure::ExemptDed), quarter_,
                    amount());
        writeTotalRow<data::PRPRIORL>(run_, "PRPriorL", "PREmpDupdateQTD09");
    }

    PayrollRun& payroll_;
    PostingRun& run_;
    bool monthInBuffer_;
    const HeldRowWrite* riding_; // a change of the caller's that rides on the deduction row's write
    const AddRowTexts* newYearRow_; // the year row in the buffer is still to be added; null: it is stored
    const data::PRTDED::Record deduction_;
    const data::PRDED::Record definition_;
    std::int32_t employee_;
    int quarter_;
};

} // namespace

std::uint8_t PREmpDupdateQTD(PayrollRun& payroll)
{
    DeductionTotals(payroll).run();
    return 0;
}

std::uint8_t SaveMonthAndUpdateQTD(PayrollRun& payroll)
{
    DeductionTotals(payroll, true).run();
    return 0;
}

std::uint8_t PREmpDupdateQTD(PayrollRun& payroll, const HeldRowWrite& riding)
{
    DeductionTotals(payroll, false, &riding).run();
    return 0;
}

std::uint8_t SaveMonthAndUpdateQTD(PayrollRun& payroll, const HeldRowWrite& riding)
{
    DeductionTotals(payroll, true, &riding).run();
    return 0;
}

TotalRow voidDeductionMonth(PayrollRun& payroll, std::int32_t employee, const data::PRTDED::Record& line,
                            const AddRowTexts& texts)
{
    const auto keys = [&](data::PRPRIORD::Record& year) {
        year.EmployeeID = employee;
        year.DEDNUMBER = Decimal(line.DedNumber);
        year.EarningsYear = payroll.PayrollYear;
    };
    TotalRow row = TotalRow::None;
    if (static_cast<std::int32_t>(payroll.run.session.rec<data::PREMP>().EmployeeID) == employee)
        row = fetchOrStartRow<data::PRPRIORD>(payroll.run, data::PRPRIORD::KeyEmployeeDedYear, keys, texts);
    else if (fetchOrAddRow<data::PRPRIORD>(payroll.run, data::PRPRIORD::KeyEmployeeDedYear, keys, texts))
        row = TotalRow::Stored;
    if (row == TotalRow::None)
        return row;
    PRPriorDMonth(payroll);
    payroll.DedMonthAmount += Decimal(line.Amount);
    return row;
}

std::uint8_t voidDeductionTotals(PayrollRun& payroll, TotalRow yearRow, const AddRowTexts& texts,
                                 const HeldRowWrite* riding)
{
    DeductionTotals(payroll, yearRow != TotalRow::None, riding, yearRow == TotalRow::New ? &texts : nullptr).run();
    return 0;
}

} // namespace corlane::cormisc::payroll
