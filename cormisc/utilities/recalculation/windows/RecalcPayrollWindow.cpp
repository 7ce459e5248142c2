/*
 * Lets the user rebuild payroll totals for a range of years and employees, or for the defaults in
 * a silent call. buildControls makes the widgets and leaves their pointers in PayrollControls,
 * which the entry point owns and the callback reads through optionsOf when the work starts. The
 * employee fields share the session's PREMP record with the picker: an id goes in as the key, and
 * the name or the chosen id comes out. The run's end code decides whether the window stays open
 * for a corrected year or goes on to the tax table refresh and closes.
 */
#include "cormisc/utilities/recalculation/windows/RecalcPayrollWindow.h"

#include "areas/corpr/RefreshFedTaxTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVariant>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

// The window's own controls, between the explanation and the progress bar.
struct PayrollControls {
    // All the pointers are null until buildControls has run. The widgets belong to their Qt
    // parents, so nothing is deleted through this struct.
    QCheckBox* selectedYears = nullptr;
    QGroupBox* dateGroup = nullptr;
    QLineEdit* yearFrom = nullptr;
    QLineEdit* yearTo = nullptr;
    QCheckBox* selectedEmployees = nullptr;
    QGroupBox* employeeGroup = nullptr;
    QLineEdit* employeeFrom = nullptr;
    QLineEdit* employeeTo = nullptr;
    QPushButton* lookupFrom = nullptr;
    QPushButton* lookupTo = nullptr;
    QLabel* employeeFromName = nullptr;
    QLabel* employeeToName = nullptr;
    QCheckBox* overwrite = nullptr;
    // Only this one of the two quarter buttons is kept: when it is not checked, the quarter goes
    // by check date.
    QRadioButton* byFiscalPeriod = nullptr;
    QCheckBox* recalculateDetail = nullptr;
    QCheckBox* fixStateWithholding = nullptr;
};

// Limits the length but not the kind of character, so the readers of these fields must expect text
// that is not a number. The width leaves four characters to spare: 6 digits give a field 10
// average characters wide.
QLineEdit* entry(UtilityWindow& window, QWidget& parent, const char* equate, int digits)
{
    auto* field = new QLineEdit(&parent);
    field->setMaxLength(digits);
    field->setMaximumWidth(field->fontMetrics().averageCharWidth() * (digits + 4));
    window.setEquate(*field, equate);
    return field;
}

