#include "cormisc/posting/payroll/PaycheckRecord.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr const char* TimesheetOwner = "PRTimHd";
constexpr const char* CheckOwner = "PRTrans";

std::string timesheetEmployeeText(data::Session& session)
{
    return std::to_string(session.rec<data::PRTIMHD>().EmployeeID);
}

// The timesheet's notes, collected before the first is rewritten: the rewrite moves a note out
// of the key range being read. A note that cannot be read or written stops the move; the notes
// not yet moved stay with the timesheet.
void moveNotes(PostingRun& run, std::uint32_t timesheet, std::uint32_t check)
{
    data::Table<data::NOTES>& notes = run.session.access<data::NOTES>();
    std::vector<std::int32_t> ids;
    notes.clear();
    notes.rec().Filename = TimesheetOwner;
    notes.rec().EntityID = std::to_string(timesheet);
    if (notes.setPrefix(data::NOTES::KeyEntityID, 2) == 0)
        while (notes.tryNext() == 0)
            ids.push_back(notes.rec().RecordID);
    for (const std::int32_t id : ids) {
        notes.clear();
        notes.rec().RecordID = id;
        if (const int code = notes.tryFetch(data::NOTES::KeyRecordID)) {
            logError(run, "Notes Read Error" + std::to_string(code) + ", NewPRTransRec03 - EmployeeID=" +
                              timesheetEmployeeText(run.session),
                     "NewPRTransRec03");
            return;
        }
        notes.rec().EntityID = std::to_string(check);
        notes.rec().Filename = CheckOwner;
        if (const int code = notes.tryUpdate()) {
            logError(run, "Notes Write Error" + std::to_string(code) + ", NewPRTransRec04 - EmployeeID=" +
                              timesheetEmployeeText(run.session),
                     "NewPRTransRec04");
            return;
        }
    }
}

// The timesheet's attachments, the same way.
void moveAttachments(PostingRun& run, std::uint32_t timesheet, std::uint32_t check)
{
    data::Table<data::IMAGES>& images = run.session.access<data::IMAGES>();
    std::vector<std::int32_t> ids;
    images.clear();
    images.rec().Type = TimesheetOwner;
    images.rec().NumericID = static_cast<std::int32_t>(timesheet);
    if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) == 0)
        while (images.tryNext() == 0)
            ids.push_back(images.rec().RecordID);
    for (const std::int32_t id : ids) {
        images.clear();
        images.rec().RecordID = id;
        if (const int code = images.tryFetch(data::IMAGES::KeyRecordID)) {
            logError(run, "Images Read Error" + std::to_string(code) + ", NewPRTransRec05 - EmployeeID=" +
                              timesheetEmployeeText(run.session),
                     "NewPRTransRec05");
            return;
        }
        images.rec().NumericID = static_cast<std::int32_t>(check);
        images.rec().Type = CheckOwner;
        if (const int code = images.tryUpdate()) {
            logError(run, "Images Write Error" + std::to_string(code) + ", NewPRTransRec06 - EmployeeID=" +
                              timesheetEmployeeText(run.session),
                     "NewPRTransRec06");
            return;
        }
    }
}

} // namespace

std::uint8_t NewPRTransRec(PayrollRun& payroll, std::string_view payMonth)
{
    PostingRun& run = payroll.run;
    data::Session& session = run.session;
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    const data::PRTIMHD::Record& timesheet = session.rec<data::PRTIMHD>();
    checks.clear();
    data::PRTRANS::Record& check = checks.rec();
    check.EmployeeID = timesheet.EmployeeID;
    check.PostedJournalNo = static_cast<std::int32_t>(Decimal(session.rec<data::GLTRANS>().JournalNo).toInt());
    check.FPPosted = run.PostingPeriod;
    check.FPPOSTEDLABEL = run.globals().SELECTEDFPLABEL;
    const std::string month = clip(payMonth);
    if (!month.empty())
        check.PayMonth = month.substr(0, 1);
    if (checks.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing PRTrans, NewPRTransRec01", "NewPRTransRec01");
        return 0;
    }
    if (checks.tryInsert() != 0) {
        logError(run, "Error Inserting PRTrans record, NewPRTransRec02", "NewPRTransRec02");
        return 0;
    }
    const data::PRTRANS::Record opened = check;
    moveNotes(run, timesheet.TimesheetID, opened.TransID);
    moveAttachments(run, timesheet.TimesheetID, opened.TransID);
    checks.rec() = opened;
    return 0;
}

} // namespace corlane::cormisc::payroll
