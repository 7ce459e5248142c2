// LimitJobOverview, "Limit Jobs": the user's limits of the job cost overview list, edited in the
// JCLIMITS buffer and written back with OK: one superintendent, one project manager, the job
// statuses shown, a range or a list of jobs, and one department.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/JobSearch.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace limit_job_overview_detail {

// Lets the user edit one JCLIMITS row in a dialog and stores it on OK. The constructor copies the
// session's JCLIMITS record into row_, open() moves the copy into the controls, and from then on
// the controls hold the working state: enabling, name lookups and job searches read them, not
// row_. OK gathers them with take() and updates the table in save(); Cancel closes without either.
// Pickers run through the procedure registry by name and hand their results back in session
// globals, thread fields or record buffers.
struct LimitEmployee {
    std::uint32_t id = 0;
    std::string name;
};

// The active and inactive employees who hold the role, by name.
std::vector<LimitEmployee> limitRoleEmployees(data::Session& session, const char* role)
{
    using namespace data::filter;
    std::vector<LimitEmployee> employees;
    data::View view(session, data::PREMP::def());
    view.setOrder(data::PREMP::KeyEmployeeName);
    view.setFilter(field(data::PREMP::def(), role) == 1);
    // A reference into the session's PREMP buffer, not a copy: after each successful next() it
    // shows the row just read, so the loop copies id and name out before moving on.
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    int code = view.open();
    // A failed open() skips the loop and a non-zero next() ends it, whether by end of data or by
    // error. The caller then gets the employees read so far, possibly none.
    while (code == 0 && (code = view.next()) == 0)
        employees.push_back({employee.EmployeeID, corlane::clip(employee.FullName.str())});
    view.close();
    return employees;
}

// The dialog and its rules. Its controls are found by equate string, so an equate given in
// buildWindow() must match the one used in the handlers, fill(), enableControls() and take().
class LimitJobOverviewWindow : public CormiscWindow {
public:
    // The JCLIMITS record must already hold the row to edit when the window is constructed,
    // because row_ is copied from it here and is not read again from the table.
    LimitJobOverviewWindow(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, LimitJobOverviewName), registry_(registry),
          row_(session.rec<data::JCLIMITS>())
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        onAccepted("?CLOSE", [this] { save(); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?JCL:SELECTSUPERVISOR", [this] { enableControls(); });
        onAccepted("?JCL:SELECTMANAGER", [this] { enableControls(); });
        onAccepted("?JCL:SELECTEDREF", [this] { enableControls(); });
        // The three radio buttons share one handler, since enableControls() asks for the current
        // choice itself and does not need to know which button was pressed.
        for (const char* radio : {"?JCL:SELECTEDJOBS:0", "?JCL:SELECTEDJOBS:1", "?JCL:SELECTEDJOBS:2"})
            onAccepted(radio, [this] { enableControls(); });
        onAccepted("?JCL:JOBFROM", [this] { searchJob("?JCL:JOBFROM"); });
        onAccepted("?JCL:JOBTO", [this] { searchJob("?JCL:JOBTO"); });
        // The field and its lookup button share one method. The flag tells them apart: leaving the
        // field opens the picker for an unknown number, the button opens it for a known one too.
        onAccepted("?JCL:REFFROM", [this] { checkDepartment(false); });
        onAccepted("?CALLLOOKUP:3", [this] { checkDepartment(true); });
        onAccepted("?CALLLOOKUP", [this] { lookUpJob("?JCL:JOBFROM"); });
        onAccepted("?CALLLOOKUP:2", [this] { lookUpJob("?JCL:JOBTO"); });
        onAccepted("?EDITJOBLIST", [this] { editJobList(); });
    }

protected:
    void open() override
    {
        // fill() has to come first: the two calls after it read the check boxes, radio buttons and
        // entry fields, which are still empty until then.
        fill();
        enableControls();
        showNames();
    }

private:
    QCheckBox* check(QWidget& parent, const char* equate, const char* text)
    {
        auto* box = new QCheckBox(QString::fromUtf8(text), &parent);
        setEquate(*box, equate);
        return box;
    }
    QLineEdit* entry(QWidget& parent, const char* equate, int width)
    {
        auto* edit = new QLineEdit(&parent);
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        return edit;
    }
    QLabel* label(QWidget& parent, const char* equate)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        return shown;
    }
    // A drop-down of the employees with the role. Row 0 is blank with id 0 and stands for nobody;
    // the other rows carry the employee id as item data, which choose() searches and take()
    // stores, so two employees of the same name stay distinct.
    QComboBox* employees(QWidget& parent, const char* equate, const char* role)
    {
        auto* list = new QComboBox(&parent);
        setEquate(*list, equate);
        list->addItem(QString(), 0);
        for (const LimitEmployee& employee : limitRoleEmployees(session(), role))
            list->addItem(QString::fromStdString(employee.name), employee.id);
        return list;
    }

