#include "cormisc/utilities/logtools/EmailLogRows.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/organiser/EmailComposer.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>

namespace corlane::cormisc {

namespace {

std::string emailTrimmedPicture(const char* picture, int value)
{
    std::string text = Picture::parse(picture).format(Decimal(value));
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

// Deletes the message's attachment rows, keeping them in `removed` so that their stored files
// can go once the deletion is committed.
bool deleteEmailAttachments(data::Session& session, std::int32_t messageId, std::vector<data::IMAGES::Record>& removed)
{
    std::vector<data::IMAGES::Record> rows;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    images.clear();
    images.rec().Type = "EmailLog";
    images.rec().NumericID = messageId;
    images.setPrefix(data::IMAGES::KeyTypeNumericID, 2);
    while (images.tryNext() == 0)
        rows.push_back(images.rec());
    for (const data::IMAGES::Record& row : rows) {
        images.clear();
        images.rec().RecordID = row.RecordID;
        if (images.tryFetch(data::IMAGES::KeyRecordID) != 0)
            continue;
        if (images.tryRemove() != 0)
            return false;
        removed.push_back(row);
    }
    return true;
}

// The stored files of the deleted rows leave the attachments store (a file kept in the row's
// own BLOB went with the row).
void removeDeletedEmailFiles(data::Session& session, const std::vector<data::IMAGES::Record>& removed)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    for (const data::IMAGES::Record& row : removed) {
        images.clear();
        images.rec() = row;
        removeImageFile(session);
    }
    images.clear();
}

} // namespace

std::string emailRecipientShown(std::string_view recipient)
{
    std::string shown = sub(recipient, 1, 100);
    if (const std::size_t angle = shown.find('<'); angle != std::string::npos)
        return shown.substr(0, angle);
    if (const std::size_t paren = shown.find('('); paren != std::string::npos)
        return shown.substr(0, paren);
    return clip(shown);
}

std::string emailSentText(Date date, Time time)
{
    static const std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const std::string day = date == 0 ? std::string() : days[static_cast<std::size_t>(weekdayOf(date))];
    return day + " " + emailTrimmedPicture("@d2", static_cast<int>(date)) + " " +
           emailTrimmedPicture("@t3", static_cast<int>(time));
}

std::vector<std::string> emailSenders(data::Session& session, std::string& ownSender)
{
    std::vector<std::string> senders;
    data::Table<data::EMAILLOG>& log = session.access<data::EMAILLOG>();
    if (log.tryOpen() == 0) {
        log.setStored();
        while (log.tryNext() == 0) {
            const std::string from = clip(log.rec().From.str());
            if (std::find(senders.begin(), senders.end(), from) == senders.end())
                senders.push_back(from);
        }
    }
    ownSender = EmailAllUsers;
    if (ReadCurrentUser(session) == 0) {
        const data::USERFILE::Record& user = session.rec<data::USERFILE>();
        if (!clip(user.EmailAddress.str()).empty()) {
            ownSender = fromText(senderName(user.FirstName.str(), user.MiddleInitial.str(), user.LastName.str()),
                                 user.EmailAddress.str());
            if (std::find(senders.begin(), senders.end(), ownSender) == senders.end())
                senders.push_back(ownSender);
        }
    }
    std::sort(senders.begin(), senders.end());
    senders.insert(senders.begin(), EmailAllUsers);
    return senders;
}

std::vector<data::EMAILLOG::Record> emailMessages(data::Session& session, std::string_view sender)
{
    std::vector<data::EMAILLOG::Record> messages;
    const bool all = sender == EmailAllUsers;
    data::Table<data::EMAILLOG>& log = session.access<data::EMAILLOG>();
    if (log.tryOpen() != 0)
        return messages;
    log.clear();
    log.setFirst(data::EMAILLOG::KeyRecordID);
    while (log.tryNext() == 0)
        if (all || clip(log.rec().From.str()) == clip(sender))
            messages.push_back(log.rec());
    return messages;
}

int deleteEmailMessages(data::Session& session, const std::vector<std::int32_t>& ids)
{
    const std::vector<const data::TableDef*> tables{&data::EMAILLOG::def(), &data::IMAGES::def()};
    UtilityTransaction transaction(session, "Confirm Delete");
    if (!openUtilityTables(session, tables) || !transaction.begin(tables))
        return -1;
    int deleted = 0;
    std::vector<data::IMAGES::Record> removed;
    data::Table<data::EMAILLOG>& log = session.access<data::EMAILLOG>();
    for (const std::int32_t id : ids) {
        log.clear();
        log.rec().RecordID = id;
        if (log.tryFetch(data::EMAILLOG::KeyRecordID) != 0)
            continue;
        if (!deleteEmailAttachments(session, id, removed)) {
            transaction.reportFailure(" Deleting Images");
            return -1;
        }
        log.clear();
        log.rec().RecordID = id;
        if (log.tryFetch(data::EMAILLOG::KeyRecordID) != 0 || log.tryRemove() != 0) {
            transaction.reportFailure(" Deleting EmailLog");
            return -1;
        }
        ++deleted;
    }
    if (!transaction.commit())
        return -1;
    removeDeletedEmailFiles(session, removed);
    return deleted;
}

} // namespace corlane::cormisc
