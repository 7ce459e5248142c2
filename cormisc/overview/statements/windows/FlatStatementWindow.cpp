// OVFinancialStatement, the window "Financial Statement" of the flat lists: the balance sheet,
// the income statement (for one department), the subsidiary schedules and the over/under
// billing adjustment of the statement's year-to-date profit, with the statement's prints and
// the statement tree one button away.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/statements/FlatStatement.h"
#include "cormisc/overview/statements/OverUnderBillings.h"
#include "cormisc/overview/statements/StatementChoice.h"
#include "cormisc/overview/statements/StatementPrints.h"
#include "cormisc/overview/statements/StatementSources.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

namespace corlane::cormisc {

namespace flat_statement_window_detail {

// Builds one statement into statement_, spreads it over three lists and sets its profit against
// the billing figures on a fourth tab. The constructor lays out the widgets and wires the buttons
// before any statement is read; init then settles the statement id, fills the two combo boxes,
// runs build and last computeBillings. That order matters, because each of these steps reads what
// the one before it left. Choosing another statement or department runs build again. The profit
// also goes into the caller's StatementModule, from which the over/under window takes it.
QString flatFigure(const Decimal& figure, bool blankWhenZero = true)
{
    if (blankWhenZero && figure == 0)
        return {};
    return QString::fromStdString(corlane::clip(left(format(figure, "@n-19.2"), 19)));
}

// Keeps the window's state between events: the chosen ids, the last built statement and pointers
// to the widgets. The widgets have Qt parents that delete them, so plain pointers are enough.
// Module and registry are held as references and must outlive the window.
class FlatStatementWindow : public CormiscWindow {
public:
    // No OK control is named; ?CLOSE is the cancel control. The handlers read the globals and
    // statementId_ when they run, not when they are registered, so a print takes the statement
    // chosen at that moment.
    FlatStatementWindow(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                        const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVFinancialStatementName), module_(module), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Profitability.htm");
        buildWindow();
        // The tree procedure returns before build starts, so the lists are made afresh from
        // whatever it left in the tables.
        onAccepted("?BUTTON9", [this] {
            registry_.call(OVFinancialStatementTreeName, session_(), environment_());
            build();
        });
        onAccepted("?PRINTFINANCIALS", [this] {
            printFinancialStatement(session_(), registry_, environment_(), session_().globals().CURRENTFISCALPERIOD,
                                    statementId_);
        });
        onAccepted("?PRINTSUBSIDIARY", [this] {
            printSubsidiarySchedule(session_(), registry_, environment_(), session_().globals().CURRENTFISCALPERIOD,
                                    statementId_);
        });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        // Positions 0, 1 and 2 of lists_ follow the order of the listPage calls in buildWindow. A
        // page put between them means changing the indexes here and in build.
        onAccepted("?SENDTO", [this] { sendListTo(*this, *lists_[0], "Balance Sheet", "Financial Statement Balance Sheet"); });
        onAccepted("?SENDTO:2",
                   [this] { sendListTo(*this, *lists_[1], "Income Statement", "Financial Statement Income Statement"); });
        onAccepted("?SENDTO:3", [this] {
            sendListTo(*this, *lists_[2], "Subsidiary Schedules", "Financial Statement Subsidiary Schedules");
        });
    }

protected:
    fw::Level init() override
    {
        // Any level but Benign goes straight back to the caller, before options or statements are
        // read.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        readStatementOptions(session(), options_);
        // The choice carries a message and a fallback id. A message is shown but does not keep the
        // window from opening.
        const StatementChoice choice = chooseStatement(session());
        if (!choice.message.empty())
            tell(choice.message);
        // The statement the company overview computes with; 1 for a company that keeps one.
        const IniFile settings(std::filesystem::path(session().globals().INIPATH.str()) / "CNSetup.ini");
        statementId_ = options_.multipleStatements
                           ? static_cast<std::uint32_t>(settings.getInt("Darnmoor Corlane", "OverviewStatementID", 0))
                           : 1;
        // 0 stands for no stored statement, as it is also the default given to getInt. With
        // several statements, a setting of 3 stays 3, while a missing setting gives 0 and then the
        // id from chooseStatement.
        if (options_.multipleStatements && statementId_ == 0)
            statementId_ = choice.statementId;
        fillChoices();
        build();
        computeBillings();
        return fw::Level::Benign;
    }

private:
    data::Session& session_() { return session(); }
    fw::WindowEnvironment& environment_() { return environment(); }

    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    // Takes the columns from the headers and starts without rows. At least two headers are needed,
    // because section 1, the description, is set to stretch and must exist by then.
    QTableWidget* makeList(QWidget& page, const char* equate, const QStringList& headers)
    {
        auto* list = new QTableWidget(0, headers.size(), &page);
        setEquate(*list, equate);
        list->setHorizontalHeaderLabels(headers);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        return list;
    }

