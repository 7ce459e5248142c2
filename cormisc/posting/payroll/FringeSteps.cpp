// The steps shared by the union fringes of a line and the prevailing-wage top-up.

#include "cormisc/posting/payroll/FringeSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PriorFigures.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <tuple>

namespace corlane::cormisc::payroll {

LineHourKinds hoursOfLine(const data::PRTIMDET::Record& line)
{
    return LineHourKinds{Decimal(line.RegHours), Decimal(line.OvtHours), Decimal(line.PremiumHours)};
}

// Both conditions are needed: a job line without a class fails, and so does a class on another
// detail type.
bool onCertifiedClass(const data::PRTIMDET::Record& line)
{
    return line.DetailType == std::string_view("Job") && !line.CertClass.empty();
}

bool takesPartInTopUp(const data::PRTIMDET::Record& line)
{
    constexpr std::uint8_t AmountPayLine = 2;
    return onCertifiedClass(line) && line.RecordType != AmountPayLine;
}

bool FindOrMakeFringeYear(PayrollRun& pay, std::int16_t fringeId, const MakeRowTags& tags)
{
    data::Table<data::PRPRIORF>& years = pay.run.session.access<data::PRPRIORF>();
    // The buffer is cleared before the key is set, so nothing of another employee's or fringe's
    // row remains in it.
    years.clear();
    years.rec().EmployeeID = pay.CurrentEmployeeID;
    years.rec().FringeID = fringeId;
    years.rec().Year = pay.PayrollYear;
    if (years.tryFetch(data::PRPRIORF::KeyEmployeeFringeYear) == 0)
        return true;
    // The failed fetch leaves the search key behind, so the buffer is cleared again and the key
    // set anew once the auto-increment has succeeded. The new row starts without amounts;
    // addToFringeYear adds them.
    years.clear();
    if (years.tryPrimeAutoInc() != 0) {
        logError(pay.run, "Error AutoIncrementing PRPriorF, " + std::string(tags.autoIncrement), tags.autoIncrement);
        return false;
    }
    years.rec().EmployeeID = pay.CurrentEmployeeID;
    years.rec().FringeID = fringeId;
    years.rec().Year = pay.PayrollYear;
    if (years.tryInsert() != 0) {
        logError(pay.run, "Error Inserting PRPriorF record, " + std::string(tags.insert), tags.insert);
        return false;
    }
    return true;
}

void addToFringeYear(PayrollRun& pay, const Decimal& amount, std::string_view writeTag)
{
    // The quarter comes from the PRTRANS row in the buffer, which must be the check being booked.
    addToFringeYear(pay, amount, writeTag, pay.run.session.rec<data::PRTRANS>().CHECKDATE);
}

void addToFringeYear(PayrollRun& pay, const Decimal& amount, std::string_view writeTag, Date checkDate)
{
    // Adds to whatever PRPRIORF row is in the buffer, so FindOrMakeFringeYear or an equal read has
    // to come first.
    data::Table<data::PRPRIORF>& years = pay.run.session.access<data::PRPRIORF>();
    addToQuarterAndYear(years.rec(), fringePriorGroup(), quarterOf(checkDate), amount);
    if (const int code = years.tryUpdate())
        logError(pay.run, "PRPriorF Write Error" + std::to_string(code) + ", " + std::string(writeTag), writeTag);
}

int findJobListEntry(PayrollRun& pay, const data::PRTIMDET::Record& line)
{
    JobListEntry& entry = pay.JobListQue.buffer;
    // Emptying the entry first means that after a miss it holds the four key fields and nothing
    // from an earlier line, ready for a caller to fill and add.
    entry = JobListEntry{};
    entry.JobID = line.JobID;
    entry.CertClass = line.CertClass;
    entry.StateID = line.State;
    entry.FRTable = line.FRTable;
    return pay.JobListQue.get([](const JobListEntry& e) {
        return std::make_tuple(e.JobID.str(), e.CertClass.str(), e.StateID.str(), e.FRTable);
    });
}

int readJobOfLine(PayrollRun& pay, const data::PRTIMDET::Record& line)
{
    data::Table<data::JCHEADER>& jobs = pay.run.session.access<data::JCHEADER>();
    // Replaces the job in the shared buffer; takeTopUpShare then reads CertKind from it.
    jobs.clear();
    jobs.rec().JobID = line.JobID;
    return jobs.tryFetch(data::JCHEADER::KeyJobID);
}

} // namespace corlane::cormisc::payroll
