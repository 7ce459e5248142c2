#include "cormisc/CormiscInit.h"

#include "areas/LinkedLibraries.h"
#include "cormisc/frame/NetworkTrace.h"
#include "cormisc/posting/sources/SourceRoutines.h"

#include <array>
#include <system_error>

namespace corlane::cormisc {

namespace {

// The libraries INIT starts and KILL stops, in the one order both use.
std::array<areas::LinkedLibrary*, 9> inStartingOrder(areas::LinkedLibraries& libraries)
{
    return {&libraries.cordata, &libraries.corgl, &libraries.corap, &libraries.corar, &libraries.coreq,
            &libraries.corjc,   &libraries.corpr, &libraries.corin, &libraries.corm2};
}

} // namespace

std::filesystem::path workingFolderSettingsFile()
{
    // The file is named relative to the folder the program started in; should that folder be
    // gone, the relative name still reaches whatever the working folder is then.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path("cormisc.INI") : folder / "cormisc.INI";
}

CormiscLibrary::CormiscLibrary(MessagePort& messages, areas::LinkedLibraries& libraries,
                               std::filesystem::path settingsFile, LibraryLoad load)
    : libraries_(libraries), ownErrors_(messages), ownSettings_(std::move(settingsFile)), errors_(&ownErrors_),
      settings_(&ownSettings_), trace_(load.trace != nullptr ? *load.trace : ownTrace_),
      networkTrace_(networkTraceWanted(load.commandLine)), spellSettings_(spellSettingsAtLoad())
{
    registerSourceRoutines(sourceRoutines_);
    fuzzy_.setOption(1, 1);
    fuzzy_.setOption(2, 0);
    if (networkTrace_)
        writeNetworkLoadLines(trace_);
    autoEntry_.open(autoEntryHistoryTable);
}

CormiscLibrary::~CormiscLibrary()
{
    // The fuzzy matcher and the library's own objects go with the object; an adopted object
    // is the program's and stays.
    if (networkTrace_)
        writeNetworkUnloadLines(trace_);
    autoEntry_.close();
}

void CormiscLibrary::TableErrors::tableError(const data::TableDef& table, int code, std::string_view operation,
                                             std::string_view errorText)
{
    library_.errorHandler().tableError(table, code, operation, errorText);
}

void CORMISC_INIT(CormiscLibrary& library, fw::ErrorClass* errors, fw::INIClass* settings)
{
    if (library.initDone_)
        return;
    library.initDone_ = true;
    if (errors != nullptr)
        library.errors_ = errors;
    if (settings != nullptr)
        library.settings_ = settings;
    for (areas::LinkedLibrary* linked : inStartingOrder(library.libraries_))
        linked->INIT(errors, settings);
}

void CORMISC_KILL(CormiscLibrary& library)
{
    if (library.killDone_)
        return;
    library.killDone_ = true;
    for (areas::LinkedLibrary* linked : inStartingOrder(library.libraries_))
        linked->KILL();
}

} // namespace corlane::cormisc
