/*
 * Loads a workbook into maps of cells by sheet name and address, then recomputes its SUM formulas
 * from those maps. xlsxBook() fills the maps, and XlsxSumEvaluator walks them recursively: value()
 * hands a cell's formula to evaluate(), which splits it into terms, and term() goes back to
 * value() for each cell a term names. The depth passed along this circle ends formulas that refer
 * to each other. An unknown sheet or a formula that is not a sum throws, while an absent cell
 * counts as 0.
 */
#pragma once
// A workbook's cells read back with their formulas, by sheet name, and the sums they compute:
// the formulas a statement export writes ("=SUM(D2:D4)", "=-SUM(D5,-E7,'Balance Sheet'!D3,12.50)")
// are worked out here from the cells they name, formulas inside formulas included, as a
// spreadsheet program would, without trusting the results the file keeps beside them.

#include "framework/kits/ZipArchive.h"
#include "support/XlsxCells.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::testsupport {

struct XlsxFormulaCell {
    std::string text;    // shared or inline text, or the value as written
    std::string formula; // without its "="; empty for a plain cell
    // Also true for a formula cell whose kept result is a number, so formula has to be looked at
    // first to tell a plain number.
    bool number = false;
};

using XlsxSheet = std::map<std::string, XlsxFormulaCell>;
using XlsxBook = std::map<std::string, XlsxSheet>; // by sheet name

inline XlsxBook xlsxBook(const std::filesystem::path& file)
{
    XlsxBook book;
    const std::vector<std::string> names = xlsxSheetNames(file);
    kits::ZipArchive archive;
    if (archive.open(file, kits::ZipOpenMode::Read) != 0)
        return book;
    std::string shared;
    archive.extractToBytes("xl/sharedStrings.xml", shared);
    std::vector<std::string> strings;
    const std::regex item("<si><t(?: [^>]*)?>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back(xmlUnescaped((*it)[1]));
    const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"([^>]*[^/])>(.*?)</c>");
    const std::regex formula("<f>([^<]*)</f>");
    const std::regex value("<v>([^<]*)</v>");
    // Names and members are paired by position: the first name goes with sheet1.xml, the second
    // with sheet2.xml. This holds only while the members are numbered in the workbook's order.
    for (std::size_t at = 0; at < names.size(); ++at) {
        std::string sheet;
        archive.extractToBytes("xl/worksheets/sheet" + std::to_string(at + 1) + ".xml", sheet);
        // Made even if no cell matches, so that a reference into an empty sheet gives 0 and not
        // the "no sheet" error.
        XlsxSheet& cells = book[names[at]];
        for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it) {
            const std::string attributes = (*it)[2];
            const std::string body = (*it)[3];
            XlsxFormulaCell& entry = cells[(*it)[1]];
            std::smatch found;
            if (std::regex_search(body, found, formula))
                entry.formula = xmlUnescaped(found[1]);
            if (std::regex_search(body, found, value)) {
                const bool sharedString = attributes.find("t=\"s\"") != std::string::npos;
                const std::size_t index = sharedString ? std::stoul(found[1]) : 0;
                entry.text = !sharedString ? std::string(found[1]) : index < strings.size() ? strings[index] : "?";
                // A formula's text result has type "str" and must not count as a number.
                entry.number = !sharedString && attributes.find("t=\"str\"") == std::string::npos;
            }
        }
    }
    return book;
}

// The merged ranges of a sheet by its position from 1: {"A1:E1", ...}.
inline std::vector<std::string> xlsxMergedRanges(const std::filesystem::path& file, int sheetNumber)
{
    kits::ZipArchive archive;
    std::string sheet;
    // The number goes into the member's name as it is, so the first name from xlsxSheetNames(), at
    // index 0, is sheet 1 here.
    if (archive.open(file, kits::ZipOpenMode::Read) != 0 ||
        archive.extractToBytes("xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml", sheet) != 0)
        return {};
    std::vector<std::string> ranges;
    const std::regex merge("<mergeCell ref=\"([A-Z0-9:]+)\"");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), merge); it != std::sregex_iterator(); ++it)
        ranges.push_back((*it)[1]);
    return ranges;
}

