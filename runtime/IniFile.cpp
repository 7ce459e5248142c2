/*
 * Reads and changes an INI file as a list of lines, so that comments, blank lines and the order of
 * entries outlive a change. No contents are kept between calls: each query reads the file again,
 * splits it and walks the lines, while each change passes a small edit function to rewrite(),
 * which splits the current contents, applies the edit and joins the lines only if something
 * changed. Reading and editing share the same line parsing, so both agree on what counts as a
 * section or a key. Names are compared without regard to ASCII case.
 */
#include "runtime/IniFile.h"

#include "runtime/LockedRewrite.h"
#include "runtime/Strings.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace corlane {
namespace ini_file_internals {
namespace {

// ---- The file's text as lines ---------------------------------------------------------------

struct IniText {
    std::vector<std::string> lines; // without their line ends
    std::string lineEnd = "\n";     // "\r\n" when the file came from Windows
};

// One "\r\n" anywhere sets the line end for the whole text: "a\r\nb\n" gives the lines "a" and "b"
// with "\r\n" for both. A last line without a line end is kept, and a line end at the very end
// adds no empty line.
IniText splitLines(std::string_view bytes) {
    IniText text;
    if (bytes.find("\r\n") != std::string_view::npos) {
        text.lineEnd = "\r\n";
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        text.lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return text;
}

// The last line gets a line end too, so a line added later never runs into it.
std::string joinLines(const IniText& text) {
    std::string bytes;
    for (const auto& line : text.lines) {
        bytes += line;
        bytes += text.lineEnd;
    }
    return bytes;
}

// ---- Reading one line -----------------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The line without a UTF-8 byte order mark and the blanks around it.
std::string_view content(std::string_view line) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The mark stands before the first line of some UTF-8 files; left in, it would hide a section
    // heading there. Only the view is shortened, so the stored line keeps its mark when written
    // back.
    if (line.substr(0, byteOrderMark.size()) == byteOrderMark) {
        line.remove_prefix(byteOrderMark.size());
    }
    return trimmed(line);
}

bool isComment(std::string_view line) {
    const auto text = content(line);
    return !text.empty() && (text.front() == ';' || text.front() == '#');
}

// "[Name]" → "Name".
std::optional<std::string_view> sectionOf(std::string_view line) {
    // Text after the bracket is ignored: "[Main] ; note" gives "Main". An opening bracket without
    // a closing one makes no section, so the line stays part of the section above it.
    const auto text = content(line);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const auto close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimmed(text.substr(1, close - 1));
}

// Both views point into the parsed line and are valid only until that line is changed or
// destroyed.
struct KeyLine {
    std::string_view key;
    std::string_view value;
    std::size_t valueStart; // where the value begins in the line (after "=" and its blanks)
};

// "Key=Value" (blanks around either allowed); comments and section lines are not key lines.
std::optional<KeyLine> keyLineOf(std::string_view line) {
    if (isComment(line) || sectionOf(line)) {
        return std::nullopt;
    }
    // The first "=" divides the line, so a value may hold more of them: "Path=a=b" gives "Path"
    // and "a=b". Quotes and a ";" after the value are not treated specially and belong to it.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    auto valueStart = equals + 1;
    while (valueStart < line.size() && isBlank(line[valueStart])) {
        ++valueStart;
    }
    return KeyLine{content(line.substr(0, equals)), trimmed(line.substr(equals + 1)), valueStart};
}

// Calls visit(index, key line) for every key line that lies in a section of that name.
template <class Visit>
void forEachKeyLine(const IniText& text, std::string_view section, Visit visit) {
    // Lines before the first heading belong to no section and are never visited. A section name
    // that occurs twice has the key lines of both places visited, in file order. The visitor must
    // not add or remove lines, as the walk goes by index.
    bool inSection = false;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (const auto name = sectionOf(text.lines[i])) {
            inSection = equalIgnoringAsciiCase(*name, section);
        } else if (inSection) {
            if (const auto keyLine = keyLineOf(text.lines[i])) {
                visit(i, *keyLine);
            }
        }
    }
}

std::optional<std::string> valueOf(const IniText& text, std::string_view section,
                                   std::string_view key) {
    // The first matching line wins. A key with nothing after its "=" gives an empty string, which
    // is not the same as nullopt for a missing key. The value is copied because the caller's text
    // may be a temporary.
    std::optional<std::string> value;
    forEachKeyLine(text, section, [&](std::size_t, const KeyLine& line) {
        if (!value && equalIgnoringAsciiCase(line.key, key)) {
            value = std::string(line.value);
        }
    });
    return value;
}

// ---- Changing the text ----------------------------------------------------------------------

bool hasLineBreak(std::string_view text) {
    // The length is given because the set contains a NUL character, at which a plain literal would
    // end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A name that the file would read back differently (or that would add lines) is refused.
bool isValidSection(std::string_view section) {
    // Comparing with the trimmed form refuses outer blanks: " Main" would be read back as "Main"
    // and never be found under the name given.
    return !section.empty() && trimmed(section) == section && !hasLineBreak(section) &&
           section.find(']') == std::string_view::npos;
}

bool isValidKey(std::string_view key) {
    return !key.empty() && trimmed(key) == key && !hasLineBreak(key) &&
           key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';' &&
           key.front() != '#';
}

// The index after the last key or comment line of the first section of that name (the place a
// new key goes, before the blank lines that separate it from the next section); nullopt when
// the file has no such section.
std::optional<std::size_t> endOfSection(const IniText& text, std::string_view section) {
    // For "[A]", "x=1", "", "[B]" the index for A becomes 1 at the heading and 2 after "x=1"; the
    // blank line leaves it alone and "[B]" ends the search, so a new key goes right below "x=1".
    std::optional<std::size_t> end;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (const auto name = sectionOf(text.lines[i])) {
            if (end) {
                break;
            }
            if (equalIgnoringAsciiCase(*name, section)) {
                end = i + 1;
            }
        } else if (end && !content(text.lines[i]).empty()) {
            end = i + 1;
        }
    }
    return end;
}

// Answers false when the key already holds exactly that value, so the file need not be written.
bool setValue(IniText& text, std::string_view section, std::string_view key,
              std::string_view value) {
    // The first match is chosen, as in valueOf(), so the line changed is the one a later read
    // answers from. Only its position is noted here; the line is changed after the walk, when no
    // view into it is in use.
    std::optional<std::size_t> found;
    std::size_t valueStart = 0;
    forEachKeyLine(text, section, [&](std::size_t index, const KeyLine& line) {
        if (!found && equalIgnoringAsciiCase(line.key, key)) {
            found = index;
            valueStart = line.valueStart;
        }
    });
    if (found) {
        auto& line = text.lines[*found];
        // Everything up to the value is kept, so the writer's spacing survives: in "Key = 5" the
        // value starts at 6, and setting 7 gives "Key = 7".
        std::string changed = line.substr(0, valueStart) + std::string(value);
        if (changed == line) {
            return false;
        }
        line = std::move(changed);
        return true;
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (const auto end = endOfSection(text, section)) {
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(*end), keyLine);
        return true;
    }
    // A blank line sets the new section apart, unless the text is empty or already ends with one.
    if (!text.lines.empty() && !content(text.lines.back()).empty()) {
        text.lines.emplace_back();
    }
    text.lines.push_back("[" + std::string(section) + "]");
    text.lines.push_back(keyLine);
    return true;
}

bool removeKeyLines(IniText& text, std::string_view section, std::string_view key) {
    // Every occurrence goes, also in repeated sections. If only the first went, the next duplicate
    // would become the value that is read.
    std::vector<std::size_t> doomed;
    forEachKeyLine(text, section, [&](std::size_t index, const KeyLine& line) {
        if (equalIgnoringAsciiCase(line.key, key)) {
            doomed.push_back(index);
        }
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        text.lines.erase(text.lines.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return !doomed.empty();
}

// The heading goes together with all lines up to the next section of another name, comments and
// blank lines included, and so does each further section of the same name.
bool removeSectionLines(IniText& text, std::string_view section) {
    std::vector<std::string> kept;
    bool inSection = false;
    for (auto& line : text.lines) {
        if (const auto name = sectionOf(line)) {
            inSection = equalIgnoringAsciiCase(*name, section);
        }
        if (!inSection) {
            kept.push_back(std::move(line));
        }
    }
    // Moving strings out leaves the old list's length as it was, so the lengths can still be
    // compared; this must come before the list is replaced.
    const bool changed = kept.size() != text.lines.size();
    text.lines = std::move(kept);
    return changed;
}

// ---- The file ------------------------------------------------------------------------------

IniText readText(const std::filesystem::path& path) {
    // Binary mode hands over the line ends as they are stored, which splitLines() needs to
    // recognise "\r\n".
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {}; // a missing or unreadable file reads as an empty one
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return splitLines(bytes);
}

IniWriteResult refused(const std::filesystem::path& path) {
    return {std::make_error_code(std::errc::invalid_argument), path};
}

// Applies `edit` (which answers whether it changed anything) to the file's current lines.
template <class Edit>
IniWriteResult rewrite(const std::filesystem::path& path, Edit edit) {
    const auto error = rewriteLocked(path, [&](std::string& contents) {
        IniText text = splitLines(contents);
        // An edit without effect leaves `contents` untouched. Joining regardless could alter it,
        // since joinLines() makes mixed line ends uniform and completes the last line.
        if (!edit(text)) {
            return false;
        }
        contents = joinLines(text);
        return true;
    });
    return {error, path};
}

} // namespace
} // namespace ini_file_internals

std::string IniWriteResult::message() const {
    if (!error) {
        return {};
    }
    return "Cannot write " + path.string() + ": " + error.message();
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string IniFile::get(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const {
    using namespace ini_file_internals;
    auto value = valueOf(readText(path_), section, key);
    // The default stands in only for a missing key; "Key=" answers an empty string.
    return value ? std::move(*value) : std::string(defaultValue);
}

long IniFile::getInt(std::string_view section, std::string_view key, long defaultValue) const {
    using namespace ini_file_internals;
    const auto value = valueOf(readText(path_), section, key);
    if (!value) {
        return defaultValue;
    }
    std::string_view digits = *value;
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits at the start are enough: "12 px" gives 12. A value that is empty, starts with no
    // number or does not fit a long gives the default.
    return (error == std::errc{} && end != digits.data()) ? number : defaultValue;
}

IniWriteResult IniFile::set(std::string_view section, std::string_view key,
                            std::string_view value) {
    using namespace ini_file_internals;
    // Checked before the file is touched: a line break in any part would add lines of its own. An
    // empty value is allowed.
    if (!isValidSection(section) || !isValidKey(key) || hasLineBreak(value)) {
        return refused(path_);
    }
    return rewrite(path_, [&](IniText& text) { return setValue(text, section, key, value); });
}

IniWriteResult IniFile::set(std::string_view section, std::string_view key, long value) {
    // The explicit string_view picks the text overload; the temporary string behind it lives until
    // that call has returned.
    return set(section, key, std::string_view(std::to_string(value)));
}

IniWriteResult IniFile::removeKey(std::string_view section, std::string_view key) {
    using namespace ini_file_internals;
    // Names need no check here because none is written; one that matches nothing leaves the lines
    // unchanged.
    return rewrite(path_, [&](IniText& text) { return removeKeyLines(text, section, key); });
}

IniWriteResult IniFile::removeSection(std::string_view section) {
    using namespace ini_file_internals;
    return rewrite(path_, [&](IniText& text) { return removeSectionLines(text, section); });
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    using namespace ini_file_internals;
    std::vector<std::string> names;
    // The temporary text lives until the walk ends, and the names are copied out of it. Keys that
    // differ only in case are listed once, in the spelling and place of the first.
    forEachKeyLine(readText(path_), section, [&](std::size_t, const KeyLine& line) {
        for (const auto& name : names) {
            if (equalIgnoringAsciiCase(name, line.key)) {
                return;
            }
        }
        names.emplace_back(line.key);
    });
    return names;
}

std::vector<std::string> IniFile::sections() const {
    using namespace ini_file_internals;
    std::vector<std::string> names;
    // The loop's reference to the member keeps the whole temporary alive until the loop ends.
    for (const auto& line : readText(path_).lines) {
        const auto name = sectionOf(line);
        if (!name) {
            continue;
        }
        bool known = false;
        for (const auto& seen : names) {
            known = known || equalIgnoringAsciiCase(seen, *name);
        }
        if (!known) {
            // Repeated sections appear once, under the spelling met first; a section without keys
            // is listed too.
            names.emplace_back(*name);
        }
    }
    return names;
}

} // namespace corlane
