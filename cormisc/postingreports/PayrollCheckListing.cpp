/*
 * Prints the paychecks of a payroll journal one by one, in full or as a summary block, and closes
 * with grand figures. payrollJournalChecks gives the order of the checks; the listing reads the
 * company's settings and fixes the labels when it is made, then printCheck is called per check and
 * printGrandSection after the last. Within a check the deductions, fringes and detail lines are
 * summed while they are printed, and in summary mode they are summed without being printed.
 * Figures for the check start afresh each time, while the grand and category sums grow until the
 * end. Control lists and converted rates are kept between lines to spare repeated lookups and
 * conversions.
 */
#include "cormisc/postingreports/PayrollCheckListing.h"

#include "cormisc/postingreports/PayrollDetailLayout.h"
#include "cormisc/postingreports/PayrollJournalRows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace corlane::cormisc {

namespace {

// The values of a detail line's RecordType. printDetailLines chooses the band by them, and 1 and 2
// share the same band.
constexpr std::uint8_t HourlyLine = 1;
constexpr std::uint8_t HourlyLineToo = 2;
constexpr std::uint8_t TaxableOtherLine = 3;
constexpr std::uint8_t OtherPayLine = 4;
constexpr std::uint8_t DeductionLine = 5;
constexpr std::uint8_t SalaryLine = 6;
constexpr std::uint8_t PerHourRateMethod = 3; // workers' compensation rate methods from 3 on: an amount per hour

std::string prClipped(const std::string& text)
{
    return clip(text);
}

std::string prWithoutLeadingBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Rounding happens on a finished sum, not on its parts, so that the parts' fractions of a cent are
// not lost one by one.
Decimal prCents(const Decimal& value)
{
    return value.roundedTo(2);
}

// The category of the grand section a distribution type counts in.
std::string prCategoryOf(const std::string& type)
{
    if (type == "Job")
        return "Jobs:";
    if (type == "G/L Account")
        return "G/L Accounts:";
    if (type == "Equipment")
        return "Equipment:";
    if (type == "Inventory")
        return "Inventory:";
    return "";
}

// Month and day without the year or leading zeros, such as "3/7"; date 0 stands for no date and
// gives an empty text.
std::string prShortDate(Date date)
{
    if (date == 0)
        return "";
    return std::to_string(monthOf(date)) + "/" + std::to_string(dayOf(date));
}

std::string prPlainNumber(double value)
{
    // Six places are written and the zeros at the end dropped: 12.500000 becomes "12.5". The loop
    // stops at the point, so 100.000000 becomes "100." and then "100", keeping the zeros of the
    // whole number.
    std::string text = Decimal::fromDouble(value, 6).toString(6);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The fields a detail line fills, in the order of PRLineFieldNames; a band without one of them
// leaves it out.
enum PRLineField {
    // These values index PRLineFieldNames and the lists lineControls() builds from it, so a field
    // added here needs its name at the same place there.
    ShortDateField,
    JobOrAccountField,
    RegularHoursField,
    RegularRateField,
    OvertimeHoursField,
    OvertimeRateField,
    PremiumHoursField,
    PremiumRateField,
    AmountField,
    DescriptionField,
    StateField,
    UnemploymentStateField,
    FicaField,
    FederalUnemploymentField,
    StateUnemploymentField,
    WorkersCompField,
    WorkersCompCodeRateField,
    FringeTableField,
    FringeTotalField,
    LiabilityField,
    CertifiedIdField,
    NetDetailField,
    PRLineFieldCount
};

// The array has the size of the enum, so a forgotten name would not fail to build but leave a null
// pointer at the end.
constexpr const char* PRLineFieldNames[PRLineFieldCount] = {
    "SHORTDATE",  "JOBORACCOUNT", "REGHOURS",       "REGRATE",      "OVTHOURS",
    "OVTRATE",    "PREMIUMHOURS", "PREMIUMRATE",    "AMOUNT",       "DESCRIPTION",
    "STATE",      "UNEMPSTATE",   "FICAACRUAL",     "FEDUNEMPACCR", "STATEUNEMPACCR",
    "WORKERSCOMPCOMBINED",        "WCCODERATE",     "FRTABLE",      "FRTOTAL",
    "LBEMPLR",    "CERTID",       "NETDETAIL"};

// The figures of a check's employee, in the order setEmployeeFigures() sets them.
constexpr const char* EmployeeFigureFields[] = {"GROSSPAY", "YTDGROSS",   "OTHERINCOME", "FEDWAGES", "FEDERAL",
                                                "SSWITHHELD", "MCWITHHELD", "T2WITHHELD",  "STATE",    "LOCAL",
                                                "SDI",      "REPORTEDTIPS", "NETPAY"};
// The time off of a check, in the order printTimeOff() gives them.
constexpr const char* TimeOffFields[] = {"VACATIONACCRUED", "SICKPAYACCRUED", "PENSIONACCRUED",
                                         "VACATIONHOURS",   "SICKHOURS",      "PENSIONHOURS",
                                         "VACATIONPAY",     "SICKPAY",        "PENSIONPAY"};
// The totals of the detail lines, in the order of PayrollDetailTotals.
constexpr const char* TotalFields[] = {"REGHOURS", "OVRHOURS", "PREMHOURS", "GROSS", "FICA", "FEDUN",
                                       "STUN",     "WC",       "UNION",     "LIAB",  "TOTAL"};
// What the employee figures bands show of a check beyond the figures.
constexpr const char* CheckHeadFields[] = {"EMPLOYEEID", "FULLNAME", "SDILABEL"};

// What the sort of the checks needs: the three names as keys and the id that is handed on.
struct PRCheckRow {
    std::string last, first, middle;
    std::uint32_t transId;
};

} // namespace

// Serves both the categories, which take in detail lines, and the grand totals, which take in
// whole checks. A new figure has to be added here as well, or it would stay 0 in those sums.
void PayrollDetailTotals::add(const PayrollDetailTotals& other)
{
    regularHours = regularHours + other.regularHours;
    overtimeHours = overtimeHours + other.overtimeHours;
    premiumHours = premiumHours + other.premiumHours;
    gross = gross + other.gross;
    fica = fica + other.fica;
    federalUnemployment = federalUnemployment + other.federalUnemployment;
    stateUnemployment = stateUnemployment + other.stateUnemployment;
    workersComp = workersComp + other.workersComp;
    unionFringe = unionFringe + other.unionFringe;
    liability = liability + other.liability;
    total = total + other.total;
}

// Sums the employee figures of the checks for the grand section. The year to date is added per
// check, so an employee with two checks brings it in twice.
void PayrollCheckListing::EmployeeFigures::add(const EmployeeFigures& other)
{
    gross = gross + other.gross;
    ytdGross = ytdGross + other.ytdGross;
    otherIncome = otherIncome + other.otherIncome;
    taxable = taxable + other.taxable;
    federal = federal + other.federal;
    socialSecurity = socialSecurity + other.socialSecurity;
    medicare = medicare + other.medicare;
    tierTwo = tierTwo + other.tierTwo;
    state = state + other.state;
    local = local + other.local;
    sdi = sdi + other.sdi;
    netPay = netPay + other.netPay;
    tips = tips + other.tips;
}

std::vector<std::uint32_t> payrollJournalChecks(const PayrollJournalRows& journalRows)
{
    std::vector<PRCheckRow> rows;
    for (const data::PRTRANS::Record& check : journalRows.checks()) {
        // A check whose employee is not on file keeps blank names and so comes before the named
        // ones; it is not dropped.
        PRCheckRow row{"", "", "", check.TransID};
        if (const data::PREMP::Record* employee = journalRows.employee(check.EmployeeID)) {
            row.last = employee->LastName.str();
            row.first = employee->FirstName.str();
            row.middle = employee->Middle.str();
        }
        rows.push_back(std::move(row));
    }
    // The order of the posted-journal key first, then the names.
    std::sort(rows.begin(), rows.end(), [](const PRCheckRow& a, const PRCheckRow& b) { return a.transId < b.transId; });
    // The sort is stable, so checks with equal names keep the id order made above: 118 comes
    // before 120 for the same person. Last name decides first, then first name, then middle name,
    // compared by character code.
    std::stable_sort(rows.begin(), rows.end(), [](const PRCheckRow& a, const PRCheckRow& b) {
        return std::tie(a.last, a.first, a.middle) < std::tie(b.last, b.first, b.middle);
    });
    std::vector<std::uint32_t> ids;
    for (const PRCheckRow& row : rows)
        ids.push_back(row.transId);
    return ids;
}

std::string payrollDistributionText(data::Session& session, const std::string& type, const std::string& account,
                                    const std::string& job, const std::string& costCode,
                                    const std::string& changeOrder, const std::string& equipment,
                                    const std::string& costCategory)
{
    // Takes the company row as it stands in the SYSTEMS buffer without reading it; readSettings()
    // has filled or cleared it for the listing.
    const data::SYSTEMS::Record& company = session.access<data::SYSTEMS>().rec();
    std::string text;
    if (type == "Job") {
        // Padding to 14 characters makes both cuts below valid for a short code. The first ten
        // places hold the code, of which COSTCODELEN are used, and the last four follow directly.
        // With a length of 4, "0100" in the first part and "L" at the eleventh place become
        // "0100L".
        const std::string code = String<14>(costCode).padded();
        const int length = std::clamp<int>(session.globals().COSTCODELEN, 0, 10);
        const std::string codeText = clip(code.substr(0, static_cast<std::size_t>(length)) + code.substr(10, 4));
        std::string title;
        // An empty code is kept out of the comparison, since it would otherwise equal a company
        // code that is not filled in and get its title. Of equal company codes the first in the
        // order vacation, sick, pension wins.
        if (!codeText.empty() && codeText == clip(company.VacationCostCode.str()))
            title = company.VACATIONTITLE.str();
        else if (!codeText.empty() && codeText == clip(company.SickCostCode.str()))
            title = company.SICKTITLE.str();
        else if (!codeText.empty() && codeText == clip(company.PensionCostCode.str()))
            title = company.PENSIONTITLE.str();
        // Empty parts still leave their joining blanks. The one in front, as when there is no
        // title, and those at the end are removed at the return.
        text = prClipped(title) + " " + prClipped(job) + " " + codeText + " " + prClipped(changeOrder);
    } else if (type == "G/L Account") {
        const std::string number = prClipped(account);
        std::string title;
        // True when the account is one of the two given; an empty account matches neither, even
        // where the company has left its accounts blank.
        const auto matches = [&](const auto& first, const auto& second) {
            return !number.empty() && (number == clip(first.str()) || number == clip(second.str()));
        };
        if (matches(company.VacationAccount, company.VacationAccount2))
            title = prClipped(company.VACATIONTITLE.str()) + " ";
        else if (matches(company.SickAccount, company.SickAccount2))
            title = prClipped(company.SICKTITLE.str()) + " ";
        else if (matches(company.PensionAccount, company.PensionAccount2))
            title = prClipped(company.PENSIONTITLE.str()) + " ";
        text = title + number + "A";
    } else if (type == "Equipment") {
        text = prClipped(equipment) + " " + costCategory;
    } else if (type == "Inventory") {
        text = "Inventory " + prClipped(account) + "A";
    }
    // Leading blanks go before the cut to 25 characters, so they take no room from the text. An
    // unknown type has no text and gives an empty string.
    return clip(String<25>(prWithoutLeadingBlanks(text)).str());
}

std::string workersCompCodeRate(const std::string& code, double rate, bool perHour)
{
    if (rate == 0)
        return "(" + prClipped(code) + ")";
    if (perHour)
        return "(" + prClipped(code) + " - $" + prPlainNumber(rate) + ")";
    return "(" + prClipped(code) + " - " + prPlainNumber(rate) + "%)";
}

PayrollCheckListing::PayrollCheckListing(report::Report& page, data::Session& session, bool combined,
                                         PayrollJournalRows& rows)
    : page_(page), session_(session), combined_(combined), rows_(rows)
{
    // The settings come first, because applyLabels() decides by the premium, country and railroad
    // flags. Both reach for controls of the page, so its bands have to be declared before the
    // listing is made.
    readSettings();
    applyLabels();
}

void PayrollCheckListing::readSettings()
{
    data::Table<data::SYSTEMS>& systems = session_.access<data::SYSTEMS>();
    // A failed read does not stop the report: the cleared row turns summary, premium columns and
    // railroad labels off and leaves the time-off titles blank.
    if (ReadSystemsRecord(session_) != 0)
        systems.clear();
    const data::SYSTEMS::Record& company = systems.rec();
    summary_ = company.PRDetailSummary != 0;
    premium_ = company.PRPremiumHoursColumns != 0;
    canada_ = session_.globals().COUNTRY == "Canada";
    // Canada takes precedence, so the two sets of labels in applyLabels() cannot both apply.
    railroad_ = !canada_ && company.RailroadRetirement == 1;
    page_.control(payrollDetailCell("TIMEOFF", "VACATIONTITLE")).setText(company.VACATIONTITLE.str());
    page_.control(payrollDetailCell("TIMEOFF", "SICKTITLE")).setText(company.SICKTITLE.str());
    page_.control(payrollDetailCell("TIMEOFF", "PENSIONTITLE")).setText(company.PENSIONTITLE.str());
}

// With premium columns "PRDETAIL" becomes "PRDETAILPREM". Pass just names of bands that are
// declared in both forms; SUMEMP, for one, is printed under its plain name.
std::string PayrollCheckListing::band(const char* name) const
{
    return premium_ ? std::string(name) + "PREM" : std::string(name);
}

// Looks up the controls of a detail band once and keeps them for its later lines. A field the band
// lacks stays in the list as null, which keeps each PRLineField value pointing at its own control.
const std::vector<report::ReportControl*>& PayrollCheckListing::lineControls(const std::string& bandName)
{
    auto [entry, added] = lineControls_.try_emplace(bandName);
    if (added)
        for (const char* field : PRLineFieldNames)
            entry->second.push_back(page_.layout().findControl(payrollDetailCell(bandName, field)));
    return entry->second;
}

// Like lineControls(), for any other list of fields. The address of the array is part of the key,
// so pass one of the constant arrays above and not a local one. Whether the fields are optional is
// not part of the key: the first call for a band, array and prefix settles it.
template <std::size_t Count>
const std::vector<report::ReportControl*>& PayrollCheckListing::fieldControls(const std::string& band,
                                                                             const char* const (&fields)[Count],
                                                                             const char* prefix, bool optional)
{
    auto [entry, added] = fieldControls_.try_emplace({band, static_cast<const void*>(fields), prefix});
    if (added)
        for (const char* field : fields) {
            const std::string name = payrollDetailCell(band, std::string(prefix) + field);
            // An optional field that is not found is kept as null, so the caller has to test
            // before it sets a value, as setTotals() does.
            entry->second.push_back(optional ? page_.layout().findControl(name) : &page_.control(name));
        }
    return entry->second;
}

// Converts a rate to three places unless it equals the last one in the same slot, as it often does
// from line to line. The reference points into the slot and shows another value after the next
// call with a different rate.
const Decimal& PayrollCheckListing::shownRate(ShownRate& kept, double rate)
{
    // Comparing the bits is an exact test that also holds for a value that is not a number. Zero
    // and negative zero count as different, which costs no more than a second conversion.
    const auto bits = std::bit_cast<std::uint64_t>(rate);
    if (!kept.made || kept.bits != bits) {
        kept.shown = Decimal::fromDouble(rate, 3);
        kept.bits = bits;
        kept.made = true;
    }
    return kept.shown;
}

const std::string& PayrollCheckListing::shownCodeRate(ShownCodeRate& kept, const std::string& code, double rate,
                                                      bool perHour)
{
    const auto bits = std::bit_cast<std::uint64_t>(rate);
    // All three inputs are compared. Leaving out perHour would show "%" for a line whose state
    // charges by the hour when code and rate are those of the line before.
    if (!kept.made || kept.bits != bits || kept.perHour != perHour || kept.code != code) {
        kept.shown = workersCompCodeRate(code, rate, perHour);
        kept.code = code;
        kept.bits = bits;
        kept.perHour = perHour;
        kept.made = true;
    }
    return kept.shown;
}

// Fits the fixed layout to the company once, before the first check. Labels and visibility set
// here hold for the whole report, apart from the tips label, which setEmployeeFigures() switches.
void PayrollCheckListing::applyLabels()
{
    const auto label = [this](const char* band, const char* control, const char* text) {
        page_.control(payrollDetailCell(band, control)).setText(text);
    };
    const auto show = [this](const char* band, const char* control, bool visible) {
        page_.setVisible(payrollDetailCell(band, control), visible);
    };
    // The summary block has no second band for premium hours, so its fields are hidden or shown
    // here instead of being chosen through band().
    show("SUMEMP", "PREMHRSLABEL", premium_);
    show("SUMEMP", "DETAILPREMHOURS", premium_);
    show("SUMEMP", "T2LABEL", railroad_);
    show("SUMEMP", "T2WITHHELD", railroad_);
    const char* headings[] = {"PRDETAILHEADING", "PRDETAILHEADINGPREM", "GRANDPRDETAILHEADING", "GRANDPRDETAILHEADINGPREM"};
    // For Canada the withholding labels change and the unemployment columns disappear, in both
    // forms of the detail bands.
    if (canada_) {
        for (const char* figures : {"EMPLOYEE", "GRANDEMPLOYEE"}) {
            label(figures, "SSLABEL", "CPP");
            label(figures, "MCLABEL", "EI");
            label(figures, "STATELABEL", "Provincial");
        }
        for (const char* heading : headings)
            label(heading, "FICALABEL", "CPP/EI");
        for (const char* heading : {"GRANDPRDETAILHEADING", "GRANDPRDETAILHEADINGPREM"})
            label(heading, "STATELABEL", "Provincial");
        for (const char* heading : {"PRDETAILHEADING", "PRDETAILHEADINGPREM"})
            for (const char* control : {"UNEMPLABEL", "FEDLABEL", "STATELABEL", "CRAFTLABEL", "CODELABEL"})
                show(heading, control, false);
        // The taxable-other band is listed under two unlike names because the plain form ends in
        // BAND and the premium form in PREM, as printDetailLines() chooses them.
        for (const char* line : {"PRDETAIL", "SALARY", "TAXABLEOTHERBAND", "PRDETAILPREM", "SALARYPREM", "TAXABLEOTHERPREM"})
            for (const char* control : {"FEDUNEMPACCR", "STATEUNEMPACCR", "UNEMPSTATE"})
                show(line, control, false);
        for (const char* totals : {"PRDETAILTOTALS", "PRDETAILTOTALSPREM"})
            for (const char* control : {"DETAILFEDUN", "DETAILSTUN"})
                show(totals, control, false);
    } else if (railroad_) {
        for (const char* figures : {"EMPLOYEE", "GRANDEMPLOYEE"}) {
            label(figures, "SSLABEL", "Tier I");
            label(figures, "T2LABEL", "Tier II");
        }
        label("SUMEMP", "SSLABEL", "Tier I:");
        for (const char* heading : headings) {
            label(heading, "FICALABEL", "RR Tax");
            label(heading, "FEDLABEL", "RUIA");
        }
    }
}

// The pay year: the year of the posting period's start, one more for the pay month January.
void PayrollCheckListing::readPayYear(const data::PRTRANS::Record& check)
{
    // The year is found from the first check and kept, so all checks of one listing are measured
    // against the same year.
    if (payYearRead_)
        return;
    payYearRead_ = true;
    data::Table<data::GLFISCAL>& periods = session_.access<data::GLFISCAL>();
    Date start = 0;
    if (periods.tryOpen() == 0) {
        periods.clear();
        periods.rec().FiscalPeriod = check.FPPosted;
        if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0)
            start = periods.rec().StartDate;
    }
    // When the table does not open or the period is not on file, start stays 0 and the year is
    // what BILLABLE alone holds. A period that starts in 2023 with BILLABLE 1 gives 2024.
    payYear_ = (start == 0 ? 0 : yearOf(start)) + session_.globals().BILLABLE;
}

