// The PDF writer's documents read by the PDF tools: a page holding every kind of content (texts
// in several fonts, underlined and with a background, non-ASCII characters, boxes, lines, a
// transparent image, a chart) passes qpdf's check, shows its fonts embedded as subsets, its
// image once, and reads back through pdftotext as the same page drawn by Qt's own PDF engine
// (the page painter on a QPdfWriter) reads back: the same words at the same places.
#include "SampleReport.h"

#include "framework/report/PageTarget.h"
#include "framework/report/ReportPdfWriter.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corlane::report;
namespace fs = std::filesystem;

// What a command line tool answered. runPdfTool fills it, and the tests compare its text or take
// it apart by rows, columns and patterns. The exit code stays at -1 when the tool gave no result,
// so a check for 0 fails for a tool that is not installed just as for one that reports an error.
struct ToolOutput {
    int exitCode = -1;
    std::string text;
};

// Runs the tool to its end and collects its standard output; what it writes to standard error is
// not part of the text.
ToolOutput runPdfTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, not only after the thirty seconds. Both
    // cases return the default result with exit code -1 and no text.
    if (!process.waitForFinished(30000)) {
        process.kill();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// An alpha of 128 makes the picture half transparent. In a PDF this takes a separate soft mask
// beside the colours, which the image check below looks for.
QImage halfTransparentImage() {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30, 128));
    return image;
}

Chart monthChart() {
    Chart chart;
    chart.title = "Billed by month";
    chart.series.push_back({"Billed", NoColor, std::nullopt, {{"Jan", 12, "", NoColor}, {"Feb", 30, "", NoColor}}});
    return chart;
}

// A letter page with every kind of item the page model holds; `image` is shown twice.
Page everyKindOfItem(const QImage& image) {
    Page page;
    page.number = 1;
    PlacedBand band;
    band.name = "BODY";
    TextRun title{"Darnmoor Construction Ltd", {500, 500, 5000, 300}, {"Arial", 16, true}};
    TextRun accented{"Café Brûlée Supply: €1,250.50 due", {500, 900, 7000, 250}, {"Arial", 10}};
    accented.color = rgb(0, 0, 160);
    TextRun underlined{"Underlined total", {500, 1200, 7000, 250}, {"Arial", 10, false, false, true}};
    underlined.alignment = Alignment::Right;
    TextRun narrow{"Narrow italic centred", {500, 1500, 7000, 250}, {"Arial Narrow", 9, false, true}};
    narrow.alignment = Alignment::Center;
    narrow.background = rgb(220, 240, 220);
    // The four runs need three faces: Arial bold, Arial regular for two of them, and Arial Narrow
    // italic. The font check counts on exactly these, so a run in a further face changes its
    // expected number.
    for (const TextRun& run : {title, accented, underlined, narrow}) {
        band.items.push_back({"", run});
    }
    band.items.push_back({"BOX", BoxShape{{500, 1900, 3000, 800}, rgb(0, 0, 0), rgb(230, 230, 230), 20}});
    band.items.push_back({"RULE", LineShape{{500, 2900}, {8000, 2900}, rgb(160, 0, 0), 0}});
    band.items.push_back({"LOGO", ImageShape{{4000, 1900, 1000, 500}, image}});
    // Both items hold copies of one QImage, which share their pixel data; the writer is expected
    // to store the picture once and place it twice.
    band.items.push_back({"LOGO2", ImageShape{{5500, 1900, 1000, 500}, image}});
    // The shape shares ownership of the chart, so the page stays usable after this function has
    // returned.
    band.items.push_back({"GRAPH", GraphShape{{500, 3200, 6000, 3000}, std::make_shared<const Chart>(monthChart())}});
    page.bands.push_back(band);
    return page;
}

// Only the left and top edges are kept, in points as pdftotext reports them; that is enough to
// compare where a word begins.
struct Word {
    std::string text;
    double xMin = 0;
    double yMin = 0;
};

