/*
 * Builds the list tabs of a one-job overview and fills them: cost lines, subcontracts, AP
 * invoices, purchase orders, AR invoices with receipts, and billing phases. The tab functions make
 * the widgets and keep them in the shared Lists object; later calls find labels and buttons again
 * by equate through the window. So the six tab functions must run before read, readBillingPhases,
 * restoreLayouts or storeLayouts, which use the lists, tab strips and check box those functions
 * create. Rows go from a loader into a local vector, then through RowList::fill into a queue that
 * the browse displays, with totals and record count written beside them. A loader that returns
 * nonzero leaves its part of the display as it was. The transaction lists under the costs and the
 * billing phases follow the highlighted row and are filled by calls of their own.
 */
#include "cormisc/overview/jobs/windows/JobOverviewListTabs.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/JobBillingPhases.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "cormisc/overview/jobs/JobPhaseTransactions.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "framework/BrowseQueue.h"
#include "framework/SortHeaderClass.h"
#include "framework/WindowBase.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace corlane::cormisc {

namespace job_overview_list_tabs_detail {

// A list column's value: whole numbers (ids, dates) as the browse reads them, the rest as they are.
template <class Value>
data::FieldValue listTabsCellValue(const Value& value)
{
    // The test is made at compile time, so the cast is compiled just for integral members; a text
    // or Decimal member need not convert to a whole number. An int 42 arrives as a 64-bit 42, and
    // a bool counts as integral too.
    if constexpr (std::is_integral_v<Value>)
        return data::FieldValue(static_cast<std::int64_t>(value));
    else
        return data::FieldValue(value);
}

// One column of a list: its field name, the member of the row it shows and its format.
template <class Row>
struct RowColumn {
    // The member's type is known only to this constructor. Wrapping the read in a std::function
    // hides it, so that text, Decimal and whole-number columns of one row type can stand in the
    // same initializer list.
    template <class Member>
    RowColumn(const char* fieldName, Member Row::*member, const char* columnFormat)
        : name(fieldName),
          read([member](const Row& row) { return listTabsCellValue(row.*member); }),
          format(columnFormat)
    {
    }

    // The name and the format are kept as plain pointers, so their text must outlive this object;
    // the tabs pass string literals, which do.
    const char* name;
    // Takes the row to read as an argument, so one column object serves every row of the list.
    std::function<data::FieldValue(const Row&)> read;
    const char* format;
};

// A list of one kind of row: its queue, its browse and its record count.
template <class Row>
struct RowList {
    // The browse is built over this queue, and the layout keeper and sort header over the browse.
    // Members are destroyed in reverse order of declaration, so the queue goes after all of them;
    // keep it declared first.
    Queue<Row> rows;
    // Null until make runs; columns, keepLayout, sortable and showRead all go through it.
    std::unique_ptr<fw::BrowseQueue<Row>> browse;
    // Owned by the page widget given to make, as its Qt child; this is a plain pointer to it.
    QTableView* view = nullptr;
    // Stays null for a list whose tab does not call keepLayout, so restore and store may be called
    // just for lists that did.
    std::unique_ptr<ListLayoutKeeper> layout;
    std::unique_ptr<fw::SortHeaderClass> sortHeader;
    std::string order;     // the header's order; blank: the rows as read
    std::vector<Row> read; // the rows as last read

    // Must come first for each list, since the other methods work on the browse made here. The
    // striping colour is taken from the session's globals once, at this point; a tab that wants
    // another one has to set it afterwards.
    void make(fw::WindowBase& window, QWidget& parent, const char* equate)
    {
        view = new QTableView(&parent);
        fw::WindowBase::setEquate(*view, equate);
        browse = std::make_unique<fw::BrowseQueue<Row>>(window, *view, rows);
        browse->model().setGreenBar(window.session().globals().GLO_LISTBOXGREENBAR);
    }

    // The order of the table is the order of the fields: the first entry becomes field 0. Row
    // callbacks that pick a value by its number depend on that, as the purchase order list does
    // with its icon.
    void columns(std::initializer_list<RowColumn<Row>> table)
    {
        for (const RowColumn<Row>& column : table) {
            browse->addField(column.name, column.read);
            browse->addColumn(column.name, column.format);
        }
    }

    // The list's layout kept for the user under `name` in LBFMT, with its reset button.
    QPushButton* keepLayout(fw::WindowBase& window, QWidget& parent, const char* name, const char* resetEquate)
    {
        layout = std::make_unique<ListLayoutKeeper>(window, *browse, name);
        return layout->makeResetButton(parent, resetEquate);
    }

    // Header presses sort the rows; the order holds while the window is open, through every
    // reading of the list, until a Shift press gives the rows their own order back.
    void sortable()
    {
        // The handler below captures this, so the list must stay at one address while the header
        // lives. It does, because the lists are direct members of a Lists object held by pointer.
        sortHeader = std::make_unique<fw::SortHeaderClass>();
        sortHeader->init(*browse);
        sortHeader->setShowIndicator(false);
        sortHeader->onApplyOrder([this](const std::string& given) {
            order = given;
            showRead();
        });
    }

    // Copies the rows, so the caller's vector may be a local one. The copy is what a header press
    // redisplays, without reading the database again.
    void fill(const std::vector<Row>& given)
    {
        read = given;
        showRead();
    }

    // Rebuilds the queue from the rows as read and only then sorts. Because it starts from the
    // read order each time, a blank order needs no undoing: skipping the sort is enough to bring
    // that order back. A reading of new rows passes here too and so keeps the order the user
    // chose.
    void showRead()
    {
        rows.free();
        for (const Row& row : read) {
            rows.buffer = row;
            rows.add();
        }
        browse->open();
        if (!order.empty())
            browse->sortRows(order);
    }

