/*
 * Builds the texts and lists that describe one payroll check. The text functions work from the
 * check row, some with one lookup in the ledger or the chart of accounts, and fall back to shorter
 * text when nothing is found. The two list readers reset their output, walk the rows that share
 * the check's transaction id, and add up totals. They answer 0 on success or the code of a failed
 * walk, in which case the output may be partly filled.
 */
#include "cormisc/overview/payroll/PayrollCheckView.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace payroll_check_view_detail {

// A walk loop stops on any non-zero code. Running out of rows is the normal end and becomes 0,
// while any other code passes through as a failure.
int endOfWalk(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Brings a floating-point tax field to two decimals before it is tested for zero, so that a
// remainder such as 0.001 does not produce a row.
Decimal amount(double value)
{
    return Decimal::fromDouble(value, 2);
}

// Appends without looking for an equal description, so two deductions with the same name stay on
// separate rows.
void addRow(CheckDeductions& deductions, const std::string& description, const Decimal& deducted,
            const Decimal& accrued)
{
    deductions.rows.push_back({description, deducted, accrued});
}

// Adds to the row of the same description, or a new row.
void mergeRow(CheckDeductions& deductions, const std::string& description, const Decimal& deducted,
              const Decimal& accrued)
{
    // The description is the only merge key. Two lines with 10.00 and 5.00 of the same state's tax
    // give one row of 15.00, while another state starts its own row.
    auto found = std::find_if(deductions.rows.begin(), deductions.rows.end(),
                              [&](const DeductionRow& row) { return row.description == description; });
    if (found == deductions.rows.end()) {
        addRow(deductions, description, deducted, accrued);
        return;
    }
    found->deducted += deducted;
    found->accrued += accrued;
}

// Adds the taxes and insurance of one timesheet line, skipping those whose amounts are all zero.
// The state, locality or insurance id is part of each description, which keeps different ones
// apart when rows merge.
void mergeLine(CheckDeductions& deductions, const data::PRDETAIL::Record& line)
{
    const std::string state = left(line.State.str(), 2);
    if (const Decimal with = amount(line.StateWith); !with.isZero())
        mergeRow(deductions, state + " State Tax", with, 0);
    // Either amount is enough for a row, so an employer accrual shows even when nothing was
    // withheld from the employee.
    if (!Decimal(line.StateUnempWith).isZero() || !Decimal(line.STATEUNEMPACCR).isZero())
        mergeRow(deductions, state + " State Unemployment", line.StateUnempWith, line.STATEUNEMPACCR);
    // The two employee amounts are added together as the deduction, and WorkComp goes into the
    // accrued column.
    if (!Decimal(line.WCEmple).isZero() || !Decimal(line.AddWCEmple).isZero() || !Decimal(line.WorkComp).isZero())
        mergeRow(deductions, left(line.WCState.str(), 2) + " Workers Comp (" + clip(line.WCID.str()) + ")",
                 Decimal(line.WCEmple) + Decimal(line.AddWCEmple), line.WorkComp);
    if (!Decimal(line.LBEmple).isZero())
        mergeRow(deductions, left(line.LBState.str(), 2) + " Gen Liablitiy (" + clip(line.LBID.str()) + ")",
                 line.LBEmple, 0);
    if (const Decimal with = amount(line.LocWith); !with.isZero())
        mergeRow(deductions, "Local Tax (" + clip(line.Locality.str()) + ")", with, 0);
    // A second locality equal to the first merges into the same row, because both use the same
    // form of description.
    if (const Decimal with = amount(line.LocWith2); !with.isZero())
        mergeRow(deductions, "Local Tax (" + clip(line.Locality2.str()) + ")", with, 0);
    if (!Decimal(line.SDIWith).isZero())
        mergeRow(deductions, state + " State Disability Insurance", line.SDIWith, 0);
}

} // namespace payroll_check_view_detail

std::string payrollVoidText(const data::PRTRANS::Record& check)
{
    const std::string reason = clip(check.VoidNote.str());
    // A note alone does not make a void: without a link the text is empty, whatever the note
    // holds.
    if (check.VoidLinkID == 0)
        return {};
    // The order of the ids tells the two sides of a void apart. Check 120 linked to 95 voids the
    // earlier one; check 95 linked to 120 is the one that was voided.
    if (static_cast<std::uint32_t>(check.VoidLinkID) < check.TransID)
        return reason.empty() ? "Voids a Prior Timesheet" : reason;
    return reason.empty() ? "Voided" : "Voided - " + reason;
}

