/*
 * Prints a saved label format as a single label, a partly used sheet or a run of labels for many
 * addresses. printFormat asks planLabelSheet for the mode and the geometry, refuses a sheet that
 * would come out empty, and fits the band and controls to the plan. One of three print methods
 * then supplies the address blocks, and all of them go through printLabel, which prints one band
 * per label. The layout must be set before the first band, as the band's size decides where the
 * following labels fall.
 */
#include "cormisc/envelopes/EnvelopeReports.h"

#include "cordata/tables/CMGROUP.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeReportBase.h"
#include "cormisc/envelopes/FormatReportFont.h"
#include "cormisc/envelopes/LabelGeometry.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr const char* LabelBand = "DETAIL";
constexpr report::Rect LabelDesignedBody{0, 0, LabelBodyWidth, LabelBodyHeight};

report::Report labelReportLayout()
{
    report::ReportBuilder builder;
    builder.jobName(PrintLabelName).portrait().margins(0, 0, 0, 0).body(LabelDesignedBody).font({"Arial", 10});
    // The band height and control rectangles are placeholders that layOutBand and placeControl
    // replace before printing.
    builder.detail(LabelBand, 4000, LabelBodyWidth);
    // The outline places the label; it is not printed on the stock.
    builder.box("ENVGROUP", {0, 0, LabelBodyWidth, 4000}).hidden();
    builder.text("MAINADDRESS", {281, 365, 4125, 1667});
    return builder.build();
}

void placeControl(report::ReportControl& control, const ReportBox& box)
{
    control.setRect({box.x, box.y, box.width, box.height});
}

class LabelReport : public EnvelopeReportBase {
public:
    LabelReport() : EnvelopeReportBase(LabelsPdfName) {}

    std::string procedureName() const override { return PrintLabelName; }
    report::Report layout() override { return labelReportLayout(); }

protected:
    void printFormat(PostingReportFrame& frame, data::APLIMITS::Record& row) override
    {
        data::Session& session = frame.session();
        report::Report& page = frame.page();
        EnvelopeFormat format(row);
        const LabelSheetPlan plan = planLabelSheet(format, session.globals().REPORTFILTER.str());
        // Checked before the page is touched: the user gets the message and the method returns
        // with no band printed.
        if (printsEmptySheet(plan)) {
            Message refused;
            refused.text = std::string(NoLabelPositionMessage);
            refused.caption = "No Label Position";
            refused.icon = MessageIcon::Exclamation;
            refused.buttons = "&OK";
            session.context().messages().ask(refused);
            return;
        }
        layOutBand(page, plan);
        report::ReportControl& address = page.control("MAINADDRESS");
        placeControl(address, plan.addressBox);
        applyFormatFont(address, format.addressFont());
        placeControl(page.control("ENVGROUP"), plan.outline);

        // The request is shared by the single and sheet prints and by the group members; check run
        // lines arrive as ready text and are just cut to a block.
        const AddressBlockRequest request{format.includeContact(), format.lastNameFirst(), false};
        if (plan.mode == LabelMode::Queue)
            printQueue(frame, format, request);
        else if (plan.mode == LabelMode::Sheet)
            printSheet(frame, format, plan, request);
        else
            printSingle(frame, format, request);
    }

private:
    // A single label lies on a band as wide and high as the body; a sheet or a queue prints
    // bands of one label each, side by side from the body's origin at the margins.
    static void layOutBand(report::Report& page, const LabelSheetPlan& plan)
    {
        report::ReportLayout& layout = page.layout();
        // Here the label's place on the page comes from its outline and address box, so the body
        // goes back to the origin and the band covers all of it.
        if (plan.mode == LabelMode::SingleLabel) {
            layout.body = LabelDesignedBody;
            layout.findBand(LabelBand)->setRect({0, 0, LabelBodyWidth, LabelBodyHeight});
            return;
        }
        // The body's origin carries the margins and the band shrinks to one label. A band 2625
        // wide fits three times across the 8500 body, taking 7875; a fourth would need 10500, so
        // it starts the next row.
        layout.body = {plan.bodyX, plan.bodyY, LabelBodyWidth, LabelBodyHeight};
        layout.findBand(LabelBand)->setRect({0, 0, plan.outline.width, plan.outline.height});
    }

    static void printLabel(report::Report& page, const EnvelopeFormat& format, const std::string& block)
    {
        page.control("MAINADDRESS").setText(format.capitals() ? upper(block) : block);
        page.print(LabelBand);
    }

    void printSingle(PostingReportFrame& frame, const EnvelopeFormat& format, const AddressBlockRequest& request)
    {
        data::Session& session = frame.session();
        // The block is printed even when a problem has been told, so the run still yields its one
        // label.
        const BuiltAddressBlock built = buildAddressBlock(session, session.globals().REPORTFILTER.str(), request);
        tellAddressProblem(session, built.problem);
        printLabel(frame.page(), format, built.block);
    }

    // The same address on every marked position; an unmarked one keeps its place, empty.
    void printSheet(PostingReportFrame& frame, const EnvelopeFormat& format, const LabelSheetPlan& plan,
                    const AddressBlockRequest& request)
    {
        data::Session& session = frame.session();
        // Built once and reused, so a problem with the address is told once and not for each
        // position.
        const BuiltAddressBlock built = buildAddressBlock(session, session.globals().REPORTFILTER.str(), request);
        tellAddressProblem(session, built.problem);
        // An empty block still prints a band, and that band is what holds the place. On two
        // columns with 2 and 4 marked, positions 1 and 3 print empty; skipping them would move
        // both addresses to the wrong labels.
        for (const LabelSheetPlan::Position& position : plan.positions)
            printLabel(frame.page(), format, position.marked ? built.block : std::string());
    }

    void printQueue(PostingReportFrame& frame, const EnvelopeFormat& format, const AddressBlockRequest& request)
    {
        data::Session& session = frame.session();
        data::Globals& globals = session.globals();
        // The filter is clipped so that trailing blanks don't spoil the comparison. Any other
        // filter that reaches this method is handled as a contact group.
        if (clip(globals.REPORTFILTER.str()) == "APCheckPrinting") {
            for (std::size_t entry = 1; entry <= globals.RXQUEUE.records(); ++entry) {
                globals.RXQUEUE.get(entry);
                printLabel(frame.page(), format, cutAddressBlock(globals.RXQUEUE.buffer.line.str()));
            }
            // Ends the check run here, so that the group code below does not print as well.
            return;
        }
        // The member type comes from the CMGROUP record the session holds now, so the group has to
        // be the current record when the report starts.
        const std::string memberType = session.rec<data::CMGROUP>().MemberType.str();
        const std::string problem = printGroupMemberBlocks(
            session, memberType, request, [&](const std::string& block) { printLabel(frame.page(), format, block); });
        if (!problem.empty())
            tellAddressProblem(session, problem);
    }
};

} // namespace

PostingStepResult PrintLabel(data::Session& session, PostingReportOutput* output)
{
    LabelReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
