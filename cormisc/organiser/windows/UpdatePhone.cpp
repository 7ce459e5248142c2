/*
 * Runs a small dialog over the PHONE row in the session's buffer. The constructor builds three
 * entries and ties each to the history key and to a type-ahead helper. When the row is to be
 * saved, validate() judges the buffer, not the controls, and either lets the row through or sends
 * the cursor back. The key helper is started and stopped through the two helper hooks, and
 * UpdatePhone() keeps the whole form on the stack for one run.
 */
#include "cormisc/organiser/windows/UpdatePhone.h"

#include "cordata/Session.h"
#include "cordata/tables/PHONE.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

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

class UpdatePhoneWindow : public fw::UpdateForm {
public:
    UpdatePhoneWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, UpdatePhoneName, data::PHONE::def())
    {
        // The entries come first, since the history fields registered below name them by their
        // equates.
        buildControls();
        // Ctrl+' brings back what a field held in the number this form saved last.
        setHistoryKey(fw::CtrlKeyCode + fw::ApostropheKeyCode);
        for (const char* field : PhoneEntries)
            addHistoryField(field);
        setTitles({.insert = "Adding a Phone Number", .change = "Changing a Phone Number", .view = "View Record"});
        setHelpTopic("UpdatePhoneNumber");
        setKeepPlacement(fw::KeepPlacement::Never);
    }

protected:
    // An empty form saves nothing: the cursor goes to the type, without a message.
    bool validate() override
    {
        // One non-blank field is enough: an extension of "12" with blank type and number passes.
        // Blanks are clipped first, so a field of spaces counts as empty.
        const data::PHONE::Record& row = session().rec<data::PHONE>();
        if (!clip(row.Type.str()).empty() || !clip(row.Number.str()).empty() || !clip(row.Extension.str()).empty()) {
            // Remembered for the type-ahead also when OK is pressed by F10, without leaving the field.
            for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
                field->remember();
            return true;
        }
        type_->setFocus(Qt::OtherFocusReason);
        return false;
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    // The entries with a history and type-ahead, in tab order.
    static constexpr const char* PhoneEntries[] = {"?PHO:Type", "?PHO:Number", "?PHO:Extension"};

    // The equate links the entry to the form. The width limits the characters typed, and an empty
    // tip leaves the entry without a tooltip. The parent owns the widget, so callers keep plain
    // pointers.
    QLineEdit* entry(QWidget& parent, const char* equate, int width, const char* tip)
    {
        auto* edit = new QLineEdit(&parent);
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        if (*tip != '\0')
            edit->setToolTip(QString::fromUtf8(tip));
        return edit;
    }

    void buildControls()
    {
        QDialog& frame = window();
        type_ = entry(frame, "?PHO:Type", 10, "Type");
        number_ = entry(frame, "?PHO:Number", 14, "Phone Number");
        QLineEdit* extension = entry(frame, "?PHO:Extension", 6, "");
        for (QLineEdit* field : {type_, number_, extension})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *field, std::string(UpdatePhoneName)));
        // Qt signals this on Enter and on loss of focus, but not for setText(), so writing the
        // normalised number back doesn't start the handler again.
        QObject::connect(number_, &QLineEdit::editingFinished, number_, [this] {
            number_->setText(QString::fromStdString(normalisedPhone(number_->text().toStdString())));
        });
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Type"), type_);
        form->addRow(QStringLiteral("Number"), number_);
        form->addRow(QStringLiteral("Extension"), extension);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(320, 150);
    }

    QLineEdit* type_ = nullptr;
    QLineEdit* number_ = nullptr;
    // Each helper refers to an entry owned by the window. As members they are destroyed before the
    // base form, so no helper outlives it.
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
    KeyNavigationClass keys_{*this};
};

} // namespace

void UpdatePhone(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdatePhoneWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
