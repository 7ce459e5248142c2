/*
 * Defines the bands and named controls of the payroll summary, without any amounts. A small helper
 * stacks headings and labelled amounts downwards inside one band, and four functions use it to add
 * the bands in order: pay and taxes, deductions, fringes, then costs and federal liability.
 * payrollSummaryLayout surrounds them with the page setup, header and footer. Variants such as the
 * railroad bands sit in the same layout beside the ordinary ones, so their controls carry names of
 * their own.
 */
#include "cormisc/postingreports/PayrollSummaryLayout.h"

#include "cormisc/postingreports/PayrollReportParts.h"

#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int SummaryLine = 170;
constexpr int SummaryLabelLeft = 300;
constexpr int SummaryIndentLeft = 600;
constexpr int SummaryLabelWidth = 3400;
// The left amounts span 3800 to 4900 and the right ones 5000 to 6100, so the two columns do not
// touch and both stay within the report width of 7500. The right column is used mainly for totals.
constexpr int SummaryAmountLeft = 3800;
constexpr int SummaryRightLeft = 5000;
constexpr int SummaryAmountWidth = 1100;

// Builds one band line by line: headings, labelled amounts in the left or the right column.
class SummaryBand {
public:
    // Opens the band at once, and the controls added afterwards land in it, so a band's calls have
    // to be finished before the next band is opened. The height is fixed here and does not grow:
    // `lines` must cover the headings and amounts that follow. Ten lines give 10 * 170 + 40 =
    // 1740, which leaves 20 free above and below.
    SummaryBand(report::ReportBuilder& builder, const std::string& name, int lines)
        : builder_(builder)
    {
        builder_.detail(name, lines * SummaryLine + 40);
    }

    // An empty text still moves down one line, which is how the bands get their blank lines.
    SummaryBand& heading(const std::string& text)
    {
        builder_.caption(text, {0, top_, SummaryLabelWidth + 2000, SummaryLine}).bold();
        top_ += SummaryLine;
        return *this;
    }

    // A label control named `labelName` (its text may be replaced) and the amount control.
    SummaryBand& amount(const std::string& labelName, const std::string& label, const std::string& amountName,
                        bool rightColumn = false, int indent = SummaryLabelLeft)
    {
        builder_.string(labelName, {indent, top_, SummaryLabelWidth, SummaryLine}).picture("s60").value(label);
        // With an empty amount name only the label is placed, and the line is still used up.
        if (!amountName.empty())
            builder_.string(amountName, {rightColumn ? SummaryRightLeft : SummaryAmountLeft, top_, SummaryAmountWidth,
                                         SummaryLine})
                .picture("n-13.2")
                .right();
        // Both columns share this one position, so an amount in the right column stands on a line
        // of its own, below the previous one.
        top_ += SummaryLine;
        return *this;
    }

private:
    // Held by reference: the builder has to outlive the band object, which here lasts for a single
    // statement.
    report::ReportBuilder& builder_;
    int top_ = 20;
};