// Collects the withholdings and pay of a check, and as a side effect has the pay year read with
// the first check.
PayrollCheckListing::EmployeeFigures PayrollCheckListing::checkFigures(const data::PRTRANS::Record& check)
{
    EmployeeFigures figures;
    figures.gross = Decimal(check.GROSSPAY);
    figures.otherIncome = Decimal(check.NONTAXPAY);
    figures.taxable = Decimal(check.FEDWAGES);
    figures.federal = Decimal(check.FEDERAL);
    figures.socialSecurity = Decimal(check.SSWITHHELD);
    figures.medicare = Decimal(check.MCWITHHELD);
    figures.tierTwo = Decimal(check.T2WITHHELD);
    figures.state = Decimal(check.State);
    figures.local = Decimal(check.Local);
    figures.sdi = Decimal(check.SDIWH);
    figures.netPay = Decimal(check.NETPAY);
    figures.tips = Decimal(check.REPORTEDTIPS);
    // The year to date from the prior figures; a year not on file counts 0.
    readPayYear(check);
    if (const data::PRPRIOR::Record* prior = rows_.priorYear(check.EmployeeID, static_cast<std::int16_t>(payYear_)))
        figures.ytdGross = Decimal(prior->YTDFEDGROSS);
    // A check without a number adds its own gross to the year to date: 10,000.00 on file and a
    // gross of 800.00 show 10,800.00. A numbered check shows the figure on file unchanged.
    if (check.CHECKNO.empty())
        figures.ytdGross = figures.ytdGross + figures.gross;
    return figures;
}

