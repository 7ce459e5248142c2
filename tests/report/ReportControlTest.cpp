// Controls changed at run time, and how each kind of control is laid out.
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace corlane::report;
using corlane::Decimal;

// One detail band 1 inch high on a plain page, with one control of each kind.
Report controlsReport() {
    // Lengths are thousandths of an inch. Control places are relative to their band, and the body
    // starts at 500, 500, so AMOUNT at x 4000 prints at 4500. Several tests below depend on these
    // numbers.
    ReportBuilder builder;
    builder.body({500, 500, 7500, 10000});
    // Calls such as picture, right and fontName apply to the control declared just before them, so
    // the order of this chain matters. The two captions get no names of their own; they can be
    // reached together through HEADINGS.
    builder.detail("DETAIL", 1000)
        .string("AMOUNT", {4000, 0, 1500, 200}).picture("n-14.2b").right()
        .string("NAME", {0, 0, 3000, 200}).fontName("Arial Narrow")
        .text("NOTE", {0, 250, 2000, 500})
        .box("SHADE", {0, 0, 7500, 1000}).fill(rgb(220, 220, 220))
        .beginGroup("HEADINGS")
            .caption("Debit", {5600, 0, 800, 200})
            .caption("Credit", {6500, 0, 800, 200})
        .endGroup()
        .check("PAID", "Paid", {6000, 300, 1000, 200});
    return builder.build();
}

// The result refers to a band held in the report's own pages. Another print may add a band and
// move this one, so tests copy what they need from it before they print again.
const PlacedBand& printOnce(Report& report) {
    report.print("DETAIL");
    return report.pages().pages.back().bands.back();
}

// Shape appears only in the return type, so the caller has to name it. If the control printed as
// another kind of item, std::get throws and the test fails there.
template <typename Shape>
const Shape& shapeOf(const PlacedBand& band, const std::string& control) {
    const PlacedItem* item = band.item(control);
    // Throwing names the missing control in the test's output, where going on would dereference a
    // null pointer.
    if (item == nullptr) {
        throw std::runtime_error("no item for " + control);
    }
    return std::get<Shape>(item->content);
}

TEST(ReportControlTest, MovedAndResizedControlPrintsAtItsNewPlace) {
    Report report = controlsReport();
    report.control("AMOUNT").setValue(Decimal(5));
    // Copied as a value, because the second print below may move the first band.
    const Rect before = shapeOf<TextRun>(printOnce(report), "AMOUNT").rect;

    // The new place is again relative to the band, not to the page.
    report.control("AMOUNT").moveTo(4500, 100);
    report.control("AMOUNT").resize(1880, 200);
    const PlacedBand& after = printOnce(report);

    EXPECT_EQ(before, (Rect{4500, 500, 1500, 200}));
    // The second band does not lie where the first did, so y is taken from the band itself: its
    // top plus 100. For x, 500 for the body plus 4500 gives 5000.
    EXPECT_EQ(shapeOf<TextRun>(after, "AMOUNT").rect, (Rect{5000, after.rect.y + 100, 1880, 200}));
}

TEST(ReportControlTest, HiddenControlLeavesNoItemAndShownAgainReturns) {
    Report report = controlsReport();
    report.setVisible("NAME", false);
    // A hidden control leaves no item at all, not an empty one, so shapeOf would throw here; item
    // is asked directly.
    EXPECT_EQ(printOnce(report).item("NAME"), nullptr);

    report.setVisible("NAME", true);
    EXPECT_NE(printOnce(report).item("NAME"), nullptr);
}

TEST(ReportControlTest, HidingAGroupHidesEveryControlInIt) {
    Report report = controlsReport();
    // setVisible takes the name of a group as well as that of a control.
    report.setVisible("HEADINGS", false);
    // The captions have no names to look up, so the test searches the printed texts for them.
    const std::vector<std::string> hidden = printOnce(report).texts();
    report.setVisible("HEADINGS", true);
    const std::vector<std::string> shown = printOnce(report).texts();

    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), "Debit") + std::count(hidden.begin(), hidden.end(), "Credit"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Debit"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Credit"), 1);
}

