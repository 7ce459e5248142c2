#pragma once
// The report previewer: shows a report's pages one at a time, with page navigation and zoom,
// and lets the user print them, or press one of the extra buttons a report adds ("Generate
// PDF File", "Email Report (pdf)"). It answers 1 (completed) when the user chose to print, with
// the printer, copies and their order chosen in the print dialog; 2 (cancelled) otherwise, with
// the extra button that closed it, if any. The printing itself is the caller's, through the same
// print port, once the previewer has closed.
//
// The pages are the caller's and must outlive the previewer.
//
// Controls: ?First, ?Previous, ?Next, ?Last, ?PageNumber ("Page 2 of 3"), ?Zoom ("Whole Page",
// "Page Width", percentages), ?Print, the extra buttons under their own equates, ?Close, and
// ?Pages, the scrolling view of the page.

#include "framework/ReportPrintPort.h"
#include "framework/WindowBase.h"
#include "framework/report/PageModel.h"
#include "framework/report/PreviewZoom.h"

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;

namespace corlane::fw {

struct PreviewButton {
    std::string equate; // "?EmailReport"
    std::string text;   // "Email Report (pdf)"
    std::string icon;   // the picture's file ("eml.ico"); shown when it can be read
};

struct PreviewOptions {
    report::PreviewZoom zoom;
    std::vector<PreviewButton> buttons; // after Print, in this order
    std::string jobName;                // the print job's name
    ReportPrintSettings print;          // what the print dialog opens on (the report's copies)
};

struct PreviewOutcome {
    bool print = false;         // the user chose to print
    int button = 0;             // the extra button (from 1) that closed the previewer; 0: none
    ReportPrintSettings printSettings;
};

class ReportPreviewer : public WindowBase {
public:
    static constexpr const char* ProcedureName = "ReportPreviewer";

    ReportPreviewer(data::Session& session, WindowEnvironment& environment, ReportPrintPort& printer,
                    const report::PageModel& pages, PreviewOptions options);
    ~ReportPreviewer() override;

    const PreviewOutcome& outcome() const { return outcome_; }
    // The page shown (from 1; 0 without pages) and the scale it is shown at, in screen pixels
    // to the inch.
    int pageShown() const { return page_; }
    double pixelsPerInch() const { return pixelsPerInch_; }
    void showPage(int number);
    void setZoom(const report::PreviewZoom& zoom);

protected:
    void open() override;
    Level takeCloseRequest() override;

private:
    class PageView;
    class PageScroller;

    void buildWindow();
    void addButton(const std::string& equate, const std::string& text, const std::string& icon = {});
    void choosePrint();
    void applyZoom();
    void zoomChosen();
    void updateNavigation();

    ReportPrintPort& printer_;
    const report::PageModel& pages_;
    PreviewOptions options_;
    PreviewOutcome outcome_;
    int page_ = 0;
    double pixelsPerInch_ = 96;
    report::PreviewZoom zoom_;
    PageView* view_ = nullptr;
    PageScroller* scroller_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QComboBox* zoomChoice_ = nullptr;
};

} // namespace corlane::fw
