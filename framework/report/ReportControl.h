#pragma once
// One control of a report band: a text, a box, a line, an image, a check box, a graph or a page
// number, placed in thousandths of an inch from the band's top left corner. A report's code
// finds a control by name and changes it between prints: moves, resizes, recolours, hides it or
// sets its value; the next print of its band lays it out as it then stands.

#include "framework/report/Chart.h"
#include "framework/report/ControlName.h"
#include "framework/report/ReportTypes.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace corlane::report {

enum class ControlKind {
    String,     // one line of text, cut at the control's width
    Text,       // text wrapped onto as many lines as the control's height holds
    Box,
    Line,       // from the control's top left corner to its bottom right one
    Image,
    Check,      // a check box with its caption
    Graph,
    PageNumber, // the number of the page being printed, through the control's picture
};

// How an image fills its control.
enum class ImageFit {
    Natural,    // at the size its resolution gives, from the control's top left corner
    Stretch,    // to the control's size
    KeepAspect, // as large as fits, proportions kept, centred
};

// A text or a number (amounts, day numbers, clock values), formatted by the control's picture.
using ControlValue = std::variant<std::string, Decimal>;

class ReportControl {
public:
    ReportControl(ControlKind kind, std::string name, Rect rect);

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_.str(); }
    // The name as the items the control lays out hold it.
    const ControlName& sharedName() const { return name_; }
    // The group of the band that the control belongs to ("" for none): hiding a group hides it.
    const std::string& group() const { return group_; }
    void setGroup(std::string group) { group_ = std::move(group); }

    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    void moveTo(int x, int y);
    void resize(int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    const FontStyle& font() const { return font_; }
    void setFont(const FontStyle& font);
    // Text colour, and outline colour of boxes and lines; NoColor prints black.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Fill of a box, background of a text; NoColor leaves them clear.
    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int width) { lineWidth_ = width; }

    // The picture values are formatted by ("s40", "n-19.2b", "d1", "pPage: <<<#p"); "" shows
    // texts as they are and numbers plainly.
    const std::string& picture() const { return pictureText_; }
    void setPicture(std::string picture);

    // The value: fixed (a caption) or set before each print, or read through a binding at each
    // print, as a layout binds a control to the report's variable.
    void setText(std::string text);
    void setValue(const Decimal& value);
    void setChecked(bool checked) { setValue(Decimal(checked ? 1 : 0)); }
    void bind(std::function<ControlValue()> source);
    ControlValue value() const;
    // The value as printed: through the picture, without the padding blanks a picture adds
    // around numbers, dates and times. A page number control shows `pageNumber`.
    std::string displayText(int pageNumber = 0) const;
    // A check box is checked by a non-zero number or a non-blank text.
    bool checked() const;

    // The text a string control showed when last laid out `width` wide in its font, kept while
    // its value, picture, binding and font stay as they were: a caption, or a value set again as
    // it was, is not formatted and fitted again on the next print. nullptr when there is none.
    const std::string* laidOutText(int width) const;
    // Whether keepLaidOutText() keeps a text: a page number or a bound value is made anew at
    // every print.
    bool keepsLaidOutText() const { return kind_ == ControlKind::String && !source_; }
    // Keeps the text laid out `width` wide for laidOutText() (when keepsLaidOutText()) and hands
    // back the text as kept; the text is taken over, not copied.
    const std::string& keepLaidOutText(int width, std::string text) const;

    // The caption printed beside a check box.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    const QImage& image() const { return image_; }
    void setImage(const QImage& image) { image_ = image; }
    // Loads the image from a file; false (and no image) when it cannot be read.
    bool loadImage(const std::string& path);
    ImageFit imageFit() const { return imageFit_; }
    void setImageFit(ImageFit fit) { imageFit_ = fit; }

    const Chart& chart() const { return chart_; }
    void setChart(Chart chart) { chart_ = std::move(chart); }

private:
    ControlKind kind_;
    ControlName name_;
    std::string group_;
    Rect rect_;
    bool visible_ = true;
    FontStyle font_;
    Color color_ = NoColor;
    Color fill_ = NoColor;
    Alignment alignment_ = Alignment::Left;
    int lineWidth_ = 10;
    std::string pictureText_;
    std::optional<Picture> picture_;
    ControlValue value_;
    std::function<ControlValue()> source_;
    std::string caption_;
    // What the layout made of the value; forgotten when the value, picture or binding changes.
    // The font is the control's own: setting it forgets the text.
    struct LaidOutText {
        bool kept = false;
        int width = 0;
        std::string text;
    };
    mutable LaidOutText laidOut_;
    // The text of the number shown before the current one, while both are numbers through the
    // same picture in the same font.
    LaidOutText earlier_;
    Decimal earlierValue_;
    QImage image_;
    ImageFit imageFit_ = ImageFit::Natural;
    Chart chart_;

    void forgetLaidOutTexts();
};

} // namespace corlane::report
