/*
 * Runs the History File Purge window, where the user picks a module, fills in the cutoffs and
 * ranges shown for it and starts the purge. PurgeHistory builds the controls into a UtilityWindow,
 * gathers them into a PurgeSettings when the user proceeds, and hands that to a PurgeHistoryRun,
 * which does the work. The helpers share one PurgeControls, so buildPurgeControls must run before
 * the others. Progress comes back through a listener that updates the counters, and a completed
 * purge resets the entries. The last function makes the purge windows callable by name.
 */
#include "cormisc/utilities/purge/windows/PurgeHistoryWindow.h"

#include "cormisc/utilities/purge/windows/APPurgeLimitsWindow.h"
#include "cormisc/utilities/purge/windows/ConfirmEmployeeDeleteWindow.h"
#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"
#include "cormisc/utilities/purge/windows/ManualPurgeARWindow.h"
#include "cormisc/utilities/purge/windows/PurgeLookupEntry.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/purge/PurgeHistory.h"
#include "cormisc/frame/windows/DateFieldKeys.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

QString purgeQt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Plain pointers to widgets that their Qt parents own, so nothing here deletes them. They are null
// until buildPurgeControls runs and must not be used once the window is gone.
struct PurgeControls {
    // The text of the current item, not its index, decides which groups are shown and what is
    // purged.
    QComboBox* module = nullptr;
    QGroupBox* pdfGroup = nullptr;
    QLineEdit* pdfFolder = nullptr;
    QGroupBox* poGroup = nullptr;
    QCheckBox* skipOpenJobs = nullptr;
    QGroupBox* fpGroup = nullptr;
    QLineEdit* fpTo = nullptr;
    QLabel* fpToDesc = nullptr;
    QGroupBox* dateGroup = nullptr;
    QLineEdit* dateTo = nullptr;
    QGroupBox* jobGroup = nullptr;
    QLineEdit* jobFrom = nullptr;
    QLabel* jobFromPrompt = nullptr;
    QRadioButton* jobSingle = nullptr;
    QRadioButton* jobRange = nullptr;
    QRadioButton* jobList = nullptr;
    QLineEdit* jobTo = nullptr;
    QLabel* jobToPrompt = nullptr;
    QPushButton* editJobList = nullptr;
    QPushButton* editEmployeeList = nullptr;
    QPushButton* fpLookup = nullptr;
    QPushButton* vendorFromLookup = nullptr;
    QPushButton* vendorToLookup = nullptr;
    QPushButton* equipmentFromLookup = nullptr;
    QPushButton* equipmentToLookup = nullptr;
    QPushButton* employeeFromLookup = nullptr;
    QPushButton* employeeToLookup = nullptr;
    QPushButton* customerFromLookup = nullptr;
    QPushButton* customerToLookup = nullptr;
    QPushButton* accountFromLookup = nullptr;
    QPushButton* accountToLookup = nullptr;
    // Each of these select boxes enables the range group declared after it; see enableRanges.
    QCheckBox* selectVendors = nullptr;
    QGroupBox* vendorGroup = nullptr;
    QLineEdit* vendorFrom = nullptr;
    QLineEdit* vendorTo = nullptr;
    QCheckBox* selectEquipment = nullptr;
    QGroupBox* equipmentGroup = nullptr;
    QLineEdit* equipmentFrom = nullptr;
    QLineEdit* equipmentTo = nullptr;
    // Employees have three choices, All, Range and List, where the other ranges have a single
    // check box.
    QGroupBox* employeeOption = nullptr;
    QRadioButton* employeesAll = nullptr;
    QRadioButton* employeesRange = nullptr;
    QRadioButton* employeesList = nullptr;
    QCheckBox* deleteEmployees = nullptr;
    QGroupBox* employeeGroup = nullptr;
    QLineEdit* employeeFrom = nullptr;
    QLineEdit* employeeTo = nullptr;
    QCheckBox* selectCustomers = nullptr;
    QGroupBox* customerGroup = nullptr;
    QLineEdit* customerFrom = nullptr;
    QLineEdit* customerTo = nullptr;
    QCheckBox* selectAccounts = nullptr;
    QGroupBox* accountGroup = nullptr;
    QLineEdit* accountFrom = nullptr;
    QLineEdit* accountTo = nullptr;
    // Shared, like toDesc, by the vendor, employee, customer and account ranges. That works
    // because no module shows more than one of those four groups.
    QLabel* fromDesc = nullptr;
    QLabel* toDesc = nullptr;
    QGroupBox* specialGroup = nullptr;
    QCheckBox* purgeOpenInvoices = nullptr;
    QCheckBox* purgeOpenJobs = nullptr;
    QPushButton* manualPurge = nullptr;
    QPushButton* folderLookup = nullptr;
    QPushButton* popCalendar = nullptr;
    QGroupBox* progressGroup = nullptr;
    QLabel* processDescription = nullptr;
    QLabel* oldRecordTotal = nullptr;
    QLabel* recordsRead = nullptr;
    QLabel* newRecordTotal = nullptr;
    QLabel* newRecordPrompt = nullptr; // "Number of Records Purged:" while the ledger purge runs
    QLabel* accountDesc = nullptr;
};

// Makes an entry whose `width` is the longest text it takes and also sets how wide it is drawn. A
// width of 6 accepts 6 characters and is at most 12 average characters wide.
QLineEdit* purgeEntry(QWidget& parent, const char* equate, int width)
{
    auto* entry = new QLineEdit(&parent);
    entry->setMaxLength(width);
    entry->setMaximumWidth(entry->fontMetrics().averageCharWidth() * (width + 6));
    // The equate is the name by which the window finds a control, as when a purge that did not go
    // through names the entry to return to.
    fw::WindowBase::setEquate(*entry, equate);
    return entry;
}

