/*
 * Cuts copied text into rows in two passes: the first finds the row ends while tracking quotes,
 * the second hands each line to splitIIFLine, which the IIF import uses too, and fills the fixed
 * cells.
 */
#include "cormisc/transfer/import/ClipboardRows.h"

#include "cormisc/transfer/import/IIFReader.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::vector<ClipboardRow> splitClipboardRows(std::string_view text)
{
    std::vector<std::string> lines(1);
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        // The quotes stay in the line because splitIIFLine needs them to tell a quoted tab from a
        // cell break. A lone CR or LF is kept as text.
        lines.back() += c;
    }
    // The line break a spreadsheet puts after its last row starts no row.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    std::vector<ClipboardRow> rows;
    if (lines.size() == 1 && lines.front().empty())
        return rows;
    for (const std::string& line : lines) {
        ClipboardRow row;
        const std::vector<std::string> cells = splitIIFLine(line);
        for (std::size_t k = 0; k < cells.size() && k < ClipboardCells; ++k)
            row[k] = sub(cells[k], 1, 100);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace corlane::cormisc