    // Creates the controls and gives them their equates; values and enabling come later, from
    // open(). The widgets are owned by their Qt parents, so nothing here is deleted by hand.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Limit Jobs"));
        auto* managers = new QGroupBox(QStringLiteral("  Project Managers"), &frame);
        setEquate(*managers, "?GROUP1");
        auto* managerGrid = new QGridLayout(managers);
        managerGrid->addWidget(check(*managers, "?JCL:SELECTSUPERVISOR", "Limit to Specific Superintendent"), 0, 0);
        managerGrid->addWidget(employees(*managers, "?JCL:SUPERVISOR", "Superintendent"), 0, 1);
        managerGrid->addWidget(check(*managers, "?JCL:SELECTMANAGER", "Limit to Specific Project Manager"), 1, 0);
        managerGrid->addWidget(employees(*managers, "?JCL:MANAGER", "ProjectManager"), 1, 1);

        auto* status = new QGroupBox(QStringLiteral("  Job Status"), &frame);
        setEquate(*status, "?GROUP4");
        auto* statusLayout = new QVBoxLayout(status);
        statusLayout->addWidget(check(*status, "?JCL:TYPEE", "Display Inactive Jobs"));
        statusLayout->addWidget(check(*status, "?JCL:TYPEG", "Display Active Jobs"));
        statusLayout->addWidget(check(*status, "?JCL:TYPEB", "Display Closed Jobs"));

        auto* jobs = new QGroupBox(QStringLiteral("  Jobs"), &frame);
        setEquate(*jobs, "?GROUP2");
        auto* jobGrid = new QGridLayout(jobs);
        // The group makes the three choices exclusive. Its ids 0, 1 and 2 equal the digit at the
        // end of each equate and the value kept in SELECTEDJOBS.
        auto* selection = new QButtonGroup(jobs);
        const char* choices[][2] = {{"?JCL:SELECTEDJOBS:0", "All Jobs"},
                                    {"?JCL:SELECTEDJOBS:1", "Range of Jobs"},
                                    {"?JCL:SELECTEDJOBS:2", "List"}};
        int id = 0;
        for (const auto& [equate, text] : choices) {
            auto* radio = new QRadioButton(QString::fromUtf8(text), jobs);
            setEquate(*radio, equate);
            selection->addButton(radio, id);
            // The id doubles as the grid row: "All Jobs" lands in row 0, "Range of Jobs" in row 1
            // and "List" in row 2. The increment must stay after addButton(), which needs the same
            // number.
            jobGrid->addWidget(radio, id++, 0);
        }
        auto* fromPrompt = new QLabel(QStringLiteral("From"), jobs);
        setEquate(*fromPrompt, "?JOBFROM:PROMPT");
        auto* toPrompt = new QLabel(QStringLiteral("To"), jobs);
        setEquate(*toPrompt, "?JOBTO:PROMPT");
        jobGrid->addWidget(fromPrompt, 0, 1);
        jobGrid->addWidget(entry(*jobs, "?JCL:JOBFROM", 10), 0, 2);
        jobGrid->addWidget(makeButton(*jobs, "?CALLLOOKUP", "...", "Select a job", ""), 0, 3);
        jobGrid->addWidget(label(*jobs, "?JOBFROMDESC"), 0, 4);
        jobGrid->addWidget(toPrompt, 1, 1);
        jobGrid->addWidget(entry(*jobs, "?JCL:JOBTO", 10), 1, 2);
        jobGrid->addWidget(makeButton(*jobs, "?CALLLOOKUP:2", "...", "Select a job", ""), 1, 3);
        jobGrid->addWidget(label(*jobs, "?JOBTODESC"), 1, 4);
        jobGrid->addWidget(makeButton(*jobs, "?EDITJOBLIST", "Edit Job List", "", ""), 2, 2);

