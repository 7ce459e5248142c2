/*
 * Lists recent records of an overview group on tabs, and opens a viewer for the highlighted row.
 * The Tabs table ties each list to its controls and its viewer; RecentWindow creates the controls
 * for all six in its constructor, builds the browse lists over them in init and reads just the
 * shown ones in open. OVViewRecentAR checks the payroll right before such a window exists, so a
 * refused user causes no list to be read. Viewers are found by name in the procedure registry,
 * where registerRecentViewers adds a generic form for receipts.
 */
#include "cormisc/overview/company/windows/OVViewRecentAR.h"

#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewRecent.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseClass.h"
#include "framework/GenericForm.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace ov_view_recent_detail {

// One tab: its list, the button that opens the viewer of its highlighted row, and its count.
struct RecentTab {
    // Doubles as the index into views_ and lists_, so the values used in Tabs must be distinct and
    // run from 0 to 5.
    RecentList list;
    const char* title;
    const char* listEquate;
    const char* button;
    const char* buttonText;
    const char* count;
    // The name looked up in the registry when the button is used; two tabs may share one, as the
    // payables invoices and payments do.
    const char* viewer;
};

// The order matters: the build methods pick their row by position, Tabs[0] to Tabs[5], while
// views_ and lists_ are indexed by the RecentList value. A seventh tab needs a larger size here
// and in both of those arrays, and a makeList call of its own, because init goes through every
// element of lists_.
constexpr std::array<RecentTab, 6> Tabs = {{
    {RecentList::ARInvoices, "Invoices", "?LIST", "?CHANGEINVOICE", "&View Highlighted Invoice",
     "?LOC:RECORDCOUNTDISPLAYARINV", "OVViewARInv"},
    {RecentList::ARReceipts, "Receipts", "?LIST:2", "?CHANGERECEIPT", "&View Highlighted Receipt",
     "?LOC:RECORDCOUNTDISPLAYREC", "OVViewARRcpt"},
    {RecentList::APInvoices, "Invoices", "?LIST:3", "?CHANGEAPINVOICE", "&View Highlighted Invoice",
     "?LOC:RECORDCOUNTDISPLAYAPINV", "OVViewAPInv"},
    {RecentList::APPayments, "Payments", "?LIST:4", "?CHANGEPAYMENT", "&View Highlighted Invoice",
     "?LOC:RECORDCOUNTDISPLAYPMT", "OVViewAPInv"},
    {RecentList::Payroll, "Timesheet Postings and Paychecks", "?LIST:5", "?CHANGEPR",
     "&View Highlighted Transaction", "?LOC:RECORDCOUNTDISPLAYPR", "OVViewPRTrans"},
    {RecentList::EquipmentLog, "Equipment Log Entries", "?LIST:6", "?CHANGE", "&View Highlighted Log Entry",
     "?LOC:RECORDCOUNTDISPLAYEQ", "OVViewEQLog"},
}};

// Dates mm/dd/yy and amounts with two decimals, blank when zero (the equipment list shows zeros).
constexpr const char* DateColumn = "55R(2)|M~%s~C@d1b@";
constexpr const char* AmountColumn = "60R(2)|M~%s~C@n-15.2b@";

// Puts the header in place of the first "%s": AmountColumn with "Net Pay" gives "60R(2)|M~Net
// Pay~C@n-15.2b@". The format must contain that mark, since std::string::replace throws when find
// returns npos.
std::string column(const char* format, const char* header)
{
    std::string text = format;
    text.replace(text.find("%s"), 2, header);
    return text;
}