    // Uses the browse's row number as the position in the queue. With 5 entries, row 4 gives the
    // last one, while -1 (no row) and 5 give null. The pointer goes into the queue, which showRead
    // empties, so do not hold it across a refill or a header press; copy what you need first.
    const Row* highlighted() const
    {
        // The sign is tested before the cast, since -1 cast to size_t would become a huge number.
        const int row = browse->currentRow();
        return row < 0 || static_cast<std::size_t>(row) >= rows.entries().size()
                   ? nullptr
                   : &rows.entries()[static_cast<std::size_t>(row)];
    }
};


} // namespace job_overview_list_tabs_detail

// The state the tab functions and the later calls share: the window, the job, the lists and the
// few controls that are read directly. It also holds the helpers that make controls and set their
// text by equate.
class JobOverviewListTabs::Lists {
public:
    // Holds the window by reference, so the window has to outlive this object; the job's id is its
    // own copy.
    Lists(fw::WindowBase& owner, std::string id) : window(owner), jobId(std::move(id)) {}

    // Makes an empty label. Its equate is the link to the figure: setMoney looks the label up by
    // that name, so the text given here and the one given there must match exactly.
    QLabel* figure(QWidget& parent, const char* equate)
    {
        auto* label = new QLabel(&parent);
        fw::WindowBase::setEquate(*label, equate);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        return label;
    }

    // The visibility is decided once, as the tab is built. For the two labels of the AR tab
    // readDocuments decides it again, because there it also depends on the chosen inner tab.
    QLabel* count(QWidget& parent, const char* equate)
    {
        auto* label = new QLabel(&parent);
        fw::WindowBase::setEquate(*label, equate);
        label->setVisible(window.session().globals().GLO_RECORDCOUNTS == 1);
        return label;
    }

    // The row under a list: its buttons (equate and caption) at the left, its figures at the right.
    QHBoxLayout* buttonsAndFigures(QWidget& page, std::initializer_list<std::pair<const char*, const char*>> buttons,
                                   std::initializer_list<const char*> figures)
    {
        // The row has no parent until the tab adds it to its page layout. Before that the tabs
        // insert the list's reset button at position 0, which puts it left of these buttons.
        auto* row = new QHBoxLayout;
        for (const auto& [equate, caption] : buttons)
            row->addWidget(makeButton(page, equate, caption, "", ""));
        // The stretch takes up the spare width, which keeps the buttons at the left edge and the
        // figures at the right.
        row->addStretch(1);
        for (const char* equate : figures)
            row->addWidget(figure(page, equate));
        return row;
    }

    // The order of the captions matters, because readDocuments goes by index: 0 is all, 1 is open
    // and, on the AR strip, 2 is receipts.
    QTabBar* innerTabs(QWidget& parent, const char* equate, std::initializer_list<const char*> captions)
    {
        auto* bar = new QTabBar(&parent);
        fw::WindowBase::setEquate(*bar, equate);
        for (const char* caption : captions)
            bar->addTab(QString::fromUtf8(caption));
        // Connected after the tabs are added. Adding the first tab to an empty bar makes it
        // current and emits currentChanged, which would run readDocuments while strips and lists
        // are still null.
        QObject::connect(bar, &QTabBar::currentChanged, &parent, [this] { readDocuments(); });
        return bar;
    }

    // Does nothing when the window has no label with this equate.
    void setText(const char* equate, const std::string& text)
    {
        if (auto* label = window.control<QLabel>(equate))
            label->setText(QString::fromStdString(text));
    }

    // Without the blanks that pad the figure to its picture's width: the label aligns it.
    void setMoney(const char* equate, const Decimal& value, const char* picture = "@n-19.2")
    {
        // For 1234.5 the picture gives blanks followed by the digits, and the text shown starts at
        // the first digit. If the picture gives nothing but blanks, first is npos; the label is
        // then emptied, as substr(npos) would throw for such a text.
        const std::string text = format(value, picture);
        const std::size_t first = text.find_first_not_of(' ');
        setText(equate, first == std::string::npos ? std::string() : text.substr(first));
    }

    // Only exactly one row gives the singular: 1 gives "1 Record", 0 and 2 give "0 Records" and "2
    // Records". The number still has the leading blanks of its 13-wide picture here; clipCount
    // takes them off.
    std::string countText(std::size_t rows) const
    {
        return format(Decimal(static_cast<std::int64_t>(rows)), "@n13") + (rows == 1 ? " Record" : " Records");
    }

