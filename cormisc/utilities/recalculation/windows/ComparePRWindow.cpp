/*
 * Shows an employee's payroll totals for a year twice over, as summed from the transactions and as
 * stored, so that differences stand out. Everything follows from the employee and year entries:
 * refresh() reads them anew and fills the state list, the state and federal tables, the name and
 * the pay period lists. Accepting an entry or picking an employee leads back to refresh(), while a
 * choice of state or a move in the transaction list redraws only its own table. The comparisons
 * themselves come from the functions of PayrollComparison.h, and this code lays them out.
 */
#include "cormisc/utilities/recalculation/windows/ComparePRWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/recalculation/PayrollComparison.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"
#include "runtime/Picture.h"

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The name under which the employee picker is called in the procedure registry.
constexpr const char* ComparePREmployeePicker = "BROWSEPREMP";
// The runtime's key code of F2, which opens the picker from the employee entry.
constexpr int ComparePRF2KeyCode = 113;

// The window itself. The texts of the employee and year entries are the only record of what is
// asked for, and each show method takes its values from them or from refresh().
class ComparePRForm : public CormiscWindow {
public:
    ComparePRForm(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "ComparePR"), registry_(registry)
    {
        setOkControl({});
        setCancelControl("CLOSE");
        // The controls must exist before the handlers below are set, since the connection to
        // state_ uses the pointer at once.
        buildControls();
        // refresh() runs before the check, so the window already shows the typed id, even an
        // unknown one, when the picker opens. It also opens PREMP through showName(), which
        // checkEmployee() needs for its fetch.
        onAccepted("?COMPAREEMPLOYEE", [this] {
            refresh();
            return checkEmployee();
        });
        onAccepted("?CALLLOOKUP", [this] {
            if (pickEmployee())
                refresh();
        });
        alert(ComparePRF2KeyCode);
        // F2 is alerted for the whole window, so the handler does nothing unless the employee
        // entry has the focus.
        onAlertKey(ComparePRF2KeyCode, [this] {
            if (employee_->hasFocus() && pickEmployee())
                refresh();
        });
        onAccepted("?COMPAREYEAR", [this] {
            refresh();
            return fw::Level::Benign;
        });
        // Qt emits activated only for a choice made by the user, so refilling the list in
        // fillStates() does not come through here.
        QObject::connect(state_, &QComboBox::activated, [this] { showStates(); });
    }

protected:
    // The first fill waits for the base class to finish its own init, and is left out when that
    // answers anything but Benign.
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level == fw::Level::Benign)
            refresh();
        return level;
    }