void PayrollCheckListing::setEmployeeFigures(const char* bandName, const EmployeeFigures& figures)
{
    // The order has to be that of EmployeeFigureFields, where tips stand before net pay; two
    // swapped entries would print under each other's heading.
    const Decimal* values[] = {&figures.gross,   &figures.ytdGross,       &figures.otherIncome, &figures.taxable,
                               &figures.federal, &figures.socialSecurity, &figures.medicare,    &figures.tierTwo,
                               &figures.state,   &figures.local,          &figures.sdi,         &figures.tips,
                               &figures.netPay};
    const std::vector<report::ReportControl*>& controls = fieldControls(bandName, EmployeeFigureFields);
    for (std::size_t field = 0; field < controls.size(); ++field)
        controls[field]->setValue(*values[field]);
    // The label is switched both ways on each call, so a check with tips does not leave it visible
    // for the next one without.
    page_.setVisible(payrollDetailCell(bandName, "TIPSLABEL"), !figures.tips.isZero());
}

// Prints one check from its head to its closing rule and adds it to the grand sums. An id that is
// not among the rows prints nothing and is not counted.
void PayrollCheckListing::printCheck(std::uint32_t transId)
{
    const data::PRTRANS::Record* found = rows_.check(transId);
    if (found == nullptr)
        return;
    const data::PRTRANS::Record& check = *found;
    std::string fullName, taxState, compState;
    if (const data::PREMP::Record* employee = rows_.employee(check.EmployeeID)) {
        fullName = employee->FullName.str();
        taxState = employee->TAXSTATE.str();
        compState = employee->WCOMPSTATE.str();
    }
    // The sums the methods below add to are emptied here; otherwise this check would also show the
    // deductions, fringes and hours of the one before.
    deductionAmount_ = matchAmount_ = fringeAmount_ = Decimal();
    check_ = {};
    const EmployeeFigures figures = checkFigures(check);
    grandEmployee_.add(figures);
    const bool sdi = !figures.sdi.isZero();
    for (const char* figuresBand : {"EMPLOYEE", "SUMEMP"}) {
        // The list follows CheckHeadFields: the id is at 0, the name at 1 and the insurance label
        // at 2. That label is blanked for a check without the withholding.
        const std::vector<report::ReportControl*>& head = fieldControls(figuresBand, CheckHeadFields);
        head[0]->setValue(Decimal(check.EmployeeID));
        head[1]->setText(String<30>(fullName).str());
        head[2]->setText(sdi ? "SDI:" : "");
    }
    page_.control(payrollDetailCell("EMPLOYEE", "TAXSTATE")).setText(taxState);
    page_.control(payrollDetailCell("EMPLOYEE", "WCOMPSTATE")).setText(compState);
    setEmployeeFigures("EMPLOYEE", figures);

    // The opening differs by mode: a combined report starts with a space, the separate full
    // listing with a thick line and a space, and the summary puts a thin line in place of the
    // employee band.
    if (combined_)
        page_.print("SPACE");
    if (summary_) {
        page_.print("LINE");
    } else {
        if (!combined_) {
            page_.print("THICKLINE");
            page_.print("SPACE");
        }
        page_.print("EMPLOYEE");
    }
    // These four run in summary mode too, since they fill the sums the summary block shows.
    // printSummaryBlock() and the totals band therefore have to come after them.
    printDeductions(check);
    printFringes(check);
    printTimeOff(check);
    printDetailLines(check);
    if (summary_) {
        printSummaryBlock(check, figures);
    } else {
        setTotals(band("PRDETAILTOTALS"), "DETAIL", check_);
        page_.print("TOTALINE");
        page_.print(band("PRDETAILTOTALS"));
        page_.print("SPACE");
    }
    // The check's totals are complete only after its detail lines, so they join the grand totals
    // here.
    grandDetail_.add(check_);
    if (combined_) {
        page_.print("SPACE");
        page_.print("AFTERTHICKLINE");
    }
    ++checksPrinted_;
}

