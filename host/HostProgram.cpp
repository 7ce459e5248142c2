#include "host/HostProgram.h"

#include "host/TrainingList.h"

#include "areas/AreaProcedures.h"
#include "cordata/ErrorCodes.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/backup/AbandonedBackupWork.h"
#include "cormisc/backup/RestoreRecord.h"
#include "cormisc/CormiscProcedures.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"
#include "cormisc/posting/runfiles/FinishPendingPostingFiles.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "host/ContextGlobals.h"
#include "host/demo/DemoCompany.h"
#include "host/HostProcedures.h"
#include "runtime/FileReplacement.h"
#include "runtime/SharedFileModes.h"
#include "runtime/UserFolders.h"


#include <algorithm>
#include <system_error>
#include <vector>

namespace corlane::host {

namespace fs = std::filesystem;

namespace {

fs::path absoluteFolder(const fs::path& folder)
{
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return error ? folder : absolute.lexically_normal();
}

// The first of the company's database files that its connection could open only for reading
// (the file's permissions or attributes forbid writing); blank when every one can be written.
fs::path readOnlyStoreFile(data::Company& company)
{
    for (const data::Store kind : {data::Store::Company, data::Store::Journal, data::Store::Installation}) {
        const data::StoreConnection& store = company.store(kind);
        if (store.readOnly())
            return store.location();
    }
    return {};
}

// The files that writers killed on the way left half-made (runtime/FileReplacement.h) in the
// company's folders: the data folder and the folders in it, the PDF folder and the folder of the
// settings files. Those of writers still at work, in another program too, stay.
void removeAbandonedStagedFiles(const std::vector<fs::path>& folders)
{
    std::vector<fs::path> swept;
    const auto sweep = [&](const fs::path& folder) {
        if (folder.empty() || std::find(swept.begin(), swept.end(), folder) != swept.end())
            return;
        swept.push_back(folder);
        removeAbandonedReplacementsIn(folder);
    };
    for (const fs::path& folder : folders)
        sweep(folder);
    std::error_code error;
    for (fs::directory_iterator it(folders.front(), error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind))
            sweep(it->path());
    }
}

} // namespace

HostProgram::HostProgram(data::Globals& globals, HostPorts ports)
    : globals_(globals), ports_(ports), context_(ports.messages), errors_(ports.messages),
      library_(ports.messages, libraries_, cormisc::workingFolderSettingsFile(),
               cormisc::LibraryLoad{ports.commandLine})
{
    cormisc::registerCormiscProcedures(registry_, library_, ports.printer);
    areas::registerAreaProcedures(registry_);
    registerHostProcedures(registry_);
}

HostProgram::~HostProgram()
{
    cormisc::CORMISC_KILL(library_);
    environment_.reset();
    session_.reset();
    company_.reset();
}

