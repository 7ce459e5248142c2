// The display texts of reports: English defaults, the settings file's own words, and the
// lengths the texts are kept in.
#include "framework/report/ReportDisplayTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using corlane::report::ReportDisplayTexts;
namespace fs = std::filesystem;

// load() is given a path in a folder that does not exist and must still return a full set of texts
// rather than throw, so a missing settings file counts as a normal case.
TEST(ReportDisplayTextsTest, MissingSettingsFileGivesTheEnglishDefaults) {
    const ReportDisplayTexts texts = ReportDisplayTexts::load("/no/such/folder/CPCSRPTS.INI");
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The texts are compared raw: the bars and ampersands in the button lists and the double bar
    // in the partial preview question come back from load() unconverted.
    const std::vector<Case> cases = {
        {texts.progressTitlePreview, "Generating Report"},
        {texts.progressTitlePrint, "Printing Report"},
        {texts.progressPercentText, "% Completed"},
        {texts.progressRecordsText, "Records Read"},
        {texts.progressUserText, ""},
        {texts.askPreviewTitle, "Preview"},
        {texts.askPreviewText, "Do you wish to PREVIEW this Report?"},
        {texts.cancelTitle, "Question"},
        {texts.cancelText, "Are you sure you want to CANCEL this Report?"},
        {texts.partialPreviewTitle, "Question"},
        {texts.partialPreviewText, "Report Cancellation Requested!||Preview Report generated so far?"},
        {texts.nothingToPreviewTitle, "NOTE..."},
        {texts.nothingToPreviewText, "Nothing to Preview."},
        {texts.nothingToPrintTitle, "NOTE..."},
        {texts.nothingToPrintText, "Nothing to Print."},
        {texts.buttonsYesNo, "&Yes|&No"},
        {texts.buttonsYesNoIgnore, "&Yes|&No|&Ignore"},
        {texts.buttonOk, "&Ok"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

class ReportDisplayTextsFileTest : public ::testing::Test {
protected:
    // The stream is a temporary, so it is closed and flushed at the end of its statement, before
    // the caller hands the path to load(). Binary mode keeps the line ends as written.
    fs::path write(const std::string& content) {
        const fs::path file = fs::path(folder_.path().toStdString()) / "CPCSRPTS.INI";
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    // Each test gets a fixture of its own, and so a fresh folder, which is removed with its file
    // when the fixture goes.
    QTemporaryDir folder_;
};

TEST_F(ReportDisplayTextsFileTest, KeysOfTheFileReplaceTheirDefaultsOnly) {
    // ProgWinPctText stands under another section, so the default must survive even though the
    // key's name matches.
    const fs::path file = write("[DISPLAY STRINGS 2.0]\n"
                                "ProgWinTitlePrvw=Rapport en cours\n"
                                "ButtonYesNo=&Oui|&Non\n"
                                "[Other]\n"
                                "ProgWinPctText=not this one\n");
    const ReportDisplayTexts texts = ReportDisplayTexts::load(file);

    EXPECT_EQ(texts.progressTitlePreview, "Rapport en cours");
    EXPECT_EQ(texts.buttonsYesNo, "&Oui|&Non");
    EXPECT_EQ(texts.progressPercentText, "% Completed");
    EXPECT_EQ(texts.progressTitlePrint, "Printing Report");
}

TEST_F(ReportDisplayTextsFileTest, TextsAreCutToTheLengthTheyAreKeptIn) {
    // 300 characters exceed all three limits checked below (64, 128 and 255), so each text has to
    // be cut, and each to a different length.
    const std::string long300(300, 'x');
    const fs::path file = write("[DISPLAY STRINGS 2.0]\n"
                                "CancelAreYouSureText=" + long300 + "\n"
                                "CancelPrvwPartialText=" + long300 + "\n"
                                "NoDfltPrtrText=" + long300 + "\n");
    const ReportDisplayTexts texts = ReportDisplayTexts::load(file);

    EXPECT_EQ(texts.cancelText, std::string(64, 'x'));
    EXPECT_EQ(texts.partialPreviewText, std::string(128, 'x'));
    EXPECT_EQ(texts.noDefaultPrinterText, std::string(255, 'x'));
}

} // namespace