// Groups the deductions of a check by number and adds the employee's insurance shares behind them.
// The amount and match sums are kept for the summary block even when no row is printed.
void PayrollCheckListing::printDeductions(const data::PRTRANS::Record& check)
{
    struct Deduction {
        std::uint16_t number = 0;
        Decimal amount, match;
    };
    std::map<std::string, Deduction> deductions; // in the text order of the numbers: 10 before 2
    for (const data::PRTDED::Record& row : rows_.deductions(check.TransID)) {
        deductionAmount_ = deductionAmount_ + Decimal(row.Amount);
        matchAmount_ = matchAmount_ + Decimal(row.Match);
        // Rows with the same number fall into one entry: 30.00 and 20.00 under number 4 print as a
        // single 50.00.
        Deduction& entry = deductions[std::to_string(row.DedNumber)];
        entry.number = row.DedNumber;
        entry.amount = entry.amount + Decimal(row.Amount);
        entry.match = entry.match + Decimal(row.Match);
    }
    // The employee's shares of workers' compensation, unemployment and liability insurance.
    Decimal workersComp, unemployment, liability;
    for (const PayrollDetailLine& line : rows_.details(check.TransID)) {
        workersComp = workersComp + Decimal(line.WCEmple) + Decimal(line.AddWCEmple);
        unemployment = unemployment + Decimal(line.StateUnempWith);
        liability = liability + Decimal(line.LBEmple);
    }
    bool headerPrinted = false;
    const auto printRow = [&](const std::string& description, const Decimal& amount, const Decimal& match) {
        // In summary mode the row is skipped here, after its amount has been counted by the code
        // around it.
        if (summary_)
            return;
        // The header waits for the first row, so a check without deductions prints no empty
        // heading.
        if (!headerPrinted) {
            page_.print("LINE");
            page_.print("DEDUCTIONHEADER");
            headerPrinted = true;
        }
        page_.control(payrollDetailCell("DEDUCTIONS", "DEDID")).setText(description);
        page_.control(payrollDetailCell("DEDUCTIONS", "AMOUNT")).setValue(amount);
        page_.control(payrollDetailCell("DEDUCTIONS", "MATCH")).setValue(match);
        page_.print("DEDUCTIONS");
    };
    for (const auto& [text, entry] : deductions) {
        // A number without a definition still prints its amounts, under a blank description, so
        // the rows agree with the sum.
        const data::PRDED::Record* definition = rows_.deduction(entry.number);
        printRow(definition != nullptr ? definition->DESCRIPTION.str() : std::string(), entry.amount, entry.match);
    }
    const std::pair<const char*, Decimal> shares[] = {{"Workers Comp Deduction", workersComp},
                                                      {"Unemployment Deduction", unemployment},
                                                      {"Liability Ins. Deduction", liability}};
    // A share of zero gets no row. One that is not zero counts as a deduction without an employer
    // match: deductions of 50.00 and a workers' compensation share of 3.25 make 53.25.
    for (const auto& [description, amount] : shares) {
        if (amount.isZero())
            continue;
        deductionAmount_ = deductionAmount_ + amount;
        printRow(description, amount, Decimal());
    }
    if (!summary_ && !combined_)
        page_.print("LINE");
}

