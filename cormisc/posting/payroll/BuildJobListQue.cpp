// The job list of an employee's check for the prevailing-wage top-up: per job, certification
// class, state and fringe table the lines' hours, wages and fringes; and the hours per fringe
// table.

#include "cormisc/posting/payroll/PRFringe.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRUNDET.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/FringeRuleBooking.h"
#include "cormisc/posting/payroll/FringeSteps.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The line's hours join its fringe table's total once, however many rules the line has.
void countFringeTableHours(PayrollRun& pay, const data::PRTIMDET::Record& line)
{
    // Just the last counted line is remembered, so the calls for one line's rules must follow one
    // another; coming back to an earlier line would count its hours again.
    if (line.DetailID == pay.LastLinePosition)
        return;
    pay.LastLinePosition = line.DetailID;
    if (line.FRTable == 0)
        return;
    const Decimal hours = hoursOfLine(line).all();
    Queue<FringeHoursEntry>& tables = pay.FringHRSq;
    tables.buffer = FringeHoursEntry{line.FRTable, Decimal(0)};
    if (tables.get(&FringeHoursEntry::FRTable) == 0) {
        tables.buffer.Hours += hours;
        tables.put();
        return;
    }
    tables.buffer.Hours = hours;
    tables.add();
}

// The certification of the line's job and class: its kind, the certified rate and the packages
// by hour type (0 unless the class's regular rate is below the certified rate).
void certifyEntry(PayrollRun& pay, JobListEntry& entry, const data::PRTIMDET::Record& line)
{
    // On a failed read the entry keeps the certification values it came with, and the caller still
    // adds the line's hours and wages.
    if (const int code = readJobOfLine(pay, line)) {
        logError(pay.run, "JCHeader Read Error" + std::to_string(code) + ", PRTD:JobID=" + line.JobID.str() +
                              " Emp=" + employeeText(pay) + " - BuildJobListQue01",
                 "BuildJobListQue01");
        return;
    }
    entry.CertKind = pay.run.session.rec<data::JCHEADER>().CertKind;
    if (entry.CertKind == 0)
        return;
    data::Table<data::JCWAGE>& classes = pay.run.session.access<data::JCWAGE>();
    classes.clear();
    classes.rec().JobID = line.JobID;
    classes.rec().CertClass = line.CertClass;
    // A class without a wage row on the job is treated as uncertified, without a log line.
    if (classes.tryFetch(data::JCWAGE::KeyJobCert) != 0) {
        entry.CertKind = 0;
        return;
    }
    const data::JCWAGE::Record& wage = classes.rec();
    const Decimal certRate = wage.CertRate;
    const Decimal regular = exactReal(wage.RegRate);
    entry.CertRate = certRate;
    // The overtime and premium packages keep their distance from the regular rate. With a
    // certified rate of 40, a regular rate of 30, overtime 45 and premium 60, the packages are 40,
    // 55 and 70.
    if (regular < certRate) {
        entry.RegPackage = certRate;
        entry.OvtPackage = certRate + exactReal(wage.OvtRate) - regular;
        entry.PremPackage = certRate + exactReal(wage.PremRate) - regular;
    }
}

void addLineHoursAndWages(JobListEntry& entry, const data::PRTIMDET::Record& line)
{
    const LineHourKinds hours = hoursOfLine(line);
    // Wages are rounded by hour type before they are summed, so TotalWages agrees with the three
    // wage columns: two parts of 10.125 become 10.13 each and total 20.26, not 20.25.
    const Decimal regular = toCents(exactReal(line.RegRate) * hours.regular);
    const Decimal overtime = toCents(exactReal(line.OvtRate) * hours.overtime);
    const Decimal premium = toCents(exactReal(line.PremiumRate) * hours.premium);
    addTo(entry.RegHours, hours.regular);
    addTo(entry.OvtHours, hours.overtime);
    addTo(entry.PremHours, hours.premium);
    addTo(entry.TotalHours, hours.all());
    addTo(entry.RegWages, regular);
    addTo(entry.OvtWages, overtime);
    addTo(entry.PremWages, premium);
    addTo(entry.TotalWages, regular + overtime + premium);
    entry.Lines += 1;
    // BuildJobListQue compares this with the next call's line to tell a further rule of the same
    // line from a new line.
    entry.LinePosition = line.DetailID;
}

// The rule in the PRUNDET buffer adds its amount (WorkDecimal) to the entry by its kind.
void addRuleAmount(PayrollRun& pay, JobListEntry& entry, const data::PRTIMDET::Record& line)
{
    const data::PRUNDET::Record& rule = pay.run.session.rec<data::PRUNDET>();
    const Decimal amount = Decimal(pay.WorkDecimal);
    // Taxable is tested first, so a rule that is both taxable and flat counts as taxable alone.
    if (rule.Taxable == 1) {
        addTo(entry.TaxableFringe, amount);
        return;
    }
    if (isFlatRule(rule)) {
        addTo(entry.FlatFringe, amount);
        return;
    }
    // The amount also goes to an hour-type column when the line has hours of a single type. On a
    // line of 8 regular and 2 overtime hours it stays in OtherFringe alone, since it cannot be
    // assigned to one type.
    addTo(entry.OtherFringe, amount);
    const LineHourKinds hours = hoursOfLine(line);
    const bool regular = !hours.regular.isZero();
    const bool overtime = !hours.overtime.isZero();
    const bool premium = !hours.premium.isZero();
    if (regular && !overtime && !premium)
        addTo(entry.RegOnlyFringe, amount);
    else if (overtime && !regular && !premium)
        addTo(entry.OvtOnlyFringe, amount);
    else if (premium && !regular && !overtime)
        addTo(entry.PremOnlyFringe, amount);
}

} // namespace

// Called with the line in the PRTIMDET buffer, and again for the further rules of that line. When
// FringeJobFlag is 0 neither the PRUNDET buffer nor WorkDecimal is used; otherwise both must
// belong to the rule being added.
std::uint8_t BuildJobListQue(PayrollRun& pay)
{
    const data::PRTIMDET::Record& line = pay.run.session.rec<data::PRTIMDET>();
    // A line outside the top-up gets no job entry, yet its hours still belong in the fringe table
    // totals.
    if (!takesPartInTopUp(line)) {
        countFringeTableHours(pay, line);
        return 0;
    }
    if (findJobListEntry(pay, line) != 0) {
        JobListEntry entry = pay.JobListQue.buffer;
        // Certification is looked up when the entry is made; later lines of the same entry reuse
        // its rates.
        certifyEntry(pay, entry, line);
        addLineHoursAndWages(entry, line);
        countFringeTableHours(pay, line);
        if (pay.FringeJobFlag != 0)
            addRuleAmount(pay, entry, line);
        pay.JobListQue.buffer = entry;
        pay.JobListQue.add();
        return 0;
    }
    JobListEntry& entry = pay.JobListQue.buffer;
    // Hours and wages join once per line while rule amounts join per call: a line of 8 hours with
    // three rules adds 8 hours and three amounts. This relies on the line's calls coming together,
    // as LinePosition holds the latest line alone.
    if (entry.LinePosition != line.DetailID) {
        addLineHoursAndWages(entry, line);
        countFringeTableHours(pay, line);
    }
    if (pay.FringeJobFlag == 1)
        addRuleAmount(pay, entry, line);
    if (const int code = pay.JobListQue.put()) {
        logError(pay.run, "JobListQue Write Error" + std::to_string(code) + ", Emp=" + employeeText(pay) +
                              " - BuildJobListQue04",
                 "BuildJobListQue04");
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
