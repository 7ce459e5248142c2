// The envelope and label reports run on the posting report frame: the pages they hand the
// previewer, where each address lands, and the PDF of a run without an output.

#include "cormisc/envelopes/EnvelopeReports.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/LabelLayout.h"
#include "cormisc/envelopes/LabelStocks.h"
#include "framework/report/PagePainter.h"
#include "support/TempFolder.h"
#include "tests/cormisc/postingreports/RecordingReportOutput.h"

#include "tests/cormisc/envelopes/EnvelopeTestRows.h"

#include "support/CommandOutput.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using envelopetest::addRow;

// The first page as the previewer shows it, kept beside the windows' pictures.
void keepPreviewPicture(const report::PageModel& pages, const char* name)
{
    // front() needs at least one page; a failed ASSERT leaves this helper but not the test that
    // called it.
    ASSERT_FALSE(pages.empty());
    const report::Page& page = pages.pages.front();
    // Page measures are thousandths of an inch, so a tenth gives 100 dots per inch: a sheet 11000
    // wide becomes 1100 dots. The painter is scaled by the same tenth, so the page can be painted
    // in its own measures.
    QImage picture(page.format.width() / 10, page.format.height() / 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(0.1, 0.1);
    report::paintPage(painter, page);
    // Painting has to be finished before the picture is saved.
    painter.end();
    const std::filesystem::path folder = std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromStdString((folder / (std::string(name) + ".png")).string())));
}

using testsupport::commandOutput;

// Runs the report functions against a test company. Format rows are stored first, run then sets
// the globals the report reads, and the recording output keeps the pages for the checks. The
// company's own address and vendor 12 are there for every test.
class EnvelopeReportsTest : public ::testing::Test {
protected:
    EnvelopeReportsTest()
    {
        company.globals.PDFPATH = pdfFolder.path().string();
        company.globals.GLO_PRINTPREVIEW = 1;
        // The envelope's return address is printed from this row.
        data::SYSTEMS::Record systems{};
        systems.CompanyName = "Hale Construction";
        systems.Address1 = "12 Ridge Rd";
        systems.City = "Austin";
        systems.STATE = "TX";
        systems.Zip = "78701";
        addRow<data::SYSTEMS>(session(), systems);
        data::APVENDOR::Record vendor{};
        vendor.VendorID = 12;
        vendor.VendorName = "Ridge Supply";
        vendor.Address = "400 Gravel Way";
        vendor.City = "Dallas";
        vendor.State = "TX";
        vendor.Zip = "75001";
        addRow<data::APVENDOR>(session(), vendor);
        // A row of another report shares the table with the formats. It takes LimitID 1, which is
        // why lastId starts at 1 and the first format gets 2.
        data::APLIMITS::Record limits{};
        limits.LimitID = 1;
        limits.Report = "Open As Of";
        addRow<data::APLIMITS>(session(), limits);
    }

    data::Session& session() { return company.session(); }

    std::uint32_t addEnvelope(const char* size, const char* position, bool forced, std::int32_t nudgeX = 0)
    {
        data::APLIMITS::Record row{};
        // Priming has to come first, since it resets values such as the title; the lines after it
        // replace its starting values.
        primeEnvelopeFormat(row, "DEM", 80000);
        row.LimitID = ++lastId;
        row.ReportTitle = "Envelope " + std::to_string(lastId);
        EnvelopeFormat format(row);
        format.setEnvelopeSize(size);
        format.setOrientation(position);
        format.setForcePaperSize(forced);
        format.setMeasureX(nudgeX);
        addRow<data::APLIMITS>(session(), row);
        return row.LimitID;
    }

