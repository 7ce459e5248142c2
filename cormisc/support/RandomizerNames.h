#pragma once
// The three name tables the demonstration-data randomizer draws from: 400 surnames, 300 female
// and 298 male first names, each in alphabetical order and without repeats. A few first names
// stand in both first-name tables.

#include <span>
#include <string_view>

namespace corlane::cormisc {

std::span<const std::string_view> randomizerSurnames();
std::span<const std::string_view> randomizerFemaleNames();
std::span<const std::string_view> randomizerMaleNames();

} // namespace corlane::cormisc
