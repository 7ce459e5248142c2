#pragma once
// What the envelope form and the label form share: the font dialog over a format's font, the
// "Missing Title" refusal, and the print of a format once it is saved.

#include "cormisc/envelopes/EnvelopeFormat.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// "Choose Font Attributes" over the font; false when the user cancels.
bool chooseFormatFont(fw::WindowEnvironment& environment, FormatFont& font);

// A blank title: "Missing Title" / "Please supply a title.", the title focused; false.
bool formatTitleGiven(data::Session& session, QWidget& title);

// The report of the saved format, by its id in DECIMALVARIABLE; a printing straight to the
// printer lasts this one report.
void printSavedFormat(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry,
                      std::uint32_t limitId, FormatKind kind);

// Inches as a form shows them, three places.
QString formatInches(std::int32_t thousandths);

} // namespace corlane::cormisc
