#pragma once
// Declares a report's layout once, in the order a reader reads it:
//
//   ReportBuilder builder;
//   builder.jobName("PrintGLPosting").font({"Arial Narrow", 8}).body({500, 1500, 7750, 8750});
//   builder.pageHeader({500, 500, 7750, 1000})
//       .string("COMPANYNAME", {0, 0, 4000, 300}).picture("s40").fontSize(20)
//       .caption("Account", {0, 800, 600, 170});
//   builder.detail("DETAIL", 170)
//       .string("GLT:AccountNumber", {0, 0, 800, 170}).picture("s12").bind([&] { return account; });
//   Report report = builder.build();
//
// A band method starts a band; a control method adds a control to the band last started; a
// modifier (picture, fontSize, color, bind ...) changes the control last added. Controls take
// the font last given to font(). Mistakes in the declaration (a control before any band, a
// modifier before any control, a name used twice) throw std::logic_error or
// std::invalid_argument, so they show the first time the report is built.

#include "framework/report/Report.h"

#include <optional>
#include <string>

namespace corlane::report {

class ReportBuilder {
public:
    // ---- The report ----
    ReportBuilder& jobName(std::string name);
    ReportBuilder& paper(const PaperSize& paper);
    ReportBuilder& portrait();
    ReportBuilder& landscape();
    // The body lies inside these margins of the page (0.5 inch each unless given), unless
    // body() places it.
    ReportBuilder& margins(int left, int top, int right, int bottom);
    ReportBuilder& body(const Rect& onPage);
    // The font of the controls declared from here on.
    ReportBuilder& font(const FontStyle& font);

    // ---- Bands ----
    ReportBuilder& pageHeader(const Rect& onPage, std::string name = "HEADER");
    ReportBuilder& pageFooter(const Rect& onPage, std::string name = "FOOTER");
    ReportBuilder& form(const Rect& onPage, std::string name = "FORM");
    // A band of the body; a width of 0 is the body's width.
    ReportBuilder& detail(std::string name, int height, int width = 0);
    ReportBuilder& groupHeader(std::string name, int height, int width = 0);
    ReportBuilder& groupFooter(std::string name, int height, int width = 0);
    ReportBuilder& pageBreak(std::string name);
    // Controls declared until endGroup() belong to the group of that name.
    ReportBuilder& beginGroup(std::string name);
    ReportBuilder& endGroup();

    // ---- Controls of the last band (positions relative to the band) ----
    ReportBuilder& caption(std::string text, const Rect& rect); // a fixed text without a name
    ReportBuilder& string(std::string name, const Rect& rect);
    ReportBuilder& text(std::string name, const Rect& rect);
    ReportBuilder& box(std::string name, const Rect& rect);
    ReportBuilder& line(std::string name, const Rect& rect);
    ReportBuilder& image(std::string name, const Rect& rect);
    ReportBuilder& check(std::string name, std::string caption, const Rect& rect);
    ReportBuilder& graph(std::string name, const Rect& rect);
    ReportBuilder& pageNumber(std::string name, const Rect& rect, std::string picture = "N4");

    // ---- Modifiers of the last control ----
    ReportBuilder& picture(std::string picture);
    ReportBuilder& value(std::string text);
    ReportBuilder& value(const Decimal& number);
    ReportBuilder& bind(std::function<ControlValue()> source);
    ReportBuilder& fontName(std::string name);
    ReportBuilder& fontSize(int points);
    ReportBuilder& bold();
    ReportBuilder& italic();
    ReportBuilder& underline();
    ReportBuilder& color(Color color);
    ReportBuilder& fill(Color color);
    ReportBuilder& align(Alignment alignment);
    ReportBuilder& right() { return align(Alignment::Right); }
    ReportBuilder& center() { return align(Alignment::Center); }
    ReportBuilder& lineWidth(int width);
    ReportBuilder& hidden();
    ReportBuilder& imageFit(ImageFit fit);
    ReportBuilder& imageData(const QImage& image);
    ReportBuilder& chart(Chart chart);

    // The layout as declared, and a report ready to print on it.
    ReportLayout layout();
    Report build();

private:
    ReportBuilder& addBand(BandKind kind, std::string name, const Rect& rect);
    ReportBuilder& addControl(ControlKind kind, std::string name, const Rect& rect);
    ReportBand& lastBand();
    ReportControl& lastControl();

    ReportLayout layout_;
    FontStyle font_;
    std::string group_;
    std::optional<Rect> body_;
    int margins_[4] = {500, 500, 500, 500};
    bool hasControl_ = false;
};

} // namespace corlane::report
