#pragma once
// The button list of a message ("&Errors|&Finish|&Undo") read as labels, so that a script can
// name the button it presses ("Finish") instead of counting positions.

#include <string>
#include <string_view>
#include <vector>

namespace corlane {

// The labels left to right without their "&" key marks ("&&" stands for one "&"):
// "&Errors|&Finish|&Undo" → {"Errors", "Finish", "Undo"}.
std::vector<std::string> buttonLabels(std::string_view buttons);

// The position from 1 of the button with that label, compared without regard to case and to
// "&" marks ("Finish" and "&finish" both find "&Finish", "Save & Close" finds "Save && Close");
// 0 when no button has it.
int buttonPosition(std::string_view buttons, std::string_view label);

} // namespace corlane
