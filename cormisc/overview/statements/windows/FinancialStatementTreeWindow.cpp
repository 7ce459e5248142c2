// OVFinancialStatementTree, the window "Financial Statement": the statement of a period as a
// tree of lines that open to their members, the members of the highlighted line or the
// transactions of the highlighted account below it, and the statement's prints, its export to a
// workbook, the over/under billing estimate and the accounts no line holds.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/statements/StatementBuild.h"
#include "cormisc/overview/statements/StatementChoice.h"
#include "cormisc/overview/statements/StatementExport.h"
#include "cormisc/overview/statements/StatementPrints.h"
#include "cormisc/overview/statements/StatementTransactions.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

namespace financial_statement_tree_detail {

// A zero figure becomes an empty cell, so blanks in the tree and in the debit and credit columns
// mean no amount. The picture pads the number to 18 characters, and left and clip take the padding
// off again because the cells do their own alignment.
QString moneyText(const Decimal& figure)
{
    return figure == 0 ? QString() : QString::fromStdString(clip(left(format(figure, "@n-18.2"), 18)));
}

// showLineDetail calls this only for a line with members and appends the line's description, hence
// the colon and space at the end. Type TO with the description "Total Assets" gives "Totaling
// Line: Total Assets". A type that matches none of the four tests gets the last text, so a new
// line type needs its own test here.
std::string lineKindHeading(const std::string& type)
{
    if (type == "SA")
        return "Single Account Line: ";
    if (type == "MA")
        return "Master Account Line: ";
    if (type == "TO")
        return "Totaling Line: ";
    if (type == "CA")
        return "Consolidation Line: ";
    return "Consolidation Totaling Line: ";
}

// The text stands alone as the header of an empty member list, for rows that are neither lines
// with members nor SD or MD accounts. Codes not tested here, such as CI, fall through to the last
// text.
std::string memberHeading(const std::string& type)
{
    if (type == "CH")
        return "Centered Heading";
    if (type == "PH")
        return "Page Heading";
    if (type == "LH")
        return "Left Justified Heading";
    if (type == "TI" || type == "TA")
        return "Member of a Totaling Line";
    if (type == "CD")
        return "Member of a Consolidation Line";
    return "Member of a Consolidation Totaling Line";
}

// One entry of the Fiscal Period box. The position in periodList_ equals the index in the box, so
// both must be filled in the same order and never sorted separately. The description is kept
// without the number that the box adds, because the export passes it on as it is.
struct PeriodChoice {
    int period = 0;
    std::string description;
};

// One entry of the Statement Format box, found again by its box index in statementChanged.
struct StatementChoiceItem {
    std::uint32_t id = 0;
    std::string description;
};

// One entry of the Department box. The id is what statement rows are compared with; the
// description is only shown.
struct DepartmentChoice {
    std::string id;
    std::string description;
};

// Three id and row vectors run parallel to the three tables, and statement_ is the one source they
// are filled from. A change of period rebuilds the statement and rewrites the figures, a change of
// format rebuilds it and refills the tree, and a change of department only refills the tree, since
// the rows of the departments are already in statement_.
class FinancialStatementTreeWindow : public CormiscWindow {
public:
    FinancialStatementTreeWindow(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                                 const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVFinancialStatementTreeName), module_(module), registry_(registry)
    {
        setOkControl({});
        // The Close button is registered as the cancel control and no control as OK, so closing
        // the window confirms nothing.
        setCancelControl("?OKBUTTON");
        setHelpPage("html/OV_Profitability.htm");
        buildWindow();
        onAccepted("?EXPANDALL", [this] { expandAll(1); });
        onAccepted("?CONTRACTALL", [this] { expandAll(0); });
        onAccepted("?EXPORT", [this] { exportStatement(); });
        onAccepted("?OVERUNDER", [this] { openOverUnder(); });
        onAccepted("?UNASSIGNEDACCOUNTS", [this] { showUnassigned(); });
        // The handlers capture this and read the period and statement id when the button is
        // pressed, so a print follows the choices made since the window opened.
        onAccepted("?PRINTFINANCIALS", [this] {
            printFinancialStatement(session_(), registry_, environment_(), selectedPeriod_, statement_.statementId);
        });
        onAccepted("?PRINTSUBSIDIARY", [this] {
            printSubsidiarySchedule(session_(), registry_, environment_(), selectedPeriod_, statement_.statementId);
        });
        onAccepted("?CHANGE", [this] { viewTransaction(); });
        onAccepted("?GLSUMMARY", [this] { openSummary(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // The order matters. The statement id, options and period must be known before fillChoiceLists
    // selects the matching entries, and the year start and the built statement must be there
    // before selectTreeRow, which may load transactions at once. A level other than Benign from
    // the base class ends the opening before any of this runs.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        data::Globals& globals = session().globals();
        readStatementOptions(session(), options_);
        const StatementChoice choice = chooseStatement(session());
        if (!choice.message.empty())
            tell(choice.message);
        statement_.statementId = choice.statementId;
        // The caller hands a period over in DECIMALVARIABLE, where 0 means none. With 7 in it the
        // window opens on period 7; with 0 it opens on CURRENTFISCALPERIOD. The variable is set
        // back to 0 after reading, so that the value is used once.
        const int handed = globals.DECIMALVARIABLE.value().toInt();
        selectedPeriod_ = handed != 0 ? handed : globals.CURRENTFISCALPERIOD;
        globals.DECIMALVARIABLE = Decimal(0);
        globals.SELECTEDFISCALPERIOD = selectedPeriod_;
        fillChoiceLists();
        yearStart_ = findYearStart(session(), selectedPeriod_);
        build();
        fillTree();
        selectTreeRow(0);
        return fw::Level::Benign;
    }

    // Puts the period where init looks for it, so an opening that finds DECIMALVARIABLE unchanged
    // starts with the period last shown here. The statement format is saved through
    // saveStatementChoice. Both happen before the base class closes down.
    void kill() override
    {
        data::Globals& globals = session().globals();
        globals.DECIMALVARIABLE = Decimal(selectedPeriod_);
        globals.SELECTEDFISCALPERIOD = selectedPeriod_;
        saveStatementChoice(session(), statement_.statementId);
        CormiscWindow::kill();
    }

private:
    // Inside the constructor the parameters session and environment hide the inherited accessors
    // of the same name. These two forwarders give the handlers written there a name that still
    // reaches the accessors.
    data::Session& session_() { return session(); }
    fw::WindowEnvironment& environment_() { return environment(); }

    // Used for failures and for the problems found while building, always with the exclamation
    // icon. Messages that are mere information are put together where they are needed, as in
    // showUnassigned.
    void tell(const std::string& text, const std::string& caption = {})
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    // Every widget gets the frame as parent or is placed in its layout, so Qt deletes them with
    // the frame and the pointers kept in the class own nothing. The signals are connected last,
    // after the transaction filter has its entries, so filling that box starts no load.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Financial Statement"));
        periods_ = new QComboBox(&frame);
        setEquate(*periods_, "?GLF:DESCRIPTION");
        statements_ = new QComboBox(&frame);
        setEquate(*statements_, "?GLS:DESCRIPTION");
        departments_ = new QComboBox(&frame);
        setEquate(*departments_, "?GLD:DESCRIPTION");
        statementPrompt_ = new QLabel(QStringLiteral("Statement Format"), &frame);
        departmentPrompt_ = new QLabel(QStringLiteral("Department"), &frame);
        auto* choices = new QHBoxLayout;
        choices->addWidget(new QLabel(QStringLiteral("Fiscal Period"), &frame));
        choices->addWidget(periods_, 1);
        choices->addWidget(statementPrompt_);
        choices->addWidget(statements_, 1);
        choices->addWidget(departmentPrompt_);
        choices->addWidget(departments_, 1);

        tree_ = new QTableWidget(0, 4, &frame);
        setEquate(*tree_, "?LINEITEMBROWSE");
        tree_->setHorizontalHeaderLabels({QString(), QStringLiteral("Line Item"), QStringLiteral("Month to Date"),
                                          QStringLiteral("Year to Date")});
        tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree_->setSelectionMode(QAbstractItemView::SingleSelection);
        tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree_->verticalHeader()->hide();
        tree_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        tree_->setColumnWidth(0, 24);
        details_ = new QTableWidget(0, 1, &frame);
        setEquate(*details_, "?DETAILBROWSE");
        details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        details_->setSelectionBehavior(QAbstractItemView::SelectRows);
        details_->verticalHeader()->hide();
        details_->horizontalHeader()->setStretchLastSection(true);
        transactions_ = new QTableWidget(0, 6, &frame);
        setEquate(*transactions_, "?GLTRANSBROWSE");
        transactions_->setHorizontalHeaderLabels({QStringLiteral("Rec"), QStringLiteral("Date"), QStringLiteral("FP"),
                                                  QStringLiteral("Description"), QStringLiteral("Debit"),
                                                  QStringLiteral("Credit")});
        transactions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        transactions_->setSelectionBehavior(QAbstractItemView::SelectRows);
        transactions_->verticalHeader()->hide();
        transactions_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
        transactionHeading_ = new QLabel(QStringLiteral("Heading Text"), &frame);
        recordCount_ = new QLabel(&frame);
        setEquate(*recordCount_, "?LOC:RECORDCOUNTDISPLAY");
        filter_ = new QComboBox(&frame);
        setEquate(*filter_, "?LOC:TRANSFILTER");
        // The order of these entries is a contract: loadTransactions casts the index of the box
        // straight to StatementTransactionFilter. An entry added or moved here needs the same
        // change in that enumeration.
        filter_->addItems({QStringLiteral("Selected Fiscal Period"), QStringLiteral("YTD as of Selected Fiscal Period"),
                           QStringLiteral("All transactions")});

        auto* transactionRow = new QHBoxLayout;
        transactionRow->addWidget(transactionHeading_, 1);
        transactionRow->addWidget(filter_);
        auto* transactionButtons = new QHBoxLayout;
        transactionButtons->addWidget(recordCount_, 1);
        transactionButtons->addWidget(makeButton(frame, "?CHANGE", "&View Transaction Details", "", ""));
        transactionButtons->addWidget(
            makeButton(frame, "?GLSUMMARY", "G/L Summary", "View G/L Summary for the highlighted transaction", ""));

        auto* treeButtons = new QHBoxLayout;
        treeButtons->addWidget(makeButton(frame, "?EXPANDALL", "Expand All", "", ""));
        treeButtons->addWidget(makeButton(frame, "?CONTRACTALL", "Collapse All", "", ""));
        QPushButton* financials = makeButton(frame, "?PRINTFINANCIALS", "Print &Financial Statement", "", "");
        QPushButton* subsidiary = makeButton(frame, "?PRINTSUBSIDIARY", "Print &Subsidiary Schedule", "", "");
        installPrintChoiceMenu(*this, *financials);
        installPrintChoiceMenu(*this, *subsidiary);
        treeButtons->addWidget(financials);
        treeButtons->addWidget(subsidiary);
        treeButtons->addWidget(makeButton(frame, "?EXPORT", "Export to Spreadsheet", "", ""));
        treeButtons->addWidget(makeButton(frame, "?OVERUNDER", "Over/Under Billings", "", ""));
        treeButtons->addWidget(makeButton(frame, "?UNASSIGNEDACCOUNTS", "View Unassiged Accounts", "", ""));

        progress_ = new QProgressBar(&frame);
        setEquate(*progress_, "?PERCENTCOMPLETE");
        progress_->setRange(0, 100);
        progress_->hide(); // shown while an export writes its file

        auto* closeButtons = new QHBoxLayout;
        closeButtons->addWidget(progress_, 1);
        closeButtons->addStretch(1);
        closeButtons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?OKBUTTON", "&Close", "", "");
        close->setDefault(true);
        closeButtons->addWidget(close);
        closeButtons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(choices);
        layout->addWidget(tree_, 3);
        layout->addLayout(treeButtons);
        layout->addWidget(details_, 2);
        layout->addLayout(transactionRow);
        layout->addWidget(transactions_, 2);
        layout->addLayout(transactionButtons);
        layout->addLayout(closeButtons);
        frame.resize(900, 720);

        // filling_ keeps the row changes caused by emptying and refilling the tree from loading
        // details for rows that are half built. The code that refills the tree picks the row to
        // show afterwards.
        QObject::connect(tree_, &QTableWidget::currentCellChanged, &frame, [this](int row, int, int, int) {
            if (!filling_)
                showLineDetail(row);
        });
        QObject::connect(tree_, &QTableWidget::cellDoubleClicked, &frame, [this](int row, int) { toggle(row); });
        // A single click opens or closes a line only in the narrow first column with the plus or
        // minus sign; elsewhere it just highlights the row.
        QObject::connect(tree_, &QTableWidget::cellClicked, &frame, [this](int row, int column) {
            if (column == 0)
                toggle(row);
        });
        QObject::connect(details_, &QTableWidget::cellDoubleClicked, &frame, [this](int row, int) { goToMember(row); });
        QObject::connect(transactions_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewTransaction(); });
        QObject::connect(filter_, &QComboBox::currentIndexChanged, &frame, [this](int) {
            if (!filling_)
                loadTransactions();
        });
        QObject::connect(periods_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            if (!filling_)
                periodChanged(index);
        });
        QObject::connect(statements_, &QComboBox::currentIndexChanged, &frame, [this](int index) {
            if (!filling_)
                statementChanged(index);
        });
        QObject::connect(departments_, &QComboBox::currentIndexChanged, &frame, [this](int) {
            if (!filling_)
                fillTree();
        });
    }