// Sums the union fringes of a check by id and prints a row for each. As with the deductions, the
// keys are texts, so id 10 comes before id 2.
void PayrollCheckListing::printFringes(const data::PRTRANS::Record& check)
{
    struct Fringe {
        std::int16_t id = 0;
        Decimal amount;
    };
    std::map<std::string, Fringe> fringes;
    std::map<std::int16_t, std::string> descriptions;
    for (const data::PRUNTRAN::Record& row : rows_.unionFringes(check.TransID)) {
        // This description stays when the fringe id has no definition on file; the amount is
        // counted all the same.
        std::string description = "Cash Fringe";
        if (const data::PRFRINGE::Record* definition = rows_.fringe(row.FringeID)) {
            // A fringe of this type is left out before anything is added, so it appears neither in
            // the rows nor in the fringe amount of the summary block.
            if (definition->Type == "Employee")
                continue;
            description = definition->Description.str();
        }
        fringeAmount_ = fringeAmount_ + Decimal(row.Amount);
        Fringe& entry = fringes[std::to_string(row.FringeID)];
        entry.id = row.FringeID;
        entry.amount = entry.amount + Decimal(row.Amount);
        descriptions[row.FringeID] = description;
    }
    // The sum is done at this point, so the summary block has its fringe amount although no row is
    // printed.
    if (summary_)
        return;
    bool headerPrinted = false;
    for (const auto& [text, entry] : fringes) {
        if (!headerPrinted) {
            page_.print("LINE");
            page_.print("FRINGEHEADER");
            headerPrinted = true;
        }
        page_.control(payrollDetailCell("FRINGES", "FRINGEDESCRIPTION")).setText(descriptions[entry.id]);
        page_.control(payrollDetailCell("FRINGES", "AMOUNT")).setValue(entry.amount);
        page_.print("FRINGES");
    }
    page_.print("LINE");
}

