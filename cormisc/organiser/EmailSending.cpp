/*
 * Carries a message through the stages around sending: openEmailMessage fills the window from the
 * globals its caller set, prepareEmail turns what the user wrote into a kit message or a refusal,
 * and logSentEmail records a message after it was sent. Opening and logging work on the session's
 * shared EMAILLOG and IMAGES buffers, so whatever those held before is overwritten. Preparing
 * touches no session and shows nothing itself. The attachment rows written by the log are the ones
 * a later resend or forward looks up.
 */
#include "cormisc/organiser/EmailSending.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/organiser/EmailComposer.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Both limits count bytes of the body after the merge fields are filled in, so a long user name
// uses up part of them.
constexpr std::size_t PlainLimit = 16384;
constexpr std::size_t HtmlLimit = 30000;

void tell(data::Session& session, const std::string& text, const std::string& caption)
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// The first stored attachment of a logged message, extracted into the user's work folder.
std::filesystem::path extractFirstAttachment(data::Session& session, std::int64_t logId)
{
    // Answers an empty path when the table cannot be opened, no row fits or the extraction fails;
    // the window then opens without an attachment.
    data::TableManager& images = session.manager(data::IMAGES::def());
    if (images.tryOpen() != data::ErrorCode::Ok)
        return {};
    data::IMAGES::Record& row = session.rec<data::IMAGES>();
    images.clear();
    // Type, id and the caption tested below must agree with what logSentEmail stores, or logged
    // attachments are no longer found.
    row.Type = "EmailLog";
    row.NumericID = static_cast<std::int32_t>(logId);
    images.setPrefix(data::IMAGES::KeyTypeNumericID, 2);
    while (images.tryNext() == data::ErrorCode::Ok) {
        if (clip(row.Caption.str()) != "Email Attachment")
            continue;
        // The first fitting row decides: if its file cannot be extracted, no later row is tried.
        if (extractImageFile(session) != 0)
            return {};
        // The extraction leaves the path of the copy in PDFFILENAME, so it is read only after
        // success.
        return clip(session.globals().PDFFILENAME.str());
    }
    return {};
}

void openLogged(data::Session& session, EmailOpening& opening)
{
    data::Globals& globals = session.globals();
    const std::int64_t logId = globals.DECIMALVARIABLE.value().toInt();
    // Zeroed before the lookup, so the id is used up even when the logged message cannot be read.
    globals.DECIMALVARIABLE = Decimal(0);
    data::TableManager& log = session.manager(data::EMAILLOG::def());
    data::EMAILLOG::Record& row = session.rec<data::EMAILLOG>();
    log.clear();
    row.RecordID = static_cast<std::int32_t>(logId);
    // On failure only the mode stays set, and the window opens empty in that mode.
    if (log.tryOpen() != data::ErrorCode::Ok || log.tryFetch(data::EMAILLOG::KeyRecordID) != data::ErrorCode::Ok)
        return;
    // A forward goes to someone new, so the recipient stays blank; only a resend takes over the
    // logged one.
    if (opening.mode == 'R')
        opening.to = clip(row.Recipient.str());
    opening.subject = opening.mode == 'F' ? forwardSubject(row.Subject.str()) : clip(row.Subject.str());
    opening.text = clip(row.Text.str());
    // The logged list only tells whether there was an attachment; the file itself comes from the
    // stored copy, not from the path in the list.
    if (clip(row.Attachments.str()).empty())
        return;
    opening.extractedCopy = extractFirstAttachment(session, logId);
    opening.attachments = opening.extractedCopy.string();
}

} // namespace

EmailOpening openEmailMessage(data::Session& session)
{
    data::Globals& globals = session.globals();
    EmailOpening opening;
    // Copied first, because the global is cleared below.
    const std::string filter = globals.REPORTFILTER.str();
    opening.mode = emailModeOf(filter);
    if (opening.mode == 'X') {
        if (isFileCabinetMode(filter))
            opening.attachments = clip(globals.RXQUEUE.buffer.line.str());
        else
            opening.to = recipientOfFilter(filter);
        globals.REPORTFILTER = "";
    } else if (opening.mode == 'R' || opening.mode == 'F') {
        openLogged(session, opening);
    }
    return opening;
}

