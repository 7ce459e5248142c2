/*
 * Reads the lines of one posting from PLDDEP, formats them to a fixed width and places them in a
 * target file, and also handles the change stamp on a single line. The export runs in stages:
 * lines to a work file, work file into memory, memory to the target through replaceFile(). A
 * failure at any stage goes through directDepositFailure() and ends the export, so the target is
 * reached only with the complete bytes in hand.
 */
#include "cormisc/utilities/logtools/DirectDepositLines.h"

#include "cordata/FileIo.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// The error is the failed file operation's, never what the session's last table operation left.
void directDepositFailure(data::Session& session, int code, std::string_view what)
{
    session.fail(code);
    Message message;
    message.text = clip(session.errorText()) + std::string(what);
    message.failure = true;
    session.context().messages().ask(message);
}

// Stops at the first failed write and returns its code; 0 means that all lines were written, which
// is also the result for an empty list.
int directDepositWriteLines(int fd, const std::vector<data::PLDDEP::Record>& lines)
{
    for (const data::PLDDEP::Record& line : lines)
        if (const int code = data::writeAll(fd, directDepositLine(line.DataString.str()) + "\r\n"); code != 0)
            return code;
    return 0;
}

} // namespace

std::string directDepositStampText(const data::PLDDEP::Record& line)
{
    // A zero date marks a line that was never stamped.
    if (line.ModifiedDate == 0)
        return "This line item has not been modified since the original check posting.";
    const std::string date = clip(Picture::parse("@d01").format(Decimal(static_cast<int>(line.ModifiedDate))));
    return "Last modified " + date + " by user " + clip(line.ModifiedBy.str()) + ".";
}

void stampDirectDepositChange(data::PLDDEP::Record& line, std::string_view openedText, Date today,
                              std::string_view userId)
{
    // Both texts are compared after clip(), so a difference that clipping removes does not count
    // as a change, and the earlier stamp stays.
    if (clip(line.DataString.str()) == clip(openedText))
        return;
    line.ModifiedDate = today;
    line.ModifiedBy = std::string(userId);
}

std::string directDepositLine(std::string_view text)
{
    // A longer text is cut and a shorter one filled: 100 characters lose their last 6, and 80 get
    // 14 blanks. With the CR LF added on writing, each line takes 96 bytes.
    std::string line(text.substr(0, std::min<std::size_t>(text.size(), DirectDepositLineLength)));
    line.resize(DirectDepositLineLength, ' ');
    return line;
}

std::vector<data::PLDDEP::Record> directDepositLines(data::Session& session, std::string_view confirmationNo)
{
    std::vector<data::PLDDEP::Record> lines;
    data::Table<data::PLDDEP>& table = session.access<data::PLDDEP>();
    if (table.tryOpen() != 0)
        return lines;
    table.clear();
    // The confirmation number must be in the record before setPrefix(), which is given only the
    // key and the number of leading key fields, here 1; the walk then covers just this posting's
    // lines.
    table.rec().ConfirmationNo = std::string(confirmationNo);
    table.setPrefix(data::PLDDEP::KeyConfirmationNo, 1);
    while (table.tryNext() == 0)
        lines.push_back(table.rec());
    return lines;
}

bool exportDirectDepositLines(data::Session& session, std::string_view confirmationNo, const fs::path& target)
{
    const std::vector<data::PLDDEP::Record> lines = directDepositLines(session, confirmationNo);
    RunWorkFolder work;
    const fs::path workFile = work.file("ACH.TXT");
    if (workFile.empty()) {
        directDepositFailure(session, 90, " Creating File");
        return false;
    }
    // O_EXCL makes the call fail if the file already exists, so an existing file is never written
    // over, and the mode 0600 applies from the moment of creation.
    const int fd = ::open(workFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        directDepositFailure(session, data::fileErrorCode(errno), " Creating File");
        return false;
    }
    // The result is kept and the descriptor closed before the result is tested, so neither outcome
    // leaves it open.
    const int written = directDepositWriteLines(fd, lines);
    ::close(fd);
    if (written != 0) {
        directDepositFailure(session, written, " Adding Post2");
        return false;
    }
    std::string bytes;
    const int in = ::open(workFile.c_str(), O_RDONLY | O_CLOEXEC);
    // A failed open and a failed read end in the same code; the descriptor is closed only if there
    // is one.
    int code = in < 0 ? data::fileErrorCode(errno) : data::readAll(in, bytes);
    if (in >= 0)
        ::close(in);
    // Skipped after a failed read, so an incomplete buffer never replaces the target.
    if (code == 0)
        code = data::replaceFile(target, [&bytes](int out) { return data::writeAll(out, bytes); }, 0600);
    if (code != 0) {
        directDepositFailure(session, code, " Copying File");
        return false;
    }
    return true;
}

fs::path directDepositExportFolder(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    systems.clear();
    systems.setStored();
    // Only the first stored row is used; without one the folder is an empty path.
    if (systems.tryNext() != 0)
        return {};
    return fs::path(clip(systems.rec().ACHExportPath.str()));
}

} // namespace corlane::cormisc
