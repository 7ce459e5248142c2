// Every text of every posting report fits its control: a caption as it reads, a number, date,
// time or page number at the widest its picture prints, a text at the widest its data takes.
// The report engine cuts a text at its control's width, so a control narrower than its text
// prints "Perio" for "Period" and "JAN2" for "JAN27".

#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/postingreports/PrintEQGLPosting.h"
#include "cormisc/postingreports/PrintEQLogPostingReports.h"
#include "cormisc/postingreports/PrintEQPosting.h"
#include "cormisc/postingreports/PrintErrorLog.h"
#include "cormisc/postingreports/PrintGLPosting.h"
#include "cormisc/postingreports/PrintINAdjustPost.h"
#include "cormisc/postingreports/PrintINVAdjustmentPostingReports.h"
#include "cormisc/postingreports/PrintINVGLPosting.h"
#include "cormisc/postingreports/PrintINVPickTicketPostingReports.h"
#include "cormisc/postingreports/PrintINVPost.h"
#include "cormisc/postingreports/PrintJobClosePosting.h"
#include "cormisc/postingreports/UndoReportLayout.h"

#include "framework/report/ReportFonts.h"
#include "framework/report/TextFit.h"
#include "runtime/Dates.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// ---- The widest texts of the data -------------------------------------------------------------

std::string digits(int count) { return std::string(static_cast<std::size_t>(count), '8'); }

// `count` capital letters, A to Z and on again: codes, ids and names kept in capitals.
std::string capitals(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('A' + i % 26);
    return text;
}

