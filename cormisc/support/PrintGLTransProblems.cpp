// PrintGLTransProblems, "General Ledger Job Cost Repair List": every posted job line of GLTRANS
// whose job fields disagree with its subsidiary code is printed as it stood (with its source
// named in the description and a running subtotal), then set from the code and rewritten.
// Unposted lines and lines charged to anything but a job are never examined.

#include "cormisc/support/JobCostRepairLists.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/support/JobCostRepairListReport.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

// Lays out the page that printLine fills. The control names in the detail band are the ones
// printLine looks up, so a name changed here must change there too.
report::Report ledgerJobCostRepairListLayout()
{
    report::ReportBuilder builder;
    builder.jobName(PrintGLTransProblemsName).landscape().font({"Arial Narrow", 8}).body({500, 1650, 10000, 5650});
    builder.pageHeader({500, 500, 10000, 1100});
    addTitleBlock(builder, {"General Ledger Job Cost Repair List", 10000});
    // Each heading shares its left edge and width with the detail control below it, and each
    // column starts where the one before ends (Account 0 to 600, Period 600 to 1000). Widening one
    // means moving all to its right, in both bands. "Job Cost" sits a line higher and spans the
    // "Should be" and "IS" columns, 1150 each.
    builder.caption("Account", {0, 870, 600, 170}).bold()
        .caption("Period", {600, 870, 400, 170}).bold()
        .caption("Date", {1000, 870, 450, 170}).bold()
        .caption("Journal", {1450, 870, 650, 170}).bold()
        .caption("Description", {2100, 870, 2650, 170}).bold()
        .caption("Job Cost", {4750, 700, 2300, 170}).bold().center()
        .caption("Should be", {4750, 870, 1150, 170}).bold()
        .caption("IS", {5900, 870, 1150, 170}).bold()
        .caption("Amount", {7050, 870, 850, 170}).bold().right()
        .caption("Subtotal", {7900, 870, 850, 170}).bold().right()
        .caption("Record#", {8750, 870, 800, 170}).bold().right();
    builder.detail("DETAIL", 170)
        .string("GLT:AccountNumber", {0, 0, 600, 170}).picture("s12")
        .string("GLT:FiscalPeriodLabel", {600, 0, 400, 170})
        .string("GLT:TransDate", {1000, 0, 450, 170}).picture("d1")
        .string("JournalString", {1450, 0, 650, 170}).picture("s20")
        .string("DescriptionString", {2100, 0, 2650, 170}).picture("s60")
        .string("ErrorString", {4750, 0, 1150, 170}).picture("s70")
        .string("Subsidiary", {5900, 0, 1150, 170}).picture("s20")
        .string("Amount", {7050, 0, 850, 170}).picture("n-13.2").right()
        .string("RunningBalance", {7900, 0, 850, 170}).picture("n-13.2").right()
        .string("GLT:RecordID", {8750, 0, 800, 170}).picture("n_13").right();
    addPageFooter(builder, {500, 7450, 10000, ReceiptFooterHeight}, {false, false});
    addFooterLimitLines(builder, 10000, ReceiptFooterLimitLinesTop, {0, 3333, 6666});
    return builder.build();
}

