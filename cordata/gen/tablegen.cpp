// corlane_tablegen: turns the table declarations into the record headers and metadata of the
// data library.
//
//   corlane_tablegen --out DIR NAME.table...
//
// Writes DIR/NAME.h and DIR/NAME.cpp for every declaration and DIR/AllTables.h/.cpp. A file whose
// content would not change is left untouched, so that the build recompiles only what changed.
// Faults are printed as "file:line: error: ..." and the program answers 1 without writing.

#include "cordata/gen/CodeWriter.h"
#include "cordata/gen/DeclarationChecker.h"
#include "cordata/gen/DeclarationParser.h"
#include "cordata/gen/Diagnostics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace corlane::tablegen;

struct GeneratorArguments {
    fs::path outputFolder;
    std::vector<std::string> declarations;
};

bool readArguments(int argc, char** argv, GeneratorArguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--out" && i + 1 < argc)
            arguments.outputFolder = argv[++i];
        else
            arguments.declarations.push_back(argument);
    }
    return !arguments.outputFolder.empty();
}

bool writeIfChanged(const fs::path& path, const std::string& content)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream existing;
            existing << in.rdbuf();
            if (existing.str() == content)
                return true;
        }
    }
    // Written beside the target and renamed, so that an interrupted run leaves no half file.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            std::cerr << path.string() << ": error: cannot write the file\n";
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::cerr << path.string() << ": error: cannot write the file: " << error.message() << '\n';
        return false;
    }
    return true;
}

bool writeOutputs(const fs::path& folder, const std::vector<TableDecl>& tables)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << folder.string() << ": error: cannot create the folder: " << error.message() << '\n';
        return false;
    }
    bool written = true;
    for (const TableDecl& table : tables) {
        written = writeIfChanged(folder / (table.name + ".h"), tableHeader(table)) && written;
        written = writeIfChanged(folder / (table.name + ".cpp"), tableSource(table)) && written;
    }
    written = writeIfChanged(folder / "AllTables.h", allTablesHeader()) && written;
    written = writeIfChanged(folder / "AllTables.cpp", allTablesSource(tables)) && written;
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    GeneratorArguments arguments;
    if (!readArguments(argc, argv, arguments)) {
        std::cerr << "usage: corlane_tablegen --out FOLDER DECLARATION.table...\n";
        return 2;
    }

    Diagnostics diagnostics;
    std::vector<TableDecl> tables;
    for (const std::string& path : arguments.declarations)
        if (std::optional<TableDecl> table = parseDeclarationFile(path, diagnostics))
            tables.push_back(std::move(*table));
    // Cross-table checks would only echo a table that failed to parse; report the parse first.
    if (diagnostics.empty())
        checkDeclarations(tables, diagnostics);
    if (!diagnostics.empty()) {
        diagnostics.print(std::cerr);
        return 1;
    }

    std::sort(tables.begin(), tables.end(),
              [](const TableDecl& a, const TableDecl& b) { return a.name < b.name; });
    return writeOutputs(arguments.outputFolder, tables) ? 0 : 1;
}
