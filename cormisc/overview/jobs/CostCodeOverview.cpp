/*
 * Works out what the overview of one cost line shows: unit figures, captions, message texts and
 * the journal lines posted to it. loadCostCodeTransactions walks GLTRANS by the cost line's record
 * id, and costCodeDescription picks by cost type which table supplies the name for each row. Those
 * lookups share the session's table buffers, so the walk hands them a copy of its row. A name that
 * can't be found falls back to the journal line's own description.
 */
#include "cormisc/overview/jobs/CostCodeOverview.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

std::string costCodeUnitOr(const std::string& unit, const char* fallback)
{
    return unit.empty() ? std::string(fallback) : unit;
}

// A labour line names its employee only to a user who may see wages, and an executive only to a
// user with the executive right too.
std::string costCodeEmployeeText(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string description = line.Description.str();
    if (line.EmployeeID == 0)
        return description;
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
    if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return description;
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    // Executive is tested only after the employee has been fetched. With ViewWages set and
    // PRExecutive 0, an ordinary employee is named but an executive's line shows just its
    // description.
    if (user.ViewWages == 0 || (user.PRExecutive == 0 && employees.rec().Executive == 1))
        return description;
    return "(" + std::to_string(line.EmployeeID) + ") " + clip(employees.rec().FullName.str()) + " - " + description;
}

// Goes from the journal line to the invoice and from there to its vendor, giving for example "(17)
// Vendor name   Inv# 4401". If the vendor isn't found, its number still shows with an empty name;
// without an invoice number the text ends after the name.
std::string costCodeInvoiceText(data::Session& session, const data::GLTRANS::Record& line)
{
    if (line.APInvoiceID <= 0)
        return line.Description.str();
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(line.APInvoiceID);
    if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
        return line.Description.str(); // the invoice is gone: the line's own words
    const data::APINV::Record& invoice = invoices.rec();
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    vendors.clear();
    vendors.rec().VendorID = invoice.VendorID;
    const std::string name = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? vendors.rec().VendorName.str() : "";
    const std::string who = "(" + std::to_string(invoice.VendorID) + ") ";
    const std::string number = clip(invoice.InvoiceNo.str());
    return number.empty() ? who + name : who + clip(name) + "   Inv# " + number;
}

// The caller has checked that the equipment id isn't blank; this function looks it up as it
// stands.
std::string costCodeEquipmentText(data::Session& session, const data::GLTRANS::Record& line)
{
    data::Table<data::EQHEADER>& units = readyTable<data::EQHEADER>(session);
    units.clear();
    units.rec().EQUIPMENTID = line.EquipmentID.str();
    if (units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
        return line.Description.str(); // the unit is gone: the line's own words
    return "(" + clip(line.EquipmentID.str()) + ") " + units.rec().DESCRIPTION.str();
}

// Type "G" goes to the invoice only when the line has an invoice id, and "E" to the equipment only
// when it has a unit; otherwise both keep the line's description. The clip follows the cut because
// the fiftieth character may be a blank.
std::string costCodeDescription(data::Session& session, const std::string& costType, const data::GLTRANS::Record& line)
{
    std::string text;
    if (costType == "L")
        text = costCodeEmployeeText(session, line);
    else if (costType == "M" || costType == "S" || (costType == "G" && line.APInvoiceID != 0))
        text = costCodeInvoiceText(session, line);
    else if (costType == "E" && !clip(line.EquipmentID.str()).empty())
        text = costCodeEquipmentText(session, line);
    else
        text = line.Description.str();
    return clip(sub(text, 1, 50));
}

} // namespace

CostCodeFigures costCodeFigures(const data::JCCOST::Record& line, std::optional<Decimal> libraryProjection)
{
    CostCodeFigures figures;
    const Decimal percent(line.PercentComplete);
    const Decimal cost(line.CostToDate);
    // A cost of 4,500 at 30 percent complete projects to 4,500 x 100 / 30 = 15,000. A percentage
    // of zero or less can't be projected from and takes the current budget. A library projection,
    // when present, replaces either result.
    figures.projectedCost = percent > Decimal() ? (cost * Decimal(100) / percent).roundedTo(2) : Decimal(line.CurrentBudget);
    if (libraryProjection)
        figures.projectedCost = libraryProjection->roundedTo(2);
    const Decimal unitBudget(line.CurrentUnitBudget);
    const Decimal units(line.UnitsToDate);
    // The zero tests keep the divisions defined. Both costs are rounded before they are
    // subtracted, so the difference agrees with the two figures shown: 12,000 / 400 = 30.00 less
    // 4,500 / 120 = 37.50 gives -7.50, negative when units cost more than budgeted.
    figures.budgetCostPerUnit = unitBudget.isZero() ? Decimal() : (Decimal(line.CurrentBudget) / unitBudget).roundedTo(2);
    figures.costPerUnitToDate = units.isZero() ? Decimal() : (cost / units).roundedTo(2);
    figures.difference = figures.budgetCostPerUnit - figures.costPerUnitToDate;
    const std::string unit = clip(line.UnitName.str());
    // The fallback word changes with the caption, "Units" here but "Unit" in the budget prompt, so
    // each caption handles a blank name itself.
    figures.unitName = costCodeUnitOr(unit, "Units");
    figures.unitsToDatePrompt = unit.empty() ? "Units to Date" : unit + " to Date";
    figures.costPerUnitPrompt = unit.empty() ? "Per Unit Cost to Date" : "Per " + unit + " Cost to Date";
    figures.budgetPerUnitPrompt = "Bgt. Cost per " + costCodeUnitOr(unit, "Unit");
    return figures;
}

