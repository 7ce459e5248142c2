// OVPayroll, "Payroll Overview": the company's payroll by quarter on four tabs with a graph each,
// and the employees on the fifth, from which one employee opens in the employee overview.

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payroll/PayrollEmployeeList.h"
#include "cormisc/overview/payroll/PayrollOverviewGraphs.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/overview/payroll/PrintOverview3.h"
#include "cormisc/overview/payroll/PayrollCheckView.h"
#include "cormisc/overview/payroll/windows/PayrollFigureGrid.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "framework/ChartView.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace corlane::cormisc {

namespace ov_payroll_detail {

using M = PayrollMeasure;

const std::vector<std::string> QuarterHeads{"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter",
                                            "Year to Date"};
const std::vector<std::string> QuarterPrefixes{"Q1", "Q2", "Q3", "Q4", "YTD"};

std::vector<FigureGridRow> rowsOfTab(int tab)
{
    std::vector<FigureGridRow> rows;
    for (int measure = 0; measure < PayrollMeasureCount; ++measure) {
        const PayrollMeasureInfo& info = payrollMeasureInfo(static_cast<M>(measure));
        if (info.tab == tab)
            rows.push_back({info.label, info.stem});
    }
    return rows;
}

// Windows colours are blue-green-red; Qt's are red-green-blue.
QColor windowsColour(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

class PayrollOverviewWindow : public CormiscWindow {
public:
    PayrollOverviewWindow(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
                          const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, OVPayrollName), module_(module), registry_(registry), printer_(printer)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Payroll.htm");
        buildWindow();
        onAccepted("?VIEW", [this] { viewEmployee(); });
        onAccepted("?LIST", [this] { viewEmployee(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        for (const char* flag : {"?SHOWACTIVE", "?SHOWINACTIVE", "?SHOWTERMINATED"})
            onAccepted(flag, [this] { fillList(); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        request_ = request();
        rights_ = readPayRights(session());
        control<QLabel>("?ACCESSPROMPT")->setVisible(rights_.masksSome());
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        const PayrollShowFlags flags = parseShowFlags(settings().get("Darnmoor Corlane", "PREmployees"));
        control<QCheckBox>("?SHOWACTIVE")->setChecked(flags.active);
        control<QCheckBox>("?SHOWINACTIVE")->setChecked(flags.inactive);
        control<QCheckBox>("?SHOWTERMINATED")->setChecked(flags.terminated);
        const int code = computePayrollOverview(session(), session().context().today(),
                                                session().globals().CURRENTFISCALPERIOD, figures_);
        if (code != 0)
            return fw::Level::Notify;
        module_.figures = figures_;
        drawGraphs();
        fillList();
        return fw::Level::Benign;
    }

    void kill() override
    {
        if (const IniWriteResult written = settings().set("Darnmoor Corlane", "PREmployees", showFlagsText(showFlags()));
            !written)
            session().context().messages().ask({written.message(), {}, MessageIcon::Exclamation});
        CormiscWindow::kill();
    }

private:
    IniFile settings()
    {
        return IniFile(std::filesystem::path(clip(session().globals().INIPATH.str())) / "Corlane.ini");
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Payroll Overview"));
        auto* layout = new QVBoxLayout(&frame);
        auto* buttons = new QHBoxLayout;
        QPushButton* print = makeButton(frame, "?PRINT", "&Print", "Print the Payroll Overview", "");
        installPrintChoiceMenu(*this, *print);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "Close all overview windows", ""));
        buttons->addStretch();
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        layout->addLayout(buttons);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        const char* tabs[][3] = {{"?TAB1", "Total Payroll", "?INSIGHT"},
                                 {"?TAB2", "Federal Taxes && Accruals", "?INSIGHT:3"},
                                 {"?TAB3", "State Taxes && Accruals", "?INSIGHT:4"},
                                 {"?TAB4", "Hours && Rates", "?INSIGHT:2"}};
        for (int tab = 0; tab < 4; ++tab) {
            auto* page = new QWidget(sheet);
            setEquate(*page, tabs[tab][0]);
            auto* pageLayout = new QVBoxLayout(page);
            grids_[static_cast<std::size_t>(tab)] = makeFigureGrid(*page, QuarterHeads, QuarterPrefixes, rowsOfTab(tab + 1));
            pageLayout->addWidget(grids_[static_cast<std::size_t>(tab)]);
            auto* graph = new fw::ChartView(page);
            setEquate(*graph, tabs[tab][2]);
            graph->setMinimumHeight(260);
            pageLayout->addWidget(graph, 1);
            sheet->addTab(page, QString::fromUtf8(tabs[tab][1])); // "&&" shows one "&"
        }
        sheet->addTab(buildEmployeeTab(*sheet), QStringLiteral("Employee Specific"));
        layout->addWidget(sheet, 1);
        auto* closing = new QHBoxLayout;
        closing->addStretch();
        closing->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        layout->addLayout(closing);
    }

    QWidget* buildEmployeeTab(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB5");
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        auto* lookup = new QLineEdit(page);
        setEquate(*lookup, "?EmpNameLookup");
        lookup->setMaxLength(20);
        QObject::connect(lookup, &QLineEdit::textEdited, page, [this](const QString& text) { locate(text); });
        top->addWidget(lookup);
        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        top->addWidget(count);
        top->addStretch();
        layout->addLayout(top);
        auto* list = new QTableWidget(0, 3, page);
        setEquate(*list, "?LIST");
        list->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Full Name"), QStringLiteral("YTD Gross")});
        list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->verticalHeader()->setVisible(false);
        list->setColumnWidth(0, 60);
        list->setColumnWidth(1, 280);
        list->setColumnWidth(2, 140);
        layout->addWidget(list, 1);
        auto* prompt = new QLabel(
            QStringLiteral("Some Year to Date Gross Amounts have been masked due to user access restrictions."), page);
        setEquate(*prompt, "?ACCESSPROMPT");
        layout->addWidget(prompt);
        auto* bottom = new QHBoxLayout;
        const char* flags[][2] = {{"?SHOWACTIVE", "Show Active Employees"},
                                  {"?SHOWINACTIVE", "Show Inactive Employees"},
                                  {"?SHOWTERMINATED", "Show Terminated Employees"}};
        for (const auto& flag : flags) {
            auto* box = new QCheckBox(QString::fromUtf8(flag[1]), page);
            setEquate(*box, flag[0]);
            bottom->addWidget(box);
        }
        bottom->addStretch();
        bottom->addWidget(makeButton(*page, "?VIEW", "&View Employee Information", "", ""));
        layout->addLayout(bottom);
        return page;
    }

    PayrollShowFlags showFlags()
    {
        return {control<QCheckBox>("?SHOWACTIVE")->isChecked(), control<QCheckBox>("?SHOWINACTIVE")->isChecked(),
                control<QCheckBox>("?SHOWTERMINATED")->isChecked()};
    }

    void drawGraphs()
    {
        control<fw::ChartView>("?INSIGHT")->setChart(payrollCostGraph(figures_));
        control<fw::ChartView>("?INSIGHT:2")->setChart(payrollHoursGraph(figures_));
        control<fw::ChartView>("?INSIGHT:3")->setChart(payrollFederalGraph(figures_));
        control<fw::ChartView>("?INSIGHT:4")->setChart(payrollStateGraph(figures_));
    }

    void showFigures()
    {
        for (QWidget* grid : grids_)
            fillFigureGrid(*grid, [this](const std::string& name) {
                const Decimal* figure = payrollFigure(figures_, name);
                return figure != nullptr ? corlane::format(*figure, "@n-18.2") : std::string();
            });
    }

    // Loads the list by the show flags, with the list-total refresh and the record count.
    void fillList()
    {
        const int year = yearOf(session().context().today());
        if (readPayrollEmployeeList(session(), showFlags(), rights_, year, rows_) != 0)
            rows_.clear();
        std::vector<std::uint32_t> listed;
        for (const PayrollListRow& row : rows_)
            listed.push_back(row.employee);
        refreshPayrollListTotals(session(), listed, year, figures_);
        module_.figures = figures_;
        showFigures();
        auto* list = control<QTableWidget>("?LIST");
        list->setRowCount(static_cast<int>(rows_.size()));
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            const PayrollListRow& row = rows_[at];
            const std::string texts[] = {corlane::format(Decimal(row.employee), "@n_5"), row.name,
                                         corlane::format(row.yearGross, "@n-19.2")};
            for (int column = 0; column < 3; ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(texts[column]).trimmed());
                item->setTextAlignment(column == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                if (row.status == 0)
                    item->setForeground(windowsColour(0x008000));
                else if (row.status == 2)
                    item->setForeground(windowsColour(0x0000FF));
                if (at % 2 == 0 && greenbar != -1)
                    item->setBackground(windowsColour(greenbar));
                list->setItem(static_cast<int>(at), column, item);
            }
        }
        if (!rows_.empty())
            list->selectRow(0);
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->setText(QString::fromStdString(recordCountText(rows_.size())));
        control<QPushButton>("?VIEW")->setEnabled(!rows_.empty());
    }

    void locate(const QString& typed)
    {
        const std::string wanted = upper(typed.toStdString());
        for (std::size_t at = 0; at < rows_.size(); ++at)
            if (upper(rows_[at].name).rfind(wanted, 0) == 0) {
                control<QTableWidget>("?LIST")->selectRow(static_cast<int>(at));
                return;
            }
    }

    void viewEmployee()
    {
        const int at = control<QTableWidget>("?LIST")->currentRow();
        if (request_ == data::ViewRecord || at < 0 || at >= static_cast<int>(rows_.size()))
            return;
        const PayrollListRow& row = rows_[static_cast<std::size_t>(at)];
        if (const auto denied = payAccessDenied(rights_, row.executive, session().globals().USERID.str())) {
            session().context().messages().ask({*denied, AccessDeniedTitle, MessageIcon::Exclamation});
            return;
        }
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session());
        employees.clear();
        employees.rec().EmployeeID = row.employee;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewEmpName, session(), environment());
    }

    void print()
    {
        session().globals().REPORTFILTER = PayrollOverviewLayout;
        runPrintOverview3(session(), environment(), printer_, {figures_, 0, {}});
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
    }

    PayrollOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    fw::ReportPrintPort* printer_;
    // This window's figures: what it shows and prints, whatever another window computes.
    PayrollOverviewFigures figures_;
    std::array<QWidget*, 4> grids_{};
    PayRights rights_;
    std::vector<PayrollListRow> rows_;
    int request_ = 0;
};

} // namespace ov_payroll_detail

void OVPayroll(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
               const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    ov_payroll_detail::PayrollOverviewWindow window(session, environment, module, registry, printer);
    window.run();
}

} // namespace corlane::cormisc
