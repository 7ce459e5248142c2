#include "cormisc/utilities/logtools/PrintACHFile.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/postingreports/PdfOnRequest.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrintACH.h"
#include "cormisc/utilities/logtools/DirectDepositLines.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr report::Rect AchFileBody{500, 1500, 7500, 8700};
constexpr int AchFileLineHeight = 150;
constexpr const char* AchFileLineControl = "PLD:DATASTRING";

report::Report achFileLayout()
{
    report::ReportBuilder builder;
    builder.font({"Arial Narrow", 8}).body(AchFileBody);
    builder.pageHeader({AchFileBody.x, 500, AchFileBody.width, 1000});
    addTitleBlock(builder, {ACHSummaryTitle, AchFileBody.width, false});
    builder.line("ACHFILETITLERULE", {0, 680, AchFileBody.width, 0})
        .caption(ACHSummaryHeading, {0, 760, AchFileBody.width, 180}).bold();
    // Courier: one width for every character, so that the record positions stand in columns.
    builder.detail("DETAIL", AchFileLineHeight)
        .string(AchFileLineControl, {0, 0, AchFileBody.width, AchFileLineHeight}).picture("s94").fontName("Courier");
    addPageFooter(builder, {AchFileBody.x, 10250, AchFileBody.width, 400});
    return builder.build();
}

class AchFileReport : public PostingReport {
public:
    std::string procedureName() const override { return PrintACHFileName; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::PLDDEP>().manager();
    }
    std::optional<int> driverKey() const override { return data::PLDDEP::KeyConfirmationNo; }

    report::Report layout() override { return achFileLayout(); }

    // The report names its PDF itself, from the posting's row rather than CONFIRMATIONNO.
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }
    bool previews(data::Session& session) const override
    {
        (void)session;
        return true;
    }
    bool takesUserReportFont() const override { return false; }
    void setReportColors(PostingReportFrame& frame) override { (void)frame; }
    std::vector<PostingPreviewButton> previewButtons() const override { return {GeneratePdfFileButton, EmailReportButton}; }

    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override
    {
        return choosePdfOnRequest(frame, answer, previewButtons());
    }

    void start(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        const std::string confirmation = clip(session.rec<data::POSTLOG>().ConfirmationNo.str());
        posting_ = upper(confirmation);
        data::Globals& globals = frame.globals();
        globals.PDFFILENAME = achFilePdf(clip(globals.PDFPATH.str()), confirmation).string();
        globals.EMAILME = 0;
    }

    // Each line of the posting, with its confirmation number in the footer.
    void printDriverRow(PostingReportFrame& frame) override
    {
        const data::PLDDEP::Record& line = frame.session().rec<data::PLDDEP>();
        if (upper(clip(line.ConfirmationNo.str())) != posting_)
            return;
        report::Report& page = frame.page();
        page.control(AchFileLineControl).setText(directDepositLine(line.DataString.str()));
        if (report::ReportControl* footer = page.layout().findControl(ReportConfirmationControl))
            footer->setText(line.ConfirmationNo.str());
        page.print("DETAIL");
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        Message message;
        message.text = NoACHTransactionsText;
        message.caption = NoACHTransactionsCaption;
        message.icon = MessageIcon::Exclamation;
        message.buttons = frame.texts().buttonOk;
        return message;
    }

private:
    std::string posting_; // the posting's confirmation number, upper-cased
};

} // namespace

std::filesystem::path achFilePdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo)
{
    return pdfFolder / (std::string(confirmationNo) + "4.pdf");
}

PostingStepResult PrintACHFile(data::Session& session, PostingReportOutput* output)
{
    AchFileReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
