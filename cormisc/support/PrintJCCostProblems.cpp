// PrintJCCostProblems, "Job Cost Repair List": every JCCOST row whose job id, cost code, cost
// type, group code or entry mask disagrees with its record id is printed as it stood, then set
// from the record id and rewritten.

#include "cormisc/support/JobCostRepairLists.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/support/JobCostRepairListReport.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

// The controls take the names of the fields they show, and printLine finds them by those same
// names, so a control or the "DETAIL" band renamed here has to be renamed there as well.
report::Report jobCostRepairListLayout()
{
    report::ReportBuilder builder;
    // The body begins at 1500, just below a header that ends at 500 + 950 = 1450, and ends at 1500
    // + 8400 = 9900, above the footer at 10000.
    builder.jobName(PrintJCCostProblemsName).font({"Arial Narrow", 8}).body({500, 1500, 7500, 8400});
    builder.pageHeader({500, 500, 7500, 950});
    addTitleBlock(builder, {"Job Cost Repair List"});
    // The two headings stand a second time to the right, with nothing under them.
    for (const int left : {0, 3850}) {
        builder.caption("Job & Cost Code Should Be", {left, 720, 1700, 170}).bold();
        builder.caption("Job & Cost Code IS", {left + 1750, 720, 2000, 170}).bold();
    }
    // The record id stands under "Should Be"; the stored fields run from 1750 to 3600 + 200 =
    // 3800, short of the second pair of headings at 3850. The id's 24 characters are 10 + 10 + 1 +
    // 3 for job, cost code, type and group, and the mask's 14 are the same without the job.
    builder.detail("DETAIL", 170)
        .string("JCC:RecordID", {0, 0, 1700, 170})
        .picture("s24")
        .string("JCC:JobID", {1750, 0, 550, 170})
        .picture("s10")
        .string("JCC:EntryMask", {2300, 0, 700, 170})
        .picture("s14")
        .string("JCC:CostCode", {3000, 0, 500, 170})
        .picture("s10")
        .string("JCC:CostType", {3500, 0, 100, 170})
        .picture("s1")
        .string("JCC:GroupCode", {3600, 0, 200, 170})
        .picture("s3");
    addPageFooter(builder, {500, 10000, 7500, ReceiptFooterHeight}, {false, false});
    addFooterLimitLines(builder, 7500, ReceiptFooterLimitLinesTop);
    return builder.build();
}

namespace {

class JobCostProblemsReport : public JobCostRepairListReport {
public:
    JobCostProblemsReport()
        : JobCostRepairListReport(PrintJCCostProblemsName, "Job Cost Repair List.pdf",
                                  "There is no problem with the JCCost Jobs and Cost Codes.", data::JCCOST::def())
    {
    }

    report::Report layout() override { return jobCostRepairListLayout(); }

protected:
    // Leaves the table set before its first row in record id order, so that walkNextRow can open
    // with next(). False means the order could not be set.
    bool startWalk(PostingReportFrame& frame) override
    {
        data::Table<data::JCCOST>& costs = frame.session().access<data::JCCOST>();
        costs.clear();
        return costs.setFirst(data::JCCOST::KeyRecordID) == 0;
    }

    // Handles one row for each call. False ends the walk; true goes on to the next row, whether
    // this one was repaired or already agreed.
    bool walkNextRow(PostingReportFrame& frame, UtilityTransaction& transaction,
                     const JobCostCodeDigits& digits) override
    {
        data::Session& session = frame.session();
        data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
        if (costs.next() != 0)
            return false;
        data::JCCOST::Record& line = costs.rec();
        // Without a record id there is nothing to split the right codes from, so the row is
        // neither printed nor changed and the walk ends here with the message.
        if (clip(line.RecordID.str()).empty()) {
            Message blank;
            blank.text = "ERROR: Record ID in JCCost.tps can not be blank!";
            session.context().messages().ask(blank);
            return false;
        }
        const JobCostCodeParts should = splitJobCostCode(line.RecordID.str(), digits);
        if (!disagrees(line, should))
            return true;
        // Printing has to come before the assignments below, which overwrite the old values in the
        // same record buffer.
        printLine(frame.page(), line);
        line.JobID = should.job;
        line.CostCode = should.costCode;
        line.CostType = should.costType;
        line.GroupCode = should.groupCode;
        // The mask joins the three codes without the job: "0330", "L" and "12" give "0330L12".
        // RecordID is left alone, so the row keeps its place in the order being walked.
        line.EntryMask = should.costCode + should.costType + should.groupCode;
        // A failed save is reported through the transaction and the walk still goes on; the row is
        // on the list by then.
        if (costs.tryUpdate() != 0)
            transaction.reportFailure(" Saving JCCost");
        return true;
    }

private:
    // Stored values are clipped first, so trailing blanks don't count as a difference. The mask is
    // compared with the row's own codes, but that test is reached only when those codes already
    // equal the expected ones, so it amounts to a test against the record id.
    static bool disagrees(const data::JCCOST::Record& line, const JobCostCodeParts& should)
    {
        const std::string cost = clip(line.CostCode.str());
        const std::string type = clip(line.CostType.str());
        const std::string group = clip(line.GroupCode.str());
        return clip(line.JobID.str()) != should.job || cost != should.costCode || type != should.costType ||
               group != should.groupCode || clip(line.EntryMask.str()) != cost + type + group;
    }

    static void printLine(report::Report& page, const data::JCCOST::Record& line)
    {
        page.control("JCC:RecordID").setText(line.RecordID.str());
        page.control("JCC:JobID").setText(line.JobID.str());
        page.control("JCC:EntryMask").setText(line.EntryMask.str());
        page.control("JCC:CostCode").setText(line.CostCode.str());
        page.control("JCC:CostType").setText(line.CostType.str());
        page.control("JCC:GroupCode").setText(line.GroupCode.str());
        page.print("DETAIL");
    }
};

} // namespace

PostingStepResult PrintJCCostProblems(data::Session& session, PostingReportOutput* output)
{
    JobCostProblemsReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
