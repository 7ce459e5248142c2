#include "cormisc/frame/droplists/windows/UpdateDropList.h"

#include "cordata/Session.h"
#include "cordata/tables/DROPLIST.h"
#include "cormisc/frame/droplists/DropListFieldNames.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int ValueWidth = 50;
constexpr const char* ValueEquate = "?DPL:StringVal";

class UpdateDropListWindow : public fw::UpdateForm {
public:
    UpdateDropListWindow(data::Session& session, fw::WindowEnvironment& environment, DropListFieldNames& names,
                         PopupMenu& menu)
        : UpdateForm(session, environment, "UpdateDropList", data::DROPLIST::def()), names_(names),
          listName_(clip(sub(session.globals().REPORTFILTER.clip(), 1, DropListNameWidth))), popup_(*this, menu)
    {
        buildControls(menu);
        setTitles({.insert = "Adding a Value", .change = "Changing a Value", .view = "View Record"});
        setHelpTopic("UpdateShipVia");
        onAccepted("?Help", [this] { openHelp(); });
    }

protected:
    fw::Level init() override
    {
        if (!listName_.empty())
            names_.addIfMissing(listName_);
        for (const std::string& name : names_.names())
            fieldNames_->addItem(QString::fromStdString(name));
        fieldNames_->setEnabled(listName_.empty());
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        if (request() == data::InsertRecord) {
            data::DROPLIST::Record& row = session().rec<data::DROPLIST>();
            row.FIELDNAME = listName_;
            row.USERID = session().globals().USERID;
            row.Date = session().context().today();
            display();
        }
        if (!listName_.empty() || request() == data::ChangeRecord)
            fieldNames_->setEnabled(false);
        caseMode_->start();
        value_->setFocus(Qt::OtherFocusReason);
        return fw::Level::Benign;
    }

    // F10 finishes without leaving the value: it is remembered here as leaving it would.
    bool validate() override
    {
        autoFill_->remember();
        return true;
    }

    void kill() override
    {
        caseMode_->kill();
        popup_.kill();
        UpdateForm::kill();
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    void buildControls(PopupMenu& menu)
    {
        QDialog& frame = window();
        fieldNames_ = new QComboBox(&frame);
        setEquate(*fieldNames_, "?DPL:FIELDNAME");
        value_ = new QLineEdit(&frame);
        setEquate(*value_, ValueEquate);
        value_->setMaxLength(ValueWidth);
        caseMode_ = std::make_unique<CaseModeEntry>(*this, *value_, "DPL:StringVal", menu);
        autoFill_ = std::make_unique<AutoEntryField>(*this, *value_, "UpdateDropList");

        auto* form = new QFormLayout;
        auto* namePrompt = new QLabel(QStringLiteral("&Field Name:"), &frame);
        namePrompt->setBuddy(fieldNames_);
        form->addRow(namePrompt, fieldNames_);
        auto* valuePrompt = new QLabel(QStringLiteral("&Value:"), &frame);
        valuePrompt->setBuddy(value_);
        form->addRow(valuePrompt, value_);

        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true); // F10 presses it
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
        frame.resize(420, 130);
    }

    DropListFieldNames& names_;
    const std::string listName_;
    QComboBox* fieldNames_ = nullptr;
    QLineEdit* value_ = nullptr;
    std::unique_ptr<CaseModeEntry> caseMode_;
    std::unique_ptr<AutoEntryField> autoFill_;
    ClipboardPopupAlert popup_;
    KeyNavigationClass keys_{*this};
};

} // namespace

void UpdateDropList(data::Session& session, fw::WindowEnvironment& environment, DropListFieldNames& names,
                    PopupMenu& menu)
{
    UpdateDropListWindow form(session, environment, names, menu);
    form.run();
}

void UpdateDropList(data::Session& session, fw::WindowEnvironment& environment, PopupMenu& menu)
{
    DropListFieldNames names;
    names.rebuild(session);
    UpdateDropList(session, environment, names, menu);
}

} // namespace corlane::cormisc
