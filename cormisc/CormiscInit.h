#pragma once
// The library's start-up and shutdown. The program makes one CormiscLibrary when it starts
// (the library's load: its own error handler and its own settings object on "cormisc.INI" in
// the working folder come into force, the fuzzy matcher is made, the spell settings are set,
// the auto-complete helper opens and, when the command line asks for it, the network trace
// lines are written), calls CORMISC_INIT once it has its own framework objects, and
// CORMISC_KILL before it ends; the object's end is the library's unload (the network trace's
// closing lines under the same switches, the auto-complete helper closes).
//
//   CORMISC_INIT  the first call adopts each object given (a null one leaves the library's own
//                 in force), so that every session's table managers report through the error
//                 handler in force, then calls the INIT of cordata, corgl, corap, corar, coreq,
//                 corjc, corpr, corin and corm2, in that order, with the two arguments exactly
//                 as it received them; a second call does nothing
//   CORMISC_KILL  the first call calls the KILL of the same nine libraries in the same order
//                 (not reversed); a second call does nothing
//
// The two calls have flags of their own: a KILL before any INIT still runs, and so does an
// INIT after it. An adopted object is never destroyed by the library.

#include "cordata/ErrorHandler.h"
#include "cormisc/frame/DebugTrace.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/FuzzyClass.h"
#include "cormisc/frame/SpellSettings.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane {
class MessagePort;
}

namespace corlane::areas {
class LinkedLibraries;
}

namespace corlane::cormisc {

// The library's own settings file: "cormisc.INI" in the program's working folder.
std::filesystem::path workingFolderSettingsFile();

// What the program tells the library when it loads it.
struct LibraryLoad {
    std::vector<std::string> commandLine; // the program's arguments (QCoreApplication::arguments())
    DebugTrace* trace = nullptr;          // null: the library's own, on standard error; else it
                                          // must outlive the library
};

class CormiscLibrary {
public:
    // The library's own error handler shows its messages through `messages`; its own settings
    // object works on `settingsFile`.
    CormiscLibrary(MessagePort& messages, areas::LinkedLibraries& libraries,
                   std::filesystem::path settingsFile = workingFolderSettingsFile(), LibraryLoad load = {});
    ~CormiscLibrary();
    CormiscLibrary(const CormiscLibrary&) = delete;
    CormiscLibrary& operator=(const CormiscLibrary&) = delete;

    // The error handler and settings object in force: the library's own, or the adopted ones.
    fw::ErrorClass& errorHandler() const { return *errors_; }
    fw::INIClass& settings() const { return *settings_; }
    fw::ErrorClass& ownErrorHandler() { return ownErrors_; }
    fw::INIClass& ownSettings() { return ownSettings_; }

    // What every session of the program reports its table failures through: it passes them
    // to the error handler in force, so INIT's adoption reaches the table managers of every
    // session, those made before it included.
    data::ErrorHandler& tableErrors() { return tableErrors_; }

    // The posting module's values, shared by the posting windows and routines of the program,
    // and the source routine of each posting type.
    PostingModule& postingModule() { return postingModule_; }
    SourceRoutineTable& sourceRoutines() { return sourceRoutines_; }
    // The company overview's figures and hand-over values, shared by its windows and OverviewCalc.
    OverviewModule& overviewModule() { return overviewModule_; }
    PayrollOverviewModule& payrollOverviewModule() { return payrollOverviewModule_; }
    GLDrillDownModule& glDrillDownModule() { return accountingOverviewModule_.drillDown; }
    // The accounting overview's figures, periods and suspect lines, shared by its windows and reports.
    AccountingOverviewModule& accountingOverviewModule() { return accountingOverviewModule_; }

    // PdfRequested: whether the report in hand is to be written as a PDF file (1) or not (0);
    // shared by all threads.
    std::atomic<std::uint8_t>& pdfRequested() { return pdfRequested_; }

    // The debug trace the library writes to (the program's, or its own on standard error).
    DebugTrace& trace() { return trace_; }

    const FuzzyClass& fuzzyMatcher() const { return fuzzy_; }
    const EasyAutoEntryClass& autoEntry() const { return autoEntry_; }
    EasyAutoEntryClass& autoEntry() { return autoEntry_; }
    // Where the windows' spell checkers work; the program hands them to its window environment
    // with applySpellSettings.
    const SpellSettings& spellSettings() const { return spellSettings_; }

    bool initDone() const { return initDone_; }
    bool killDone() const { return killDone_; }

private:
    friend void CORMISC_INIT(CormiscLibrary& library, fw::ErrorClass* errors, fw::INIClass* settings);
    friend void CORMISC_KILL(CormiscLibrary& library);

    class TableErrors : public data::ErrorHandler {
    public:
        explicit TableErrors(const CormiscLibrary& library) : library_(library) {}
        void tableError(const data::TableDef& table, int code, std::string_view operation,
                        std::string_view errorText) override;

    private:
        const CormiscLibrary& library_;
    };

    areas::LinkedLibraries& libraries_;
    PostingModule postingModule_;
    OverviewModule overviewModule_;
    PayrollOverviewModule payrollOverviewModule_;
    AccountingOverviewModule accountingOverviewModule_;
    SourceRoutineTable sourceRoutines_;
    fw::ErrorClass ownErrors_;
    fw::INIClass ownSettings_;
    fw::ErrorClass* errors_;
    fw::INIClass* settings_;
    TableErrors tableErrors_{*this};
    StandardErrorTrace ownTrace_;
    DebugTrace& trace_;
    bool networkTrace_;
    FuzzyClass fuzzy_;
    SpellSettings spellSettings_;
    EasyAutoEntryClass autoEntry_;
    bool initDone_ = false;
    bool killDone_ = false;
    std::atomic<std::uint8_t> pdfRequested_ = 0;
};

// CORMISC:INIT
void CORMISC_INIT(CormiscLibrary& library, fw::ErrorClass* errors, fw::INIClass* settings);
// CORMISC:KILL
void CORMISC_KILL(CormiscLibrary& library);

} // namespace corlane::cormisc