// A fiscal period's label: the month's three letters and the year's two digits.
std::vector<std::string> periodLabels()
{
    std::vector<std::string> labels;
    for (const char* month : {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"})
        labels.push_back(std::string(month) + "27");
    return labels;
}

// Every journal id with a journal number and a line number at their fields' widths (7 and 5
// digits).
std::vector<std::string> journalTexts()
{
    std::vector<std::string> texts;
    for (const char* journal : {"G/J", "A/P", "A/R", "P/R", "E/C", "J/C", "INV", "C/S"})
        texts.push_back(std::string(journal) + " " + digits(7) + "-" + digits(5));
    return texts;
}

// The texts whose width their picture does not bound: what each control shows at its widest.
// Built texts take the shape of the demonstration company's rows.
std::map<std::string, std::vector<std::string>> widestTexts()
{
    return {
        {"COMPANYNAME", {capitals(40)}},
        {"USERID", {capitals(3)}},
        {"LOCALCONFIRMATION", {"PRE-" + capitals(5), capitals(9)}},
        {"REPORTFOOTERMESSAGE", {capitals(100)}},
        {"GLT:AccountNumber", {digits(12)}},
        {"EQL:GLAccount", {digits(12)}},
        {"GLT:FISCALPERIODLABEL", periodLabels()},
        {"JOURNALSTRING", journalTexts()},
        // The column the description leaves to the check number holds nine digits.
        {"GLT:CheckNo", {digits(9)}},
        // A job line with a group and a change order, an equipment line, a line of neither.
        {"SUBSIDIARY", {"J 2701 03-300MA CO-001", "E EX-220 REPAIRS", "E " + capitals(10) + " .R", "None"}},
        {"GLT:SubsidiaryCode", {jobCostRecordId("2701", "03-300", "M", "A"), jobCostRecordId("2603", "0000000000", "", "")}},
        {"EQL:EquipmentID", {capitals(10)}},
        {"EQL:LOCATION", {capitals(5)}},
        {"JOBIDANDCOSTCODE", {"Job: 2701 03-300 CO-001", "EX-220 HAULING", "Maintenance: " + capitals(10)}},
        {"OUTOFBALANCEMESSAGE",
         {"This is an Out of Balance Posting. The system has compensated by adding a transaction to the Missing "
          "Accounts account. If you wish to rectify the situation, please click the 'Undo' button."}},
        // The inventory reports: tickets, items, units, serial numbers as the demonstration
        // company numbers them, and the sources and destinations of a line at their 20 characters.
        {"INT:TICKETNUMBER", {capitals(10)}},
        {"INTD:ItemID", {capitals(25)}},
        {"INM:ItemID", {capitals(25)}},
        {"INM:UNIT", {capitals(8)}},
        {"QUEUSEDUNIT", {capitals(5)}},
        {"ONHANDUNIT", {capitals(5)}},
        {"SERIALNUMBER", {"SN-" + digits(12)}},
        {"ITEMDESTINATION",
         {"Location MAIN A1", "Account 888888888888", "Acct: 888888888888", "2701 03-300MA CO-001", "EX-220 REPAIRS",
          "PUMP-KIT"}},
        {"ITEMSOURCE", {"Location MAIN A1", "Job 2701 03-300MA CO", "Equipment EX-220 REP", "Component Parts", "MAIN A1"}},
        {"ERRORMESSAGE", {capitals(50)}},
        // Each status block's confirmation number and user.
        {"UNDOHDR:ConfirmationNo", {capitals(9)}},
        {"FINISHHDR:ConfirmationNo", {capitals(9)}},
        {"FINISHWITHERRORSHDR:ConfirmationNo", {capitals(9)}},
        {"FINISHWITHWARNINGSHDR:ConfirmationNo", {capitals(9)}},
        {"UNDOHDR:UserID", {capitals(3)}},
        {"FINISHHDR:UserID", {capitals(3)}},
        {"FINISHWITHERRORSHDR:UserID", {capitals(3)}},
        {"FINISHWITHWARNINGSHDR:UserID", {capitals(3)}},
    };
}

// Free text (descriptions, comments, names) shows what its column holds; texts that wrap onto
// as many lines as they need; lines these reports leave blank.
const std::set<std::string>& unboundedTexts()
{
    static const std::set<std::string> controls{
        "DESCRIPTIONSTRING", "EQH:DESCRIPTION", "EQL:COMMENTS", "EMPLOYEEIDANDLASTNAME", "CVL:Error",
        "PER:Description",   "INT:DESCRIPTION", "INM:DESCRIPTION", "SUMMARYDESCRIPTION",
        "LIMITLINE1",        "LIMITLINE2",      "LIMITLINE3",   "LIMITLINE4",
        "LIMITLINE5",        "LIMITLINE6",      "LIMITLINE7",   "LIMITLINE8",           "LIMITLINE9",
        "LIMITLINE10",       "LIMITLINE11",     "LIMITLINE12"};
    return controls;
}

// The titles a report sets over its layout's own as it runs.
std::map<std::string, std::vector<std::string>> titlesSetAtRunTime()
{
    return {
        {"PrintJobClosePosting", {"General Ledger Summary of Job Re-Open Posting"}},
        {"PrintEQLogPostingReports", {"General Ledger Summary of Equipment Posting"}},
        {"PrintINVPickTicketPostingReports", {"General Ledger Summary of Inventory Posting"}},
        {"PrintINVAdjustmentPostingReports", {"General Ledger Summary of Inventory Adjustment Posting"}},
    };
}

// ---- The widest texts of the pictures ---------------------------------------------------------

double widthOf(const std::string& text, const report::ReportControl& control)
{
    const QFont font = report::reportFont(control.font());
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

std::string widestOf(const std::vector<std::string>& texts, const report::ReportControl& control)
{
    std::string widest;
    for (const std::string& text : texts)
        if (widest.empty() || widthOf(text, control) > widthOf(widest, control))
            widest = text;
    return widest;
}

// A number's picture at its widest: the most digits it prints without filling with '#', with
// a minus sign where it has one.
// Whole numbers held in a field narrower than their picture: a record id is a LONG, ten digits
// at the most, printed in thirteen places.
int digitsOfField(const report::ReportControl& control)
{
    return control.name() == "GLT:RecordID" ? 10 : 30;
}

std::string widestNumber(const Picture& picture, const report::ReportControl& control)
{
    std::vector<std::string> texts;
    std::string nines;
    for (int count = 1; count <= digitsOfField(control); ++count) {
        nines += '9';
        for (const std::string& value : {nines, "-" + nines}) {
            const std::string text = clip(left(picture.format(*Decimal::parse(value)), picture.width()));
            if (text.find('#') == std::string::npos)
                texts.push_back(text);
        }
    }
    return widestOf(texts, control);
}

std::string widestDate(const Picture& picture, const report::ReportControl& control)
{
    std::vector<std::string> texts;
    for (Date day = makeDate(1, 1, 1999); day <= makeDate(12, 31, 2000); ++day)
        texts.push_back(clip(left(picture.format(Decimal(day)), picture.width())));
    return widestOf(texts, control);
}

std::string widestTime(const Picture& picture, const report::ReportControl& control)
{
    constexpr int HundredthsPerMinute = 6000;
    std::vector<std::string> texts;
    for (int minute = 0; minute < 24 * 60; ++minute)
        texts.push_back(clip(left(picture.format(Decimal(minute * HundredthsPerMinute + 1)), picture.width())));
    return widestOf(texts, control);
}

// The widest text the control prints; empty when it cannot tell.
std::string widestTextOf(const report::ReportControl& control, const std::vector<std::string>& alsoShown)
{
    const Picture picture = Picture::parse(control.picture());
    if (!control.picture().empty()) {
        switch (picture.family()) {
        case Picture::Family::Number: return widestNumber(picture, control);
        case Picture::Family::Date: return widestDate(picture, control);
        case Picture::Family::Time: return widestTime(picture, control);
        default: break;
        }
    }
    std::vector<std::string> texts = alsoShown;
    const auto known = widestTexts();
    if (const auto found = known.find(control.name()); found != known.end())
        texts.insert(texts.end(), found->second.begin(), found->second.end());
    else if (control.picture().empty() || control.name().empty())
        texts.push_back(control.displayText()); // a caption, or a value fixed in the layout
    std::vector<std::string> shown;
    for (const std::string& text : texts) {
        report::ReportControl probe = control;
        probe.setText(text);
        shown.push_back(probe.displayText()); // through the control's picture, as printed
    }
    return widestOf(shown, control);
}

// ---- The reports ------------------------------------------------------------------------------

struct PostingReportLayout {
    const char* report;
    report::Report (*layout)();
};

void PrintTo(const PostingReportLayout& layout, std::ostream* out) { *out << layout.report; }

class PostingReportFit : public ::testing::TestWithParam<PostingReportLayout> {};

TEST_P(PostingReportFit, EveryTextFitsItsControl)
{
    report::Report page = GetParam().layout();
    const auto titles = titlesSetAtRunTime();
    const auto runTimeTitles = titles.find(GetParam().report);
    int checked = 0;
    for (const report::ReportControl* control : page.layout().controls()) {
        const report::ControlKind kind = control->kind();
        if (kind != report::ControlKind::String && kind != report::ControlKind::Text
            && kind != report::ControlKind::PageNumber)
            continue;
        if (unboundedTexts().count(control->name()) != 0)
            continue;
        std::vector<std::string> alsoShown;
        if (control->name() == "REPORTTITLE" && runTimeTitles != titles.end())
            alsoShown = runTimeTitles->second;
        const std::string text = widestTextOf(*control, alsoShown);
        const std::string name = control->name().empty() ? "caption \"" + text + "\"" : control->name();
        ASSERT_FALSE(text.empty()) << name << ": no widest text is known for it";
        ++checked;
        const QFont font = report::reportFont(control->font());
        const report::Rect place = control->rect();
        if (kind == report::ControlKind::Text) {
            const std::size_t lines = report::wrapToWidth(text, font, place.width).size();
            EXPECT_LE(static_cast<double>(lines) * report::lineHeight(font), place.height)
                << name << " does not hold \"" << text << "\" in its " << place.height << " thousandths";
            continue;
        }
        EXPECT_EQ(report::fitToWidth(text, font, place.width), text)
            << name << " cuts \"" << text << "\": " << widthOf(text, *control) << " wide in " << place.width;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PostingReportFit,
    ::testing::Values(PostingReportLayout{"PrintGLPosting", glPostingLayout},
                      PostingReportLayout{"PrintJobClosePosting", jobCloseReportLayout},
                      PostingReportLayout{"PrintEQPosting", usageLogJournalLayout},
                      PostingReportLayout{"PrintEQGLPosting", equipmentGLSummaryLayout},
                      PostingReportLayout{"PrintEQLogPostingReports", combinedEquipmentLayout},
                      PostingReportLayout{"PrintINVPost", inventoryDetailLayout},
                      PostingReportLayout{"PrintINVGLPosting", inventoryGLSummaryLayout},
                      PostingReportLayout{"PrintINAdjustPost", inventoryAdjustmentDetailLayout},
                      PostingReportLayout{"PrintINVPickTicketPostingReports", combinedPickTicketLayout},
                      PostingReportLayout{"PrintINVAdjustmentPostingReports", combinedAdjustmentLayout},
                      PostingReportLayout{"PrintErrorLog", errorLogLayout},
                      PostingReportLayout{"PrintUndoReport", undoReportLayout}),
    [](const ::testing::TestParamInfo<PostingReportLayout>& caseInfo) { return std::string(caseInfo.param.report); });

} // namespace
} // namespace corlane::cormisc