// Must run before the employee fields are wired and before the window runs, as both use the
// pointers it fills in c.
void buildControls(UtilityWindow& window, PayrollControls& c, int currentYear)
{
    QWidget& frame = window.window();
    c.selectedYears = new QCheckBox(QStringLiteral("Select Date Range"), &frame);
    window.setEquate(*c.selectedYears, "?SELECTEDYEARS");
    c.dateGroup = new QGroupBox(QStringLiteral("Date Range"), &frame);
    window.setEquate(*c.dateGroup, "?DATEGROUP");
    auto* dates = new QFormLayout(c.dateGroup);
    c.yearFrom = entry(window, *c.dateGroup, "?RECALCYEARFROM", 4);
    c.yearTo = entry(window, *c.dateGroup, "?RECALCYEARTO", 4);
    c.yearFrom->setText(QStringLiteral("1980"));
    c.yearTo->setText(QString::number(currentYear));
    dates->addRow(QStringLiteral("From"), c.yearFrom);
    dates->addRow(QStringLiteral("To"), c.yearTo);

    c.selectedEmployees = new QCheckBox(QStringLiteral("Select Employees"), &frame);
    window.setEquate(*c.selectedEmployees, "?LOC:SELECTEDEMPLOYEES");
    c.employeeGroup = new QGroupBox(QStringLiteral("Employees"), &frame);
    window.setEquate(*c.employeeGroup, "?EMPGROUP");
    auto* employees = new QFormLayout(c.employeeGroup);
    c.employeeFrom = entry(window, *c.employeeGroup, "?LOC:EMPLOYEEFROM", 6);
    c.employeeTo = entry(window, *c.employeeGroup, "?LOC:EMPLOYEETO", 6);
    c.employeeFromName = new QLabel(c.employeeGroup);
    window.setEquate(*c.employeeFromName, "?LOC:EMPFROMNAME");
    c.employeeToName = new QLabel(c.employeeGroup);
    window.setEquate(*c.employeeToName, "?LOC:EMPTONAME");
    // Does two things at once: it returns the line for the form and stores the new button through
    // the lookup reference, which is how lookupFrom and lookupTo get their values.
    const auto idWithLookup = [&](QLineEdit* id, QPushButton*& lookup, const char* equate) {
        auto* line = new QHBoxLayout;
        lookup = new QPushButton(QStringLiteral("..."), c.employeeGroup);
        lookup->setFixedWidth(lookup->fontMetrics().averageCharWidth() * 5);
        window.setEquate(*lookup, equate);
        line->addWidget(id);
        line->addWidget(lookup);
        line->addStretch();
        return line;
    };
    employees->addRow(QStringLiteral("From"), idWithLookup(c.employeeFrom, c.lookupFrom, "?CALLLOOKUP"));
    employees->addRow(QString(), c.employeeFromName);
    employees->addRow(QStringLiteral("To"), idWithLookup(c.employeeTo, c.lookupTo, "?CALLLOOKUP:2"));
    employees->addRow(QString(), c.employeeToName);

    auto* options = new QGroupBox(QStringLiteral("Options"), &frame);
    window.setEquate(*options, "?GROUP1");
    auto* optionLines = new QVBoxLayout(options);
    c.overwrite = new QCheckBox(QStringLiteral("Overwrite User-Supplied Totals"), options);
    window.setEquate(*c.overwrite, "?RESETUSERSUPPLIEDFIGURES");
    auto* byCheckDate = new QRadioButton(QStringLiteral("Payroll Quarter Determined by Check Date"), options);
    window.setEquate(*byCheckDate, "?QUARTERMETHOD:Radio1");
    // Radio buttons with the same parent exclude each other in Qt, so checking the other one
    // clears this one without a button group. One of the two is thus checked from the start.
    byCheckDate->setChecked(true);
    c.byFiscalPeriod = new QRadioButton(QStringLiteral("Payroll Quarter Determined by Fiscal Period Paid"), options);
    window.setEquate(*c.byFiscalPeriod, "?QUARTERMETHOD:Radio2");
    c.recalculateDetail = new QCheckBox(QStringLiteral("Recalculate Detail Amounts"), options);
    window.setEquate(*c.recalculateDetail, "?LOC:RECALCPRDETAIL");
    c.fixStateWithholding = new QCheckBox(QStringLiteral("Fix State Withholding Amounts"), options);
    window.setEquate(*c.fixStateWithholding, "?LOC:FIXSTATEWITHHOLDING");
    optionLines->addWidget(c.overwrite);
    optionLines->addWidget(byCheckDate);
    optionLines->addWidget(c.byFiscalPeriod);
    optionLines->addWidget(c.recalculateDetail);
    optionLines->addWidget(c.fixStateWithholding);

    window.extras().addWidget(c.selectedYears);
    window.extras().addWidget(c.dateGroup);
    window.extras().addWidget(c.selectedEmployees);
    window.extras().addWidget(c.employeeGroup);
    window.extras().addWidget(options);
    // The toggled signal comes only with a change, so the groups have to be disabled here to match
    // the boxes, which start unticked.
    c.dateGroup->setEnabled(false);
    c.employeeGroup->setEnabled(false);
    QObject::connect(c.selectedYears, &QCheckBox::toggled, c.dateGroup, &QWidget::setEnabled);
    QObject::connect(c.selectedEmployees, &QCheckBox::toggled, c.employeeGroup, &QWidget::setEnabled);
}