    // Adding the first entry to an empty combo box already emits currentIndexChanged. filling_
    // stays set for the whole method, so none of these signals rebuilds the statement before init
    // has reached its own build.
    void fillChoiceLists()
    {
        filling_ = true;
        data::View periodView(session(), data::GLFISCAL::def());
        periodView.setOrder(data::GLFISCAL::KeyFiscalPeriodDown);
        const data::GLFISCAL::Record& period = session().rec<data::GLFISCAL>();
        int code = periodView.open();
        // The first nonzero code, from opening the view or from reading on, ends the loop; a view
        // that fails to open adds no entries. The two loops below work the same way.
        while (code == 0 && (code = periodView.next()) == 0)
            periodList_.push_back({period.FiscalPeriod, clip(period.Description.str())});
        periodView.close();
        // Period 3 described as "March" is shown as "March (3)", which keeps periods with equal
        // descriptions apart.
        for (const PeriodChoice& choice : periodList_)
            periods_->addItem(QString::fromStdString(choice.description + " (" + std::to_string(choice.period) + ")"));
        showPeriodChoice();

        data::View statementView(session(), data::GLSTMT::def());
        statementView.setOrder(data::GLSTMT::KeyStatementID);
        // Only statement formats whose MultiCompany is 0 are offered.
        statementView.setFilter(data::filter::field(data::GLSTMT::def(), "MultiCompany") == 0);
        const data::GLSTMT::Record& statement = session().rec<data::GLSTMT>();
        code = statementView.open();
        while (code == 0 && (code = statementView.next()) == 0)
            statementList_.push_back({statement.StatementID, clip(statement.Description.str())});
        statementView.close();
        for (std::size_t at = 0; at < statementList_.size(); ++at) {
            statements_->addItem(QString::fromStdString(statementList_[at].description));
            if (statementList_[at].id == statement_.statementId)
                statements_->setCurrentIndex(static_cast<int>(at));
        }
        // Without the option for several statements the box is hidden but still filled, and the
        // statement picked by chooseStatement stays in force.
        statementPrompt_->setVisible(options_.multipleStatements);
        statements_->setVisible(options_.multipleStatements);

        data::View departmentView(session(), data::GLDEP::def());
        departmentView.setOrder(data::GLDEP::KeyDepartmentID);
        const data::GLDEP::Record& department = session().rec<data::GLDEP>();
        code = departmentView.open();
        while (code == 0 && (code = departmentView.next()) == 0)
            departmentList_.push_back({clip(department.DepartmentID.str()), clip(department.Description.str())});
        departmentView.close();
        // The consolidated department is preselected when the list has it, otherwise the first
        // one. An empty list gives -1, which selectedDepartment turns into an empty id.
        int selected = 0;
        for (std::size_t at = 0; at < departmentList_.size(); ++at) {
            departments_->addItem(QString::fromStdString(departmentList_[at].description));
            if (upper(departmentList_[at].id) == ConsolidatedDepartment)
                selected = static_cast<int>(at);
        }
        departments_->setCurrentIndex(departmentList_.empty() ? -1 : selected);
        departmentPrompt_->setVisible(options_.departments);
        departments_->setVisible(options_.departments);
        filling_ = false;
    }

