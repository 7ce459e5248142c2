/*
 * Supplies the page furniture and two decisions that depend on whether a payroll posting is
 * running. Header and footer are added while a layout is being built, and the colours are set
 * later on the finished page, where the pay-period line is found by its control name. POSTTYPE
 * then selects which journal is reported and which note replaces an empty report.
 */
#include "cormisc/postingreports/PayrollReportParts.h"

#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrimaryFileNote.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

namespace {

// The header starts at 450 and ends at 1300, 100 above the body; the body ends at 1400 + 8800 =
// 10200, 50 above the footer. A change to one of these has to keep the bands apart.
constexpr int PayrollHeaderHeight = 850;
constexpr int PayrollFooterTop = 10250;

} // namespace

void addPayrollReportHeader(report::ReportBuilder& builder, const std::string& title)
{
    builder.pageHeader({PayrollReportBody.x, 450, PayrollReportWidth, PayrollHeaderHeight});
    addTitleBlock(builder, {title, PayrollReportWidth, false});
    builder.string(PayPeriodControl, {0, 620, PayrollReportWidth, 200}).picture("s200").fontSize(9).center();
}

void addPayrollReportFooter(report::ReportBuilder& builder)
{
    addPageFooter(builder, {PayrollReportBody.x, PayrollFooterTop, PayrollReportWidth, 400});
}

void setPayrollReportColors(PostingReportFrame& frame)
{
    report::Report& page = frame.page();
    setPostingReportColors(page, frame.globals());
    // A layout without the pay-period control is accepted and just keeps its other colours.
    if (report::ReportControl* line = page.layout().findControl(PayPeriodControl))
        line->setColor(frame.globals().REPORTTITLECOLOR);
}

std::uint32_t payrollReportJournal(data::Session& session)
{
    if (session.globals().POSTTYPE == PostType::Payroll)
        return static_cast<std::uint32_t>(session.globals().LATESTJOURNALNO);
    data::Table<data::PRTRANS>& paychecks = session.access<data::PRTRANS>();
    if (paychecks.tryOpen() != 0 || paychecks.records() == 0)
        return 0;
    // This moves the paycheck table to its last row in TransID order, so a caller's own position
    // in that table is lost. A result of 0 means that no paycheck could be read.
    if (paychecks.last(data::PRTRANS::KeyTransID) != 0)
        return 0;
    return static_cast<std::uint32_t>(paychecks.rec().PostedJournalNo);
}

Message payrollEmptyReportMessage(PostingReportFrame& frame, const std::string& voidOnlyText)
{
    Message message;
    message.icon = MessageIcon::Information;
    message.buttons = frame.texts().buttonOk;
    if (frame.globals().POSTTYPE == PostType::Payroll) {
        message.caption = "Nothing to Report...";
        message.text = voidOnlyText;
        return message;
    }
    data::Table<data::PRTRANS>& paychecks = frame.session().access<data::PRTRANS>();
    message.caption = NothingToPrintCaption;
    // A table that does not open is reported like one with no paychecks.
    message.text = primaryFileNote(paychecks.tryOpen() == 0 ? paychecks.records() : 0);
    return message;
}

} // namespace corlane::cormisc
