#pragma once
// Fitting text into a control's width, measured in the font it prints in.

#include <QFont>

#include <string>
#include <vector>

namespace corlane::report {

// The text cut after its last whole character that fits `width` (in the font's units).
std::string fitToWidth(const std::string& text, const QFont& font, double width);

// The text broken into lines no wider than `width`: at line breaks in the text, else between
// words; a word wider than a line is broken between characters.
std::vector<std::string> wrapToWidth(const std::string& text, const QFont& font, double width);

// The distance from one line of text to the next.
double lineHeight(const QFont& font);

} // namespace corlane::report
