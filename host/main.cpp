// corlane: the stand-in of the suite's main program. It opens a company's data folder and sets
// the context globals; `--demo DIR` first creates the demonstration company there.
//
//   corlane --demo DIR           create the demonstration company in DIR when it has none, open it
//   corlane --data DIR           open the company in DIR
//   [--control DIR]              the installation's control folder (default: the data folder)

#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/SYSTEMS.h"
#include "host/ConsoleMessagePort.h"
#include "host/DemoCompany.h"
#include "runtime/SystemRuntimeContext.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace corlane;
using namespace corlane::data;
using namespace corlane::host;

namespace {

struct Options {
    fs::path data;
    fs::path control;
    bool demo = false;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((argument == "--demo" || argument == "--data") && hasValue) {
            options.demo = argument == "--demo";
            options.data = argv[++i];
        } else if (argument == "--control" && hasValue) {
            options.control = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.data.empty())
        return std::nullopt;
    if (options.control.empty())
        options.control = options.data;
    return options;
}

void setContextGlobals(Globals& globals, const Options& options, const SYSTEMS::Record& SYS)
{
    globals.DATAPATH = fs::absolute(options.data).string();
    globals.CONTROLPATH = fs::absolute(options.control).string();
    globals.COMPANYNAME = SYS.CompanyName.clip();
    globals.USERID = "DEM";
}

void printSummary(Session& session)
{
    std::cout << "Company: " << session.globals().COMPANYNAME.clip() << "\n"
              << "Data folder: " << session.globals().DATAPATH.clip() << "\n";
    for (const TableDef* table : allTables()) {
        if (!session.company().holds(*table) || !table->aliasOf.empty())
            continue;
        TableManager& manager = session.manager(*table);
        if (manager.tryOpen() == 0)
            std::cout << "  " << table->name << ": " << manager.records() << " rows\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: corlane --demo DIR | --data DIR [--control DIR]\n";
        return 2;
    }
    if (options->demo) {
        std::error_code error;
        fs::create_directories(options->data, error);
        if (error) {
            std::cerr << "corlane: cannot create " << options->data << ": " << error.message()
                      << "\n";
            return 1;
        }
    }

    ConsoleMessagePort messages(std::cout);
    SystemRuntimeContext context(messages);
    MessageErrorHandler errors(messages);
    Globals globals;

    std::unique_ptr<Company> company;
    std::string errorText;
    const CompanyFolders folders{options->data, options->control, options->data / "user"};
    if (Company::open(folders, allTables(), company, errorText) != 0) {
        std::cerr << "corlane: " << errorText << "\n";
        return 1;
    }
    for (const std::string& warning : company->warnings())
        std::cerr << "corlane: " << warning << "\n";

    Session session(*company, globals, context, errors);
    if (options->demo) {
        if (int code = createDemoCompany(session)) {
            std::cerr << "corlane: the demonstration company could not be created: "
                      << session.errorText() << " (" << code << ")\n";
            return 1;
        }
    }

    auto& systems = session.access<SYSTEMS>();
    systems.open();
    systems.setStored();
    if (systems.tryNext() != 0)
        systems.clear();
    setContextGlobals(globals, *options, systems.rec());
    printSummary(session);
    return 0;
}