    std::uint32_t addLabel(const char* stockName, const std::vector<int>& marked, bool capitals = false)
    {
        // value() throws when the name is not a standard stock, so a misspelt name ends the test
        // here.
        const LabelStock stock = findStandardStock(stockName).value();
        LabelFormValues form;
        form.stockName = stockName;
        // The stock is kept in thousandths and the form in inches: 2625 becomes 2.625.
        form.width = Decimal(stock.labelWidth) / Decimal(1000);
        form.height = Decimal(stock.labelHeight) / Decimal(1000);
        form.topMargin = Decimal(stock.topMargin) / Decimal(1000);
        // Positions count from 1 and marks from 0, so position 4 sets marks[3]. There are thirty
        // marks and the index is not checked, so positions must lie between 1 and 30.
        for (int position : marked)
            form.marks[static_cast<std::size_t>(position - 1)] = true;
        data::APLIMITS::Record row{};
        primeLabelFormat(row, "DEM", 80000);
        row.LimitID = ++lastId;
        row.ReportTitle = "Label " + std::to_string(lastId);
        EnvelopeFormat format(row);
        deriveStoredLabelLayout(form, format);
        // Set after the layout is derived, so nothing written by that step can replace it.
        format.setCapitals(capitals);
        addRow<data::APLIMITS>(session(), row);
        return row.LimitID;
    }

    // Takes the report as a function pointer, so envelopes and labels share the same steps. The
    // result refers to pages held by output, so it is good only as long as that delivery is kept
    // there. It also expects a delivery, so a test of a refused run has to call the report itself.
    const report::PageModel& run(PostingStepResult (*report)(data::Session&, PostingReportOutput*),
                                 std::uint32_t limitId, const char* filter)
    {
        // The report gets neither the format nor the address as an argument: it finds the format
        // by the number in DECIMALVARIABLE and the address by REPORTFILTER.
        company.globals.DECIMALVARIABLE = Decimal(limitId);
        company.globals.REPORTFILTER = filter;
        const PostingStepResult result = report(session(), &output);
        EXPECT_FALSE(result.failed()) << result.text;
        EXPECT_FALSE(output.delivered.empty());
        // Static, so that a reference can still be returned when nothing was delivered.
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.back().pages;
    }

    // Declared before company, so the folder is removed only after the company is gone.
    testsupport::TempFolder pdfFolder;
    data::testing::TestCompany company;
    testing::RecordingReportOutput output;
    std::uint32_t lastId = 1;
};

// Eight letters and two blanks fill the ten characters of the word, and the key follows.
constexpr const char* Vendor12 = "APVendor  12";
constexpr const char* FourteenStock = "14 per sheet, 1-1/3\" x 4\"";
constexpr const char* ThirtyStock = "30 per sheet, 1\" x 2-5/8\"";

TEST_F(EnvelopeReportsTest, AForcedTenIsPrintedOnItsOwnPaperWithTheAddressNudged)
{
    // Position 6 has no effect on forced paper: the page is the envelope itself, 9500 by 4125.
    const report::PageModel& pages = run(PrintEnvelope, addEnvelope("#10", "6", true, 250), Vendor12);
    ASSERT_EQ(pages.pageCount(), 1);
    const report::Page& page = pages.pages.front();
    EXPECT_EQ(page.format.width(), 9500);
    EXPECT_EQ(page.format.height(), 4125);
    EXPECT_EQ(page.format.paper.paperCode, 20);
    const report::PlacedItem* address = page.bands.front().item("MAINADDRESS");
    ASSERT_NE(address, nullptr);
    // Without the nudge the address starts at 9500 / 2 - 1375 = 3375.
    EXPECT_EQ(std::get<report::TextRun>(address->content).rect.x, 3375 + 250);
    const std::vector<std::string> texts = page.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ridge Supply"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hale Construction"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Dallas, TX  75001"), texts.end());
}

TEST_F(EnvelopeReportsTest, AnEnvelopeOnTheSheetLiesWhereItsPositionSays)
{
    // Nothing is forced here, so the page is the sheet, 11000 wide, and the envelope is moved on
    // it by 625 and 2000.
    const report::PageModel& pages = run(PrintEnvelope, addEnvelope("#11", "5", false), Vendor12);
    ASSERT_EQ(pages.pageCount(), 1);
    keepPreviewPicture(pages, "PrintEnvelopePreview");
    const report::Page& page = pages.pages.front();
    EXPECT_EQ(page.format.width(), 11000);
    EXPECT_EQ(page.bands.front().item("ENVGROUP"), nullptr); // the outline is not printed
    const report::PlacedItem* returnAddress = page.bands.front().item("RETURNADDRESS");
    ASSERT_NE(returnAddress, nullptr);
    const report::Rect rect = std::get<report::TextRun>(returnAddress->content).rect;
    EXPECT_EQ(rect.x, 375 + 625);
    EXPECT_EQ(rect.y, 385 + 2000);
}

