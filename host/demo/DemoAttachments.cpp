/*
 * Gives the attachment rows of the demonstration company real documents. For each row that names
 * one, the built-in document is written to the Scans folder, the row is updated with its path,
 * date and time, and the file is noted for an archive. The archives are changed last, once all
 * rows are done. The first error ends the work and its code is returned; 0 means success.
 */
#include "host/demo/DemoAttachments.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentArchive.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "runtime/SharedFileModes.h"
#include "runtime/Strings.h"

#include <QFile>
#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {

namespace {

namespace fs = std::filesystem;
using namespace corlane::data;

// The ids of the attachment rows, in id order.
std::vector<std::int32_t> attachmentRows(Table<IMAGES>& images)
{
    // The ids are collected before any row is changed, because the fill fetches and updates
    // through this same table object. If the key cannot be set, the list stays empty.
    std::vector<std::int32_t> rows;
    images.clear();
    if (images.set(IMAGES::KeyRecordID) != 0)
        return rows;
    while (images.tryNext() == 0)
        rows.push_back(images.rec().RecordID);
    return rows;
}

// The built-in document of that name written into `folder`.
int writeDocument(Session& session, const std::string& name, const fs::path& file)
{
    // The documents are Qt resources compiled into the program, so no file on disk is needed as
    // their source.
    QFile document(QStringLiteral(":/demo/documents/") + QString::fromStdString(name));
    if (!document.open(QIODevice::ReadOnly))
        return session.fail(ErrorCode::FileNotFound, "The demonstration document " + name + " cannot be read");
    if (const int code = blobToFile(document.readAll().toStdString(), file))
        return session.fail(code, "The demonstration document " + file.string() + " cannot be written");
    // The scans are the company's: the owner's and the office group's, whatever the umask.
    if (setMode(file, SharedFileMode))
        return session.fail(ErrorCode::AccessDenied, "The demonstration document " + file.string() + " cannot be written");
    return 0;
}

} // namespace

int fillDemoAttachments(Session& session)
{
    Table<IMAGES>& images = session.access<IMAGES>();
    if (const int code = images.open())
        return code;
    const fs::path dataFolder = session.company().folders().data;
    const fs::path scans = dataFolder / "Scans";
    if (const int code = createDirectory(scans))
        return session.fail(code, "The folder " + scans.string() + " cannot be made");

    // Keyed by archive name, so rows that share an archive are gathered into one change and each
    // archive is written once.
    std::map<std::string, cormisc::ArchiveChange> archives;
    for (const std::int32_t row : attachmentRows(images)) {
        images.clear();
        images.rec().RecordID = row;
        if (const int code = images.fetch(IMAGES::KeyRecordID))
            return code;
        // Copied before the record is altered: Filename comes in as the bare document name and is
        // replaced below by the full path, while the archive member is still named from the bare
        // one.
        const std::string name = clip(images.rec().Filename.str());
        // A typed signature has no document.
        if (name.empty())
            continue;
        const fs::path file = scans / name;
        if (const int code = writeDocument(session, name, file))
            return code;
        images.rec().Filename = file.string();
        // Date and time are read from the file just written, so writeDocument has to come first.
        images.rec().FileDate = getFileDate(file);
        images.rec().FileTime = getFileTime(file);
        if (const int code = images.update())
            return code;
        archives[cormisc::attachmentArchiveName(row)].additions.push_back(
            {file, cormisc::attachmentMemberName(row, name)});
    }
    for (const auto& [archive, change] : archives) {
        std::string errorText;
        if (const int code = cormisc::changeAttachmentArchive(dataFolder / archive, change, errorText))
            return session.fail(ErrorCode::AccessDenied, errorText + " (zip error " + std::to_string(code) + ")");
    }
    return 0;
}

} // namespace corlane::host