std::string payrollCheckNumberText(data::Session& session, const data::PRTRANS::Record& check)
{
    data::Table<data::GLTRANS>& ledger = readyTable<data::GLTRANS>(session);
    ledger.clear();
    ledger.rec().CheckNo = check.CHECKNO.str();
    // Without a ledger row the number is returned as stored, not clipped as in the other cases.
    if (ledger.setPrefix(data::GLTRANS::KeyCheckNo, 1) != 0 || ledger.tryNext() != 0)
        return check.CHECKNO.str();
    const std::string number = clip(check.CHECKNO.str());
    const std::string status = ledger.rec().ClearedStatus.str();
    if (status == "N")
        return number + " (not cleared)";
    if (status == "M")
        return number + " (marked)";
    if (status == "C")
        return number + " (cleared)";
    return number;
}

std::string payrollCheckingAccountText(data::Session& session, const data::PRTRANS::Record& check)
{
    data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session);
    accounts.clear();
    accounts.rec().AccountNumber = check.CheckingAccount.str();
    const std::string account = clip(check.CheckingAccount.str());
    // The account text is taken from the check, so it can be shown even when the chart has no such
    // account.
    if (accounts.tryFetch(data::GLMASTER::KeyAccount) != 0)
        return account;
    return account + " - " + accounts.rec().Description.str();
}

std::string compactCostCode(const std::string& costCode, int costCodeLength)
{
    const std::string code = left(costCode, 14);
    // With "1234567890ABCD" and a length of 6 the result is "123456ABCD". The clamp keeps the
    // first part clear of the suffix: a length of 15 counts as 10 and gives all 14 characters, and
    // a negative one counts as 0 and leaves only "ABCD".
    return code.substr(0, static_cast<std::size_t>(std::clamp(costCodeLength, 0, 10))) + code.substr(10, 4);
}

std::string timesheetDistribution(const data::PRDETAIL::Record& line, int costCodeLength)
{
    const std::string type = clip(line.DetailType.str());
    std::string text;
    if (type == "G/L Account")
        text = "Account " + left(line.AccountNumber.str(), 12);
    else if (type == "Job")
        text = "Job " + clip(line.JobID.str()) + " " + compactCostCode(line.CodeTypeGroup.str(), costCodeLength) + " " +
               line.COID.str();
    else if (type == "Equipment")
        text = "Equipment " + clip(line.EquipmentID.str()) + " " + line.CostCategory.str();
    // The text is cut to 40 characters first and clipped afterwards, so a cut that ends in blanks,
    // or a blank last part, leaves no trailing blanks.
    return clip(text.substr(0, std::min<std::size_t>(text.size(), 40)));
}

std::string timesheetTimeOff(const data::PRDETAIL::Record& line, const data::SYSTEMS::Record& company,
                             int costCodeLength)
{
    const std::string type = clip(line.DetailType.str());
    // Titles, cost codes and accounts are all listed in the same order, vacation, sick, pension,
    // because one index is used across them. A change of order has to be made in all three.
    const std::string titles[] = {clip(company.VACATIONTITLE.str()), clip(company.SICKTITLE.str()),
                                  clip(company.PENSIONTITLE.str())};
    if (type == "Job") {
        // The line's code is compacted before the comparison, so the company's codes match only in
        // that shorter form.
        const std::string code = clip(compactCostCode(line.CodeTypeGroup.str(), costCodeLength));
        const std::string codes[] = {clip(company.VacationCostCode.str()), clip(company.SickCostCode.str()),
                                     clip(company.PensionCostCode.str())};
        // Company codes that are blank are passed over; otherwise a line without a code would
        // match the first unset one. If two kinds share a code, the earlier kind gives the title.
        for (std::size_t kind = 0; kind < 3; ++kind)
            if (!codes[kind].empty() && code == codes[kind])
                return titles[kind];
    } else if (type == "G/L Account") {
        const std::string account = clip(line.AccountNumber.str());
        const std::string accounts[][2] = {
            {clip(company.VacationAccount.str()), clip(company.VacationAccount2.str())},
            {clip(company.SickAccount.str()), clip(company.SickAccount2.str())},
            {clip(company.PensionAccount.str()), clip(company.PensionAccount2.str())}};
        // Each kind has two accounts, and either one earns its title.
        for (std::size_t kind = 0; kind < 3; ++kind)
            for (const std::string& candidate : accounts[kind])
                if (!candidate.empty() && account == candidate)
                    return titles[kind];
    }
    return {};
}