// Works in steps that depend on each other: the constructor makes the views, init opens the tables
// and attaches a browse list to each view, and open reads the lists that are shown.
class RecentWindow : public CormiscWindow {
public:
    RecentWindow(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module,
                 const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewRecentARName), registry_(registry),
          shown_(recentLists(module.OverviewGroup)), title_(recentTitle(module.OverviewGroup))
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        // Done in the constructor because makeList, called from init, dereferences the entries of
        // views_.
        buildWindow();
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // All ten tables are opened whichever tabs are shown, because buildLists sets up all six
        // lists. The first failure ends init before any list exists.
        for (data::TableDef const* table :
             {&data::ARINV::def(), &data::ARCUST::def(), &data::ARRCPT::def(), &data::APINV::def(),
              &data::APINVPMT::def(), &data::APVENDOR::def(), &data::PRTRANS::def(), &data::PREMP::def(),
              &data::EQLOG::def(), &data::EQHEADER::def()})
            if (const int code = session().manager(*table).open(); code != 0)
                return fw::Level::Notify; // reported by the manager
        buildLists();
        // The lists are handed over after buildLists has filled lists_; an empty entry would be
        // dereferenced in this loop.
        columns_.init();
        for (const auto& list : lists_)
            columns_.addList(list->list());
        return fw::Level::Benign;
    }

    void open() override
    {
        // Only the lists on the shown tabs are read.
        for (RecentList list : shown_)
            lists_[static_cast<std::size_t>(list)]->open();
    }

    void kill() override
    {
        // The column helper is shut down first, while the window and the lists it was given are
        // still there.
        columns_.kill();
        CormiscWindow::kill();
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromStdString(title_));
        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?CurrentTab");
        for (const RecentTab& tab : Tabs) {
            auto* page = new QWidget(tabs);
            auto* view = new QTableView(page);
            setEquate(*view, tab.listEquate);
            // Stored by list value, not by tab position; makeList reads it back the same way.
            views_[static_cast<std::size_t>(tab.list)] = view;
            auto* count = new QLabel(page);
            setEquate(*count, tab.count);
            auto* below = new QHBoxLayout;
            below->addWidget(count);
            below->addStretch(1);
            below->addWidget(makeButton(*page, tab.button, tab.buttonText, "", ""));
            auto* layout = new QVBoxLayout(page);
            layout->addWidget(view, 1);
            layout->addLayout(below);
            const int index = tabs->addTab(page, QString::fromUtf8(tab.title));
            // A tab outside the group is hidden, not left out, so each list still finds its view,
            // button and count label.
            tabs->setTabVisible(index, std::find(shown_.begin(), shown_.end(), tab.list) != shown_.end());
        }
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(720, 420);
    }

    // Creates the browse list for one tab on the view made by buildWindow, and keeps it in lists_.
    // The reference it returns stays good as long as the window does, since lists_ owns the object
    // and the entry is not replaced later.
    fw::BrowseClass& makeList(const RecentTab& tab, const data::TableDef& primary)
    {
        auto list = std::make_unique<fw::BrowseClass>(*this, *views_[static_cast<std::size_t>(tab.list)], primary);
        // Just the second of the four control names is given, so the tab's view button is the one
        // control tied to the list.
        list->setControls({"", tab.button, "", ""});
        // Copied into a string that the lambda captures by value, so the callback does not depend
        // on the tab reference it was built from.
        const std::string viewer = tab.viewer;
        list->setUpdateProcedure([this, viewer] {
            // A viewer that is not registered makes the button do nothing, rather than call a
            // procedure that is not there.
            if (registry_.find(viewer) != nullptr)
                registry_.call(viewer, session(), environment());
        });
        // The label is looked up by its control name; if it is not found, the list simply has no
        // count display.
        if (auto* count = control<QLabel>(tab.count))
            list->setRecordCountControl(*count);
        lists_[static_cast<std::size_t>(tab.list)] = std::move(list);
        return *lists_[static_cast<std::size_t>(tab.list)];
    }

    void buildLists()
    {
        buildReceivablesLists();
        buildPayablesLists();
        buildPayrollList();
        buildEquipmentList();
    }

    void buildReceivablesLists()
    {
        const data::TableDef& ARINV = data::ARINV::def();
        fw::BrowseClass& invoices = makeList(Tabs[0], ARINV);
        // The outer join keeps an invoice in the list when no customer matches; an inner join
        // would drop it.
        invoices.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID, {{&ARINV, data::ARINV::F::CustomerID}},
                      data::JoinKind::Outer);
        // The minus sign sorts descending, so the highest invoice number comes first. The lists on
        // the other tabs also start with a descending key.
        invoices.addSortOrder("-ARI:InvoiceID");
        invoices.addColumn("ARI:CustomerID", "40R(2)|M~Customer~C@n_6b@");
        invoices.addColumn("ARC:CustomerName", "120L(2)|M~~@s50@");
        invoices.addColumn("ARI:InvoiceNo", "65L(2)|M~Invoice Number~@s10@");
        invoices.addColumn("ARI:InvoiceDate", column(DateColumn, "Invoice Date"));
        invoices.addColumn("ARI:DueDate", column(DateColumn, "Due Date"));
        invoices.addColumn("ARI:Amount", column(AmountColumn, "Amount"));
        // Carried in the row without a column of its own.
        invoices.addField("ARI:InvoiceID");

        const data::TableDef& ARRCPT = data::ARRCPT::def();
        fw::BrowseClass& receipts = makeList(Tabs[1], ARRCPT);
        // Outer here as well, and needed: a receipt may have customer number 0, and it must still
        // be listed.
        receipts.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID, {{&ARRCPT, data::ARRCPT::F::CUSTOMERID}},
                      data::JoinKind::Outer);
        receipts.addSortOrder("-ARR:ReceiptNumber");
        // The returned index is the field's place in the row's values. The callback below captures
        // it to know where to write, and the column of the same name shows the result.
        const int name = receipts.addComputedField("LOC:CustomerName");
        receipts.addColumn("ARR:CUSTOMERID", "40R(2)|M~Customer~C@n_6b@");
        receipts.addColumn("LOC:CustomerName", "120L(2)|M~~@s50@");
        receipts.addColumn("ARR:RECEIPTDATE", column(DateColumn, "Date"));
        receipts.addColumn("ARR:Amount", column(AmountColumn, "Amount"));
        receipts.addColumn("ARR:CheckNumber", "60L(2)|M~Check Number~@s15@");
        receipts.addColumn("ARR:DepositRef", "40L(2)|M~Deposit Ref~@s8@");
        receipts.addField("ARR:ReceiptNumber");
        // Runs for a row while the session's buffers hold its records. With customer number 0 the
        // text is the first 35 characters of the description, so one of 50 loses its last 15 and a
        // shorter one stays whole; otherwise it is the joined customer's name.
        receipts.setQueueRecord([this, name](fw::BrowseRow& row) {
            // A receipt without a customer shows its own description.
            const data::ARRCPT::Record& receipt = session().rec<data::ARRCPT>();
            row.values[static_cast<std::size_t>(name)] = receipt.CUSTOMERID == 0
                                                             ? receipt.Description.str().substr(0, 35)
                                                             : session().rec<data::ARCUST>().CustomerName.str();
        });
    }

    void buildPayablesLists()
    {
        const data::TableDef& APINV = data::APINV::def();
        fw::BrowseClass& invoices = makeList(Tabs[2], APINV);
        // An invoice without a matching vendor stays in the list, as on the receivables side.
        invoices.join(data::APVENDOR::def(), data::APVENDOR::KeyVendorID, {{&APINV, data::APINV::F::VendorID}},
                      data::JoinKind::Outer);
        invoices.addSortOrder("-API:InvoiceID");
        invoices.addColumn("API:VendorID", "40R(2)|M~Vendor~C@n_6b@");
        invoices.addColumn("APV:VendorName", "120L(2)|M~~@s50@");
        invoices.addColumn("API:InvoiceNo", "70L(2)|M~Invoice Number~@s30@");
        invoices.addColumn("API:INVOICEDATE", column(DateColumn, "Invoice Date"));
        invoices.addColumn("API:DueDate", column(DateColumn, "Due Date"));
        invoices.addColumn("API:ApprovedAmount", column(AmountColumn, "Amount"));
        invoices.addField("API:InvoiceID");

        const data::TableDef& APINVPMT = data::APINVPMT::def();
        fw::BrowseClass& payments = makeList(Tabs[3], APINVPMT);
        // The invoice the payment paid is in the buffer when its viewer opens.
        payments.join(APINV, data::APINV::KeyInvoiceID, {{&APINVPMT, data::APINVPMT::F::InvoiceID}},
                      data::JoinKind::Outer);
        // The vendor is reached through the invoice, not the payment, so this join builds on the
        // one before it and has to follow it.
        payments.join(data::APVENDOR::def(), data::APVENDOR::KeyVendorID, {{&APINV, data::APINV::F::VendorID}},
                      data::JoinKind::Outer);
        // The list is built on payments, so an invoice paid in two parts shows twice, once for
        // each payment record.
        payments.addSortOrder("-APIP:RecordID");
        payments.addColumn("API:VendorID", "40R(2)|M~Vendor~C@n_6b@");
        payments.addColumn("APV:VendorName", "120L(2)|M~~@s50@");
        payments.addColumn("API:InvoiceNo", "70L(2)|M~Invoice Number~@s30@");
        payments.addColumn("APIP:PAIDDATE", column(DateColumn, "Payment Date"));
        payments.addColumn("APIP:CheckNo", "60L(2)|M~Check Number~@s15@");
        payments.addColumn("APIP:AMOUNTPAID", column(AmountColumn, "Amount Paid"));
        payments.addField("APIP:RecordID");
        // The invoice's number goes along beside the payment's own, since the viewer on this tab
        // opens an invoice.
        payments.addField("API:InvoiceID");
    }

    void buildPayrollList()
    {
        const data::TableDef& PRTRANS = data::PRTRANS::def();
        fw::BrowseClass& checks = makeList(Tabs[4], PRTRANS);
        checks.join(data::PREMP::def(), data::PREMP::KeyEmployeeID, {{&PRTRANS, data::PRTRANS::F::EmployeeID}},
                    data::JoinKind::Outer);
        // The names decide the order just where two rows have the same TransID.
        checks.addSortOrder("-PRTR:TransID,+PRE:LastName,+PRE:FirstName");
        // Checks of executives are listed only for a user with the executive payroll right.
        if (!userSeesExecutives())
            checks.setFilter(data::filter::field(data::PREMP::def(), "Executive") == 0);
        // Both totals are computed per row, as neither is read from a column of the transaction;
        // the two indexes say where the callback stores them.
        const int hours = checks.addComputedField("TotalHours");
        const int earnings = checks.addComputedField("TotalEarnings");
        checks.addColumn("PRTR:EmployeeID", "40R(2)|M~Employee~C@n_6b@");
        checks.addColumn("PRE:FullName", "120L(2)|M~~@s50@");
        checks.addColumn("PRTR:PERIODENDDATE", column(DateColumn, "Period End"));
        checks.addColumn("PRTR:CHECKDATE", column(DateColumn, "Check Date"));
        checks.addColumn("PRTR:CHECKNO", "50L(2)|M~Check No~@s15@");
        checks.addColumn("TotalHours", column(AmountColumn, "Total Hours"));
        checks.addColumn("TotalEarnings", column(AmountColumn, "Total Earnings"));
        checks.addColumn("PRTR:NETPAY", column(AmountColumn, "Net Pay"));
        checks.addField("PRTR:TransID");
        checks.addField("PRE:Executive");
        // The indexes are captured by value because they are locals of this method, while the
        // callback is kept by the list and runs later.
        checks.setQueueRecord([this, hours, earnings](fw::BrowseRow& row) {
            const data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
            row.values[static_cast<std::size_t>(hours)] = checkTotalHours(check);
            row.values[static_cast<std::size_t>(earnings)] = checkTotalEarnings(check);
        });
    }

    void buildEquipmentList()
    {
        const data::TableDef& EQLOG = data::EQLOG::def();
        // The formats on this tab are written out in full instead of going through column(), whose
        // shared patterns carry the "b" that blanks zeros.
        fw::BrowseClass& entries = makeList(Tabs[5], EQLOG);
        entries.join(data::EQHEADER::def(), data::EQHEADER::KeyEquipmentID, {{&EQLOG, data::EQLOG::F::EquipmentID}},
                     data::JoinKind::Outer);
        entries.addSortOrder("-EQL:JournalNumber");
        // The distribution text is put together from the log record by equipmentLogDistribution,
        // so it gets a computed field and not a table column.
        const int distribution = entries.addComputedField("EquipmentLogDistribution");
        entries.addColumn("EQL:EquipmentID", "45L(2)|M~Equipment~@s10@");
        entries.addColumn("EQH:DESCRIPTION", "110L(2)|M~~@s40@");
        entries.addColumn("EQL:DATE", "45R(2)|M~Date~C@d1@");
        entries.addColumn("EQL:UNITS", "50R(2)|M~Quantity~C@n-15.2@");
        entries.addColumn("EQH:USAGEUNIT", "30L(2)|M~Unit~@s5@");
        entries.addColumn("EQL:ADJUSTEDAMOUNT", "60R(2)|M~Amount~C@n-15.2@");
        entries.addColumn("EquipmentLogDistribution", "150L(2)|M~Distribution~@s40@");
        // The journal number and the log number travel with the row but are not displayed.
        entries.addField("EQL:JournalNumber");
        entries.addField("EQL:LOGID");
        entries.setQueueRecord([this, distribution](fw::BrowseRow& row) {
            row.values[static_cast<std::size_t>(distribution)] = equipmentLogDistribution(session().rec<data::EQLOG>());
        });
    }

    // Looks the signed-on user up by key: the buffer is cleared, the key field set and the record
    // fetched. It reuses the session's shared USERFILE buffer, so whatever record was there before
    // is lost.
    bool userSeesExecutives()
    {
        data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session());
        users.clear();
        users.rec().UserID = session().globals().USERID;
        // The flag is read only after a successful fetch, so an unknown user or a failed read
        // counts as no right. It must be exactly 1; other non-zero values do not qualify.
        return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().PRExecutive == 1;
    }

    // A reference used each time a viewer is opened, so the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    const std::vector<RecentList> shown_;
    const std::string title_;
    std::array<QTableView*, 6> views_{};
    // Owned here while callers get plain references; all six entries are filled by buildLists,
    // shown or not.
    std::array<std::unique_ptr<fw::BrowseClass>, 6> lists_;
    // Declared after lists_, and so destroyed before the lists it was given.
    ColumnAutoSizeClass columns_;
};

