/*
 * Finds the posting log row of a journal, opens the archive named after that row's id, and copies
 * the report PDF named after its confirmation number into the user's work folder. Each step needs
 * the one before it, and the caller's path is set only once the copy has succeeded.
 */
#include "cormisc/overview/accounting/GLJournalPostingReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

namespace corlane::cormisc {

bool extractJournalPostingReport(data::Session& session, std::int64_t journalNo, std::filesystem::path& pdf)
{
    // The last committed run that logged the journal number holds its reports.
    data::Table<data::POSTLOG>& log = readyTable<data::POSTLOG>(session);
    // Stays -1 until a row matches. Later matches overwrite earlier ones, so if rows 12 and 15
    // both log the journal with a confirmation number and are read in that order, 15 is used.
    std::int64_t rowId = -1;
    std::string confirmation;
    log.clear();
    int code = log.setStored();
    while (code == 0 && (code = log.tryNext()) == 0)
        if (log.rec().JournalID == journalNo && !clip(log.rec().ConfirmationNo.str()).empty()) {
            rowId = log.rec().RecordID;
            confirmation = log.rec().ConfirmationNo.str();
        }
    if (rowId < 0)
        return false;
    data::Globals& globals = session.globals();
    const std::filesystem::path archive = std::filesystem::path(clip(globals.DATAPATH.str())) / plgArchiveName(rowId);
    kits::ZipArchive zip;
    if (zip.open(archive, kits::ZipOpenMode::Read) != 0)
        return false;
    // The folder is filled in for the whole session when blank, so later users of the global find
    // it set.
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    const std::filesystem::path folder = attachmentWorkFolder(clip(globals.APPDATAFOLDER.str()));
    // A folder that already exists is no error, and the code is not examined; the extraction
    // result below decides.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string member = postingPdfMemberName(fullConfirmationNo(confirmation));
    if (zip.extract(member, folder) != 0)
        return false;
    pdf = folder / member;
    return true;
}

} // namespace corlane::cormisc
