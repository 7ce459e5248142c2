#include "cormisc/postingreports/PrintErrorLog.h"

#include "cormisc/postingreports/RunLogReading.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "framework/report/ReportBuilder.h"

#include <filesystem>
#include <vector>

namespace corlane::cormisc {

namespace {

report::Report errorLogLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintErrorLog").font({"Arial Narrow", 8}).body({500, 1300, 7500, 9000});
    builder.pageHeader({500, 500, 7500, 700})
        .caption("Posting Error Report", {0, 0, 7500, 300}).fontSize(14).bold().center()
        .string("COMPANYNAME", {0, 350, 5000, 250}).picture("s40").fontSize(10).bold()
        .string("REPORTRUNDATE", {5500, 350, 900, 250}).picture("d1").right()
        .string("REPORTRUNTIME", {6500, 350, 1000, 250}).picture("t3").right();
    builder.detail("DETAIL", 170).text("CVL:Error", {0, 0, 7500, 170});
    builder.pageFooter({500, 10300, 7500, 200})
        .pageNumber("PageNumber", {6500, 0, 1000, 200}, "pPage: <<<#p").right()
        .string("REPORTFOOTERMESSAGE", {0, 0, 6000, 200}).picture("s100");
    return builder.build();
}

} // namespace

report::PageModel errorLogPages(data::Session& session)
{
    std::vector<RunLogLine> lines;
    readRunLog(session, lines); // a failed read has been shown; the lines read so far print
    report::Report page = errorLogLayout();
    const data::Globals& globals = session.globals();
    page.control("COMPANYNAME").setText(globals.COMPANYNAME.str());
    page.control("REPORTRUNDATE").setValue(Decimal(session.context().today()));
    page.control("REPORTRUNTIME").setValue(Decimal(session.context().clock()));
    page.control("REPORTFOOTERMESSAGE").setText(globals.REPORTFOOTERMESSAGE.str());
    for (const RunLogLine& line : lines) {
        setWrappedText(page, "DETAIL", "CVL:Error", line.text);
        page.print("DETAIL");
    }
    page.endReport();
    return page.takePages();
}

void PrintErrorLog(data::Session& session, PostingReportOutput* output)
{
    data::Globals& globals = session.globals();
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;
    globals.PDFFILENAME = (std::filesystem::path(globals.PDFPATH.str()) / "Posting Error Log.pdf").string();
    globals.EMAILME = 0;

    const report::PageModel pages = errorLogPages(session);
    session.thread().GLOBALRESPONSE = data::RequestCompleted;
    if (pages.empty()) {
        Message message;
        message.text = "The primary file has no records!";
        message.caption = "Nothing to Print...";
        message.icon = MessageIcon::Information;
        message.buttons = "&Ok";
        session.context().messages().ask(message);
        return;
    }
    if (output != nullptr)
        output->deliver(pages, {"PrintErrorLog", true});
}

} // namespace corlane::cormisc