QGroupBox* purgeGroup(QWidget& parent, const char* title, const char* equate)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), &parent);
    fw::WindowBase::setEquate(*group, equate);
    return group;
}

// Works for any widget whose constructor takes a text and a parent; here push buttons, check boxes
// and radio buttons.
template <class Control>
Control* purgeControl(QWidget& parent, const char* text, const char* equate)
{
    auto* control = new Control(QString::fromUtf8(text), &parent);
    fw::WindowBase::setEquate(*control, equate);
    return control;
}

// A small "..." button beside an entry: a picker, the calendar, the folder dialog.
QPushButton* purgeLookupButton(QWidget& parent, const char* equate)
{
    QPushButton* button = purgeControl<QPushButton>(parent, "...", equate);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 18);
    return button;
}

// An entry with the picker button beside it, as one row of a form.
QHBoxLayout* lookupRow(QWidget& parent, QLineEdit* entry, QPushButton*& button, const char* buttonEquate)
{
    // The button goes out through the reference, so the caller's field in PurgeControls is filled
    // while the row is built.
    button = purgeLookupButton(parent, buttonEquate);
    auto* row = new QHBoxLayout;
    row->addWidget(entry);
    row->addWidget(button);
    // The stretch takes the spare width and keeps the button right beside the entry.
    row->addStretch(1);
    return row;
}

// The four names of one range, filled by position at the calls: from, to, from button, to button.
// Swapping two of them compiles but names the wrong control.
struct PurgeRangeEquates {
    const char* from;
    const char* to;
    const char* fromLookup;
    const char* toLookup;
};

// Builds one From/To group and fills four fields of PurgeControls through its reference
// parameters. The width follows the kind of id: 6 for vendors, employees and customers, 10 for
// equipment and 12 for accounts.
QGroupBox* rangeGroup(QWidget& parent, const char* title, const char* equate, QLineEdit*& from, QLineEdit*& to,
                      QPushButton*& fromLookup, QPushButton*& toLookup, const PurgeRangeEquates& equates, int width)
{
    QGroupBox* group = purgeGroup(parent, title, equate);
    auto* fields = new QFormLayout(group);
    from = purgeEntry(*group, equates.from, width);
    to = purgeEntry(*group, equates.to, width);
    fields->addRow(QStringLiteral("From"), lookupRow(*group, from, fromLookup, equates.fromLookup));
    fields->addRow(QStringLiteral("To"), lookupRow(*group, to, toLookup, equates.toLookup));
    return group;
}