        auto* department = new QGroupBox(QStringLiteral("  Departments"), &frame);
        setEquate(*department, "?DEPARTMENTGROUP");
        auto* departmentLayout = new QHBoxLayout(department);
        departmentLayout->addWidget(check(*department, "?JCL:SELECTEDREF", "Limit to Specific Department"));
        departmentLayout->addWidget(entry(*department, "?JCL:REFFROM", 6));
        departmentLayout->addWidget(makeButton(*department, "?CALLLOOKUP:3", "...", "Select a department", ""));
        departmentLayout->addWidget(label(*department, "?DEPARTMENTDESC"), 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?CLOSE", "OK", "", "");
        ok->setDefault(true); // F10 presses it
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(managers);
        layout->addWidget(status);
        layout->addWidget(jobs);
        layout->addWidget(department);
        layout->addLayout(buttons);
        frame.resize(560, 430);
    }

    // Selects the row with the given employee id. An id that is not listed, for instance of an
    // employee who no longer holds the role, makes findData() return -1 and falls back to the
    // blank row 0; OK then stores id 0 and an empty name.
    static void choose(QComboBox& list, std::uint32_t id)
    {
        const int at = list.findData(id);
        list.setCurrentIndex(at < 0 ? 0 : at);
    }

    void fill()
    {
        control<QCheckBox>("?JCL:SELECTSUPERVISOR")->setChecked(row_.SELECTSUPERVISOR != 0);
        choose(*control<QComboBox>("?JCL:SUPERVISOR"), row_.SUPERVISORID);
        control<QCheckBox>("?JCL:SELECTMANAGER")->setChecked(row_.SELECTMANAGER != 0);
        choose(*control<QComboBox>("?JCL:MANAGER"), row_.MANAGERID);
        control<QCheckBox>("?JCL:TYPEE")->setChecked(row_.TYPEE != 0);
        control<QCheckBox>("?JCL:TYPEG")->setChecked(row_.TYPEG != 0);
        control<QCheckBox>("?JCL:TYPEB")->setChecked(row_.TYPEB != 0);
        // The stored number is turned into an equate, so it must name an existing radio button: 2
        // gives "?JCL:SELECTEDJOBS:2", while a value such as 5 is treated as 0, all jobs.
        const std::string radio = "?JCL:SELECTEDJOBS:" + std::to_string(row_.SELECTEDJOBS <= 2 ? row_.SELECTEDJOBS : 0);
        control<QRadioButton>(radio)->setChecked(true);
        control<QLineEdit>("?JCL:JOBFROM")->setText(QString::fromStdString(clip(row_.JobFrom.str())));
        control<QLineEdit>("?JCL:JOBTO")->setText(QString::fromStdString(clip(row_.JobTo.str())));
        control<QCheckBox>("?JCL:SELECTEDREF")->setChecked(row_.SELECTEDREF != 0);
        // Zero means no department and is shown as an empty field. take() turns the empty field
        // back into 0, so the value survives a round trip.
        control<QLineEdit>("?JCL:REFFROM")
            ->setText(row_.REFFROM == 0 ? QString() : QString::number(row_.REFFROM));
    }

    // Reads the choice from the radio buttons rather than row_, which keeps the old value until
    // OK. With none checked it answers 0, all jobs.
    int selectedJobs() const
    {
        for (int choice = 0; choice <= 2; ++choice)
            if (control<QRadioButton>("?JCL:SELECTEDJOBS:" + std::to_string(choice))->isChecked())
                return choice;
        return 0;
    }