// The employee of the id typed, read into the PREMP buffer; false when there is none.
bool readEmployee(data::Session& session, const QLineEdit& id)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    // A table that cannot be opened counts as no employee found.
    if (employees.open() != 0)
        return false;
    employees.clear();
    // Text that is empty or not a number becomes 0 here, as toUInt() reports no failure in its
    // value.
    employees.rec().EmployeeID = id.text().toUInt();
    return employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
}

// The employee's name, cut to 30 characters.
void showEmployeeName(data::Session& session, const QLineEdit& id, QLabel& name)
{
    // The name is taken from the record that this fetch has just filled, so the two must stay
    // together. When nothing is found the label is emptied, and no earlier name stays beside a
    // different id.
    const bool found = readEmployee(session, id);
    name.setText(found ? QString::fromStdString(std::string(session.rec<data::PREMP>().FullName.clip()).substr(0, 30))
                       : QString());
}

// The payroll library's employee picker, opened on the id typed; a chosen employee's id goes
// into the field. Answers whether one was chosen.
bool lookUpEmployee(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                    QLineEdit& id)
{
    // The record is cleared first, so the picker gets the typed id and nothing from an earlier
    // fetch. It gets 0 when the field holds no number.
    session.access<data::PREMP>().clear();
    session.rec<data::PREMP>().EmployeeID = id.text().toUInt();
    // Tells the picker that it is called to choose a record, and has to be set before the call.
    session.thread().GLOBALREQUEST = data::SelectRecord;
    registry.call("BROWSEPREMP", session, environment);
    // Without a completed request the field is left alone, whatever the picker left in the record.
    if (session.thread().GLOBALRESPONSE != data::RequestCompleted)
        return false;
    id.setText(QString::number(session.rec<data::PREMP>().EmployeeID));
    return true;
}

// Leaving an id: its employee's name is shown; an id that no employee has opens the picker,
// and a cancelled pick puts the focus back on the id. An id left as it was accepted (the focus
// leaving again after a cancelled pick, the window closing) opens nothing again.
void acceptEmployeeId(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                      QLineEdit& id, QLabel& name)
{
    // Name of the Qt property that keeps the last accepted text on the field itself, so that each
    // of the two fields remembers its own.
    static constexpr const char* acceptedText = "acceptedText";
    // Before the first acceptance the property is unset and reads as an empty string, so leaving
    // an untouched empty field does nothing.
    if (id.property(acceptedText).toString() == id.text())
        return;
    // The tests run from left to right and stop early. An id of 0 looks up nothing; a known id
    // stops after readEmployee; only an unknown one opens the picker. If 57 has no employee and
    // the pick is cancelled, the focus returns to the field, and "57" is then stored as accepted,
    // so leaving it again opens no second picker.
    if (id.text().toUInt() != 0 && !readEmployee(session, id) && !lookUpEmployee(session, environment, registry, id))
        id.setFocus();
    // Reads the text anew, because a successful pick has replaced it. Storing the text as first
    // typed would make the picked id look like a fresh entry.
    id.setProperty(acceptedText, id.text());
    showEmployeeName(session, id, name);
}

// A silent call returns before any control is read, so apart from autoRun it gets the defaults of
// RecalcPayrollOptions.
RecalcPayrollOptions optionsOf(const PayrollControls& c, bool silent)
{
    RecalcPayrollOptions options;
    if (silent) {
        options.autoRun = true; // the current year, every employee, by check date, overrides kept
        return options;
    }
    // Years and employee ids are read even when their boxes are off, and the two flags go with
    // them. A field without a number gives 0.
    options.selectedYears = c.selectedYears->isChecked();
    options.yearFrom = c.yearFrom->text().toInt();
    options.yearTo = c.yearTo->text().toInt();
    options.selectedEmployees = c.selectedEmployees->isChecked();
    options.employeeFrom = c.employeeFrom->text().toUInt();
    options.employeeTo = c.employeeTo->text().toUInt();
    options.overwriteUserFigures = c.overwrite->isChecked();
    options.byFiscalPeriod = c.byFiscalPeriod->isChecked();
    options.recalculateDetail = c.recalculateDetail->isChecked();
    options.fixStateWithholding = c.fixStateWithholding->isChecked();
    return options;
}

} // namespace

