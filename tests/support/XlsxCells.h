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
    archive.extractToBytes("xl/sharedStrings.xml", shared);

    std::vector<std::string> strings;
    const std::regex item("<si><t(?: [^>]*)?>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back(xmlUnescaped((*it)[1]));

    std::map<std::string, std::string> cells;
    const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"[^>]*t=\"s\"[^>]*><v>([0-9]+)</v></c>");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it) {
        const std::size_t index = std::stoul((*it)[2]);
        cells[(*it)[1]] = index < strings.size() ? strings[index] : "?";
    }
    return cells;
}

} // namespace corlane::testsupport
