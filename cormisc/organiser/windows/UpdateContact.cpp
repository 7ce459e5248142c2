/*
 * Builds the entry form of one contact in code and runs it on the session's CONTACT buffer.
 * Controls are tied to the rest of the form by their equate strings, so a name in ContactEntries
 * has to match the one given in buildControls. The constructor makes the controls and the typing
 * helpers, init starts the case helpers once the base form has accepted the request, and kill
 * stops them again. Sending an e-mail runs beside this path: it reads the entries directly and
 * does not end the form.
 */
#include "cormisc/organiser/windows/UpdateContact.h"

#include "cordata/Session.h"
#include "cordata/tables/CONTACT.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace corlane::cormisc {

namespace {

class UpdateContactWindow : public fw::UpdateForm {
public:
    UpdateContactWindow(data::Session& session, fw::WindowEnvironment& environment, fw::PopupMenu& menu)
        : UpdateForm(session, environment, UpdateContactName, data::CONTACT::def()), popup_(*this, menu)
    {
        buildControls(menu);
        // Ctrl+` brings back what a field held in the contact this form saved last.
        setHistoryKey(fw::CtrlKeyCode + fw::GraveAccentKeyCode);
        for (const char* field : ContactEntries)
            addHistoryField(field);
        setTitles({.insert = "Adding a Contact", .change = "Changing a Contact", .view = "View Record"});
        setHelpTopic("UpdateContact");
        setHelpPage("html/DM_Contacts.htm#dm_adding_or_changing_a_contact");
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?SendEmail", [this] { sendEmail(); });
    }

protected:
    // The values typed are remembered for the type-ahead also when OK is pressed by F10, without
    // leaving the field.
    bool validate() override
    {
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        // Nothing is required here: a contact whose fields are all blank passes this check too.
        return true;
    }

    // The base form goes first. If it answers anything but Benign, that level is handed on and the
    // case helpers are never started.
    fw::Level init() override
    {
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        // The owner's id has to be in the buffer by now, for an insert as well, because the box is
        // shown or hidden once, here. With CustomerID 0 the contact belongs to someone other than
        // a customer and the box is hidden; with CustomerID 57 it appears.
        statement_->setVisible(rec().CustomerID != 0);
        firstCase_->start();
        lastCase_->start();
        return fw::Level::Benign;
    }

    // The helpers working on the entries are stopped before the base class ends the form.
    void kill() override
    {
        firstCase_->kill();
        lastCase_->kill();
        popup_.kill();
        UpdateForm::kill();
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    // The entries with a history and type-ahead, in tab order.
    static constexpr const char* ContactEntries[] = {"?CON:FirstName", "?CON:MiddleInitial", "?CON:LastName",
                                                      "?CON:Title",     "?CON:Phone",         "?CON:Extension",
                                                      "?CON:EMail"};

    // A reference to the session's own buffer, not a copy, so a change made through it is a change
    // to the row being edited.
    data::CONTACT::Record& rec() { return session().rec<data::CONTACT>(); }

    // Makes an entry owned by its parent widget. The equate is the name by which control<>() finds
    // it later, and the width limits typed text as well as text set by code.
    QLineEdit* entry(QWidget& parent, const char* equate, int width)
    {
        auto* edit = new QLineEdit(&parent);
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        return edit;
    }

    void buildControls(fw::PopupMenu& menu)
    {
        QDialog& frame = window();
        QLineEdit* first = entry(frame, "?CON:FirstName", 20);
        QLineEdit* middle = entry(frame, "?CON:MiddleInitial", 1);
        QLineEdit* last = entry(frame, "?CON:LastName", 20);
        QLineEdit* title = entry(frame, "?CON:Title", 30);
        phone_ = entry(frame, "?CON:Phone", 14);
        QLineEdit* extension = entry(frame, "?CON:Extension", 8);
        email_ = entry(frame, "?CON:EMail", 60);
        firstCase_ = std::make_unique<CaseModeEntry>(*this, *first, "CON:FirstName", menu, "CAP");
        lastCase_ = std::make_unique<CaseModeEntry>(*this, *last, "CON:LastName", menu, "CAP");
        // Has to come after the entries above are made, since control<>() finds them by the
        // equates they were given there.
        for (const char* field : ContactEntries)
            typeAhead_.push_back(
                std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(field), std::string(UpdateContactName)));
        QPushButton* send = makeButton(frame, "?SendEmail", "", "Send an Email Message", "eml.ico");
        statement_ = new QCheckBox(QStringLiteral("Email statement to this contact"), &frame);
        setEquate(*statement_, "?CON:EmailStatement");
        // The number as the user typed it becomes the standard form when he leaves it.
        QObject::connect(phone_, &QLineEdit::editingFinished, phone_, [this] {
            // Qt raises editingFinished on Enter as well as on loss of focus. setText does not
            // raise it again, so the handler cannot call itself, but it does cut the result to the
            // 14 characters allowed for this entry.
            phone_->setText(QString::fromStdString(normalisedPhone(phone_->text().toStdString())));
        });

        // The inner rows are made without a parent. Adding them to the form, and the form to the
        // frame's layout, passes their ownership to the dialog.
        auto* phoneRow = new QHBoxLayout;
        phoneRow->addWidget(phone_, 3);
        phoneRow->addWidget(extension, 1);
        auto* emailRow = new QHBoxLayout;
        emailRow->addWidget(email_, 1);
        emailRow->addWidget(send);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("First Name"), first);
        form->addRow(QStringLiteral("Middle"), middle);
        form->addRow(QStringLiteral("Last Name"), last);
        form->addRow(QStringLiteral("Title"), title);
        form->addRow(QStringLiteral("Phone / Ext"), phoneRow);
        form->addRow(QStringLiteral("Email"), emailRow);
        form->addRow(QString(), statement_);

        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        QPushButton* help = makeButton(frame, "?Help", "&Help", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(420, 280);
    }

    // Name and address come from the entries, not from the record, so an address just typed is
    // used before it is saved. emailContact receives both ways of sending as callbacks and chooses
    // between them; the callbacks use this form, which must still exist when they run.
    void sendEmail()
    {
        const std::string first = control<QLineEdit>("?CON:FirstName")->text().toStdString();
        const std::string last = control<QLineEdit>("?CON:LastName")->text().toStdString();
        emailContact(
            session(), first, last, email_->text().toStdString(),
            [this] { SendEmailMessage(session(), environment()); },
            [this](const std::string& address, const std::string& name) {
                SENDVIAEMAILCLIENT(session(), address, name, startDetachedProgram);
            });
    }

    QLineEdit* phone_ = nullptr;
    QLineEdit* email_ = nullptr;
    QCheckBox* statement_ = nullptr;
    // The helpers hold on to this form from their constructors. As members of the derived class
    // they are destroyed before the UpdateForm part, so none of them outlives it.
    std::unique_ptr<CaseModeEntry> firstCase_;
    std::unique_ptr<CaseModeEntry> lastCase_;
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
    ClipboardPopupAlert popup_;
    KeyNavigationClass keys_{*this};
};

} // namespace

// The form is a local object and is gone when run returns. Nothing is returned, so the caller
// learns the outcome through the session.
void UpdateContact(data::Session& session, fw::WindowEnvironment& environment, fw::PopupMenu& menu)
{
    UpdateContactWindow form(session, environment, menu);
    form.run();
}

} // namespace corlane::cormisc
