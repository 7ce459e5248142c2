#pragma once
// The display texts of reports and of the previewer: progress window titles, the cancel and
// partial-preview questions, the empty-report notes and the button sets. Each is read from the
// section "DISPLAY STRINGS 2.0" of the settings file a report names ("CPCSRPTS.INI"), with its
// English default for a missing file or key, and cut to the length the texts are kept in.

#include <filesystem>
#include <string>

namespace corlane::report {

struct ReportDisplayTexts {
    std::string progressTitlePreview = "Generating Report";   // ProgWinTitlePrvw
    std::string progressTitlePrint = "Printing Report";       // ProgWinTitlePrnt
    std::string progressPercentText = "% Completed";          // ProgWinPctText
    std::string progressRecordsText = "Records Read";         // ProgWinRecText
    std::string progressUserText;                             // ProgWinUsrText
    std::string printerDialogTitle;                           // PrinterDlgTitle
    std::string askPreviewTitle = "Preview";                  // AskPrvwDialogTitle
    std::string askPreviewText = "Do you wish to PREVIEW this Report?"; // AskPrvwDialogText
    std::string cancelTitle = "Question";                     // CancelAreYouSureTitle
    std::string cancelText = "Are you sure you want to CANCEL this Report?"; // CancelAreYouSureText
    std::string partialPreviewTitle = "Question";             // CancelPrvwPartialTitle
    std::string partialPreviewText = "Report Cancellation Requested!||Preview Report generated so far?"; // CancelPrvwPartialText
    std::string nothingToPreviewTitle = "NOTE...";            // NothingToPrvwTitle
    std::string nothingToPreviewText = "Nothing to Preview."; // NothingToPrvwText
    std::string nothingToPrintTitle = "NOTE...";              // NothingToPrntTitle
    std::string nothingToPrintText = "Nothing to Print.";     // NothingToPrntText
    std::string noDefaultPrinterTitle;                        // NoDfltPrtrTitle
    std::string noDefaultPrinterText;                         // NoDfltPrtrText
    std::string asciiOutputTitle;                             // AsciiOutTitle
    std::string asciiOutputMasks;                             // AsciiOutMasks
    std::string labelErrorTitle;                              // DynLblErrTitle
    std::string labelErrorText1;                              // DynLblErrText1
    std::string labelErrorText2;                              // DynLblErrText2
    std::string buttonsYesNo = "&Yes|&No";                    // ButtonYesNo
    std::string buttonsYesNoCancel = "&Yes|&No|&Cancel";      // ButtonYesNoCancel
    std::string buttonsYesNoIgnore = "&Yes|&No|&Ignore";      // ButtonYesNoIgnore
    std::string buttonYes = "&Yes";                           // ButtonYes
    std::string buttonOk = "&Ok";                             // ButtonOk

    // The texts of the settings file, defaults for what it does not hold.
    static ReportDisplayTexts load(const std::filesystem::path& settingsFile);
};

inline constexpr const char* DisplayStringsSection = "DISPLAY STRINGS 2.0";

} // namespace corlane::report