int readTimesheetLines(data::Session& session, std::uint32_t check, const data::SYSTEMS::Record& company,
                       int costCodeLength, TimesheetLines& lines)
{
    lines = TimesheetLines();
    data::Table<data::PRDETAIL>& details = readyTable<data::PRDETAIL>(session);
    details.clear();
    details.rec().TransID = check;
    int code = details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (code == 0 && (code = details.tryNext()) == 0) {
        const data::PRDETAIL::Record& line = details.rec();
        // Regular, overtime and premium hours count as one figure, both in the row and in the
        // total.
        const Decimal hours = Decimal(line.REGHOURS) + Decimal(line.OVTHOURS) + Decimal(line.PREMIUMHOURS);
        lines.rows.push_back({line.DetailID, line.Date, hours, line.AMOUNT, timesheetDistribution(line, costCodeLength),
                              clip(line.DESCRIPTION.str()), timesheetTimeOff(line, company, costCodeLength)});
        lines.totalHours += hours;
        lines.totalGross += line.AMOUNT;
    }
    // The loop is left only with a non-zero code, so it has to be translated before it is
    // returned.
    return payroll_check_view_detail::endOfWalk(code);
}

int readCheckDeductions(data::Session& session, const data::PRTRANS::Record& check, bool tierWithholding,
                        CheckDeductions& deductions)
{
    using namespace payroll_check_view_detail;
    deductions = CheckDeductions();
    if (!Decimal(check.FEDERAL).isZero())
        addRow(deductions, "Federal Tax", check.FEDERAL, 0);
    // With tier withholding the two tiers are listed without an employer share; otherwise a single
    // Social Security row carries the employer's amount as accrued. Medicare follows in both
    // cases.
    if (tierWithholding) {
        if (!Decimal(check.SSWITHHELD).isZero())
            addRow(deductions, "Tier I", check.SSWITHHELD, 0);
        if (!Decimal(check.T2WITHHELD).isZero())
            addRow(deductions, "Tier II", check.T2WITHHELD, 0);
    } else if (!Decimal(check.SSWITHHELD).isZero()) {
        addRow(deductions, "Social Security", check.SSWITHHELD, check.SSEmployer);
    }
    if (!Decimal(check.MCWITHHELD).isZero())
        addRow(deductions, "Medicare", check.MCWITHHELD, check.MCEmployer);
    data::Table<data::PRDETAIL>& details = readyTable<data::PRDETAIL>(session);
    details.clear();
    details.rec().TransID = check.TransID;
    int code = details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (code == 0 && (code = details.tryNext()) == 0)
        mergeLine(deductions, details.rec());
    // A failed walk returns here, before the totals are added up, so they are not to be used after
    // a non-zero answer.
    if ((code = endOfWalk(code)) != 0)
        return code;
    // The check's deduction rows are collected first, and their definitions are looked up after
    // the walk has ended.
    std::vector<data::PRTDED::Record> own;
    data::Table<data::PRTDED>& withheld = readyTable<data::PRTDED>(session);
    withheld.clear();
    withheld.rec().TransID = static_cast<std::int32_t>(check.TransID);
    code = withheld.setPrefix(data::PRTDED::KeyTransID, 1);
    while (code == 0 && (code = withheld.tryNext()) == 0)
        own.push_back(withheld.rec());
    if ((code = endOfWalk(code)) != 0)
        return code;
    data::Table<data::PRDED>& definitions = readyTable<data::PRDED>(session);
    for (const data::PRTDED::Record& row : own) {
        definitions.clear();
        definitions.rec().DedNumber = row.DedNumber;
        const bool defined = definitions.tryFetch(data::PRDED::KeyDedNumber) == 0;
        // A deduction without a definition still gets its row, with a blank description, so that
        // its amounts reach the totals.
        if (!Decimal(row.Amount).isZero() || !Decimal(row.Match).isZero())
            addRow(deductions, defined ? clip(definitions.rec().DESCRIPTION.str()) : std::string(), row.Amount,
                   row.Match);
    }
    // The totals are summed from the finished rows, so they agree with what the list shows, merged
    // rows included.
    for (const DeductionRow& row : deductions.rows) {
        deductions.totalDeducted += row.deducted;
        deductions.totalAccrued += row.accrued;
    }
    return 0;
}

std::string recordCountText(std::size_t count)
{
    // The picture formats to a fixed width, so leading blanks are cut off: 1 gives "1 Record",
    // 1234 gives "1,234 Records" and 0 gives "0 Records".
    const std::string number = corlane::format(Decimal(static_cast<long long>(count)), "@n13");
    const std::size_t start = number.find_first_not_of(' ');
    return (start == std::string::npos ? number : number.substr(start)) + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