// Creates all the controls once, whatever the module; showPurgeSettings then hides those that do
// not apply. The order of the additions is the order on the window. No signals are connected yet,
// so the boxes checked here run no handler.
void buildPurgeControls(QWidget& frame, QVBoxLayout& extras, PurgeControls& c)
{
    auto* choice = new QFormLayout;
    c.module = new QComboBox(&frame);
    fw::WindowBase::setEquate(*c.module, "?FILETOPURGE");
    // Index 0 is a blank item, so the window starts with no module chosen and showResetSettings
    // can return to that state.
    c.module->addItem(QString());
    // showPurgeSettings compares these names as text, so a name changed in PurgeModuleNames must
    // be changed there and in the manual purge handler too.
    for (const std::string_view name : PurgeModuleNames)
        c.module->addItem(purgeQt(std::string(name)));
    choice->addRow(QStringLiteral("Module To Purge"), c.module);
    extras.addLayout(choice);

    c.pdfGroup = purgeGroup(frame, "Posting Report Archival", "?PDFGROUPLOCAL");
    auto* pdf = new QVBoxLayout(c.pdfGroup);
    auto* pdfText = new QLabel(QStringLiteral("PDF Versions of Posting Reports will be extracted to the location "
                                              "indicated below.  Please make a CD or DVD copy of this folder for "
                                              "safe keeping."),
                               c.pdfGroup);
    pdfText->setWordWrap(true);
    pdf->addWidget(pdfText);
    c.pdfFolder = purgeEntry(*c.pdfGroup, "?PDFFOLDER", 250);
    // Lifts the limit that purgeEntry set, so the folder entry can grow with the row.
    c.pdfFolder->setMaximumWidth(QWIDGETSIZE_MAX);
    c.folderLookup = purgeLookupButton(*c.pdfGroup, "?FOLDERLOOKUP");
    auto* pdfRow = new QHBoxLayout;
    pdfRow->addWidget(c.pdfFolder, 1);
    pdfRow->addWidget(c.folderLookup);
    pdf->addLayout(pdfRow);
    extras.addWidget(c.pdfGroup);

    c.poGroup = purgeGroup(frame, "Miscellaneous Purchase Order Purge Limits", "?POGROUPLOCAL");
    auto* po = new QVBoxLayout(c.poGroup);
    c.skipOpenJobs = purgeControl<QCheckBox>(*c.poGroup, "Do Not Purge Purchase Orders on Open Jobs", "?SKIPOPENJOBS");
    // Starts checked, so purchase orders on open jobs are kept unless the user clears the box.
    c.skipOpenJobs->setChecked(true);
    po->addWidget(c.skipOpenJobs);
    extras.addWidget(c.poGroup);

    c.fpGroup = purgeGroup(frame, "Cutoff Fiscal Period", "?FPGROUP");
    auto* fp = new QGridLayout(c.fpGroup);
    fp->addWidget(new QLabel(QStringLiteral("Purge all transactions up to and including the following Fiscal Period:"),
                             c.fpGroup),
                  0, 0, 1, 2);
    c.fpTo = purgeEntry(*c.fpGroup, "?FPTO", 6);
    c.fpToDesc = new QLabel(c.fpGroup);
    fw::WindowBase::setEquate(*c.fpToDesc, "?FPTODESC");
    fp->addLayout(lookupRow(*c.fpGroup, c.fpTo, c.fpLookup, "?CALLLOOKUP:2"), 1, 0);
    fp->addWidget(c.fpToDesc, 1, 1);
    extras.addWidget(c.fpGroup);

    c.dateGroup = purgeGroup(frame, "Cutoff Date", "?DATEGROUP");
    auto* date = new QVBoxLayout(c.dateGroup);
    date->addWidget(
        new QLabel(QStringLiteral("Purge all transactions up to and including the following date:"), c.dateGroup));
    // Ten characters are just enough for the two-digit month, two-digit day and four-digit year
    // that showPurgeDate writes with slashes.
    c.dateTo = purgeEntry(*c.dateGroup, "?DATETO", 10);
    c.popCalendar = purgeLookupButton(*c.dateGroup, "?POPCALENDAR:2");
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(c.dateTo);
    dateRow->addWidget(c.popCalendar);
    dateRow->addStretch(1);
    date->addLayout(dateRow);
    extras.addWidget(c.dateGroup);

    c.jobGroup = purgeGroup(frame, "Job Setting", "?JOBCOSTGROUP");
    auto* jobs = new QGridLayout(c.jobGroup);
    auto* jobText = new QLabel(QStringLiteral("Specify the jos(s) for which all detail should be removed. This should "
                                              "only be used if the Job ID indicated was used in the past and is "
                                              "currently being re-used."),
                               c.jobGroup);
    jobText->setWordWrap(true);
    jobs->addWidget(jobText, 0, 0, 1, 3);
    jobs->addWidget(new QLabel(QStringLiteral("Job Limit Type:"), c.jobGroup), 1, 0);
    c.jobSingle = purgeControl<QRadioButton>(*c.jobGroup, "Single Job", "?JOBLIMITTYPE:RADIO1");
    c.jobRange = purgeControl<QRadioButton>(*c.jobGroup, "Range", "?JOBLIMITTYPE:RADIO2");
    c.jobList = purgeControl<QRadioButton>(*c.jobGroup, "List", "?JOBLIMITTYPE:RADIO3");
    // The three buttons share a parent, so Qt keeps one of them checked at a time; this makes
    // Single Job the starting choice.
    c.jobSingle->setChecked(true);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(c.jobSingle);
    kinds->addWidget(c.jobRange);
    kinds->addWidget(c.jobList);
    jobs->addLayout(kinds, 1, 1, 1, 2);
    c.jobFromPrompt = new QLabel(QStringLiteral("Job ID to be Purged"), c.jobGroup);
    fw::WindowBase::setEquate(*c.jobFromPrompt, "?PURGEJOBID:PROMPT");
    c.jobFrom = purgeEntry(*c.jobGroup, "?PURGEJOBID", 10);
    c.jobToPrompt = new QLabel(QStringLiteral("To Job ID"), c.jobGroup);
    c.jobTo = purgeEntry(*c.jobGroup, "?PURGEJOBIDTO", 10);
    jobs->addWidget(c.jobFromPrompt, 2, 0);
    jobs->addWidget(c.jobFrom, 2, 1);
    jobs->addWidget(c.jobToPrompt, 3, 0);
    jobs->addWidget(c.jobTo, 3, 1);
    c.editJobList = purgeControl<QPushButton>(*c.jobGroup, "Edit Job List", "?EDITJOBLIST");
    jobs->addWidget(c.editJobList, 2, 2);
    extras.addWidget(c.jobGroup);

    auto* ranges = new QGridLayout;
    c.selectVendors = purgeControl<QCheckBox>(frame, "Select Vendors", "?SELECTVENDORS");
    c.vendorGroup = rangeGroup(frame, "Vendor Range", "?VENDORGROUP", c.vendorFrom, c.vendorTo, c.vendorFromLookup,
                               c.vendorToLookup, {"?VENDORFROM", "?VENDORTO", "?CALLLOOKUP:3", "?CALLLOOKUP:4"}, 6);
    c.selectEquipment = purgeControl<QCheckBox>(frame, "Select Equipment", "?SELECTEQUIPMENT");
    c.equipmentGroup = rangeGroup(frame, "Equipment Range", "?EQUIPMENTGROUP", c.equipmentFrom, c.equipmentTo,
                                  c.equipmentFromLookup, c.equipmentToLookup,
                                  {"?EQUIPMENTFROM", "?EQUIPMENTTO", "?CALLLOOKUP:11", "?CALLLOOKUP:12"}, 10);
    // A parent of their own makes the employee radio buttons a set apart from the job limit
    // buttons, so a choice in one does not clear the other.
    c.employeeOption = purgeGroup(frame, "", "?SELECTEMPLOYEES");
    auto* employees = new QHBoxLayout(c.employeeOption);
    c.employeesAll = purgeControl<QRadioButton>(*c.employeeOption, "All", "?SELECTEMPLOYEES:RADIO1");
    c.employeesRange = purgeControl<QRadioButton>(*c.employeeOption, "Range", "?SELECTEMPLOYEES:RADIO2");
    c.employeesList = purgeControl<QRadioButton>(*c.employeeOption, "List", "?SELECTEMPLOYEES:RADIO3");
    c.employeesAll->setChecked(true);
    employees->addWidget(c.employeesAll);
    employees->addWidget(c.employeesRange);
    employees->addWidget(c.employeesList);
    c.deleteEmployees = purgeControl<QCheckBox>(*c.employeeOption, "Delete Employees with No Detail After Purge",
                                                "?DELETEEMPLOYEES");
    c.editEmployeeList = purgeControl<QPushButton>(*c.employeeOption, "Edit List", "?EDITEMPLOYEELIST");
    employees->addWidget(c.editEmployeeList);
    employees->addWidget(c.deleteEmployees);
    c.employeeGroup = rangeGroup(frame, "Employee Range", "?EMPLOYEEGROUP", c.employeeFrom, c.employeeTo,
                                 c.employeeFromLookup, c.employeeToLookup,
                                 {"?EMPLOYEEFROM", "?EMPLOYEETO", "?CALLLOOKUP:7", "?CALLLOOKUP:8"}, 6);
    c.selectCustomers = purgeControl<QCheckBox>(frame, "Select Customers", "?SELECTCUSTOMERS");
    c.customerGroup = rangeGroup(frame, "Customer Range", "?CUSTOMERGROUP", c.customerFrom, c.customerTo,
                                 c.customerFromLookup, c.customerToLookup,
                                 {"?CUSTOMERFROM", "?CUSTOMERTO", "?CALLLOOKUP:5", "?CALLLOOKUP:6"}, 6);
    c.selectAccounts = purgeControl<QCheckBox>(frame, "Select Accounts", "?SELECTACCOUNTS");
    c.accountGroup = rangeGroup(frame, "Account Number Range", "?ACCOUNTGROUP", c.accountFrom, c.accountTo,
                                c.accountFromLookup, c.accountToLookup,
                                {"?ACCOUNTFROM", "?ACCOUNTTO", "?CALLLOOKUP:9", "?CALLLOOKUP:10"}, 12);
    // Each widget gets a row of its own. Qt gives hidden widgets no room, so a module's check box
    // and range still appear together near the top.
    int row = 0;
    // The casts give the list one element type; mixed check box and group box pointers would not
    // deduce one.
    for (QWidget* widget : {static_cast<QWidget*>(c.selectVendors), static_cast<QWidget*>(c.vendorGroup),
                            static_cast<QWidget*>(c.selectEquipment), static_cast<QWidget*>(c.equipmentGroup),
                            static_cast<QWidget*>(c.employeeOption), static_cast<QWidget*>(c.employeeGroup),
                            static_cast<QWidget*>(c.selectCustomers), static_cast<QWidget*>(c.customerGroup),
                            static_cast<QWidget*>(c.selectAccounts), static_cast<QWidget*>(c.accountGroup)})
        ranges->addWidget(widget, row++, 0);
    c.fromDesc = new QLabel(&frame);
    fw::WindowBase::setEquate(*c.fromDesc, "?FROMDESC");
    c.toDesc = new QLabel(&frame);
    fw::WindowBase::setEquate(*c.toDesc, "?TODESC");
    ranges->addWidget(c.fromDesc, row++, 0);
    ranges->addWidget(c.toDesc, row++, 0);
    extras.addLayout(ranges);

    c.specialGroup = purgeGroup(frame, "Special Settings", "?SPECIALSETTINGSGROUP");
    auto* special = new QVBoxLayout(c.specialGroup);
    c.purgeOpenInvoices = purgeControl<QCheckBox>(*c.specialGroup, "Purge Open Invoices", "?PURGEOPENINVOICES");
    c.purgeOpenJobs = purgeControl<QCheckBox>(*c.specialGroup, "Purge Transactions to Open Jobs", "?PURGEOPENJOBS");
    special->addWidget(c.purgeOpenInvoices);
    special->addWidget(c.purgeOpenJobs);
    extras.addWidget(c.specialGroup);
    // Opens the windows for single records; its handler is connected in PurgeHistory.
    c.manualPurge = purgeControl<QPushButton>(frame, "Manual Purge", "?MANUALPURGE");
    extras.addWidget(c.manualPurge);

    c.progressGroup = purgeGroup(frame, "Progress", "?PROGRESSGROUP");
    auto* progress = new QFormLayout(c.progressGroup);
    // Makes the value labels of the progress group. The captions are added with the rows further
    // down, so only the values need equates here.
    auto label = [&](const char* equate) {
        auto* shown = new QLabel(c.progressGroup);
        fw::WindowBase::setEquate(*shown, equate);
        return shown;
    };
    c.processDescription = label("?PROCESSDESCRIPTION");
    c.oldRecordTotal = label("?OLDRECORDTOTAL");
    c.recordsRead = label("?RECORDSREAD");
    c.newRecordTotal = label("?NEWRECORDTOTAL");
    c.accountDesc = label("?ACCOUNTDESC");
    progress->addRow(c.processDescription);
    progress->addRow(QStringLiteral("Number of Records in Original File:"), c.oldRecordTotal);
    progress->addRow(QStringLiteral("Number of Records Read:"), c.recordsRead);
    // Kept in the controls, unlike the other captions, because a running purge can change its
    // wording through showPurgeCounters.
    c.newRecordPrompt = new QLabel(QString::fromUtf8(NewRecordTotalPrompt), c.progressGroup);
    fw::WindowBase::setEquate(*c.newRecordPrompt, "?PROMPT14");
    progress->addRow(c.newRecordPrompt, c.newRecordTotal);
    progress->addRow(c.accountDesc);
    // Stays hidden until a purge starts; PurgeHistory shows it for the length of the run.
    c.progressGroup->hide();
    extras.addWidget(c.progressGroup);
}