    // Finds the entry by period number, because the box index says nothing about the number. It is
    // called while filling_ is set, so selecting the entry does not count as a choice by the user.
    void showPeriodChoice()
    {
        for (std::size_t at = 0; at < periodList_.size(); ++at)
            if (periodList_[at].period == selectedPeriod_)
                periods_->setCurrentIndex(static_cast<int>(at));
    }

    // Gives an empty string when nothing is selected. On a statement that uses departments,
    // skipped then keeps only the rows of the balance sheet department and rows without a
    // department.
    std::string selectedDepartment() const
    {
        const int at = departments_->currentIndex();
        return at >= 0 && static_cast<std::size_t>(at) < departmentList_.size() ? departmentList_[static_cast<std::size_t>(at)].id
                                                                                : std::string();
    }

    // Callers must set statement_.statementId and selectedPeriod_ first. A nonzero code is told,
    // and the title and the list of problems are taken from statement_ all the same. Nothing is
    // redrawn here: the caller follows with fillTree or refreshAmounts.
    void build()
    {
        session().globals().SELECTEDFISCALPERIOD = selectedPeriod_;
        const int code = BuildStatement(session(), statement_.statementId, selectedPeriod_, statement_);
        if (code != 0)
            tell(session().errorText());
        window().setWindowTitle(QString::fromStdString(statement_.title));
        for (const std::string& problem : statement_.problems)
            tell(problem, "Financial Statement");
    }

