/*
 * Fills a set of report texts from a settings file, driven by a table that pairs a settings key
 * with the struct member it fills and the longest text that member may hold. The loader starts
 * from the struct's English defaults and walks the table once, offering each member's present
 * value as the fallback for its key. A new text therefore needs a member and a table row, while
 * the loop stays as it is.
 */
#include "framework/report/ReportDisplayTexts.h"

#include "runtime/IniFile.h"
#include "runtime/Utf8.h"

namespace corlane::report {
namespace {

// The lengths the texts are kept in: 64 characters, more for the two long messages.
constexpr int TextLength = 64;
// The default of partialPreviewText is exactly 64 characters, so TextLength would just hold it; a
// longer text from the settings file has room up to 128.
constexpr int PartialPreviewLength = 128;
constexpr int NoPrinterLength = 255;

struct Key {
    const char* name;
    // A pointer to member, so one loop can reach whichever string the row names.
    std::string ReportDisplayTexts::*text;
    // Rows that leave the length out get TextLength.
    int length = TextLength;
};

// A member without a row here keeps its default whatever the settings file holds.
const Key keys[] = {
    {"ProgWinTitlePrvw", &ReportDisplayTexts::progressTitlePreview},
    {"ProgWinTitlePrnt", &ReportDisplayTexts::progressTitlePrint},
    {"ProgWinPctText", &ReportDisplayTexts::progressPercentText},
    {"ProgWinRecText", &ReportDisplayTexts::progressRecordsText},
    {"ProgWinUsrText", &ReportDisplayTexts::progressUserText},
    {"PrinterDlgTitle", &ReportDisplayTexts::printerDialogTitle},
    {"AskPrvwDialogTitle", &ReportDisplayTexts::askPreviewTitle},
    {"AskPrvwDialogText", &ReportDisplayTexts::askPreviewText},
    {"CancelAreYouSureTitle", &ReportDisplayTexts::cancelTitle},
    {"CancelAreYouSureText", &ReportDisplayTexts::cancelText},
    {"CancelPrvwPartialTitle", &ReportDisplayTexts::partialPreviewTitle},
    {"CancelPrvwPartialText", &ReportDisplayTexts::partialPreviewText, PartialPreviewLength},
    {"NothingToPrvwTitle", &ReportDisplayTexts::nothingToPreviewTitle},
    {"NothingToPrvwText", &ReportDisplayTexts::nothingToPreviewText},
    {"NothingToPrntTitle", &ReportDisplayTexts::nothingToPrintTitle},
    {"NothingToPrntText", &ReportDisplayTexts::nothingToPrintText},
    {"NoDfltPrtrTitle", &ReportDisplayTexts::noDefaultPrinterTitle},
    {"NoDfltPrtrText", &ReportDisplayTexts::noDefaultPrinterText, NoPrinterLength},
    {"AsciiOutTitle", &ReportDisplayTexts::asciiOutputTitle},
    {"AsciiOutMasks", &ReportDisplayTexts::asciiOutputMasks},
    {"DynLblErrTitle", &ReportDisplayTexts::labelErrorTitle},
    {"DynLblErrText1", &ReportDisplayTexts::labelErrorText1},
    {"DynLblErrText2", &ReportDisplayTexts::labelErrorText2},
    {"ButtonYesNo", &ReportDisplayTexts::buttonsYesNo},
    {"ButtonYesNoCancel", &ReportDisplayTexts::buttonsYesNoCancel},
    {"ButtonYesNoIgnore", &ReportDisplayTexts::buttonsYesNoIgnore},
    {"ButtonYes", &ReportDisplayTexts::buttonYes},
    {"ButtonOk", &ReportDisplayTexts::buttonOk},
};

} // namespace

ReportDisplayTexts ReportDisplayTexts::load(const std::filesystem::path& settingsFile) {
    ReportDisplayTexts texts;
    const IniFile settings(settingsFile);
    for (const Key& key : keys) {
        // A reference: the member is first read as the fallback, then overwritten with the result.
        std::string& text = texts.*key.text;
        text = std::string(firstCharacters(settings.get(DisplayStringsSection, key.name, text), key.length));
    }
    return texts;
}

} // namespace corlane::report