// Each group shown for the modules it serves, and hidden for every other choice.
void showPurgeSettings(PurgeControls& c)
{
    const std::string module = c.module->currentText().toStdString();
    // True when the chosen module is one of the given names; the match is exact, including case.
    auto among = [&module](std::initializer_list<const char*> modules) {
        for (const char* name : modules)
            if (module == name)
                return true;
        return false;
    };
    const bool fp = among({"General Ledger", "Accounts Payable", "Accounts Receivable", "Payroll", "Job Costs",
                           "Equipment Logs", ""});
    c.fpGroup->setVisible(fp);
    // A period typed for one module is not carried over to the next. The user's pick of the same
    // module again clears it too, since the combo box reports that as well.
    if (fp) {
        c.fpGroup->setEnabled(true);
        c.fpTo->clear();
        c.fpToDesc->clear();
    }
    // The cutoff groups overlap: Payroll shows the period and the date, General Ledger only the
    // period, and Purchase Orders only the date.
    c.dateGroup->setVisible(!among({"General Ledger", "Job Costs"}));
    c.selectVendors->setVisible(among({"Accounts Payable", "Purchase Orders"}));
    // Follows the check box set just above. isVisible is false while the window itself is not on
    // screen, which fits the first call, made with no module chosen.
    c.vendorGroup->setVisible(c.selectVendors->isVisible());
    const bool descriptions = !among({"Job Costs", "Posting Log", "Activity Log"});
    c.fromDesc->setVisible(descriptions);
    c.toDesc->setVisible(descriptions);
    // The button's handler knows just these two modules; showing it for another needs a branch
    // there as well.
    c.manualPurge->setVisible(among({"Accounts Payable", "Accounts Receivable"}));
    c.specialGroup->setVisible(c.manualPurge->isVisible());
    c.selectAccounts->setVisible(module == "General Ledger");
    c.accountGroup->setVisible(module == "General Ledger");
    c.selectCustomers->setVisible(module == "Accounts Receivable");
    c.customerGroup->setVisible(module == "Accounts Receivable");
    c.employeeOption->setVisible(module == "Payroll");
    c.employeeGroup->setVisible(module == "Payroll");
    c.jobGroup->setVisible(module == "Job Costs");
    c.poGroup->setVisible(module == "Purchase Orders");
    c.selectEquipment->setVisible(module == "Equipment Logs");
    c.equipmentGroup->setVisible(module == "Equipment Logs");
    c.pdfGroup->setVisible(module == "Posting Log");
    // The window takes the size of what it shows now, without the room of the hidden groups.
    if (QWidget* window = c.module->window())
        window->adjustSize();
}

