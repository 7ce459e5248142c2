/*
 * Decides whether a posting report is also written as a PDF and whether it is then opened for
 * viewing. The e-mail setting is looked at first, then a missing output, and after that the user's
 * button, file choice and answer.
 */
#include "cormisc/postingreports/PdfOnRequest.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/postingreports/PostingReportFrame.h"

#include <string>

namespace corlane::cormisc {

PostingReportPdfChoice choosePdfOnRequest(PostingReportFrame& frame, const PostingReportAnswer& answer,
                                          const std::vector<PostingPreviewButton>& buttons,
                                          const PdfOnRequestChoice& choice)
{
    data::Globals& globals = frame.globals();
    // E-mailing needs the PDF without asking, so PDFFILENAME stays as it is and no viewing is
    // requested.
    if (globals.EMAILME == 1)
        return {true, false};
    if (frame.output() == nullptr)
        return {choice.pdfWithoutOutput, false};
    if (!answer.pressed(buttons, GeneratePdfFileButton))
        return {false, false};
    fw::FileDialogRequest request;
    request.title = "PDF File Name and Location";
    request.masks = "PDF Files|*.pdf|All Files|*.*";
    request.start = globals.PDFFILENAME.str();
    request.save = true;
    std::string file;
    // Cancelling the dialog means no PDF, and the name kept in PDFFILENAME is not changed.
    if (!frame.output()->choosePdfFile(request, file))
        return {false, false};
    globals.PDFFILENAME = file;
    Message question;
    question.text = "Do you wish to view the PDF file when it is created?";
    question.caption = "View PDF?";
    question.icon = choice.viewQuestionIcon;
    question.buttons = "&Yes|&No";
    question.escapeButton = 2;
    // Button 1 is Yes; Escape counts as button 2, so the PDF is still made but not viewed.
    return {true, frame.session().context().messages().ask(question) == 1};
}

} // namespace corlane::cormisc
