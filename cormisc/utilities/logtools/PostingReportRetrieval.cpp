/*
 * Fetches the saved PDF reports of tagged postings from their archives and joins them into one
 * file. For each id the POSTLOG row is read into the session, and extractPostingReport then works
 * from that current row, so the fetch must come first. The session's row is not put back
 * afterwards. Postings without a row or a report are skipped silently; the user gets a message
 * when nothing is tagged or selected, when no report at all is found, or when the merge fails.
 */
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "framework/kits/PdfDocument.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <algorithm>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

void retrievalMessage(data::Session& session, const char* caption, std::string text, MessageIcon icon)
{
    Message message;
    message.caption = caption;
    message.text = std::move(text);
    message.icon = icon;
    session.context().messages().ask(message);
}

// Merges the further reports into the first; "" or the failure's text.
std::string mergeRetrievedReports(const std::vector<fs::path>& files)
{
    // The list must not be empty, since its front file is both the first source and the target of
    // the result.
    kits::PdfDocument first;
    if (const int code = first.readDocument(files.front()); code != 0)
        return "PDF2.ReadDocument(" + files.front().string() + ") error = " + std::to_string(code);
    for (std::size_t i = 1; i < files.size(); ++i) {
        kits::PdfDocument other;
        if (const int code = other.init(); code != 0)
            return "PDF2.Init() error = " + std::to_string(code);
        if (const int code = other.readDocument(files[i]); code != 0)
            return "PDF2.ReadDocument(" + files[i].string() + ") error = " + std::to_string(code);
        if (const int code = first.merge(other); code != 0)
            return "PDF2.Merge(...) error = " + std::to_string(code);
    }
    // Writing waits until every report has been merged in memory, so a failure in the loop leaves
    // the front file with the first report alone.
    if (const int code = first.write(files.front()); code != 0)
        return "PDF2.Merge(...) error = " + std::to_string(code);
    return {};
}

// Leaves the row found as the session's current POSTLOG record; false when the table does not open
// or no row has the id.
bool fetchPostLogRow(data::Session& session, std::int32_t id)
{
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    if (log.tryOpen() != 0)
        return false;
    log.clear();
    log.rec().RecordID = id;
    return log.tryFetch(data::POSTLOG::KeyRecordID) == 0;
}

} // namespace

fs::path postLogWorkFolder(data::Session& session)
{
    data::Globals& globals = session.globals();
    // The configured temporary path wins; a folder under the application data is used only when
    // that path is blank.
    fs::path folder = clip(globals.GLO_TEMPPATH.str());
    if (folder.empty()) {
        fs::path appData = clip(globals.APPDATAFOLDER.str());
        if (appData.empty())
            appData = userAppDataFolder();
        folder = appData / "Darnmoor";
    }
    std::error_code ignored;
    // The error code overload keeps a failure from throwing. The path is returned even so, and a
    // folder that could not be made shows later as a report that is not found.
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path extractPostingReport(data::Session& session, const fs::path& folder)
{
    const data::POSTLOG::Record& row = session.rec<data::POSTLOG>();
    const std::string member = clip(row.ConfirmationNo.str()) + ".pdf";
    const fs::path file = folder / member;
    session.globals().PDFFILENAME = member;
    std::error_code ignored;
    // An earlier copy is removed before anything can fail, so that the check for a file at the end
    // is meant to see what this extraction wrote.
    fs::remove(file, ignored);
    if (clip(row.ConfirmationNo.str()).empty())
        return {};
    // The archive is named by the row's record id, the report inside it by the confirmation
    // number, so both fields of the current row are needed.
    const fs::path archive = fs::path(clip(session.globals().DATAPATH.str())) / plgArchiveName(row.RecordID);
    kits::ZipArchive zip;
    if (zip.open(archive, kits::ZipOpenMode::Read) != 0 || zip.extract(member, folder) != 0)
        return {};
    return fs::is_regular_file(file, ignored) ? file : fs::path();
}

PostingReportRetrieval retrieveTaggedPostingReports(data::Session& session, std::vector<std::int32_t> tagged,
                                                    std::optional<std::int32_t> selected)
{
    PostingReportRetrieval result;
    if (tagged.empty()) {
        if (!selected) {
            retrievalMessage(session, "No Postings Tagged", "Please tag one or more postings for PDF retrieval.",
                             MessageIcon::Information);
            return result;
        }
        tagged.push_back(*selected);
    }
    // Sorting sets the order of the reports in the result: with 12, 5 and 9 tagged and no report
    // for 9, the file of 5 receives the pages of 12 and found is 2.
    std::sort(tagged.begin(), tagged.end());
    const fs::path folder = postLogWorkFolder(session);
    std::vector<fs::path> files;
    for (const std::int32_t id : tagged) {
        if (!fetchPostLogRow(session, id))
            continue;
        if (fs::path file = extractPostingReport(session, folder); !file.empty())
            files.push_back(std::move(file));
    }
    result.found = static_cast<int>(files.size());
    if (files.empty()) {
        retrievalMessage(session, "Posting Reports Not Found",
                         "No posting report information was saved for the tagged posting(s).", MessageIcon::Information);
        return result;
    }
    // A single report counts as merged although nothing had to be joined; only a failed merge
    // clears the flag.
    result.merged = true;
    if (files.size() > 1) {
        if (std::string failure = mergeRetrievedReports(files); !failure.empty()) {
            result.merged = false;
            retrievalMessage(session, "Combine Files Error", failure, MessageIcon::Exclamation);
        }
    }
    // The first file is handed back even after a failed merge, so a caller must look at merged to
    // know whether it was completed. PDFFILENAME now takes the full path in place of the bare name
    // set during extraction.
    result.file = files.front();
    session.globals().PDFFILENAME = result.file.string();
    return result;
}

} // namespace corlane::cormisc