// Single Job shows one entry, Range shows two and renames the first prompt, and List hides both
// and offers the list editor instead. Hidden entries keep their text, so switching back brings it
// up again.
void showJobLimitType(PurgeControls& c)
{
    const bool list = c.jobList->isChecked();
    const bool range = c.jobRange->isChecked();
    c.jobFromPrompt->setText(range ? QStringLiteral("From Job ID") : QStringLiteral("Job ID to be Purged"));
    c.jobFromPrompt->setVisible(!list);
    c.jobFrom->setVisible(!list);
    c.jobToPrompt->setVisible(range);
    c.jobTo->setVisible(range);
    c.editJobList->setVisible(list);
}

// Makes each range editable only while it is chosen. Employees follow the radio buttons: All
// disables both the range and the list button. Disabling leaves the text in place, and
// enteredPurgeSettings still reads it beside the flag that says whether the range was chosen.
void enableRanges(PurgeControls& c)
{
    c.vendorGroup->setEnabled(c.selectVendors->isChecked());
    c.equipmentGroup->setEnabled(c.selectEquipment->isChecked());
    c.customerGroup->setEnabled(c.selectCustomers->isChecked());
    c.accountGroup->setEnabled(c.selectAccounts->isChecked());
    c.employeeGroup->setEnabled(c.employeesRange->isChecked());
    c.editEmployeeList->setEnabled(c.employeesList->isChecked());
}

// Gives 0 for a blank entry and for text that is not a whole number that fits an int: " 42 " gives
// 42, "12a" gives 0. Callers can't tell a typed 0 from no entry.
std::int32_t purgeNumber(const QLineEdit& entry)
{
    return entry.text().trimmed().toInt();
}

// Blank text gives 0, the value that stands for no date; showPurgeDate turns 0 back into a blank
// entry.
Date purgeDate(const QLineEdit& entry)
{
    const std::string text = entry.text().trimmed().toStdString();
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@D2").toInt());
}

// Writes month, day and year with leading zeros, so month 3 and day 5 come out as 03/05/ followed
// by the four-digit year. purgeDate reads the same order back.
void showPurgeDate(QLineEdit& entry, Date date)
{
    entry.setText(date == 0 ? QString()
                            : QStringLiteral("%1/%2/%3")
                                  .arg(monthOf(date), 2, 10, QLatin1Char('0'))
                                  .arg(dayOf(date), 2, 10, QLatin1Char('0'))
                                  .arg(yearOf(date), 4, 10, QLatin1Char('0')));
}

