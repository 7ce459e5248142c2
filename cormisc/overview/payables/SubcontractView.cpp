#include "cormisc/overview/payables/SubcontractView.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace subcontract_view_detail {

// A read's answer that is no failure: found, or nothing there.
bool readFailed(int code)
{
    // True only for a real error; callers turn the two codes for nothing there into 0.
    return code != 0 && code != data::ErrorCode::RecordNotFound && code != data::ErrorCode::RecordNotAvailable;
}

int readJob(data::Session& session, const std::string& jobId, SubcontractView& view)
{
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    jobs.clear();
    jobs.rec().JobID = jobId;
    const int code = jobs.tryFetch(data::JCHEADER::KeyJobID);
    // A job not on file gives a blank name, and the view is still filled with the rest.
    view.jobName = code == 0 ? clip(jobs.rec().JobName.str()) : std::string();
    return readFailed(code) ? code : 0;
}

// Walks the job's lines for the one with this entry mask, trailing blanks aside, and copies the
// whole record into the view. When none matches, lineFound stays false and the line carries only
// the job and the mask it was asked for.
int readLine(data::Session& session, const std::string& jobId, const std::string& entryMask, SubcontractView& view)
{
    data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session);
    lines.clear();
    lines.rec().JobID = jobId;
    int code = lines.setPrefix(data::JCCOST::KeyJobID, 1);
    while (code == 0 && (code = lines.tryNext()) == 0) {
        if (clip(lines.rec().EntryMask.str()) != clip(entryMask))
            continue;
        // A copy, so the view keeps the line after the table's buffer moves on.
        view.line = lines.rec();
        view.lineFound = true;
        return 0;
    }
    // Starting from an empty record keeps every amount and the vendor number at their defaults;
    // the two fields set after it still let the view name what was looked for.
    view.line = {};
    view.line.JobID = jobId;
    view.line.EntryMask = entryMask;
    return readFailed(code) ? code : 0;
}

// Needs view.line, so it runs after readLine. Without a matching line the vendor number is the
// record's default, and unless a vendor is found under it the name becomes "Unassigned".
int readVendor(data::Session& session, SubcontractView& view)
{
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    vendors.clear();
    vendors.rec().VendorID = static_cast<decltype(vendors.rec().VendorID)>(view.line.VendorNo);
    const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID);
    if (code != 0) {
        // The buffer still holds the number searched for; it is emptied so that only the
        // replacement name is left in it.
        vendors.clear();
        vendors.rec().VendorName = "Unassigned";
    }
    view.vendorName = clip(vendors.rec().VendorName.str());
    return readFailed(code) ? code : 0;
}

int readChangeOrders(data::Session& session, const std::string& jobId, SubcontractView& view)
{
    data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session);
    data::Table<data::JCCOH>& headers = readyTable<data::JCCOH>(session);
    view.changeOrders.clear();
    lines.clear();
    lines.rec().JOBID = jobId;
    // The prefix stops at the job, so the change order lines of all its cost codes are listed, and
    // each row carries its own code.
    int code = lines.setPrefix(data::JCCOD::KeyJobCostCode, 1);
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::JCCOD::Record& line = lines.rec();
        SubcontractChangeOrder row;
        row.budgetChange = line.BUDGETREVISIONAMT;
        row.codId = line.CODID;
        row.jobId = clip(line.JOBID.str());
        row.costCode = clip(line.CostCode.str());
        row.coid = line.COID;
        // Cleared for each line, so nothing of the previous line's header is left in the buffer
        // when this one is not found.
        headers.clear();
        headers.rec().COID = line.COID;
        const int header = headers.tryFetch(data::JCCOH::KeyCOID);
        // Only a real error ends the list here; a header that is not there leaves the row's
        // number, description and status blank.
        if (readFailed(header))
            return header;
        // A budget change without its change order row still changes the budget: it is listed.
        if (header == 0) {
            row.changeOrderId = clip(headers.rec().CHANGEORDERID.str());
            row.description = clip(headers.rec().DESCRIPTION.str());
            row.status = clip(headers.rec().Status.str());
        }
        view.changeOrders.push_back(row);
    }
    // The walk ends with RecordNotAvailable, also for a job without change orders, and that is
    // answered with 0 and whatever rows were added.
    return readFailed(code) ? code : 0;
}

} // namespace subcontract_view_detail

int readSubcontract(data::Session& session, const std::string& jobId, const std::string& entryMask,
                    SubcontractView& view)
{
    using namespace subcontract_view_detail;
    // Reset first, so a view used for another subcontract keeps no line, lineFound or rows from
    // it.
    view = SubcontractView();
    if (const int code = readJob(session, jobId, view); code != 0)
        return code;
    if (const int code = readLine(session, jobId, entryMask, view); code != 0)
        return code;
    if (const int code = readVendor(session, view); code != 0)
        return code;
    return readChangeOrders(session, jobId, view);
}

namespace subcontract_view_detail {

// A picture's text without the blanks around it.
std::string shownText(const std::string& text)
{
    // Pictures pad on the left and clip takes care of the right side: "   10.0%" becomes "10.0%".
    // Text of blanks alone has no start to cut from and gives an empty string.
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : clip(text.substr(start));
}

} // namespace subcontract_view_detail

// The trailing b of the picture blanks a zero, so a date of 0 gives an empty text and not a
// made-up day.
std::string subcontractDateText(std::int32_t date)
{
    return subcontract_view_detail::shownText(corlane::format(Decimal(date), "@d1b"));
}

// One decimal and a percent sign, so 10 reads "10.0%"; a zero percentage is shown as empty text.
std::string subcontractRetentionText(const Decimal& percent)
{
    return subcontract_view_detail::shownText(corlane::format(percent, "@n-7.1~%~b"));
}

} // namespace corlane::cormisc
