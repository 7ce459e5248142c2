#pragma once
// The colours of a report's readability bars, the light shade that every other detail line of a
// report can take, and the letters by which the readability-bar dialog's option group names
// them. A colour is a 24-bit runtime colour (red in the low byte), or -1 for no bars.

#include <cstdint>

namespace corlane::cormisc {

inline constexpr std::int32_t NoReadabilityBars = -1;
inline constexpr std::int32_t GrayReadabilityBars = 15790320;   // 240, 240, 240
inline constexpr std::int32_t GreenReadabilityBars = 14155735;  // 215, 255, 215
inline constexpr std::int32_t BlueReadabilityBars = 16777183;   // 223, 255, 255
inline constexpr std::int32_t YellowReadabilityBars = 14811135; // 255, 255, 225

// The option for an incoming colour: "N" none, "G" gray, "E" green, "B" blue, "Y" yellow, and
// "O" (other) for any other colour.
char readabilityLetter(std::int32_t colour);
// The colour of an option; `other` (the colour defined with "Define") for "O".
std::int32_t readabilityColour(char letter, std::int32_t other);

} // namespace corlane::cormisc
