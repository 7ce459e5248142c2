#pragma once
// What the balance rebuild mends on a journal line before it sums it, decided from the fiscal
// calendar, today's date and the company's account length, so that the walk that finds the
// lines and the write that mends them apply the same rule:
// - a line dated before the calendar's first period or after today, and outside its own
//   period, moves to its period's start date (a period missing from the calendar moves nothing);
// - an account number shorter than the account length is padded on the right with "0";
// - on a line of an open or closed period of the calendar: a negative quantity turns positive,
//   a line without a subsidiary ("N") loses its job and cost fields, a blank period label takes
//   the period's, a blank cleared status becomes "N". Lines of a locked period are not tidied.

#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"

#include <map>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct FiscalPeriodRow {
    int number = 0;
    Date start = 0;
    Date end = 0;
    bool locked = false;
    std::string label;
};

class GLJournalRepair {
public:
    // Reads the calendar, today's date and the account length of the session's company.
    explicit GLJournalRepair(data::Session& session);

    // Mends the line in place; true when it changed.
    bool apply(data::GLTRANS::Record& line) const;
    // The period whose net change the line counts in: its own when the calendar has it and it is
    // not locked, else none.
    const FiscalPeriodRow* summedPeriod(const data::GLTRANS::Record& line) const;
    // The calendar, periods ascending.
    const std::vector<FiscalPeriodRow>& periods() const { return periods_; }

private:
    const FiscalPeriodRow* periodOf(const data::GLTRANS::Record& line) const;
    bool moveDateIntoPeriod(data::GLTRANS::Record& line) const;
    bool padAccount(data::GLTRANS::Record& line) const;
    static bool tidy(data::GLTRANS::Record& line, const FiscalPeriodRow& period);

    std::vector<FiscalPeriodRow> periods_;
    std::map<int, std::size_t> byNumber_;
    Date firstPeriodStart_ = 0;
    Date today_ = 0;
    std::size_t accountLength_ = 0;
};

} // namespace corlane::cormisc
