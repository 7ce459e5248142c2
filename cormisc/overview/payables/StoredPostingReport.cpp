/*
 * Finds the PDF stored for a journal by way of its posting-log rows: each row with a confirmation
 * number gives the PDF's name, and its record id gives the archive to look in. The rows are
 * gathered first and then tried backwards until one archive yields its PDF. The folder the PDF
 * goes to is a separate call, whose path the caller passes in.
 */
#include "cormisc/overview/payables/StoredPostingReport.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <system_error>
#include <utility>
#include <vector>

namespace corlane::cormisc {

std::filesystem::path postingReportFolder(data::Session& session)
{
    data::Globals& globals = session.globals();
    // A blank APPDATAFOLDER is filled in the session's globals, so later readers of it see the
    // same folder.
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    const std::filesystem::path folder =
        std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / "Posting Reports";
    // Errors are dropped and the path is returned even when the folder could not be made; the
    // extraction into it then decides the outcome.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                 ignored);
    return folder;
}

bool extractStoredPostingReport(data::Session& session, std::int64_t journalNo, const std::filesystem::path& folder,
                                std::filesystem::path& pdf)
{
    data::Table<data::POSTLOG>& log = readyTable<data::POSTLOG>(session);
    std::vector<std::pair<std::int64_t, std::string>> rows; // record id, confirmation number
    log.clear();
    log.rec().JournalID = static_cast<std::int32_t>(journalNo);
    int code = log.setPrefix(data::POSTLOG::KeyJournalID, 1);
    while (code == 0 && (code = log.tryNext()) == 0)
        if (!clip(log.rec().ConfirmationNo.str()).empty())
            rows.emplace_back(log.rec().RecordID, log.rec().ConfirmationNo.str());
    if (rows.empty())
        return false;
    data::Globals& globals = session.globals();
    const std::filesystem::path dataFolder(clip(globals.DATAPATH.str()));
    // With rows 10, 11 and 12 the archive of 12 is tried first, and 10 only when the other two
    // fail.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::string member = postingPdfMemberName(fullConfirmationNo(row->second));
        // Set before each try, so after a false answer it holds the name from the last row tried.
        globals.PDFFILENAME = member;
        std::error_code ignored;
        std::filesystem::remove(folder / member, ignored);
        kits::ZipArchive zip;
        if (zip.open(dataFolder / plgArchiveName(row->first), kits::ZipOpenMode::Read) != 0)
            continue;
        if (zip.extract(member, folder) != 0)
            continue;
        pdf = folder / member;
        return true;
    }
    return false;
}

} // namespace corlane::cormisc