namespace {

// Ten characters, the same length as the cost-code part cut from a subsidiary code, so the two
// compare without trimming.
constexpr const char* NoLedgerCostCode = "0000000000";

// The names of the line's source, each fetched by its exact id; a missing record names nothing.
template <class T, class Id>
bool fetchGLTransProblemsRecord(data::Session& session, int key, Id T::Record::*field, std::int64_t id)
{
    data::Table<T>& table = session.access<T>();
    // An id of zero means the line names no such source, so no table is opened for it.
    if (id == 0 || table.tryOpen() != 0)
        return false;
    table.clear();
    // The key field is set after the clear, which would otherwise wipe it. A record that is found
    // stays in the session's buffer for T, where the caller reads it through session.rec.
    table.rec().*field = static_cast<Id>(id);
    return table.tryFetch(key) == 0;
}

// Puts the source named by the journal in front of the line's own description; a journal not
// handled here adds nothing. The ids are printed even when their record is missing, so the reader
// can still trace the line.
std::string ledgerLineSource(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string journal = clip(line.JournalID.str());
    std::string prefix;
    if (journal == "A/P") {
        if (line.VendorID != 0) {
            // Vendor 42 named "Acme" with invoice number 1001 gives " (42) Acme (Inv#1001) "
            // before the description.
            prefix += " (" + std::to_string(line.VendorID) + ") ";
            if (fetchGLTransProblemsRecord<data::APVENDOR>(session, data::APVENDOR::KeyVendorID,
                                                           &data::APVENDOR::Record::VendorID, line.VendorID))
                prefix += session.rec<data::APVENDOR>().VendorName.str().substr(0, 13);
        }
        if (line.APInvoiceID != 0) {
            std::string number;
            if (fetchGLTransProblemsRecord<data::APINV>(session, data::APINV::KeyInvoiceID,
                                                        &data::APINV::Record::InvoiceID, line.APInvoiceID))
                number = clip(session.rec<data::APINV>().InvoiceNo.str());
            // An invoice that is missing or has a blank number shows as "Inv#0".
            prefix += " (Inv#" + (number.empty() ? std::string("0") : number) + ")";
        }
        prefix += " ";
    } else if (journal == "A/R" || journal == "S/J" || journal == "C/R") {
        if (line.ARInvoiceID != 0) {
            std::string number;
            if (fetchGLTransProblemsRecord<data::ARINV>(session, data::ARINV::KeyInvoiceID,
                                                        &data::ARINV::Record::InvoiceID, line.ARInvoiceID))
                number = clip(session.rec<data::ARINV>().InvoiceNo.str());
            // Here invoice 1001 of customer 15 named "Acme" gives "(#1001) - Acme (15) - ". A
            // number that cannot be found leaves "(#) -", without the zero used for A/P.
            prefix += "(#" + number + ") -";
        }
        if (line.CustomerID != 0) {
            std::string name;
            if (fetchGLTransProblemsRecord<data::ARCUST>(session, data::ARCUST::KeyCustomerID,
                                                         &data::ARCUST::Record::CUSTOMERID, line.CustomerID))
                name = session.rec<data::ARCUST>().CustomerName.str().substr(0, 10);
            prefix += " " + name + " (" + std::to_string(line.CustomerID) + ") -";
        }
        prefix += " ";
    } else if (journal == "P/R" && line.EmployeeID != 0) {
        std::string name;
        if (fetchGLTransProblemsRecord<data::PREMP>(session, data::PREMP::KeyEmployeeID,
                                                    &data::PREMP::Record::EmployeeID, line.EmployeeID)) {
            const data::PREMP::Record& employee = session.rec<data::PREMP>();
            // Last name and first initial: employee 7, Smith, John, gives "(7) Smith J:".
            name = clip(employee.LastName.str()) + " " + employee.FirstName.str().substr(0, 1);
        }
        prefix += "(" + std::to_string(line.EmployeeID) + ") " + name + ":";
    }
    // Cut to the 60 characters of the report's description control. The prefix comes first, so a
    // long line loses the end of its description, not its source.
    return (prefix + clip(line.Description.str())).substr(0, 60);
}

// Supplies the ledger's layout and row handling to the shared repair list report. One walk does
// both jobs: a disagreeing line is printed and then rewritten before the next one is read.
class LedgerJobCostProblemsReport : public JobCostRepairListReport {
public:
    LedgerJobCostProblemsReport()
        : JobCostRepairListReport(PrintGLTransProblemsName, "GL Job Cost Repair List.pdf",
                                  "There is no problem with the GLTrans Jobs and Cost Codes.", data::GLTRANS::def())
    {
    }

    report::Report layout() override { return ledgerJobCostRepairListLayout(); }

protected:
    bool startWalk(PostingReportFrame& frame) override
    {
        // Reset at the start of the walk, so the subtotal covers this walk's lines only.
        runningBalance_ = Decimal();
        data::Table<data::GLTRANS>& journal = frame.session().access<data::GLTRANS>();
        journal.clear();
        // The walk follows the record id key, and repair does not write RecordID, so rewriting a
        // line does not move it within the walk.
        return journal.setFirst(data::GLTRANS::KeyRecordID) == 0;
    }