    // Two reasons hide a row. It is a plain member of the collapsed group, where headings and the
    // line itself stay visible; or the statement uses departments and the row belongs to another
    // one. With department "10" chosen, a row of "20" is hidden while balance sheet rows stay.
    // Letter case is ignored in comparing with the chosen department.
    bool skipped(const StatementRow& row, std::uint16_t collapsedGroup) const
    {
        if (collapsedGroup != 0 && row.groupId == collapsedGroup && !row.isLineWithMembers() && !row.isHeading())
            return true;
        return statement_.usesDepartments() && row.department != BalanceSheetDepartment &&
               upper(row.department) != upper(selectedDepartment());
    }

    // The table takes ownership of the new item and deletes the one it replaces, so no pointer to
    // a figure cell may be kept across calls.
    void setFigureCell(int row, int column, const Decimal& figure)
    {
        auto* item = new QTableWidgetItem(moneyText(figure));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tree_->setItem(row, column, item);
    }

    // Rows with index 1, 3, 5 and so on are tinted, which are the second, fourth and sixth on
    // screen. Only cells that already have an item can take the colour, so the call must come
    // after the cells of the row are set.
    void paintRow(QTableWidget& list, int row)
    {
        if (row % 2 == 0)
            return; // the odd rows, counted from 1, get the green bar
        for (int column = 0; column < list.columnCount(); ++column)
            if (QTableWidgetItem* item = list.item(row, column))
                item->setBackground(QColor(0xE8, 0xF4, 0xE8));
    }

