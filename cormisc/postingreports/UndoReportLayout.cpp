/*
 * Builds the final page's layout from the table of status blocks, so that a block's header and
 * footer groups carry the same status text. Header and footer each hold all four blocks, and the
 * two detail bands between them hold the log text and its explanation.
 */
#include "cormisc/postingreports/UndoReportLayout.h"

#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::cormisc {

report::Report undoReportLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintUndoReport").font({"Arial Narrow", 8}).body({500, 1700, 7500, 7800});

    builder.pageHeader({500, 500, 7500, 1100})
        .string("COMPANYNAME", {0, 0, 7500, 300}).picture("s40").fontSize(14).bold().center();
    // The four groups lie at the same place and would print over each other if more than one were
    // shown. The group name prefixes its fields to keep control names unique, as in
    // "UNDOHDR:UserID".
    for (const UndoReportBlock& block : UndoReportBlocks) {
        const std::string group(block.header);
        builder.beginGroup(group)
            .caption(std::string(block.status), {0, 450, 7500, 250}).fontSize(12).bold().center()
            .string(group + ":ConfirmationNo", {0, 800, 2000, 200}).picture("s9").fontSize(10).bold()
            .caption("User:", {6000, 800, 500, 200}).fontSize(10)
            .string(group + ":UserID", {6500, 800, 1000, 200}).picture("s3").fontSize(10).bold()
            .endGroup();
    }

    builder.detail("DETAILBAND", 170).text("CVL:Error", {0, 0, 7500, 170});
    // Indented by 400 and narrowed to 7100, so it ends at the same right edge, 7500, as the log
    // text.
    builder.detail("EXPANDEDDETAIL", 170).text("PER:Description", {400, 0, 7100, 170}).italic();

    builder.pageFooter({500, 9550, 7500, 950});
    for (const UndoReportBlock& block : UndoReportBlocks)
        builder.beginGroup(std::string(block.footer))
            .caption(std::string(FinalPageSentence), {0, 0, 7500, 200}).fontSize(9)
            .caption(std::string(block.status), {0, 250, 7500, 250}).fontSize(12).bold().center()
            .endGroup();
    // Added outside the groups, so it does not depend on which status block is shown.
    builder.string("REPORTFOOTERMESSAGE", {0, 700, 7500, 200}).picture("s100").center();
    return builder.build();
}

} // namespace corlane::cormisc
