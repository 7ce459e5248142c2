/*
 * Walks IMAGES and then POSTLOG in stored order and copies the archive member that belongs to a
 * row into that row's blob field. run() resets the counters, checks the right, then opens the
 * tables and the transaction before it calls the two converters, which share moved_, failed_ and
 * notMoved_. A member that cannot be read is only noted and the walk goes on, while a failed row
 * update sets failed_, which ends both walks and keeps run() from committing.
 */
#include "cormisc/utilities/logtools/AttachmentConversion.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

int AttachmentConversionRun::readMember(const std::string& archiveName, const std::string& member, std::string& bytes)
{
    const fs::path archive = fs::path(clip(session_.globals().DATAPATH.str())) / archiveName;
    std::error_code ignored;
    if (!fs::is_regular_file(archive, ignored))
        return 0;
    kits::ZipArchive zip;
    if (zip.open(archive, kits::ZipOpenMode::Read) != 0)
        return -1;
    std::vector<kits::ZipMember> members;
    if (zip.members(members) != 0)
        return -1;
    // The listing is searched before anything is extracted, so an absent member gives 0 and a
    // failed extraction of a listed one gives -1.
    bool present = false;
    for (const kits::ZipMember& one : members)
        present = present || one.name == member;
    if (!present)
        return 0;
    return zip.extractToBytes(member, bytes) == 0 ? 1 : -1;
}

void AttachmentConversionRun::convertImages()
{
    data::Table<data::IMAGES>& images = session_.access<data::IMAGES>();
    images.setStored();
    while (!failed_ && images.tryNext() == 0) {
        progress_.step();
        data::IMAGES::Record& row = images.rec();
        const std::string member = attachmentMemberName(row.RecordID, row.Filename.str());
        const std::string archive = attachmentArchiveName(row.RecordID);
        std::string bytes;
        const int found = readMember(archive, member, bytes);
        // An absent image is reported only if the row names a file and its blob is still empty; a
        // row filled by an earlier run passes silently when its member is gone.
        const bool expected = row.Document.empty() && !clip(row.Filename.str()).empty();
        if (found < 0 || (found == 0 && expected))
            notMoved_.push_back("Images " + std::to_string(row.RecordID) + ": " + member + " in " + archive);
        if (found != 1)
            continue;
        row.Document = std::move(bytes);
        if (images.tryUpdate() != 0) {
            failed_ = true;
            return;
        }
        ++moved_;
    }
}

void AttachmentConversionRun::convertPostingReports()
{
    data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
    log.setStored();
    // If convertImages() has already failed, the condition stops this loop before the first row is
    // read.
    while (!failed_ && log.tryNext() == 0) {
        progress_.step();
        data::POSTLOG::Record& row = log.rec();
        if (clip(row.ConfirmationNo.str()).empty())
            continue;
        const std::string member = postingPdfMemberName(fullConfirmationNo(clip(row.ConfirmationNo.str())));
        const std::string archive = plgArchiveName(row.RecordID);
        std::string bytes;
        const int found = readMember(archive, member, bytes);
        // Unlike an image, a report whose archive or member is absent (0) is skipped without a
        // note; only an unreadable one is listed.
        if (found < 0)
            notMoved_.push_back("PostLog " + std::to_string(row.RecordID) + ": " + member + " in " + archive);
        if (found != 1)
            continue;
        row.Report = std::move(bytes);
        if (log.tryUpdate() != 0) {
            failed_ = true;
            return;
        }
        ++moved_;
    }
}

bool AttachmentConversionRun::run()
{
    moved_ = 0;
    failed_ = false;
    notMoved_.clear();
    if (!userMayRestore(session_, ConvertCaption))
        return false;
    const std::vector<const data::TableDef*> tables{&data::IMAGES::def(), &data::POSTLOG::def()};
    UtilityTransaction transaction(session_, ConvertCaption);
    if (!openUtilityTables(session_, tables) || !transaction.begin(tables))
        return false;
    // The total is the row count of both tables, which matches the converters: they step once per
    // row read, before they decide whether to skip it.
    progress_.start(session_.access<data::IMAGES>().records() + session_.access<data::POSTLOG>().records());
    convertImages();
    convertPostingReports();
    // Returning here leaves the transaction uncommitted, so rows already updated in either table
    // are not kept.
    if (failed_) {
        transaction.reportFailure(" Saving Images and PostLog. Nothing was converted.");
        return false;
    }
    if (!transaction.commit())
        return false;
    if (!notMoved_.empty()) {
        Message message;
        message.caption = ConvertCaption;
        message.icon = MessageIcon::Exclamation;
        message.text = std::to_string(notMoved_.size()) + " document(s) could not be moved into their rows:";
        // The first line of the message gives the full count, but at most 20 entries follow: with
        // 25 noted, it says 25 and lists the first 20.
        for (std::size_t i = 0; i < notMoved_.size() && i < 20; ++i)
            message.text += "|" + notMoved_[i];
        session_.context().messages().ask(message);
    }
    return true;
}

} // namespace corlane::cormisc
