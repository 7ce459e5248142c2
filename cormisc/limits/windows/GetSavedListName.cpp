/*
 * Asks for a list name and passes it back in MOD_Response. init opens CRHEADER, so that the check
 * for a name already in use has its table when OK is pressed. OK leads to takeCompleted, which
 * writes the name after both of its tests have passed, and kill blanks MOD_Response unless the
 * window ended as completed.
 */
#include "cormisc/limits/windows/GetSavedListName.h"

#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/CRHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/limits/SavedLists.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

// Limits what can be typed, so a name has at most 40 characters before it is clipped.
constexpr int ListNameWidth = 40;

class SavedListNameWindow : public CormiscWindow {
public:
    SavedListNameWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "GetSavedListName")
    {
        buildControls();
        setOkControl("?OK");
        setCancelControl("?Cancel");
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        data::RelationManager headers(session(), data::CRHEADER::def());
        // A failed open is reported with its code and error text, and ends init with Notify in
        // place of Benign.
        if (const int code = headers.open(); code != 0) {
            session().errorHandler().tableError(data::CRHEADER::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // Trailing blanks go first, so a name typed as spaces counts as missing, and "Rent  " is
        // compared and stored as "Rent".
        const std::string name = clip(name_->text().toStdString());
        if (name.empty()) {
            tell("No Name Specified", "Please provide a name for this saved list.");
            return fw::Level::Notify;
        }
        // The test is made for the user in USERID, so two users may each have a list of the same
        // name.
        if (savedListNameTaken(session(), session().globals().USERID.str(), name)) {
            tell("Duplicate Name", "A list has already been saved with this name.|Please provide a different name.");
            return fw::Level::Notify;
        }
        // Set before the base completes the window, and left in place by kill as long as
        // response() is RequestCompleted.
        session().globals().MOD_Response = name;
        return WindowBase::takeCompleted();
    }

    void kill() override
    {
        // Cancel, or closing the window any other way, hands back no name.
        if (response() != data::RequestCompleted)
            session().globals().MOD_Response = "";
        WindowBase::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Saving a Report Limit List"));
        auto* prompt = new QLabel(QStringLiteral("Provide a Name for this Memorized List"), &frame);
        name_ = new QLineEdit(&frame);
        setEquate(*name_, "?MOD:Response");
        name_->setMaxLength(ListNameWidth);
        prompt->setBuddy(name_);
        auto* ok = new QPushButton(QStringLiteral("&OK"), &frame);
        setEquate(*ok, "?OK");
        ok->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
        setEquate(*cancel, "?Cancel");

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(name_);
        layout->addLayout(buttons);
        frame.resize(360, 110);
    }

    void tell(const char* caption, const char* text)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
    }

    // Owned by the dialog through its Qt parent.
    QLineEdit* name_ = nullptr;
};

} // namespace

void GetSavedListName(data::Session& session, fw::WindowEnvironment& environment)
{
    SavedListNameWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