// Prints the accrued, taken and paid time off in one band, in summary mode as well, and leaves the
// band out when all nine figures are zero.
void PayrollCheckListing::printTimeOff(const data::PRTRANS::Record& check)
{
    const Decimal figures[] = {Decimal(check.VACATIONACCRUED), Decimal(check.SICKPAYACCRUED),
                               Decimal(check.PENSIONACCRUED),  Decimal(check.VACATIONHOURS),
                               Decimal(check.SICKHOURS),       Decimal(check.PENSIONHOURS),
                               Decimal(check.VACATIONPAY),     Decimal(check.SICKPAY),
                               Decimal(check.PENSIONPAY)};
    const std::vector<report::ReportControl*>& controls = fieldControls("TIMEOFF", TimeOffFields);
    bool any = false;
    // All controls are set before the decision to print, which clears what an earlier check left
    // in them. The figures stand in the order of TimeOffFields.
    for (std::size_t field = 0; field < controls.size(); ++field) {
        controls[field]->setValue(figures[field]);
        any = any || !figures[field].isZero();
    }
    if (!any)
        return;
    page_.print("TIMEOFF");
    page_.print("LINE");
}

void PayrollCheckListing::printDetailLines(const data::PRTRANS::Record& check)
{
    if (!summary_)
        page_.print(band("PRDETAILHEADING"));
    // The check's lines of its own employee in the order of the payroll detail key: employee,
    // check, detail id.
    std::vector<const PayrollDetailLine*> checkLines;
    // The list holds pointers to the rows and no copies, so those rows have to stay in place until
    // the loop below has ended.
    for (const PayrollDetailLine& line : rows_.details(check.TransID))
        if (line.EmployeeID == static_cast<std::int32_t>(check.EmployeeID))
            checkLines.push_back(&line);
    std::stable_sort(checkLines.begin(), checkLines.end(),
                     [](const PayrollDetailLine* a, const PayrollDetailLine* b) {
                         return a->DetailID < b->DetailID;
                     });
    // An empty state matches this starting value, so it is not looked up and its rate is shown as
    // a percentage.
    std::string stateRead;
    bool perHour = false;
    for (const PayrollDetailLine* read : checkLines) {
        const PayrollDetailLine& line = *read;
        PayrollDetailTotals figures;
        figures.regularHours = Decimal(line.REGHOURS);
        figures.overtimeHours = Decimal(line.OVTHOURS);
        figures.premiumHours = Decimal(line.PREMIUMHOURS);
        // Without premium columns the premium hours move into overtime, so none vanish from the
        // sums: 4.00 overtime and 2.00 premium hours show as 6.00 overtime hours.
        if (!premium_) {
            figures.overtimeHours = figures.overtimeHours + figures.premiumHours;
            figures.premiumHours = Decimal();
        }
        // The three amounts are added first and rounded once: 12.404 and 2.904 make 15.308 and
        // show as 15.31, where rounding each would show 15.30.
        figures.fica = prCents(Decimal::fromDouble(line.SocialSecurity) + Decimal::fromDouble(line.EmployerMedicare) +
                             Decimal(line.TierII));
        figures.federalUnemployment = Decimal(line.FEDUNEMPACCR);
        figures.stateUnemployment = Decimal(line.STATEUNEMPACCR);
        figures.workersComp = Decimal(line.WorkComp) + Decimal(line.AddWCEmplr);
        figures.unionFringe = Decimal(line.FRTOTAL);
        figures.liability = Decimal(line.LBEMPLR);
        // The employer's match counts in the total but has no figure of its own, so the total can
        // be larger than the sum of the columns before it.
        figures.total = figures.fica + figures.federalUnemployment + figures.stateUnemployment + figures.workersComp +
                        figures.unionFringe + figures.liability + Decimal(line.Match);
        const Decimal amount = Decimal(line.AMOUNT);
        figures.gross = amount;
        // The category takes the line before the gross of a deduction is cleared. A deduction of
        // 50.00 thus counts in its category's amount but not in the gross of the check or the
        // grand totals.
        categories_[prCategoryOf(clip(line.DetailType.str()))].add(figures);
        if (line.RecordType == DeductionLine)
            figures.gross = Decimal();
        check_.add(figures);
        // The sums have the line by now; the rest of the loop is about printing it.
        if (summary_)
            continue;

        const char* kind = nullptr;
        switch (line.RecordType) {
        case HourlyLine:
        case HourlyLineToo:
            kind = "PRDETAIL";
            break;
        case TaxableOtherLine:
            // band() adds PREM to the first name, which gives TAXABLEOTHERPREM; the second is
            // already the full name of the plain band.
            kind = premium_ ? "TAXABLEOTHER" : "TAXABLEOTHERBAND";
            break;
        case OtherPayLine:
            kind = "OTHERPAY";
            break;
        case DeductionLine:
            kind = "DEDUCTION";
            break;
        case SalaryLine:
            kind = "SALARY";
            break;
        default:
            // A line of another type prints nothing, yet its figures are already in the check and
            // category sums.
            continue;
        }
        const std::string lineBand = band(kind);
        // The state is looked up when it differs from that of the line before, so a run of lines
        // from one state costs a single lookup. A state not on file gives a percentage.
        if (line.WCState.str() != stateRead) {
            stateRead = line.WCState.str();
            const data::PRSTATE::Record* state = rows_.state(stateRead);
            perHour = state != nullptr && state->WCMethod >= PerHourRateMethod;
        }
        const std::vector<report::ReportControl*>& controls = lineControls(lineBand);
        // The bands do not all have the same fields, so a value whose control is null is dropped.
        // This lets one list of assignments serve each kind of line.
        const auto text = [&](PRLineField field, const std::string& value) {
            if (report::ReportControl* control = controls[field])
                control->setText(value);
        };
        const auto number = [&](PRLineField field, const Decimal& value) {
            if (report::ReportControl* control = controls[field])
                control->setValue(value);
        };
        text(ShortDateField, prShortDate(line.Date));
        text(JobOrAccountField,
             payrollDistributionText(session_, clip(line.DetailType.str()), line.AccountNumber.str(), line.JobID.str(),
                                     line.CodeTypeGroup.str(), line.COID.str(), line.EquipmentID.str(),
                                     line.CostCategory.str()));
        number(RegularHoursField, figures.regularHours);
        // Regular, overtime and premium rates have a slot each; sharing one would convert anew at
        // nearly each call, as the three usually differ.
        number(RegularRateField, shownRate(regularRate_, line.REGRATE));
        number(OvertimeHoursField, figures.overtimeHours);
        number(OvertimeRateField, shownRate(overtimeRate_, line.OVTRATE));
        number(PremiumHoursField, figures.premiumHours);
        number(PremiumRateField, shownRate(premiumRate_, line.PREMIUMRATE));
        // The line's own amount is shown, not figures.gross, which is zero for a deduction line by
        // now.
        number(AmountField, amount);
        text(DescriptionField, line.DESCRIPTION.str());
        text(StateField, line.State.str());
        text(UnemploymentStateField, line.UnempState.str());
        number(FicaField, figures.fica);
        number(FederalUnemploymentField, figures.federalUnemployment);
        number(StateUnemploymentField, figures.stateUnemployment);
        number(WorkersCompField, figures.workersComp);
        text(WorkersCompCodeRateField, shownCodeRate(workersCompRate_, line.WCID.str(), line.WCEmplrRate, perHour));
        number(FringeTableField, Decimal(line.FRTABLE));
        number(FringeTotalField, figures.unionFringe);
        number(LiabilityField, figures.liability);
        text(CertifiedIdField, line.CERTID.str());
        number(NetDetailField, figures.total);
        page_.print(lineBand);
    }
}

