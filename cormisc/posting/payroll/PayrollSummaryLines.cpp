/*
 * Posts a payroll run's closing GL lines: direct deposit transfers, then wages payable and the
 * federal liabilities, then the loops over the company's tables. Apart from the transfers, totals
 * pass through writeLine, which fills the session's GLTRANS record and the run's account fields
 * before calling GLTaddPR. With liabilities to payables, federal liabilities also go to
 * PRcreateAPQue, an employer accrual being merged into its deduction's entry where it can be.
 * Order matters: the merge needs the entry queued just before, and the earned income credit looks
 * up entries queued earlier.
 */
#include "cormisc/posting/payroll/PayrollSummaryLines.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Totals are rounded to this many decimals before the test for zero, so 0.004 counts as 0.00 and
// writeLine writes no line.
constexpr int SummaryCents = 2;

// The wording of the social security and Medicare lines: railroad Tier I, Canadian pension plan
// and employment insurance, or United States.
struct SocialWords {
    std::string ssDeduction;
    std::string ssAccrual;
    std::string mcDeduction;
    std::string mcAccrual;
};

SocialWords socialWords(const data::SYSTEMS::Record& company)
{
    const bool canadian = company.Country == 1;
    SocialWords words;
    if (company.RailroadRetirement == 1) {
        words.ssDeduction = "Tier I Deductions";
        words.ssAccrual = "Accrued Tier I";
    } else if (canadian) {
        words.ssDeduction = "CPP Deductions";
        words.ssAccrual = "Accrued CPP";
    } else {
        words.ssDeduction = "Soc. Sec. Deductions";
        words.ssAccrual = "Accrued Soc. Sec.";
    }
    words.mcDeduction = canadian ? "Emp Ins Deductions" : "Medicare Deductions";
    words.mcAccrual = canadian ? "Accrued Emp Ins" : "Accrued Medicare";
    return words;
}

} // namespace

PayrollSummaryLines::PayrollSummaryLines(PayrollRun& payroll, const SummaryCancelCheck& cancelled)
    : payroll_(payroll), cancelled_(cancelled)
{
}

// A cancelled loop ends the chain, so no later table is begun. Lines written before the cancel are
// not taken back here, and as nothing is returned, the run state alone tells the caller.
void PayrollSummaryLines::write()
{
    directDepositTransfers();
    federalLines();
    if (stateLines() && localLines() && deductionLines())
        fringeLines();
}

// Step 1: every checking account's direct deposits taken back by voids, both lines also for 0.
void PayrollSummaryLines::directDepositTransfers()
{
    PostingRun& run = payroll_.run;
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::string wagesPayable = run.session.rec<data::SYSTEMS>().WagesPayable.str();
    for (const DirectDepositTransferEntry& entry : payroll_.DirectDepositTransferQue.entries()) {
        const Decimal amount = entry.Amount.roundedTo(SummaryCents);
        // The pair nets to zero: 150.00 puts -150.00 on checking and 150.00 on wages payable, and
        // -25.00 puts 25.00 and -25.00.
        setGLLineAmount(payroll_, amount > Decimal(0) ? -amount : amount.abs());
        line.Description = "D.Deposit Transfer";
        run.CurrentAccount = entry.CheckingAccount;
        run.AccountLabel = "Checking Account";
        run.AccountReference = "";
        GLTaddPR(payroll_);
        setGLLineAmount(payroll_, amount);
        line.Description = "Direct Deposits";
        run.CurrentAccount = wagesPayable;
        run.AccountLabel = "Wages Payable Account";
        GLTaddPR(payroll_);
    }
}

// Steps 2 to 11: wages payable, the federal withholding and taxes, the earned income credit.
void PayrollSummaryLines::federalLines()
{
    const data::SYSTEMS::Record& company = payroll_.run.session.rec<data::SYSTEMS>();
    const SocialWords words = socialWords(company);
    writeLine(Decimal(payroll_.RunNetPay), "Wages Payable", company.WagesPayable.str(), "Wages Payable Account");
    writeQueuedLine(payroll_.RunFederalWH, "Federal Withholdings", company.FederalTax.str(), "SYS:FederalTax",
                    {company.FederalAPVendor, company.FederalAPBatch, ", PRfinal01"});

    const Payee socialSecurity{company.SocSecAPVendor, company.SocSecAPBatch, ", PRfinal02"};
    // The adjusted figure replaces the run total and is kept for the credit transfer: 620.00 less
    // 20.00 leaves 600.00 in both. Running this step twice would take the adjustments off twice.
    ssDeductions_ = Decimal(payroll_.RunSSWH) - Decimal(payroll_.RunSSAdjustments);
    payroll_.RunSSWH = ssDeductions_;
    const bool ssWritten = writeQueuedLine(ssDeductions_, words.ssDeduction, company.SSDeduct.str(),
                                           "SYS:SSDeduct", socialSecurity);
    writeAccrualLine(payroll_.RunSSEmployer, words.ssAccrual, company.SSAccrual.str(), "SYS:SSAccrual",
                     {company.SocSecAPVendor, company.SocSecAPBatch, ", PRfinal04"}, ssWritten, "Social Security",
                     ", PRfinal03");

    const bool mcWritten =
        writeQueuedLine(payroll_.RunMedicareWH, words.mcDeduction, company.MCDeduct.str(), "SYS:MCDeduct",
                        {company.MedicareAPVendor, company.MedicareAPBatch, ", PRfinal05"});
    writeAccrualLine(payroll_.RunMCEmployer, words.mcAccrual, company.MCAccrual.str(), "SYS:MCAccrual",
                     {company.MedicareAPVendor, company.MedicareAPBatch, ", PRfinal07"}, mcWritten, "Medicare",
                     ", PRfinal06");

    const bool t2Written = writeQueuedLine(payroll_.RunT2WH, "Tier II Deductions", company.T2Deduct.str(),
                                           "SYS:T2Deduct", {company.SocSecAPVendor, company.SocSecAPBatch, ", PRfinal22"});
    writeAccrualLine(payroll_.RunEmployerT2, "Accrued Tier II", company.T2Accrual.str(), "SYS:T2Accrual",
                     {company.SocSecAPVendor, company.SocSecAPBatch, ", PRfinal24"}, t2Written, "TierII",
                     ", PRfinal23");

    // Has to follow the lines above, since it lowers the payables they queued, finding them by
    // description. The unemployment tax is not among the parts it takes back from.
    earnedIncomeCreditTransfer();
    writeQueuedLine(payroll_.RunFUTA, "Federal Unemployment Insur.", company.FedUnempAcct.str(), "SYS:FedUnempAcct",
                    {company.FUTAAPVendor, company.FUTAAPBatch, ", PRfinal08"});
}