std::string costCodeTitleText(const data::JCCOST::Record& line)
{
    return sub("Job " + clip(line.JobID.str()) + ", Cost Code " + clip(line.EntryMask.str()) + " - " +
                   line.Description.str(),
               1, 60);
}

int loadCostCodeTransactions(data::Session& session, const data::JCCOST::Record& line,
                             std::vector<CostCodeTransactionRow>& rows, CostCodeTransactionTotals& totals)
{
    using F = data::GLTRANS::F;
    // Holds the GLTRANS fields that the loop and the description functions use; a field newly read
    // there belongs in this list too.
    static constexpr std::array<int, 12> Fields = {F::RecordID,    F::TransDate,  F::FiscalPeriodLabel,
                                                   F::Description, F::EmployeeID, F::APInvoiceID,
                                                   F::EquipmentID, F::CreditDebit, F::Amount,
                                                   F::SubsidiaryQuantity, F::SubsidiaryCode, F::JournalNo};
    const std::string costType = clip(line.CostType.str());
    const std::string unit = clip(line.UnitName.str());
    const data::ReadRun reads(session); // the lines and the names they show as of one moment
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().SubsidiaryCode = line.RecordID.str();
    int code = lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
    if (code == 0)
        code = lines.narrowWalk(Fields);
    // A reference to the table's buffer, so its contents change with each tryNext.
    const data::GLTRANS::Record& read = lines.rec();
    std::vector<CostCodeTransactionRow> made;
    Decimal debitUnits, creditUnits, debits, credits;
    while (code == 0 && (code = lines.tryNext()) == 0) {
        CostCodeTransactionRow row;
        row.recordId = read.RecordID;
        row.date = read.TransDate;
        row.periodLabel = clip(read.FiscalPeriodLabel.str());
        row.unit = unit;
        const std::string side = clip(read.CreditDebit.str());
        // Rounded before it is added, so the unit total equals the sum of the rows shown.
        const Decimal quantity = Decimal(read.SubsidiaryQuantity).roundedTo(2);
        const Decimal amount(read.Amount);
        row.quantity = side == "C" ? -quantity : quantity;
        row.amount = side == "C" ? -amount : amount;
        // Sums take the unsigned values and are netted after the walk: a debit of 100 and a credit
        // of 30 show as 100 and -30 and total 70.
        if (side == "D") {
            debitUnits += quantity;
            debits += amount;
        } else if (side == "C") {
            creditUnits += quantity;
            credits += amount;
        }
        // The names come from other tables, which the walk does not meet.
        data::GLTRANS::Record kept = read;
        row.description = costCodeDescription(session, costType, kept);
        made.push_back(std::move(row));
    }
    // Running out of rows is the normal end, so a cost line without postings gives an empty list
    // and zero totals.
    if (code == data::ErrorCode::RecordNotAvailable)
        code = 0;
    if (code != 0)
        return code;
    totals.units = debitUnits - creditUnits;
    totals.amount = debits - credits;
    // The count has to be taken before the rows are moved away.
    totals.count = made.size();
    rows = std::move(made);
    return 0;
}

std::string subcontractorInfoText(const data::APVENDOR::Record& vendor)
{
    // The bars separate the lines of the message. Each step clips the text so far, so that padding
    // doesn't stand before the next bar. The city line ends in a bar and phone, fax and contact
    // begin with one, which leaves an empty line before the first of them; a missing one adds no
    // line.
    std::string text = vendor.VendorName.str() + "|" + vendor.Address.str();
    if (!clip(vendor.Address2.str()).empty())
        text = clip(text) + "|" + vendor.Address2.str();
    text = clip(text) + "|" + clip(vendor.City.str()) + ", " + vendor.State.str() + "  " + vendor.Zip.str() + "|";
    if (!clip(vendor.Phone.str()).empty())
        text = clip(text) + "|Phone: " + vendor.Phone.str();
    if (!clip(vendor.Fax.str()).empty())
        text = clip(text) + "|Fax:      " + vendor.Fax.str() + "|";
    if (!clip(vendor.Contact.str()).empty())
        text = clip(text) + "|Contact: " + vendor.Contact.str() + "|";
    return clip(sub(text, 1, 512));
}

std::string costCodeDetailQuestion(const data::JCCOST::Record& line)
{
    return "Please indicate whether you wish to print a Job Cost Detail |Listing for Job " + clip(line.JobID.str()) +
           ", Cost Code " + clip(line.EntryMask.str()) + " or select from a list of |" +
           "Job Cost Detail Listing limits.";
}

} // namespace corlane::cormisc
