/*
 * Starts an employee's month-to-date figures over when the current fiscal period differs from the
 * one stamped on the PREMP row. The entry routine clears and writes the PREMP row in the buffer
 * first, then walks the employee's PREMPS, PREMPL and PREMPD rows. One template does these walks
 * and takes the clearing function that suits each table. The stamped period keeps a later call in
 * the same period from wiping figures gathered since.
 */
#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

void clearStateMonth(data::PREMPS::Record& row)
{
    row.MTDSTATEGROSS = Decimal(0);
    row.MTDSTATETAX = Decimal(0);
    row.MTDNonTaxable = Decimal(0);
    row.MTDExemptDed = Decimal(0);
    row.MTDSDI = Decimal(0);
    row.MTDWCEmple = 0;
    row.MTDAddWCEmple = 0;
    row.MTDSUTAEmple = 0;
    row.MTDLiabEmple = 0;
    row.MTDUNEMPLOYMENTWAGES = Decimal(0);
}

void clearLocalityMonth(data::PREMPL::Record& row)
{
    row.MTDLOCALGROSS = Decimal(0);
    row.MTDLOCALTAX = Decimal(0);
    row.MTDExemptDed = Decimal(0);
    row.MTDLOCALOTHERPAY = Decimal(0);
}

void clearDeductionMonth(data::PREMPD::Record& row)
{
    row.MONTH = Decimal(0);
    row.QTDMatch = Decimal(0);
}

// The employee's month figures, the premium hours among them: all of them belong to the period
// that starts over.
void clearEmployeeMonth(data::PREMP::Record& employee)
{
    // The list holds addresses, so each zero lands in the row's own field. A month figure missing
    // from the list would carry its old amount into the new period.
    for (Decimal* figure : {&employee.MTDREGHOURS, &employee.MTDOVERTIMEHOURS, &employee.MTDPREMIUMHOURS,
                            &employee.MTDFEDGROSS, &employee.MTDOTHERPAY, &employee.MTDFEDERAL,
                            &employee.MTDSOCIALSECURITY, &employee.MTDMEDICARE, &employee.MTDVACATIONHOURS,
                            &employee.MTDVACATIONPAY, &employee.MTDSICKHOURS, &employee.MTDSICKPAY,
                            &employee.MTDPENSIONHOURS, &employee.MTDPENSIONPAY, &employee.MTDT2WITHHELD,
                            &employee.MTDT2EMPLOYER})
        *figure = Decimal(0);
}

// Every row of the employee in `table` cleared by `clearMonth` and rewritten.
template <class T, class ClearMonth>
void clearEmployeeRows(PayrollRun& payroll, std::uint32_t employee, int key, std::string_view rowName,
                       std::string_view tag, ClearMonth clearMonth)
{
    data::Table<T>& table = payroll.run.session.access<T>();
    table.clear();
    table.rec().EmployeeID = static_cast<std::int32_t>(employee);
    // Only the first key part, the employee, is held fixed, so the walk meets the employee's rows
    // whatever their other key parts are.
    if (table.setPrefix(key, 1) != 0)
        return;
    while (table.tryNext() == 0) {
        clearMonth(table.rec());
        // A failed write is logged and the walk goes on, so one row that cannot be written does
        // not keep the following rows from being cleared.
        if (const int code = table.tryUpdate()) {
            logError(payroll.run, std::string(rowName) + " Write Error" + std::to_string(code) + ", " +
                                      std::string(tag),
                     tag);
        }
    }
}

} // namespace

std::uint8_t ClearMTDfields(PayrollRun& payroll)
{
    const data::Globals& globals = payroll.run.globals();
    data::Table<data::PREMP>& employees = payroll.run.session.access<data::PREMP>();
    data::PREMP::Record& employee = employees.rec();
    const auto selected = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    // Clearing needs a new period that is also the current one. With stamp 4, selected 5 and
    // current 5 the figures are cleared; with selected 4 and current 5 nothing happens, so posting
    // into another period leaves the current month's figures alone.
    if (employee.MTDFiscalPeriod == selected || globals.SELECTEDFISCALPERIOD != globals.CURRENTFISCALPERIOD)
        return 0;
    clearEmployeeMonth(employee);
    // Stamped in the same write as the zeros, so the stored row never shows the new period beside
    // the old figures.
    employee.MTDFiscalPeriod = selected;
    // When this write fails the other three tables are left untouched, in step with the stored
    // PREMP row, which still bears its old period and figures.
    if (const int code = employees.tryUpdate()) {
        logError(payroll.run, "PREmp Write Error" + std::to_string(code) + ", ClearMTDfields01", "ClearMTDfields01");
        return 0;
    }
    clearEmployeeRows<data::PREMPS>(payroll, employee.EmployeeID, data::PREMPS::KeyEmployeeID, "PREmpS",
                                    "ClearMTDfields02", clearStateMonth);
    clearEmployeeRows<data::PREMPL>(payroll, employee.EmployeeID, data::PREMPL::KeyEmployeeID, "PREmpL",
                                    "ClearMTDfields03", clearLocalityMonth);
    clearEmployeeRows<data::PREMPD>(payroll, employee.EmployeeID, data::PREMPD::KeyEmployeeDed, "PREmpD",
                                    "ClearMTDfields04", clearDeductionMonth);
    return 0;
}

} // namespace corlane::cormisc::payroll