// Fills a totals band from the sums, in the order of TotalFields. The prefix makes the control
// names: "DETAIL" and "FEDUN" give DETAILFEDUN, "GRAND" and "FEDUN" give GRANDFEDUN.
void PayrollCheckListing::setTotals(const std::string& bandName, const char* prefix, const PayrollDetailTotals& totals)
{
    const Decimal* values[] = {&totals.regularHours, &totals.overtimeHours,     &totals.premiumHours,
                               &totals.gross,        &totals.fica,              &totals.federalUnemployment,
                               &totals.stateUnemployment, &totals.workersComp, &totals.unionFringe,
                               &totals.liability,    &totals.total};
    // The fields are optional here, so a totals band without premium hours, for example, can use
    // the same list.
    const std::vector<report::ReportControl*>& controls = fieldControls(bandName, TotalFields, prefix, true);
    for (std::size_t field = 0; field < controls.size(); ++field)
        if (report::ReportControl* control = controls[field])
            control->setValue(*values[field]);
}

// Puts a whole check into one band: the withholdings from figures, the deduction and fringe sums
// the earlier steps gathered, and the employer's costs and hours from check_. The head fields were
// already set by printCheck().
void PayrollCheckListing::printSummaryBlock(const data::PRTRANS::Record& check, const EmployeeFigures& figures)
{
    (void)check;
    const auto set = [&](const char* field, const Decimal& value) {
        page_.control(payrollDetailCell("SUMEMP", field)).setValue(value);
    };
    set("GROSSPAY", figures.gross);
    set("OTHERINCOME", figures.otherIncome);
    set("FEDWAGES", figures.taxable);
    set("FEDERAL", figures.federal);
    set("STATE", figures.state);
    set("LOCAL", figures.local);
    set("SDI", figures.sdi);
    set("SSWITHHELD", figures.socialSecurity);
    set("MCWITHHELD", figures.medicare);
    set("T2WITHHELD", figures.tierTwo);
    set("DEDUCTIONAMT", deductionAmount_);
    set("MATCHAMT", matchAmount_);
    set("FRINGAMT", fringeAmount_);
    set("DETAILFEDUN", check_.federalUnemployment);
    set("DETAILSTUN", check_.stateUnemployment);
    set("DETAILWC", check_.workersComp);
    set("DETAILLIAB", check_.liability);
    set("DETAILUNION", check_.unionFringe);
    set("DETAILREGHOURS", check_.regularHours);
    set("DETAILOVRHOURS", check_.overtimeHours);
    set("DETAILPREMHOURS", check_.premiumHours);
    set("NETPAY", figures.netPay);
    page_.print("SUMEMP");
}