    // Rebuilds the tree from statement_.rows and records in shownIds_ which statement row each
    // tree row stands for. Hidden rows get no tree row, so a tree index is not an index into
    // statement_.rows and must go through rowAt.
    void fillTree()
    {
        filling_ = true;
        tree_->setRowCount(0);
        shownIds_.clear();
        std::uint16_t collapsedGroup = 0;
        for (const StatementRow& row : statement_.rows) {
            if (row.isLineWithMembers())
                collapsedGroup = row.expand == 0 ? row.groupId : 0;
            if (skipped(row, collapsedGroup))
                continue;
            const int at = tree_->rowCount();
            tree_->insertRow(at);
            const char* icon = row.isHeading() ? " " : row.isLineWithMembers() ? (row.expand != 0 ? "-" : "+") : " ";
            tree_->setItem(at, 0, new QTableWidgetItem(QString::fromLatin1(icon)));
            // Members are indented by four spaces, which is all that shows the second level in a
            // flat table.
            const std::string text = row.isHeading() || row.isLineWithMembers() ? row.description : "    " + row.description;
            tree_->setItem(at, 1, new QTableWidgetItem(QString::fromStdString(text)));
            setFigureCell(at, 2, shownFigure(row, row.monthToDate));
            setFigureCell(at, 3, shownFigure(row, row.yearToDate));
            paintRow(*tree_, at);
            shownIds_.push_back(row.id);
        }
        filling_ = false;
    }

    // After a change of period the rows stay where they are and only the two figures are written
    // anew, so the highlighted row is kept. Each row is looked up by id, because build has
    // refilled statement_. The closing call reloads the transactions for the new period if an
    // account is highlighted.
    void refreshAmounts()
    {
        for (std::size_t at = 0; at < shownIds_.size(); ++at)
            if (const StatementRow* row = statement_.rowById(shownIds_[at])) {
                setFigureCell(static_cast<int>(at), 2, shownFigure(*row, row->monthToDate));
                setFigureCell(static_cast<int>(at), 3, shownFigure(*row, row->yearToDate));
            }
        showLineDetail(tree_->currentRow());
    }

