/*
 * Writes an owner's attachments to IMAGES and reads them and its notes back by a two-part key, the
 * owner's kind and its id. In IMAGES an owner with a text id is keyed by StringID, another by
 * NumericID; attaching and reading must make that choice alike, or new rows would not be found.
 * Attaching takes each file through a new id, the insert and the store. The calls work in the
 * session's shared record buffers, so each clears the buffer before it fills in its key or row.
 */
#include "cormisc/overview/common/OwnerAttachments.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/AttachmentRights.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

std::string ownerAttachmentBareName(std::string_view path)
{
    // Without a slash of either kind the whole path is the name; a path that ends in one gives an
    // empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void tellOwnerAttachFailure(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Attach";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}


// The owner's attachments from the first in key order: by its text id, else by its number.
int ownerImagesPrefix(data::Table<data::IMAGES>& images, const AttachmentOwner& owner)
{
    // Expects a buffer the caller has cleared. The 2 limits the prefix to the kind and the id, so
    // the read that follows covers this owner's rows and stops there.
    images.rec().Type = owner.kind;
    if (!owner.stringId.empty()) {
        images.rec().StringID = owner.stringId;
        return images.setPrefix(data::IMAGES::KeyTypeStringID, 2);
    }
    images.rec().NumericID = owner.id;
    return images.setPrefix(data::IMAGES::KeyTypeNumericID, 2);
}

std::string ownerEntityId(const AttachmentOwner& owner)
{
    // NOTES holds both sorts of id in one text column, so the number 42 is looked up as "42".
    return owner.stringId.empty() ? std::to_string(owner.id) : owner.stringId;
}

} // namespace

std::string ownerAttachmentKind(std::string_view path)
{
    const std::string name = ownerAttachmentBareName(path);
    // For example "/docs.old/README" leaves "README", which has no dot and is "Other"; only a name
    // with a dot goes on to emailAttachmentKind.
    if (name.find('.') == std::string::npos)
        return "Other";
    return emailAttachmentKind(name);
}

std::string ownerAttachmentCaption(const AttachmentOwner& owner, std::string_view path, std::string_view setting)
{
    // With "F" the path "/scans/bill.pdf" gives "bill.pdf"; with another setting every file
    // attached to this owner gets the same described caption.
    const std::string caption =
        clip(setting).empty() || clip(setting) == "F" ? ownerAttachmentBareName(path) : owner.describedCaption;
    return clip(sub(caption, 1, 50));
}

std::string ownerAttachDropQuestion(std::size_t files, const std::string& dropOwner)
{
    return std::string("Would you like to attach ") + (files > 1 ? "these files" : "this file") + "|" + dropOwner;
}

int attachOwnerFiles(data::Session& session, const AttachmentOwner& owner, const std::vector<std::string>& files)
{
    // A user who may not change attachments gets one message, not one per file.
    if (files.empty() || !checkMayEditAttachments(session, "insert"))
        return 0;
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    const data::Globals& globals = session.globals();
    const IniFile settings(std::filesystem::path(clip(globals.INIPATH.str())) / "CNSetup.ini");
    const std::string captionSetting = settings.get("Darnmoor Corlane", "AttachmentCaption", "F");
    int attached = 0;
    for (const std::string& file : files) {
        // Each file starts from an empty record, so that nothing of the file before it is carried
        // into this row.
        images.clear();
        if (images.tryPrimeAutoInc() != 0) {
            tellOwnerAttachFailure(session, clip(session.errorText()) + " Autoincrementing Images");
            continue;
        }
        data::IMAGES::Record& row = images.rec();
        row.Type = owner.kind;
        // Just one of the two ids is filled: an owner known by text gets NumericID 0, a numbered
        // one a blank StringID.
        row.NumericID = owner.stringId.empty() ? owner.id : 0;
        row.StringID = owner.stringId;
        row.Filename = file;
        row.Caption = ownerAttachmentCaption(owner, file, captionSetting);
        row.ImageType = ownerAttachmentKind(file);
        const Date date = data::getFileDate(file);
        const Time time = data::getFileTime(file);
        // A 0 is taken as no date or time to be had from the file; each of the two is replaced on
        // its own by the current one.
        row.FileDate = date != 0 ? date : session.context().today();
        row.FileTime = time != 0 ? time : session.context().clock();
        if (images.tryInsert() != 0) {
            tellOwnerAttachFailure(session, "Error Inserting Images");
            continue;
        }
        // A row whose document could not be stored would list a file the store does not hold.
        const std::int32_t id = row.RecordID;
        if (storeImageFile(session) == 0) {
            ++attached;
            continue;
        }
        // The id was copied before the store ran, because this clear empties the buffer. The row
        // is read again by that id, so that the removal acts on the row just inserted.
        images.clear();
        images.rec().RecordID = id;
        if (images.tryFetch(data::IMAGES::KeyRecordID) == 0)
            images.tryRemove();
    }
    return attached;
}

