/*
 * Reads cells and sheet names from a workbook by running regular expressions over the raw XML, so
 * it depends on the markup having the form the patterns spell out. Both cell readers take the same
 * path: open the archive, collect the shared strings in file order, then match the cells and look
 * up by index the strings they point to. An archive that does not open, or a sheet or workbook
 * member that cannot be extracted, gives an empty result and no exception.
 */
#pragma once
// The text cells of a workbook's first sheet, read back from the ".xlsx" file's members (the
// sheet's XML and its shared strings) through the zip kit: {"A1": "text", ...}.

#include "framework/kits/ZipArchive.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace corlane::testsupport {

inline std::string xmlUnescaped(std::string text)
{
    // "&amp;" comes last so that text is decoded only once: "&amp;lt;" becomes "&lt;", not "<".
    // Searching on from at + 1 does the same for "&amp;amp;", which ends as "&amp;".
    const std::vector<std::pair<std::string, std::string>> entities{
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}

// Empty when the file is not a workbook whose first sheet can be read.
inline std::map<std::string, std::string> xlsxTextCells(const std::filesystem::path& file)
{
    kits::ZipArchive archive;
    std::string sheet;
    std::string shared;
    if (archive.open(file, kits::ZipOpenMode::Read) != 0 ||
        archive.extractToBytes("xl/worksheets/sheet1.xml", sheet) != 0)
        return {};
    // The result is not checked, so a failure here does not stop the sheet from being read.
    archive.extractToBytes("xl/sharedStrings.xml", shared);

    std::vector<std::string> strings;
    const std::regex item("<si><t(?: [^>]*)?>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back(xmlUnescaped((*it)[1]));

    std::map<std::string, std::string> cells;
    // Only cells of type "s" match, and their <v> holds an index into the shared strings; numbers
    // and inline strings are passed over.
    const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"[^>]*t=\"s\"[^>]*><v>([0-9]+)</v></c>");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it) {
        const std::size_t index = std::stoul((*it)[2]);
        // Indexes count from 0: with two strings, index 2 is out of range and shows as "?".
        cells[(*it)[1]] = index < strings.size() ? strings[index] : "?";
    }
    return cells;
}

// The cells of one sheet (its member, "xl/worksheets/sheet2.xml"), shared and inline strings
// alike, each with its style: {"B3": {"text", "2"}}; a cell without a style has "".
struct XlsxCell {
    std::string text;
    std::string style;
    bool operator==(const XlsxCell&) const = default;
};

inline std::map<std::string, XlsxCell> xlsxSheetCells(const std::filesystem::path& file, const std::string& member)
{
    kits::ZipArchive archive;
    std::string sheet;
    std::string shared;
    if (archive.open(file, kits::ZipOpenMode::Read) != 0 || archive.extractToBytes(member, sheet) != 0)
        return {};
    archive.extractToBytes("xl/sharedStrings.xml", shared);
    std::vector<std::string> strings;
    const std::regex item("<si><t(?: [^>]*)?>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back(xmlUnescaped((*it)[1]));
    std::map<std::string, XlsxCell> cells;
    // The [^/] keeps out self-closing cells such as <c r="A1" s="1"/>. Without it the match would
    // run on to the next </c> and swallow the cell that follows.
    const std::regex cell("<c ([^>]*[^/])>(.*?)</c>");
    const std::regex address("r=\"([A-Z]+[0-9]+)\"");
    const std::regex style("s=\"([0-9]+)\"");
    const std::regex value("<v>([^<]*)</v>");
    const std::regex inlineText("<is><t[^>]*>([^<]*)</t></is>");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it) {
        const std::string attributes = (*it)[1];
        const std::string body = (*it)[2];
        std::smatch found;
        if (!std::regex_search(attributes, found, address))
            continue;
        // The entry is made before the body is looked at, so a cell with neither text nor value is
        // still listed. It must also come before the next search, which overwrites found.
        XlsxCell& entry = cells[found[1]];
        if (std::regex_search(attributes, found, style))
            entry.style = found[1];
        if (std::regex_search(body, found, inlineText)) {
            entry.text = xmlUnescaped(found[1]);
        } else if (std::regex_search(body, found, value)) {
            const bool sharedString = attributes.find("t=\"s\"") != std::string::npos;
            // Only a shared string's value is converted, as std::stoul throws on a value that does
            // not start with a number.
            const std::size_t index = sharedString ? std::stoul(found[1]) : 0;
            entry.text = !sharedString ? std::string(found[1]) : index < strings.size() ? strings[index] : "?";
        }
    }
    return cells;
}

// The names of the workbook's sheets, in their order.
inline std::vector<std::string> xlsxSheetNames(const std::filesystem::path& file)
{
    kits::ZipArchive archive;
    std::string workbook;
    if (archive.open(file, kits::ZipOpenMode::Read) != 0 || archive.extractToBytes("xl/workbook.xml", workbook) != 0)
        return {};
    std::vector<std::string> names;
    // The space after "<sheet" keeps the enclosing <sheets> element from matching.
    const std::regex sheet("<sheet [^>]*name=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(workbook.begin(), workbook.end(), sheet); it != std::sregex_iterator(); ++it)
        names.push_back(xmlUnescaped((*it)[1]));
    return names;
}

} // namespace corlane::testsupport
