/*
 * Shows two groups of radio buttons tied directly to two module values and writes those values out
 * when the window is completed. The free function at the end tests the user's right first and only
 * then builds and runs the window. A button stores its letter in the global the moment it is
 * chosen, so completing the window has nothing to collect and only saves. The buttons hold
 * references into the session's globals, which must therefore outlive the window.
 */
#include "cormisc/frame/attachments/windows/UpdateImageDefaults.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/attachments/AttachmentRights.h"
#include "cormisc/frame/attachments/AttachmentSettings.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "runtime/MessagePort.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

using Choices = std::vector<std::pair<const char*, const char*>>; // label, stored value

class UpdateImageDefaultsWindow : public CormiscWindow {
public:
    UpdateImageDefaultsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "UpdateImageDefaults")
    {
        buildControls();
    }

protected:
    fw::Level takeCompleted() override
    {
        // The save is tried before the base class completes the window, so a setup file that
        // cannot be written shows its reason and the base step is skipped.
        if (const IniWriteResult written = saveAttachmentDefaults(session().globals()); !written) {
            Message message;
            message.text = written.message();
            message.caption = "Attachment Defaults";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            return fw::Level::Notify; // nothing is lost: the window stays for another try
        }
        return CormiscWindow::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Attachment Defaults"));
        data::Globals& globals = session().globals();
        QGroupBox* type = addOptions(frame, "?MOD:DEFAULTTYPE", "Default Attachment Type",
                                     {{"Images", "I"}, {"PDF Files", "P"}, {"Document Files", "D"},
                                      {"Spreadsheets", "S"}, {"All Files", "A"}},
                                     globals.MOD_DEFAULTTYPE);
        QGroupBox* caption = addOptions(frame, "?MOD:DEFAULTCAPTION", "Caption Preference",
                                        {{"System-Generated Description", "S"}, {"Attachment Filename", "F"}},
                                        globals.MOD_DEFAULTCAPTION);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "Save these defaults", "");
        ok->setDefault(true); // F10 presses it
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "Close without saving", "");

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(type);
        layout->addWidget(caption);
        layout->addLayout(buttons);
        frame.resize(300, 320);
    }

    // An option group whose buttons stand for `value`: the button of its value is chosen, and
    // choosing a button stores its value.
    template <class Value>
    QGroupBox* addOptions(QDialog& frame, const char* equate, const char* title, const Choices& choices,
                          Value& value)
    {
        auto* box = new QGroupBox(QString::fromUtf8(title), &frame);
        setEquate(*box, equate);
        auto* group = new QButtonGroup(box);
        auto* layout = new QVBoxLayout(box);
        for (const auto& [label, stored] : choices) {
            auto* option = new QRadioButton(QString::fromUtf8(label), box);
            // Adding 1 skips the question mark of the equate, so the Images button of
            // "?MOD:DEFAULTTYPE" is named "MOD:DEFAULTTYPE:I". The equate must therefore have at
            // least its leading character.
            option->setObjectName(QString::fromUtf8(equate + 1) + QLatin1Char(':') + QString::fromUtf8(stored));
            // The starting choice is made before the signal is connected, so opening the window
            // never writes to the global.
            option->setChecked(value.str() == stored);
            group->addButton(option);
            layout->addWidget(option);
            // A change of choice toggles two buttons, the old one off and the new one on, and only
            // the one going on may store its letter. The letter is copied into the lambda, while
            // the value is held by reference so that the global itself changes.
            QObject::connect(option, &QRadioButton::toggled, box, [&value, stored = std::string(stored)](bool on) {
                if (on)
                    value = stored;
            });
        }
        return box;
    }
};

} // namespace

bool UpdateImageDefaults(data::Session& session, fw::WindowEnvironment& environment)
{
    // The defaults are the whole installation's: only a user who may change attachments sets
    // them, however the window is reached.
    if (!checkMayEditAttachments(session, "set the defaults of"))
        return false;
    UpdateImageDefaultsWindow window(session, environment);
    window.run();
    // True means that the window was run, whether it ended with OK or Cancel.
    return true;
}

} // namespace corlane::cormisc
