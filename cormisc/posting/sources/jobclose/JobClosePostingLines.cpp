// The lines of the job close and re-open posting, each built in the GLTRANS buffer over the line
// before it:
//
//   line                      account                          side (close)  amount
//   job billings, per job     JCH:IncomeControl                debit         JCH:Billed
//   job cost, per cost row    JCC:ControlAccount               credit        JCC:CostToDate
//   cost type, per job, type  SYS:LaborClosed ... BurdenClosed debit         the type's total
//                             with the job's department
//   closed billings           SYS:ClosedJobIncome              credit        billings without
//                                                                            department split
//   closed billings, per      SYS:ClosedJobIncome with that    credit        the department's
//   department                department                                     billings
//
// A re-open posts each line on the other side; a negative amount turns the side and posts its
// absolute value.

#include "cormisc/posting/sources/jobclose/JobClosePostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The side of a line whose amount may be negative: a negative amount goes on the other side.
const char* jobCloseSide(char positiveSide, const Decimal& amount)
{
    const bool debit = (positiveSide == 'D') != amount.isNegative();
    return debit ? "D" : "C";
}

// A job id or department as the descriptions show it: without leading or trailing blanks.
std::string trimmed(const FixedText& text)
{
    return clip(left(text.str(), static_cast<int>(text.str().size())));
}

// The cost type lines in the order of the totals: the words that end their descriptions, the
// closed-job account of the setup, and the names and tags their messages give.
struct JobCloseCostTypeLine {
    const char* words;
    String<12> data::SYSTEMS::Record::*account;
    const char* label;
    const char* tag;
};

const JobCloseCostTypeLine jobCloseCostTypeLines[] = {
    {"Labor", &data::SYSTEMS::Record::LaborClosed, "SYS:LaborClosed", "JobClosePosting08"},
    {"Material", &data::SYSTEMS::Record::MaterialClosed, "SYS:MaterialClosed", "JobClosePosting09"},
    {"Subcontract", &data::SYSTEMS::Record::SubcontractClosed, "SYS:SubcontractClosed", "JobClosePosting10"},
    {"Equipment", &data::SYSTEMS::Record::EquipmentClosed, "SYS:EquipmentClosed", "JobClosePosting11"},
    {"General", &data::SYSTEMS::Record::GeneralClosed, "SYS:GeneralClosed", "JobClosePosting12"},
    {"Burden", &data::SYSTEMS::Record::BurdenClosed, "SYS:BurdenClosed", "JobClosePosting13"},
};

} // namespace

std::string JobClosePostingCourse::jobReference() const { return "JCH:JobID=" + trimmed(jobId_); }

std::string JobClosePostingCourse::describe(std::string_view what) const
{
    return prefix_ + " (" + trimmed(jobId_) + ") - " + std::string(what);
}

// Job step 3: what every line of the run carries.
void JobClosePostingCourse::setLineFields(const Decimal& amount)
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.UserID = globals.USERID;
    line.EmployeeID = 0;
    line.SubsidiaryID = "J";
    line.Amount = amount.abs();
    line.JournalID = "J/C";
    line.FiscalPeriod = Decimal(run.PostingPeriod);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.TransDate = run.module.EFFECTIVEDATE;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.CostCategory = "";
    line.Posted = 1;
}

// Job step 5: the job, and none of a cost row's fields.
void JobClosePostingCourse::clearJobFields()
{
    data::GLTRANS::Record& line = postingRun().session.rec<data::GLTRANS>();
    line.JobID = jobId_;
    line.SubsidiaryQuantity = Decimal(0);
    line.CostCode = "";
    line.EquipmentID = "";
    line.SubsidiaryCode = "";
    line.CostType = "";
    line.GroupCode = "";
    line.CodeTypeGroup = "";
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
}

// The line's account: `account`, given `department` first where `withDepartment` asks for it,
// then validated under `label`.
void JobClosePostingCourse::takeAccount(const FixedText& account, std::string_view label, bool withDepartment,
                                        const FixedText& department)
{
    PostingRun& run = postingRun();
    run.CurrentAccount = account;
    if (withDepartment) {
        run.Department = department;
        ApplyDepartmentSegment(run);
    }
    run.AccountLabel = label;
    run.AccountReference = jobReference();
    ValidateAccount(run);
    run.session.rec<data::GLTRANS>().AccountNumber = run.CurrentAccount;
}