TEST_F(EnvelopeReportsTest, APartlyUsedSheetPrintsFromTheRowOfTheFirstMarkedPosition)
{
    // The stock has two labels across, so position 4 stands in the second row, which begins with
    // position 3. Printing starts there, and positions 1 and 2 get no band.
    const report::PageModel& pages = run(PrintLabel, addLabel(FourteenStock, {4, 5}), Vendor12);
    ASSERT_EQ(pages.pageCount(), 1);
    keepPreviewPicture(pages, "PrintLabelPreview");
    const std::vector<const report::PlacedBand*> labels = pages.pages.front().bandsNamed("DETAIL");
    ASSERT_EQ(labels.size(), 12u); // positions 3 to 14
    EXPECT_EQ(labels[0]->rect.x, 250);
    EXPECT_EQ(labels[0]->rect.y, 2163);
    // The second column starts one label width further on, 250 + 4000; the third band opens the
    // next row, 1330 lower.
    EXPECT_EQ(labels[1]->rect.x, 4250);
    EXPECT_EQ(labels[2]->rect.y, 2163 + 1330);
    // Index 0 is position 3, so unmarked positions still take their place on the sheet but stay
    // empty.
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const bool marked = index == 1 || index == 2; // positions 4 and 5
        const std::vector<std::string> texts = labels[index]->texts();
        const bool hasName = std::find(texts.begin(), texts.end(), "Ridge Supply") != texts.end();
        EXPECT_EQ(hasName, marked) << "position " << index + 3;
    }
}

TEST_F(EnvelopeReportsTest, ACheckRunPrintsItsBlocksAcrossInCapitals)
{
    // For a check run the addresses come from this queue and not from a record, so it has to be
    // filled before the report runs. Each entry is a complete block with its own line breaks.
    for (const char* block : {"Ann Lee\r\n1 Elm", "Bo Diaz\r\n2 Oak", "Cy Moss\r\n3 Ash"}) {
        company.globals.RXQUEUE.buffer.line = block;
        company.globals.RXQUEUE.add();
    }
    const report::PageModel& pages = run(PrintLabel, addLabel(ThirtyStock, {1}, true), "APCheckPrinting");
    ASSERT_EQ(pages.pageCount(), 1);
    const std::vector<const report::PlacedBand*> labels = pages.pages.front().bandsNamed("DETAIL");
    ASSERT_EQ(labels.size(), 3u);
    // Three labels fill one row from left to right, each 2625 further on: 63, 2688 and 5313.
    EXPECT_EQ(labels[0]->rect.x, 63);
    EXPECT_EQ(labels[1]->rect.x, 63 + 2625);
    EXPECT_EQ(labels[2]->rect.x, 63 + 2 * 2625);
    // The queue holds "Cy Moss"; the capitals flag of the format changes it for printing.
    EXPECT_EQ(labels[2]->texts().front(), "CY MOSS");
}

TEST_F(EnvelopeReportsTest, AStandardStockWithNothingMarkedIsRefusedWithAMessage)
{
    // Replies are lined up before the run, because the message appears while the report is
    // running.
    company.port.answer(1).answer(1);
    company.globals.DECIMALVARIABLE = Decimal(addLabel(ThirtyStock, {}));
    company.globals.REPORTFILTER = Vendor12;
    // A refusal does not count as a failed step: the message tells the user, and no pages may
    // reach the output.
    EXPECT_FALSE(PrintLabel(session(), &output).failed());
    ASSERT_FALSE(company.port.shown().empty());
    EXPECT_NE(company.port.shown().front().text.find("No label position"), std::string::npos);
    for (const auto& delivered : output.delivered)
        EXPECT_TRUE(delivered.pages.empty());
}

TEST_F(EnvelopeReportsTest, AVendorThatIsGoneIsNamedAndItsEnvelopeLeftEmpty)
{
    company.port.answer(1);
    // Unlike the refused label sheet, a missing vendor still delivers a page, so run can be used.
    const report::PageModel& pages = run(PrintEnvelope, addEnvelope("#10", "1", true), "APVendor  404");
    ASSERT_FALSE(company.port.shown().empty());
    EXPECT_NE(company.port.shown().front().text.find("APVendor 404"), std::string::npos);
    ASSERT_EQ(pages.pageCount(), 1);
    const std::vector<std::string> texts = pages.pages.front().texts();
    // Vendor 12 is stored in this company, so its name would show if the wrong record were
    // printed.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Ridge Supply"), texts.end());
}