    // The row is clamped to the tree, so 20 in a tree of 12 rows selects index 11. Details are
    // shown by an explicit call as well, because Qt emits currentCellChanged only when the cell
    // really changes. An empty tree clears the details through index -1.
    void selectTreeRow(int row)
    {
        if (tree_->rowCount() == 0) {
            showLineDetail(-1);
            return;
        }
        row = std::clamp(row, 0, tree_->rowCount() - 1);
        tree_->setCurrentCell(row, 1);
        showLineDetail(row);
    }

    // Turns a tree index into the statement row, or null for an index outside the tree, including
    // the -1 Qt gives when no row is current. The pointer leads into statement_ and must not be
    // kept over a build.
    const StatementRow* rowAt(int treeRow) const
    {
        if (treeRow < 0 || static_cast<std::size_t>(treeRow) >= shownIds_.size())
            return nullptr;
        return statement_.rowById(shownIds_[static_cast<std::size_t>(treeRow)]);
    }

    // The member list and the transaction list with its heading, filter and buttons take turns in
    // the lower part of the window. The record count needs the global GLO_RECORDCOUNTS setting as
    // well.
    void showMembers(bool members)
    {
        details_->setVisible(members);
        transactions_->setVisible(!members);
        transactionHeading_->setVisible(!members);
        filter_->setVisible(!members);
        control<QPushButton>("?CHANGE")->setVisible(!members);
        control<QPushButton>("?GLSUMMARY")->setVisible(!members);
        recordCount_->setVisible(!members && session().globals().GLO_RECORDCOUNTS != 0);
    }

    // Three cases: an SD or MD row shows the transactions of its account, a line with members
    // lists them, and any other row leaves the list empty under a header naming its kind. The old
    // members are cleared first, so goToMember can never work with ids of an earlier line.
    void showLineDetail(int treeRow)
    {
        details_->setRowCount(0);
        detailIds_.clear();
        const StatementRow* row = rowAt(treeRow);
        if (row == nullptr) {
            details_->setHorizontalHeaderLabels({QString()});
            showMembers(true);
            return;
        }
        if (row->type == "SD" || row->type == "MD") {
            transactionHeading_->setText(QString::fromStdString("Transaction Detail For Account " + row->description));
            // The account is remembered because a change of the filter calls loadTransactions
            // again without going through the tree row.
            account_ = row->account;
            showMembers(false);
            loadTransactions();
            return;
        }
        showMembers(true);
        if (!row->isLineWithMembers()) {
            details_->setHorizontalHeaderLabels({QString::fromStdString(memberHeading(row->type))});
            return;
        }
        details_->setHorizontalHeaderLabels({QString::fromStdString(lineKindHeading(row->type) + row->description)});
        for (const StatementRow& member : statement_.rows) {
            // Members are matched on group and department together, since the same group id may
            // occur under several departments. The list comes from statement_.rows and not from
            // the tree, so it is complete even when the line is collapsed.
            if (member.groupId != row->groupId || member.department != row->department || member.isLineWithMembers() ||
                member.isHeading())
                continue;
            const int at = details_->rowCount();
            details_->insertRow(at);
            details_->setItem(at, 0, new QTableWidgetItem(QString::fromStdString(member.description)));
            paintRow(*details_, at);
            detailIds_.push_back(member.id);
        }
    }

    // Uses account_, the filter, the period and yearStart_, so all of them must be current before
    // the call. transactionRows_ and the table are filled in the same order, which
    // currentTransaction relies on.
    void loadTransactions()
    {
        StatementTransactionRequest request;
        request.account = account_;
        // A box without a selection has index -1, which is raised to 0 and so means the first
        // filter.
        request.filter = static_cast<StatementTransactionFilter>(std::max(0, filter_->currentIndex()));
        request.selectedPeriod = selectedPeriod_;
        request.yearStart = yearStart_;
        if (loadStatementTransactions(session(), request, transactionRows_) != 0)
            tell(session().errorText());
        transactions_->setRowCount(0);
        for (const StatementTransaction& transaction : transactionRows_) {
            const int at = transactions_->rowCount();
            transactions_->insertRow(at);
            // A date of 0 stands for no date and is left blank instead of being formatted.
            const QStringList cells{QString::number(transaction.recordId),
                                    transaction.date == 0 ? QString()
                                                          : QString::fromStdString(clip(format(Decimal(transaction.date), "@d2"))),
                                    QString::fromStdString(transaction.periodLabel),
                                    QString::fromStdString(transaction.description), moneyText(transaction.debit),
                                    moneyText(transaction.credit)};
            for (int column = 0; column < cells.size(); ++column)
                transactions_->setItem(at, column, new QTableWidgetItem(cells[column]));
            paintRow(*transactions_, at);
        }
        // The first row is made current, so the buttons below have a transaction to work on
        // without a click. An empty list has no current row, and those buttons then do nothing.
        recordCount_->setText(QString::fromStdString(statementRecordCountText(transactionRows_.size())));
        if (!transactionRows_.empty())
            transactions_->setCurrentCell(0, 0);
    }

