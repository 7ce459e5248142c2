/*
 * Goes through POSTLOG twice, first to count the rows with a report for the progress display, then
 * to pack the reports that are not yet archives. For each such row blobIsSoundArchive() decides
 * whether there is work to do, and buildPostingArchive() makes the zip in a work file and hands
 * its bytes back for the row. The row keeps its old report until the new archive has been built
 * and read back.
 */
#include "cormisc/utilities/logtools/CompressPostings.h"

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

const char* const CompressCaption = "Compressing Posting PDFs";

bool compressWriteFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out write errors still held in the buffer; a file that
    // failed to open also ends up false here.
    return static_cast<bool>(out.flush());
}

bool compressReadFile(const fs::path& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Refuses a name that is empty, starts at the root, or contains a backslash or two dots in a row.
// The dots are matched anywhere, so "a..b.pdf" is refused too, while a plain subfolder such as
// "a/b.pdf" passes.
bool compressMemberLeavesFolder(const std::string& name)
{
    return name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
           name.find('\\') != std::string::npos;
}

void compressMessage(data::Session& session, std::string text, const char* caption = "")
{
    Message message;
    message.text = std::move(text);
    message.caption = caption;
    session.context().messages().ask(message);
}

// The archive of the PDF's bytes, built in the work folder; 0 or the zip kit's code.
int buildPostingArchive(const fs::path& zipFile, const std::string& member, const std::string& pdf, std::string& built)
{
    std::error_code ignored;
    fs::remove(zipFile, ignored);
    kits::ZipArchive zip;
    // Each step runs only while the code is 0, so the first failure skips the rest and its code is
    // the one returned.
    int code = zip.open(zipFile, kits::ZipOpenMode::Update);
    if (code == 0)
        code = zip.setCompressionLevel(PostingReportLevel);
    if (code == 0)
        code = zip.addBytes(member, pdf);
    if (code == 0)
        code = zip.setComment(PostingReportComment);
    if (code == 0)
        code = zip.close();
    // The bytes are read back only after close() has succeeded, since the archive must be finished
    // on disk by then; a failed read gives -1.
    if (code == 0 && !compressReadFile(zipFile, built))
        code = -1;
    fs::remove(zipFile, ignored);
    return code;
}

} // namespace

bool blobIsSoundArchive(std::string_view bytes, const std::string& workFile)
{
    if (!compressWriteFile(workFile, bytes))
        return false;
    bool sound = false;
    {
        // The inner block ends the archive object's life before the work file is removed.
        kits::ZipArchive zip;
        std::vector<kits::ZipMember> members;
        // An archive without members does not count as sound. Otherwise each member is extracted
        // in full, and the first bad name or failed extraction settles the answer.
        if (zip.open(workFile, kits::ZipOpenMode::Read) == 0 && zip.members(members) == 0 && !members.empty()) {
            sound = true;
            for (const kits::ZipMember& member : members) {
                std::string content;
                if (compressMemberLeavesFolder(member.name) || zip.extractToBytes(member.name, content) != 0) {
                    sound = false;
                    break;
                }
            }
        }
    }
    std::error_code ignored;
    fs::remove(workFile, ignored);
    return sound;
}

bool CompressPostingsRun::run()
{
    compressed_ = 0;
    const std::vector<const data::TableDef*> tables{&data::POSTLOG::def()};
    UtilityTransaction transaction(session_, CompressCaption);
    if (!openUtilityTables(session_, tables) || !transaction.begin(tables))
        return false;
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    std::int64_t stored = 0;
    log.setStored();
    while (log.tryNext() == 0)
        if (!log.rec().Report.empty())
            ++stored;
    progress_.start(stored);
    RunWorkFolder work;
    // Sets the walk back to the start after the counting pass. Both passes skip empty reports, so
    // the steps add up to the total given to start().
    log.setStored();
    while (log.tryNext() == 0) {
        data::POSTLOG::Record& row = log.rec();
        if (row.Report.empty())
            continue;
        progress_.step();
        const std::string name = clip(row.ConfirmationNo.str());
        if (blobIsSoundArchive(row.Report, work.file(name + ".tst").string()))
            continue;
        std::string archive;
        if (const int code = buildPostingArchive(work.file(name + ".zip"), name + ".pdf", row.Report, archive);
            code != 0) {
            compressMessage(session_, "Error: " + std::to_string(code));
            // The row is left as it was and the run goes on with the next one.
            continue;
        }
        if (archive.empty()) {
            compressMessage(session_, "Posting Report PDF not successfuly stored in PostLog file.");
            continue;
        }
        row.Report = std::move(archive);
        if (log.tryUpdate() != 0) {
            transaction.reportFailure(" Saving PostLog");
            continue;
        }
        ++compressed_;
    }
    work.remove();
    if (!transaction.commit())
        return false;
    compressMessage(session_, "All Posting PDFs have been compressed.", "Process Complete");
    return true;
}

} // namespace corlane::cormisc