TEST_F(EnvelopeReportsTest, TheStoredLogoIsPrintedAtItsFittedSizeWithTheReturnAddressBesideIt)
{
    // 210 x 280 dots at 200 per inch: 1.05 x 1.4 inches.
    QImage picture(210, 280, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // 7874 dots per metre x 0.0254 is 200 dots per inch. The density matters, because the printed
    // size is worked out from it.
    picture.setDotsPerMeterX(7874);
    picture.setDotsPerMeterY(7874);
    const std::filesystem::path file = pdfFolder.path() / "logo.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    const std::uint32_t id = addEnvelope("#10", "1", true);
    data::Table<data::APLIMITS>& formats = session().access<data::APLIMITS>();
    // The fetch looks for the key value set in the record, and the update writes the record back,
    // so the row has to be fetched before the two fields are changed.
    formats.rec().LimitID = id;
    ASSERT_EQ(formats.fetch(data::APLIMITS::KeyLimitID), 0);
    formats.rec().StatusPaid = 1; // include the logo
    formats.rec().AccountFrom = file.string();
    ASSERT_EQ(formats.update(), 0);
    // Type and NumericID tie the picture to its format; NumericID holds the LimitID of the
    // envelope.
    data::IMAGES::Record logo{};
    logo.RecordID = 1;
    logo.Type = "Envelope";
    logo.NumericID = static_cast<std::int32_t>(id);
    logo.Filename = file.string();
    addRow<data::IMAGES>(session(), logo);

    const report::PageModel& pages = run(PrintEnvelope, id, Vendor12);
    ASSERT_EQ(pages.pageCount(), 1);
    const report::PlacedBand& band = pages.pages.front().bands.front();
    const report::PlacedItem* image = band.item("IMAGE1");
    ASSERT_NE(image, nullptr);
    const report::Rect rect = std::get<report::ImageShape>(image->content).rect;
    // A height of 1400 is brought down to 700, so the width of 1050 is halved as well.
    EXPECT_EQ(rect.width, 525);
    EXPECT_EQ(rect.height, 700);
    const report::PlacedItem* returnAddress = band.item("RETURNADDRESS");
    ASSERT_NE(returnAddress, nullptr);
    // The return address moves past the logo: 375 + 525 + 100.
    EXPECT_EQ(std::get<report::TextRun>(returnAddress->content).rect.x, 1000);
    // The PDF's name is set even when the pages go to an output.
    EXPECT_EQ(company.globals.PDFFILENAME.str(), (pdfFolder.path() / EnvelopePdfName).string());
}

TEST_F(EnvelopeReportsTest, WithoutAnOutputThePdfIsWrittenUnderItsNameAndIsSound)
{
    company.globals.DECIMALVARIABLE = Decimal(addEnvelope("#10", "1", true));
    company.globals.REPORTFILTER = Vendor12;
    // Called directly, because run always passes an output; with a null one the report writes the
    // PDF itself.
    ASSERT_FALSE(PrintEnvelope(session(), nullptr).failed());
    const std::filesystem::path pdf = pdfFolder.path() / EnvelopePdfName;
    EXPECT_EQ(company.globals.PDFFILENAME.str(), pdf.string());
    // Starts as a failure, so a status that was never set cannot pass for success.
    int status = -1;
    commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
    EXPECT_EQ(status, 0);
    const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'", status);
    // A PDF has 72 points to the inch: 9.5 x 72 = 684 and 4.125 x 72 = 297.
    EXPECT_NE(info.find("684 x 297 pts"), std::string::npos) << info; // 9.5 x 4.125 inches
    // The dash sends the text to standard output; finding the name shows it is stored as text and
    // not only as a picture.
    EXPECT_NE(commandOutput("pdftotext '" + pdf.string() + "' -", status).find("Ridge Supply"), std::string::npos);
}

} // namespace
} // namespace corlane::cormisc
