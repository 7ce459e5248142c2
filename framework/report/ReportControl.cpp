#include "framework/report/ReportControl.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <QString>

namespace corlane::report {
namespace {

// Pictures pad numbers, dates and times to their width; a report places the value by the
// control's alignment instead, so the padding goes. Texts keep their leading blanks, which
// layouts use on purpose (a description that starts with a blank).
std::string withoutPadding(std::string text, Picture::Family family) {
    const std::size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    if (family == Picture::Family::Number || family == Picture::Family::Date || family == Picture::Family::Time) {
        text.erase(0, text.find_first_not_of(' '));
    }
    return text;
}

std::string plainText(const ControlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::get<Decimal>(value).toString();
}

} // namespace

ReportControl::ReportControl(ControlKind kind, std::string name, Rect rect)
    : kind_(kind), name_(std::move(name)), rect_(rect) {}

void ReportControl::moveTo(int x, int y) {
    rect_.x = x;
    rect_.y = y;
}

void ReportControl::resize(int width, int height) {
    rect_.width = width;
    rect_.height = height;
}

void ReportControl::setFont(const FontStyle& font) {
    forgetLaidOutTexts();
    font_ = font;
}

void ReportControl::setPicture(std::string picture) {
    forgetLaidOutTexts();
    pictureText_ = std::move(picture);
    picture_.reset();
    if (!clip(pictureText_).empty()) {
        picture_ = Picture::parse(pictureText_);
    }
}

void ReportControl::setText(std::string text) {
    const auto* kept = std::get_if<std::string>(&value_);
    if (source_ || kept == nullptr || *kept != text) {
        forgetLaidOutTexts();
    }
    source_ = nullptr;
    value_ = std::move(text);
}

// An equal number shows the same through a picture; without one its plain text may differ. A
// column of a report often goes back and forth between two numbers (an amount and a blank zero):
// the number replaced keeps its text, which the next value takes again when it is that number.
void ReportControl::setValue(const Decimal& value) {
    const auto* shown = std::get_if<Decimal>(&value_);
    const bool numbersKept = picture_ && !source_ && shown != nullptr;
    if (!numbersKept) {
        forgetLaidOutTexts();
    } else if (!(*shown == value)) {
        const bool earlierAgain = earlier_.kept && earlierValue_ == value;
        std::swap(laidOut_, earlier_);
        earlierValue_ = *shown;
        laidOut_.kept = laidOut_.kept && earlierAgain;
    }
    source_ = nullptr;
    value_ = value;
}

void ReportControl::bind(std::function<ControlValue()> source) {
    forgetLaidOutTexts();
    source_ = std::move(source);
}

void ReportControl::forgetLaidOutTexts() {
    laidOut_.kept = false;
    earlier_.kept = false;
}

const std::string* ReportControl::laidOutText(int width) const {
    if (!laidOut_.kept || laidOut_.width != width) {
        return nullptr;
    }
    return &laidOut_.text;
}

// The text is moved over the last one kept and handed back from there; for a page number or a
// bound value it is held there only until the next layout, not kept for laidOutText().
const std::string& ReportControl::keepLaidOutText(int width, std::string text) const {
    laidOut_.kept = keepsLaidOutText();
    laidOut_.width = width;
    laidOut_.text = std::move(text);
    return laidOut_.text;
}

ControlValue ReportControl::value() const { return source_ ? source_() : value_; }

std::string ReportControl::displayText(int pageNumber) const {
    // The value set is read where it is kept; a page number or a bound value is made first.
    ControlValue made;
    if (kind_ == ControlKind::PageNumber) {
        made = Decimal(pageNumber);
    } else if (source_) {
        made = source_();
    }
    const ControlValue& current = kind_ == ControlKind::PageNumber || source_ ? made : value_;
    if (!picture_) {
        return plainText(current);
    }
    std::string text;
    if (const auto* plain = std::get_if<std::string>(&current)) {
        if (picture_->family() == Picture::Family::String) {
            // A string picture keeps the text's first characters and pads them to its width
            // with blanks that the shown text leaves out again: only the characters are taken.
            // A text of no more bytes than the width has no more characters: it is kept whole.
            const int width = picture_->width();
            const std::string_view kept = width >= 0 && plain->size() <= static_cast<std::size_t>(width)
                                              ? std::string_view(*plain)
                                              : firstCharacters(*plain, width);
            return std::string(kept.substr(0, kept.find_last_not_of(' ') + 1));
        }
        text = picture_->format(*plain);
    } else {
        text = picture_->format(std::get<Decimal>(current));
    }
    return withoutPadding(std::move(text), picture_->family());
}

bool ReportControl::checked() const {
    const ControlValue current = value();
    if (const auto* text = std::get_if<std::string>(&current)) {
        return !clip(*text).empty();
    }
    return !std::get<Decimal>(current).isZero();
}

bool ReportControl::loadImage(const std::string& path) {
    image_ = QImage(QString::fromStdString(path));
    return !image_.isNull();
}

} // namespace corlane::report