void addUpperBands(report::ReportBuilder& builder)
{
    // The count of 10 includes the blank heading between the two groups; another amount added to
    // this chain needs a higher count as well.
    SummaryBand(builder, "DETAIL1", 10)
        .heading("PAYROLL CATEGORIES")
        .amount("HOURLYLABEL", "Hourly Pay", "TOTALHOURLY", false, SummaryIndentLeft)
        .amount("SALARYLABEL", "Salaries", "TOTALSALARY", false, SummaryIndentLeft)
        .amount("TAXABLEOTHERLABEL", "Taxable Other Income", "TAXABLEOTHER", false, SummaryIndentLeft)
        .amount("GROSSPAYLABEL", "Gross Pay", "GROSSPAY")
        .amount("OTHERINCOMELABEL", "Non-Taxable Other Income", "OTHERINCOME")
        .amount("TOTALINCOMELABEL", "TOTAL GROSS", "TOTALINCOME", true)
        .heading("")
        .heading("TAX DEDUCTIONS")
        .amount("FEDERALLABEL", "Federal Tax Withholding", "FEDERALWITHHOLDING");
    // A band with no controls, one line high, that serves as empty space.
    builder.detail("SPACER", SummaryLine);
    // The label is empty because the layout knows no state names; until a text is set, the line
    // shows an amount alone. The local tax, standard deduction and miscellaneous deduction bands
    // are built the same way.
    SummaryBand(builder, "STATETAXES", 1).amount("STATESTRING", "", "STATETOTAL");
    SummaryBand(builder, "SDI", 1).amount("SDILABEL", "SDI Withholding", "SDITOTAL");
    SummaryBand(builder, "TOTALSTATETAX", 1).amount("TOTALSTATETAXLABEL", "Total State Tax", "TOTALSTATESTAX");
    SummaryBand(builder, "LOCALTAXES", 1).amount("LOCALSTRING", "", "LOCALAMOUNT");
    SummaryBand(builder, "LOCALTAXTOTAL", 1).amount("LOCALTOTALLABEL", "Total Local Tax", "LOCALTOTAL");
    SummaryBand(builder, "TOTALLOCALTAX", 3)
        .amount("SSDEDUCTIONLABEL", "Social Security Deduction", "SSANDEDUCTION")
        .amount("MEDICAREDEDUCTIONLABEL", "Medicare Deduction", "MEDICAREDEDUCTION")
        .amount("TAXDEDUCTIONSLABEL", "TOTAL TAX DEDUCTIONS", "MANDATORYDEDUCTIONS", true);
    // Counterpart of the band above with one more line, for Tier II. The RR prefix keeps its
    // controls distinct from those of that band, so a lookup by name finds the intended one.
    SummaryBand(builder, "RAILROADTOTALLOCALTAX", 4)
        .amount("RRTIER1DEDUCTIONLABEL", "Tier I Deduction", "RRSSANDEDUCTION")
        .amount("RRTIER2DEDUCTIONLABEL", "Tier II Deduction", "TIER2DEDUCTION")
        .amount("RRMEDICAREDEDUCTIONLABEL", "Medicare Deduction", "RRMEDICAREDEDUCTION")
        .amount("RRTAXDEDUCTIONSLABEL", "TOTAL TAX DEDUCTIONS", "RRMANDATORYDEDUCTIONS", true);
}

void addDeductionBands(report::ReportBuilder& builder)
{
    SummaryBand(builder, "SDHEADING", 2).heading("").heading("STANDARD DEDUCTIONS");
    SummaryBand(builder, "STANDARDDEDUCTIONS", 1).amount("SDNAME", "", "SDAMOUNT");
    SummaryBand(builder, "MISCDEDUCTIONSHEADING", 4)
        .amount("STANDARDTOTALLABEL", "TOTAL STANDARD DEDUCTIONS", "TOTALSTANDARDDEDUCTIONS", true)
        .heading("")
        .amount("NETPAYLABEL", "NET PAY", "TOTALNET", true)
        .amount("HANDCHECKSLABEL", "HANDCHECKS", "TOTALHANDCHECKS", true);
    SummaryBand(builder, "DIRECTDEPOSITTOTAL", 1)
        .amount("DIRECTDEPOSITLABEL", "PROJECTED DIRECT DEPOSIT TOTAL", "TOTALDIRECTDEPOSIT", true);
    SummaryBand(builder, "MISCDEDHEAD", 2).heading("").heading(
        "MISCELLANEOUS DEDUCTIONS (included in Standard Deductions)");
    SummaryBand(builder, "MISCDEDUCTIONS", 1).amount("MISCDESCR", "", "MISCAMOUNT");
    SummaryBand(builder, "TOTALMISCDEDUCTIONS", 1).amount("MISCTOTALLABEL", "TOTAL MISCELLANEOUS DEDUCTIONS",
                                                          "TOTALMISC", true);
}

void addFringeBands(report::ReportBuilder& builder)
{
    SummaryBand(builder, "FRHEADING", 2).heading("").heading("UNION FRINGES");
    // Goes into the band just opened, level with its second heading: 20 for the top margin plus
    // one line of 170 gives 190.
    builder.caption("(*) Asterisk denotes taxable fringes.", {SummaryAmountLeft, 20 + SummaryLine, 3000, SummaryLine});
    // These bands are built without the helper and have no margins, so they are 170 high instead
    // of the 210 of a one-line SummaryBand, and the fringe rows stand closer together.
    builder.detail("FREEHEADING", SummaryLine).caption("Employee Paid", {SummaryLabelLeft, 0, 2000, SummaryLine}).underline();
    builder.detail("FRERHEADING", SummaryLine).caption("Employer Paid", {SummaryLabelLeft, 0, 2000, SummaryLine}).underline();
    builder.detail("FRINGEDETAIL", SummaryLine)
        .string("FRNAME", {SummaryIndentLeft, 0, SummaryLabelWidth, SummaryLine}).picture("s30")
        .string("FRQ:AMOUNT", {SummaryAmountLeft, 0, SummaryAmountWidth, SummaryLine}).picture("n-10.2").right();
}

