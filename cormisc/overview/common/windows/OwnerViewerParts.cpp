/*
 * Supplies the building blocks from which a viewer for one owner is put together: refusing
 * unsuitable requests, making labels, rows and buttons, sending e-mail and closing. The functions
 * keep no state of their own and act on the window they are given, with its session and
 * environment. The buttons are only made here; the viewer has to connect their names to actions
 * such as emailOwnerContact and closeKeepingAttachmentsFlag.
 */
#include "cormisc/overview/common/windows/OwnerViewerParts.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace corlane::cormisc {

fw::Level refuseInsertAndDelete(fw::WindowBase& window)
{
    const std::uint8_t request = window.request();
    if (request != data::InsertRecord && request != data::DeleteRecord)
        return fw::Level::Benign;
    // Only insert and delete get this far, so whatever is not an insert is a delete.
    window.environment().errors().throwMessage(request == data::InsertRecord ? fw::StandardMessage::InsertIllegal
                                                                             : fw::StandardMessage::DeleteIllegal);
    return fw::Level::Notify;
}

void addShownField(fw::WindowBase& window, QFormLayout& form, const char* prompt, const char* equate,
                   const std::string& text)
{
    // The label takes its own copy of the text, so it does not follow a later change of the
    // record.
    auto* shown = new QLabel(QString::fromStdString(text), &window.window());
    fw::WindowBase::setEquate(*shown, equate);
    form.addRow(QString::fromUtf8(prompt), shown);
}

QHBoxLayout* makeOwnerTopRow(fw::WindowBase& window, QFormLayout& address, QFormLayout& aging, QFormLayout& misc)
{
    auto* top = new QHBoxLayout;
    top->addLayout(&address, 1);
    top->addLayout(&aging, 1);
    top->addLayout(&misc, 1);
    top->addWidget(makeButton(window.window(), "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
    return top;
}

void emailOwnerContact(fw::WindowBase& window, const std::string& contact, const std::string& email)
{
    data::Session& session = window.session();
    fw::WindowEnvironment& environment = window.environment();
    // Both ways of sending are handed over as functions and emailContact picks between them. They
    // hold references to the session and the environment, so they must not be kept longer than
    // these live.
    emailContact(
        session, contact, "", email, [&session, &environment] { SendEmailMessage(session, environment); },
        [&session](const std::string& address, const std::string& name) {
            SENDVIAEMAILCLIENT(session, address, name, startDetachedProgram);
        });
}

void addViewerCloseButtons(fw::WindowBase& window, QHBoxLayout& buttons, const char* cancelEquate)
{
    QDialog& frame = window.window();
    buttons.addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
    QPushButton* ok = makeButton(frame, "?OK", "&Close", "", "");
    ok->setDefault(true); // F10 presses it
    buttons.addWidget(ok);
    // The control exists under the caller's name but is never shown by this function.
    QPushButton* cancel = makeButton(frame, cancelEquate, "Cancel", "", "");
    cancel->setVisible(false);
    buttons.addWidget(cancel);
    buttons.addWidget(makeButton(frame, "?HELP", "Help", "", ""));
}

void closeKeepingAttachmentsFlag(fw::WindowBase& window, const OwnerTabs& tabs,
                                 const std::function<int(std::uint8_t attachments)>& writeFlag,
                                 const std::string& tableName, const std::string& caption)
{
    // Outside change mode writeFlag is not called, so looking at an owner stores nothing.
    if (window.request() != data::ChangeRecord) {
        window.close(data::RequestCancelled);
        return;
    }
    // Taken from the tabs' last successful read: three attachments give 1, none gives 0.
    const std::uint8_t attachments = tabs.hasAttachments() ? 1 : 0;
    if (writeFlag(attachments) != 0) {
        data::Session& session = window.session();
        Message failed;
        failed.text = clip(session.errorText()) + " Saving " + tableName;
        failed.caption = caption;
        failed.icon = MessageIcon::Exclamation;
        // The message offers no choice, so its answer is dropped. Returning before the close lets
        // the user try again.
        session.context().messages().ask(failed);
        return;
    }
    window.close(data::RequestCompleted);
}

} // namespace corlane::cormisc
