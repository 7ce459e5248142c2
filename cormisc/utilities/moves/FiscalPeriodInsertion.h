#pragma once
// InsertFiscalPeriod's run (the window "Insert a Fiscal Period"): inserts a new period after a
// chosen one and moves every later period up by one number, in the calendar and in every table
// that files rows under a period number (and its label), and the company's current period when
// it is one of them, all in one transaction. A write that fails undoes the whole run, and so
// does a cancel; the data stays as it was. The checks keep the calendar in date order: the new
// period lies between the chosen period and the one after it, and begins before it ends.

#include "cormisc/utilities/UtilityProgress.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

struct NewFiscalPeriod {
    std::uint16_t afterPeriod = 0;
    std::string description;
    std::string label;
    Date begin = 0;
    Date end = 0;
    std::uint8_t quarter = 0;
    std::uint8_t closing = 0;
};

// A one-day year-end period on the chosen period's end date ("Year End 2027", "END27"), in its
// quarter; an empty proposal when the period does not exist.
NewFiscalPeriod proposeYearEnd(data::Session& session, std::uint16_t afterPeriod);

struct FiscalPeriodProblem {
    std::string caption;
    std::string text;
};

// The first check the new period fails, or none.
std::optional<FiscalPeriodProblem> checkNewFiscalPeriod(data::Session& session, const NewFiscalPeriod& period);

// A table that files rows under a period: its period fields, each with its label field (blank:
// none), by their declared names.
struct PeriodFields {
    std::string period;
    std::string label;
};
struct RenumberedTable {
    const data::TableDef* table;
    std::vector<PeriodFields> fields;
};
// Every table the insertion renumbers, in the order of the run.
const std::vector<RenumberedTable>& renumberedTables();

class FiscalPeriodInsertion {
public:
    enum class Outcome { Inserted, Refused, Cancelled, Failed };

    explicit FiscalPeriodInsertion(data::Session& session) : session_(session) {}

    // Asked between rows while the run goes: true undoes the run.
    void setCancelCheck(std::function<bool()> cancel) { cancel_ = std::move(cancel); }
    // Told the name of each table as the run comes to it ("Current File: GLTrans").
    void setFileListener(std::function<void(const std::string&)> listener) { fileListener_ = std::move(listener); }

    // The period must have passed checkNewFiscalPeriod. Refused: another station holds a table
    // (told); Failed: a write failed (told), nothing changed.
    Outcome run(const NewFiscalPeriod& period);
    UtilityProgress& progress() { return progress_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
    std::function<bool()> cancel_;
    std::function<void(const std::string&)> fileListener_;
};

} // namespace corlane::cormisc
