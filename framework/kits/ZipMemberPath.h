#pragma once
// Where an archive member lands when it is extracted, and the refusal of members that would
// land outside the target folder: an archive from elsewhere may carry names such as
// "../../.bashrc" or "/etc/passwd", or reach out through a symbolic link.

#include "framework/kits/ZipError.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::kits {

// Whether the name stays inside the folder it is extracted to: not empty, not absolute, no
// drive ("C:"), no ".." component. "\" counts as a separator as well as "/", as on the
// systems that write such archives.
bool isSafeMemberName(std::string_view name);

// The reason given when a name is refused.
std::string unsafeMemberNameText(std::string_view name);

// The path of the member under `folder`, with the folders its name passes through created.
// 0, or a ZipError code with the reason in `errorText`: UnsafeMemberName when the name is not
// safe or passes through a symbolic link, CannotOpen when a folder cannot be made.
int prepareMemberPath(const std::filesystem::path& folder, std::string_view name,
                      std::filesystem::path& memberPath, std::string& errorText);

} // namespace corlane::kits