// The next record id and line number; a line written counts in the balances and in the
// journal's running balance.
void JobClosePostingCourse::insertLine(std::string_view tag)
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.LineNo = line.LineNo + Decimal(1);
    line.RecordID += 1;
    if (const int code = PostAndCountGLTransLine(run))
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + std::string(tag) + " - " + jobReference(),
                 tag);
}

// Job steps 3 and 5. The income control account is validated for every job, also one with
// nothing billed, which writes no line.
void JobClosePostingCourse::postBillingsLine()
{
    PostingRun& run = postingRun();
    const data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const Decimal billed = job.Billed;
    setLineFields(billed);
    takeAccount(job.IncomeControl, "JCH:IncomeControl", false, String<5>());
    line.CreditDebit = jobCloseSide(reopen_ ? 'C' : 'D', billed);
    line.Description = describe(job.JobName.str());
    clearJobFields();
    if (billed.isZero())
        return;
    line.SubsidiaryCode = jobId_;
    line.CostCode = "0000000000";
    line.ClearedStatus = "N";
    insertLine("JobClosePosting05");
}

// Job step 7, for the cost row in the JCCOST buffer.
void JobClosePostingCourse::postCostLine()
{
    PostingRun& run = postingRun();
    const data::JCCOST::Record& row = run.session.rec<data::JCCOST>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const Decimal cost = row.CostToDate;
    setLineFields(cost);
    line.CreditDebit = jobCloseSide(reopen_ ? 'D' : 'C', cost);
    line.Description = describe(row.Description.str());
    addToCostTypeTotal();
    takeAccount(row.ControlAccount, "JCC:ControlAccount", false, String<5>());
    line.JobID = jobId_;
    line.EquipmentID = "";
    line.ClearedStatus = "N";
    line.SubsidiaryQuantity = row.UnitsToDate.abs();
    line.CostCode = row.CostCode;
    line.SubsidiaryCode = row.RecordID;
    line.CostType = row.CostType;
    line.GroupCode = row.GroupCode;
    line.CodeTypeGroup = row.CostCode.str() + row.CostType.padded() + row.GroupCode.str();
    insertLine("JobClosePosting07");
}

// Job step 9: a close debits the closed-job accounts with the positive totals, a re-open credits
// them with its negative ones.
void JobClosePostingCourse::postCostTypeLines()
{
    PostingRun& run = postingRun();
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    for (std::size_t type = 0; type < costTypeTotals_.size(); ++type) {
        const Decimal total = costTypeTotals_[type];
        if (total.isZero())
            continue;
        const JobCloseCostTypeLine& kind = jobCloseCostTypeLines[type];
        setLineFields(total);
        clearJobFields();
        line.ClearedStatus = "N";
        line.CreditDebit = jobCloseSide('D', total);
        line.Description = describe(kind.words);
        takeAccount(setup.*kind.account, kind.label, true, jobDepartment_);
        insertLine(kind.tag);
    }
}

// Closing steps 1 to 3: they carry the last job of the run.
void JobClosePostingCourse::postClosedBillingsLines()
{
    PostingRun& run = postingRun();
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    if (!billingsTotal_.value().isZero()) {
        setLineFields(billingsTotal_);
        clearJobFields();
        line.ClearedStatus = "N";
        line.CreditDebit = jobCloseSide('C', billingsTotal_);
        line.Description = prefix_ + " - Job Billings";
        takeAccount(setup.ClosedJobIncome, "SYS:ClosedJobIncome", false, String<5>());
        insertLine("JobClosePosting14");
    }
    for (const DepartmentEntry& entry : departmentQ_) {
        if (entry.amount.value().isZero())
            continue;
        setLineFields(entry.amount);
        clearJobFields();
        line.ClearedStatus = "N";
        line.CreditDebit = jobCloseSide('C', entry.amount);
        line.Description = prefix_ + " - Job Billings, Dept." + trimmed(entry.department);
        takeAccount(setup.ClosedJobIncome, "SYS:ClosedJobIncome", true, entry.department);
        insertLine("JobClosePosting28");
    }
    departmentQ_.clear();
}

} // namespace corlane::cormisc