TEST(ReportControlTest, RecolouredControlsCarryTheirNewColours) {
    Report report = controlsReport();
    report.control("NAME").setColor(rgb(255, 0, 0));
    report.control("SHADE").setFill(rgb(0, 0, 255));
    report.control("SHADE").setColor(rgb(0, 0, 255));
    const PlacedBand& band = printOnce(report);

    // Red is the low byte of a colour and blue the high one: rgb(255, 0, 0) is 0x0000FF, and
    // rgb(0, 0, 255) is 0xFF0000.
    EXPECT_EQ(shapeOf<TextRun>(band, "NAME").color, 0x0000FF);
    EXPECT_EQ(shapeOf<BoxShape>(band, "SHADE").fillColor, 0xFF0000);
    // On a box setColor changes the outline and setFill the inside; on a text setColor changes the
    // letters.
    EXPECT_EQ(shapeOf<BoxShape>(band, "SHADE").lineColor, 0xFF0000);
}

TEST(ReportControlTest, ValuesPrintThroughThePictureAsTheyStandAtEachPrint) {
    Report report = controlsReport();
    struct Case {
        Decimal amount;
        std::string printed;
    };
    // fromScaled takes the digits and the number of decimals: 123456 with 2 is 1234.56, and -50
    // with 2 is -0.50. The blanked zero still leaves an item with an empty text, or shapeOf would
    // throw.
    const std::vector<Case> cases = {
        {Decimal::fromScaled(123456, 2), "1,234.56"},
        {Decimal::fromScaled(-50, 2), "-0.50"},
        {Decimal(0), ""}, // "b": blank when zero
    };
    for (const auto& [amount, printed] : cases) {
        report.control("AMOUNT").setValue(amount);
        EXPECT_EQ(shapeOf<TextRun>(printOnce(report), "AMOUNT").text, printed) << amount.toString();
    }
}

