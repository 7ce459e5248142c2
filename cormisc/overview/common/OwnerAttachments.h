#pragma once
// The attachments of one owner (an AP invoice, a vendor, an AR invoice, a job ...) as the
// overview viewers keep them: the document kind and caption a file gives its row, the question
// before dropped files are attached, the rows attached from a list of files and the fit of the
// preview picture in its box.

#include "cormisc/frame/attachments/AttachmentPreviewSize.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Who the attachments and notes belong to, and how the viewer speaks of it.
struct AttachmentOwner {
    std::string kind;             // IMG:Type and NOTE:Filename: "APInv", "APVendor" ...
    std::int32_t id = 0;          // IMG:NumericID, and as text NOTE:EntityID
    std::string describedCaption; // the caption of a new attachment unless it takes the file's name
    std::string dropOwner;        // "to this invoice?", "to this vendor?"
    std::string stringId;         // an owner known by text (a job): IMG:StringID and NOTE:EntityID
};

// The document kind by the first two letters of the extension of the file's bare name (a dot
// in a folder above it does not count): "PDF", "Bitmap", "DOC", "PPT", "TXT", "XL", "WebPage",
// "Other".
std::string ownerAttachmentKind(std::string_view path);

// The caption of a new attachment: the file's name without its folder while the setting
// "AttachmentCaption" is "F" (also when it is missing), else the owner's described caption; cut
// to 50.
std::string ownerAttachmentCaption(const AttachmentOwner& owner, std::string_view path, std::string_view setting);

// "Would you like to attach this file|to this invoice?" ("these files" for more than one).
std::string ownerAttachDropQuestion(std::size_t files, const std::string& dropOwner);

// Adds a row for each file, in order, and stores its document; a file whose id or row could not
// be had is not stored, a message says so and the others still go on. Answers how many were
// attached.
int attachOwnerFiles(data::Session& session, const AttachmentOwner& owner, const std::vector<std::string>& files);

// The owner's attachments and notes as their lists show them, in key order; the read's error
// code, `rows` left as they were on a failure.
struct OwnerAttachmentRow {
    std::int32_t recordId = 0;
    std::string caption;
    std::int32_t fileDate = 0;
    std::string imageType;
};
int loadOwnerAttachments(data::Session& session, const AttachmentOwner& owner, std::vector<OwnerAttachmentRow>& rows);
struct OwnerNoteRow {
    std::int32_t recordId = 0;
    std::int32_t date = 0;
    std::string heading;
    std::string note;
};
int loadOwnerNotes(data::Session& session, const AttachmentOwner& owner, std::vector<OwnerNoteRow>& rows);

// Whether the owner has an attachment, and a note.
bool ownerHasAttachments(data::Session& session, const AttachmentOwner& owner);
bool ownerHasNotes(data::Session& session, const AttachmentOwner& owner);

// Where and how large the preview picture stands: made smaller (never larger) to fit the box's
// width and the height the window leaves it (its design height plus what the window grew), then
// centred in the box.
struct PreviewPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PreviewPlacement&, const PreviewPlacement&) = default;
};
struct PreviewBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int windowDesignHeight = 0;
};
PreviewPlacement fitOwnerPreview(PictureSize picture, const PreviewBox& box, int windowHeight);

} // namespace corlane::cormisc
