/*
 * Reads two lists for the payroll repair: the transactions not marked paid, and the fiscal periods
 * to choose from. The transactions are gathered in a first pass, and their employees' names are
 * looked up in a second. Tables that cannot be opened or positioned give an empty list, not an
 * error.
 */
#include "cormisc/support/UnpaidPayrollTransactions.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::vector<UnpaidPayrollTransaction> readUnpaidPayrollTransactions(data::Session& session)
{
    std::vector<UnpaidPayrollTransaction> unpaid;
    data::Table<data::PRTRANS>& transactions = session.access<data::PRTRANS>();
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (transactions.tryOpen() != 0 || employees.tryOpen() != 0)
        return unpaid;
    transactions.clear();
    if (transactions.setFirst(data::PRTRANS::KeyTransID) != 0)
        return unpaid;
    while (transactions.tryNext() == 0) {
        const data::PRTRANS::Record& row = transactions.rec();
        // Only the value 1 counts as paid: a row holding 0 or 2 is listed.
        if (row.Paid == 1)
            continue;
        // The name stays blank here, and the second pass fills it in.
        unpaid.push_back({row.TransID, row.EmployeeID, std::string(), row.PayFlag, row.PERIODENDDATE, row.FPPaid,
                          clip(row.FPPAIDLABEL.str()), row.NETPAY});
    }
    for (UnpaidPayrollTransaction& transaction : unpaid) {
        employees.clear();
        employees.rec().EmployeeID = transaction.employeeId;
        // A failed lookup keeps the transaction in the list with its name blank.
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            transaction.employeeName = clip(employees.rec().FullName.str());
    }
    return unpaid;
}

std::vector<PayrollPeriodChoice> fiscalPeriodsLatestFirst(data::Session& session)
{
    std::vector<PayrollPeriodChoice> periods;
    data::Table<data::GLFISCAL>& fiscal = session.access<data::GLFISCAL>();
    if (fiscal.tryOpen() != 0)
        return periods;
    fiscal.clear();
    // The order comes from this key alone; nothing sorts the periods afterwards.
    if (fiscal.setFirst(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return periods;
    while (fiscal.tryNext() == 0)
        periods.push_back({fiscal.rec().FiscalPeriod, clip(fiscal.rec().Description.str())});
    return periods;
}

} // namespace corlane::cormisc
