#pragma once
// The paychecks of one payroll posting printed into the bands of PayrollDetailLayout: per check
// its pay and withholding, its deductions and employer matches (with the employee's workers'
// compensation, unemployment and liability insurance shares as deduction rows), its fringes,
// its time off and one line per timesheet detail line with the line's distribution, hours,
// rates, gross and employer accruals; then the grand section of the posting, by distribution
// category. An employee, deduction or fringe that is not on file prints blank (a fringe as "Cash
// Fringe"), never the row read before it.
//
// PrintPRDetailListing prints each check as a block of its own between heavy rules; the combined
// timesheet report (`combined`) prints the blocks a little tighter, as its detail group.

#include "cordata/tables/PRTRANS.h"
#include "framework/report/Report.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRows;

// The checks of the rows' journal (in the order of their posted-journal key), in the order of
// their employees' last, first and middle names. A check whose employee is not on file sorts
// with blank names.
std::vector<std::uint32_t> payrollJournalChecks(const PayrollJournalRows& rows);

// The text a detail line shows for its distribution ("1001 100L010 CO-7", "Vacation 5100A", ...).
std::string payrollDistributionText(data::Session& session, const std::string& type, const std::string& account,
                                    const std::string& job, const std::string& costCode,
                                    const std::string& changeOrder, const std::string& equipment,
                                    const std::string& costCategory);

// "(W01 - 3.5%)", "(W01 - $1.25)" for an amount per hour, "(W01)" without a rate.
std::string workersCompCodeRate(const std::string& code, double rate, bool perHour);

// The sums of one check's detail lines, or of the whole posting.
struct PayrollDetailTotals {
    Decimal regularHours, overtimeHours, premiumHours, gross, fica, federalUnemployment, stateUnemployment,
        workersComp, unionFringe, liability, total;

    void add(const PayrollDetailTotals& other);
};

class PayrollCheckListing {
public:
    // The checks printed are those of `rows`, with their rows and employees as read there.
    PayrollCheckListing(report::Report& page, data::Session& session, bool combined, PayrollJournalRows& rows);

    // Prints the check of that transaction id; a check that is not among the rows prints nothing.
    void printCheck(std::uint32_t transId);
    // The grand section: the employee figures, one row per distribution category, the totals.
    void printGrandSection();

    int checksPrinted() const { return checksPrinted_; }
    const PayrollDetailTotals& grandDetail() const { return grandDetail_; }

private:
    struct EmployeeFigures {
        Decimal gross, ytdGross, otherIncome, taxable, federal, socialSecurity, medicare, tierTwo, state, local, sdi,
            netPay, tips;
        void add(const EmployeeFigures& other);
    };

    void readSettings();
    void applyLabels();
    void readPayYear(const data::PRTRANS::Record& check);
    EmployeeFigures checkFigures(const data::PRTRANS::Record& check);
    void setEmployeeFigures(const char* band, const EmployeeFigures& figures);
    void printDeductions(const data::PRTRANS::Record& check);
    void printFringes(const data::PRTRANS::Record& check);
    void printTimeOff(const data::PRTRANS::Record& check);
    void printDetailLines(const data::PRTRANS::Record& check);
    void printSummaryBlock(const data::PRTRANS::Record& check, const EmployeeFigures& figures);
    void setTotals(const std::string& band, const char* prefix, const PayrollDetailTotals& totals);
    std::string band(const char* name) const;
    // The controls of a detail line's band, found once per band (see PRLineField).
    const std::vector<report::ReportControl*>& lineControls(const std::string& band);
    // A rate or a workers' compensation text as the line before showed it, made again only when
    // what it shows changes: the lines of a check mostly repeat their employee's rates, and
    // converting a floating rate costs more than the rest of the line's figures.
    struct ShownRate {
        std::uint64_t bits = 0; // of the rate converted, compared bit for bit
        bool made = false;
        Decimal shown;
    };
    struct ShownCodeRate {
        std::string code;
        std::uint64_t bits = 0;
        bool perHour = false;
        bool made = false;
        std::string shown;
    };
    // The controls of the fields in the band, each named by `prefix` and the field, found when the
    // band and list first meet: a check sets the same cells of the same bands as the check before.
    // A control the band lacks is none when `optional`, else an error as Report::control() makes it.
    template <std::size_t Count>
    const std::vector<report::ReportControl*>& fieldControls(const std::string& band,
                                                             const char* const (&fields)[Count],
                                                             const char* prefix = "", bool optional = false);
    static const Decimal& shownRate(ShownRate& kept, double rate);
    static const std::string& shownCodeRate(ShownCodeRate& kept, const std::string& code, double rate, bool perHour);

    report::Report& page_;
    data::Session& session_;
    const bool combined_;
    PayrollJournalRows& rows_;
    bool summary_ = false;
    bool premium_ = false;
    bool railroad_ = false;
    bool canada_ = false;
    bool payYearRead_ = false;
    int payYear_ = 0;
    int checksPrinted_ = 0;
    Decimal deductionAmount_, matchAmount_, fringeAmount_;
    PayrollDetailTotals check_;
    PayrollDetailTotals grandDetail_;
    EmployeeFigures grandEmployee_;
    std::map<std::string, PayrollDetailTotals> categories_;
    std::map<std::string, std::vector<report::ReportControl*>> lineControls_;
    std::map<std::tuple<std::string, const void*, std::string>, std::vector<report::ReportControl*>> fieldControls_;
    ShownRate regularRate_, overtimeRate_, premiumRate_;
    ShownCodeRate workersCompRate_;
};

} // namespace corlane::cormisc
