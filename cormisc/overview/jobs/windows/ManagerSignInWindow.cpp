// SuperName and ManagerName, "Provide ... Name": a superintendent or project manager picks the
// own name and types the password, then sees the own jobs. A user linked to an employee who holds
// the role is not asked: the list opens at once.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/ManagerSignIn.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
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
#include <vector>

namespace corlane::cormisc {

namespace manager_sign_in_window_detail {

// Establishes which superintendent or project manager is at work and opens that person's job list.
// The constructor finds out whether the user is linked to such an employee; open() then clears
// earlier selections, and ready() goes straight on for a linked user. Others pass through
// signIn(), which checks the chosen name and password. Both ways meet in choose(), which puts the
// person into the session globals, followed by succeed(), which runs the list and resets globals
// afterwards. The role given at construction decides titles, equates, globals and list.
class SignInWindow : public CormiscWindow {
public:
    SignInWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                 ManagerRole role)
        : CormiscWindow(session, environment, role == ManagerRole::Superintendent ? SuperNameName : ManagerNameName),
          registry_(registry), role_(role)
    {
        setOkControl({});
        setCancelControl("?CANCELBUTTON");
        // When this returns true, linked_ is the employee that ready() signs in. It runs before
        // the window is shown, because worksByItself(), open() and ready() all depend on direct_.
        direct_ = linkedRoleEmployee(session, role, linked_);
        buildWindow();
        onAccepted("?OKBUTTON", [this] { signIn(); });
        onAccepted("?CANCELBUTTON", [this] { close(data::RequestCancelled); });
    }

    // A linked user's sign-in needs nobody at the keys.
    bool worksByItself() const override { return direct_; }

protected:
    // Blanks the report filter and both selected names, so a choice from an earlier sign-in does
    // not carry over. Calling choose() before this would lose the name.
    void open() override
    {
        data::Globals& globals = session().globals();
        globals.REPORTFILTER = "";
        globals.SelectedSuperintendentName = "";
        globals.SelectedManagerName = "";
        // Paired with unregisterOverviewRoot() in kill(); the registered object is this window, so
        // it must be taken out again before the window is gone.
        registerOverviewRoot(*this);
        if (direct_)
            window().hide();
    }

    // The linked user's path: the same two steps as a successful signIn(), without the name and
    // password. succeed() also closes the window.
    void ready() override
    {
        if (!direct_)
            return;
        choose(linked_);
        succeed(); // no password is asked of a linked user
    }

    void kill() override
    {
        unregisterOverviewRoot(*this);
        CormiscWindow::kill();
    }

private:
    bool superintendent() const { return role_ == ManagerRole::Superintendent; }