// The same lookup as for executives but on another flag, where any non-zero value grants the
// right. It is a free function because it has to answer before a RecentWindow is constructed. A
// failed fetch means no.
bool userSeesPayroll(data::Session& session)
{
    data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
    users.clear();
    users.rec().UserID = session.globals().USERID;
    return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().ViewPayroll != 0;
}

// Registers a generic form as the viewer of one table, unless the name is already taken. A window
// of its own therefore wins over the form if it is registered first.
void addRecentViewer(fw::ProcedureRegistry& registry, const char* title, fw::GenericFormConfig config)
{
    const std::string name = config.procedure;
    if (registry.find(name) != nullptr)
        return; // the viewer itself is registered
    // The configuration is captured by value because the parameter is gone when this function
    // returns, while the registry keeps the callback.
    registry.add(name, title, [config](data::Session& session, fw::WindowEnvironment& environment) {
        // Asked to change its record, as the list asks, the viewer shows it.
        if (session.thread().GLOBALREQUEST == data::ChangeRecord)
            session.thread().GLOBALREQUEST = data::ViewRecord;
        fw::runGenericForm(session, environment, config);
    });
}

} // namespace ov_view_recent_detail

void OVViewRecentAR(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module,
                    const fw::ProcedureRegistry& registry)
{
    // The payroll checks show wages, whoever opens the list: only for a user with the payroll right.
    const std::vector<RecentList> lists = recentLists(module.OverviewGroup);
    // Tests the group's lists and not its name, so any group that includes the payroll list is
    // covered.
    if (std::find(lists.begin(), lists.end(), RecentList::Payroll) != lists.end() &&
        !ov_view_recent_detail::userSeesPayroll(session)) {
        Message refused;
        refused.text = "User access level is insufficient for viewing employee payment information.";
        refused.caption = "Access Denied";
        refused.icon = MessageIcon::Information;
        session.context().messages().ask(refused);
        // Leaves the thread as a cancelled call would: the request is used up and the response
        // says cancelled, so the caller does not act on an answer left from an earlier procedure.
        session.thread().GLOBALREQUEST = 0;
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    // Reached when the group has no payroll list or the user holds the right; the executive filter
    // is a second, narrower check made inside the window.
    ov_view_recent_detail::RecentWindow window(session, environment, module, registry);
    window.run();
}

// Call this after registering any dedicated receipt viewer, because a name already present is
// kept.
void registerRecentViewers(fw::ProcedureRegistry& registry)
{
    using ov_view_recent_detail::addRecentViewer;
    // The name must match the viewer entry of the receipts tab, or its button would find nothing
    // to open.
    addRecentViewer(registry, "AR Receipt",
                    {"OVViewARRcpt", &data::ARRCPT::def(),
                     {{"ARR:ReceiptNumber", "Receipt:"}, {"ARR:CUSTOMERID", "Customer:"},
                      {"ARR:RECEIPTDATE", "Date:"}, {"ARR:Amount", "Amount:"}, {"ARR:CheckNumber", "Check #:"},
                      {"ARR:DepositRef", "Deposit Ref:"}, {"ARR:Description", "Description:"}},
                     {.view = "AR Receipt"}, true});
    // The payroll check and equipment log viewers are the payroll overview's own windows.
}

} // namespace corlane::cormisc
