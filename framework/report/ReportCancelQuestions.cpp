/*
 * Asks up to two questions in turn and turns the button numbers into one answer. The second comes
 * only after a Yes to the first, and only when there are pages to preview.
 */
#include "framework/report/ReportCancelQuestions.h"

namespace corlane::report {
namespace {

constexpr int Yes = 1;
constexpr int No = 2;
constexpr int Ignore = 3;

} // namespace

ReportCancelAnswer askReportCancel(MessagePort& messages, const ReportDisplayTexts& texts, bool previewing,
                                   bool pagesExist) {
    Message sure;
    sure.text = texts.cancelText;
    sure.caption = texts.cancelTitle;
    sure.icon = MessageIcon::Exclamation;
    sure.buttons = texts.buttonsYesNo;
    // Enter and Escape both keep the report running; only an explicit Yes cancels it.
    sure.defaultButton = No;
    sure.escapeButton = No;
    if (messages.ask(sure) != Yes) {
        return ReportCancelAnswer::GoOn;
    }
    if (!previewing || !pagesExist) {
        return ReportCancelAnswer::Stop;
    }
    Message partial;
    partial.text = texts.partialPreviewText;
    partial.caption = texts.partialPreviewTitle;
    partial.icon = MessageIcon::Exclamation;
    partial.buttons = texts.buttonsYesNoIgnore;
    partial.defaultButton = Yes;
    partial.escapeButton = No;
    switch (messages.ask(partial)) {
    case Yes:
        return ReportCancelAnswer::StopAndPreview;
    case Ignore:
        return ReportCancelAnswer::GoOnOneRowAtATime;
    // Takes No and any other number, so an unexpected answer still honours the confirmed cancel.
    default:
        return ReportCancelAnswer::Stop;
    }
}

} // namespace corlane::report
