// corlane_rows: writes tables of a company as row files (cordata/RowText.h), the form in which
// posting cases and the demonstration company keep their rows.
//
//   corlane_rows DATA_FOLDER OUT_FOLDER [TABLE ...]
//   corlane_rows --load DATA_FOLDER ROWS_FOLDER
//
// Each table named (every table that holds rows, when none is) becomes OUT_FOLDER/TABLE.rows,
// with every column, also one that is empty in every row, so that the files of two companies
// compare line by line. With --load the row files of ROWS_FOLDER go into the company instead, all
// in one transaction (RowFiles.h): how a case kept beside the demonstration company is put into one.
// The company is opened as the program opens it: its control folder is the data folder. Nothing
// in the company is changed but what opening it as the program does changes (an older schema is
// upgraded).

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/RowFiles.h"
#include "cordata/RowText.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "runtime/ScriptedMessagePort.h"
#include "runtime/SystemRuntimeContext.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace corlane;

class PrintingErrorHandler : public data::ErrorHandler {
public:
    void tableError(const data::TableDef& table, int code, std::string_view operation,
                    std::string_view errorText) override
    {
        std::cerr << errorText << " " << operation << " " << table.messageName << " (" << code << ")\n";
    }
};

bool chooseTables(int argc, char** argv, std::vector<const data::TableDef*>& tables)
{
    for (int i = 3; i < argc; ++i) {
        const data::TableDef* table = data::findTable(argv[i]);
        if (table == nullptr || !table->aliasOf.empty() || table->store == data::Store::Text) {
            std::cerr << "corlane_rows: no stored table is named " << argv[i] << "\n";
            return false;
        }
        tables.push_back(table);
    }
    if (tables.empty())
        for (const data::TableDef* table : data::allTables())
            if (table->aliasOf.empty() && table->store != data::Store::Text)
                tables.push_back(table);
    return true;
}

// Answers whether the file was written (a table without rows writes none).
int writeTable(data::Session& session, const data::TableDef& table, const fs::path& folder, bool named)
{
    std::vector<data::StoredRow> stored;
    if (const int code = data::readStoredRows(session, table, stored)) {
        std::cerr << "corlane_rows: " << table.name << " cannot be read: " << session.errorText() << "\n";
        return code;
    }
    if (stored.empty() && !named)
        return 0;
    std::vector<std::vector<std::string>> rows;
    for (data::StoredRow& row : stored)
        rows.push_back(std::move(row.values));
    const fs::path file = folder / (std::string(table.name) + ".rows");
    std::ofstream out(file, std::ios::binary);
    out << data::writeTableText(table, rows, data::EmptyColumns::Kept);
    if (!out.flush()) {
        std::cerr << "corlane_rows: cannot write " << file.string() << "\n";
        return 1;
    }
    std::cout << file.string() << ": " << rows.size() << " rows\n";
    return 0;
}

int loadFolder(data::Session& session, const fs::path& folder)
{
    std::vector<data::RowFile> files;
    std::string errorText;
    if (!data::readRowFolder(folder, files, errorText) || data::loadRowFiles(session, files, errorText) != 0) {
        std::cerr << "corlane_rows: " << errorText << "\n";
        return 1;
    }
    for (const data::RowFile& file : files)
        std::cout << file.name << ": loaded\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool load = argc > 1 && std::string(argv[1]) == "--load";
    if (argc < 3 || (load && argc != 4)) {
        std::cerr << "usage: corlane_rows DATA_FOLDER OUT_FOLDER [TABLE ...]\n"
                     "       corlane_rows --load DATA_FOLDER ROWS_FOLDER\n";
        return 2;
    }
    if (load) {
        ++argv;
        --argc;
    }
    std::vector<const data::TableDef*> tables;
    if (!load && !chooseTables(argc, argv, tables))
        return 2;
    const fs::path data = fs::absolute(argv[1]);
    const fs::path out = argv[2];
    std::error_code error;
    if (!load)
        fs::create_directories(out, error);
    if (error) {
        std::cerr << "corlane_rows: cannot create " << out.string() << ": " << error.message() << "\n";
        return 1;
    }
    std::unique_ptr<data::Company> company;
    std::string errorText;
    if (data::Company::open({data, data, data / "user"}, company, errorText) != 0) {
        std::cerr << "corlane_rows: " << errorText << "\n";
        return 1;
    }
    ScriptedMessagePort messages;
    SystemRuntimeContext context(messages);
    data::Globals globals;
    PrintingErrorHandler errors;
    data::Session session(*company, globals, context, errors);
    if (load)
        return loadFolder(session, out);
    for (const data::TableDef* table : tables)
        if (writeTable(session, *table, out, argc > 3) != 0)
            return 1;
    return 0;
}
