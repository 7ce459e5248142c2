#include "cormisc/frame/shareddisplay/PdfOptions.h"

#include "cordata/Globals.h"
#include "framework/core/DialogPort.h"
#include "runtime/MessagePort.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int MaxPdfFileName = 250;

} // namespace

std::uint8_t PDFOPTIONS(data::Globals& globals, fw::DialogPort& dialogs, MessagePort& messages,
                        std::atomic<std::uint8_t>& pdfRequested, std::string_view defaultName)
{
    globals.PDFFILENAME = defaultName;

    fw::FileDialogRequest request;
    request.title = "PDF File Name and Location";
    request.masks = "PDF Files|*.pdf|All Files|*.*";
    request.start = std::string(globals.PDFFILENAME.clip());
    request.save = true; // the file need not exist; the dialog never changes the current folder
    std::string chosen = request.start;
    for (;;) {
        if (!dialogs.chooseFile(request, chosen)) {
            pdfRequested = 0;
            return 0;
        }
        // PDFFILENAME holds 250 characters: a longer name would be cut, and the PDF written
        // under another name than the one chosen.
        if (characterCount(chosen) <= MaxPdfFileName)
            break;
        Message tooLong;
        tooLong.text = "The file name is longer than 250 characters:|" + chosen + "||Please choose a shorter name.";
        tooLong.caption = request.title;
        tooLong.icon = MessageIcon::Exclamation;
        messages.ask(tooLong);
    }
    globals.PDFFILENAME = chosen;

    Message question;
    question.text = "Do you wish to view the PDF file when it is created?";
    question.caption = "View PDF?";
    question.icon = MessageIcon::Exclamation;
    question.buttons = "&Yes|&No";
    question.escapeButton = 2;
    return messages.ask(question) == 1 ? 1 : 0;
}

} // namespace corlane::cormisc