    // Answers false only when no further line can be read. Lines passed over answer true just like
    // repaired ones, so that the walk goes on past them.
    bool walkNextRow(PostingReportFrame& frame, UtilityTransaction& transaction,
                     const JobCostCodeDigits& digits) override
    {
        data::Session& session = frame.session();
        data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
        if (journal.next() != 0)
            return false;
        data::GLTRANS::Record& line = journal.rec();
        if (line.Posted != 1 || line.SubsidiaryID.clip() != "J")
            return true;
        std::string code = line.SubsidiaryCode.str();
        // Padding to 24 makes the substr calls at position 10 valid: on a code shorter than 10
        // characters they would throw.
        code.resize(24, ' ');
        const JobCostCodeParts should = splitJobCostCode(code, digits);
        // A code without a cost-code part is the job's own line as well: its "0000000000" stays.
        const bool withoutCostCode = code.substr(10, 10) == NoLedgerCostCode || clip(code.substr(10, 10)).empty();
        if (!disagrees(line, should, withoutCostCode))
            return true;
        // Debits count as positive and everything else as negative: a debit of 100.00 followed by
        // a credit of 30.00 shows subtotals of 100.00 and 70.00. Agreeing lines have already
        // returned, so they do not enter the subtotal.
        const Decimal amount = line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        runningBalance_ = runningBalance_ + amount;
        // Printing has to come before repair, because the "IS" column is taken from the job fields
        // that repair overwrites.
        printLine(frame.page(), line, ledgerLineSource(session, line), amount, runningBalance_);
        repair(line, should, withoutCostCode);
        if (journal.tryUpdate() != 0)
            transaction.reportFailure(" Saving GLTrans");
        return true;
    }

private:
    Decimal runningBalance_; // of the lines printed so far

    // Looks at the same fields that repair writes. A field added to one belongs in the other, or a
    // line could be rewritten without being listed for it, or listed again on the next run.
    static bool disagrees(const data::GLTRANS::Record& line, const JobCostCodeParts& should, bool withoutCostCode)
    {
        if (clip(line.SubsidiaryType.str()) != "Job" || clip(line.JobID.str()) != should.job)
            return true;
        const std::string cost = clip(line.CostCode.str());
        const std::string type = clip(line.CostType.str());
        const std::string group = clip(line.GroupCode.str());
        const std::string combined = clip(line.CodeTypeGroup.str());
        // For the job's own line the cost code must be the ten zeros and the other three fields
        // blank; a blank cost code is therefore a disagreement too.
        if (withoutCostCode)
            return cost != NoLedgerCostCode || !combined.empty() || !type.empty() || !group.empty();
        // By the last comparison the three parts are known to equal the wanted ones, so joining
        // the line's own parts tests the same text that repair would store.
        return cost != should.costCode || type != should.costType || group != should.groupCode ||
               combined != cost + type + group;
    }

    // Changes the job fields only. SubsidiaryCode, from which the wanted values are split, is left
    // alone, as are the amount and the posting flag.
    static void repair(data::GLTRANS::Record& line, const JobCostCodeParts& should, bool withoutCostCode)
    {
        line.JobID = should.job;
        line.SubsidiaryType = "Job";
        // The cost parts of the split code are not used here; the fixed zeros and blanks are
        // stored instead, also when the code's cost part was blank.
        if (withoutCostCode) {
            line.CostCode = NoLedgerCostCode;
            line.CodeTypeGroup = "";
            line.CostType = "";
            line.GroupCode = "";
            return;
        }
        line.CostCode = should.costCode;
        line.CostType = should.costType;
        line.GroupCode = should.groupCode;
        line.CodeTypeGroup = should.costCode + should.costType + should.groupCode;
    }

    // Expects the line as it stood before repair, with the amount already signed and the subtotal
    // already including it.
    static void printLine(report::Report& page, const data::GLTRANS::Record& line, const std::string& description,
                          const Decimal& amount, const Decimal& runningBalance)
    {
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FiscalPeriodLabel").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JournalString").setText(clip(line.JournalID.str()) + " " +
                                              Decimal(line.JournalNo).toString() + "-" +
                                              Decimal(line.LineNo).toString());
        page.control("DescriptionString").setText(description);
        // The "Should be" column shows the subsidiary code as stored, not the parts split from it;
        // the "IS" column beside it is joined from the line's separate fields.
        page.control("ErrorString").setText(line.SubsidiaryCode.str());
        page.control("Subsidiary").setText(clip(line.JobID.str()) + " " + clip(line.CostCode.str()) + " " +
                                           line.CostType.str() + line.GroupCode.str());
        page.control("Amount").setValue(amount);
        page.control("RunningBalance").setValue(runningBalance);
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        page.print("DETAIL");
    }
};

} // namespace

PostingStepResult PrintGLTransProblems(data::Session& session, PostingReportOutput* output)
{
    // Declared before the frame that is given it, so it is destroyed after the frame. A new report
    // per call also means that no subtotal carries over between runs.
    LedgerJobCostProblemsReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
