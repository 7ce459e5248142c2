#include "cormisc/postingreports/PrintACH.h"

#include "cormisc/posting/PostingPdfNames.h"
#include "cormisc/postingreports/PostingReportPdf.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/POST3.h"
#include "framework/report/ReportBuilder.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace {

report::Report achLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintACH").font({"Arial Narrow", 8}).body({500, 1200, 7500, 9000});
    builder.pageHeader({500, 500, 7500, 600})
        .string("COMPANYNAME", {0, 0, 7500, 300}).picture("s40").fontSize(14).bold().center()
        .caption("Direct Deposit File", {0, 350, 7500, 220}).fontSize(10).bold().center();
    builder.detail("DETAIL", 170).string("P3:StringField", {0, 0, 7500, 170}).picture("s94");
    builder.pageFooter({500, 10300, 7500, 200})
        .pageNumber("PageNumber", {6500, 0, 1000, 200}, "pPage: <<<#p").right();
    return builder.build();
}

} // namespace

PostingStepResult PrintACH(data::Session& session)
{
    data::Globals& globals = session.globals();
    if (globals.CONFIRMATIONNO.empty())
        return {};
    data::TextTable file(data::POST3::def(), std::filesystem::path(globals.DATAPATH.str()) / "Post3.TXT");
    report::Report page = achLayout();
    page.control("COMPANYNAME").setText(globals.COMPANYNAME.str());

    int code = file.open(data::TextAccess::Read);
    while (code == 0 && (code = file.next()) == 0) {
        page.control("P3:StringField").setText(file.field().str());
        page.print("DETAIL");
    }
    file.close();
    if (code != data::ErrorCode::RecordNotAvailable)
        return {code, "Post3 Read Error" + std::to_string(code) + ", PrintACH"};

    page.endReport();
    const report::PageModel pages = page.takePages();
    if (pages.empty())
        return {};
    globals.PDFFILENAME = postingReportPdf(globals.PDFPATH.str(), globals.CONFIRMATIONNO, 4).string();
    globals.EMAILME = 0;
    return writePostingReportPdf(pages, globals.PDFFILENAME.str());
}

} // namespace corlane::cormisc
