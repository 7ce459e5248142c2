/*
 * Places the shared parts of a posting report's page on a ReportBuilder, with positions worked out
 * from the width the caller passes. The helpers add to the band last started, so the order of
 * calls matters: the title block follows the start of the page header, and the limit lines follow
 * addPageFooter, which starts the footer band itself.
 */
#include "cormisc/postingreports/PostingReportLayout.h"

namespace corlane::cormisc {

namespace {

constexpr int PostingTitleBlockHeight = 650;
constexpr int PostingRunStampWidth = 1000;
constexpr int PostingFooterLineHeight = 180;

} // namespace

void addTitleBlock(report::ReportBuilder& builder, const TitleBlock& block)
{
    if (block.shadingBox)
        builder.box(ReportShadingBoxControl, {0, 0, block.width, PostingTitleBlockHeight})
            .fill(report::rgb(230, 230, 230))
            .lineWidth(10);
    // Keeps a stamp's width clear on both sides, so that the centred name and title stay in the
    // middle of the page: a width of 7500 leaves 5500, from 1000 to 6500.
    const int middle = block.width - 2 * PostingRunStampWidth;
    builder.string(ReportCompanyNameControl, {PostingRunStampWidth, 60, middle, 300}).picture("s40").fontSize(14).bold().center()
        .string(ReportTitleControl, {PostingRunStampWidth, 380, middle, 220}).value(block.title).fontSize(10).bold().center()
        .string(ReportRunDateControl, {block.width - PostingRunStampWidth - 60, 100, PostingRunStampWidth, 180}).picture("d1").right()
        .string(ReportRunTimeControl, {block.width - PostingRunStampWidth - 60, 300, PostingRunStampWidth, 180}).picture("t3").right();
}

void addPageFooter(report::ReportBuilder& builder, const report::Rect& onPage, const FooterParts& parts)
{
    builder.pageFooter(onPage);
    const int third = onPage.width / 3;
    if (parts.user)
        builder.caption("User:", {0, 0, 350, PostingFooterLineHeight})
            .string(ReportUserControl, {380, 0, 600, PostingFooterLineHeight}).picture("s3");
    if (parts.confirmation)
        builder.caption(parts.confirmationCaption, {third, 0, 1000, PostingFooterLineHeight}).right()
            .string(ReportConfirmationControl, {third + 1050, 0, 1000, PostingFooterLineHeight}).picture("s9");
    builder.caption("Page:", {onPage.width - 900, 0, 450, PostingFooterLineHeight}).right()
        .pageNumber(ReportPageNumberControl, {onPage.width - 420, 0, 420, PostingFooterLineHeight})
        .string(ReportFooterMessageControl, {0, PostingFooterLineHeight + 20, onPage.width, PostingFooterLineHeight}).picture("s100").center();
}

void addFooterLimitLines(report::ReportBuilder& builder, int footerWidth, int top, const std::array<int, 3>& columns)
{
    for (int line = 0; line < FooterLimitLines; ++line) {
        // Fills downwards before across: index 5 is LIMITLINE6, in column 1 and row 1, so with the
        // default columns it starts at 2885 and is 2898 wide (5813 - 2885 - 30). The last column
        // runs to footerWidth instead.
        const std::size_t column = static_cast<std::size_t>(line / 4);
        const int left = columns[column];
        const int right = column + 1 < columns.size() ? columns[column + 1] : footerWidth;
        builder.string("LIMITLINE" + std::to_string(line + 1),
                       {left, top + (line % 4) * FooterLimitLineHeight, right - left - 30, FooterLimitLineHeight})
            .picture("s100")
            .fontSize(5);
    }
}

} // namespace corlane::cormisc