// The words of the file with their places, as pdftotext -bbox finds them.
std::vector<Word> wordsOf(const fs::path& pdf) {
    // The final "-" sends the result to standard output instead of a file.
    const ToolOutput boxes = runPdfTool("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    // Captures the left edge, the top edge and the text; the other two edges must be there but are
    // not kept. The patterns have no minus sign, so a word starting left of or above the page
    // would not be found.
    const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    auto found = word.globalMatch(QString::fromStdString(boxes.text));
    while (found.hasNext()) {
        const auto match = found.next();
        words.push_back({match.captured(3).toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return words;
}

// googletest makes a new fixture for every test, so each has a folder of its own, which
// QTemporaryDir removes with its files at the end. File names may therefore repeat between tests.
class PdfDocumentToolsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    fs::path file(const std::string& name) const { return fs::path(folder_.path().toStdString()) / name; }
    static QString arg(const fs::path& path) { return QString::fromStdString(path.string()); }

    // The model drawn by the page painter through Qt's PDF engine: what the writer must match.
    fs::path drawnByQt(const PageModel& model, const std::string& name) const {
        const fs::path pdf = file(name);
        QPdfWriter writer(arg(pdf));
        writer.setResolution(1200);
        PagedDeviceTarget target(writer);
        // EXPECT, because the ASSERT macros return without a value and so do not compile in a
        // function that returns a path.
        EXPECT_TRUE(renderPages(model, target)) << target.errorText();
        return pdf;
    }

    QTemporaryDir folder_;
};

TEST_F(PdfDocumentToolsTest, APageOfEveryKindOfItemPassesTheChecksAndEmbedsItsFontsAsSubsets) {
    PageModel model;
    model.pages.push_back(everyKindOfItem(halfTransparentImage()));
    const fs::path pdf = file("every-kind.pdf");
    const PdfWriteResult written = writeReportPdf(model, pdf);
    ASSERT_TRUE(written) << written.error;

    // qpdf answers 0 only when it found neither errors nor warnings.
    const ToolOutput check = runPdfTool("qpdf", {"--check", arg(pdf)});
    EXPECT_EQ(check.exitCode, 0) << check.text;

    const ToolOutput fonts = runPdfTool("pdffonts", {arg(pdf)});
    ASSERT_EQ(fonts.exitCode, 0);
    std::map<std::string, std::string> fontRows; // name without its subset tag, to its row
    const QStringList rows = QString::fromStdString(fonts.text).split('\n', Qt::SkipEmptyParts);
    // The first two rows of pdffonts are the column titles and the rule under them.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const QString name = rows[i].section(' ', 0, 0);
        // A subset's name starts with six capitals and a plus sign, seven characters in all. The
        // next step cuts them off: "ABCDEF+LiberationSans" becomes "LiberationSans".
        EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(name).hasMatch()) << "no subset tag: " << rows[i].toStdString();
        // simplified() shrinks the padding between the columns to single blanks; without it the
        // search for "yes yes yes" below would miss.
        fontRows[name.mid(7).toStdString()] = rows[i].simplified().toStdString();
    }
    // The page asks for Arial and Arial Narrow; the names expected here are the Liberation faces
    // these resolve to. The test depends on that resolution.
    for (const std::string face : {"LiberationSans-Bold", "LiberationSans", "LiberationSansNarrow-Italic"}) {
        // Asked before the row is read, because operator[] on a map adds an empty entry for an
        // unknown name, which would falsify the count after the loop.
        ASSERT_TRUE(fontRows.contains(face)) << fonts.text;
        // emb, sub, uni
        EXPECT_NE(fontRows[face].find("yes yes yes"), std::string::npos) << fontRows[face];
    }
    EXPECT_EQ(fontRows.size(), 3u) << "each face once: " << fonts.text;

    const ToolOutput images = runPdfTool("pdfimages", {"-list", arg(pdf)});
    ASSERT_EQ(images.exitCode, 0);
    // Two placements of one image object, each with its soft mask.
    const QStringList imageRows = QString::fromStdString(images.text).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(imageRows.size(), 4) << images.text;
    // Counted from 0, column 2 of pdfimages -list is the type and column 10 the object number.
    // Rows 0 and 2 are the two placements, so equal object numbers there mean the picture is in
    // the file once.
    EXPECT_EQ(imageRows[0].simplified().section(' ', 2, 2), "image");
    EXPECT_EQ(imageRows[1].simplified().section(' ', 2, 2), "smask");
    EXPECT_EQ(imageRows[0].simplified().section(' ', 10, 10), imageRows[2].simplified().section(' ', 10, 10))
        << "the second placement shows the same object: " << images.text;
}

TEST_F(PdfDocumentToolsTest, TextsReadBackAsFromQtsEngineWordForWordAndPlaceForPlace) {
    struct Case {
        const char* name;
        PageModel model;
    } cases[] = {
        {"every kind of item", PageModel{{everyKindOfItem(halfTransparentImage())}}},
        {"three-page ledger", sample::printLedger(80)},
    };
    for (const Case& c : cases) {
        // Both cases write to the same two names; the second replaces the files of the first once
        // they have been compared.
        const fs::path ours = file("ours.pdf");
        ASSERT_TRUE(writeReportPdf(c.model, ours)) << c.name;
        const fs::path qts = drawnByQt(c.model, "qt.pdf");

        // With -layout the tool imitates the arrangement on the page using blanks and line breaks,
        // so misplaced columns show up as well as wrong words.
        const ToolOutput ourText = runPdfTool("pdftotext", {"-layout", arg(ours), "-"});
        const ToolOutput qtText = runPdfTool("pdftotext", {"-layout", arg(qts), "-"});
        // Without this, two failed runs with equally empty output would count as a match.
        ASSERT_EQ(qtText.exitCode, 0) << c.name;
        EXPECT_EQ(ourText.text, qtText.text) << c.name;

        const std::vector<Word> ourWords = wordsOf(ours);
        const std::vector<Word> qtWords = wordsOf(qts);
        // The loop reads both lists by one index, so their lengths must agree first. The check
        // that follows makes sure it compares anything at all.
        ASSERT_EQ(ourWords.size(), qtWords.size()) << c.name;
        ASSERT_FALSE(ourWords.empty()) << c.name;
        for (std::size_t i = 0; i < ourWords.size(); ++i) {
            EXPECT_EQ(ourWords[i].text, qtWords[i].text) << c.name;
            // A twentieth of a point: far below a glyph's width, above the engines' rounding.
            EXPECT_NEAR(ourWords[i].xMin, qtWords[i].xMin, 0.05) << c.name << ": " << ourWords[i].text;
            EXPECT_NEAR(ourWords[i].yMin, qtWords[i].yMin, 0.05) << c.name << ": " << ourWords[i].text;
        }
    }
}

// Documents merged later (a posting's reports into one file) must not hold two different
// subsets under one name.
TEST_F(PdfDocumentToolsTest, SubsetsOfOneFaceInDifferentDocumentsHaveNamesOfTheirOwn) {
    // Writes the model and returns the regular face's name with its subset tag, or an empty string
    // when it is not listed. The blank at the end of the pattern keeps out longer names such as
    // "LiberationSans-Bold".
    const auto regularFontName = [this](const PageModel& model, const std::string& name) {
        const fs::path pdf = file(name);
        EXPECT_TRUE(writeReportPdf(model, pdf));
        const ToolOutput fonts = runPdfTool("pdffonts", {arg(pdf)});
        const auto match = QRegularExpression("([A-Z]{6}\\+LiberationSans) ").match(QString::fromStdString(fonts.text));
        return match.captured(1).toStdString();
    };
    const std::string ledger = regularFontName(sample::printLedger(3), "ledger.pdf");
    const std::string everyKind = regularFontName(PageModel{{everyKindOfItem(halfTransparentImage())}}, "every-kind.pdf");
    // An empty name would differ from any real one, and the comparison below would then pass
    // without two names to compare.
    ASSERT_FALSE(ledger.empty());
    ASSERT_FALSE(everyKind.empty());
    EXPECT_NE(ledger, everyKind);
    // The same model written to a file of another name must give the same tag: it has to follow
    // from the glyphs and not from the file or from chance.
    EXPECT_EQ(regularFontName(sample::printLedger(3), "ledger-again.pdf"), ledger) << "the same glyphs, the same name";
}

TEST_F(PdfDocumentToolsTest, PagesOfDifferentFormatsKeepTheirOwnSizes) {
    // Sizes are expected in points, 72 to the inch: letter is 8.5 * 72 = 612 by 11 * 72 = 792, and
    // landscape swaps the two. The custom paper is in thousandths of an inch, so 8000 by 5000
    // gives 576 by 360.
    struct Case {
        PageFormat format;
        const char* size; // as pdfinfo shows it
    } cases[] = {
        {{PaperSize::letter(), Orientation::Portrait}, "612 x 792 pts"},
        {{PaperSize::legal(), Orientation::Portrait}, "612 x 1008 pts"},
        {{PaperSize::letter(), Orientation::Landscape}, "792 x 612 pts"},
        {{PaperSize{8000, 5000, 0}, Orientation::Portrait}, "576 x 360 pts"},
    };
    PageModel model;
    for (const Case& c : cases) {
        Page page = everyKindOfItem(halfTransparentImage());
        // Taken before the page is added, so the pages are numbered 1 to 4.
        page.number = model.pageCount() + 1;
        page.format = c.format;
        model.pages.push_back(page);
    }
    const fs::path pdf = file("formats.pdf");
    ASSERT_TRUE(writeReportPdf(model, pdf));
    const fs::path qts = drawnByQt(model, "qt-formats.pdf");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString number = QString::number(i + 1);
        // Limits pdfinfo to one page, which also makes it print the size in a line carrying that
        // page's number, the form the pattern below looks for.
        const ToolOutput info = runPdfTool("pdfinfo", {"-f", number, "-l", number, arg(pdf)});
        const ToolOutput qtInfo = runPdfTool("pdfinfo", {"-f", number, "-l", number, arg(qts)});
        const auto sizeLine = [&number](const std::string& text) {
            // Stops at a line end or an opening parenthesis, because pdfinfo adds the name of a
            // known format, as in "612 x 792 pts (letter)". trimmed() then removes the blank left
            // before it.
            const auto match = QRegularExpression("Page +" + number + " size: *([^\\n(]*)").match(QString::fromStdString(text));
            return match.captured(1).trimmed().toStdString();
        };
        EXPECT_EQ(sizeLine(info.text), cases[i].size);
        EXPECT_EQ(sizeLine(info.text), sizeLine(qtInfo.text));
    }
    EXPECT_EQ(runPdfTool("qpdf", {"--check", arg(pdf)}).exitCode, 0);
}

} // namespace
