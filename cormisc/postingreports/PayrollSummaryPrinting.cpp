/*
 * Prints the payroll summary of one journal band by band: amounts and labels are put into named
 * controls of the caller's page, then the band that shows them is printed. The paycheck rows come
 * through the shared row holder and are gathered once into a set of figures, which the printing
 * steps then read without going back to the tables. The company's railroad flag, country and
 * currency are taken up before the first band, because later steps choose bands, wording and
 * formats by them. State and local totals are worked out while their lines print and are passed on
 * to the mandatory deductions. Bands print in call order, so moving a call moves that part of the
 * page.
 */
#include "cormisc/postingreports/PayrollSummaryPrinting.h"

#include "cormisc/postingreports/PayrollReportParts.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollSummaryFigures.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The label controls a Canadian company's summary renames, with their new texts.
const std::vector<std::pair<const char*, const char*>>& canadianSummaryLabels()
{
    // The first text of a pair is a control name and must match the layout's control. The table
    // covers the ordinary bands; the RL and RR controls set for a railroad company are not in it.
    static const std::vector<std::pair<const char*, const char*>> labels = {
        {"TOTALSTATETAXLABEL", "Total Provincial Tax"},
        {"SSDEDUCTIONLABEL", "Canada Pension Plan Deduction"},
        {"MEDICAREDEDUCTIONLABEL", "Employment Insurance Deduction"},
        {"FLSSDEDUCTIONLABEL", "Canada Pension Plan Deduction"},
        {"FLSSACCRUALLABEL", "Canada Pension Plan Accrual"},
        {"FLSSTOTALLABEL", "Canada Pension Plan"},
        {"FLMEDDEDUCTIONLABEL", "Employment Insurance Deduction"},
        {"FLMEDACCRUALLABEL", "Employment Insurance Accrual"},
        {"FLMEDTOTALLABEL", "Employment Insurance"},
    };
    return labels;
}