TEST(ReportControlTest, EachPrintShowsTheValueAsItStandsAfterAnyChangeSinceTheLastPrint) {
    // Each step changes the controls (or not) after a print and names the texts the next print
    // shows: a text laid out once must never outlive a change of value, picture, binding, font
    // or width, and a value set again as it was (or the one before it) shows as before.
    struct Step {
        const char* what;
        std::function<void(Report&)> change;
        const char* amount; // AMOUNT's text; nullptr: cut short, as a report printing it once shows it
        const char* name;   // NAME's text; nullptr: cut short, likewise
    };
    // Changes the size alone, starting from the font the control has now, so the other font
    // settings stay as they were.
    const auto amountFont = [](Report& r, int size) {
        FontStyle font = r.control("AMOUNT").font();
        font.size = size;
        r.control("AMOUNT").setFont(font);
    };
    // Declared before the steps because two of them keep a reference to it. The report and its
    // fresh copies all read this one variable.
    std::string bound = "bound one";
    // The steps build on each other, so moving or removing one changes what later ones start from.
    // Equal values need not look equal: 1234 and 1234.000 both show "1,234.00" through the
    // picture, but without one 2.50 and 2.5 show their own decimals. A text kept from an earlier
    // print therefore cannot be chosen by comparing amounts alone.
    const std::vector<Step> steps = {
        {"first values", [](Report& r) { r.control("AMOUNT").setValue(Decimal(1234)); r.control("NAME").setText("Acme Supply"); },
         "1,234.00", "Acme Supply"},
        {"nothing changed", [](Report&) {}, "1,234.00", "Acme Supply"},
        {"the same values again", [](Report& r) { r.control("AMOUNT").setValue(Decimal(1234)); r.control("NAME").setText("Acme Supply"); },
         "1,234.00", "Acme Supply"},
        {"an equal amount of another scale", [](Report& r) { r.control("AMOUNT").setValue(*Decimal::parse("1234.000")); },
         "1,234.00", "Acme Supply"},
        {"new values", [](Report& r) { r.control("AMOUNT").setValue(Decimal(-5)); r.control("NAME").setText("Bolt Works"); },
         "-5.00", "Bolt Works"},
        {"another amount", [](Report& r) { r.control("AMOUNT").setValue(Decimal(7)); }, "7.00", "Bolt Works"},
        {"the amount before it again", [](Report& r) { r.control("AMOUNT").setValue(Decimal(-5)); }, "-5.00", "Bolt Works"},
        {"and the other again", [](Report& r) { r.control("AMOUNT").setValue(Decimal(7)); }, "7.00", "Bolt Works"},
        {"a third amount", [](Report& r) { r.control("AMOUNT").setValue(Decimal(3)); }, "3.00", "Bolt Works"},
        {"the amount before it through another picture", [](Report& r) {
             // -5 has already printed as "-5.00" through the first picture. A text remembered by
             // its value alone would come back here, where three decimals are due.
             r.control("AMOUNT").setPicture("n-14.3");
             r.control("AMOUNT").setValue(Decimal(-5));
         }, "-5.000", "Bolt Works"},
        {"the first picture and the amount before it again", [](Report& r) {
             // The reverse change: 7 must show two decimals again, with nothing left over from the
             // three-decimal picture.
             r.control("AMOUNT").setPicture("n-14.2b");
             r.control("AMOUNT").setValue(Decimal(7));
         }, "7.00", "Bolt Works"},
        {"another amount to go back from", [](Report& r) { r.control("AMOUNT").setValue(Decimal(-5)); }, "-5.00", "Bolt Works"},
        {"the amount before it in a narrower control", [](Report& r) {
             // 120 is too narrow for "7.00", although the same amount was laid out in full at 1500
             // before. The width has to count when a text is used again.
             r.control("AMOUNT").resize(120, 200);
             r.control("AMOUNT").setValue(Decimal(7));
         }, nullptr, "Bolt Works"},
        {"widened, another amount", [](Report& r) {
             r.control("AMOUNT").resize(1500, 200);
             r.control("AMOUNT").setValue(Decimal(-5));
         }, "-5.00", "Bolt Works"},
        {"the amount before it in a larger font", [&amountFont](Report& r) {
             // At size 72 "7.00" no longer fits into 1500, so the font has to count as well as the
             // width.
             amountFont(r, 72);
             r.control("AMOUNT").setValue(Decimal(7));
         }, nullptr, "Bolt Works"},
        {"the usual font, the amount before it again", [&amountFont](Report& r) {
             amountFont(r, 8);
             r.control("AMOUNT").setValue(Decimal(-5));
         }, "-5.00", "Bolt Works"},
        {"a text where a number was", [](Report& r) { r.control("AMOUNT").setText("12"); }, "12.00", "Bolt Works"},
        {"a number where a text was", [](Report& r) { r.control("AMOUNT").setValue(Decimal(12)); }, "12.00", "Bolt Works"},
        {"a zero that the picture blanks", [](Report& r) { r.control("AMOUNT").setValue(Decimal(0)); }, "", "Bolt Works"},
        {"another picture", [](Report& r) { r.control("AMOUNT").setPicture("n-14.3"); }, "0.000", "Bolt Works"},
        {"no picture", [](Report& r) { r.control("AMOUNT").setPicture(""); r.control("AMOUNT").setValue(*Decimal::parse("2.50")); },
         "2.50", "Bolt Works"},
        {"an equal plain number of another scale", [](Report& r) { r.control("AMOUNT").setValue(*Decimal::parse("2.5")); },
         "2.5", "Bolt Works"},
        {"narrowed", [](Report& r) { r.control("NAME").resize(300, 200); }, "2.5", nullptr},
        {"widened again", [](Report& r) { r.control("NAME").resize(3000, 200); }, "2.5", "Bolt Works"},
        {"a wider font", [](Report& r) {
             // At 620 the six letters still fit in the control's first font. The next step keeps
             // text and width and changes only the font, which is then enough to cut them.
             r.control("NAME").resize(620, 200);
             r.control("NAME").setText("WWWWWW");
         }, "2.5", "WWWWWW"},
        {"bold", [](Report& r) {
             FontStyle font = r.control("NAME").font();
             font.bold = true;
             font.size = 14;
             r.control("NAME").setFont(font);
         }, "2.5", nullptr},
        {"bound", [&bound](Report& r) { r.control("NAME").bind([&bound] { return ControlValue(bound); }); }, "2.5", nullptr},
        {"the variable changed", [&bound](Report& r) {
             // Widened so that the whole text fits; at 620 in the bold font the bound text was
             // cut.
             r.control("NAME").resize(3000, 200);
             // Nothing tells the control that the variable has changed. It shows the new text only
             // because the binding is read again for the print.
             bound = "bound two";
         }, "2.5", "bound two"},
        {"set again after the binding", [](Report& r) { r.control("NAME").setText("bound two"); }, "2.5", "bound two"},
        {"then changed", [](Report& r) { r.control("NAME").setText("Cobalt"); }, "2.5", "Cobalt"},
    };
    Report report = controlsReport();
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const Step& step = steps[at];
        SCOPED_TRACE(step.what);
        step.change(report);
        const PlacedBand& band = printOnce(report);
        // The same controls made afresh with every change so far, printed once.
        Report fresh = controlsReport();
        // The fresh report goes through all changes up to this step but has never printed, so it
        // has no earlier layout to reuse. If the two texts differ, something kept between prints
        // of the first report was out of date.
        for (std::size_t change = 0; change <= at; ++change)
            steps[change].change(fresh);
        const PlacedBand& freshBand = printOnce(fresh);
        for (const auto& [control, expected] : {std::pair{"AMOUNT", step.amount}, std::pair{"NAME", step.name}}) {
            SCOPED_TRACE(control);
            const std::string& shown = shapeOf<TextRun>(band, control).text;
            EXPECT_EQ(shown, shapeOf<TextRun>(freshBand, control).text);
            // displayText gives the text after the picture but before the cut to the control's
            // width, so it is what a shortened text is measured against.
            const std::string whole = report.control(control).displayText();
            if (expected != nullptr) {
                EXPECT_EQ(shown, expected);
            } else {
                EXPECT_LT(shown.size(), whole.size()) << "cut to the width";
                // rfind from position 0 can match only at the start, so this asks whether the
                // shown text is the beginning of the whole one.
                EXPECT_EQ(whole.rfind(shown, 0), 0u);
            }
        }
    }
}