    // Appends the page's label to counts_ and its table to lists_ in one call, so both vectors
    // share an index and follow the order of the tabs. A layout given as extra lands between the
    // record count and the send button, and the page's layout takes it over.
    QWidget* listPage(QTabWidget& tabs, const char* title, const char* equate, const char* sendTo, const char* count,
                      const QStringList& headers, QLayout* extra = nullptr)
    {
        auto* page = new QWidget(&tabs);
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        auto* counter = new QLabel(page);
        setEquate(*counter, count);
        // With GLO_RECORDCOUNTS at 0 the label is hidden rather than left out, so fillList can set
        // its text without a check.
        counter->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        counts_.push_back(counter);
        top->addWidget(counter, 1);
        if (extra != nullptr)
            top->addLayout(extra);
        QPushButton* send = makeSendToButton(*page, sendTo);
        send->setToolTip(QStringLiteral("Send List Contents To..."));
        top->addWidget(send);
        layout->addLayout(top);
        lists_.push_back(makeList(*page, equate, headers));
        layout->addWidget(lists_.back(), 1);
        tabs.addTab(page, QString::fromLatin1(title));
        return page;
    }

    // The label starts as a child of the dialog and moves to the grid's own widget when it is
    // added, so it shows and hides with that tab.
    QLabel* figureLabel(QGridLayout& grid, int row, int column, const char* equate)
    {
        auto* label = new QLabel(&window());
        setEquate(*label, equate);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(label, row, column);
        return label;
    }

    // Runs from the constructor, when no options have been read. The combo boxes stay empty here;
    // fillChoices fills them and decides whether they show.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Financial Statement"));
        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?SHEET1");
        listPage(*tabs, "Balance Sheet", "?LIST1", "?SENDTO", "?LOC:RECORDCOUNTDISPLAY",
                 {QStringLiteral("Account"), QStringLiteral("Description"), QStringLiteral("Balance")});
        // The department row has to be complete before listPage receives it. Its widgets belong to
        // the frame until the row joins the page's layout, which makes them children of the page.
        departments_ = new QComboBox(&frame);
        setEquate(*departments_, "?GLD:DESCRIPTION");
        departmentPrompt_ = new QLabel(QStringLiteral("Display for Department:"), &frame);
        auto* departmentRow = new QHBoxLayout;
        departmentRow->addWidget(departmentPrompt_);
        departmentRow->addWidget(departments_);
        listPage(*tabs, "Income Statement", "?LIST2", "?SENDTO:2", "?LOC:RECORDCOUNTDISPLAY2",
                 {QStringLiteral("Account"), QStringLiteral("Description"), QStringLiteral("Month to Date"),
                  QStringLiteral("Year to Date")},
                 departmentRow);
        listPage(*tabs, "Subsidiary Schedules", "?LIST3", "?SENDTO:3", "?LOC:RECORDCOUNTDISPLAY3",
                 {QStringLiteral("Account"), QStringLiteral("Description"), QStringLiteral("Month to Date"),
                  QStringLiteral("Year to Date")});

        auto* billing = new QWidget(tabs);
        auto* grid = new QGridLayout(billing);
        grid->addWidget(new QLabel(QStringLiteral("Computed"), billing), 0, 1, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("User-Supplied"), billing), 0, 2, Qt::AlignRight);
        const char* labels[] = {"Net Profit from Income Statement:", "Under Billings (Asset) for Current Jobs:",
                                "Over Billings (Liability) for Current Jobs:",
                                "Difference (Under Billings Less Over Billings):", "Net Profit Including Over/Under Billings:"};
        for (int row = 0; row < 5; ++row)
            grid->addWidget(new QLabel(QString::fromLatin1(labels[row]), billing), row + 1, 0);
        // Row 0 holds the column titles, so a figure stands one row below its index in labels:
        // labels[3], the difference, is on row 4. Column 1 is for computed figures, column 2 for
        // those that rest on the user's entries.
        profit_ = figureLabel(*grid, 1, 1, "?YTDPROFIT");
        under_ = figureLabel(*grid, 2, 1, "?CURRENTUNDERBILLINGS");
        over_ = figureLabel(*grid, 3, 1, "?CURRENTOVERBILLINGS");
        difference_ = figureLabel(*grid, 4, 1, "?CURRENTDIFFERENCE");
        enteredDifference_ = figureLabel(*grid, 4, 2, "?ENTEREDDIFFERENCE");
        newProfit_ = figureLabel(*grid, 5, 2, "?NEWNETPROFIT");
        // entry is the address of a member pointer, so the assignment in the loop sets
        // enteredUnder_ and then enteredOver_. With the pointers themselves in the tuples, copies
        // would be set and the members would stay null.
        for (auto [entry, equate, row] : {std::tuple{&enteredUnder_, "?ENTEREDUNDERBILLINGS", 2},
                                          std::tuple{&enteredOver_, "?ENTEREDOVERBILLINGS", 3}}) {
            *entry = new QLineEdit(billing);
            setEquate(**entry, equate);
            (*entry)->setAlignment(Qt::AlignRight);
            grid->addWidget(*entry, row, 2);
            // Qt sends editingFinished when the user presses Enter or leaves the field, not after
            // setText, so computeBillings has to call recomputeEntered itself.
            QObject::connect(*entry, &QLineEdit::editingFinished, &frame, [this] { recomputeEntered(); });
        }
        // The empty row 6 takes the spare height and keeps the figures together at the top.
        grid->setRowStretch(6, 1);
        tabs->addTab(billing, QStringLiteral("Over/Under Billing Adj."));

