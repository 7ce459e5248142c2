/*
 * Makes the "Bank" folder in the company's data folder, then walks the bank rows and the layouts
 * and rewrites their paths to lead there. The tables are taken one after the other, and the first
 * failed update ends the run.
 */
#include "host/demo/DemoBankFolder.h"

#include "cordata/CompanyPaths.h"
#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/JCLIMITS.h"

#include <filesystem>
#include <string>

namespace corlane::host {

namespace {

namespace fs = std::filesystem;
using namespace corlane::data;

// Every bank row's export folder becomes `bank`, as the company stores a folder of its own.
int pointBankRows(Table<GLBANK>& banks, const fs::path& dataFolder, const fs::path& bank)
{
    banks.clear();
    if (const int code = banks.set(GLBANK::KeyAccount))
        return code;
    while (banks.tryNext() == 0) {
        // The row's earlier folder does not matter, so a second run stores the same value again.
        banks.rec().EFTFolder = storedCompanyPath(dataFolder, bank);
        if (const int code = banks.tryUpdate())
            return code;
    }
    return 0;
}

// Every layout's file keeps its name and moves into `bank`.
int pointLayouts(Table<JCLIMITS>& layouts, const fs::path& dataFolder, const fs::path& bank)
{
    layouts.clear();
    if (const int code = layouts.set(JCLIMITS::KeyLimitID))
        return code;
    while (layouts.tryNext() == 0) {
        const fs::path file = layouts.rec().NameFrom.clip();
        // Import sources name files of the company's "Import" folder themselves.
        if (layouts.rec().Report.clip() == "Standard Import")
            continue;
        // An empty name, or one that ends in a separator, has no file part to carry over, so the
        // row stays as it is.
        if (file.empty() || !file.has_filename())
            continue;
        // Only the last part of the old path is kept: "Old/Checks1000.txt" becomes
        // "Checks1000.txt" under `bank`, and a path already there comes out the same.
        layouts.rec().NameFrom = storedCompanyPath(dataFolder, bank / file.filename());
        if (const int code = layouts.tryUpdate())
            return code;
    }
    return 0;
}

} // namespace

int fillDemoBankFolder(Session& session)
{
    const fs::path dataFolder = session.company().folders().data;
    const fs::path bank = dataFolder / "Bank";
    if (const int code = createDirectory(bank))
        return session.fail(code, "The folder " + bank.string() + " cannot be made");
    Table<GLBANK>& banks = session.access<GLBANK>();
    if (const int code = banks.open())
        return code;
    // The helper answers a bare code; the text naming the folder is added here.
    if (const int code = pointBankRows(banks, dataFolder, bank))
        return session.fail(code, "The demonstration's bank data cannot be pointed at " + bank.string());
    Table<JCLIMITS>& layouts = session.access<JCLIMITS>();
    if (const int code = layouts.open())
        return code;
    if (const int code = pointLayouts(layouts, dataFolder, bank))
        return session.fail(code, "The demonstration's reconciliation layout cannot be pointed at " + bank.string());
    return 0;
}

} // namespace corlane::host