// Gathers the window into a PurgeSettings. It starts from the settings passed in, so a field
// without a control here keeps the value it had. Controls hidden for the module are read as well,
// which means the module name and the select flags have to be looked at before a range is used.
PurgeSettings enteredPurgeSettings(const PurgeControls& c, PurgeSettings settings)
{
    settings.fileToPurge = c.module->currentText().toStdString();
    settings.pdfFolder = c.pdfFolder->text().toStdString();
    settings.skipOpenJobs = c.skipOpenJobs->isChecked() ? 1 : 0;
    settings.fpTo = static_cast<std::uint16_t>(purgeNumber(*c.fpTo));
    settings.dateTo = purgeDate(*c.dateTo);
    // Single Job is the fall-back: L for the list, R for the range, S when neither is checked.
    settings.jobLimitType = c.jobList->isChecked() ? "L" : c.jobRange->isChecked() ? "R" : "S";
    settings.purgeJobID = c.jobFrom->text().toStdString();
    settings.purgeJobIDTo = c.jobTo->text().toStdString();
    settings.selectVendors = c.selectVendors->isChecked() ? 1 : 0;
    settings.vendorFrom = purgeNumber(*c.vendorFrom);
    settings.vendorTo = purgeNumber(*c.vendorTo);
    settings.selectEquipment = c.selectEquipment->isChecked() ? 1 : 0;
    settings.equipmentFrom = c.equipmentFrom->text().toStdString();
    settings.equipmentTo = c.equipmentTo->text().toStdString();
    // 0 is all employees, 1 the range and 2 the saved list, unlike the other select fields, which
    // are just 0 or 1.
    settings.selectEmployees = c.employeesList->isChecked() ? 2 : c.employeesRange->isChecked() ? 1 : 0;
    settings.employeeFrom = purgeNumber(*c.employeeFrom);
    settings.employeeTo = purgeNumber(*c.employeeTo);
    settings.deleteEmployees = c.deleteEmployees->isChecked() ? 1 : 0;
    settings.selectCustomers = c.selectCustomers->isChecked() ? 1 : 0;
    settings.customerFrom = purgeNumber(*c.customerFrom);
    settings.customerTo = purgeNumber(*c.customerTo);
    settings.selectAccounts = c.selectAccounts->isChecked() ? 1 : 0;
    settings.accountFrom = c.accountFrom->text().toStdString();
    settings.accountTo = c.accountTo->text().toStdString();
    settings.purgeOpenInvoices = c.purgeOpenInvoices->isChecked() ? 1 : 0;
    settings.purgeOpenJobs = c.purgeOpenJobs->isChecked() ? 1 : 0;
    return settings;
}

// What a purge left of the settings, back on the window.
void showResetSettings(PurgeControls& c, const PurgeSettings& settings)
{
    // An empty fileToPurge goes back to the blank item; otherwise the choice stays. Setting the
    // index in code does not fire activated, so this does not run showPurgeSettings.
    c.module->setCurrentIndex(settings.fileToPurge.empty() ? 0 : c.module->currentIndex());
    // The cutoffs are cleared only where the purge left 0 in the settings; a value it kept stays
    // on the window for the next purge.
    if (settings.fpTo == 0) {
        c.fpTo->clear();
        c.fpToDesc->clear();
    }
    if (settings.dateTo == 0)
        c.dateTo->clear();
    for (QCheckBox* box : {c.selectVendors, c.selectCustomers, c.selectEquipment})
        box->setChecked(false);
    // Checking All also unchecks Range and List, since the three exclude each other.
    c.employeesAll->setChecked(true);
    for (QLineEdit* entry : {c.vendorFrom, c.vendorTo, c.customerFrom, c.customerTo, c.employeeFrom, c.employeeTo,
                             c.equipmentFrom, c.equipmentTo})
        entry->clear();
    c.fromDesc->clear();
    c.toDesc->clear();
    // Called outright because toggled fires only for a button that changed; the groups end up
    // right even if none did.
    enableRanges(c);
}

// Runs on each progress report and copies the counters to the labels. The prompt is written each
// time too, because its wording is part of the counters.
void showPurgeCounters(PurgeControls& c, const PurgeCounters& counters)
{
    c.processDescription->setText(purgeQt(counters.processDescription));
    c.oldRecordTotal->setText(QString::number(counters.oldRecordTotal));
    c.recordsRead->setText(QString::number(counters.recordsRead));
    c.newRecordTotal->setText(QString::number(counters.newRecordTotal));
    c.newRecordPrompt->setText(purgeQt(counters.newRecordPrompt));
    c.accountDesc->setText(purgeQt(counters.accountDesc));
}

// Shows the description of the typed period beside the entry, or nothing when the period is blank
// or unknown. It uses the session's GLFISCAL record, so whatever row was held there is replaced.
void describeCutoffPeriod(data::Session& session, PurgeControls& c)
{
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    // Empties the record first, so no field of an earlier row is left beside the period set next.
    calendar.clear();
    calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(purgeNumber(*c.fpTo));
    // A period of 0, from a blank or non-numeric entry, skips the fetch and counts as not found.
    // tryFetch answers 0 on success.
    const bool found = calendar.rec().FiscalPeriod != 0 && calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
    c.fpToDesc->setText(found ? purgeQt(std::string(calendar.rec().Description.clip())) : QString());
}

// The name of the record a range entry names, as FromDesc / ToDesc show it; blank when none.
std::string purgeRangeName(data::Session& session, PurgeLookupKind (*kind)(), const QLineEdit& entry)
{
    const std::string id = clip(entry.text().trimmed().toStdString());
    // A successful find leaves the record in the session's buffer for that table, and the branches
    // below read the name from there. Reading before the find would show an older record.
    if (id.empty() || !kind().find(session, id))
        return {};
    // Kinds are told apart by the address of their function, so callers must pass one of these
    // functions itself; a wrapper around it would match no branch. The vendor name is cut to its
    // first 35 characters, the other names are not cut.
    if (kind == purgeVendorLookup)
        return sub(clip(session.rec<data::APVENDOR>().VendorName.str()), 1, 35);
    if (kind == purgeEmployeeLookup)
        return clip(session.rec<data::PREMP>().FullName.str());
    if (kind == purgeCustomerLookup)
        return clip(session.rec<data::ARCUST>().CustomerName.str());
    if (kind == purgeAccountLookup)
        return clip(session.rec<data::GLMASTER>().Description.str());
    // Other kinds, such as equipment, have no name to show.
    return {};
}

