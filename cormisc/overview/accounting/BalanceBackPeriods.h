#pragma once
// The small routines of the accounting overview around its periods: the descriptions of the
// chosen periods and the arrangement of tab two's period range.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;

// The description of a fiscal period; blank when the calendar has no such period.
struct PeriodDescription {
    bool found = false;
    std::string description;
};
PeriodDescription describePeriod(data::Session& session, long period);

// LookupAsOfPeriod: fills APARFPDESC; when the period is found, also the aging button captions,
// which otherwise keep what they had.
void LookupAsOfPeriod(data::Session& session, AccountingOverviewModule& module, std::string& arAgingCaption,
                      std::string& apAgingCaption);
void LookupFromPeriod(data::Session& session, AccountingOverviewModule& module);
void LookupToPeriod(data::Session& session, AccountingOverviewModule& module);
void LookupTrialBalancePeriod(data::Session& session, AccountingOverviewModule& module);

// Where tab two's range controls stand in a period mode.
struct PeriodRangeLayout {
    bool fromShown = false;  // ?FPFROM, ?FPFROMDESC, ?CALLLOOKUP:FPFROM
    int toRowOffset = 0;     // dialog units the To controls stand below the From row
    bool adjustButtonsShown = true;
};
// Mode 2 shows the From row with the To row 13 units below it; modes 0 and 1 put the To row in
// its place. The job adjust buttons show only in mode 0, where an adjustment has a balance to
// bring into line.
PeriodRangeLayout ArrangePeriodRange(int periodMode);

// The period texts the balance back report prints under its groups.
std::string asOfPeriodText(const AccountingOverviewModule& module);
std::string jobPeriodText(const AccountingOverviewModule& module);

// The first and last fiscal periods of the calendar, in file order.
void readFirstAndLastPeriods(data::Session& session, AccountingOverviewModule& module);

} // namespace corlane::cormisc