    // The lists whose rows the inner tabs choose: "Open" is the second tab of each strip.
    void readDocuments()
    {
        // All three strips are connected to this one method, so a change on any of them rereads
        // the AP, purchase order and AR lists together. It uses every strip and list of those
        // three tabs, hence all three must have been built.
        data::Session& session = window.session();
        std::vector<JobApInvoiceRow> apRead;
        JobOpenTotals apTotals;
        // Index 1 asks the loader for open invoices. The rows and totals come from the same call,
        // so the figures under the list belong to the rows above them. If the call fails, the old
        // rows stay together with their old totals.
        if (loadJobApInvoices(session, jobId, apSheet->currentIndex() == 1, apRead, apTotals) == 0) {
            show(ap, apRead, "?LOC:RECORDCOUNTDISPLAYAP");
            setMoney("?TOTALAPOPENAMOUNT", apTotals.open, "@n-15.2");
            setMoney("?TOTALAPOPENRETENTION", apTotals.openRetention, "@n-15.2");
        }
        std::vector<JobPurchaseOrderRow> poRead;
        Decimal poOpen;
        if (loadJobPurchaseOrders(session, jobId, poSheet->currentIndex() == 1, poRead, poOpen) == 0) {
            show(po, poRead, "?LOC:RECORDCOUNTDISPLAYPO");
            setMoney("?TOTALPOOPENAMOUNT", poOpen);
        }
        // The AR strip has a third tab that changes the list shown and not just its rows. Invoices
        // and receipts share one page, so one set of controls is hidden and the other shown.
        const bool receiptsShown = arSheet->currentIndex() == 2;
        for (const char* equate : {"?ARINVOICELIST", "?TOTALAROPENAMOUNT", "?TOTALAROPENRETENTION", "?CHANGE:ARINV"})
            window.control(equate)->setVisible(!receiptsShown);
        // The reset button belongs to the invoice list, so it goes with it, and it also needs the
        // setting for preserved window locations to be on.
        window.control("?RESETLISTARINV")
            ->setVisible(!receiptsShown && session.globals().PRESERVEWINDOWLOCATIONS != 0);
        // The record count has two conditions as well: its list must be the one shown, and the
        // user's setting for record counts must be 1.
        window.control("?LOC:RECORDCOUNTDISPLAYAR")
            ->setVisible(!receiptsShown && session.globals().GLO_RECORDCOUNTS == 1);
        // The receipts are just shown or hidden here; their rows and totals come from read, as
        // they do not depend on the strip.
        for (const char* equate : {"?RECEIPTLIST", "?TOTALARRAMOUNT", "?TOTALARRRETENTION", "?CHANGE:ARRCPT"})
            window.control(equate)->setVisible(receiptsShown);
        window.control("?LOC:RECORDCOUNTDISPLAYREC")->setVisible(receiptsShown && session.globals().GLO_RECORDCOUNTS == 1);
        std::vector<JobArInvoiceRow> arRead;
        JobOpenTotals arTotals;
        // The invoices are read even while the receipts are shown. Index 2 is not 1, so the hidden
        // list then gets all invoices, the same as under the first tab.
        if (loadJobArInvoices(session, jobId, arSheet->currentIndex() == 1, arRead, arTotals) == 0) {
            show(ar, arRead, "?LOC:RECORDCOUNTDISPLAYAR");
            setMoney("?TOTALAROPENAMOUNT", arTotals.open);
            setMoney("?TOTALAROPENRETENTION", arTotals.openRetention);
        }
    }

    // A list's rows and its record count.
    template <class Row>
    void show(job_overview_list_tabs_detail::RowList<Row>& list, const std::vector<Row>& rows, const char* countEquate)
    {
        // Rows and count are set from the same vector, so the count is that of the rows handed to
        // the list.
        list.fill(rows);
        setText(countEquate, clipCount(rows.size()));
    }

    // Cuts the blanks in front of the number alone; the one between the number and the word stays.
    // Twelve blanks and "7 Records" become "7 Records".
    std::string clipCount(std::size_t rows) const
    {
        std::string text = countText(rows);
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? text : text.substr(first);
    }

    fw::WindowBase& window;
    // Constant for the life of the window: every loader call here that needs the job uses this id.
    const std::string jobId;
    // Each list is an empty shell until its tab function calls make on it; filling one before that
    // would go through a null browse.
    job_overview_list_tabs_detail::RowList<JobCostLineRow> costs;
    job_overview_list_tabs_detail::RowList<JobSubcontractRow> subcontracts;
    job_overview_list_tabs_detail::RowList<JobApInvoiceRow> ap;
    job_overview_list_tabs_detail::RowList<JobPurchaseOrderRow> po;
    job_overview_list_tabs_detail::RowList<JobArInvoiceRow> ar;
    job_overview_list_tabs_detail::RowList<JobReceiptRow> receipts;
    job_overview_list_tabs_detail::RowList<BillingPhaseRow> phases;
    job_overview_list_tabs_detail::RowList<JobTransactionRow> transactions;
    job_overview_list_tabs_detail::RowList<PhaseTransactionRow> phaseTransactions;
    // Set by billingPhaseTab. The phase list and its transactions both read the box, so they are
    // worked out with the same choice.
    QCheckBox* internalInBase = nullptr;
    // The three strips are null until apTab, poTab and arTab have run; readDocuments reads the
    // current index of each.
    QTabBar* apSheet = nullptr;
    QTabBar* poSheet = nullptr;
    QTabBar* arSheet = nullptr;
};

// Creates no widgets and reads no data; it only stores the window and the job for the tab
// functions.
JobOverviewListTabs::JobOverviewListTabs(fw::WindowBase& window, std::string jobId)
    : lists_(std::make_unique<Lists>(window, std::move(jobId)))
{
}

// Defaulted here and not in the class, because destroying the held Lists needs its complete type,
// which is known in this file.
JobOverviewListTabs::~JobOverviewListTabs() = default;