    // Recomputes the enabled state of the dependent controls from the current checks, so it can
    // run at any time and in any order of clicks. Disabling a control leaves its content alone: a
    // superintendent picked before the check was removed is still stored by take(), with
    // SELECTSUPERVISOR 0 beside it.
    void enableControls()
    {
        control("?JCL:SUPERVISOR")->setEnabled(control<QCheckBox>("?JCL:SELECTSUPERVISOR")->isChecked());
        control("?JCL:MANAGER")->setEnabled(control<QCheckBox>("?JCL:SELECTMANAGER")->isChecked());
        // In project-manager mode the list's manager is fixed.
        control("?JCL:SELECTMANAGER")->setEnabled(session().globals().ManagerMode != 1);
        const int jobs = selectedJobs();
        for (const char* equate :
             {"?JOBFROM:PROMPT", "?JCL:JOBFROM", "?JOBFROMDESC", "?JCL:JOBTO", "?JOBTO:PROMPT", "?JOBTODESC"})
            control(equate)->setEnabled(jobs == 1);
        control("?EDITJOBLIST")->setEnabled(jobs == 2);
        const bool departments = companyUsesDepartments();
        control("?JCL:SELECTEDREF")->setEnabled(departments);
        // Both conditions are needed, because a row saved with SELECTEDREF set can be opened in a
        // company that does not use departments; the check box is then ticked but disabled, and
        // the field must be disabled too.
        const bool department = departments && control<QCheckBox>("?JCL:SELECTEDREF")->isChecked();
        control("?JCL:REFFROM")->setEnabled(department);
        control("?CALLLOOKUP:3")->setEnabled(department);
        control("?CALLLOOKUP")->setEnabled(jobs == 1);
        control("?CALLLOOKUP:2")->setEnabled(jobs == 1);
        control("?DEPARTMENTDESC")->setEnabled(department);
    }

    // A non-zero result from ReadSystemsRecord() counts as no departments. The order of the test
    // matters: the SYSTEMS buffer is looked at after a successful read, never after a failed one.
    bool companyUsesDepartments()
    {
        return ReadSystemsRecord(session()) == 0 && session().rec<data::SYSTEMS>().UseDepartments == 1;
    }