void addCostAndLiabilityBands(report::ReportBuilder& builder)
{
    SummaryBand(builder, "COSTS", 6)
        .heading("")
        .heading("COST CATEGORIES")
        .amount("JOBCOSTSLABEL", "Job Costs", "TOTALJOBCOSTS")
        .amount("EQUIPCOSTLABEL", "Equipment Costs", "TOTALEQUIPCOST")
        .amount("OTHERCOSTSLABEL", "Other Costs", "TOTALOTHERCOSTS")
        .amount("TOTALCOSTSLABEL", "TOTAL COSTS (Total Gross)", "TOTALCOSTS", true);
    // The chain uses 12 of the 13 lines, which leaves one line of blank space under the last
    // amount.
    SummaryBand(builder, "FEDERALLIABILITY", 13)
        .heading("")
        .heading("FEDERAL TAX LIABILITY")
        .amount("FLSSDEDUCTIONLABEL", "Social Security Deduction", "FLSSANDEDUCTION")
        .amount("FLSSACCRUALLABEL", "Social Security Accrual", "SSANACCRUAL")
        .amount("FLSSTOTALLABEL", "Social Security ", "SSTOTAL", true)
        .amount("FLMEDDEDUCTIONLABEL", "Medicare Deduction", "FLMEDICAREDEDUCTION")
        .amount("FLMEDACCRUALLABEL", "Medicare Accrual", "MEDICAREACCRUAL")
        .amount("FLMEDTOTALLABEL", "Medicare", "MEDTOTAL", true)
        .amount("FLFEDERALLABEL", "Tax Withholding", "FLFEDERALWITHHOLDING", true)
        .amount("FLLIABILITYLABEL", "Total Federal Tax Liability", "TOTALTAXLIABILITY", true)
        .amount("EICSTRING", "Less Advance EIC Payments", "EICTRANSFER", true)
        .amount("IRSAMOUNTLABEL", "Total Amount to Remit", "IRSAMOUNT", true);
    // Here 15 of the 16 lines are used, again leaving one blank at the bottom. The three subtotals
    // have empty labels and are recognised by their place in the right column, directly under the
    // deduction and accrual they follow.
    SummaryBand(builder, "RAILROADLIABILITY", 16)
        .heading("")
        .heading("FEDERAL TAX LIABILITY")
        .amount("RLFEDERALLABEL", "Federal Withholding", "RLFEDERALWITHHOLDING", true)
        .amount("RLTIER1DEDUCTIONLABEL", "Tier I Deduction", "RLSSANDEDUCTION")
        .amount("RLTIER1ACCRUALLABEL", "Tier I Accrual", "RLSSANACCRUAL")
        .amount("RLSSTOTALLABEL", "", "RLSSTOTAL", true)
        .amount("RLTIER2DEDUCTIONLABEL", "Tier II Deduction", "RLTIER2DEDUCTION")
        .amount("RLTIER2ACCRUALLABEL", "Tier II Accrual", "TIER2ACCRUAL")
        .amount("RLTIER2TOTALLABEL", "", "TIER2TOTAL", true)
        .amount("RLMEDDEDUCTIONLABEL", "Medicare Deduction", "RLMEDICAREDEDUCTION")
        .amount("RLMEDACCRUALLABEL", "Medicare Accrual", "RLMEDICAREACCRUAL")
        .amount("RLMEDTOTALLABEL", "", "RLMEDTOTAL", true)
        .amount("RLLIABILITYLABEL", "Total Federal Tax Liability", "RLTOTALTAXLIABILITY", true)
        .amount("RLEICLABEL", "Less Advance EIC Payments", "RLEICTRANSFER", true)
        .amount("RLIRSAMOUNTLABEL", "TOTAL AMOUNT TO REMIT", "RLIRSAMOUNT", true);
}

} // namespace

report::Report payrollSummaryLayout()
{
    report::ReportBuilder builder;
    // The body rectangle matches the header and footer, which take their left edge and width from
    // the same constants.
    builder.jobName("PrintPayrollSummary").font({"Arial Narrow", 8}).body(PayrollReportBody);
    addPayrollReportHeader(builder, PayrollSummaryTitle);
    addPayrollSummaryBands(builder);
    addPayrollReportFooter(builder);
    return builder.build();
}

// Adds bands only. Job name, font, body, page header and footer are left to the caller, so these
// bands can be put into a builder that was set up differently.
void addPayrollSummaryBands(report::ReportBuilder& builder)
{
    addUpperBands(builder);
    addDeductionBands(builder);
    addFringeBands(builder);
    addCostAndLiabilityBands(builder);
}

} // namespace corlane::cormisc
