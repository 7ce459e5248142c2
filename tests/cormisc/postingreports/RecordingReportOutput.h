#pragma once
// A posting report output for tests: runs a report's rows without a window (stopping them where
// the test says, as a user's Cancel would), keeps every set of pages it is handed and how,
// answers the previewer and the save dialog from a script, and records the PDFs opened and
// e-mailed.

#include "cormisc/postingreports/PostingReportOutput.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class RecordingReportOutput : public PostingReportOutput {
public:
    struct Delivered {
        report::PageModel pages;
        PostingReportDelivery delivery;
    };

    PostingReportProduction produce(PostingReportRows& rows, const std::string& procedureName,
                                    const report::ReportDisplayTexts& texts, bool previewing) override
    {
        producedBy.push_back(procedureName);
        progressTitles.push_back(previewing ? texts.progressTitlePreview : texts.progressTitlePrint);
        int row = 0;
        for (;;) {
            if (stopAfterRow && row == *stopAfterRow)
                return stopAs;
            const fw::StepResult result = rows.step();
            ++row;
            percents.push_back(rows.percent());
            if (result == fw::StepResult::Done)
                return {PostingReportRowsEnd::Completed, false};
            if (result == fw::StepResult::Stopped)
                return {PostingReportRowsEnd::Stopped, false};
        }
    }

    PostingReportAnswer deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) override
    {
        delivered.push_back({pages, delivery});
        if (answers.empty())
            return {!delivery.preview, 0};
        const PostingReportAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool choosePdfFile(const fw::FileDialogRequest& request, std::string& file) override
    {
        fileRequests.push_back(request);
        if (fileAnswers.empty() || !fileAnswers.front()) {
            if (!fileAnswers.empty())
                fileAnswers.pop_front();
            return false;
        }
        file = *fileAnswers.front();
        fileAnswers.pop_front();
        return true;
    }

    void openPdf(const std::filesystem::path& file) override { opened.push_back(file); }
    void emailPdf(const PostingReportEmail& email) override { emailed.push_back(email); }

    // The user presses the previewer's extra button `button` (from 1) on the next delivery.
    void pressButton(int button) { answers.push_back({false, button}); }

    // ---- The script ----
    std::optional<int> stopAfterRow;           // the rows stop after this many driver rows
    PostingReportProduction stopAs{PostingReportRowsEnd::Cancelled, false};
    std::deque<PostingReportAnswer> answers;   // of the deliveries, in turn; none: printed unless previewed
    std::deque<std::optional<std::string>> fileAnswers; // of the save dialogs; nullopt cancels

    // ---- What happened ----
    std::vector<std::string> producedBy;
    std::vector<std::string> progressTitles;
    std::vector<int> percents; // after each row
    std::vector<Delivered> delivered;
    std::vector<fw::FileDialogRequest> fileRequests;
    std::vector<std::filesystem::path> opened;
    std::vector<PostingReportEmail> emailed;
};

} // namespace corlane::cormisc::testing
