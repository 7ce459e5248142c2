#pragma once
// The attachments' preferences in CNSetup.ini (INIPATH), section "Darnmoor Corlane":
//   "AttachmentType"      the group the file dialog offers first, a letter I, P, D, S or A
//   "AttachmentCaption"   S: a new attachment keeps the caller's description; F: it takes
//                         the attached file's name
//   "DefaultImageType"    the letter of the last file attached
//   "DefaultImageFolder"  the folder the last files were attached from
// The first two are the module values MOD:DEFAULTTYPE and MOD:DEFAULTCAPTION (Globals), which the
// attachments form loads when it opens and the defaults window edits and saves.

#include "runtime/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::data {
struct Globals;
}

namespace corlane::cormisc {

inline constexpr std::string_view AttachmentSection = "Darnmoor Corlane";

// CNSetup.ini in INIPATH.
std::filesystem::path attachmentSettingsFile(const data::Globals& globals);

// "AttachmentType" (default "I") into MOD:DEFAULTTYPE, "AttachmentCaption" (default "F") into
// MOD:DEFAULTCAPTION.
void loadAttachmentDefaults(data::Globals& globals);
// MOD:DEFAULTTYPE into "AttachmentType" and MOD:DEFAULTCAPTION into "AttachmentCaption".
IniWriteResult saveAttachmentDefaults(const data::Globals& globals);

// "DefaultImageType" (default "I") and "DefaultImageFolder" (blank when missing).
std::string defaultImageType(const data::Globals& globals);
std::string defaultImageFolder(const data::Globals& globals);
IniWriteResult saveDefaultImageChoice(const data::Globals& globals, std::string_view type, std::string_view folder);

} // namespace corlane::cormisc