// Builds two lists on one page: the cost lines above and the transactions of the highlighted line
// below. The labels for the totals are made empty here and filled by showCostTotals.
QWidget* JobOverviewListTabs::costsTab(QWidget& parent, const JobFigures&)
{
    using Row = JobCostLineRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?COSTTAB");
    Lists& l = *lists_;
    auto& list = l.costs;
    list.make(l.window, *page, "?COSTSONLYBROWSE");
    list.columns({
        {"JCC:EntryMask", &Row::entryMask, "54L(2)|M~Code~@s14@"},
        {"JCC:Description", &Row::description, "200L(2)|M~Description~@s100@"},
        {"JCC:OriginalBudget", &Row::originalBudget, "70R(2)|M~Original~C(0)@n-19.2@"},
        {"BudgetChangeOrders", &Row::budgetChangeOrders, "70R(2)|M~Change Orders~C(0)@n-21.2@"},
        {"JCC:CurrentBudget", &Row::currentBudget, "70R(2)|M~Current~C(0)@n-19.2@"},
        {"JCC:CostToDate", &Row::costToDate, "70R(2)|M~To Date~C(0)@n-19.2@"},
        {"CostRemaining", &Row::costRemaining, "70R(2)|M~Remaining~C(0)@n-15.2@"},
        {"ProjectedCost", &Row::projectedCost, "70R(2)|M~Projected~C(0)@n-15.2@"},
        {"PercentComplete", &Row::percentComplete, "24R(2)|M~%~C(0)@n5@"},
        {"Variance", &Row::variance, "70R(2)|M~Variance~C(0)@n-15.2@"},
    });
    // A field without a column: the browse carries the value with each row but shows nothing for
    // it. The returned number is its place in row.values, which the callback below needs to find
    // it; it follows the ten shown columns.
    const int inactiveField = list.browse->addField("JCC:Inactive", [](const Row& r) {
        return data::FieldValue(std::int64_t(r.inactive ? 1 : 0));
    });
    // Captures the field number by value, as the callback outlives this function. Lines whose flag
    // is not 1 return early and keep their normal colours.
    list.browse->setQueueRecord([inactiveField](fw::BrowseRow& row) {
        if (data::toWhole(row.values[static_cast<std::size_t>(inactiveField)]) != 1)
            return;
        for (fw::BrowseCellStyle& cell : row.cells)
            cell.foreground = 0x8000; // an inactive line reads green
    });
    list.sortable();
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Subcontractor:"), page));
    // Stays blank until showCostLineDetail writes the vendor of the highlighted line into it.
    auto* vendor = new QLabel(page);
    fw::WindowBase::setEquate(*vendor, "?LOC:VENDORNAME");
    top->addWidget(vendor, 1);
    top->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYBUDGET"));
    auto* totals = new QHBoxLayout;
    // The name is the key under which the user's layout is stored, so each list needs its own. Two
    // lists with one name would share a layout, and a renamed one would no longer find what was
    // saved.
    totals->addWidget(list.keepLayout(l.window, *page, "OVViewJCHeader1", "?RESETLIST1"));
    totals->addWidget(makeButton(*page, "?CHANGE", "&View Cost Code", "", ""));
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("Totals"), page));
    // In the order of the figure columns above, from the original budget to the variance;
    // showCostTotals sets the same eight equates.
    for (const char* equate : {"?TOTALORIGBUDGET", "?TOTALBUDGETCHANGEORDERS", "?TOTALBUDGET:3", "?TOTALCOST:3",
                               "?TOTALCOSTREMAINING", "?LATESTCOSTEST:3", "?TOTALPERCENT:3", "?TOTALVAR:2"})
        totals->addWidget(l.figure(*page, equate));
    using Line = JobTransactionRow;
    // Filled by showCostLineDetail and not by read, since its rows depend on the highlighted cost
    // line.
    auto& lines = l.transactions;
    lines.make(l.window, *page, "?GLTRANSLIST");
    lines.columns({
        {"GLT:RecordID", &Line::recordId, "40R(2)|M~Record #~C(0)@n_13@"},
        {"LOC:JournalString", &Line::journal, "80L(2)|M~Journal~@s20@"},
        {"GLT:TransDate", &Line::date, "50R(2)|M~Date~C(0)@d1b@"},
        {"LOC:GLTDescription", &Line::description, "260L(2)|M~Description~@s100@"},
        {"LOC:GLTQuantity", &Line::quantity, "70R(2)|M~Quantity~C(0)@n-21.2b@"},
        {"GLT:SubsidiaryUnit", &Line::unit, "40L(2)|M~Unit~@s10@"},
        {"LOC:GLTAmount", &Line::amount, "90R(2)|M~Amount~C(0)@n-21.2b@"},
    });
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    // Stretch 2 here against 1 for the transactions gives the cost lines two parts of the spare
    // height and the detail one.
    layout->addWidget(list.view, 2);
    layout->addLayout(totals);
    auto* detail = new QHBoxLayout;
    detail->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYDETAIL"));
    detail->addStretch(1);
    detail->addWidget(lines.keepLayout(l.window, *page, "OVViewJCHeader2", "?RESETLIST2"));
    layout->addLayout(detail);
    layout->addWidget(lines.view, 1);
    return page;
}