PreparedEmail prepareEmail(const ComposedEmail& composed, const std::string& userName, std::int32_t today)
{
    PreparedEmail prepared;
    // Fills the refusal and answers at once, so the first failed check is the one the user sees,
    // and the message in a refused result stays empty.
    const auto refuse = [&](std::string text, std::string caption, std::string field) {
        prepared.refused = true;
        prepared.refusal = std::move(text);
        prepared.caption = std::move(caption);
        prepared.field = std::move(field);
        return prepared;
    };
    if (!fromAddressValid(composed.from))
        return refuse("The 'From:' value must contain a valid email address.", "Invalid FROM Address", "?EMAILFROM");
    if (composed.from.find(',') != std::string::npos)
        return refuse("The 'From' field cannot contain a comma(,).", "Invalid Field Contents", "?EMAILFROM");
    // A line break would end the header and let the text write headers of its own.
    if (const std::string field = headerFieldWithLineBreak(composed.from, composed.to, composed.cc, composed.subject);
        !field.empty())
        return refuse("The '" + field + "' field cannot contain a line break.", "Invalid Field Contents",
                      "?EMAIL" + upper(field));
    // Quotes are straightened in plain text only, and before the merge, so typographic quotes in
    // the user's own name are kept.
    const std::string text = composed.html ? composed.text : straightenQuotes(composed.text);
    const std::string merged = mergeFields(text, userName, today);
    kits::MailMessage& message = prepared.message;
    message.from = clip(composed.from);
    message.to = clip(composed.to);
    message.cc = clip(composed.cc);
    message.subject = clip(composed.subject);
    if (composed.html)
        message.htmlText = merged.substr(0, HtmlLimit);
    else
        message.plainText = clip(merged.substr(0, PlainLimit));
    message.attachments = attachmentFiles(composed.attachments);
    message.requestReceipt = composed.requestReceipt;
    return prepared;
}

EmailLogResult logSentEmail(data::Session& session, const kits::MailMessage& message)
{
    data::Globals& globals = session.globals();
    IniFile settings(std::filesystem::path(globals.INIPATH.clip()) / "CNSetup.ini");
    // A failed write of the setting is told, but the message is logged all the same.
    if (const IniWriteResult written = settings.set("Email", "LastAddress", clip(message.to)); !written)
        tell(session, written.message(), "Email Sending");

    EmailLogResult result;
    data::TableManager& log = session.manager(data::EMAILLOG::def());
    data::EMAILLOG::Record& row = session.rec<data::EMAILLOG>();
    // Emptied first so that fields not set below keep nothing from a row read earlier.
    log.clear();
    row.UserID = globals.USERID.str();
    row.From = sub(message.from, 1, 256);
    row.Recipient = sub(message.to, 1, 256);
    row.CC = sub(message.cc, 1, 1024);
    row.Subject = sub(message.subject, 1, 256);
    row.Date = session.context().today();
    row.Time = session.context().clock();
    const std::string attachments = loggedAttachmentList(message.attachments);
    row.Attachments = sub(attachments, 1, 1024);
    row.Text = sub(message.plainText, 1, 10000);
    // Open, draw an id, insert: each step runs only if the one before succeeded, and code holds
    // the first failure for the message.
    int code = log.tryOpen();
    if (code == data::ErrorCode::Ok)
        code = log.tryPrimeAutoInc();
    if (code == data::ErrorCode::Ok)
        code = log.tryInsert();
    if (code != data::ErrorCode::Ok) {
        tell(session, std::string(data::errorText(code)) + " Inserting EmailLog", "Email Sending");
        // Without the row there is no id to tie attachments to, so none is tried and both counts
        // stay 0.
        return result;
    }
    result.logged = true;
    result.recordId = row.RecordID;

    data::TableManager& images = session.manager(data::IMAGES::def());
    if (images.tryOpen() != data::ErrorCode::Ok) {
        // All attachments count as skipped; with three files the result is logged, 0 stored and 3
        // skipped.
        result.attachmentsSkipped = static_cast<int>(message.attachments.size());
        tell(session, "Error Inserting Images", "Email Sending");
        return result;
    }
    // The names from the message itself: the logged list may have been cut at its width.
    for (const std::filesystem::path& file : message.attachments) {
        data::IMAGES::Record& image = session.rec<data::IMAGES>();
        // Cleared for each file, since every round fills the same session buffer.
        images.clear();
        image.Type = "EmailLog";
        // Ties the attachment to the EMAILLOG row just inserted; a resend or forward searches by
        // this number.
        image.NumericID = static_cast<std::int32_t>(result.recordId);
        image.Filename = sub(file.string(), 1, 250);
        image.Caption = "Email Attachment";
        image.ImageType = emailAttachmentKind(file.string());
        const Date date = data::getFileDate(file);
        const Time time = data::getFileTime(file);
        // A date or time of 0 is taken as not known, and the present one is stored instead.
        image.FileDate = date != 0 ? date : session.context().today();
        image.FileTime = time != 0 ? time : session.context().clock();
        // A row whose id cannot be drawn is left out rather than stored under another row's id.
        if (const int drawn = images.tryPrimeAutoInc(); drawn != data::ErrorCode::Ok) {
            tell(session, std::string(data::errorText(drawn)) + " Autoincrementing Images", "Email Sending");
            ++result.attachmentsSkipped;
            continue;
        }
        if (images.tryInsert() != data::ErrorCode::Ok) {
            tell(session, "Error Inserting Images", "Email Sending");
            ++result.attachmentsSkipped;
            continue;
        }
        // Is given only the session, so it must run while this file's row is still in the IMAGES
        // buffer.
        storeImageFile(session);
        ++result.attachmentsStored;
    }
    return result;
}

std::string emailFailureText(const std::string& error)
{
    return "Email(s) Failed to Send\r\n\r\n" + clip(error);
}

} // namespace corlane::cormisc