bool PayrollSummaryLines::writeLine(const Decimal& total, const std::string& description, std::string_view account,
                                    std::string_view label, std::string_view context)
{
    const Decimal amount = total.roundedTo(SummaryCents);
    if (amount.isZero())
        return false;
    PostingRun& run = payroll_.run;
    setGLLineAmount(payroll_, -amount);
    run.session.rec<data::GLTRANS>().Description = description;
    run.CurrentAccount = account;
    run.AccountLabel = label;
    run.AccountReference = context;
    GLTaddPR(payroll_);
    run.AccountReference = "";
    return true;
}

bool PayrollSummaryLines::writeQueuedLine(const Decimal& total, const std::string& description,
                                          std::string_view account, std::string_view label, const Payee& payee,
                                          std::string_view context)
{
    if (!writeLine(total, description, account, label, context))
        return false;
    // Read back after the posting rather than taken from `account`, because writeAccrualLine
    // compares it with the same field after its own line.
    deductionAccount_ = payroll_.run.CurrentAccount.str();
    deductionEntry_ = 0;
    if (liabilitiesToPayables()) {
        queueLiability(total.roundedTo(SummaryCents), description, payee);
        deductionEntry_ = payroll_.PRcreateAPQue.pointer();
    }
    return true;
}

void PayrollSummaryLines::writeAccrualLine(const Decimal& total, const std::string& description,
                                           std::string_view account, std::string_view label, const Payee& payee,
                                           bool deductionWritten, const std::string& joinedText,
                                           std::string_view joinedTag)
{
    const std::string deductionAccount = deductionAccount_;
    // After a deduction of 0.00 the field can still hold an earlier liability's position; using 0
    // instead keeps the accrual out of that entry.
    const std::size_t deductionEntry = deductionWritten ? deductionEntry_ : 0;
    if (!writeLine(total, description, account, label) || !liabilitiesToPayables())
        return;
    Queue<CreateAPEntry>& payables = payroll_.PRcreateAPQue;
    // The queue must still stand on the deduction's entry, since the join changes the buffer and
    // rewrites that entry in place. Vendor and account must agree too, as one entry carries only
    // one of each.
    const bool joins = deductionEntry != 0 && payables.pointer() == deductionEntry &&
                       payables.buffer.VendorID == static_cast<std::int32_t>(payee.vendor) &&
                       deductionAccount == payroll_.run.CurrentAccount.str();
    if (!joins) {
        queueLiability(total.roundedTo(SummaryCents), description, payee);
        return;
    }
    // Deductions of 600.00 and an accrual of 620.00 become one payable of 1220.00. The new
    // description is the one takeBackFromQueue tries when the deduction's own text finds nothing.
    addTo(payables.buffer.Amount, total.roundedTo(SummaryCents));
    payables.buffer.Description = joinedText;
    if (const int code = payables.put())
        logError(payroll_.run, "PRcreateAPQue Write Error" + std::to_string(code) + " on " + joinedText +
                                   std::string(joinedTag));
}

void PayrollSummaryLines::queueLiability(const Decimal& amount, const std::string& description, const Payee& payee)
{
    Queue<CreateAPEntry>& payables = payroll_.PRcreateAPQue;
    payables.buffer = CreateAPEntry{};
    payables.buffer.VendorID = static_cast<std::int32_t>(payee.vendor);
    payables.buffer.VendorSeq = payee.batch;
    // The account comes from the GL line just posted, so this has to be called after writeLine and
    // before another posting changes it.
    payables.buffer.Account = payroll_.run.CurrentAccount;
    payables.buffer.Description = description.substr(0, 40);
    // Keeps the liability's own sign, the reverse of the GL line's: 600.00 is queued here while
    // the GL line carries -600.00.
    payables.buffer.Amount = amount;
    payables.add();
}

bool PayrollSummaryLines::liabilitiesToPayables() const
{
    return payroll_.run.session.rec<data::SYSTEMS>().PayrollLiabilitiesToAP == 1;
}

} // namespace corlane::cormisc::payroll
