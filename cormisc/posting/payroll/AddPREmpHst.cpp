/*
 * Records an accrual as a dated line in the employee's PREMPHST history. The PayrollRun form hands
 * its session to the session form, which looks for the current row of the kind, extends or closes
 * it, and inserts a row when none took the line. The return value is 0 on every path, so a caller
 * learns of a failure from AccrualError and AccrualErrorText in the hand-over.
 */
#include "cormisc/posting/payroll/PaycheckRecord.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMPHST.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The test is strict, so memo and line together reach at most 998 characters, or 1000 with the
// two-character line break between them.
constexpr std::size_t MemoRoom = 999;

std::string cut(const std::string& text, std::size_t width) { return text.substr(0, width); }

void failAccrualHistory(AccrualHandOver& handOver, const std::string& text)
{
    handOver.AccrualError = 1;
    handOver.AccrualErrorText = text;
}

} // namespace

// The employee's current history row of the kind takes the new line on top of its memo; a memo
// without room for it is closed as past and a new current row starts with the line alone.
std::uint8_t AddPREmpHst(PayrollRun& payroll, AccrualHandOver& handOver)
{
    return AddPREmpHst(payroll.run.session, handOver);
}

std::uint8_t AddPREmpHst(data::Session& session, AccrualHandOver& handOver, std::string_view userId)
{
    data::Table<data::PREMPHST>& history = session.access<data::PREMPHST>();
    data::PREMPHST::Record& row = history.rec();
    handOver.AccrualError = 0;
    const std::string title = clip(handOver.AccrualTitle.str());
    // Titles over 11 characters lose the end of the suffix; the search below compares with the
    // same cut text.
    const std::string description = cut(title + " Accruals - Current", 30);
    // The date is put into the caller's own hand-over, so passing the same one again would date
    // the line twice.
    handOver.AccrualMemoLine =
        cut(format(Decimal(handOver.AccrualDate), "@D01") + " " + handOver.AccrualMemoLine.str(), 80);
    const std::string line = clip(handOver.AccrualMemoLine.str());
    const std::string employee = std::to_string(handOver.AccrualEmployee);

    bool needsNewRow = true;
    history.clear();
    row.EmployeeID = handOver.AccrualEmployee;
    if (history.setPrefix(data::PREMPHST::KeyEmployeeID, 1) == 0) {
        while (history.tryNext() == 0) {
            if (clip(row.Type.str()) != title || clip(row.Description.str()) != description)
                continue;
            const std::string memo = clip(row.Memo.str());
            if (memo.size() + line.size() < MemoRoom) {
                row.Memo = line + "\r\n" + memo;
                row.Date = handOver.AccrualDate;
                needsNewRow = false;
            } else {
                // needsNewRow stays true here, so the closed row is saved first and its successor
                // is inserted below.
                row.Description = title + " Accruals - Past";
            }
            if (const int code = history.tryUpdate()) {
                failAccrualHistory(handOver, "PREmpHst Write Error" + std::to_string(code) + ", Emp#" + employee +
                                                 " - AddPREmpHst01");
                // Leaving before the insert avoids a second current row beside one that could not
                // be closed.
                return 0;
            }
            break;
        }
    }
    if (!needsNewRow)
        return 0;
    // Clearing keeps the closed row's memo and other fields out of the new row.
    history.clear();
    if (history.tryPrimeAutoInc() != 0) {
        failAccrualHistory(handOver, "PREmpHst PrimeAutoInc() Error, Emp#" + employee + " - AddPREmpHst02");
        return 0;
    }
    row.EmployeeID = handOver.AccrualEmployee;
    row.Date = handOver.AccrualDate;
    row.Type = title;
    row.Description = description;
    row.Memo = line;
    if (!userId.empty())
        row.UserID = userId;
    if (history.tryInsert() != 0)
        failAccrualHistory(handOver, "PREmpHst Insert() Error, Emp#" + employee + " - AddPREmpHst03");
    return 0;
}

} // namespace corlane::cormisc::payroll
