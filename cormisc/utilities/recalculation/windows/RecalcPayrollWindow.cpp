#include "cormisc/utilities/recalculation/windows/RecalcPayrollWindow.h"

#include "areas/corpr/RefreshFedTaxTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"

#include <QCheckBox>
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
    QCheckBox* selectedYears = nullptr;
    QGroupBox* dateGroup = nullptr;
    QLineEdit* yearFrom = nullptr;
    QLineEdit* yearTo = nullptr;
    QCheckBox* selectedEmployees = nullptr;
    QGroupBox* employeeGroup = nullptr;
    QLineEdit* employeeFrom = nullptr;
    QLineEdit* employeeTo = nullptr;
    QLabel* employeeFromName = nullptr;
    QLabel* employeeToName = nullptr;
    QCheckBox* overwrite = nullptr;
    QRadioButton* byFiscalPeriod = nullptr;
};

QLineEdit* entry(UtilityWindow& window, QWidget& parent, const char* equate, int digits)
{
    auto* field = new QLineEdit(&parent);
    field->setMaxLength(digits);
    field->setMaximumWidth(field->fontMetrics().averageCharWidth() * (digits + 4));
    window.setEquate(*field, equate);
    return field;
}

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
    employees->addRow(QStringLiteral("From"), c.employeeFrom);
    employees->addRow(QString(), c.employeeFromName);
    employees->addRow(QStringLiteral("To"), c.employeeTo);
    employees->addRow(QString(), c.employeeToName);

    auto* options = new QGroupBox(QStringLiteral("Options"), &frame);
    window.setEquate(*options, "?GROUP1");
    auto* optionLines = new QVBoxLayout(options);
    c.overwrite = new QCheckBox(QStringLiteral("Overwrite User-Supplied Totals"), options);
    window.setEquate(*c.overwrite, "?RESETUSERSUPPLIEDFIGURES");
    auto* byCheckDate = new QRadioButton(QStringLiteral("Payroll Quarter Determined by Check Date"), options);
    window.setEquate(*byCheckDate, "?QUARTERMETHOD:Radio1");
    byCheckDate->setChecked(true);
    c.byFiscalPeriod = new QRadioButton(QStringLiteral("Payroll Quarter Determined by Fiscal Period Paid"), options);
    window.setEquate(*c.byFiscalPeriod, "?QUARTERMETHOD:Radio2");
    optionLines->addWidget(c.overwrite);
    optionLines->addWidget(byCheckDate);
    optionLines->addWidget(c.byFiscalPeriod);

    window.extras().addWidget(c.selectedYears);
    window.extras().addWidget(c.dateGroup);
    window.extras().addWidget(c.selectedEmployees);
    window.extras().addWidget(c.employeeGroup);
    window.extras().addWidget(options);
    c.dateGroup->setEnabled(false);
    c.employeeGroup->setEnabled(false);
    QObject::connect(c.selectedYears, &QCheckBox::toggled, c.dateGroup, &QWidget::setEnabled);
    QObject::connect(c.selectedEmployees, &QCheckBox::toggled, c.employeeGroup, &QWidget::setEnabled);
}

// The employee's name, cut to 30 characters, as the id field is left.
void showEmployeeName(data::Session& session, const QLineEdit& id, QLabel& name)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.open() != 0)
        return;
    employees.rec().EmployeeID = id.text().toUInt();
    const bool found = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    name.setText(found ? QString::fromStdString(std::string(employees.rec().FullName.clip()).substr(0, 30)) : QString());
}

RecalcPayrollOptions optionsOf(const PayrollControls& c, bool silent)
{
    RecalcPayrollOptions options;
    if (silent)
        return options; // every year, every employee, by check date, overrides kept
    options.selectedYears = c.selectedYears->isChecked();
    options.yearFrom = c.yearFrom->text().toInt();
    options.yearTo = c.yearTo->text().toInt();
    options.selectedEmployees = c.selectedEmployees->isChecked();
    options.employeeFrom = c.employeeFrom->text().toUInt();
    options.employeeTo = c.employeeTo->text().toUInt();
    options.overwriteUserFigures = c.overwrite->isChecked();
    options.byFiscalPeriod = c.byFiscalPeriod->isChecked();
    return options;
}

} // namespace

int RecalcPayroll(data::Session& session, fw::WindowEnvironment& environment)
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
    UtilityWindow* shown = nullptr;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        const bool silent = shown->silentlyCalled();
        RecalcPayrollRun run(session, optionsOf(controls, silent));
        run.progress().setListener(listener);
        const RecalcPayrollEnd end = run.run();
        if (end == RecalcPayrollEnd::YearRange) {
            controls.yearTo->setFocus();
            return false;
        }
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
    QObject::connect(controls.employeeFrom, &QLineEdit::editingFinished, [&] {
        showEmployeeName(session, *controls.employeeFrom, *controls.employeeFromName);
    });
    QObject::connect(controls.employeeTo, &QLineEdit::editingFinished, [&] {
        showEmployeeName(session, *controls.employeeTo, *controls.employeeToName);
    });
    if (window.silentlyCalled())
        for (QWidget* widget : {static_cast<QWidget*>(controls.selectedYears), static_cast<QWidget*>(controls.dateGroup),
                                static_cast<QWidget*>(controls.selectedEmployees),
                                static_cast<QWidget*>(controls.employeeGroup),
                                static_cast<QWidget*>(controls.overwrite->parentWidget())})
            widget->hide();
    return window.run();
}

} // namespace corlane::cormisc