    void buildWindow()
    {
        QDialog& frame = window();
        const data::Globals& globals = session().globals();
        // The title of the role comes from the globals, so it can differ by installation. With the
        // word "Foreman" the window is called "Provide Foreman Name" and the prompt reads
        // "Foreman".
        const std::string word =
            clip(superintendent() ? globals.GLO_SUPERINTENDENTTITLE.str() : globals.GLO_PROJECTMANAGERTITLE.str());
        frame.setWindowTitle(QString::fromStdString("Provide " + word + " Name"));
        auto* form = new QFormLayout;
        auto* prompt = new QLabel(QString::fromStdString(word), &frame);
        setEquate(*prompt, superintendent() ? "?SUPERINTENDENTPROMPT" : "?PROJECTMANAGERPROMPT");
        names_ = new QComboBox(&frame);
        setEquate(*names_, superintendent() ? "?SUPERNAME" : "?MANAGERNAME");
        // The blank row shifts the names by one against employees_. signIn() relies on that, so
        // employees_ must keep its order once the drop-down is filled.
        names_->addItem(QString(), 0);
        roleEmployees(session(), role_, employees_);
        for (const RoleEmployee& employee : employees_)
            names_->addItem(QString::fromStdString(employee.name), employee.id);
        form->addRow(prompt, names_);
        auto* passwordPrompt = new QLabel(QStringLiteral("Password"), &frame);
        setEquate(*passwordPrompt, "?PASSWORD:PROMPT");
        password_ = new QLineEdit(&frame);
        setEquate(*password_, "?ENTEREDPASSWORD");
        password_->setEchoMode(QLineEdit::Password);
        password_->setMaxLength(10);
        // Letters turn into capitals as they are typed.
        QObject::connect(password_, &QLineEdit::textEdited, password_, [edit = password_](const QString& typed) {
            // setText() moves the cursor to the end, so the position is saved and put back;
            // otherwise a letter typed in the middle would throw the cursor out of place.
            // setText() does not emit textEdited, so the handler does not call itself.
            const int at = edit->cursorPosition();
            edit->setText(typed.toUpper());
            edit->setCursorPosition(at);
        });
        form->addRow(passwordPrompt, password_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OKBUTTON", "OK", "", "");
        ok->setDefault(true); // F10 presses it
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCELBUTTON", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(340, 130);
    }

    // Sets name and id for the window's own role and leaves the other role's globals alone. It
    // must run before succeed(), which passes no employee to the list it opens.
    void choose(const RoleEmployee& employee)
    {
        data::Globals& globals = session().globals();
        if (superintendent()) {
            globals.SelectedSuperintendentName = employee.name;
            globals.SelectedSuperintendentID = employee.id;
        } else {
            globals.SelectedManagerName = employee.name;
            globals.SelectedManagerID = employee.id;
        }
    }

    void signIn()
    {
        const int at = names_->currentIndex();
        // Index 0 is the blank row and -1 means no selection; both send the user back to the names
        // before a password is looked at.
        if (at <= 0) {
            names_->setFocus();
            return;
        }
        // Undoes the shift of the blank row: drop-down row 3 is employees_[2].
        const RoleEmployee& employee = employees_[static_cast<std::size_t>(at - 1)];
        std::string typed = password_->text().toStdString();
        const bool matches = employeePasswordMatches(session(), employee.id, typed);
        // The local copy of the password is wiped right after the comparison and before the result
        // is tested, so both outcomes are covered.
        wipePassword(typed);
        if (!matches) {
            // The message box appears for a superintendent; a project manager just gets the focus
            // back in the password field. Either way the window stays open for another try.
            if (superintendent()) {
                Message refused;
                refused.text = "You must first enter a valid password";
                refused.caption = "Invalid Password";
                refused.icon = MessageIcon::Information;
                session().context().messages().ask(refused);
            }
            password_->setFocus();
            return;
        }
        choose(employee);
        succeed();
    }

    // Hides the sign-in, runs the list for the role and closes. The selection globals have to
    // stand while the list runs, so they are reset after the call returns, not before it.
    void succeed()
    {
        window().hide();
        data::Globals& globals = session().globals();
        if (superintendent()) {
            registry_.call(SuperBrowseJCHeaderName, session(), environment());
            globals.SelectedSuperintendentName = "";
        } else {
            globals.JobListLimited = 1;
            // While this is 1, the Limit Jobs window keeps its project manager check box disabled.
            // It goes back to 0 below, so that a job list opened later in another way is not bound
            // to a manager.
            globals.ManagerMode = 1;
            registry_.call(OVBrowseJCHeaderName, session(), environment());
            globals.SelectedManagerName = "";
            globals.ManagerMode = 0;
            globals.SelectedManagerID = 0;
        }
        close(data::RequestCompleted);
    }

    const fw::ProcedureRegistry& registry_;
    ManagerRole role_;
    bool direct_ = false;
    // Meaningful when direct_ is true; otherwise it is not read.
    RoleEmployee linked_;
    std::vector<RoleEmployee> employees_;
    // Both pointers are set in buildWindow() and belong to the dialog through their Qt parent, so
    // they are not deleted here.
    QComboBox* names_ = nullptr;
    QLineEdit* password_ = nullptr;
};

} // namespace manager_sign_in_window_detail

// Differs from ManagerName just in the role it passes, from which the window derives everything
// else.
void SuperName(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    manager_sign_in_window_detail::SignInWindow window(session, environment, registry, ManagerRole::Superintendent);
    window.run();
}

void ManagerName(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    manager_sign_in_window_detail::SignInWindow window(session, environment, registry, ManagerRole::ProjectManager);
    window.run();
}

} // namespace corlane::cormisc
