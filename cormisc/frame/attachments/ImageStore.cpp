#include "cormisc/frame/attachments/ImageStore.h"

#include "cormisc/frame/attachments/AttachmentArchive.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/frame/attachments/AttachmentPathLimit.h"
#include "cormisc/frame/attachments/AttachmentRights.h"

#include "cordata/BlobFileClass.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/kits/ZipError.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

// What a user without the right is told he may not do.
constexpr std::string_view StoreWords = "store";
constexpr std::string_view RemoveWords = "remove";

// The document's bytes are in the row (GLO:OWNER not blank) or in the archives.
bool inRowStore(data::Session& session) { return !clip(session.globals().GLO_OWNER.str()).empty(); }

bool fileExists(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

void removeFile(const fs::path& file)
{
    std::error_code ignored; // a working copy that cannot go is taken again next time
    fs::remove(file, ignored);
}

void show(data::Session& session, std::string text)
{
    Message message;
    message.text = std::move(text);
    session.context().messages().ask(message);
}

void showNotStored(data::Session& session, std::string_view file, int code, std::string_view reason)
{
    show(session, clip(file) + " was not successfully stored in Images file -  ERRORCODE: " +
                      std::to_string(code) + " " + std::string(reason));
}

// A blank APPDATAFOLDER becomes the user's application-data folder.
void fillAppDataFolder(data::Session& session)
{
    data::Globals& globals = session.globals();
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
}

fs::path archivePath(data::Session& session, std::int64_t recordId)
{
    return fs::path(clip(session.globals().DATAPATH.str())) / attachmentArchiveName(recordId);
}

// The row's file into its BLOB, and the row written back. The buffer and the stored row keep
// their previous document when the file cannot be read or the row cannot be written.
int storeInRow(data::Session& session, data::Table<data::IMAGES>& images)
{
    data::IMAGES::Record& image = images.rec();
    const std::string file = clip(image.Filename.str());
    if (!fileExists(file))
        return 0;
    data::Blob previous = image.Document;
    int code = 0;
    if (clip(image.ImageType.str()) == "PDF") {
        data::BlobFileClass copy;
        if (copy.LoadBlobFromFile(images.manager(), 1, file) == 0)
            code = copy.LASTERROR;
    } else {
        code = data::fileToBlob(file, image.Document);
    }
    if (code != 0) {
        showNotStored(session, file, code, data::errorText(code));
        return code;
    }
    if (const int written = images.update()) {
        image.Document.swap(previous);
        return written;
    }
    return 0;
}

// The row's file into its archive under the row's member name, and `previousMember` out of it
// in the same change when given and not that name.
int storeInArchive(data::Session& session, data::Table<data::IMAGES>& images, const std::string& previousMember)
{
    fillAppDataFolder(session);
    data::IMAGES::Record& image = images.rec();
    const std::string file = clip(image.Filename.str());
    if (!fileExists(file))
        return 0;
    session.globals().PDFFILENAME = file;
    const std::string member = attachmentMemberName(image.RecordID, file);
    ArchiveChange change;
    change.additions.push_back({file, member});
    if (!previousMember.empty() && previousMember != member)
        change.removals.push_back(previousMember);
    std::string errorText;
    const int code = changeAttachmentArchive(archivePath(session, image.RecordID), change, errorText);
    removeFile(attachmentWorkingCopy(session.globals().APPDATAFOLDER.str(), image.RecordID, file));
    if (code != 0)
        showNotStored(session, file, code, errorText);
    return code;
}

struct RangeRow {
    std::int64_t recordId = 0;
    std::string filename;
};

// The rows first to last in row id order.
std::vector<RangeRow> rowsOfRange(data::Table<data::IMAGES>& images, const AttachmentRange& range)
{
    std::vector<RangeRow> rows;
    if (range.first > std::numeric_limits<std::int32_t>::max())
        return rows;
    images.clear();
    images.rec().RecordID = static_cast<std::int32_t>(range.first);
    if (images.set(data::IMAGES::KeyRecordID) != 0)
        return rows;
    while (images.tryNext() == 0 && images.rec().RecordID <= range.last)
        rows.push_back({images.rec().RecordID, clip(images.rec().Filename.str())});
    return rows;
}

// Each row's file into its BLOB; a row that fails keeps its document and the next goes on.
int storeRangeInRows(data::Session& session, data::Table<data::IMAGES>& images, const std::vector<RangeRow>& rows)
{
    int firstCode = 0;
    for (const RangeRow& row : rows) {
        images.clear();
        images.rec().RecordID = static_cast<std::int32_t>(row.recordId);
        int code = images.tryFetch(data::IMAGES::KeyRecordID);
        if (code == 0)
            code = storeInRow(session, images);
        if (firstCode == 0)
            firstCode = code;
    }
    return firstCode;
}

// The rows' files into their archives, one change of each archive with all of its rows.
int storeRangeInArchives(data::Session& session, const std::vector<RangeRow>& rows)
{
    fillAppDataFolder(session);
    std::vector<std::pair<std::string, ArchiveChange>> archives; // in the order they first occur
    for (const RangeRow& row : rows) {
        if (!fileExists(row.filename))
            continue;
        const std::string name = attachmentArchiveName(row.recordId);
        auto archive = std::find_if(archives.begin(), archives.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
        if (archive == archives.end())
            archive = archives.insert(archives.end(), {name, ArchiveChange{}});
        archive->second.additions.push_back({row.filename, attachmentMemberName(row.recordId, row.filename)});
    }
    int firstCode = 0;
    for (const auto& [name, change] : archives) {
        std::string errorText;
        const fs::path archive = fs::path(clip(session.globals().DATAPATH.str())) / name;
        if (const int code = changeAttachmentArchive(archive, change, errorText)) {
            for (const ArchiveMember& member : change.additions)
                showNotStored(session, member.file.string(), code, errorText);
            if (firstCode == 0)
                firstCode = code;
        }
    }
    return firstCode;
}

// The row in the buffer, which carries the range, is deleted; then rows first to last.
int storeRange(data::Session& session, data::Table<data::IMAGES>& images, const AttachmentRange& range)
{
    if (const int code = images.remove())
        return code;
    const std::vector<RangeRow> rows = rowsOfRange(images, range);
    if (inRowStore(session))
        return storeRangeInRows(session, images, rows);
    return storeRangeInArchives(session, rows);
}

// The BLOB into the working copy; a failure is shown and leaves no working copy.
void extractFromRow(data::Session& session, data::Table<data::IMAGES>& images, const fs::path& workingCopy)
{
    int code = 0;
    if (clip(images.rec().ImageType.str()) == "PDF") {
        data::BlobFileClass copy;
        if (!copy.SaveBlobToFile(images.manager(), 1, workingCopy))
            code = copy.LASTERROR;
    } else {
        code = data::blobToFile(images.rec().Document, workingCopy);
    }
    if (code != 0)
        show(session, std::to_string(code) + " Retrieving File");
}

} // namespace

int storeImageFile(data::Session& session)
{
    if (!checkMayEditAttachments(session, StoreWords))
        return data::ErrorCode::AccessDenied;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (const std::optional<AttachmentRange> range = attachmentRange(images.rec().String2.str()))
        return storeRange(session, images, *range);
    if (inRowStore(session))
        return storeInRow(session, images);
    return storeInArchive(session, images, {});
}

int replaceImageFile(data::Session& session, std::string_view previousFilename)
{
    if (!checkMayEditAttachments(session, StoreWords))
        return data::ErrorCode::AccessDenied;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (inRowStore(session))
        return storeInRow(session, images);
    return storeInArchive(session, images, attachmentMemberName(images.rec().RecordID, previousFilename));
}

int extractImageFile(data::Session& session)
{
    fillAppDataFolder(session);
    return extractImageFileInto(session, attachmentWorkFolder(session.globals().APPDATAFOLDER.str()));
}

int extractImageFileInto(data::Session& session, const fs::path& workFolder)
{
    data::Globals& globals = session.globals();
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    const data::IMAGES::Record& image = images.rec();
    const fs::path workingCopy = workFolder / attachmentMemberName(image.RecordID, image.Filename.str());
    // The caller finds the copy by PDFFILENAME: a path cut to its width would name another file.
    if (!checkAttachmentPathFits(session, workingCopy.string(), decltype(globals.PDFFILENAME)::Width)) {
        globals.PDFFILENAME = "";
        return data::ErrorCode::ValueDoesNotFit;
    }
    globals.PDFFILENAME = workingCopy.string();
    removeFile(workingCopy);
    std::error_code ignored; // a folder that cannot be made yields no working copy
    fs::create_directories(workFolder, ignored);
    if (inRowStore(session)) {
        extractFromRow(session, images, workingCopy);
    } else {
        const fs::path archive = archivePath(session, image.RecordID);
        std::string errorText;
        const int code = extractAttachmentMember(archive, attachmentMemberName(image.RecordID, image.Filename.str()),
                                                 workFolder, errorText);
        // A missing archive or member leaves the source file to fall back on; a damaged archive
        // does not, since the file on the disk may no longer be the document that was stored.
        if (code != 0 && code != kits::ZipError::NoSuchMember) {
            globals.PDFFILENAME = "";
            show(session, "The attachments archive " + archive.string() + " is damaged or cannot be read (" +
                              errorText + "):|the stored document of attachment " + std::to_string(image.RecordID) +
                              " cannot be retrieved.");
            return code;
        }
    }
    if (fileExists(workingCopy))
        return 0;
    const std::string source = clip(image.Filename.str());
    globals.PDFFILENAME = fileExists(source) ? source : std::string();
    return 0;
}

int removeImageFile(data::Session& session)
{
    if (!checkMayEditAttachments(session, RemoveWords))
        return data::ErrorCode::AccessDenied;
    if (inRowStore(session))
        return 0; // the document goes with the row
    const data::IMAGES::Record& image = session.access<data::IMAGES>().rec();
    session.globals().PDFFILENAME = image.Filename.str();
    const fs::path archive = archivePath(session, image.RecordID);
    if (!fileExists(archive))
        return 0;
    ArchiveChange change;
    const std::string member = attachmentMemberName(image.RecordID, image.Filename.str());
    change.removals.push_back(member);
    std::string errorText;
    const int code = changeAttachmentArchive(archive, change, errorText);
    if (code != 0)
        show(session, member + " was not removed from " + archive.string() + " -  ERRORCODE: " +
                          std::to_string(code) + " " + errorText);
    return code;
}

// Called by name, a failure (told to the user already) is the procedure's failure, so that a
// caller such as `corlane call` can tell it from a run to its end.
void StoreImageFile(data::Session& session, fw::WindowEnvironment&)
{
    // A row whose source file is gone has nothing to store: the caller is told, and the call is
    // no run to its end.
    const data::IMAGES::Record& image = session.access<data::IMAGES>().rec();
    const std::string file = clip(image.Filename.str());
    if (!attachmentRange(image.String2.str()) && !fileExists(file)) {
        if (checkMayEditAttachments(session, StoreWords))
            showNotStored(session, file, data::ErrorCode::FileNotFound, "the file does not exist");
        throw fw::ProcedureFailed("the document was not stored");
    }
    if (storeImageFile(session) != 0)
        throw fw::ProcedureFailed("the document was not stored");
}

void ExtractImageFile(data::Session& session, fw::WindowEnvironment&)
{
    if (extractImageFile(session) != 0)
        throw fw::ProcedureFailed("the document was not retrieved");
}

void RemoveImageFile(data::Session& session, fw::WindowEnvironment&)
{
    if (removeImageFile(session) != 0)
        throw fw::ProcedureFailed("the document was not removed");
}

void GetDocFileName(data::Session& session, fw::WindowEnvironment&)
{
    data::Globals& globals = session.globals();
    globals.JOBFIELD = earlierDocFileName(globals.JOBFIELD.str());
}

} // namespace corlane::cormisc