TEST(ReportControlTest, AStringPictureShowsTheTextsFirstCharactersWithoutTheBlanksThatPadThem) {
    // What the picture formats, less the blanks at its end, for texts shorter, as long as and
    // longer than the picture, with blanks before, inside and after, and with characters of
    // several bytes.
    const std::vector<std::string> pictures = {"s1", "s5", "s12", "s50"};
    const std::vector<std::string> texts = {"",           " ",          "     ",        "Acme",
                                            "Acme Supply Company Incorporated", "  lead",   "trail   ",
                                            "ab   cd",    "abcde",      "abcdef",       "Caf\xC3\xA9 Cr\xC3\xA8me",
                                            "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"};
    for (const std::string& picture : pictures) {
        for (const std::string& text : texts) {
            // The control is made by itself, without a band or a report, since displayText needs
            // neither.
            ReportControl control(ControlKind::String, "FIELD", {0, 0, 1000, 200});
            control.setPicture(picture);
            control.setText(text);
            std::string formatted = corlane::Picture::parse(picture).format(text);
            // Cuts after the last character that is not a blank: "Acme " becomes "Acme". If there
            // is no such character the search gives npos, and erasing from 0 empties the text.
            formatted.erase(formatted.find_last_not_of(' ') == std::string::npos ? 0 : formatted.find_last_not_of(' ') + 1);
            EXPECT_EQ(control.displayText(), formatted) << picture << " \"" << text << "\"";
        }
    }
    ReportControl control(ControlKind::String, "FIELD", {0, 0, 1000, 200});
    control.setPicture("s5");
    control.setText("  Acme Supply");
    // Blanks in front count towards the five characters: two blanks and "Acm". The expected text
    // is written out here, so this check does not depend on Picture.
    EXPECT_EQ(control.displayText(), "  Acm");
}

