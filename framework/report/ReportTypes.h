#pragma once
// The small value types of the report engine. Every position and size is in thousandths of an
// inch ("mils"), measured from the top left; colours are the runtime's colour values.

#include <cstdint>
#include <string>

namespace corlane::report {

// A colour as the suite stores it: 24 bits with red in the low byte (0x0000FF is red,
// 0xFF0000 blue), or NoColor for "none set" (the default colour, or no fill).
using Color = std::int32_t;
inline constexpr Color NoColor = -1;
inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;

// Builds a colour value from its parts, as the layouts of the suite write them.
constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Rect movedBy(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Alignment { Left, Center, Right };

// A font as a layout names it; the engine maps the name onto an installed family.
struct FontStyle {
    std::string name = "Arial";
    int size = 8; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

enum class Orientation { Portrait, Landscape };

// A sheet of paper as it stands in portrait; `paperCode` is the printers' number for it
// (1 letter, 5 legal, 20 envelope #10 ...) or 0 for a size of its own.
struct PaperSize {
    int width = 8500;
    int height = 11000;
    int paperCode = 1;

    static PaperSize letter() { return {8500, 11000, 1}; }
    static PaperSize legal() { return {8500, 14000, 5}; }
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

// The paper and the way it lies: what a page is printed on.
struct PageFormat {
    PaperSize paper;
    Orientation orientation = Orientation::Portrait;

    // The page's size as it lies (a landscape page is wider than high).
    int width() const { return orientation == Orientation::Portrait ? paper.width : paper.height; }
    int height() const { return orientation == Orientation::Portrait ? paper.height : paper.width; }
    friend bool operator==(const PageFormat&, const PageFormat&) = default;
};

// The kinds of report bands.
enum class BandKind {
    PageHeader,  // printed at the top of every page
    PageFooter,  // printed at the bottom of every page when the page ends
    Form,        // printed behind everything else on every page
    Detail,
    GroupHeader,
    GroupFooter,
    PageBreak,   // ends the page: what prints after it begins on a new page
};

} // namespace corlane::report