// Gives the amount as currency text that can stand inside a sentence. The trailing blanks of the
// formatted text are cut so that a closing bracket or the next word follows directly; leading
// blanks stay.
std::string clippedCurrency(const Decimal& amount, std::uint8_t currency)
{
    std::string text = EDITCURRENCY(amount.toDouble(), "Amount", "", currency).str();
    // The empty test must come first: back() on an empty string is undefined, and a text of blanks
    // alone is cut down to nothing.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Holds what the printing steps share for one summary. It keeps references to the session and the
// page, so both must outlive it, and print() has to set the flags and the currency before a step
// that reads them runs.
class PayrollSummaryPrinter {
public:
    PayrollSummaryPrinter(data::Session& session, report::Report& page) : session_(session), page_(page) {}

    bool print(std::uint32_t journal, PayrollJournalRowsShare& share)
    {
        data::Globals& g = session_.globals();
        // A zero journal is turned away before the share is asked for rows. Both early answers
        // come before PayPeriodString or the page is touched, so a false result leaves them as
        // they were.
        if (journal == 0)
            return false;
        PayrollJournalRows& rows = share.rows(session_, journal);
        if (rows.checks().empty())
            return false;
        railroad_ = session_.access<data::SYSTEMS>().rec().RailroadRetirement != 0;
        canada_ = g.COUNTRY == "Canada";
        currency_ = g.GLO_CURRENCY;
        const PayrollSummaryFigures figures = gatherPayrollSummary(session_, rows);
        String<200>& payPeriod = postingReportModule().PayPeriodString;
        // The module's string and the page's control get the same text, set before the first band
        // prints.
        payPeriod = payPeriodText(figures.periodEndDates);
        page_.control(PayPeriodControl).setText(payPeriod.str());
        // The labels are replaced before printing starts, since a band already printed would have
        // gone out with the old wording.
        if (canada_)
            for (const auto& [control, label] : canadianSummaryLabels())
                page_.control(control).setText(label);
        printUpperPart(page_, figures);
        printFringes(page_, figures);
        printFederalPart(page_, figures);
        return true;
    }

private:
    static void set(report::Report& page, const char* control, const Decimal& amount)
    {
        page.control(control).setValue(amount);
    }

    // The federal withholding is set here with the pay figures, before DETAIL1 prints. The two tax
    // steps must run before printTaxDeductions, which needs the totals they return.
    void printUpperPart(report::Report& page, const PayrollSummaryFigures& figures)
    {
        set(page, "TOTALHOURLY", figures.hourlyPay);
        set(page, "TOTALSALARY", figures.salaries);
        set(page, "TAXABLEOTHER", figures.taxableOther());
        set(page, "GROSSPAY", figures.grossPay);
        set(page, "OTHERINCOME", figures.nonTaxableOther);
        set(page, "TOTALINCOME", figures.totalGross());
        set(page, "FEDERALWITHHOLDING", figures.federal);
        page.print("DETAIL1");
        page.print("SPACER");
        const Decimal stateTotal = printStateTaxes(page, figures);
        const Decimal localTotal = printLocalTaxes(page, figures);
        printTaxDeductions(page, figures, stateTotal, localTotal);
        printStandardDeductions(page, figures);
        printMiscDeductions(page, figures);
    }

    // Prints a line per state and returns their sum with the SDI added. With states of 100.00 and
    // 50.00 and an SDI of 20.00 the total is 170.00, and that same amount goes into the mandatory
    // deductions. A state with a zero amount still gets its line, unlike a locality.
    Decimal printStateTaxes(report::Report& page, const PayrollSummaryFigures& figures) const
    {
        Decimal total;
        for (const PayrollSummaryLine& state : figures.stateTaxes) {
            page.control("STATESTRING").setText(state.label + (canada_ ? " Provincial Tax" : " State Tax"));
            set(page, "STATETOTAL", state.amount);
            page.print("STATETAXES");
            total += state.amount;
        }
        if (!figures.sdi.isZero()) {
            total += figures.sdi;
            set(page, "SDITOTAL", figures.sdi);
            page.print("SDI");
        }
        // The test is on the sum, so amounts that cancel out, such as 40.00 and -40.00, print
        // their lines but no total.
        if (!total.isZero()) {
            set(page, "TOTALSTATESTAX", total);
            page.print("TOTALSTATETAX");
        }
        return total;
    }

    static Decimal printLocalTaxes(report::Report& page, const PayrollSummaryFigures& figures)
    {
        Decimal total;
        for (const PayrollSummaryLine& locality : figures.localTaxes) {
            // Localities without tax are left out: amounts of 120.00, 0 and 30.50 give two lines
            // and a total of 150.50.
            if (locality.amount.isZero())
                continue;
            page.control("LOCALSTRING").setText(locality.label + " Local Tax");
            set(page, "LOCALAMOUNT", locality.amount);
            page.print("LOCALTAXES");
            total += locality.amount;
        }
        if (!total.isZero()) {
            set(page, "LOCALTOTAL", total);
            page.print("LOCALTAXTOTAL");
        }
        return total;
    }

    void printTaxDeductions(report::Report& page, const PayrollSummaryFigures& figures, const Decimal& stateTotal,
                            const Decimal& localTotal) const
    {
        // stateTotal already contains the SDI, so it must not be added again here. For example,
        // Medicare 14.50, social security 62.00, local 10.00, state 40.00, federal 100.00 and no
        // tier 2 give 226.50.
        const Decimal total =
            figures.medicare + figures.socialSecurity + localTotal + stateTotal + figures.federal + figures.tier2;
        // A railroad company has its own band with separately named controls and a tier 2 line;
        // the return keeps the ordinary band from printing as well.
        if (railroad_) {
            set(page, "RRSSANDEDUCTION", figures.socialSecurity);
            set(page, "TIER2DEDUCTION", figures.tier2);
            set(page, "RRMEDICAREDEDUCTION", figures.medicare);
            set(page, "RRMANDATORYDEDUCTIONS", total);
            page.print("RAILROADTOTALLOCALTAX");
            return;
        }
        set(page, "SSANDEDUCTION", figures.socialSecurity);
        set(page, "MEDICAREDEDUCTION", figures.medicare);
        set(page, "MANDATORYDEDUCTIONS", total);
        page.print("TOTALLOCALTAX");
    }

    // The same two controls serve every deduction line, so they must be filled anew before each
    // print of the band.
    static void printDeductionLine(report::Report& page, const std::string& name, const Decimal& amount)
    {
        page.control("SDNAME").setText(name);
        set(page, "SDAMOUNT", amount);
        page.print("STANDARDDEDUCTIONS");
    }

    static void printStandardDeductions(report::Report& page, const PayrollSummaryFigures& figures)
    {
        page.print("SDHEADING");
        Decimal total;
        for (const PayrollSummaryLine& deduction : figures.deductions) {
            printDeductionLine(page, deduction.label, deduction.amount);
            total += deduction.amount;
        }
        // These three amounts are held apart from the deduction list, but print in the same band
        // after it and count in the same total. Unlike the listed deductions, they are skipped
        // when zero.
        const std::vector<std::pair<const char*, Decimal>> employeePaid = {
            {"Employee Paid W.C.", figures.employeeWorkersComp},
            {"Employee Paid Liability", figures.employeeLiability},
            {"Employee Paid Unempl.", figures.employeeUnemployment},
        };
        for (const auto& [label, amount] : employeePaid) {
            if (amount.isZero())
                continue;
            printDeductionLine(page, label, amount);
            total += amount;
        }
        set(page, "TOTALSTANDARDDEDUCTIONS", total);
        set(page, "TOTALNET", figures.netPay);
        set(page, "TOTALHANDCHECKS", figures.handChecks);
        // The deduction total, net pay and hand checks are set before this print, after the loops
        // have finished the sum.
        page.print("MISCDEDUCTIONSHEADING");
        if (!figures.directDeposit.isZero()) {
            set(page, "TOTALDIRECTDEPOSIT", figures.directDeposit);
            page.print("DIRECTDEPOSITTOTAL");
        }
    }

    static void printMiscDeductions(report::Report& page, const PayrollSummaryFigures& figures)
    {
        // Without miscellaneous deductions the heading, the total and the closing spacer are all
        // left out.
        if (figures.miscDeductions.empty())
            return;
        page.print("MISCDEDHEAD");
        Decimal total;
        for (const PayrollSummaryLine& line : figures.miscDeductions) {
            page.control("MISCDESCR").setText(line.label);
            set(page, "MISCAMOUNT", line.amount);
            page.print("MISCDEDUCTIONS");
            total += line.amount;
        }
        set(page, "TOTALMISC", total);
        page.print("TOTALMISCDEDUCTIONS");
        page.print("SPACER");
    }

    // A payer other than these two exact texts gets no heading.
    static void printPayerHeading(report::Report& page, const std::string& payer)
    {
        if (payer == "Employee")
            page.print("FREEHEADING");
        else if (payer == "Employer")
            page.print("FRERHEADING");
    }

    // Prints the fringes in the order given, with a payer heading at the start and wherever the
    // payer changes. The list must therefore be grouped by payer: Employee, Employer, Employee
    // would print three headings. Taxable fringes are marked with " *".
    static void printFringes(report::Report& page, const PayrollSummaryFigures& figures)
    {
        if (figures.fringes.empty())
            return;
        page.print("FRHEADING");
        printPayerHeading(page, figures.fringes.front().payer);
        for (std::size_t index = 0; index < figures.fringes.size(); ++index) {
            const PayrollSummaryFringe& fringe = figures.fringes[index];
            page.control("FRNAME").setText(fringe.name + (fringe.taxable ? " *" : ""));
            set(page, "FRQ:AMOUNT", fringe.amount);
            page.print("FRINGEDETAIL");
            // The heading for the next group is printed after the current line; the index test
            // keeps the last fringe from reading past the end.
            if (index + 1 < figures.fringes.size() && figures.fringes[index + 1].payer != fringe.payer)
                printPayerHeading(page, figures.fringes[index + 1].payer);
        }
    }

    // "Less EIC Payments (...)" when the checks paid advance EIC, with the part a prior transfer
    // covered when the journal's transfer differs in sign from what was paid.
    std::string eicLabel(const PayrollSummaryFigures& figures) const
    {
        const Decimal paid = figures.eicPaid;
        // The prior part is what was paid less what the journal transfers: 30.00 paid with a
        // transfer of 50.00 gives -20.00, which is opposite in sign and shows both parts. A
        // transfer of 10.00 gives 20.00, the same sign, and shows the paid amount alone.
        const Decimal prior = paid - figures.eicTransfer;
        const bool opposite = (paid.sign() > 0 && prior.sign() < 0) || (paid.sign() < 0 && prior.sign() > 0);
        const bool same = (paid.sign() > 0 && prior.sign() > 0) || (paid.sign() < 0 && prior.sign() < 0);
        if (opposite)
            return "Less EIC Payments (Current: " + clippedCurrency(-paid, currency_) +
                   " Prior: " + clippedCurrency(prior, currency_) + ")";
        if (same)
            return "Less EIC Payments (" + clippedCurrency(-paid, currency_) + ")";
        // Reached when either value is zero: nothing was paid, or the transfer equals what was
        // paid.
        return "Less Advance EIC Payments";
    }

    // The cost total uses the same totalGross() as the income total of the upper part, so the two
    // printed amounts agree.
    void printFederalPart(report::Report& page, const PayrollSummaryFigures& figures) const
    {
        set(page, "TOTALJOBCOSTS", figures.jobCosts);
        set(page, "TOTALEQUIPCOST", figures.equipmentCosts);
        set(page, "TOTALOTHERCOSTS", figures.otherCosts());
        set(page, "TOTALCOSTS", figures.totalGross());
        page.print("COSTS");
        const Decimal liability = figures.totalFederalLiability();
        // The transfer is added with its own sign: a liability of 1,000.00 with a transfer of
        // -50.00 leaves 950.00 to remit.
        const Decimal remit = liability + figures.eicTransfer;
        const Decimal socialSecurityTotal = figures.socialSecurityAccrual + figures.socialSecurity;
        const Decimal medicareTotal = figures.medicareAccrual + figures.medicare;
        // The railroad band shows the same sums through its RL controls plus the tier 2 amounts.
        // It returns before the EIC label is built, so that wording belongs to the ordinary band
        // alone.
        if (railroad_) {
            set(page, "RLFEDERALWITHHOLDING", figures.federal);
            set(page, "RLSSANDEDUCTION", figures.socialSecurity);
            set(page, "RLSSANACCRUAL", figures.socialSecurityAccrual);
            set(page, "RLSSTOTAL", socialSecurityTotal);
            set(page, "RLTIER2DEDUCTION", figures.tier2);
            set(page, "TIER2ACCRUAL", figures.tier2Accrual);
            set(page, "TIER2TOTAL", figures.tier2 + figures.tier2Accrual);
            set(page, "RLMEDICAREDEDUCTION", figures.medicare);
            set(page, "RLMEDICAREACCRUAL", figures.medicareAccrual);
            set(page, "RLMEDTOTAL", medicareTotal);
            set(page, "RLTOTALTAXLIABILITY", liability);
            set(page, "RLEICTRANSFER", figures.eicTransfer);
            set(page, "RLIRSAMOUNT", remit);
            page.print("RAILROADLIABILITY");
            return;
        }
        set(page, "FLSSANDEDUCTION", figures.socialSecurity);
        set(page, "SSANACCRUAL", figures.socialSecurityAccrual);
        set(page, "SSTOTAL", socialSecurityTotal);
        set(page, "FLMEDICAREDEDUCTION", figures.medicare);
        set(page, "MEDICAREACCRUAL", figures.medicareAccrual);
        set(page, "MEDTOTAL", medicareTotal);
        set(page, "FLFEDERALWITHHOLDING", figures.federal);
        set(page, "TOTALTAXLIABILITY", liability);
        page.control("EICSTRING").setText(eicLabel(figures));
        set(page, "EICTRANSFER", figures.eicTransfer);
        set(page, "IRSAMOUNT", remit);
        page.print("FEDERALLIABILITY");
    }

    data::Session& session_;
    report::Report& page_;
    // These three values are defaults until print() fills them from SYSTEMS and the globals.
    bool railroad_ = false;
    bool canada_ = false;
    std::uint8_t currency_ = 0;
};

} // namespace

bool printPayrollSummaryContent(report::Report& page, data::Session& session, std::uint32_t journal,
                                PayrollJournalRowsShare& share)
{
    // A new printer is made for every call, so no flag or currency carries over from an earlier
    // summary.
    return PayrollSummaryPrinter(session, page).print(journal, share);
}

} // namespace corlane::cormisc