    // Rows without members are ignored. The line keeps its tree index, because only rows after it
    // appear or vanish, so the same index can be selected again after the refill.
    void toggle(int treeRow)
    {
        const StatementRow* shown = rowAt(treeRow);
        if (shown == nullptr || !shown->isLineWithMembers())
            return;
        StatementRow* row = statement_.rowById(shown->id);
        row->expand = row->expand != 0 ? 0 : 1;
        fillTree();
        selectTreeRow(treeRow);
    }

    // Takes 1 to open and 0 to close every line with members, in all departments, so the choice
    // still holds after another department is selected. The highlight returns to the top because
    // the former index may now belong to another row.
    void expandAll(std::uint8_t expand)
    {
        for (StatementRow& row : statement_.rows)
            if (row.isLineWithMembers())
                row.expand = expand;
        fillTree();
        selectTreeRow(0);
    }

    // Members of type CD and CI cannot be jumped to. For the others, the line holding the member
    // is opened first, because a member of a collapsed line has no tree row and would not be found
    // in shownIds_. The id is copied beforehand, as selecting the row clears detailIds_.
    void goToMember(int detailRow)
    {
        if (detailRow < 0 || static_cast<std::size_t>(detailRow) >= detailIds_.size())
            return;
        const std::uint32_t id = detailIds_[static_cast<std::size_t>(detailRow)];
        const StatementRow* member = statement_.rowById(id);
        if (member == nullptr || member->type == "CD" || member->type == "CI")
            return;
        for (StatementRow& row : statement_.rows)
            if (row.groupId == member->groupId && row.department == member->department && row.isLineWithMembers())
                row.expand = 1;
        fillTree();
        const auto found = std::find(shownIds_.begin(), shownIds_.end(), id);
        if (found != shownIds_.end())
            selectTreeRow(static_cast<int>(found - shownIds_.begin()));
    }

    // The year start is found anew before refreshAmounts, because the reload of transactions it
    // may cause uses it for the year to date filter.
    void periodChanged(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= periodList_.size())
            return;
        selectedPeriod_ = periodList_[static_cast<std::size_t>(index)].period;
        yearStart_ = findYearStart(session(), selectedPeriod_);
        build();
        refreshAmounts();
    }