    // The name of the job with this id, or an empty string for a blank or unknown id. The blank
    // test stands before the fetch, so an empty field causes no lookup.
    std::string jobName(const QString& id)
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = id.trimmed().toStdString();
        return !id.trimmed().isEmpty() && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 ? clip(jobs.rec().JobName.str())
                                                                                        : std::string();
    }

    // Refreshes the three descriptions from the text now in the fields, so a method that changes a
    // field must call this afterwards. A failed lookup blanks its label, which keeps the name of
    // the previous job or department from standing beside a new id.
    void showNames()
    {
        control<QLabel>("?JOBFROMDESC")
            ->setText(QString::fromStdString(jobName(control<QLineEdit>("?JCL:JOBFROM")->text())));
        control<QLabel>("?JOBTODESC")->setText(QString::fromStdString(jobName(control<QLineEdit>("?JCL:JOBTO")->text())));
        data::Table<data::GLDEP>& departments = readyTable<data::GLDEP>(session());
        departments.clear();
        departments.rec().DepartmentID = control<QLineEdit>("?JCL:REFFROM")->text().trimmed().toStdString();
        control<QLabel>("?DEPARTMENTDESC")
            ->setText(departments.tryFetch(data::GLDEP::KeyDepartmentID) == 0
                          ? QString::fromStdString(clip(departments.rec().Description.str()))
                          : QString());
    }

    // An exact lookup by key. The id is used as given, so callers trim or pad it first.
    bool jobExists(const std::string& id)
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = id;
        return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    }

    // A typed id that names no job: the jobs whose id begins with it or whose name holds it, one
    // picked when there are several; an id still short is filled with zeros, and one that still
    // names no job is chosen in the job picker.
    void searchJob(const char* equate)
    {
        auto* field = control<QLineEdit>(equate);
        std::string id = field->text().trimmed().toStdString();
        // An empty field and an id that exists skip the search and go straight to showNames(),
        // which clears or updates the description.
        if (!id.empty() && !jobExists(id)) {
            data::Globals& globals = session().globals();
            // The search queue is filled on first need and reused by later searches while it has
            // entries. The registry is asked first, so a program without the fill procedure
            // searches an empty queue.
            if (globals.JOBSEARCHQ.entries().empty() && registry_.find("FILLJOBSEARCHQ") != nullptr)
                registry_.call("FILLJOBSEARCHQ", session(), environment());
            const std::vector<std::string> lines = jobSearchLines(globals.JOBSEARCHQ, id);
            // RXQUEUE is shared, so it is emptied before the matches go in; otherwise lines of an
            // earlier search would be offered along with them.
            globals.RXQUEUE.free();
            for (const std::string& line : lines) {
                globals.RXQUEUE.buffer.line = line;
                globals.RXQUEUE.add();
            }
            // Several matches are put to the user, and the chosen line is read from the queue's
            // buffer. One match is taken without asking. With no match, or several but no
            // SELECTJOBBYNAME registered, id remains what was typed and goes on to the padding.
            if (lines.size() > 1 && registry_.find("SELECTJOBBYNAME") != nullptr) {
                registry_.call("SELECTJOBBYNAME", session(), environment());
                id = jobIdOfSearchLine(globals.RXQUEUE.buffer.line.str(), globals.JOBIDLEN);
            } else if (lines.size() == 1) {
                id = jobIdOfSearchLine(lines.front(), globals.JOBIDLEN);
            }
            // No id came out of the chosen line: the field keeps the typed text and gets the
            // focus, and the descriptions are not refreshed.
            if (id.empty()) {
                field->setFocus();
                return;
            }
            id = padJobId(id, globals.JOBIDLEN);
            // Padding may have changed the id, so it is looked up again before the job picker is
            // opened.
            if (!jobExists(id))
                id = pickJob(id);
            // The field has to be set before showNames(), which takes the id from it.
            field->setText(QString::fromStdString(id));
        }
        showNames();
    }

    // The job picker for selection; the picked job, or the typed id with the focus back on it.
    std::string pickJob(const std::string& typed)
    {
        if (request() == data::ViewRecord || registry_.find("BROWSEJCHEADER") == nullptr)
            return typed;
        // The request tells the browse to select a record. It is set right before the call, and
        // the answer comes back in GLOBALRESPONSE and, when completed, in the session's JCHEADER
        // record.
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_.call("BROWSEJCHEADER", session(), environment());
        if (session().thread().GLOBALRESPONSE == data::RequestCompleted)
            return clip(session().rec<data::JCHEADER>().JobID.str());
        return typed;
    }

    // The job picker from a lookup button, starting at the field's id.
    void lookUpJob(const char* equate)
    {
        auto* field = control<QLineEdit>(equate);
        // The record is cleared and given the field's id before pickJob() runs, as the browse
        // receives no id as an argument.
        readyTable<data::JCHEADER>(session()).clear();
        session().rec<data::JCHEADER>().JobID = field->text().trimmed().toStdString();
        field->setText(QString::fromStdString(pickJob(field->text().trimmed().toStdString())));
        showNames();
    }

    // A department that is not one of the company's opens the department picker; the picker's
    // choice replaces it, a cancelled picker leaves the focus in the field.
    void checkDepartment(bool lookup)
    {
        auto* field = control<QLineEdit>("?JCL:REFFROM");
        const std::string id = field->text().trimmed().toStdString();
        data::Table<data::GLDEP>& departments = readyTable<data::GLDEP>(session());
        departments.clear();
        departments.rec().DepartmentID = id;
        // An empty field is not known, yet it does not open the picker by itself either: the next
        // test also wants a non-zero number. So "12" without a department record opens it, while
        // "", "0" and "abc" all convert to 0 and do so just through the lookup button.
        const bool known = !id.empty() && departments.tryFetch(data::GLDEP::KeyDepartmentID) == 0;
        if ((lookup || (!known && field->text().trimmed().toUInt() != 0)) && request() != data::ViewRecord &&
            registry_.find("BROWSEGLDEP") != nullptr) {
            session().thread().GLOBALREQUEST = data::SelectRecord;
            registry_.call("BROWSEGLDEP", session(), environment());
            if (session().thread().GLOBALRESPONSE == data::RequestCompleted)
                field->setText(QString::number(QString::fromStdString(
                                                   clip(session().rec<data::GLDEP>().DepartmentID.str()))
                                                   .toUInt()));
            else
                field->setFocus();
        }
        showNames();
    }

    // Opens the editor for the job list that choice 2 refers to. It is told what to work on
    // through JOBFIELD and REPORTFILTER, which must be set before the call. The list itself is not
    // among the values take() gathers.
    void editJobList()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = "JCLimits";
        globals.REPORTFILTER = "JobID";
        if (registry_.find("UpdateLimList") != nullptr)
            registry_.call("UpdateLimList", session(), environment());
    }

    // Moves the controls into row_. Fields of the record that are not set here keep the values
    // copied by the constructor, which is why row_ is a whole record and not just the edited
    // values.
    void take()
    {
        auto* supervisor = control<QComboBox>("?JCL:SUPERVISOR");
        auto* manager = control<QComboBox>("?JCL:MANAGER");
        row_.SELECTSUPERVISOR = control<QCheckBox>("?JCL:SELECTSUPERVISOR")->isChecked() ? 1 : 0;
        // Name and id are taken from the same row of the drop-down and so belong together; the
        // blank row gives an empty name and id 0.
        row_.SUPERVISOR = supervisor->currentText().toStdString();
        row_.SUPERVISORID = supervisor->currentData().toUInt();
        row_.SELECTMANAGER = control<QCheckBox>("?JCL:SELECTMANAGER")->isChecked() ? 1 : 0;
        row_.MANAGER = manager->currentText().toStdString();
        row_.MANAGERID = manager->currentData().toUInt();
        row_.TYPEE = control<QCheckBox>("?JCL:TYPEE")->isChecked() ? 1 : 0;
        row_.TYPEG = control<QCheckBox>("?JCL:TYPEG")->isChecked() ? 1 : 0;
        row_.TYPEB = control<QCheckBox>("?JCL:TYPEB")->isChecked() ? 1 : 0;
        row_.SELECTEDJOBS = static_cast<std::uint8_t>(selectedJobs());
        row_.JobFrom = control<QLineEdit>("?JCL:JOBFROM")->text().trimmed().toStdString();
        row_.JobTo = control<QLineEdit>("?JCL:JOBTO")->text().trimmed().toStdString();
        row_.SELECTEDREF = control<QCheckBox>("?JCL:SELECTEDREF")->isChecked() ? 1 : 0;
        // Text that is not a plain number converts to 0, which fill() shows as an empty field next
        // time.
        row_.REFFROM = control<QLineEdit>("?JCL:REFFROM")->text().trimmed().toUInt();
    }

    void save()
    {
        take();
        data::Table<data::JCLIMITS>& limits = readyTable<data::JCLIMITS>(session());
        // The whole record is assigned, not single fields, so whatever the JCLIMITS buffer has
        // held since the window was constructed is replaced by the edited copy before the update.
        limits.rec() = row_;
        if (limits.tryUpdate() != 0) {
            Message failed;
            failed.text = session().errorText() + " Saving JCLimits";
            failed.icon = MessageIcon::Exclamation;
            session().context().messages().ask(failed);
        }
        close(data::RequestCompleted);
    }

    // Held by reference: the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    // The working copy. Edits stay out of the session's JCLIMITS buffer until save() assigns it.
    data::JCLIMITS::Record row_;
};

} // namespace limit_job_overview_detail

// Runs the window on the JCLIMITS row the session holds at the time of the call, so the caller
// loads that row first. The window is a local object and ends with this call.
void LimitJobOverview(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    limit_job_overview_detail::LimitJobOverviewWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