// Its rows and the two totals under it are set by read, in one step from one loader call.
QWidget* JobOverviewListTabs::subcontractsTab(QWidget& parent)
{
    using Row = JobSubcontractRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?SUBTAB");
    Lists& l = *lists_;
    auto& list = l.subcontracts;
    list.make(l.window, *page, "?LIST");
    list.columns({
        {"JCC:EntryMask", &Row::entryMask, "54L(2)|M~Cost Code~@s14@"},
        {"JCC:Description", &Row::description, "120L(2)|M~~@s30@"},
        {"JCC:VendorNo", &Row::vendorId, "34R(2)|M~Subcontractor~C(0)@n_6b@"},
        {"APV:VendorName", &Row::vendorName, "140L(2)|M~~@s50@"},
        {"JCC:OriginalContract", &Row::originalContract, "80R(2)|M~Original Contract~C(0)@n-21.2@"},
        {"JCC:ChangeOrders", &Row::changes, "80R(2)|M~Changes~C(0)@n-21.2@"},
        {"JCC:CurrentBudget", &Row::currentContract, "80R(2)|M~Current Contract~C(0)@n-19.2@"},
        {"JCC:CostToDate", &Row::costToDate, "80R(2)|M~Cost To Date~C(0)@n-19.2@"},
    });
    list.sortable();
    QHBoxLayout* bottom = l.buttonsAndFigures(
        *page, {{"?CHANGE:5", "&View Subcontract"}, {"?SUBREVIEW", "On-Screen Subcontract Review"}},
        {"?SUBCURRENTCONTRACTTOTAL", "?SUBCOSTTODATETOTAL"});
    // Position 0 puts the reset button before the two buttons already in the row.
    bottom->insertWidget(0, list.keepLayout(l.window, *page, "OVViewJCHeader3", "?RESETLIST3"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYSUB"));
    layout->addWidget(list.view, 1);
    layout->addLayout(bottom);
    return page;
}

// Besides the list it creates the strip that readDocuments reads, so it has to run before the
// first read.
QWidget* JobOverviewListTabs::apTab(QWidget& parent)
{
    using Row = JobApInvoiceRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?APTAB");
    Lists& l = *lists_;
    l.apSheet = l.innerTabs(*page, "?APSHEET", {"All Invoices", "Open Invoices"});
    auto& list = l.ap;
    list.make(l.window, *page, "?LIST:3");
    list.columns({
        {"API:VendorID", &Row::vendorId, "30R(2)|M~ID~C(0)@n_6@"},
        {"APV:VendorName", &Row::vendorName, "120L(2)|M~Name~@s35@"},
        {"API:InvoiceNo", &Row::invoiceNo, "60L(2)|M~Invoice #~@s15@"},
        {"API:INVOICEDATE", &Row::invoiceDate, "50R(2)|M~Invoice~C(0)@d1b@"},
        {"API:DueDate", &Row::dueDate, "50R(2)|M~Due~C(0)@d1b@"},
        {"API:ApprovedAmount", &Row::amount, "70R(2)|M~Invoice Amount~C(0)@n-19.2@"},
        {"InvOpenAmount", &Row::open, "70R(2)|M~Open Amount~C(0)@n-19.2@"},
        {"API:Retention", &Row::retention, "70R(2)|M~Orig. Retention~C(0)@n-19.2@"},
        {"InvOpenRet", &Row::openRetention, "70R(2)|M~Open Retention~C(0)@n-19.2@"},
        {"LOC:Notes", &Row::notes, "400L(2)|M~Notes~@s250@"},
    });
    list.sortable();
    QHBoxLayout* bottom = l.buttonsAndFigures(*page, {{"?CHANGE:APINV", "&View Highlighted Invoice"}},
                                              {"?TOTALAPOPENAMOUNT", "?TOTALAPOPENRETENTION"});
    // keepLayout also creates the keeper that restoreLayouts and storeLayouts use; without this
    // call the list's layout pointer would be null there.
    bottom->insertWidget(0, list.keepLayout(l.window, *page, "OVViewJCHeader4", "?RESETLIST4"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(l.apSheet);
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYAP"));
    layout->addWidget(list.view, 1);
    layout->addLayout(bottom);
    return page;
}

// Differs from the other lists in two ways: its first column is an icon chosen by the row's value,
// and it drops the striping.
QWidget* JobOverviewListTabs::poTab(QWidget& parent)
{
    using Row = JobPurchaseOrderRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?POTAB");
    Lists& l = *lists_;
    l.poSheet = l.innerTabs(*page, "?POSHEET", {"All Purchase Orders", "Open Purchase Orders"});
    auto& list = l.po;
    list.make(l.window, *page, "?LIST:4");
    list.columns({
        {"ReconciledIcon", &Row::icon, "14L(2)|MI@n3@"},
        {"POM:VENDORID", &Row::vendorId, "30R(2)|M~Vendor~C(0)@n_6@"},
        {"APV:VendorName", &Row::vendorName, "130L(2)|M~~@s35@"},
        {"POM:PONumber", &Row::poNumber, "80L(2)|M~PO Number~@s12@"},
        {"POM:ISSUEDATE", &Row::issueDate, "50R(2)|M~Issue Date~C(0)@d1@"},
        {"POM:POAMOUNT", &Row::amount, "80R(2)|M~Original Amount~C(0)@n-19.2@"},
        {"POAmountReconciled", &Row::reconciled, "80R(2)|M~Amount Reconciled~C(0)@n-19.2@"},
        {"POOpenAmount", &Row::open, "80R(2)|M~Open Amount~C(0)@n-19.2@"},
        {"LOC:Notes", &Row::notes, "400L(2)|M~Notes~@s250@"},
    });
    // Both row.values[0] and row.cells[0] mean the icon column, so that column has to stay first
    // in the table above.
    list.browse->setQueueRecord([](fw::BrowseRow& row) {
        static const char* icons[] = {"~checkoff.ico", "~full.ico", "~partial.ico"};
        const std::int64_t icon = data::toWhole(row.values[0]);
        if (!row.cells.empty())
            row.cells[0].icon = icons[icon >= 1 && icon <= 3 ? icon - 1 : 0];
    });
    // Has to follow make, which has just set the stripe colour from the user's setting.
    list.browse->model().setGreenBar(fw::DefaultColour); // this list is not striped
    list.sortable();
    QHBoxLayout* bottom =
        l.buttonsAndFigures(*page, {{"?CHANGE:3", "&View Purchase Order"}}, {"?TOTALPOOPENAMOUNT"});
    bottom->insertWidget(0, list.keepLayout(l.window, *page, "OVViewJCHeader5", "?RESETLIST5"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(l.poSheet);
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYPO"));
    layout->addWidget(list.view, 1);
    layout->addLayout(bottom);
    return page;
}

// Puts the invoice list and the receipt list on one page, with the buttons and totals of both in
// one row. They are all created here, and readDocuments then shows the set that fits the chosen
// tab.
QWidget* JobOverviewListTabs::arTab(QWidget& parent)
{
    using Row = JobArInvoiceRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?ARTAB");
    Lists& l = *lists_;
    l.arSheet = l.innerTabs(*page, "?ARSHEET", {"All Invoices", "Open Invoices", "Receipts"});
    auto& list = l.ar;
    list.make(l.window, *page, "?ARINVOICELIST");
    list.columns({
        {"ARI:CustomerID", &Row::customerId, "30R(2)|M~ID~C(0)@n_6@"},
        {"ARC:CustomerName", &Row::customerName, "130L(2)|M~Name~@s30@"},
        {"ARI:InvoiceNo", &Row::invoiceNo, "60L(2)|M~Invoice #~@s15@"},
        {"ARI:InvoiceDate", &Row::invoiceDate, "50R(2)|M~Invoice~C(0)@d1b@"},
        {"ARI:DueDate", &Row::dueDate, "50R(2)|M~Due~C(0)@d1b@"},
        {"ARInvoiceAmount", &Row::invoiceAmount, "70R(2)|M~Invoice Amount~C(0)@n-19.2@"},
        {"AROpenAmount", &Row::open, "70R(2)|M~Open Amount~C(0)@n-19.2@"},
        {"ARRetentionAmount", &Row::retention, "70R(2)|M~Retention~C(0)@n-19.2@"},
        {"AROpenRet", &Row::openRetention, "70R(2)|M~Open Retention~C(0)@n-19.2@"},
        {"ARNet", &Row::amountDue, "70R(2)|M~Amount Due ~C(0)@n-21.2@"},
        {"LOC:Notes", &Row::notes, "400L(2)|M~Notes~@s250@"},
    });
    list.sortable();
    using Receipt = JobReceiptRow;
    // This list gets no layout keeper and no sort header: its rows stay in the order read, and its
    // layout pointer stays null, which is why restoreLayouts and storeLayouts leave it out.
    auto& receipts = l.receipts;
    receipts.make(l.window, *page, "?RECEIPTLIST");
    receipts.columns({
        {"ARC:CUSTOMERID", &Receipt::customerId, "30R(2)|M~ID~C(0)@n_6@"},
        {"ARC:CustomerName", &Receipt::customerName, "160L(2)|M~Name~@s50@"},
        {"ARR:RECEIPTDATE", &Receipt::date, "50R(2)|M~Date~C(0)@d01b@"},
        {"ARR:CHECKNUMBER", &Receipt::checkNumber, "80L(2)|M~Check #~@s20@"},
        {"ARR:ReceiptNumber", &Receipt::receiptNumber, "50R(2)|M~Receipt #~C(0)@n_13@"},
        {"ARR:DEPOSITREF", &Receipt::depositRef, "70L(2)|M~Deposit Ref #~@s20@"},
        {"ARIR:AMOUNTRECEIVED", &Receipt::amount, "90R(2)|M~Amount Received~C(0)@n-21.2b@"},
        {"ARIR:RETENTIONRECEIVED", &Receipt::retention, "90R(2)|M~Retention Received~C(0)@n-21.2b@"},
    });
    QHBoxLayout* bottom = l.buttonsAndFigures(
        *page, {{"?CHANGE:ARINV", "&View Highlighted Invoice"}, {"?CHANGE:ARRCPT", "&View Highlighted Receipt"}},
        {"?TOTALAROPENAMOUNT", "?TOTALAROPENRETENTION", "?TOTALARRAMOUNT", "?TOTALARRRETENTION"});
    bottom->insertWidget(0, list.keepLayout(l.window, *page, "OVViewJCHeader6", "?RESETLISTARINV"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(l.arSheet);
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYAR"));
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYREC"));
    layout->addWidget(list.view, 1);
    // Both lists have stretch 1, but a hidden widget takes no room in a Qt layout, so the visible
    // one fills the space.
    layout->addWidget(receipts.view, 1);
    layout->addLayout(bottom);
    return page;
}

// Builds the phase list above and the transactions of one phase row below. The phase list is not
// made sortable, so its rows keep the order in which they were built.
QWidget* JobOverviewListTabs::billingPhaseTab(QWidget& parent)
{
    using Row = BillingPhaseRow;
    auto* page = new QWidget(&parent);
    fw::WindowBase::setEquate(*page, "?BILLINGPHASE");
    Lists& l = *lists_;
    l.internalInBase = new QCheckBox(QStringLiteral("Keep \"Internal\" Change Orders in Base Costs"), page);
    fw::WindowBase::setEquate(*l.internalInBase, "?LOC:INTERNALCHANGEINBASE");
    auto& list = l.phases;
    list.make(l.window, *page, "?COSTBYPHASELIST");
    list.columns({
        {"Type", &Row::type, "70L(2)|M~Type~@s20@"},
        {"Code", &Row::code, "60L(2)|M~Code~@s14@"},
        {"Description", &Row::description, "160L(2)|M~Description~@s100@"},
        {"Contract", &Row::contract, "70R(2)|M~Contract~C(0)@n-21.2b@"},
        {"Billed", &Row::billed, "70R(2)|M~Billed to Date~C(0)@n-21.2b@"},
        {"PercentBilled", &Row::percentBilled, "40R(2)|M~% Billed~C(0)@n4~%~b@"},
        {"Budget", &Row::budget, "70R(2)|M~Budget~C(0)@n-21.2b@"},
        {"Cost", &Row::cost, "70R(2)|M~Cost to Date~C(0)@n-21.2b@"},
        {"PercentComplete", &Row::percentComplete, "40R(2)|M~% Comp.~C(0)@n4~%~b@"},
        {"Profit", &Row::profit, "70R(2)|M~Est. Profit~C(0)@n-21.2b@"},
        {"PercentProfit", &Row::percentProfit, "40R(2)|M~% Profit~C(0)@n4~%~b@"},
    });
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Job Totals:"), page));
    totals->addStretch(1);
    for (const char* equate : {"?CONTRACTGRAND", "?BILLEDGRAND", "?PERCENTBILLEDGRAND", "?BUDGETGRAND", "?COSTGRAND",
                               "?PERCENTCOMPLETEGRAND", "?PROFITGRAND", "?PERCENTPROFITGRAND"})
        totals->addWidget(l.figure(*page, equate));
    // Both insertions go to position 0, so the later one ends up leftmost: reset button, detail
    // button, "Job Totals:", stretch, figures.
    totals->insertWidget(0, makeButton(*page, "?VIEWCOSTDETAIL", "View More Detail", "", ""));
    totals->insertWidget(0, list.keepLayout(l.window, *page, "OVViewJCHeader7", "?RESETLIST7"));
    // Activating a row presses the button, so both ways run the same handler. The capture binds to
    // the window itself and not to the local reference l, so it stays valid after this function
    // returns.
    list.browse->onActivated([&window = l.window] { window.press("?VIEWCOSTDETAIL"); });
    using Line = PhaseTransactionRow;
    // Filled by showPhaseTransactions for the highlighted phase row; read does not touch it.
    auto& lines = l.phaseTransactions;
    lines.make(l.window, *page, "?PHASETRANSACTIONLIST");
    lines.columns({
        {"LOC:JournalString", &Line::journal, "64L(2)|M~Journal~@s20@"},
        {"GLT:TransDate", &Line::date, "38L(2)|M~Date~@d01b@"},
        {"LOC:GLTDescription", &Line::description, "222L(2)|M~Description~@s60@"},
        {"LOC:GLTQuantity", &Line::quantity, "70R(2)|M~Quantity~C(0)@n-21.2b@"},
        {"GLT:SubsidiaryUnit", &Line::unit, "40L(2)|M~Unit~@s10@"},
        {"LOC:GLTAmount", &Line::amount, "70R(2)|M~Amount~C(0)@n-21.2@"},
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(l.internalInBase);
    layout->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYPHASE"));
    layout->addWidget(list.view, 2);
    layout->addLayout(totals);
    auto* detail = new QHBoxLayout;
    detail->addWidget(l.count(*page, "?LOC:RECORDCOUNTDISPLAYPHASEDET"));
    detail->addStretch(1);
    detail->addWidget(lines.keepLayout(l.window, *page, "OVViewJCHeader8", "?RESETLIST8"));
    layout->addLayout(detail);
    layout->addWidget(lines.view, 1);
    return page;
}

// Can be called by itself when the check box changes, with the calculation at hand, and is also
// the last step of read. A nonzero result returns before anything on the display is changed.
void JobOverviewListTabs::readBillingPhases(const JobCalculation& calculation)
{
    Lists& l = *lists_;
    std::vector<BillingPhaseRow> rows;
    BillingPhaseTotals totals;
    if (BuildBillingPhaseList(l.window.session(), l.jobId, calculation, l.internalInBase->isChecked(), rows, totals) != 0)
        return;
    // The same row number stays highlighted, so the list does not jump when the box changes.
    const int highlighted = l.phases.browse->currentRow();
    // The highlighted row number is taken before this line because fill empties and reopens the
    // list.
    l.phases.fill(rows);
    // The new list may be shorter. With row 7 highlighted before, 10 new rows get row 7 selected
    // again, while 6 rows skip the selection, as 7 would lie past the end.
    if (highlighted >= 0 && static_cast<std::size_t>(highlighted) < rows.size())
        l.phases.browse->selectRow(highlighted);
    l.setMoney("?CONTRACTGRAND", totals.contract, "@n-21.2");
    l.setMoney("?BILLEDGRAND", totals.billed, "@n-21.2");
    l.setMoney("?BUDGETGRAND", totals.budget, "@n-21.2");
    l.setMoney("?COSTGRAND", totals.cost, "@n-21.2");
    l.setMoney("?PROFITGRAND", totals.profit, "@n-21.2");
    // The percentages are turned into Decimal to go through setMoney as well; their picture adds
    // the percent sign, so 45 is shown as 45%.
    l.setMoney("?PERCENTBILLEDGRAND", Decimal(totals.percentBilled), "@n4~%~");
    l.setMoney("?PERCENTCOMPLETEGRAND", Decimal(totals.percentComplete), "@n4~%~");
    l.setMoney("?PERCENTPROFITGRAND", Decimal(totals.percentProfit), "@n4~%~");
    if (!rows.empty())
        l.setText("?LOC:RECORDCOUNTDISPLAYPHASE", l.clipCount(rows.size()));
}

// Refreshes the main lists one after another, each on its own: a failed loader skips its own list
// and the rest are still read. The two transaction lists and the cost totals are not part of it;
// showCostLineDetail, showPhaseTransactions and showCostTotals set those.
void JobOverviewListTabs::read(const JobCalculation& calculation)
{
    Lists& l = *lists_;
    data::Session& session = l.window.session();
    std::vector<JobCostLineRow> costRows;
    if (loadJobCostLines(session, l.jobId, calculation, false, costRows) == 0)
        l.show(l.costs, costRows, "?LOC:RECORDCOUNTDISPLAYBUDGET");
    std::vector<JobSubcontractRow> subRows;
    JobSubcontractTotals subTotals;
    if (loadJobSubcontracts(session, l.jobId, subRows, subTotals) == 0) {
        l.show(l.subcontracts, subRows, "?LOC:RECORDCOUNTDISPLAYSUB");
        l.setMoney("?SUBCURRENTCONTRACTTOTAL", subTotals.currentContract);
        l.setMoney("?SUBCOSTTODATETOTAL", subTotals.costToDate);
    }
    std::vector<JobReceiptRow> receiptRows;
    JobReceiptTotals receiptTotals;
    // The receipts are loaded here whichever AR tab is chosen, so switching to that tab later only
    // has to make them visible.
    if (loadJobReceipts(session, l.jobId, receiptRows, receiptTotals) == 0) {
        l.show(l.receipts, receiptRows, "?LOC:RECORDCOUNTDISPLAYREC");
        l.setMoney("?TOTALARRAMOUNT", receiptTotals.amount);
        l.setMoney("?TOTALARRRETENTION", receiptTotals.retention);
    }
    // Reads by the inner tabs as they stand, so a refresh keeps the user's choice of all or open
    // documents. It also sets which of the AR controls are visible.
    l.readDocuments();
    readBillingPhases(calculation);
}

// Follows the highlight of the cost list, so call it again after that highlight or the list's rows
// change.
void JobOverviewListTabs::showCostLineDetail()
{
    Lists& l = *lists_;
    const JobCostLineRow* line = highlightedCostLine();
    l.setText("?LOC:VENDORNAME", line != nullptr ? line->vendorName : std::string());
    std::vector<JobTransactionRow> rows;
    // Without a highlighted line the load is skipped and the empty vector is shown, which clears
    // the list and sets the count to "0 Records". The null test must stand first, as the call
    // reads line->recordId.
    if (line != nullptr && loadCostLineTransactions(l.window.session(), line->recordId, rows) != 0)
        return;
    l.show(l.transactions, rows, "?LOC:RECORDCOUNTDISPLAYDETAIL");
}

// Unlike the cost detail, this leaves the previous transactions in place when no phase row is
// highlighted.
void JobOverviewListTabs::showPhaseTransactions()
{
    Lists& l = *lists_;
    const BillingPhaseRow* row = l.phases.highlighted();
    if (row == nullptr)
        return;
    std::vector<PhaseTransactionRow> rows;
    // Passes the same check box state as readBillingPhases. After the box changes, read the phases
    // first, because the row handed over here comes from that list.
    if (ShowPhaseTransactions(l.window.session(), l.jobId, *row, l.internalInBase->isChecked(), rows) != 0)
        return;
    l.phaseTransactions.fill(rows);
    l.setText("?LOC:RECORDCOUNTDISPLAYPHASEDET", l.clipCount(rows.size()));
}

// Each keeper used here is created by keepLayout while its tab is built, so all the tabs must
// exist. A new list with a keeper has to be added both here and in storeLayouts, or its layout
// would be saved without being restored, or the reverse.
void JobOverviewListTabs::restoreLayouts()
{
    Lists& l = *lists_;
    l.costs.layout->restore();
    l.transactions.layout->restore();
    l.subcontracts.layout->restore();
    l.ap.layout->restore();
    l.po.layout->restore();
    l.ar.layout->restore();
    l.phases.layout->restore();
    l.phaseTransactions.layout->restore();
}

// Reaches the keepers through the same lists as restoreLayouts, so it must run while this object
// and the views are still alive.
void JobOverviewListTabs::storeLayouts()
{
    Lists& l = *lists_;
    l.costs.layout->store();
    l.transactions.layout->store();
    l.subcontracts.layout->store();
    l.ap.layout->store();
    l.po.layout->store();
    l.ar.layout->store();
    l.phases.layout->store();
    l.phaseTransactions.layout->store();
}

// Null when no row is highlighted. The pointer goes into the list's queue and ends with the next
// readBillingPhases, so use it before refreshing.
const BillingPhaseRow* JobOverviewListTabs::highlightedPhaseRow() const
{
    return lists_->phases.highlighted();
}

// Writes the figures it is given and adds nothing up from the rows, so call it with fresh figures
// whenever the cost lines are read again. The labels come from costsTab; the percentage gets a
// picture without decimals.
void JobOverviewListTabs::showCostTotals(const JobFigures& figures)
{
    Lists& l = *lists_;
    l.setMoney("?TOTALORIGBUDGET", figures.totalOrigBudget);
    l.setMoney("?TOTALBUDGETCHANGEORDERS", figures.totalBudgetChangeOrders);
    l.setMoney("?TOTALBUDGET:3", figures.totalBudget);
    l.setMoney("?TOTALCOST:3", figures.totalCost);
    l.setMoney("?TOTALCOSTREMAINING", figures.totalCostRemaining);
    l.setMoney("?LATESTCOSTEST:3", figures.latestCostEst);
    l.setMoney("?TOTALPERCENT:3", figures.totalPercent, "@n5");
    l.setMoney("?TOTALVAR:2", figures.totalVar);
}

// Gives the row as displayed, after any header sort. A header press refills the queue, so the
// pointer must not be kept past one; the same holds for the subcontract, AP, purchase order and AR
// accessors below.
const JobCostLineRow* JobOverviewListTabs::highlightedCostLine() const
{
    return lists_->costs.highlighted();
}

const JobSubcontractRow* JobOverviewListTabs::highlightedSubcontract() const
{
    return lists_->subcontracts.highlighted();
}

// The row comes from the list as the inner tab has filtered it; a change of any inner tab refills
// the list and ends the pointer.
const JobApInvoiceRow* JobOverviewListTabs::highlightedApInvoice() const
{
    return lists_->ap.highlighted();
}

const JobPurchaseOrderRow* JobOverviewListTabs::highlightedPurchaseOrder() const
{
    return lists_->po.highlighted();
}

// Looks at the invoice list even while the Receipts tab has it hidden, so the result says nothing
// about a highlighted receipt.
const JobArInvoiceRow* JobOverviewListTabs::highlightedArInvoice() const
{
    return lists_->ar.highlighted();
}

} // namespace corlane::cormisc
