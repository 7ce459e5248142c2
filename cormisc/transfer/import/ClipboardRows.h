#pragma once
// The rows a user copied from a spreadsheet: the clipboard's text cut into lines at CR LF
// outside double quotes (a quoted cell may hold a line break), each line into cells at tabs
// (a quoted cell loses its quotes and keeps its tabs), twenty cells of 100 characters a row.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

inline constexpr std::size_t ClipboardCells = 20;
using ClipboardRow = std::array<std::string, ClipboardCells>;

std::vector<ClipboardRow> splitClipboardRows(std::string_view text);

// Where the clipboard's text comes from: the desktop's clipboard, or a text in tests.
class ClipboardTextPort {
public:
    virtual ~ClipboardTextPort() = default;
    virtual std::string text() = 0;
};

} // namespace corlane::cormisc
