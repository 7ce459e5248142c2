#include "cormisc/transfer/outsidefiles/BusyBusyWorkbook.h"

#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "framework/kits/XlsxWorkbook.h"
#include "runtime/Strings.h"

#include <initializer_list>

namespace corlane::cormisc {

namespace {

// A sheet's rows from 2 on, cells from column A; a text cut of its trailing blanks, a number as a figure.
class BusyBusySheetRows {
public:
    BusyBusySheetRows(kits::XlsxWorkbook& book, bool& ok) : book_(book), ok_(ok) {}
    void next() { ++row_, column_ = 0; }
    void text(const std::string& value) { ok_ = book_.writeText(row_, ++column_, clip(value)) && ok_; }
    void number(double value) { ok_ = book_.writeNumber(row_, ++column_, value) && ok_; }

private:
    kits::XlsxWorkbook& book_;
    bool& ok_;
    int row_ = 1;
    int column_ = 0;
};

bool busyBusySheet(kits::XlsxWorkbook& book, int number, const char* name, std::initializer_list<const char*> headers)
{
    if (number > 1 && !book.addSheet(name))
        return false;
    int column = 0;
    for (const char* header : headers)
        if (!book.writeText(1, ++column, header))
            return false;
    return true;
}

} // namespace

bool writeBusyBusyWorkbook(data::Session& session, const std::filesystem::path& file, std::string& failure)
{
    kits::XlsxWorkbook book(file, {}, "Employees");
    bool ok = busyBusySheet(book, 1, "Employees",
                            {"PRE:EmployeeID", "PRE:ExternalID", "PRE:FirstName", "PRE:LastName", "PRE:Middle",
                             "PRE:Status (1=active)"});
    BusyBusySheetRows employeesRows(book, ok);
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (ok && employees.tryOpen() == 0) {
        employees.clear();
        employees.setFirst(data::PREMP::KeyEmployeeName);
        while (ok && employees.tryNext() == 0) {
            const data::PREMP::Record& employee = employees.rec();
            employeesRows.next();
            employeesRows.number(employee.EmployeeID);
            for (const std::string& value : {employee.ExternalID.str(), employee.FirstName.str(),
                                             employee.LastName.str(), employee.Middle.str()})
                employeesRows.text(value);
            employeesRows.number(employee.Status);
        }
    }

    ok = ok && busyBusySheet(book, 2, "Jobs",
                             {"JCH:JobID", "JCH:JobName", "JCH:Address", "JCH:Address2", "JCH:City", "JCH:State",
                              "JCH:Zip", "JCH:Active", "JCH:Closed"});
    BusyBusySheetRows jobRows(book, ok);
    ok = ok && busyBusySheet(book, 3, "Budgets",
                             {"JCC:JobID", "JCC:CostCode", "JCC:CostType", "JCC:GroupCode", "JCC:EntryMask",
                              "JCC:Description", "JCC:Inactive"});
    BusyBusySheetRows budgetRows(book, ok);
    data::Table<data::JCHEADER>& headers = session.access<data::JCHEADER>();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    if (ok && headers.tryOpen() == 0 && costs.tryOpen() == 0) {
        headers.clear();
        headers.rec().Active = 1;
        headers.setPrefix(data::JCHEADER::KeyActiveJobID, 1);
        while (ok && headers.tryNext() == 0) {
            const data::JCHEADER::Record job = headers.rec();
            bool listed = false;
            costs.clear();
            costs.rec().JobID = job.JobID;
            costs.setPrefix(data::JCCOST::KeyJobID, 1);
            while (ok && costs.tryNext() == 0) {
                const data::JCCOST::Record& cost = costs.rec();
                if (cost.CostType != "L")
                    continue;
                if (!listed) {
                    ok = book.useSheet(2) && ok;
                    jobRows.next();
                    for (const std::string& value : {job.JobID.str(), job.JobName.str(), job.Address.str(),
                                                     job.Address2.str(), job.City.str(), job.State.str(), job.Zip.str()})
                        jobRows.text(value);
                    jobRows.number(job.Active);
                    jobRows.number(job.Closed);
                    listed = true;
                }
                ok = book.useSheet(3) && ok;
                budgetRows.next();
                for (const std::string& value : {cost.JobID.str(), cost.CostCode.str(), cost.CostType.str(),
                                                 cost.GroupCode.str(), cost.EntryMask.str(), cost.Description.str()})
                    budgetRows.text(value);
                budgetRows.number(cost.Inactive);
            }
        }
    }

    ok = ok && busyBusySheet(book, 4, "Accounts", {"GLM:AccountNumber", "GLM:Description"});
    BusyBusySheetRows accountRows(book, ok);
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    if (ok && accounts.tryOpen() == 0) {
        accounts.clear();
        accounts.setFirst(data::GLMASTER::KeyAccount);
        while (ok && accounts.tryNext() == 0) {
            accountRows.next();
            accountRows.text(accounts.rec().AccountNumber.str());
            accountRows.text(accounts.rec().Description.str());
        }
    }
    ok = ok && book.showSheet(1) && book.close();
    if (!ok)
        failure = book.lastError() + " Writing " + file.string();
    return ok;
}

} // namespace corlane::cormisc