// One row of the table in attachPurgeLookups: an entry, its button and what to show for it.
struct PurgeRangeLookup {
    QLineEdit* entry;
    QPushButton* button;
    QLabel* description; // null: the range shows no name
    // The function rather than its result, because purgeRangeName recognises the kind by this
    // pointer.
    PurgeLookupKind (*kind)();
    // Handed on to attachPurgeLookup; false just for the two account entries.
    bool f2Key;
};

// Ties each entry to its picker button and, where it has a label, to the text that follows the
// entry. The callbacks hold session and the controls by reference, so both must outlive the
// window.
void attachPurgeLookups(data::Session& session, fw::WindowBase& window, const fw::ProcedureRegistry& registry,
                        PurgeControls& c)
{
    attachPurgeLookup(window, registry, *c.fpTo, *c.fpLookup, purgeFiscalPeriodLookup(),
                      [&session, &c] { describeCutoffPeriod(session, c); });
    // One row for each range entry. A new range needs its two rows here besides its controls, or
    // its buttons do nothing.
    const PurgeRangeLookup lookups[] = {
        {c.vendorFrom, c.vendorFromLookup, c.fromDesc, purgeVendorLookup, true},
        {c.vendorTo, c.vendorToLookup, c.toDesc, purgeVendorLookup, true},
        {c.equipmentFrom, c.equipmentFromLookup, nullptr, purgeEquipmentLookup, true},
        {c.equipmentTo, c.equipmentToLookup, nullptr, purgeEquipmentLookup, true},
        {c.employeeFrom, c.employeeFromLookup, c.fromDesc, purgeEmployeeLookup, true},
        {c.employeeTo, c.employeeToLookup, c.toDesc, purgeEmployeeLookup, true},
        {c.customerFrom, c.customerFromLookup, c.fromDesc, purgeCustomerLookup, true},
        {c.customerTo, c.customerToLookup, c.toDesc, purgeCustomerLookup, true},
        {c.accountFrom, c.accountFromLookup, c.fromDesc, purgeAccountLookup, false},
        {c.accountTo, c.accountToLookup, c.toDesc, purgeAccountLookup, false},
    };
    for (const PurgeRangeLookup& lookup : lookups) {
        // Stays empty for an entry without a label, and is passed on that way.
        std::function<void()> describe;
        // The row is captured by value, because the array and the loop variable are gone by the
        // time the callback runs. The copy holds only pointers and a flag, so it still reaches the
        // same widgets.
        if (lookup.description != nullptr)
            describe = [&session, lookup] {
                lookup.description->setText(
                    QString::fromStdString(purgeRangeName(session, lookup.kind, *lookup.entry)));
            };
        attachPurgeLookup(window, registry, *lookup.entry, *lookup.button, lookup.kind(), describe, lookup.f2Key);
    }
}

// The limit list editor on one of the purge's saved lists, its owner row in its buffer.
void editPurgeList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                   const char* owner, const char* kind)
{
    // Both globals are set before the call, since the call carries only the session and the
    // environment. They say which list is meant: "JCLimits" with "JobID" for jobs, "PRLimits" with
    // "EmployeeID" for employees.
    session.globals().JOBFIELD = owner;
    session.globals().REPORTFILTER = kind;
    registry.call("UpdateLimList", session, environment);
}

} // namespace

