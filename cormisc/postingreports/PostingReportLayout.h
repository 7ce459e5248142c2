#pragma once
// The parts every posting report's page shares, under the names the posting report frame fills
// and colours: the title block at the top of the page header (company name, title, run date and
// time, the shading box behind them) and the page footer (user, confirmation number, page number
// and footer message). A report declares the parts it shows with these helpers, then adds its
// column captions and bands:
//
//   ReportBuilder builder;
//   builder.jobName("PrintGLPosting").font({"Arial Narrow", 8}).body({500, 1500, 7500, 8700});
//   builder.pageHeader({500, 500, 7500, 1000});
//   addTitleBlock(builder, {"General Ledger Summary of General Journal Posting"});
//   builder.caption("Account", {0, 800, 700, 170});
//   ...
//   addPageFooter(builder, {500, 10250, 7500, 400});

#include "framework/report/ReportBuilder.h"

#include <array>
#include <string>

namespace corlane::cormisc {

// The controls the frame fills before the report prints: each that the layout declares.
inline constexpr const char* ReportCompanyNameControl = "COMPANYNAME";       // COMPANYNAME
inline constexpr const char* ReportTitleControl = "REPORTTITLE";             // the report's title
inline constexpr const char* ReportRunDateControl = "REPORTRUNDATE";         // the day the report ran
inline constexpr const char* ReportRunTimeControl = "REPORTRUNTIME";         // the time it ran
inline constexpr const char* ReportShadingBoxControl = "SHADINGBOX";         // behind the title block
inline constexpr const char* ReportPageNumberControl = "PAGENUMBER";         // "Page: 3"
inline constexpr const char* ReportUserControl = "USERID";                   // USERID
inline constexpr const char* ReportConfirmationControl = "LOCALCONFIRMATION"; // the nine characters
inline constexpr const char* ReportFooterMessageControl = "REPORTFOOTERMESSAGE";

struct TitleBlock {
    std::string title;
    int width = 7500;        // the header's width
    bool shadingBox = true;  // the box behind the block
};

// Adds the title block to the band last started (the page header), from its top: the company
// name and the title centred, the run date and run time at the right.
void addTitleBlock(report::ReportBuilder& builder, const TitleBlock& block);

struct FooterParts {
    bool user = true;         // "User:" and USERID
    bool confirmation = true; // "Control Number:" and LOCALCONFIRMATION
    const char* confirmationCaption = "Control Number:";
};

// Starts the page footer at `onPage`: the user at the left, the confirmation number in the
// middle and the page number at the right on its first line, the footer message centred under
// them.
void addPageFooter(report::ReportBuilder& builder, const report::Rect& onPage, const FooterParts& parts = {});

// The twelve limit lines of a page footer, LIMITLINE1 to LIMITLINE12 (s100): three columns of
// four, at `columns` from the footer's left, from `top` down; into the footer last started. The
// receipt and cash-sale reports print them blank.
inline constexpr int FooterLimitLines = 12;
inline constexpr int FooterLimitLineHeight = 75;
// The footer of the receipt and cash-sale reports: its first line and the footer message, then
// the limit lines.
inline constexpr int ReceiptFooterLimitLinesTop = 400;
inline constexpr int ReceiptFooterHeight = ReceiptFooterLimitLinesTop + 4 * FooterLimitLineHeight;
void addFooterLimitLines(report::ReportBuilder& builder, int footerWidth, int top,
                         const std::array<int, 3>& columns = {0, 2885, 5813});

} // namespace corlane::cormisc
