#include "cormisc/support/AttachmentRefresh.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentArchive.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/support/RepairDescriptor.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

struct AttachmentRefreshState {
    std::vector<AttachmentRefreshEntry> entries;
    std::vector<std::string> failures;
};

bool attachmentFileExists(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(file, error);
}

// Collects the attachment when its document is to be stored again; answers whether its type
// changed.
RowVerdict refreshAttachmentRow(AttachmentRefreshState& state, data::IMAGES::Record& image)
{
    const std::string filename = clip(image.Filename.str());
    if (filename.empty())
        return RowVerdict::Leave;
    const std::string mode = clip(image.String2.str());
    const bool exists = attachmentFileExists(filename);
    if ((exists && mode.empty()) || mode == "L" || mode == "A") {
        if (exists)
            state.entries.push_back({image.RecordID, filename, attachmentArchiveName(image.RecordID),
                                     attachmentMemberName(image.RecordID, filename)});
        else
            state.failures.push_back(filename + ": the file is not there");
    }
    const std::string kind = refreshedDocumentKind(documentExtension(filename));
    if (clip(image.ImageType.str()) == kind)
        return RowVerdict::Leave;
    image.ImageType = kind;
    return RowVerdict::Write;
}

RepairDescriptor attachmentRefreshRepair(const std::shared_ptr<AttachmentRefreshState>& state)
{
    RepairDescriptor repair;
    repair.title = "53. Refresh Attachments";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Refreshing Attachments";
    repair.confirmation.text =
        "This procedure will look at all file attachment records and determine|whether the referenced file is still "
        "attached properly. If it is not still|attached, and the referenced file still exists in the specified "
        "location,|the file will be re-attached.|Do you wish to proceed?";
    repair.confirmation.buttons = "&Proceed|&Cancel";
    repair.confirmation.yesIsDefault = true;
    repair.taken = {&data::IMAGES::def()};
    RepairWalk walk = repairWalkInFileOrder<data::IMAGES>(
        " Saving Images", [state](data::Session&, data::IMAGES::Record& image) {
            return refreshAttachmentRow(*state, image);
        });
    // Only the type is written: the row's other fields, its document's bytes among them, stay.
    walk.write = [](data::Session& session) {
        static constexpr std::array<int, 1> typeOnly{data::IMAGES::F::ImageType};
        return session.access<data::IMAGES>().tryUpdateFields(typeOnly);
    };
    repair.walks = {std::move(walk)};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

// Each archive once, with all of its documents.
void storeRefreshedDocuments(const fs::path& dataFolder, AttachmentRefreshState& state, std::int64_t& stored)
{
    std::map<std::string, ArchiveChange> archives;
    std::map<std::string, std::vector<std::string>> files;
    for (const AttachmentRefreshEntry& entry : state.entries) {
        archives[entry.archive].additions.push_back({entry.file, entry.member});
        files[entry.archive].push_back(entry.file.string());
    }
    for (const auto& [archive, change] : archives) {
        std::string why;
        if (changeAttachmentArchive(dataFolder / archive, change, why) == 0) {
            stored += static_cast<std::int64_t>(change.additions.size());
            continue;
        }
        for (const std::string& file : files[archive])
            state.failures.push_back(file + ": " + archive + ": " + why);
    }
}

void tellAttachmentsRefreshed(data::Session& session, const std::vector<std::string>& failures)
{
    Message message;
    if (failures.empty()) {
        message.caption = "Process Complete";
        message.icon = MessageIcon::Tick;
        message.text = "Attachments have been refreshed.";
    } else {
        message.caption = "Refresh Attachments";
        message.icon = MessageIcon::Exclamation;
        message.text = std::to_string(failures.size()) +
                       (failures.size() == 1 ? " attachment could not be refreshed:" : " attachments could not be refreshed:");
        for (const std::string& failure : failures)
            message.text += "|" + failure;
    }
    session.context().messages().ask(message);
}

} // namespace

std::string refreshedDocumentKind(std::string_view extension)
{
    const std::string start = upper(std::string(extension.substr(0, 2)));
    static const std::array<std::pair<const char*, const char*>, 11> kinds{{{"PD", "PDF"},
                                                                           {"TI", "Bitmap"},
                                                                           {"BM", "Bitmap"},
                                                                           {"JP", "Bitmap"},
                                                                           {"GI", "Bitmap"},
                                                                           {"PN", "Bitmap"},
                                                                           {"DO", "DOC"},
                                                                           {"PP", "PPT"},
                                                                           {"TX", "TXT"},
                                                                           {"XL", "XL"},
                                                                           {"HT", "WebPage"}}};
    for (const auto& [letters, kind] : kinds)
        if (start == letters)
            return kind;
    return "Other";
}

AttachmentRefreshResult refreshAttachments(data::Session& session, RepairDisplay* display)
{
    auto state = std::make_shared<AttachmentRefreshState>();
    AttachmentRefreshResult result;
    result.outcome = runRepair(session, attachmentRefreshRepair(state), display);
    if (result.outcome != RepairOutcome::Completed)
        return result;
    storeRefreshedDocuments(clip(session.globals().DATAPATH.str()), *state, result.stored);
    result.failures = state->failures;
    tellAttachmentsRefreshed(session, result.failures);
    return result;
}

} // namespace corlane::cormisc