int HostProgram::open(const HostFolders& folders, bool demo, std::string& errorText, std::string_view user)
{
    const fs::path data = absoluteFolder(folders.data);
    const fs::path control = folders.control.empty() ? data : absoluteFolder(folders.control);
    if (demo) {
        // The company's folder is the owner's and the office group's alone, as its files are.
        const std::error_code error = createSharedFolders(data);
        if (error) {
            errorText = "cannot create " + data.string() + ": " + error.message();
            return error.value();
        }
    }

    const data::CompanyFolders companyFolders{data, control, data / "user", folders.database};
    if (int code = data::Company::open(companyFolders, data::allTables(), company_, errorText))
        return code;
    // A posting or any change would fail row by row: refused before anything runs.
    if (const fs::path readOnly = readOnlyStoreFile(*company_); !readOnly.empty()) {
        errorText = "the company's file " + readOnly.string() + " cannot be written (it is read-only)";
        return data::ErrorCode::AccessDenied;
    }
    warnings_ = company_->warnings();
    session_ = std::make_unique<data::Session>(*company_, globals_, context_, library_.tableErrors());
    // A restore that was cut off is settled before anything reads the company; one that cannot
    // be settled yet leaves the company half restored, which is not opened.
    if (std::string note; !cormisc::backup::settleCutOffRestore(*session_, note)) {
        errorText = note;
        return data::ErrorCode::FileLocked;
    } else if (!note.empty()) {
        warnings_.push_back(note);
    }
    if (demo) {
        if (int code = createDemoCompany(*session_, folders.demoDay)) {
            errorText = "the demonstration company could not be created: " + session_->errorText();
            return code;
        }
    }

    data::SYSTEMS::Record setup;
    if (int code = readSetup(setup, errorText))
        return code;
    rememberDataFolder(setup, data);
    // The demonstration company is worked by its own user, who may post. Whoever works the
    // program must be one of the company's users, named or not.
    const std::string wanted = !user.empty() ? std::string(user) : demo ? std::string(DemoUserId) : loginUserId();
    std::string userId;
    if (int code = findUser(wanted, userId, errorText)) {
        if (user.empty() && code == data::ErrorCode::RecordNotFound)
            errorText += ": name one of its users with --user ID";
        return code;
    }
    loadContextGlobals(globals_, CompanyContext{data, control, userId, userAppDataFolder()}, setup);
    removeAbandonedStagedFiles({data, fs::path(std::string(globals_.PDFPATH.clip())),
                                fs::path(std::string(globals_.INIPATH.clip()))});
    // What backups killed on the way left in the company's destinations goes (the generations stay).
    cormisc::backup::removeAbandonedBackupWork(*session_, setup.BackupDataPath.str());
    // A card-number key that an earlier program kept in CNSetup.ini goes into its own file.
    if (std::string warning = cormisc::moveCardNumberKeyToKeyFile(fs::path(std::string(globals_.INIPATH.clip())));
        !warning.empty())
        warnings_.push_back(std::move(warning));

    // The posting reports print accounts and pay: their folder is the office group's alone.
    const std::error_code error = createSharedFolders(fs::path(std::string(globals_.PDFPATH.clip())));
    if (error)
        warnings_.push_back("the PDF folder " + std::string(globals_.PDFPATH.clip()) + " cannot be created: " +
                            error.message());

    settings_ = std::make_unique<fw::INIClass>(fs::path(std::string(globals_.INIPATH.clip())) / "Corlane.ini");
    cormisc::CORMISC_INIT(library_, &errors_, settings_.get());
    environment_ = std::make_unique<fw::WindowEnvironment>(library_.errorHandler(), library_.settings(),
                                                           ports_.dialogs, ports_.desktop, runs_);
    if (ports_.popupMenu != nullptr)
        environment_->setPopupMenu(*ports_.popupMenu);
    cormisc::applySpellSettings(library_.spellSettings(), *environment_);
    // Procedures started beside their caller (a please-wait window) work on sessions of their own.
    environment_->setSessionSource([this] { return newSession(); });
    // What postings that stopped short left undone (a bank file not yet in place, reports not
    // yet archived) is finished before anything can post.
    postingNotices_ = cormisc::FinishPendingPostingFiles(*session_);
    warnings_.insert(warnings_.end(), postingNotices_.begin(), postingNotices_.end());
    // The files of a history purge that stopped after its commit (the day's journal archive).
    const std::vector<std::string> purgeNotices = cormisc::finishPurgeFileSteps(*session_);
    warnings_.insert(warnings_.end(), purgeNotices.begin(), purgeNotices.end());
    fillTrainingQueue(globals_);
    return 0;
}

int HostProgram::readSetup(data::SYSTEMS::Record& setup, std::string& errorText)
{
    // The setup record is the first row in file order; a company without one reads as blank.
    auto& systems = session_->access<data::SYSTEMS>();
    if (int code = systems.tryOpen()) {
        errorText = "the company's setup record cannot be read: " + session_->errorText();
        return code;
    }
    systems.setStored();
    const int code = systems.tryNext();
    if (code == data::ErrorCode::RecordNotAvailable) {
        systems.clear();
    } else if (code != 0) {
        errorText = "the company's setup record cannot be read: " + session_->errorText();
        return code;
    }
    setup = systems.rec();
    return 0;
}

// The folder and file names the company keeps are read inside the folder it is open in
// (cordata/CompanyPaths.h); its full names of earlier versions by the data folder they were
// stored in, which the setup record remembers. A company whose record does not say it yet is
// taken to be where it was when they were stored: its folder now. A folder too long for the
// field is not remembered, so that no cut name can take other folders for the company's.
void HostProgram::rememberDataFolder(data::SYSTEMS::Record& setup, const fs::path& data)
{
    if (!setup.DataFolder.empty()) {
        company_->setStoredPathsFolder(std::string(setup.DataFolder.clip()));
        return;
    }
    company_->setStoredPathsFolder(data);
    auto& systems = session_->access<data::SYSTEMS>();
    if (systems.rowId() == 0)
        return; // no setup record yet: nothing is stored
    systems.rec().DataFolder = data.string();
    if (systems.rec().DataFolder.clip() != data.string())
        return;
    if (systems.tryUpdate() == 0)
        setup = systems.rec();
    else
        warnings_.push_back("the company's setup record cannot keep its data folder: " + session_->errorText());
}

int HostProgram::findUser(std::string_view user, std::string& userId, std::string& errorText)
{
    auto& users = session_->access<data::USERFILE>();
    if (int code = users.tryOpen()) {
        errorText = "the company's users cannot be read: " + session_->errorText();
        return code;
    }
    users.clear();
    users.rec().UserID = user;
    const int code = users.tryFetch(data::USERFILE::KeyUserID);
    if (code == data::ErrorCode::RecordNotFound) {
        errorText = "the company has no user " + std::string(user);
        return code;
    }
    if (code != 0) {
        errorText = "the company's users cannot be read: " + session_->errorText();
        return code;
    }
    userId = users.rec().UserID.str();
    return 0;
}

std::unique_ptr<data::Session> HostProgram::newSession()
{
    return std::make_unique<data::Session>(*company_, globals_, context_, library_.tableErrors());
}

bool HostProgram::call(std::string_view name)
{
    return registry_.call(name, *session_, *environment_);
}

} // namespace corlane::host