private:
    // Creates the controls and names them. The names given by setEquate are the ones the
    // constructor's handlers refer to, so the two must stay in step.
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Compare Payroll Totals with Transaction Detail"));
        auto* layout = new QVBoxLayout(&frame);
        auto* choice = new QFormLayout;
        employee_ = new QLineEdit(&frame);
        // Six digits at most, so the largest id that can be typed is 999999.
        employee_->setMaxLength(6);
        setEquate(*employee_, "?COMPAREEMPLOYEE");
        name_ = new QLabel(&frame);
        setEquate(*name_, "?LOCALEMPLOYEENAME");
        // Starts with the current year, by the session's date.
        year_ = new QLineEdit(QString::number(yearOf(session().context().today())), &frame);
        year_->setMaxLength(4);
        setEquate(*year_, "?COMPAREYEAR");
        auto* employeeRow = new QHBoxLayout;
        employeeRow->addWidget(employee_);
        auto* lookup = new QPushButton(QStringLiteral("..."), &frame);
        // A click on the button leaves the focus where it was, so the employee entry keeps it.
        lookup->setFocusPolicy(Qt::NoFocus);
        lookup->setVisible(registry_ != nullptr); // the picker comes with the program's registry
        setEquate(*lookup, "?CALLLOOKUP");
        employeeRow->addWidget(lookup);
        choice->addRow(QStringLiteral("Employee"), employeeRow);
        choice->addRow(QString(), name_);
        choice->addRow(QStringLiteral("Earnings Year"), year_);
        layout->addLayout(choice);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        // Ten rows hold five periods of two lines each. The two extra columns are Period and
        // Source, ahead of the figures.
        federal_ = new QTableWidget(10, static_cast<int>(FederalColumns) + 2, sheet);
        setEquate(*federal_, "?LIST5");
        QStringList headers{QStringLiteral("Period"), QStringLiteral("Source")};
        // The titles stand in the order in which refresh() writes the figures, one for each
        // federal column.
        for (const char* title : FederalColumnTitles)
            headers << QString::fromUtf8(title);
        federal_->setHorizontalHeaderLabels(headers);
        federal_->verticalHeader()->hide();
        federal_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Sized by the font, about 130 average characters wide and 14 lines high, so the table
        // grows with larger text.
        federal_->setMinimumWidth(federal_->fontMetrics().averageCharWidth() * 130);
        federal_->setMinimumHeight(federal_->fontMetrics().height() * 14);
        sheet->addTab(federal_, QStringLiteral("Federal Totals"));
        auto* statePage = new QWidget(sheet);
        auto* stateLayout = new QVBoxLayout(statePage);
        auto* stateChoice = new QFormLayout;
        state_ = new QComboBox(statePage);
        setEquate(*state_, "?COMPARESTATE");
        stateChoice->addRow(QStringLiteral("State"), state_);
        stateLayout->addLayout(stateChoice);
        // Laid out like the federal table: two lines for a period, with room for five periods.
        states_ = new QTableWidget(10, 4, statePage);
        setEquate(*states_, "?LIST6");
        states_->setHorizontalHeaderLabels({QStringLiteral("Period"), QStringLiteral("Source"),
                                            QStringLiteral("Gross Pay"), QStringLiteral("State Tax")});
        states_->verticalHeader()->hide();
        states_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        stateLayout->addWidget(states_);
        sheet->addTab(statePage, QStringLiteral("State Totals"));
        sheet->addTab(buildPayPeriodPage(*sheet), QStringLiteral("Pay Period Detail"));
        layout->addWidget(sheet);
        auto* buttons = new QHBoxLayout;
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?CLOSE");
        buttons->addStretch();
        buttons->addWidget(close);
        layout->addLayout(buttons);
    }

    // Makes an empty read-only list where a click marks a whole row and only one row at a time.
    // The transaction list needs this, because the detail lines belong to one highlighted row.
    static QTableWidget* listOf(QWidget& parent, const QStringList& headers)
    {
        auto* list = new QTableWidget(0, static_cast<int>(headers.size()), &parent);
        list->setHorizontalHeaderLabels(headers);
        list->verticalHeader()->hide();
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }

    QWidget* buildPayPeriodPage(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(new QLabel(QStringLiteral("Payroll Transactions"), page));
        // Twelve columns, in the order showPayPeriods() fills them: four of text and dates, then
        // eight figures from Gross Pay on.
        transactions_ = listOf(*page, {QStringLiteral("ID"), QStringLiteral("Period End"), QStringLiteral("Check No."),
                                       QStringLiteral("Check Date"), QStringLiteral("Gross Pay"),
                                       QStringLiteral("Reg Hours"), QStringLiteral("Ovt Hours"),
                                       QStringLiteral("Prem Hours"), QStringLiteral("Net Pay"),
                                       QStringLiteral("Federal Tax"), QStringLiteral("SS Withheld"),
                                       QStringLiteral("MC Withheld")});
        setEquate(*transactions_, "?LIST");
        pageLayout->addWidget(transactions_);
        pageLayout->addWidget(new QLabel(QStringLiteral("Line Item Detail for Highlighted Transaction"), page));
        details_ = listOf(*page, {QStringLiteral("ID"), QStringLiteral("State"), QStringLiteral("Amount"),
                                  QStringLiteral("State Tax")});
        setEquate(*details_, "?LIST:2");
        pageLayout->addWidget(details_);
        // Any move of the current cell, by mouse, key or code, redraws the detail lines. The
        // lambda uses details_, which is set by now.
        QObject::connect(transactions_, &QTableWidget::currentCellChanged, [this] { showDetailLines(); });
        return page;
    }

    static QTableWidgetItem* text(const std::string& value) { return new QTableWidgetItem(QString::fromStdString(value)); }
    static QTableWidgetItem* date(Date value)
    {
        return new QTableWidgetItem(QString::fromStdString(format(Decimal(value), "@d1")).trimmed());
    }

    // Fills the transaction list for the employee and the year in the entry, then the detail lines
    // of its first row.
    void showPayPeriods(std::uint32_t id)
    {
        // Stored before the table is touched, because changing the rows or the current cell can
        // call showDetailLines(), which looks up its transaction in this vector.
        shownTransactions_ = payPeriodTransactions(session(), id, year_->text().toInt());
        transactions_->setRowCount(static_cast<int>(shownTransactions_.size()));
        for (std::size_t at = 0; at < shownTransactions_.size(); ++at) {
            const PayPeriodTransaction& check = shownTransactions_[at];
            const int row = static_cast<int>(at);
            transactions_->setItem(row, 0, text(std::to_string(check.transId)));
            transactions_->setItem(row, 1, date(check.periodEnd));
            transactions_->setItem(row, 2, text(check.checkNo));
            transactions_->setItem(row, 3, date(check.checkDate));
            int column = 4;
            // Columns 4 to 11, in the order of the headers. A new figure needs its place both here
            // and there.
            for (const Decimal* value : {&check.grossPay, &check.regularHours, &check.overtimeHours,
                                         &check.premiumHours, &check.netPay, &check.federalTax,
                                         &check.socialSecurity, &check.medicare})
                transactions_->setItem(row, column++, figure(*value));
        }
        if (!shownTransactions_.empty())
            transactions_->setCurrentCell(0, 0);
        // Called outright, since Qt sends no signal when cell 0,0 was current already, and the
        // lines of the previous employee would stay. It also empties the detail list when there
        // are no transactions.
        showDetailLines();
    }

    void showDetailLines()
    {
        // Qt answers -1 when no row is current. The upper bound covers a call that comes while the
        // table and the vector differ in length.
        const int row = transactions_->currentRow();
        const bool chosen = row >= 0 && row < static_cast<int>(shownTransactions_.size());
        const std::vector<PayPeriodDetailLine> lines =
            chosen ? payPeriodDetailLines(session(), static_cast<std::uint32_t>(employee_->text().toUInt()),
                                          shownTransactions_[static_cast<std::size_t>(row)].transId)
                   : std::vector<PayPeriodDetailLine>{};
        // Without a chosen transaction the lines are empty, and a row count of 0 clears the list.
        details_->setRowCount(static_cast<int>(lines.size()));
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const int line = static_cast<int>(at);
            details_->setItem(line, 0, text(std::to_string(lines[at].detailId)));
            details_->setItem(line, 1, text(lines[at].state));
            details_->setItem(line, 2, figure(lines[at].amount));
            details_->setItem(line, 3, figure(lines[at].stateTax));
        }
    }

    // The payroll library's picker on the id typed; true when the user chose an employee.
    bool pickEmployee()
    {
        if (registry_ == nullptr)
            return false;
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        if (employees.open() != 0)
            return false;
        // The picker and this window share the PREMP record: the typed id goes in through it, and
        // the employee chosen is read back from it.
        employees.clear();
        employees.rec().EmployeeID = employee_->text().toUInt();
        // The request tells the called procedure to select a record, and its outcome comes back in
        // GLOBALRESPONSE. Anything but RequestCompleted leaves the entry as it was.
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_->call(ComparePREmployeePicker, session(), environment());
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return false;
        // Only the entry's text changes here. The callers run refresh() after a true answer to
        // show the new employee.
        employee_->setText(QString::number(employees.rec().EmployeeID));
        return true;
    }

    // An id that names no employee opens the picker; without a choice the entry keeps the focus.
    fw::Level checkEmployee()
    {
        const auto id = static_cast<std::uint32_t>(employee_->text().toUInt());
        // An empty entry or one that is not a number reads as 0 and passes, so the user can leave
        // the field without an employee. Without a registry there is no picker to offer, and any
        // id passes.
        if (registry_ == nullptr || id == 0)
            return fw::Level::Benign;
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            return fw::Level::Benign;
        if (pickEmployee()) {
            refresh();
            return fw::Level::Benign;
        }
        employee_->setFocus();
        return fw::Level::Notify;
    }

    // Shows the employee's full name, or nothing when the id is unknown or PREMP cannot be opened.
    void showName(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        const bool found = employees.open() == 0 && employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
        name_->setText(found ? QString::fromStdString(std::string(employees.rec().FullName.clip())) : QString());
    }

    // "All" and the employee's states, "All" chosen.
    void fillStates(std::uint32_t id)
    {
        state_->clear();
        // Added before the table is opened, so the list offers "All" even when PREMPS cannot be
        // had.
        state_->addItem(QStringLiteral("All"));
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        if (states.open() != 0)
            return;
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(id);
        // Keeps the reading to rows whose first key field, the employee id, matches the one just
        // set.
        states.setPrefix(data::PREMPS::KeyEmployeeID, 1);
        while (states.next() == 0)
            state_->addItem(QString::fromStdString(std::string(states.rec().STATEID.clip())));
        state_->setCurrentIndex(0);
    }

    // Rewrites the state table for the chosen state. It reads the entries itself, because it also
    // runs alone when the user picks another state.
    void showStates()
    {
        const auto id = static_cast<std::uint32_t>(employee_->text().toUInt());
        const std::vector<StateComparison> entries =
            compareStateTotals(session(), id, year_->text().toInt(), state_->currentText().toStdString());
        for (std::size_t at = 0; at < entries.size(); ++at) {
            // Each entry takes two rows: entry 0 fills rows 0 and 1, entry 3 rows 6 and 7. The
            // period's name stands only on the upper one. setItem hands the item to the table,
            // which deletes the one it replaces.
            const int row = static_cast<int>(at) * 2;
            states_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(entries[at].period)));
            states_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Trans. Detail")));
            states_->setItem(row + 1, 1, new QTableWidgetItem(QStringLiteral("Emp. Record")));
            states_->setItem(row, 2, figure(entries[at].transactionGross));
            states_->setItem(row + 1, 2, figure(entries[at].storedGross));
            states_->setItem(row, 3, figure(entries[at].transactionTax));
            states_->setItem(row + 1, 3, figure(entries[at].storedTax));
        }
    }

    // Brings the whole window in line with the two entries. It can be called at any time, as it
    // keeps nothing between calls but the employee whose states are listed.
    void refresh()
    {
        const auto id = static_cast<std::uint32_t>(employee_->text().toUInt());
        // The state list is refilled only for another employee, so a chosen state outlasts a
        // change of year. It must come before showStates(), which reads the chosen state.
        if (id != shownEmployee_) {
            fillStates(id);
            shownEmployee_ = id;
        }
        showStates();
        showName(id);
        showPayPeriods(id);
        const std::vector<FederalComparison> entries = compareFederalTotals(session(), id, year_->text().toInt());
        for (std::size_t at = 0; at < entries.size(); ++at) {
            const int row = static_cast<int>(at) * 2;
            federal_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(entries[at].period)));
            federal_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Trans. Detail")));
            federal_->setItem(row + 1, 1, new QTableWidgetItem(QStringLiteral("Emp. Record")));
            for (std::size_t column = 0; column < FederalColumns; ++column) {
                // Skips Period and Source: federal figure 0 goes to table column 2.
                const int shownColumn = static_cast<int>(column) + 2;
                federal_->setItem(row, shownColumn, figure(entries[at].transactions[column]));
                federal_->setItem(row + 1, shownColumn, figure(entries[at].stored[column]));
            }
        }
    }

    // Formats an amount with two decimals and a place for the minus sign. The picture is 19
    // characters wide, so its padding is trimmed and the item's own alignment keeps the figures
    // flush right.
    static QTableWidgetItem* figure(const Decimal& value)
    {
        auto* item = new QTableWidgetItem(QString::fromStdString(format(value, "@n-19.2")).trimmed());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    }

    // May be null. The lookup button is then hidden, F2 finds nothing to call and ids are not
    // checked.
    const fw::ProcedureRegistry* registry_;
    QLineEdit* employee_ = nullptr;
    QLabel* name_ = nullptr;
    QLineEdit* year_ = nullptr;
    QTableWidget* federal_ = nullptr;
    QComboBox* state_ = nullptr;
    QTableWidget* states_ = nullptr;
    QTableWidget* transactions_ = nullptr;
    QTableWidget* details_ = nullptr;
    // Element n belongs to row n of transactions_, which is how showDetailLines() finds the
    // transaction id.
    std::vector<PayPeriodTransaction> shownTransactions_;
    // The employee whose states the list holds. It starts at 0, which is also what an empty entry
    // reads as, so the first refresh leaves the state list alone.
    std::uint32_t shownEmployee_ = 0;
};

} // namespace

// Builds the window, runs it and hands back its response. The form lives only for this call, while
// session, environment and registry must outlive it.
int ComparePR(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* registry)
{
    ComparePRForm form(session, environment, registry);
    return form.run();
}

} // namespace corlane::cormisc