        statements_ = new QComboBox(&frame);
        setEquate(*statements_, "?GLS:DESCRIPTION");
        statementPrompt_ = new QLabel(QStringLiteral("Financial Statement Format:"), &frame);
        auto* top = new QHBoxLayout;
        top->addWidget(statementPrompt_);
        top->addWidget(statements_, 1);
        top->addWidget(makeButton(frame, "?BUTTON9", "Button 9", "", ""));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PRINTSUBSIDIARY", "Print &Subsidiary Schedule", "", ""));
        buttons->addWidget(makeButton(frame, "?PRINTFINANCIALS", "Print &Financial Statement", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(760, 560);
        // A combo index is a position in statementIds_, and Qt reports -1 when nothing is
        // selected. Adding the first item to an empty combo box already reports a change; without
        // filling_ that would start a build in the middle of fillChoices.
        QObject::connect(statements_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            if (filling_ || index < 0 || static_cast<std::size_t>(index) >= statementIds_.size())
                return;
            statementId_ = statementIds_[static_cast<std::size_t>(index)];
            build();
        });
        // The department is passed to the whole build, so all three lists are refilled although
        // the combo box stands on the income statement's page.
        QObject::connect(departments_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            if (filling_ || index < 0 || static_cast<std::size_t>(index) >= departmentIds_.size())
                return;
            department_ = departmentIds_[static_cast<std::size_t>(index)];
            build();
        });
    }

    // Stores an id before adding its item, so an index reported by Qt already has its id. The
    // vectors and combo boxes are added to without being cleared, so this must run once per
    // window.
    void fillChoices()
    {
        filling_ = true;
        data::View statements(session(), data::GLSTMT::def());
        statements.setOrder(data::GLSTMT::KeyStatementID);
        statements.setFilter(data::filter::field(data::GLSTMT::def(), "MultiCompany") == 0);
        // Refers to the session's GLSTMT record, which next fills again on each pass, so the loop
        // copies out the id and the description.
        const data::GLSTMT::Record& statement = session().rec<data::GLSTMT>();
        int code = statements.open();
        // The code of open is tested first, so a view that did not open is not read. A nonzero
        // code from next ends the loop.
        while (code == 0 && (code = statements.next()) == 0) {
            statementIds_.push_back(statement.StatementID);
            statements_->addItem(QString::fromStdString(corlane::clip(statement.Description.str())));
            if (statement.StatementID == statementId_)
                statements_->setCurrentIndex(statements_->count() - 1);
        }
        statements.close();
        statementPrompt_->setVisible(options_.multipleStatements);
        statements_->setVisible(options_.multipleStatements);
        data::View departments(session(), data::GLDEP::def());
        departments.setOrder(data::GLDEP::KeyDepartmentID);
        const data::GLDEP::Record& department = session().rec<data::GLDEP>();
        code = departments.open();
        while (code == 0 && (code = departments.next()) == 0) {
            departmentIds_.push_back(corlane::clip(department.DepartmentID.str()));
            departments_->addItem(QString::fromStdString(corlane::clip(department.Description.str())));
        }
        departments.close();
        // The combo box shows its first item by itself, but the handler ignores that change while
        // filling_ is set, so department_ is set to the same entry here. Without departments it
        // stays empty.
        if (options_.departments && !departmentIds_.empty())
            department_ = departmentIds_.front();
        departmentPrompt_->setVisible(options_.departments);
        departments_->setVisible(options_.departments);
        filling_ = false;
    }

    // With twoFigures false, column 2 is the last one and takes monthToDate, which is where the
    // balance sheet's balance comes from. With true, the table must have a fourth column for
    // yearToDate. A zero figure leaves its cell blank.
    void fillList(QTableWidget& list, const std::vector<FlatStatementRow>& rows, bool twoFigures, QLabel& count)
    {
        // Removes the rows of the previous build, whose items Qt deletes; otherwise the new rows
        // would be added below them.
        list.setRowCount(0);
        for (const FlatStatementRow& row : rows) {
            const int at = list.rowCount();
            list.insertRow(at);
            list.setItem(at, 0, new QTableWidgetItem(QString::fromStdString(row.account)));
            list.setItem(at, 1, new QTableWidgetItem(QString::fromStdString(row.description)));
            auto* first = new QTableWidgetItem(flatFigure(row.monthToDate));
            first->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list.setItem(at, 2, first);
            if (twoFigures) {
                auto* second = new QTableWidgetItem(flatFigure(row.yearToDate));
                second->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                list.setItem(at, 3, second);
            }
        }
        // Counts list rows: one gives "1 Record", none gives "0 Records".
        const std::string number = corlane::clip(left(format(Decimal(static_cast<long long>(rows.size())), "@n20"), 20));
        count.setText(QString::fromStdString(number + (rows.size() == 1 ? " Record" : " Records")));
    }

    // A failed build shows the session's error text, and the lists are then filled with what
    // statement_ holds. The send buttons are updated last, when the lists have their new rows.
    void build()
    {
        if (BuildFinancialStatement(session(), statementId_, department_, statement_) != 0)
            tell(session().errorText());
        module_.YTDPROFIT = statement_.profit;
        fillList(*lists_[0], statement_.balanceSheet, false, *counts_[0]);
        fillList(*lists_[1], statement_.incomeStatement, true, *counts_[1]);
        fillList(*lists_[2], statement_.subsidiarySchedules, true, *counts_[2]);
        updateSendToButton(*this, "?SENDTO", *lists_[0]);
        updateSendToButton(*this, "?SENDTO:2", *lists_[1]);
        updateSendToButton(*this, "?SENDTO:3", *lists_[2]);
    }

    // Neither the statement nor the department goes into this computation. The user's two fields
    // start with the computed figures, so both columns agree until one of the fields is edited.
    void computeBillings()
    {
        data::Session& session = this->session();
        OverUnderFigures figures;
        // Binds the session and the fixed "D", so ComputeOverUnderBillings has to supply just the
        // key and the array for the 15 results.
        const CostLineCalculation calculation = [&session](std::string_view key, std::array<double, 15>& result) {
            return areas::JCCALC(session, "D", key, result);
        };
        if (ComputeOverUnderBillings(session, calculation, figures) != 0)
            tell(session.errorText());
        // Passing false prints a zero as a figure; the lists leave it blank.
        profit_->setText(flatFigure(statement_.profit, false));
        under_->setText(flatFigure(figures.underBillings, false));
        over_->setText(flatFigure(figures.overBillings, false));
        difference_->setText(flatFigure(figures.difference(), false));
        enteredUnder_->setText(flatFigure(figures.underBillings, false));
        enteredOver_->setText(flatFigure(figures.overBillings, false));
        recomputeEntered();
    }

    // Reads the fields back with the picture that wrote them. Under billings of 5000 and over
    // billings of 2000 give a difference of 3000, and a profit of 10000 becomes 13000. The user's
    // own text is left as typed.
    void recomputeEntered()
    {
        const Decimal difference = deformat(enteredUnder_->text().toStdString(), "@n-19.2") -
                                   deformat(enteredOver_->text().toStdString(), "@n-19.2");
        enteredDifference_->setText(flatFigure(difference, false));
        newProfit_->setText(flatFigure(statement_.profit + difference, false));
    }

    StatementModule& module_;
    const fw::ProcedureRegistry& registry_;
    StatementOptions options_;
    // Kept after build because recomputeEntered needs its profit at each edit.
    FlatStatement statement_;
    std::uint32_t statementId_ = 1;
    std::string department_;
    // True while fillChoices runs; both combo handlers return at once while it is set.
    bool filling_ = false;
    // Runs parallel to the items of statements_, as departmentIds_ does to those of departments_.
    std::vector<std::uint32_t> statementIds_;
    std::vector<std::string> departmentIds_;
    std::vector<QTableWidget*> lists_;
    std::vector<QLabel*> counts_;
    QComboBox* statements_ = nullptr;
    QComboBox* departments_ = nullptr;
    QLabel* statementPrompt_ = nullptr;
    QLabel* departmentPrompt_ = nullptr;
    QLabel* profit_ = nullptr;
    QLabel* under_ = nullptr;
    QLabel* over_ = nullptr;
    QLabel* difference_ = nullptr;
    QLabel* enteredDifference_ = nullptr;
    QLabel* newProfit_ = nullptr;
    QLineEdit* enteredUnder_ = nullptr;
    QLineEdit* enteredOver_ = nullptr;
};

} // namespace flat_statement_window_detail

// The window lives on the stack for the length of run. The profit of the last build stays behind
// in module, which belongs to the caller.
void OVFinancialStatement(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                          const fw::ProcedureRegistry& registry)
{
    flat_statement_window_detail::FlatStatementWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