// Prints the sums over the checks printed so far, so it belongs after the last printCheck(). It
// reads the sums and does not reset them.
void PayrollCheckListing::printGrandSection()
{
    page_.print(combined_ ? "SPACE" : "AFTERTHICKLINE");
    setEmployeeFigures("GRANDEMPLOYEE", grandEmployee_);
    page_.print("GRANDEMPLOYEE");
    page_.print(band("GRANDPRDETAILHEADING"));
    const std::string row = band("GRANDPRDETAIL");
    // One row is printed for each category that a detail line has counted in. Types that
    // prCategoryOf() does not know share the row with the blank label.
    for (const auto& [label, totals] : categories_) {
        const auto set = [&](const char* field, const Decimal& value) {
            page_.control(payrollDetailCell(row, field)).setValue(value);
        };
        page_.control(payrollDetailCell(row, "GRANDJOBORACCOUNT")).setText(label);
        set("GRANDREGHOURS", totals.regularHours);
        set("GRANDOVTHOURS", totals.overtimeHours);
        // The field for premium hours is asked for just when the premium form of the row is in
        // use.
        if (premium_)
            set("GRANDPREMHOURS", totals.premiumHours);
        set("GRANDAMOUNT", totals.gross);
        set("GRANDFICAACRUAL", totals.fica);
        set("GRANDFEDUNEMPACCR", totals.federalUnemployment);
        set("GRANDSTATEUNEMPACCR", totals.stateUnemployment);
        set("GRANDWORKERSCOMPCOMBINED", totals.workersComp);
        set("GRANDFRTOTAL", totals.unionFringe);
        set("GRANDLBEMPLR", totals.liability);
        set("GRANDNETDETAIL", totals.total);
        page_.print(row);
    }
    // The grand totals come from the checks and not from the category rows, so deduction amounts
    // are absent from this gross although they are part of the rows' amounts.
    setTotals(band("GRANDPRDETAILTOTALS"), "GRAND", grandDetail_);
    page_.print(band("GRANDPRDETAILTOTALS"));
    page_.print("THICKLINE");
}

} // namespace corlane::cormisc
