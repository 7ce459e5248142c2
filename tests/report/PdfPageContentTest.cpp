// A page's content as the PDF writer composes it: each text is written as the same glyphs from the
// same place whatever the document wrote before it, the texts it met before in other fonts, spans
// and pages included.
#include "framework/report/PdfFontSet.h"
#include "framework/report/PdfImageSet.h"
#include "framework/report/PdfObjectWriter.h"
#include "framework/report/PdfPageContent.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corlane::report;

// The pages of one document: its page content writer and the sets it writes into.
class Document {
public:
    Document() {
        device_.open(QIODevice::WriteOnly);
        objects_ = std::make_unique<PdfObjectWriter>(device_);
        fonts_ = std::make_unique<PdfFontSet>(*objects_);
        images_ = std::make_unique<PdfImageSet>(*objects_);
        content_ = std::make_unique<PdfPageContent>(*fonts_, *images_);
    }

    std::string compose(const Page& page) { return std::string(content_->compose(page, 612)); }

private:
    QBuffer device_;
    std::unique_ptr<PdfObjectWriter> objects_;
    std::unique_ptr<PdfFontSet> fonts_;
    std::unique_ptr<PdfImageSet> images_;
    std::unique_ptr<PdfPageContent> content_;
};

struct Placed {
    std::string text;
    FontStyle font;
    int x = 0;
    int y = 0;
    int width = 0;
    Alignment alignment = Alignment::Left;
};

const FontStyle Regular{"Arial", 8};
const FontStyle Large{"Arial", 11};
const FontStyle Bold{"Arial", 8, true};
const FontStyle Narrow{"Arial Narrow", 8};

// Every page begins with a text in each font in one order, so every document names the fonts
// alike.
Page pageOf(const std::vector<Placed>& texts) {
    Page page;
    page.number = 1;
    PlacedBand band;
    band.name = "BODY";
    const FontStyle fonts[] = {Regular, Large, Bold, Narrow};
    for (std::size_t i = 0; i < std::size(fonts); ++i) {
        band.items.push_back({"", TextRun{"Page", Rect{100, 100 + static_cast<int>(i) * 150, 1000, 150}, fonts[i]}});
    }
    for (const Placed& placed : texts) {
        band.items.push_back({"", TextRun{placed.text, Rect{placed.x, placed.y, placed.width, 150}, placed.font,
                                          NoColor, NoColor, placed.alignment}});
    }
    page.bands.push_back(std::move(band));
    return page;
}

// The text runs of a content stream as written: each from its text matrix to its showing.
std::vector<std::string> runsOf(const std::string& content) {
    std::vector<std::string> runs;
    const QRegularExpression run(R"(1 0 0 -1 [^\n]* TJ\n)");
    for (auto found = run.globalMatch(QString::fromStdString(content)); found.hasNext();) {
        runs.push_back(found.next().captured(0).toStdString());
    }
    return runs;
}

TEST(PdfPageContentTest, EachTextIsWrittenAsOnAPageOfItsOwnInADocumentOfItsOwn) {
    using enum Alignment;
    struct Case {
        const char* name;
        std::vector<Placed> texts;
    } cases[] = {
        {"one text in each font across one span",
         {{"AVAW To 8.00", Regular, 500, 800, 1200, Right},
          {"AVAW To 8.00", Large, 500, 1000, 1200, Right},
          {"AVAW To 8.00", Bold, 500, 1200, 1200, Right},
          {"AVAW To 8.00", Narrow, 500, 1400, 1200, Right}}},
        {"one text from one start across spans of other widths and alignments",
         {{"Total: 1,234.56", Regular, 500, 800, 900, Right},
          {"Total: 1,234.56", Regular, 500, 1000, 1500, Right},
          {"Total: 1,234.56", Regular, 500, 1200, 1500, Center},
          {"Total: 1,234.56", Regular, 500, 1400, 1500, Left},
          {"Total: 1,234.56", Regular, 500, 1600, 900, Left}}},
        {"one text from other starts",
         {{"Wavy AVA 7.77", Large, 1, 800, 3000, Left},
          {"Wavy AVA 7.77", Large, 2, 1000, 3000, Left},
          {"Wavy AVA 7.77", Large, 1733, 1200, 3000, Left},
          {"Wavy AVA 7.77", Large, 10001, 1400, 3000, Left},
          {"Wavy AVA 7.77", Large, 10001, 1600, 2999, Right}}},
        {"texts met before, on other lines and in other fonts",
         {{"Total: 1,234.56", Narrow, 500, 2000, 900, Right},
          {"AVAW To 8.00", Regular, 500, 2200, 1200, Right},
          {"Wavy AVA 7.77", Bold, 2, 2400, 3000, Left},
          {"Total: 1,234.56", Regular, 500, 5000, 1500, Center}}},
        {"a text, its leading parts and texts it leads",
         {{"8.00", Regular, 500, 800, 1200, Right},
          {"8.0", Regular, 500, 1000, 1200, Right},
          {"8", Regular, 500, 1200, 1200, Right},
          {"8.000", Regular, 500, 1400, 1200, Right},
          {"8.00 ", Regular, 500, 1600, 1200, Right}}},
    };
    Document shared; // every case's page in one document, after the pages of the cases before
    std::vector<std::pair<Page, std::string>> written;
    for (const Case& c : cases) {
        const Page page = pageOf(c.texts);
        const std::string content = shared.compose(page);
        const std::vector<std::string> runs = runsOf(content);
        ASSERT_EQ(runs.size(), 4 + c.texts.size()) << c.name << "\n" << content;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            Document alone;
            const std::vector<std::string> aloneRuns = runsOf(alone.compose(pageOf({c.texts[i]})));
            ASSERT_EQ(aloneRuns.size(), 5u) << c.name;
            EXPECT_EQ(runs[4 + i], aloneRuns.back()) << c.name << ": " << c.texts[i].text << " text " << i;
        }
        written.emplace_back(page, content);
    }
    // Past as many texts as the writer keeps, the pages come out as they did.
    std::vector<Placed> many;
    for (int i = 0; i < 9000; ++i) {
        many.push_back({std::to_string(i * 7) + ".00", Regular, 500, 800 + i % 50 * 150, 1200, Right});
    }
    shared.compose(pageOf(many));
    for (const auto& [page, content] : written) {
        EXPECT_EQ(shared.compose(page), content);
    }
}

} // namespace
