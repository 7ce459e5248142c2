#include "cormisc/limits/windows/UpdateLimListUD.h"

#include "cordata/Session.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/limits/UserDefinedKinds.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int CaptionWidth = 50;
constexpr int FilterValueWidth = 30;

class UpdateLimListUDWindow : public fw::UpdateForm {
public:
    UpdateLimListUDWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateLimListUD", data::LIMLIST::def()),
          limitsTable_(session.globals().JOBFIELD.str()),
          limitId_(static_cast<std::uint32_t>(session.globals().DECIMALVARIABLE.value().toInt())),
          kind_(session.globals().REPORTFILTER.str())
    {
        buildControls();
        const UserDefinedKind* kind = findUserDefinedKind(kind_);
        const std::string title = kind != nullptr ? std::string(kind->formTitle) : std::string();
        setTitles({title, title, title, title});
        if (kind != nullptr)
            setIconImage(window(), kind->icon);
        onAccepted("?Help", [this] { openHelp(); });
        // Ctrl+H brings back the filter value of the last condition saved here on this thread.
        addHistoryField("LL:StringValue");
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        data::LIMLIST::Record& row = session().rec<data::LIMLIST>();
        if (request() == data::InsertRecord) {
            row.LimitFile = limitsTable_;
            row.LimitID = limitId_;
            row.LimitType = kind_;
        }
        showFields(row);
        if (request() == data::ViewRecord)
            fields_->setEnabled(false);
        else if (request() == data::ChangeRecord)
            filterValue_->setFocus(Qt::OtherFocusReason);
        return fw::Level::Benign;
    }

    // The field is the entry highlighted in the pick list.
    bool validate() override
    {
        valueAutoFill_->remember();
        session().rec<data::LIMLIST>().NUMERICVALUE = static_cast<std::uint32_t>(fields_->currentRow() + 1);
        return true;
    }

    void kill() override
    {
        popup_.kill();
        UpdateForm::kill();
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        fields_ = new QListWidget(&frame);
        setEquate(*fields_, "?FieldList");
        auto* prompt = new QLabel(QStringLiteral("Filter Value:"), &frame);
        filterValue_ = new QLineEdit(&frame);
        setEquate(*filterValue_, "LL:StringValue");
        filterValue_->setMaxLength(FilterValueWidth);
        valueAutoFill_ = std::make_unique<AutoEntryField>(*this, *filterValue_, "UpdateLimListUD");
        prompt->setBuddy(filterValue_);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true); // F10 presses it
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        QPushButton* help = makeButton(frame, "?Help", "&Help", "", "");

        auto* value = new QHBoxLayout;
        value->addWidget(prompt);
        value->addWidget(filterValue_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(fields_, 1);
        layout->addLayout(value);
        layout->addLayout(buttons);
        frame.resize(460, 400);
        keys_.addException("?FieldList");
    }

    // The fifteen fields by the captions of the row's kind; the row's own field highlighted (the
    // first for a new row).
    void showFields(const data::LIMLIST::Record& row)
    {
        const std::string kind = row.LimitType.str();
        const UserDefinedCaptions captions =
            readUserDefinedCaptions(session(), sub(kind, 1, std::max(0, characterCount(kind) - 2)));
        fields_->clear();
        for (const std::string& caption : captions)
            fields_->addItem(QString::fromStdString(sub(caption, 1, CaptionWidth)));
        const bool known = row.NUMERICVALUE >= 1 && row.NUMERICVALUE <= UserDefinedFieldCount;
        fields_->setCurrentRow(request() != data::InsertRecord && known ? static_cast<int>(row.NUMERICVALUE) - 1 : 0);
    }

    const std::string limitsTable_;
    const std::uint32_t limitId_;
    const std::string kind_;
    QListWidget* fields_ = nullptr;
    QLineEdit* filterValue_ = nullptr;
    std::unique_ptr<AutoEntryField> valueAutoFill_;
    KeyNavigationClass keys_{*this};
    ClipboardPopupAlert popup_{*this}; // the filter value's right-click menu
};

} // namespace

void UpdateLimListUD(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdateLimListUDWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