    // Another format has other rows, so unlike a change of period the tree is refilled and starts
    // at the top.
    void statementChanged(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= statementList_.size())
            return;
        statement_.statementId = statementList_[static_cast<std::size_t>(index)].id;
        build();
        fillTree();
        selectTreeRow(0);
    }

    void exportStatement()
    {
        // The answers are preset on each export, so earlier ones do not carry over.
        // ExportConfirmed starts at 0, which means that a dialog left without confirming ends the
        // export here.
        module_.ExportConfirmed = 0;
        module_.ExpandMasterAccounts = 1;
        module_.ExportFormulas = 1;
        ConfirmFinancialExport(session(), environment(), module_);
        if (module_.ExportConfirmed == 0)
            return;
        StatementExportOptions options;
        options.expandMasterAccounts = module_.ExpandMasterAccounts != 0;
        options.exportFormulas = module_.ExportFormulas != 0;
        for (const PeriodChoice& period : periodList_)
            if (period.period == selectedPeriod_)
                options.periodDescription = period.description;
        // The export runs inside this call, so the event loop gets no turn to paint. repaint draws
        // the bar at once, where a mere update request would wait until the export is over.
        options.progress = [this](int percent) {
            progress_->setValue(percent);
            progress_->repaint();
        };
        progress_->setValue(0);
        progress_->show();
        const StatementExportResult result = ExportFinancialStatement(session(), statement_, options);
        progress_->hide();
        // An empty file path is the sign that no workbook was written, and the message says why.
        // Otherwise the workbook is opened.
        if (result.file.empty()) {
            tell(result.message);
            return;
        }
        ShellOpenFile(session(), environment(), result.file.string());
    }

    // The profit of the statement as last built is passed through the shared module, so it must be
    // set before the window opens.
    void openOverUnder()
    {
        module_.YTDPROFIT = statement_.profit;
        OVOverUnder(session(), environment(), module_);
    }

    // A nonzero code is an error and shows its text; success with an empty list means that every
    // account is assigned, which is told as information. Only a list with entries opens the
    // window.
    void showUnassigned()
    {
        std::vector<UnassignedAccount> accounts;
        if (listUnassignedAccounts(session(), statement_.statementId, accounts) != 0) {
            tell(session().errorText());
            return;
        }
        if (accounts.empty()) {
            Message message;
            message.text = "All GL Accounts have been assigned to the financial statement";
            message.caption = "All Assigned";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        OVViewUnassignedAccounts(session(), environment(), accounts);
    }

    // Relies on table rows and transactionRows_ having the same order. The pointer is valid only
    // until the next loadTransactions.
    const StatementTransaction* currentTransaction() const
    {
        const int at = transactions_->currentRow();
        if (at < 0 || static_cast<std::size_t>(at) >= transactionRows_.size())
            return nullptr;
        return &transactionRows_[static_cast<std::size_t>(at)];
    }

    // Makes the transaction the current GLTRANS record of the session, opening the table if
    // needed. The record is cleared before the key is set, since clearing afterwards would wipe
    // the id that is looked up. False means it could not be opened or found.
    bool readTransaction(const StatementTransaction& transaction)
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        if (!lines.manager().isOpen() && lines.tryOpen() != 0)
            return false;
        lines.clear();
        lines.rec().RecordID = transaction.recordId;
        return lines.tryFetch(data::GLTRANS::KeyRecordID) == 0;
    }

    // The called window receives only the session and the environment, so the record and the
    // request travel through the session: the record is fetched first, then GLOBALREQUEST is set
    // just before the call. A window that was itself opened with ViewRecord does not go on to the
    // transaction.
    void viewTransaction()
    {
        const StatementTransaction* transaction = currentTransaction();
        if (transaction == nullptr || request() == data::ViewRecord || !readTransaction(*transaction))
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
    }

    // The journal number chooses the journal, and the record id names the transaction that was
    // highlighted here.
    void openSummary()
    {
        const StatementTransaction* transaction = currentTransaction();
        if (transaction == nullptr || !readTransaction(*transaction))
            return;
        OVBrowseGLJournal(session(), environment(), registry_, transaction->journalNo, transaction->recordId);
    }

    StatementModule& module_;
    const fw::ProcedureRegistry& registry_;
    StatementOptions options_;
    FinancialStatement statement_;
    int selectedPeriod_ = 0;
    int yearStart_ = 0;
    std::string account_;
    // Set while boxes or the tree are filled by code. Any new code that fills them must set it
    // too, or the handlers take the changes for choices by the user.
    bool filling_ = false;
    std::vector<PeriodChoice> periodList_;
    std::vector<StatementChoiceItem> statementList_;
    std::vector<DepartmentChoice> departmentList_;
    // The statement row id of each tree row, in tree order.
    std::vector<std::uint32_t> shownIds_;
    std::vector<std::uint32_t> detailIds_;
    std::vector<StatementTransaction> transactionRows_;
    QComboBox* periods_ = nullptr;
    QComboBox* statements_ = nullptr;
    QComboBox* departments_ = nullptr;
    QLabel* statementPrompt_ = nullptr;
    QLabel* departmentPrompt_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* tree_ = nullptr;
    QTableWidget* details_ = nullptr;
    QTableWidget* transactions_ = nullptr;
    QLabel* transactionHeading_ = nullptr;
    QLabel* recordCount_ = nullptr;
    QComboBox* filter_ = nullptr;
};

} // namespace financial_statement_tree_detail

void OVFinancialStatementTree(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                              const fw::ProcedureRegistry& registry)
{
    // The window is a local object, so it lives exactly until run returns. module and registry are
    // held by reference and must outlast that call.
    financial_statement_tree_detail::FinancialStatementTreeWindow window(session, environment, module, registry);
    window.run();
}

} // namespace corlane::cormisc
