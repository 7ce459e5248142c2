/*
 * Prints a saved envelope format: one envelope for a single address, or one for each address of a
 * contact group or a check run. The report starts from designed rectangles, and printFormat moves
 * the controls to the places computed for this format and sets paper and fonts before anything is
 * printed. printAddresses then takes the address source from REPORTFILTER and hands each block to
 * printEnvelope, which fills the two text controls and prints the band. The return address is the
 * same for the whole run, so it is built beforehand and kept in returnAddress_.
 */
#include "cormisc/envelopes/EnvelopeReports.h"

#include "cordata/tables/CMGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeGeometry.h"
#include "cormisc/envelopes/EnvelopeReportBase.h"
#include "cormisc/envelopes/EnvelopeSizes.h"
#include "cormisc/envelopes/FormatReportFont.h"
#include "cormisc/envelopes/ReturnAddress.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Strings.h"

#include <QImage>

#include <cmath>

namespace corlane::cormisc {

namespace {

constexpr const char* EnvelopeBand = "DETAIL";
constexpr int ThousandthsPerInch = 1000;

report::Report envelopeReportLayout()
{
    const report::Rect sheet{0, 0, EnvelopeSheetWidth, EnvelopeSheetHeight};
    report::ReportBuilder builder;
    // These measures are starting values; setPaper and place overwrite the body, the band and the
    // control rectangles once the format is known.
    builder.jobName(PrintEnvelopeName).landscape().margins(0, 0, 0, 0).body(sheet).font({"Arial", 10});
    builder.detail(EnvelopeBand, EnvelopeSheetHeight, EnvelopeSheetWidth);
    const auto rect = [](const ReportBox& box) { return report::Rect{box.x, box.y, box.width, box.height}; };
    // The outline places the envelope; it is not printed on it.
    builder.box("ENVGROUP", rect(EnvelopeDesignedOutline)).hidden();
    builder.text("RETURNADDRESS", rect(EnvelopeDesignedReturnAddress));
    // The size is zero until the format's logo has been measured. Stretch makes the picture fill
    // whatever rectangle place gives it later.
    builder.image("IMAGE1", {EnvelopeDesignedReturnAddress.x, EnvelopeDesignedReturnAddress.y, 0, 0})
        .imageFit(report::ImageFit::Stretch);
    builder.text("MAINADDRESS", rect(EnvelopeDesignedMainAddress));
    return builder.build();
}

void place(report::ReportControl& control, const ReportBox& box)
{
    control.setRect({box.x, box.y, box.width, box.height});
}

// The picture's own size in thousandths of an inch, by its resolution (96 per inch when it
// names none).
LogoSize naturalLogoSize(const QImage& image)
{
    // Dots per metre times 0.0254 gives dots per inch. A picture 600 dots wide at 11811 dots per
    // metre has about 300 per inch and comes out at 2000 thousandths; with no resolution, 96 dots
    // make 1000.
    const double dotsPerInchX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dotsPerInchY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    return {static_cast<int>(std::lround(image.width() / dotsPerInchX * ThousandthsPerInch)),
            static_cast<int>(std::lround(image.height() / dotsPerInchY * ThousandthsPerInch))};
}

// The format's stored logo: the attachment of type "Envelope" owned by the format, copied out
// of the attachments store. PDFFILENAME carries the copy's path and is set back afterwards.
QImage storedEnvelopeLogo(data::Session& session, std::uint32_t limitId)
{
    // Every failure here, from a table that won't open to a missing attachment row or a blank file
    // name, ends in a null image, which printFormat treats as a format without a logo.
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (images.tryOpen() != 0)
        return {};
    images.clear();
    images.rec().Type = "Envelope";
    images.rec().NumericID = static_cast<std::int32_t>(limitId);
    if (images.tryFetch(data::IMAGES::KeyTypeNumericID) != 0 || images.rec().Filename.empty())
        return {};
    // extractImageFile reports its path through this session-wide field, so the earlier value is
    // copied first. The picture is loaded before the field is put back, because the path is lost
    // after that.
    data::Globals& globals = session.globals();
    const std::string pdfName = globals.PDFFILENAME.str();
    QImage image;
    if (extractImageFile(session) == 0 && !globals.PDFFILENAME.empty())
        image.load(QString::fromStdString(globals.PDFFILENAME.str()));
    globals.PDFFILENAME = pdfName;
    return image;
}

data::SYSTEMS::Record companyRecord(data::Session& session)
{
    // Takes the first record read after setStored. If the open, the positioning or the read fails,
    // a blank record is returned, so callers need no error check but may get empty fields.
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    systems.clear();
    if (systems.tryOpen() == 0 && systems.setStored() == 0 && systems.next() == 0)
        return systems.rec();
    return {};
}

class EnvelopeReport : public EnvelopeReportBase {
public:
    EnvelopeReport() : EnvelopeReportBase(EnvelopePdfName) {}

