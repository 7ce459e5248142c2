#include "cormisc/utilities/recalculation/windows/ComparePRWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/recalculation/PayrollComparison.h"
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

namespace corlane::cormisc {

namespace {

class ComparePRForm : public CormiscWindow {
public:
    ComparePRForm(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "ComparePR")
    {
        setOkControl({});
        setCancelControl("CLOSE");
        buildControls();
        onAccepted("?COMPAREEMPLOYEE", [this] {
            refresh();
            return fw::Level::Benign;
        });
        onAccepted("?COMPAREYEAR", [this] {
            refresh();
            return fw::Level::Benign;
        });
        QObject::connect(state_, &QComboBox::activated, [this] { showStates(); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level == fw::Level::Benign)
            refresh();
        return level;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Compare Payroll Totals with Transaction Detail"));
        auto* layout = new QVBoxLayout(&frame);
        auto* choice = new QFormLayout;
        employee_ = new QLineEdit(&frame);
        employee_->setMaxLength(6);
        setEquate(*employee_, "?COMPAREEMPLOYEE");
        name_ = new QLabel(&frame);
        setEquate(*name_, "?LOCALEMPLOYEENAME");
        year_ = new QLineEdit(QString::number(yearOf(session().context().today())), &frame);
        year_->setMaxLength(4);
        setEquate(*year_, "?COMPAREYEAR");
        choice->addRow(QStringLiteral("Employee"), employee_);
        choice->addRow(QString(), name_);
        choice->addRow(QStringLiteral("Earnings Year"), year_);
        layout->addLayout(choice);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        federal_ = new QTableWidget(10, static_cast<int>(FederalColumns) + 2, sheet);
        setEquate(*federal_, "?LIST5");
        QStringList headers{QStringLiteral("Period"), QStringLiteral("Source")};
        for (const char* title : FederalColumnTitles)
            headers << QString::fromUtf8(title);
        federal_->setHorizontalHeaderLabels(headers);
        federal_->verticalHeader()->hide();
        federal_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
        states_ = new QTableWidget(10, 4, statePage);
        setEquate(*states_, "?LIST6");
        states_->setHorizontalHeaderLabels({QStringLiteral("Period"), QStringLiteral("Source"),
                                            QStringLiteral("Gross Pay"), QStringLiteral("State Tax")});
        states_->verticalHeader()->hide();
        states_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        stateLayout->addWidget(states_);
        sheet->addTab(statePage, QStringLiteral("State Totals"));
        layout->addWidget(sheet);
        auto* buttons = new QHBoxLayout;
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?CLOSE");
        buttons->addStretch();
        buttons->addWidget(close);
        layout->addLayout(buttons);
    }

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
        state_->addItem(QStringLiteral("All"));
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        if (states.open() != 0)
            return;
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(id);
        states.setPrefix(data::PREMPS::KeyEmployeeID, 1);
        while (states.next() == 0)
            state_->addItem(QString::fromStdString(std::string(states.rec().STATEID.clip())));
        state_->setCurrentIndex(0);
    }

    void showStates()
    {
        const auto id = static_cast<std::uint32_t>(employee_->text().toUInt());
        const std::vector<StateComparison> entries =
            compareStateTotals(session(), id, year_->text().toInt(), state_->currentText().toStdString());
        for (std::size_t at = 0; at < entries.size(); ++at) {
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

    void refresh()
    {
        const auto id = static_cast<std::uint32_t>(employee_->text().toUInt());
        if (id != shownEmployee_) {
            fillStates(id);
            shownEmployee_ = id;
        }
        showStates();
        showName(id);
        const std::vector<FederalComparison> entries = compareFederalTotals(session(), id, year_->text().toInt());
        for (std::size_t at = 0; at < entries.size(); ++at) {
            const int row = static_cast<int>(at) * 2;
            federal_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(entries[at].period)));
            federal_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Trans. Detail")));
            federal_->setItem(row + 1, 1, new QTableWidgetItem(QStringLiteral("Emp. Record")));
            for (std::size_t column = 0; column < FederalColumns; ++column) {
                const int shownColumn = static_cast<int>(column) + 2;
                federal_->setItem(row, shownColumn, figure(entries[at].transactions[column]));
                federal_->setItem(row + 1, shownColumn, figure(entries[at].stored[column]));
            }
        }
    }

    static QTableWidgetItem* figure(const Decimal& value)
    {
        auto* item = new QTableWidgetItem(QString::fromStdString(format(value, "@n-19.2")).trimmed());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    }

    QLineEdit* employee_ = nullptr;
    QLabel* name_ = nullptr;
    QLineEdit* year_ = nullptr;
    QTableWidget* federal_ = nullptr;
    QComboBox* state_ = nullptr;
    QTableWidget* states_ = nullptr;
    std::uint32_t shownEmployee_ = 0;
};

} // namespace

int ComparePR(data::Session& session, fw::WindowEnvironment& environment)
{
    ComparePRForm form(session, environment);
    return form.run();
}

} // namespace corlane::cormisc