int RecalcPayroll(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UtilitySetup setup;
    setup.procedure = "RecalcPayroll";
    setup.title = "Recalculate Year to Date Figures";
    setup.prompt = "This utility will recalculate the Quarter to Date and Year to Date totals for all employees or a "
                   "range of employees.";
    setup.question = RecalcPayrollQuestion;
    setup.silentCall = SilentCall::PressesProceed;
    setup.keepsPlacement = true;
    PayrollControls controls;
    // Filled once the window exists, because the callback has to ask the window how it was called
    // and cannot name it while it is being built.
    UtilityWindow* shown = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        const bool silent = shown->silentlyCalled();
        // The options are taken at this point and not earlier, so they hold what the user entered
        // up to the start of the work.
        RecalcPayrollRun run(session, optionsOf(controls, silent));
        run.progress().setListener(listener);
        const RecalcPayrollEnd end = run.run();
        // A year range that the run turns down keeps the window open with the focus on the To
        // year. It returns ahead of the tax table refresh, so a corrected second try starts from
        // the same state.
        if (end == RecalcPayrollEnd::YearRange) {
            controls.yearTo->setFocus();
            return false;
        }
        // Reached for every end but YearRange, in silent calls too. The notice below is narrower:
        // it needs Done and a window the user is working in.
        areas::REFRESHFEDTAXTABLES(session, 0);
        if (end == RecalcPayrollEnd::Done && !silent) {
            Message message;
            message.text = "Process Complete";
            message.caption = "Note";
            session.context().messages().ask(message);
        }
        return true;
    });
    shown = &window;
    buildControls(window, controls, yearOf(session.context().today()));
    // The handlers outlive this lambda's parameters, so they copy the pointers id, lookup and name
    // where they need them. Session, environment and registry are the caller's and last until the
    // window has closed, so references will do.
    const auto wireEmployee = [&](QLineEdit* id, QPushButton* lookup, QLabel* name) {
        QObject::connect(id, &QLineEdit::editingFinished,
                         [&session, &environment, &registry, id, name] {
                             acceptEmployeeId(session, environment, registry, *id, *name);
                         });
        // The button opens the picker whatever the field holds, without checking the id first. It
        // does not mark the text as accepted, so the next time editing finishes the id goes
        // through acceptEmployeeId as usual.
        QObject::connect(lookup, &QPushButton::clicked, [&session, &environment, &registry, id, name] {
            if (lookUpEmployee(session, environment, registry, *id))
                showEmployeeName(session, *id, *name);
        });
        // The widget context limits F2 to the field that has the focus. With a window-wide context
        // the two fields' shortcuts would compete for the same key, and Qt would treat it as
        // ambiguous.
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), id, nullptr, nullptr, Qt::WidgetShortcut);
        // Goes through the button's click, so key and button share one path, and a disabled
        // employee group blocks both.
        QObject::connect(f2, &QShortcut::activated, lookup, &QPushButton::click);
    };
    wireEmployee(controls.employeeFrom, controls.lookupFrom, controls.employeeFromName);
    wireEmployee(controls.employeeTo, controls.lookupTo, controls.employeeToName);
    // Called silently only the options stay (the quarter rule and the two repairs), as they are.
    if (window.silentlyCalled())
        for (QWidget* widget : {static_cast<QWidget*>(controls.selectedYears), static_cast<QWidget*>(controls.dateGroup),
                                static_cast<QWidget*>(controls.selectedEmployees),
                                static_cast<QWidget*>(controls.employeeGroup), static_cast<QWidget*>(controls.overwrite)})
            widget->hide();
    return window.run();
}

} // namespace corlane::cormisc
