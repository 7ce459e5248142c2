/*
 * Edits one saved text in the NOTES buffer, with a description and the text itself. The kind is
 * taken from REPORTFILTER when the form is constructed, chooses the icon, and is written into a
 * new row before the base form starts. The sort number is fetched only when a new text is being
 * saved. Helpers for type-ahead, keys and the clipboard menu live as members for as long as the
 * form does.
 */
#include "cormisc/organiser/windows/UpdateText.h"

#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/NoteRecord.h"
#include "cormisc/organiser/SavedTextKinds.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int SavedTextDescriptionWidth = 30;

class UpdateTextWindow : public fw::UpdateForm {
public:
    UpdateTextWindow(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "UpdateText", data::NOTES::def()),
          kind_(sub(session.globals().REPORTFILTER.str(), 1, 20))
    {
        buildControls();
        window().setWindowTitle(QStringLiteral("Update the Notes File"));
        setTitles({"Adding Text", "Changing Text", "Update the Notes File", "View Record"});
        // A kind with no icon of its own leaves the window's icon unchanged.
        const SavedTextKind kind = SavedTextKindOf(kind_);
        if (!kind.icon.empty())
            setIconImage(window(), kind.icon);
        setHistoryKey(fw::CtrlKeyCode + fw::ApostropheKeyCode);
        addHistoryField("NOTE:Description");
    }

protected:
    // The row is cleared and given its kind before the base starts, so nothing from an earlier row
    // gets into the new text. A change or view keeps the row the caller left.
    fw::Level init() override
    {
        if (session().thread().GLOBALREQUEST == data::InsertRecord) {
            data::Table<data::NOTES>& notes = session().access<data::NOTES>();
            notes.clear();
            notes.rec().Heading = kind_;
        }
        return UpdateForm::init();
    }

    // Never refuses, so an empty text can be saved. The number is fetched here and not in init(),
    // so a cancelled form asks for none. If the fetch answers other than 0, SortID keeps its value
    // and the save goes on.
    bool validate() override
    {
        autoFill_->remember();
        if (request() == data::InsertRecord) {
            std::int32_t sortId = 0;
            if (NextNoteSortID(session(), sortId) == 0)
                session().rec<data::NOTES>().SortID = sortId;
        }
        return true;
    }

    // The clipboard menu is attached to this form, so it is stopped while the base is still
    // running.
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
        auto* description = new QLineEdit(&frame);
        setEquate(*description, "NOTE:Description");
        description->setMaxLength(SavedTextDescriptionWidth);
        autoFill_ = std::make_unique<AutoEntryField>(*this, *description, "UpdateText");
        auto* text = new QPlainTextEdit(&frame);
        setEquate(*text, "NOTE:Note");
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Description"), description);
        form->addRow(QStringLiteral("Text"), text);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form, 1);
        layout->addLayout(buttons);
        frame.resize(460, 300);
        keys_.addException("?OK");
    }

    // A copy made at construction: a later change of the global by another procedure doesn't alter
    // the kind of this text.
    const std::string kind_;
    std::unique_ptr<AutoEntryField> autoFill_;
    KeyNavigationClass keys_{*this};
    ClipboardPopupAlert popup_{*this};
};

} // namespace

void UpdateText(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdateTextWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
