// The earned income credit transfer of the run's summary lines: the advance credit paid to the
// employees (with what earlier runs carried forward) is taken back from the run's tax deposit.

#include "cormisc/posting/payroll/PayrollSummaryLines.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr int EICCents = 2;

// A figure as its picture shows it, without the blanks that align it on the right.
std::string leftAligned(const Decimal& value, std::string_view picture)
{
    const std::string text = format(value, picture);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

bool sameSign(const Decimal& a, const Decimal& b)
{
    return (a > Decimal(0) && b > Decimal(0)) || (a < Decimal(0) && b < Decimal(0));
}

// One liability the transfer takes back from, in the order they are taken.
struct DepositPart {
    Decimal total;
    bool signedCompare = false; // the social security deductions compare their signed total
    const char* lineText;
    std::string account;
    const char* label;
    std::string queueText;
    std::string joinedText;
    const char* notFoundTag;
    const char* removeTag;
    const char* rewriteTag;
    Decimal part;
};

// Shares `transfer` out over the parts in order: a part whose total covers what is left takes
// it all; otherwise it takes its total and passes the rest on; the last takes whatever is left.
void shareOut(std::array<DepositPart, 5>& parts, const Decimal& transfer)
{
    Decimal rest = transfer;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        DepositPart& part = parts[i];
        const Decimal cover = part.signedCompare ? part.total : part.total.abs();
        if (cover >= rest.abs()) {
            part.part = rest;
            rest = Decimal(0);
        } else {
            part.part = part.total;
            rest -= part.total;
        }
    }
    parts.back().part = rest;
}

} // namespace

void PayrollSummaryLines::earnedIncomeCreditTransfer()
{
    data::SYSTEMS::Record& company = payroll_.run.session.rec<data::SYSTEMS>();
    const bool canadian = company.Country == 1;
    const Decimal federal = Decimal(payroll_.RunFederalWH).roundedTo(EICCents);
    const Decimal ssDeduction = ssDeductions_.roundedTo(EICCents);
    const Decimal ssAccrual = payroll_.RunSSEmployer;
    const Decimal mcDeduction = payroll_.RunMedicareWH;
    const Decimal mcAccrual = payroll_.RunMCEmployer;
    const Decimal deposit = (federal + ssDeduction + ssAccrual + mcDeduction + mcAccrual).roundedTo(EICCents);
    const Decimal runEIC = payroll_.RunEIC;
    const Decimal credit = runEIC + Decimal(company.EICCarryForward);

    if (!sameSign(credit.roundedTo(EICCents), deposit)) {
        if (!runEIC.roundedTo(EICCents).isZero())
            company.EICCarryForward = Decimal(company.EICCarryForward) + runEIC;
        return;
    }
    Decimal transfer = credit;
    if (credit.abs() <= deposit.abs()) {
        company.EICCarryForward = Decimal(0);
    } else {
        transfer = deposit;
        company.EICCarryForward = credit - deposit;
    }
    payroll_.EICTransfer = transfer;
    writeLine(transfer, "EIC Transfer, (" + leftAligned(runEIC, "@N_9.2") + ")", company.EICAccount.str(),
              "SYS:EICAccount");

    std::array<DepositPart, 5> parts{{
        {federal, false, "EIC Transfer, Fed Withholdings", company.FederalTax.str(), "SYS:FederalTax",
         "Federal Withholdings", "", ", PRfinal22", ", PRfinal23", ", PRfinal24", {}},
        {ssDeduction, true, "EIC Transfer, SS Ded", company.SSDeduct.str(), "SYS:SSDeduct",
         canadian ? "CPP Deductions" : "Soc. Sec. Deductions", "Social Security", ", PRfinal25", ", PRfinal26",
         ", PRfinal27", {}},
        {mcDeduction, false, "EIC Transfer, Medicare Ded", company.MCDeduct.str(), "SYS:MCDeduct",
         canadian ? "Emp Ins Deductions" : "Medicare Deductions", "Medicare", ", PRfinal28", ", PRfinal29",
         ", PRfinal30", {}},
        {ssAccrual, false, "EIC Transfer, SS Accrued", company.SSAccrual.str(), "SYS:SSAccrual",
         canadian ? "Accrued CPP" : "Accrued Soc. Sec.", "Social Security", ", PRfinal31", ", PRfinal32",
         ", PRfinal33", {}},
        {mcAccrual, false, "EIC Transfer, Medicare Accrued", company.MCAccrual.str(), "SYS:MCAccrual",
         canadian ? "Accrued Emp Ins" : "Accrued Medicare", "Medicare", ", PRfinal34", ", PRfinal35",
         ", PRfinal36", {}},
    }};
    shareOut(parts, transfer);
    for (const DepositPart& part : parts) {
        if (part.part.roundedTo(EICCents).isZero())
            continue;
        writeLine(-part.part, part.lineText, part.account, part.label);
        if (liabilitiesToPayables())
            takeBackFromQueue(part.part, part.queueText, part.joinedText, part.notFoundTag, part.removeTag,
                              part.rewriteTag);
    }
}

// Lowers the payable of `description` (or, when there is none, of `joinedText`) by `part`; an
// entry that reaches 0 is removed.
void PayrollSummaryLines::takeBackFromQueue(const Decimal& part, const std::string& description,
                                            const std::string& joinedText, std::string_view notFoundTag,
                                            std::string_view removeTag, std::string_view rewriteTag)
{
    Queue<CreateAPEntry>& payables = payroll_.PRcreateAPQue;
    payables.buffer.Description = description;
    int code = payables.get(&CreateAPEntry::Description);
    if (code != 0 && !joinedText.empty()) {
        payables.buffer.Description = joinedText;
        code = payables.get(&CreateAPEntry::Description);
    }
    if (code != 0) {
        logError(payroll_.run, "PRcreateAPQue Read Error" + std::to_string(code) + " on " + description +
                                   std::string(notFoundTag));
        return;
    }
    addTo(payables.buffer.Amount, -part);
    if (Decimal(payables.buffer.Amount).isZero()) {
        if ((code = payables.remove()) != 0)
            logError(payroll_.run, "PRcreateAPQue Remove Error" + std::to_string(code) + " on " + description +
                                       std::string(removeTag));
        return;
    }
    if ((code = payables.put()) != 0)
        logError(payroll_.run, "PRcreateAPQue Write Error" + std::to_string(code) + " on " + description +
                                   std::string(rewriteTag));
}

} // namespace corlane::cormisc::payroll