int loadOwnerAttachments(data::Session& session, const AttachmentOwner& owner, std::vector<OwnerAttachmentRow>& rows)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    std::vector<OwnerAttachmentRow> read;
    images.clear();
    int code = ownerImagesPrefix(images, owner);
    // The loop ends at the first code that is not 0. Running out of rows is the normal end, so an
    // owner without attachments gets an empty list and 0; another code returns before rows is
    // touched.
    while (code == 0 && (code = images.tryNext()) == 0)
        read.push_back({images.rec().RecordID, clip(images.rec().Caption.str()), images.rec().FileDate,
                        clip(images.rec().ImageType.str())});
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

int loadOwnerNotes(data::Session& session, const AttachmentOwner& owner, std::vector<OwnerNoteRow>& rows)
{
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    std::vector<OwnerNoteRow> read;
    notes.clear();
    notes.rec().Filename = owner.kind;
    notes.rec().EntityID = ownerEntityId(owner);
    int code = notes.setPrefix(data::NOTES::KeyEntityID, 2);
    // Ends as the attachment loop does. The list carries only the first 255 characters of a note,
    // not its full text.
    while (code == 0 && (code = notes.tryNext()) == 0)
        read.push_back({notes.rec().RecordID, notes.rec().Date, clip(notes.rec().Heading.str()),
                        clip(sub(notes.rec().Note.str(), 1, 255))});
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    rows = std::move(read);
    return 0;
}

bool ownerHasAttachments(data::Session& session, const AttachmentOwner& owner)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    // One row is proof enough, so the rest are not read. A failed read answers false, just as no
    // rows do.
    return ownerImagesPrefix(images, owner) == 0 && images.tryNext() == 0;
}

bool ownerHasNotes(data::Session& session, const AttachmentOwner& owner)
{
    data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
    notes.clear();
    notes.rec().Filename = owner.kind;
    notes.rec().EntityID = ownerEntityId(owner);
    return notes.setPrefix(data::NOTES::KeyEntityID, 2) == 0 && notes.tryNext() == 0;
}

PreviewPlacement fitOwnerPreview(PictureSize picture, const PreviewBox& box, int windowHeight)
{
    // For example a box 200 high in a window designed 400 high and now 500 high may use 500 - 400
    // + 200 = 300.
    const int limit = windowHeight - box.windowDesignHeight + box.height;
    const PictureSize fitted = attachmentPreviewSize(picture, {box.width, limit});
    PreviewPlacement placement;
    placement.width = fitted.width;
    placement.height = fitted.height;
    // A side that fills its room starts at the box's edge, a smaller one is centred. In a box at
    // 20, 10 that is 100 wide with a limit of 300, an 80 by 100 picture stands at x 20 + 50 - 40 =
    // 30 and y 10 + 150 - 50 = 110.
    placement.x = fitted.width < box.width ? box.x + box.width / 2 - fitted.width / 2 : box.x;
    placement.y = fitted.height < limit ? box.y + limit / 2 - fitted.height / 2 : box.y;
    return placement;
}

} // namespace corlane::cormisc
