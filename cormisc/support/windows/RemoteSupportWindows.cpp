/*
 * Two small windows hand the user over to outside help: one opens a meeting's join page, the other
 * starts, installs or explains a remote-assistance client. Both read their settings once, when
 * constructed, and build addresses and arguments from them through helpers of RemoteSupport. They
 * are run through one template that checks the restore right, shows the window and stores the
 * response in GLOBALRESPONSE. Web pages go out through ShellOpenFile, the client through a
 * ProgramStarter that a caller can replace.
 */
#include "cormisc/support/windows/RemoteSupportWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/support/RemoteSupport.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace corlane::cormisc {

namespace {

// The folder the outside programs are installed in on this system.
const std::filesystem::path RemoteProgramsFolder = "/opt";

// Takes the base class QBoxLayout so that the meeting's horizontal row and the client's vertical
// column can both use it. The equate must match the name given to onAccepted() or
// setCancelControl(), since that text is the only link between the button and its action.
QPushButton* remoteButton(QDialog& frame, QBoxLayout& row, const char* text, const char* equate)
{
    auto* button = new QPushButton(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*button, equate);
    row.addWidget(button);
    return button;
}

// Starts with the default meeting ID from the settings. A changed ID is used for this one join
// only; nothing here writes it back.
class MeetingWindow : public CormiscWindow {
public:
    MeetingWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, GoToMeetingName),
          settings_(readRemoteSupportSettings(session, RemoteProgramsFolder))
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Join a Meeting"));
        auto* layout = new QVBoxLayout(&frame);
        auto* entryRow = new QHBoxLayout;
        auto* prompt = new QLabel(QStringLiteral("Meeting ID"), &frame);
        setEquate(*prompt, "?MEETINGID:PROMPT");
        meetingId_ = new QLineEdit(QString::fromStdString(settings_.meetingId), &frame);
        meetingId_->setMaxLength(9);
        setEquate(*meetingId_, "?MeetingID");
        entryRow->addWidget(prompt);
        entryRow->addWidget(meetingId_);
        layout->addLayout(entryRow);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        remoteButton(frame, *buttons, "&Join", "?JOIN");
        remoteButton(frame, *buttons, "&Cancel", "?CANCEL");
        layout->addLayout(buttons);
        onAccepted("?JOIN", [this] { return join(); });
    }

private:
    // Checks the ID before anything is opened. A refusal keeps the window up, with the focus back
    // in the field, and returns Notify; a valid ID opens the page, closes the window and returns
    // Benign.
    fw::Level join()
    {
        // The text is passed on as typed, without trimming, so blanks count as characters in the
        // check.
        const std::string typed = meetingId_->text().toStdString();
        if (!validMeetingId(typed)) {
            Message refused;
            refused.text = "Please enter a valid Meeting ID.";
            refused.caption = "Invalid Meeting ID";
            refused.icon = MessageIcon::Information;
            refused.buttons = "OK";
            session().context().messages().ask(refused);
            meetingId_->setFocus();
            return fw::Level::Notify;
        }
        // The site comes from the settings and the ID from the field, not from
        // settings_.meetingId, which may differ from what the user typed.
        ShellOpenFile(session(), environment(), meetingJoinAddress(settings_.meetingSite, typed));
        close(data::RequestCompleted);
        return fw::Level::Benign;
    }

    RemoteSupportSettings settings_;
    QLineEdit* meetingId_ = nullptr;
};

// Offers run, install and help for the client. Run and install close the window once they have
// handed over; help leaves it open, so that the user can read the guide and then choose.
class CrossLoopWindow : public CormiscWindow {
public:
    CrossLoopWindow(data::Session& session, fw::WindowEnvironment& environment, ProgramStarter start)
        : CormiscWindow(session, environment, CrossLoopName),
          settings_(readRemoteSupportSettings(session, RemoteProgramsFolder)), start_(std::move(start))
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Connect Using CrossLoop"));
        auto* layout = new QVBoxLayout(&frame);
        auto* text = new QLabel(QString::fromUtf8("CrossLoop\u00ae is a free program and web service that allows another "
                                                  "person to view your Windows desktop and help with hardware or "
                                                  "software  issues."),
                                &frame);
        text->setWordWrap(true);
        // A word-wrapped label can shrink to a very narrow column, so it is held to about 50
        // average characters of the current font.
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 50);
        setEquate(*text, "?PROMPT1");
        layout->addWidget(text);
        auto* buttons = new QVBoxLayout;
        QPushButton* run = remoteButton(frame, *buttons, "&Run CrossLoop", "?RUN");
        // Looked up once, while the window is built. It decides both the wording of the install
        // button and whether Run is enabled, so a client installed while the window is open shows
        // only when it is opened again.
        const bool installed = std::filesystem::exists(settings_.clientProgram);
        remoteButton(frame, *buttons, installed ? "&Re-Install CrossLoop" : "&Install CrossLoop", "?INSTALL");
        remoteButton(frame, *buttons, "&Get CrossLoop Help", "?HELP");
        remoteButton(frame, *buttons, "&Cancel", "?CANCEL");
        run->setEnabled(installed);
        layout->addLayout(buttons);
        onAccepted("?RUN", [this] {
            // The arguments are built at the press. The window closes whatever comes of the start,
            // as no result is looked at.
            start_(settings_.clientProgram, crossLoopArguments(settings_));
            close(data::RequestCompleted);
        });
        onAccepted("?INSTALL", [this] {
            // The this-> is needed: inside the constructor the plain names session and environment
            // mean its parameters, which hide the member functions and are not captured by this
            // lambda.
            ShellOpenFile(this->session(), this->environment(), crossLoopInstallAddress(settings_));
            close(data::RequestCompleted);
        });
        onAccepted("?HELP", [this] { ShellOpenFile(this->session(), this->environment(), crossLoopHelpAddress(settings_)); });
    }

private:
    RemoteSupportSettings settings_;
    ProgramStarter start_;
};

// The extra arguments are forwarded to the window's constructor after session and environment:
// none for MeetingWindow, the starter for CrossLoopWindow. The title here serves the check of the
// right; each window sets its own caption.
template <class Window, class... More>
int runRemoteWindow(data::Session& session, fw::WindowEnvironment& environment, const char* title, More&&... more)
{
    // Comes before the window is constructed, so a refused user causes no reading of the settings
    // and no look at the disk.
    if (!userMayRestore(session, title))
        return data::RequestCancelled;
    Window window(session, environment, std::forward<More>(more)...);
    const int response = window.run();
    session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
    return response;
}

} // namespace

int GoToMeeting(data::Session& session, fw::WindowEnvironment& environment)
{
    return runRemoteWindow<MeetingWindow>(session, environment, "Join a Meeting");
}

int CrossLoop(data::Session& session, fw::WindowEnvironment& environment, const ProgramStarter& start)
{
    // An empty starter is replaced here, so the window can call start_ without testing it. The
    // registered entry passes none and so gets startDetachedProgram.
    return runRemoteWindow<CrossLoopWindow>(session, environment, "Connect Using CrossLoop",
                                            start ? start : ProgramStarter(startDetachedProgram));
}

void registerRemoteSupport(fw::ProcedureRegistry& registry)
{
    registry.add(GoToMeetingName, "Join a Meeting",
                 [](data::Session& session, fw::WindowEnvironment& environment) { GoToMeeting(session, environment); });
    registry.add(CrossLoopName, "Connect Using CrossLoop",
                 [](data::Session& session, fw::WindowEnvironment& environment) { CrossLoop(session, environment); });
}

} // namespace corlane::cormisc