class XlsxSumEvaluator {
public:
    explicit XlsxSumEvaluator(const XlsxBook& book) : book_(book) {}

    // The value of a cell: its number, or what its formula computes.
    double value(const std::string& sheet, const std::string& address, int depth = 0) const
    {
        // Depth grows by one with each formula entered. A cell A1 holding SUM(A1) is visited at
        // depths 0, 1, 2 and so on, and throws at 101; a chain of that length without a circle
        // throws too.
        if (depth > 100)
            throw std::runtime_error("the formulas of " + sheet + "!" + address + " refer to each other");
        const auto inSheet = book_.find(sheet);
        if (inSheet == book_.end())
            throw std::runtime_error("no sheet " + sheet);
        const auto found = inSheet->second.find(address);
        if (found == inSheet->second.end())
            return 0; // an empty cell
        // Text adds 0, as it does when a spreadsheet's SUM refers to a text cell.
        if (found->second.formula.empty())
            return found->second.number ? std::strtod(found->second.text.c_str(), nullptr) : 0;
        // The formula's own sheet is passed on, so that a bare D2 inside a formula of 'Balance
        // Sheet' means D2 of that sheet, even when the sum began on another one.
        return evaluate(sheet, found->second.formula, depth + 1);
    }

    // "SUM(...)" or "-SUM(...)" over cells, ranges of one column and numbers.
    double evaluate(const std::string& sheet, std::string formula, int depth = 0) const
    {
        if (!formula.empty() && formula.front() == '=')
            formula.erase(0, 1);
        double sign = 1;
        if (!formula.empty() && formula.front() == '-') {
            sign = -1;
            formula.erase(0, 1);
        }
        if (formula.rfind("SUM(", 0) != 0 || formula.back() != ')')
            throw std::runtime_error("not a sum: " + formula);
        // Drops the four characters of "SUM(" and the closing bracket: "SUM(D2:D4)" has 10
        // characters, of which the 5 from position 4 are "D2:D4".
        const std::string list = formula.substr(4, formula.size() - 5);
        double total = 0;
        std::size_t start = 0;
        // With <= an empty list still passes once, as an empty term worth 0.
        while (start <= list.size()) {
            const std::size_t comma = list.find(',', start);
            total += term(sheet, list.substr(start, comma == std::string::npos ? std::string::npos : comma - start), depth);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        return sign * total;
    }

private:
    double term(const std::string& sheet, std::string text, int depth) const
    {
        double sign = 1;
        if (!text.empty() && text.front() == '-') {
            sign = -1;
            text.erase(0, 1);
        }
        std::string inSheet = sheet;
        if (const std::size_t bang = text.find('!'); bang != std::string::npos) {
            inSheet = text.substr(0, bang);
            // Quotes are not part of the book's keys: 'Balance Sheet'!D3 is looked up as D3 in
            // Balance Sheet.
            if (inSheet.size() >= 2 && inSheet.front() == '\'')
                inSheet = inSheet.substr(1, inSheet.size() - 2);
            text = text.substr(bang + 1);
        }
        // Static, so that the patterns are compiled once and not for every term of the recursion.
        static const std::regex cell("([A-Z]+)([0-9]+)");
        static const std::regex range("([A-Z]+)([0-9]+):([A-Z]+)([0-9]+)");
        std::smatch found;
        if (std::regex_match(text, found, range)) {
            double sum = 0;
            // The column comes from the range's first cell and only the row moves: D2:D4 adds D2,
            // D3 and D4. A range whose last row is above its first adds nothing.
            for (int row = std::stoi(found[2]); row <= std::stoi(found[4]); ++row)
                sum += value(inSheet, std::string(found[1]) + std::to_string(row), depth);
            return sign * sum;
        }
        if (std::regex_match(text, found, cell))
            return sign * value(inSheet, text, depth);
        // What is neither a range nor a cell is read as a number, such as 12.50; text that does
        // not start with one gives 0.
        return sign * std::strtod(text.c_str(), nullptr);
    }

    // Held by reference, so the book must outlive the evaluator.
    const XlsxBook& book_;
};

} // namespace corlane::testsupport
