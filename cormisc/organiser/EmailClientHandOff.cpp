/*
 * Passes one message to an outside mail program by way of a small text file. SENDVIAEMAILCLIENT
 * builds the text from the company, the recipient and the user's signature, writes it to a work
 * file, moves that to the fixed hand-off name and only then calls the starter it was given.
 * Folder, user id and program setting are found through the session's globals. Each step that
 * stops the hand-off tells the user why before false is answered.
 */
#include "cormisc/organiser/EmailClientHandOff.h"

#include "cordata/FaultInjector.h"
#include "cordata/Session.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/organiser/UserMailSettings.h"
#include "cormisc/organiser/MailPassword.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::cormisc {

namespace {

void tellError(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Error Encountered";
    message.icon = MessageIcon::Exclamation;
    message.failure = true;
    session.context().messages().ask(message);
}

// The whole text into a new file of the user's own (0600), or the reason it could not be.
std::string writeWorkFile(const std::filesystem::path& file, const std::string& text)
{
    // O_TRUNC empties a work file left from an earlier hand-off, so no old text can follow a
    // shorter new one.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    std::size_t done = 0;
    // One write may take fewer bytes than it was offered. If the first takes 600 of 1000, the next
    // starts at byte 600 with 400 left.
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            // The reason is taken before the close, which may set errno anew.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return reason;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Some file systems report a failed write only at close, so its result counts as part of the
    // writing.
    return ::close(fd) == 0 ? std::string() : std::string(std::strerror(errno));
}

// Answers the path just as it is set; the caller checks that it is there and absolute.
std::filesystem::path emailClientProgram(data::Session& session)
{
    const IniFile settings(std::filesystem::path(session.globals().INIPATH.clip()) / "CNSetup.ini");
    return settings.get("Email", "EmailClientProgram", "");
}

} // namespace

std::string emailClientHandOffText(std::string_view company, std::string_view address, std::string_view name,
                                   std::string_view signature)
{
    const std::string theName = clip(name);
    const std::string theAddress = clip(address);
    const std::string email = theName.empty() ? theAddress : theName + " (" + theAddress + ")";
    const std::string lines[] = {
        "<Main>",
        "  <Company>" + clip(company) + "</Company>",
        "  <Subject></Subject>",
        "  <Recipient>",
        "    <First>" + theName + "</First>",
        "    <Last></Last>",
        "    <Email>" + email + "</Email>",
        "    <Body>" + clip(signature) + "</Body>",
        "  </Recipient>",
        "</Main>",
    };
    std::string text;
    for (const std::string& line : lines)
        text += clip(line) + "\r\n";
    return text;
}

std::filesystem::path emailClientHandOffFile(data::Session& session)
{
    // A blank APPDATAFOLDER is filled in the globals themselves, so later readers of the session
    // see the same folder.
    data::Globals& globals = session.globals();
    if (clip(globals.APPDATAFOLDER.str()).empty())
        globals.APPDATAFOLDER = userAppDataFolder().string();
    return attachmentWorkFolder(session.globals().APPDATAFOLDER.str()) / "EmailClient.txt";
}

bool SENDVIAEMAILCLIENT(data::Session& session, std::string_view address, std::string_view name,
                        const ProgramStarter& start)
{
    const UserMailSettings user = readUserMailSettings(session, mailPasswordKeyFile());
    const std::filesystem::path handOff = emailClientHandOffFile(session);
    // The work file lies in the hand-off file's own folder, so the rename below stays within one
    // file system and moves the file whole.
    const std::filesystem::path work = handOff.parent_path() / ("EmailClient." + clip(session.globals().USERID.str()) + ".work");
    std::error_code error;
    // The error is not looked at here: a folder that could not be made shows up as a failed write
    // just below, which is told with the path.
    std::filesystem::create_directories(handOff.parent_path(), error);
    const std::string text =
        emailClientHandOffText(session.globals().COMPANYNAME.str(), address, name, user.signature);
    if (const std::string reason = writeWorkFile(work, text); !reason.empty()) {
        tellError(session, reason + " attempting to write file: " + work.string());
        return false;
    }
    // The new file is whole in the work file; the old hand-off file is still in place.
    data::faultAtStep("HandOffWritten");
    // With no earlier hand-off file there is nothing to remove. If the old one cannot be removed
    // it stays, and the new text is discarded with the work file.
    if (std::filesystem::exists(handOff, error) && !std::filesystem::remove(handOff, error)) {
        tellError(session, error.message() + " attempting to remove file: " + handOff.string());
        std::filesystem::remove(work, error);
        return false;
    }
    // Neither the old file nor the new one stands under the hand-off file's name.
    data::faultAtStep("HandOffRemoved");
    std::filesystem::rename(work, handOff, error);
    if (error) {
        tellError(session, error.message() + " attempting to copy file from " + work.string() + "|to " +
                               handOff.string());
        std::filesystem::remove(work, error);
        return false;
    }
    // The program is looked up after the file is in place, so a missing setting still leaves the
    // new hand-off file behind.
    const std::filesystem::path program = emailClientProgram(session);
    if (program.empty() || !program.is_absolute()) {
        tellError(session, "No e-mail program is set up: CNSetup.ini, section Email, EmailClientProgram must name "
                           "the program by its full path.");
        return false;
    }
    if (!start(program, {handOff.string()})) {
        tellError(session, "The e-mail program " + program.string() + " cannot be started.");
        return false;
    }
    return true;
}

bool startDetachedProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    // Checked beforehand so that a path that is missing or not executable answers false without a
    // start being tried.
    if (::access(program.c_str(), X_OK) != 0)
        return false;
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    // Each argument is its own list item, so a path with blanks arrives as one argument.
    return QProcess::startDetached(QString::fromStdString(program.string()), list);
}

} // namespace corlane::cormisc
