// The questions of a report's Cancel button and what each answer makes the report do.
#include "framework/report/ReportCancelQuestions.h"

#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace corlane::report;
using corlane::ScriptedMessagePort;

// A script entry names the question it answers, so an entry fits only if the questions come in the
// scripted order.
const std::string sure = "Are you sure you want to CANCEL this Report?";
// This is the end of the second question only. The whole text, checked in the next test, has a
// heading and two bars before it.
const std::string partial = "Preview Report generated so far?";

TEST(ReportCancelQuestionsTest, AnswersDecideWhetherTheReportGoesOnStopsOrPreviews) {
    struct Case {
        const char* story;
        bool previewing;
        bool pagesExist;
        std::function<void(ScriptedMessagePort&)> script;
        ReportCancelAnswer answer;
    };
    // The second question comes only after Yes, while previewing, and with pages to show. Closing
    // a box counts as No: the first one closed lets the report go on, the second one closed stops
    // it without a preview.
    const std::vector<Case> cases = {
        {"No to the first question", true, true, [](auto& port) { port.expect(sure, "No"); }, ReportCancelAnswer::GoOn},
        {"first question closed", true, true, [](auto& port) { port.expectDismiss(sure); }, ReportCancelAnswer::GoOn},
        {"Yes, then Yes", true, true, [](auto& port) { port.expect(sure, "Yes").expect(partial, "Yes"); },
         ReportCancelAnswer::StopAndPreview},
        {"Yes, then No", true, true, [](auto& port) { port.expect(sure, "Yes").expect(partial, "No"); },
         ReportCancelAnswer::Stop},
        {"Yes, then Ignore", true, true, [](auto& port) { port.expect(sure, "Yes").expect(partial, "Ignore"); },
         ReportCancelAnswer::GoOnOneRowAtATime},
        {"Yes, then closed", true, true, [](auto& port) { port.expect(sure, "Yes").expectDismiss(partial); },
         ReportCancelAnswer::Stop},
        {"Yes while printing", false, true, [](auto& port) { port.expect(sure, "Yes"); }, ReportCancelAnswer::Stop},
        {"Yes before any page", true, false, [](auto& port) { port.expect(sure, "Yes"); }, ReportCancelAnswer::Stop},
    };
    for (const auto& [story, previewing, pagesExist, script, answer] : cases) {
        // Each case has its own port, so an answer left over in one cannot be used up by the next.
        ScriptedMessagePort port;
        script(port);
        EXPECT_EQ(askReportCancel(port, ReportDisplayTexts{}, previewing, pagesExist), answer) << story;
        // Nothing may remain in the script. Without this check a case would pass even if the
        // second question was never asked.
        EXPECT_EQ(port.remaining(), 0u) << story;
    }
}

TEST(ReportCancelQuestionsTest, QuestionsUseTheDisplayTextsWithTheirCaptionsAndButtons) {
    ReportDisplayTexts texts;
    texts.cancelTitle = "Frage";
    texts.buttonsYesNo = "&Ja|&Nein";
    texts.buttonsYesNoIgnore = "&Ja|&Nein|&Ignorieren";
    ScriptedMessagePort port;
    // Answers are button numbers counted from 1: 1 is "&Ja" and 3 is "&Ignorieren", so the wording
    // of the translated buttons does not matter.
    port.answer(1).answer(3);
    EXPECT_EQ(askReportCancel(port, texts, true, true), ReportCancelAnswer::GoOnOneRowAtATime);

    // An assertion that ends the test, because the lines below index both boxes.
    ASSERT_EQ(port.shown().size(), 2u);
    EXPECT_EQ(port.shown()[0].caption, "Frage");
    EXPECT_EQ(port.shown()[0].buttons, "&Ja|&Nein");
    EXPECT_EQ(port.shown()[0].icon, corlane::MessageIcon::Exclamation);
    EXPECT_EQ(port.shown()[1].text, "Report Cancellation Requested!||Preview Report generated so far?");
    // cancelTitle changes the caption of the first box only. The second keeps "Question".
    EXPECT_EQ(port.shown()[1].caption, "Question");
    EXPECT_EQ(port.shown()[1].buttons, "&Ja|&Nein|&Ignorieren");
}

} // namespace
