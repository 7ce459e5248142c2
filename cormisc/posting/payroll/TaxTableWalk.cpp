/*
 * Reads the brackets of a tax table that lie below a base and computes the tax from them.
 * readTaxBrackets draws rows from a TaxRowSource, which first replays the rows kept on the run and
 * goes to the table only past them. Each row is passed over, queued as a bracket, or ends the
 * reading with a TaxTableEnding. The queue belongs to the run and is refilled by each reading, so
 * a caller computes its tax with one of the two arithmetic functions before the next reading.
 */
#include "cormisc/posting/payroll/TaxTableWalk.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"

namespace corlane::cormisc::payroll {

namespace {

TaxTableReading endedBy(TaxTableEnding ending, int errorCode, const data::PRTAXITM::Record& row)
{
    TaxTableReading reading;
    reading.ending = ending;
    reading.errorCode = errorCode;
    reading.endRow = row;
    return reading;
}

// Two walks are the same only if all these start values agree, since a selection's start function
// may set whichever of them its key uses.
bool sameStart(const data::PRTAXITM::Record& a, const data::PRTAXITM::Record& b)
{
    return a.RecordID == b.RecordID && a.TableID == b.TableID && a.LocalID == b.LocalID &&
           a.PayFrequency == b.PayFrequency && a.W4FormKind == b.W4FormKind && a.Over == b.Over &&
           a.Rate == b.Rate && a.RowKind == b.RowKind && a.FedDeductionLimit == b.FedDeductionLimit;
}

// The rows a walk from the selection's start gives, one by one into the table's buffer: those
// the run already read of this walk from memory, the rest from the table, kept for the next
// reading. The buffer ends as the walk would leave it: the last row given, or the start's key
// values before any.
class TaxRowSource {
public:
    TaxRowSource(PayrollRun& payroll, const TaxTableSelection& selection)
        : rows_(payroll.run.session.access<data::PRTAXITM>()), selection_(selection)
    {
        rows_.clear();
        selection.start(rows_.rec());
        // This points into the run's vector of walks, where adding another walk may move the
        // elements. No second source may be made on the run while this one is still reading.
        walk_ = &keptWalk(payroll, selection.key, rows_.rec());
    }

    // 0 with the next row in the buffer; 33 past the last row; another code when a read failed.
    int next()
    {
        if (given_ < walk_->rows.size()) {
            rows_.rec() = walk_->rows[given_++];
            return 0;
        }
        if (walk_->toTheEnd)
            return data::ErrorCode::RecordNotAvailable;
        // The first row past the kept ones needs the table positioned behind them. With three rows
        // kept, the table is set to the start, three rows are read again, and the tryNext below
        // gives the fourth.
        if (!reading_) {
            if (const int code = readUpToKept())
                return code;
        }
        const int code = rows_.tryNext();
        if (code == data::ErrorCode::RecordNotAvailable)
            walk_->toTheEnd = true;
        if (code != 0)
            return code;
        // Storing the row and counting it as given go together, so the next call again finds
        // nothing kept ahead and reads on.
        walk_->rows.push_back(rows_.rec());
        ++given_;
        return 0;
    }

private:
    static TaxTableRowsKept::Walk& keptWalk(PayrollRun& payroll, int key, const data::PRTAXITM::Record& start)
    {
        TaxTableRowsKept& kept = payroll.TaxTableRows;
        const TableWriteMark now = tableWriteMark(payroll.run.session, data::PRTAXITM::def());
        // The known flag is needed because a fresh stand of zeros could equal the table's real
        // mark.
        if (!kept.known || kept.stand != now) {
            kept.walks.clear();
            kept.stand = now;
            kept.known = true;
        }
        for (TaxTableRowsKept::Walk& walk : kept.walks)
            if (walk.key == key && sameStart(walk.start, start))
                return walk;
        TaxTableRowsKept::Walk& walk = kept.walks.emplace_back();
        walk.key = key;
        walk.start = start;
        return walk;
    }

    // The table walked from the start past the rows already given, which it gives again.
    int readUpToKept()
    {
        reading_ = true;
        rows_.clear();
        selection_.start(rows_.rec());
        if (const int code = rows_.set(selection_.key))
            return code;
        for (std::size_t row = 0; row < given_; ++row)
            if (const int code = rows_.tryNext())
                return code;
        return 0;
    }

    data::Table<data::PRTAXITM>& rows_;
    const TaxTableSelection& selection_;
    TaxTableRowsKept::Walk* walk_ = nullptr;
    std::size_t given_ = 0;
    bool reading_ = false;
};

} // namespace

TaxTableReading readTaxBrackets(PayrollRun& payroll, RunControl& control, const TaxTableSelection& selection,
                                const Decimal& base)
{
    std::vector<TaxBracket>& brackets = payroll.tax.TaxTableQueue;
    brackets.clear();
    TaxRowSource source(payroll, selection);
    // This is the buffer that source.next() fills, so its contents change with each call.
    const data::PRTAXITM::Record& row = payroll.run.session.rec<data::PRTAXITM>();
    const data::PRTAXITM::Record none{};

    for (;;) {
        if (control.stopRequested() &&
            askCancelPosting(payroll.run, control, selection.cancelCaption, MessageIcon::Exclamation)) {
            brackets.clear();
            return endedBy(TaxTableEnding::Cancelled, 0, none);
        }
        const int code = source.next();
        if (code == data::ErrorCode::RecordNotAvailable) {
            if (!brackets.empty())
                return endedBy(TaxTableEnding::Brackets, code, none);
            return endedBy(TaxTableEnding::MissingTable, code, none);
        }
        if (code != 0) {
            brackets.clear();
            return endedBy(TaxTableEnding::ReadError, code, none);
        }
        if (selection.passedOver && selection.passedOver(row))
            continue;
        // The comparison is strict: a base of exactly 1000 does not reach a bracket that starts
        // over 1000, and that row ends the reading.
        if (selection.inList(row) && base > row.Over) {
            brackets.push_back(TaxBracket{row.Over, exactReal(row.Rate)});
            continue;
        }
        // A row of the table with no bracket queued means that the base lies below them all, which
        // is an ordinary ending with no tax, not a missing table.
        if (!brackets.empty() || selection.ofTable(row))
            return endedBy(TaxTableEnding::Brackets, 0, row);
        return endedBy(TaxTableEnding::MissingTable, 0, row);
    }
}

// The brackets must come lowest first. With 10 percent over 0 and 12 percent over 1000, a base of
// 1500 gives 500 at 12 percent, 60, then the remaining 1000 at 10 percent, 100, together 160. No
// brackets give 0.
Decimal graduatedBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base)
{
    Decimal tax;
    Decimal rest = base;
    for (auto bracket = brackets.rbegin(); bracket != brackets.rend(); ++bracket) {
        tax += (rest - Decimal(bracket->Over)) * Decimal(bracket->Rate) / 100;
        rest = bracket->Over;
    }
    return tax;
}

Decimal singleRateBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base)
{
    if (brackets.empty())
        return Decimal(0);
    return base * Decimal(brackets.back().Rate) / 100;
}

} // namespace corlane::cormisc::payroll