// Builds, connects and runs the window. The handlers capture locals by reference, so the order of
// declarations matters: controls, settings and run come before the window and are destroyed after
// it. Answers RequestCancelled when the tables do not open, otherwise what the window's run
// answers.
int PurgeHistory(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UtilitySetup setup;
    setup.procedure = "PurgeHistory";
    setup.title = "History File Purge";
    setup.keepsPlacement = true;
    PurgeControls controls;
    // Lives as long as the window, so what one purge leaves in it is the starting point of the
    // next.
    PurgeSettings settings;
    PurgeHistoryRun run(session);
    // The callback below needs the window, which does not exist yet while its own constructor
    // arguments are made; the pointer is set right after.
    UtilityWindow* shown = nullptr;
    // The work behind the window's proceed step. Its answer tells the window whether to close.
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        // Set again for each purge because it refers to the listener passed to this call. The
        // window's own progress is updated first, then the counters.
        run.progress().setListener([&](double percent) {
            listener(percent);
            showPurgeCounters(controls, run.counters());
        });
        controls.progressGroup->show();
        // The controls are read once, when the purge starts. The old settings go in so that fields
        // without a control survive.
        settings = enteredPurgeSettings(controls, settings);
        // With an outcome, what the purge left in the settings goes back to the window. Without
        // one, the entries stay as typed and the cursor goes to the control that the run names, if
        // it names one and the window has it.
        const std::optional<PurgeOutcome> outcome = run.proceed(settings);
        controls.progressGroup->hide();
        if (outcome)
            showResetSettings(controls, settings);
        else if (QWidget* focus = run.focus().empty() ? nullptr : shown->control(run.focus()))
            focus->setFocus();
        return run.closesWindow(); // open for the next purge, but for payroll
    });
    // Set before the window runs, so it is never null when the callback uses it.
    shown = &window;
    run.setDesktop(&environment.desktop());
    // The run asks through this callback, which keeps the dialog and its environment on the
    // window's side.
    run.setEmployeeDeleteQuestion([&](const std::vector<EmployeeToDelete>& employees) {
        return ConfirmEmployeeDelete(session, environment, employees);
    });
    // Done before any control is built, since describeCutoffPeriod fetches from this table; on
    // failure there is nothing on screen to take down.
    if (!openUtilityTables(session, {&data::GLFISCAL::def()}))
        return data::RequestCancelled;
    // Prepares the employee list ahead of the window. The answer is not needed here, because the
    // Edit List button asks again.
    ensurePurgeEmployeeList(session);
    // The pointers in controls are set from here on; all the calls below depend on it.
    buildPurgeControls(window.window(), window.extras(), controls);
    if (auto* proceed = window.control<QPushButton>("?PROCEED"))
        proceed->setText(QStringLiteral("Proceed With Purge"));
    window.setHelpPage("html/UT_Purge_History.htm");
    // Brings the window in line with its starting choices; the signals connected next report later
    // changes only.
    showPurgeSettings(controls);
    showJobLimitType(controls);
    enableRanges(controls);
    // activated fires for the user's choice and not for an index set in code.
    QObject::connect(controls.module, &QComboBox::activated, [&] { showPurgeSettings(controls); });
    // Changing the choice toggles two buttons, one off and one on, so the method runs twice; it
    // only reads the current state, and the last call sees the final one.
    for (QRadioButton* kind : {controls.jobSingle, controls.jobRange, controls.jobList})
        QObject::connect(kind, &QRadioButton::toggled, [&] { showJobLimitType(controls); });
    // QAbstractButton is the common base that lets check boxes and radio buttons share one loop.
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             controls.selectVendors, controls.selectEquipment, controls.selectCustomers, controls.selectAccounts,
             controls.employeesAll, controls.employeesRange, controls.employeesList})
        QObject::connect(box, &QAbstractButton::toggled, [&] { enableRanges(controls); });
    attachPurgeLookups(session, window, registry, controls);
    // The entries that offer what was typed into them before.
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead;
    for (QLineEdit* entry : {controls.accountFrom, controls.accountTo, controls.equipmentFrom, controls.equipmentTo,
                             controls.pdfFolder, controls.jobFrom, controls.jobTo})
        typeAhead.push_back(std::make_unique<AutoEntryField>(window, *entry, "PurgeHistory"));
    // The folder has a button but no record picker, so its key is attached here and not with the
    // lookups.
    attachPurgeButtonKey(*controls.pdfFolder, *controls.folderLookup);
    // F2 in the cut-off date opens the calendar; the date keys move the date.
    DateFieldActions dateActions;
    dateActions.read = [&] { return purgeDate(*controls.dateTo); };
    dateActions.write = [&](Date date) { showPurgeDate(*controls.dateTo, date); };
    // Presses the real button, so the key and the mouse run the same handler, connected further
    // down.
    dateActions.openCalendar = [&] { controls.popCalendar->click(); };
    dateActions.today = [&] { return session.context().today(); };
    // A named local so that the keys work for as long as the window runs.
    const DateFieldKeys dateKeys(*controls.dateTo, dateActions);
    QObject::connect(controls.editJobList, &QPushButton::clicked, [&] {
        // An answer of 0 means there is no list to edit, and the editor stays closed.
        if (ensurePurgeJobList(session) != 0)
            editPurgeList(session, environment, registry, "JCLimits", "JobID");
    });
    QObject::connect(controls.editEmployeeList, &QPushButton::clicked, [&] {
        // Checked at each click, although the list was already prepared before the window opened.
        if (ensurePurgeEmployeeList(session) != 0)
            editPurgeList(session, environment, registry, "PRLimits", "EmployeeID");
    });
    QObject::connect(controls.folderLookup, &QPushButton::clicked, [&] {
        // The current folder goes in as the starting value and comes back as the choice; when the
        // dialog answers false, the entry is left alone.
        std::string folder = controls.pdfFolder->text().toStdString();
        if (environment.dialogs().chooseFolder("Select a Folder", folder))
            controls.pdfFolder->setText(QString::fromStdString(folder));
    });
    QObject::connect(controls.popCalendar, &QPushButton::clicked, [&] {
        // A blank entry hands 0 to the calendar. The entry is written only when a date was chosen,
        // so cancelling keeps what was typed.
        Date date = purgeDate(*controls.dateTo);
        if (environment.dialogs().chooseDate("Select a Date", date))
            showPurgeDate(*controls.dateTo, date);
    });
    QObject::connect(controls.manualPurge, &QPushButton::clicked, [&] {
        // The module is read at the click, so the button follows the latest choice. Other modules
        // fall through, and nothing opens.
        if (controls.module->currentText() == QStringLiteral("Accounts Receivable"))
            ManualPurgeAR(session, environment);
        else if (controls.module->currentText() == QStringLiteral("Accounts Payable"))
            ManualPurgeAP(session, environment);
    });
    // Returns when the window closes, so all purges of this window happen inside this call, and
    // the check below comes after the last of them.
    const int ended = window.run();
    // A purge refused for a right the user lacks is no purge: its caller hears of it.
    if (run.refusedRight())
        throw fw::ProcedureFailed("the purge needs a right the user does not have");
    return ended;
}

// Makes the four purge windows callable by name. The first two entries capture the registry by
// reference because their windows call other procedures through it, so it must stay in place for
// as long as its entries can be called. The results of the windows are dropped; a refused right in
// PurgeHistory still reaches the caller, as an exception.
void registerPurgeProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("PurgeHistory", "History File Purge",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     PurgeHistory(session, environment, registry);
                 });
    registry.add("APPurgeLimits", "Accounts Payable Invoice Removal Program",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     APPurgeLimits(session, environment, registry);
                 });
    // The manual windows take no registry, so these two entries capture nothing.
    registry.add("ManualPurgeAP", "Purge Individual Accounts Payable Invoices",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ManualPurgeAP(session, environment); });
    registry.add("ManualPurgeAR", "Purge Individual Accounts Receivable Invoices & Receipts",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ManualPurgeAR(session, environment); });
}

} // namespace corlane::cormisc