    std::string procedureName() const override { return PrintEnvelopeName; }
    report::Report layout() override { return envelopeReportLayout(); }

protected:
    void printFormat(PostingReportFrame& frame, data::APLIMITS::Record& row) override
    {
        data::Session& session = frame.session();
        report::Report& page = frame.page();
        EnvelopeFormat format(row);
        const data::SYSTEMS::Record company = companyRecord(session);

        QImage logo;
        if (format.includeLogo())
            logo = storedEnvelopeLogo(session, format.limitId());
        // An absent optional tells layOutEnvelope that there is no picture to measure, whether the
        // format asks for none or the stored one could not be loaded.
        const std::optional<LogoSize> logoSize =
            logo.isNull() ? std::nullopt : std::optional<LogoSize>(naturalLogoSize(logo));
        const EnvelopeLayout placed = layOutEnvelope(format, logoSize);
        setPaper(page, placed);

        place(page.control("ENVGROUP"), placed.outline);
        place(page.control("MAINADDRESS"), placed.mainAddress);
        place(page.control("RETURNADDRESS"), placed.returnAddress);
        report::ReportControl& image = page.control("IMAGE1");
        place(image, placed.logo);
        image.setImage(logo);
        // Both conditions count: the layout may decide against showing a logo that loaded, and a
        // null image must not be shown.
        image.setVisible(placed.logoShown && !logo.isNull());
        applyFormatFont(page.control("MAINADDRESS"), format.addressFont());
        applyFormatFont(page.control("RETURNADDRESS"), format.returnFont());

        // Set before printAddresses, since printEnvelope reads it for each envelope. An empty
        // string clears the designed control when the format leaves the return address out.
        returnAddress_ = format.includeReturn() ? buildReturnAddress(company) : std::string();
        printAddresses(frame, format);
    }

private:
    // The sheet the printer feeds: a landscape letter sheet, or the envelope itself when the
    // format forces the paper size.
    static void setPaper(report::Report& page, const EnvelopeLayout& placed)
    {
        report::ReportLayout& layout = page.layout();
        // A paper number means that the sheet is the envelope itself. Its height goes in first and
        // its width second because the format is marked landscape, like the letter sheet in the
        // other branch.
        if (placed.paperNumber) {
            layout.format = {{placed.outline.height, placed.outline.width, *placed.paperNumber},
                             report::Orientation::Landscape};
        } else {
            layout.format = {report::PaperSize::letter(), report::Orientation::Landscape};
        }
        // Body and band both take the full sheet, so one print of the band uses up one sheet and
        // each address gets its own.
        layout.body = {0, 0, layout.format.width(), layout.format.height()};
        layout.findBand(EnvelopeBand)->setRect({0, 0, layout.format.width(), layout.format.height()});
    }

    void printAddresses(PostingReportFrame& frame, const EnvelopeFormat& format)
    {
        data::Session& session = frame.session();
        data::Globals& globals = session.globals();
        const AddressBlockRequest request{format.includeContact(), format.lastNameFirst(), true};
        const AddressSource source = readAddressSource(globals.REPORTFILTER.str());
        // In group mode the callback prints each member's envelope as its block is built, and a
        // problem is told once, after the members have been gone through.
        if (source.mode == AddressMode::Group) {
            const std::string memberType = session.rec<data::CMGROUP>().MemberType.str();
            const std::string problem = printGroupMemberBlocks(
                session, memberType, request, [&](const std::string& block) { printEnvelope(frame, format, block); });
            if (!problem.empty())
                tellAddressProblem(session, problem);
        } else if (source.mode == AddressMode::CheckPrinting) {
            // Queue entries count from 1. get() loads an entry into the shared buffer, so it has
            // to come before the line is read.
            for (std::size_t entry = 1; entry <= globals.RXQUEUE.records(); ++entry) {
                globals.RXQUEUE.get(entry);
                printEnvelope(frame, format, cutAddressBlock(globals.RXQUEUE.buffer.line.str()));
            }
        } else {
            // For a single address any problem is passed on first, then the envelope is printed
            // with whatever block was built.
            const BuiltAddressBlock built = buildAddressBlock(session, globals.REPORTFILTER.str(), request);
            tellAddressProblem(session, built.problem);
            printEnvelope(frame, format, built.block);
        }
    }

    void printEnvelope(PostingReportFrame& frame, const EnvelopeFormat& format, const std::string& mainAddress)
    {
        report::Report& page = frame.page();
        // Capitals are applied to the text as it is set, so returnAddress_ keeps its original case
        // from one envelope to the next.
        const bool capitals = format.capitals();
        page.control("MAINADDRESS").setText(capitals ? upper(mainAddress) : mainAddress);
        page.control("RETURNADDRESS").setText(capitals ? upper(returnAddress_) : returnAddress_);
        page.print(EnvelopeBand);
    }

    std::string returnAddress_;
};

} // namespace

PostingStepResult PrintEnvelope(data::Session& session, PostingReportOutput* output)
{
    // The frame is given the report by name, so the report is declared first and outlives it.
    EnvelopeReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