TEST(ReportControlTest, BoundControlReadsItsVariableAtEachPrint) {
    Report report = controlsReport();
    std::string name = "Acme Supply";
    // The binding refers to name and does not copy it, so name has to exist for as long as the
    // report prints.
    report.control("NAME").bind([&name] { return name; });
    const std::string first = shapeOf<TextRun>(printOnce(report), "NAME").text;
    name = "Hillside Development";
    const std::string second = shapeOf<TextRun>(printOnce(report), "NAME").text;

    EXPECT_EQ(first, "Acme Supply");
    EXPECT_EQ(second, "Hillside Development");
}

TEST(ReportControlTest, StringIsCutToItsWidth) {
    Report report = controlsReport();
    report.control("NAME").resize(600, 200);
    report.control("NAME").setText("A description far too long for a narrow column");
    const TextRun& run = shapeOf<TextRun>(printOnce(report), "NAME");

    // An empty text would pass every check below.
    ASSERT_FALSE(run.text.empty());
    EXPECT_TRUE(std::string("A description far too long for a narrow column").starts_with(run.text));
    // The whole text has 46 characters, so fewer than 40 proves that it was cut.
    EXPECT_LT(run.text.size(), 40u);
    // Measured in the font the run carries. The metrics of a report font are in the same units as
    // the rectangles, so the width compares directly with 600.
    EXPECT_LE(QFontMetricsF(reportFont(run.font)).horizontalAdvance(QString::fromStdString(run.text)), 600.0);
}

TEST(ReportControlTest, TextControlWrapsBetweenWordsAndStopsAtItsHeight) {
    Report report = controlsReport();
    std::string words;
    // Sixty words are more than a control 2000 wide and 500 high can hold, so both the wrapping
    // and the stop at the bottom are tested.
    for (int i = 1; i <= 60; ++i) {
        words += "word" + std::to_string(i) + " ";
    }
    report.control("NOTE").setText(words);
    const PlacedBand& band = printOnce(report);

    std::vector<const TextRun*> lines;
    for (const auto& item : band.items) {
        if (item.control == "NOTE") {
            // These pointers lead into the printed band and stay good because this test does not
            // print again.
            lines.push_back(&std::get<TextRun>(item.content));
        }
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines.front()->text.starts_with("word1 word2"));
    const QFontMetricsF metrics(reportFont(lines.front()->font));
    // NOTE starts 250 below the top of its band. Each line must begin exactly where the one above
    // it ends, so top grows by the height of each line.
    int top = band.rect.y + 250;
    for (const TextRun* line : lines) {
        EXPECT_EQ(line->rect.y, top);
        // 750 is NOTE's offset of 250 plus its height of 500. A line that would pass it is left
        // out, not cut through.
        EXPECT_LE(line->rect.bottom(), band.rect.y + 750);
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line->text)), 2000.0) << line->text;
        // The blank at which a line is broken belongs to neither line.
        EXPECT_NE(line->text.back(), ' ');
        top += line->rect.height;
    }
    EXPECT_EQ(lines.back()->text.find("word60"), std::string::npos); // the rest did not fit
}

