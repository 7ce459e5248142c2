#pragma once
// The rows of one payroll journal that its posting reports print: the journal's paychecks, their
// detail lines, deductions and union fringe rows, and the employees they pay, each read once,
// plus the deduction, state, fringe and union table definitions they name, each read when first
// asked for, and the journal's ledger lines, read when first asked for. The summary, the accruals
// summary, the detail listing and the ledger summary of one posting run share one of these
// instead of each reading the same rows again; the reports only read, so the rows stay as they
// were read until the last of them has printed. (The job cost summary after them, which writes to
// the ledger lines, reads them itself.)
//
// The paychecks are read through the posted-journal key and kept in stored order; the rows of
// the paychecks are read by transaction id, one walk over each run of ids that lie close
// together (a posting's paychecks follow one another), and kept per paycheck in key order. A row
// that is not on file comes back as none, never as the row read before it.
//
// Printed by the posting run that wrote the journal, the reports take the detail and ledger lines
// the run kept as it added them (PayrollWrittenRows) where those are known to be what the store
// holds, and read the rest: the lines are the same either way, in the same order.

#include "cormisc/postingreports/KeptLineBlocks.h"
#include "cormisc/postingreports/PayrollDetailLine.h"
#include "cormisc/postingreports/PayrollJournalLine.h"
#include "cormisc/postingreports/PayrollWrittenRows.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRows {
public:
    // `written`, when given, holds the lines the run that wrote the journal kept; they are taken
    // from it (and it keeps them no more).
    PayrollJournalRows(data::Session& session, std::uint32_t journal, PayrollWrittenRows* written = nullptr);

    std::uint32_t journal() const { return journal_; }
    // The paychecks whose posted journal is the journal, in stored order.
    const std::vector<data::PRTRANS::Record>& checks() const { return checks_; }
    // The paycheck of that transaction id among them, or none.
    const data::PRTRANS::Record* check(std::uint32_t transId) const;
    // A paycheck's detail lines, deductions and union fringe rows, in the order of their
    // transaction-id key.
    using DetailLines = std::ranges::subrange<KeptLineBlocks<PayrollDetailLine>::const_iterator>;
    DetailLines details(std::uint32_t transId) const;
    const std::vector<data::PRTDED::Record>& deductions(std::uint32_t transId) const;
    const std::vector<data::PRUNTRAN::Record>& unionFringes(std::uint32_t transId) const;
    // The employee a paycheck pays, or none when not on file (nor paid by a paycheck here). Only
    // what the reports use of it is read: the id, LastName, FirstName, Middle, FullName, TAXSTATE,
    // WCOMPSTATE and DirectDeposit; its other fields are as a cleared record has them.
    const data::PREMP::Record* employee(std::uint32_t employeeId) const;

    // The employee's prior figures of the earnings year `year`, or none when not on file; the
    // year's rows of every employee paid here are read together when first asked for. Only what
    // the reports use of a row is read: the employee, the year and YTDFEDGROSS; its other fields
    // are as a cleared record has them.
    const data::PRPRIOR::Record* priorYear(std::uint32_t employeeId, std::int16_t year);

    // The definitions, read on first use; none when not on file or the table cannot be opened.
    const data::PRDED::Record* deduction(std::uint16_t dedNumber);
    const data::PRSTATE::Record* state(const std::string& stateId);
    const data::PRFRINGE::Record* fringe(std::int16_t fringeId);
    // The lines of a union table, in the order of its key.
    const std::vector<data::PRUNDET::Record>& unionTable(std::int16_t tableId);

    // The journal's ledger lines in the order of the journal key, read when first asked for: the
    // summary looks for the last EIC transfer among them and the ledger summary lists them. A
    // table that cannot be opened or read ends them as the end of the journal does.
    const std::deque<PayrollJournalLine>& journalLines();

private:
    void readChecks();
    void readCheckRows();
    void addDetailLine(const data::PRDETAIL::Record& row);
    void takeWrittenLines(KeptLineBlocks<PayrollDetailLine>& lines, const std::vector<std::uint32_t>& ids);
    void readEmployees();

    data::Session& session_;
    const std::uint32_t journal_;
    PayrollWrittenRows* written_;
    std::vector<data::PRTRANS::Record> checks_;
    std::unordered_map<std::uint32_t, std::size_t> checkIndex_;
    // The detail lines of every paycheck, one paycheck's after another's (the walk by
    // transaction id gives them so), and where each paycheck's lie among them.
    KeptLineBlocks<PayrollDetailLine> detailLines_;
    std::unordered_map<std::uint32_t, std::pair<std::size_t, std::size_t>> details_; // first, end
    std::unordered_map<std::uint32_t, std::vector<data::PRTDED::Record>> deductions_;
    std::unordered_map<std::uint32_t, std::vector<data::PRUNTRAN::Record>> unionFringes_;
    std::vector<std::uint32_t> employeeIds_; // sorted, distinct
    std::unordered_map<std::uint32_t, data::PREMP::Record> employees_;
    std::map<std::int16_t, std::unordered_map<std::uint32_t, data::PRPRIOR::Record>> priorYears_;
    std::map<std::uint16_t, std::optional<data::PRDED::Record>> deductionDefinitions_;
    std::map<std::string, std::optional<data::PRSTATE::Record>> states_;
    std::map<std::int16_t, std::optional<data::PRFRINGE::Record>> fringeDefinitions_;
    std::map<std::int16_t, std::vector<data::PRUNDET::Record>> unionTables_;
    std::optional<std::deque<PayrollJournalLine>> journalLines_;
};

// The rows of the journal a chain of payroll reports prints, read when the first report asks
// and handed on to the reports after it; asked for another journal, it reads that one. The lines
// `written` keeps, when given, go to the first rows read.
class PayrollJournalRowsShare {
public:
    explicit PayrollJournalRowsShare(PayrollWrittenRows* written = nullptr) : written_(written) {}

    PayrollJournalRows& rows(data::Session& session, std::uint32_t journal);
    // The rows when a report has read them for `journal`, or none.
    PayrollJournalRows* alreadyRead(std::int64_t journal) const;

private:
    PayrollWrittenRows* written_;
    std::unique_ptr<PayrollJournalRows> rows_;
};

} // namespace corlane::cormisc