TEST(ReportControlTest, TextControlKeepsItsLineBreaks) {
    Report report = controlsReport();
    // "\r\n" has to count as one break: a leftover "\r" or an empty line between the second and
    // third would fail the comparison.
    report.control("NOTE").setText("first\nsecond\r\nthird");
    std::vector<std::string> lines;
    for (const auto& item : printOnce(report).items) {
        if (item.control == "NOTE") {
            lines.push_back(std::get<TextRun>(item.content).text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(ReportControlTest, CheckBoxDrawsItsTickOnlyWhenChecked) {
    Report report = controlsReport();
    const auto linesOf = [](const PlacedBand& band) {
        int count = 0;
        for (const auto& item : band.items) {
            // The whole condition is worked out before the choice between 1 and 0, so the count
            // grows only for items that are both PAID's and lines.
            count += item.control == "PAID" && std::holds_alternative<LineShape>(item.content) ? 1 : 0;
        }
        return count;
    };
    report.control("PAID").setChecked(false);
    // Counted before the next print, so the first band is not needed any more.
    const int unchecked = linesOf(printOnce(report));
    report.control("PAID").setChecked(true);
    const PlacedBand& checked = printOnce(report);

    EXPECT_EQ(unchecked, 0);
    // The tick is two lines. The unchecked count of 0 shows that the rest of the check box
    // contains no line items.
    EXPECT_EQ(linesOf(checked), 2);
    // PAID is declared last, so its label is the last text of the band.
    EXPECT_EQ(checked.texts().back(), "Paid");
}

TEST(ReportControlTest, ImagesTakeTheirNaturalSizeOrFitTheControl) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    // 3937 dots to the metre times 0.0254 is 100 to the inch, so 400 by 200 dots measure 4 by 2
    // inches, or 4000 by 2000.
    image.setDotsPerMeterX(3937); // 100 dots to the inch
    image.setDotsPerMeterY(3937);
    struct Case {
        ImageFit fit;
        Rect placed; // in the band, which lies at 500, 500
    };
    // The control's 100, 100 plus the band's 500, 500 gives 600, 600. The natural size ignores the
    // control's own 1000 by 1000. Keeping proportions gives 1000 by 500; the 500 left in height is
    // split in two, so the image starts at 600 + 250 = 850.
    const std::vector<Case> cases = {
        {ImageFit::Natural, {600, 600, 4000, 2000}},
        {ImageFit::Stretch, {600, 600, 1000, 1000}},
        {ImageFit::KeepAspect, {600, 850, 1000, 500}}, // proportions kept, centred
    };
    for (const auto& [fit, placed] : cases) {
        ReportBuilder builder;
        builder.body({500, 500, 7500, 10000});
        builder.detail("DETAIL", 3000).image("LOGO", {100, 100, 1000, 1000}).imageData(image).imageFit(fit);
        Report report = builder.build();
        EXPECT_EQ(shapeOf<ImageShape>(printOnce(report), "LOGO").rect, placed) << static_cast<int>(fit);
    }
}

TEST(ReportControlTest, DeclarationMistakesAreRefusedWhenTheReportIsBuilt) {
    // These two are calls out of order: a control before any band, and a picture before any
    // control. The declaring call itself throws; build is not reached.
    EXPECT_THROW(ReportBuilder().string("X", {0, 0, 10, 10}), std::logic_error);
    EXPECT_THROW(ReportBuilder().detail("D", 100).picture("s10"), std::logic_error);
    // These three are duplicates: a control name, a band name, and a second page header, which is
    // refused even under another name. std::invalid_argument is a kind of std::logic_error, so the
    // type asked for here is the stricter one.
    EXPECT_THROW(ReportBuilder().detail("D", 100).string("X", {}).string("X", {}), std::invalid_argument);
    EXPECT_THROW(ReportBuilder().detail("D", 100).detail("D", 100), std::invalid_argument);
    EXPECT_THROW(ReportBuilder().pageHeader({}).pageHeader({}, "HEADER2"), std::invalid_argument);
}

TEST(ReportControlTest, ReportFontsPrintInTheLiberationFamilies) {
    struct Case {
        std::string layoutName;
        std::string family;
    };
    // A name without a counterpart of its own, such as "Times New Roman" or an empty one, falls
    // back to Liberation Sans.
    const std::vector<Case> cases = {
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Sans"},
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"", "Liberation Sans"},
    };
    for (const auto& [layoutName, family] : cases) {
        EXPECT_EQ(printFamily(layoutName), family) << layoutName;
        // QFontInfo reports the font Qt really uses, not the one asked for, so this fails where
        // the Liberation fonts are not installed.
        EXPECT_EQ(QFontInfo(reportFont(FontStyle{layoutName, 8})).family().toStdString(), family) << layoutName;
    }
}

TEST(ReportControlTest, EveryControlIsFoundInDeclarationOrder) {
    Report report = controlsReport();
    std::vector<std::string> names;
    for (const ReportControl* control : report.layout().controls()) {
        names.push_back(control->name());
    }
    // The two empty names are the captions, listed where their group was declared. The group
    // itself is not in the list.
    EXPECT_EQ(names, (std::vector<std::string>{"AMOUNT", "NAME", "NOTE", "SHADE", "", "", "PAID"}));
}

// A control is found by name after its band's controls and the report's bands have moved in
// memory, and after a band was put before its own: the control that now has the name, always;
// a name looked for before its control was added is found once it is.
TEST(ReportControlTest, AControlIsFoundByNameWhereverItNowLies) {
    Report report = controlsReport();
    ReportLayout& layout = report.layout();
    // Looking these up first gives the layout a chance to remember where they lie, so the changes
    // below can make such a memory out of date.
    ASSERT_NE(layout.findControl("AMOUNT"), nullptr);
    ASSERT_NE(layout.findControl("PAID"), nullptr);
    // A failed search must not be remembered as final either: these names are added further down.
    for (const char* name : {"LATE", "TOTAL0", "TOTAL39", "LEAD"})
        ASSERT_EQ(layout.findControl(name), nullptr) << name << " before it was added";

    ReportBand& added = layout.addBand(ReportBand(BandKind::Detail, "TOTALS", {0, 0, 0, 200}));
    // Forty controls make the band's storage grow several times, and each growth may move the
    // controls already in it.
    for (int i = 0; i < 40; ++i) {
        layout.addControl(added, ReportControl(ControlKind::String, "TOTAL" + std::to_string(i), {0, 0, 500, 200}));
    }
    layout.addControl(layout.bands().front(), ReportControl(ControlKind::String, "LATE", {0, 0, 500, 200}));
    // Inserting at the front shifts every band already there. The reference added is not used
    // after this, since it may no longer lead to TOTALS.
    layout.bands().insert(layout.bands().begin(), ReportBand(BandKind::Detail, "FIRST", {0, 0, 0, 200}));
    // Added through the band and not through the layout's addControl, so the search has to find a
    // control the layout was not asked to add.
    layout.bands().front().add(ReportControl(ControlKind::String, "LEAD", {0, 0, 500, 200}));

    for (const std::string name : {"AMOUNT", "PAID", "LATE", "TOTAL0", "TOTAL39", "LEAD"}) {
        ReportControl* found = layout.findControl(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name(), name);
        const std::vector<ReportControl*> all = layout.controls();
        // The right name is not enough: the address must be that of a control now in the layout,
        // which a pointer to an old place would not be.
        EXPECT_NE(std::find(all.begin(), all.end(), found), all.end()) << name << ": not one of the layout's controls";
        // A second search has to give the same control, whether or not the first one left
        // something remembered.
        EXPECT_EQ(layout.findControl(name), found) << name << ": found again";
    }
    EXPECT_EQ(layout.findControl("NOSUCH"), nullptr);
    // The two captions have empty names, yet an empty name finds nothing.
    EXPECT_EQ(layout.findControl(""), nullptr);
}

} // namespace
