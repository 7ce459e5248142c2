// OVSubStatus, "Viewing a Subcontract": where one subcontract of a job stands — its
// subcontractor, the contract figures of the cost line, the change-order lines of its cost code,
// and every AP invoice entered against the job and cost code with its gross, retention,
// backcharge, net and paid amounts and their totals. It changes nothing.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/common/windows/ColumnTotals.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "cormisc/overview/jobs/SubcontractStatus.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace subcontract_status_window_detail {

// Shows a single cost line, copied from the session's JCCOST record when the window is
// constructed. The constructor builds the controls and ties each button to its handler; open()
// then fills the controls from that copy and from fresh reads of the vendor, job, change-order and
// invoice data. Controls are found by their equate strings, so a string given to setEquate must
// match the one used to fill the control. The invoice list is loaded again after an invoice has
// been viewed, while the rest is loaded once. kill() stores both lists before the base class shuts
// down.
class SubcontractStatusWindow : public CormiscWindow {
public:
    // The JCCOST record must already hold the wanted line when this runs, because line_ takes its
    // copy here. buildWindow() also creates orders_, invoices_ and totals_, which open() and
    // kill() use without testing for null.
    SubcontractStatusWindow(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVSubStatusName), registry_(registry),
          line_(session.rec<data::JCCOST>())
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_subcontract_button");
        buildWindow();
        // The button reads "Close", but the window ends as cancelled, since there is no edit to
        // complete.
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?CHANGE", [this] { viewInvoice(); });
        onAccepted("?VIEWCONTRACTINFO", [this] { viewContract(); });
        onAccepted("?BUTTON6", [this] { reviewSubcontract(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
    }

protected:
    // The request is checked before the base class starts. Any level other than Benign is returned
    // at once, and the base init() is then not run.
    fw::Level init() override
    {
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        return CormiscWindow::init();
    }

    // Both lists receive their rows before they are opened, and the totals are placed last, once
    // the invoice list whose columns they follow is open. Keep that order when adding a step.
    void open() override
    {
        const data::Globals& globals = session().globals();
        // Only the value 1 hides Close All, whereas any non-zero GLO_RECORDCOUNTS shows the two
        // count labels.
        control(CloseAllButton)->setVisible(globals.CloseAllHidden != 1);
        for (const char* count : {"?LOC:RECORDCOUNTDISPLAY", "?LOC:RECORDCOUNTDISPLAY2"})
            control(count)->setVisible(globals.GLO_RECORDCOUNTS != 0);
        window().setWindowTitle(request() == data::ViewRecord ? QStringLiteral("View Record")
                                                              : QStringLiteral("Viewing a Subcontract"));
        showSubcontractor();
        showContract();
        loadChangeOrders();
        loadInvoices(false);
        orders_->open();
        invoices_->open();
        totals_->place();
    }

    // The lists are stored while the window still exists, so the base kill() has to stay last.
    void kill() override
    {
        orders_->store();
        invoices_->store();
        CormiscWindow::kill();
    }

private:
    // Makes an empty label that setText() can later find by its equate. The parent widget owns the
    // label, so no caller deletes it.
    QLabel* shown(QWidget& parent, QGridLayout& grid, const char* equate, int row, int column,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        auto* label = new QLabel(&parent);
        setEquate(*label, equate);
        label->setAlignment(alignment);
        grid.addWidget(label, row, column);
        return label;
    }

    QGroupBox* subcontractorBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Subcontractor Information"), &frame);
        auto* grid = new QGridLayout(block);
        shown(*block, *grid, "?JCC:VENDORNO", 0, 0);
        shown(*block, *grid, "?APVA:VENDORNAME", 0, 1);
        shown(*block, *grid, "?APVA:ADDRESS", 1, 1);
        shown(*block, *grid, "?APVA:ADDRESS2", 2, 1);
        shown(*block, *grid, "?VCITYSTATEZIP", 3, 1);
        const std::pair<const char*, const char*> rows[] = {{"Phone:", "?APVA:PHONE"},
                                                            {"Fax:", "?APVA:FAX"},
                                                            {"Contact:", "?APVA:CONTACT"},
                                                            {"Workers Comp. Expiration:", "?APVA:WCOMPEXPIRE"},
                                                            {"General Liability Expiration:", "?APVA:LIABEXPIRE"}};
        // Rows 0 to 3 hold the name and address, so the prompts start at 4. Each prompt spans
        // columns 0 and 1 with its value in column 2, and row moves on only after both are placed.
        // Five prompts fill rows 4 to 8, which leaves row at 9 for the stretch below.
        int row = 4;
        for (const auto& [prompt, equate] : rows) {
            grid->addWidget(new QLabel(QString::fromUtf8(prompt), block), row, 0, 1, 2);
            shown(*block, *grid, equate, row++, 2);
        }
        grid->setRowStretch(row, 1);
        grid->setColumnStretch(2, 1);
        return block;
    }

    // Besides the labels, this creates orders_, so it must run before open() loads the change
    // orders.
    QGroupBox* contractBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Contract Information"), &frame);
        auto* grid = new QGridLayout(block);
        grid->addWidget(new QLabel(QStringLiteral("Job:"), block), 0, 0);
        shown(*block, *grid, "?JCC:JOBID", 0, 1);
        shown(*block, *grid, "?JOBDESCRIPTION", 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Cost Code:"), block), 1, 0);
        shown(*block, *grid, "?JCC:ENTRYMASK", 1, 1);
        shown(*block, *grid, "?JCC:DESCRIPTION", 1, 2);
        const std::pair<const char*, const char*> amounts[] = {{"Original Budget:", "?JCC:ORIGINALBUDGET"},
                                                               {"Original Contract:", "?JCC:ORIGINALCONTRACT"},
                                                               {"Current Contract:", "?JCC:CURRENTBUDGET"}};
        // The three amounts take rows 2, 3 and 4. The count, list and button below use the fixed
        // rows 5, 6 and 7, so a fourth amount would land on the count unless those numbers move
        // too.
        int row = 2;
        for (const auto& [prompt, equate] : amounts) {
            grid->addWidget(new QLabel(QString::fromUtf8(prompt), block), row, 0);
            shown(*block, *grid, equate, row++, 1, Qt::AlignRight | Qt::AlignVCenter);
        }
        auto* view = new QTableView(block);
        setEquate(*view, "?LIST");
        using Row = SubcontractChangeOrderRow;
        orders_ = std::make_unique<OverviewRowList<Row>>(*this, *view, std::string());
        // Each column pairs a function that reads one field of the row with a format string, which
        // carries the header between tildes and the display picture between at signs.
        orders_->add("JCCOD:CHANGEORDERID", [](const Row& r) { return data::FieldValue(r.changeOrderId); },
                     "48L(2)|M~Change Order ID~@s10@");
        orders_->add("JCCOH:DESCRIPTION", [](const Row& r) { return data::FieldValue(r.description); },
                     "120L(2)|M~Description~@s30@");
        orders_->add("JCCOD:BUDGETREVISIONAMT", [](const Row& r) { return data::FieldValue(r.amount); },
                     "60R(2)|M~Amount~L(2)@n-15.2@");
        auto* count = new QLabel(block);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        grid->addWidget(count, 5, 0, 1, 3);
        grid->addWidget(view, 6, 0, 1, 3);
        grid->addWidget(makeButton(*block, "?VIEWCONTRACTINFO", "More Information", "", ""), 7, 2, Qt::AlignRight);
        return block;
    }

    // Creates both invoices_ and totals_. The columns added here and the total labels further down
    // depend on each other's order.
    QGroupBox* invoiceBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Subcontract Invoices"), &frame);
        auto* view = new QTableView(block);
        setEquate(*view, "?LIST:2");
        using Row = SubcontractInvoiceRow;
        invoices_ = std::make_unique<OverviewRowList<Row>>(*this, *view, std::string());
        OverviewRowList<Row>& l = *invoices_;
        l.add("API:InvoiceNo", [](const Row& r) { return data::FieldValue(r.invoiceNo); }, "48L(2)|M~Invoice #~@s10@");
        l.add("API:INVOICEDATE", [](const Row& r) { return data::FieldValue(std::int64_t(r.invoiceDate)); },
              "40R(2)|M~Date~L(2)@d1b@");
        // Each header is paired with the row member it shows, so one loop can add all the money
        // columns. The order must stay that of the total equates below, which are matched by
        // position only.
        const std::pair<const char*, Decimal Row::*> amounts[] = {{"Gross Amount", &Row::gross},
                                                                  {"Original Ret.", &Row::originalRetention},
                                                                  {"Remain. Ret.", &Row::remainingRetention},
                                                                  {"Backcharged", &Row::backcharged},
                                                                  {"Net Amount", &Row::net},
                                                                  {"Amount Paid", &Row::paid}};
        for (const auto& [header, figure] : amounts) {
            // For the first entry this gives "60R(2)|M~Gross Amount~L(2)@n-15.2@".
            const std::string format = std::string("60R(2)|M~") + header + "~L(2)@n-15.2@";
            // The lambda keeps its own copy of the member pointer, because the amounts array is
            // gone once this method returns.
            l.add(header, [figure](const Row& r) { return data::FieldValue(r.*figure); }, format.c_str());
        }
        // Activating a row takes the same path as the View Invoice button, so the checks in
        // viewInvoice() cover both.
        l.browse().onActivated([this] { viewInvoice(); });
        // "?BUTTON6" is not listed here: its handler works from line_ and needs no highlighted
        // invoice.
        l.setRowButtons({"?CHANGE"});
        auto* count = new QLabel(block);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY2");
        // Each total under its column.
        totals_ = new ColumnTotals(*view, *block);
        // Columns 0 and 1 are the invoice number and date, so the totals begin at 2. The six
        // equates then take columns 2 to 7, from "?TOTALGROSS" to "?TOTALAMOUNTPAID". A column
        // added before the amounts means changing this start.
        int column = 2;
        for (const char* equate : {"?TOTALGROSS", "?TOTALORIGINALRET", "?TOTALREMAININGRET", "?TOTALBACKCHARGED",
                                   "?TOTALNETAMOUNT", "?TOTALAMOUNTPAID"})
            setEquate(*totals_->addTotal(column++), equate);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*block, "?CHANGE", "&View Invoice", "", ""));
        buttons->addWidget(makeButton(*block, "?BUTTON6", "On-Screen Subcontract Review", "", ""));
        auto* layout = new QVBoxLayout(block);
        layout->addWidget(count);
        layout->addWidget(view, 1);
        layout->addWidget(totals_);
        layout->addLayout(buttons);
        return block;
    }

    // Calls the three block builders, which between them create every list and label that open()
    // fills. Only the invoice block has a stretch factor in the outer layout, so it takes the
    // extra height when the window grows.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* top = new QHBoxLayout;
        top->addWidget(subcontractorBlock(frame), 1);
        top->addWidget(contractBlock(frame), 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->hide(); // nothing on the window is written
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CANCEL", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(invoiceBlock(frame), 1);
        layout->addLayout(buttons);
        frame.resize(940, 640);
    }

    // Trimming removes the padding that record fields and formatted numbers can carry at either
    // end. The label is used without a null test, so the equate must belong to a label already
    // built.
    void setText(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text).trimmed());
    }

    // Looks the subcontractor up by the cost line's vendor number and fills the block whether or
    // not a vendor is found.
    void showSubcontractor()
    {
        data::Table<data::APVENDORALIAS>& vendors = readyTable<data::APVENDORALIAS>(session());
        vendors.clear();
        vendors.rec().VendorID = line_.VendorNo;
        // A zero number skips the read altogether. After a failed read the second clear matters,
        // because the key set above would otherwise remain in VendorID and make the vendor look
        // found.
        if (line_.VendorNo == 0 || vendors.tryFetch(data::APVENDORALIAS::KeyVendorID) != 0)
            vendors.clear(); // no subcontractor: the fields stay blank
        const data::APVENDORALIAS::Record& vendor = vendors.rec();
        const bool found = vendor.VendorID != 0;
        // The number comes from the cost line, not from the vendor record. A line with vendor 57
        // and no such vendor still shows 57 beside an empty name.
        setText("?JCC:VENDORNO", line_.VendorNo == 0 ? std::string() : std::to_string(line_.VendorNo));
        setText("?APVA:VENDORNAME", vendor.VendorName.str());
        setText("?APVA:ADDRESS", vendor.Address.str());
        setText("?APVA:ADDRESS2", vendor.Address2.str());
        setText("?VCITYSTATEZIP", found ? subcontractCityStateZip(vendor.City.str(), vendor.State.str(), vendor.Zip.str())
                                        : std::string());
        setText("?APVA:PHONE", vendor.Phone.str());
        setText("?APVA:FAX", vendor.Fax.str());
        setText("?APVA:CONTACT", vendor.Contact.str());
        // The b in the picture leaves a zero date blank, which covers both a vendor without a date
        // and the cleared record.
        setText("?APVA:WCOMPEXPIRE", format(Decimal(vendor.WCompExpire), "@d1b"));
        setText("?APVA:LIABEXPIRE", format(Decimal(vendor.LiabExpire), "@d1b"));
    }

    // The job name is the only figure read from a table here; the rest comes from line_.
    void showContract()
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = line_.JobID.str();
        // A job that can't be read gives an empty description, while its ID is still shown from
        // the cost line.
        const std::string jobName = jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 ? jobs.rec().JobName.str() : "";
        setText("?JCC:JOBID", line_.JobID.str());
        // Positions count from 1, so this keeps the first 35 characters of the name.
        setText("?JOBDESCRIPTION", sub(jobName, 1, 35));
        setText("?JCC:ENTRYMASK", line_.EntryMask.str());
        setText("?JCC:DESCRIPTION", sub(line_.Description.str(), 1, 30));
        setText("?JCC:ORIGINALBUDGET", format(Decimal(line_.OriginalBudget), "@n-15.2"));
        setText("?JCC:ORIGINALCONTRACT", format(Decimal(line_.OriginalContract), "@n-15.2"));
        setText("?JCC:CURRENTBUDGET", format(Decimal(line_.CurrentBudget), "@n-15.2"));
    }

    // Runs once, from open(). If the read fails, the list and its count label stay empty.
    void loadChangeOrders()
    {
        std::vector<SubcontractChangeOrderRow> rows;
        if (loadSubcontractChangeOrders(session(), line_, rows) != 0)
            return;
        orders_->show(rows, false);
        setText("?LOC:RECORDCOUNTDISPLAY", changeOrderCountText(rows.size()));
    }

    // Rows and totals are gathered in locals and shown only after the whole load has succeeded, so
    // the list and its totals always come from the same read. reread is false for the first fill
    // from open() and true when viewInvoice() refreshes a list already on screen.
    void loadInvoices(bool reread)
    {
        std::vector<SubcontractInvoiceRow> rows;
        SubcontractInvoiceTotals totals;
        if (loadSubcontractInvoices(session(), line_, rows, totals) != 0)
            return; // a read that fails keeps the rows, the totals and the count as they were
        invoices_->show(rows, reread);
        const std::pair<const char*, Decimal> shownTotals[] = {{"?TOTALGROSS", totals.gross},
                                                               {"?TOTALORIGINALRET", totals.originalRetention},
                                                               {"?TOTALREMAININGRET", totals.remainingRetention},
                                                               {"?TOTALBACKCHARGED", totals.backcharged},
                                                               {"?TOTALNETAMOUNT", totals.net},
                                                               {"?TOTALAMOUNTPAID", totals.paid}};
        for (const auto& [equate, value] : shownTotals)
            setText(equate, format(value, "@n-15.2"));
        // This count comes from the totals, not from rows.size() as for the change orders.
        setText("?LOC:RECORDCOUNTDISPLAY2", changeOrderCountText(totals.count));
    }

    // Opens the highlighted invoice, then refreshes the list. It does nothing when this window was
    // itself opened only to view a record, when no row is highlighted, or when the procedure is
    // not registered.
    void viewInvoice()
    {
        if (request() == data::ViewRecord)
            return;
        const SubcontractInvoiceRow* row = invoices_->highlighted();
        if (row == nullptr || registry_.find("OVViewAPInv") == nullptr)
            return;
        // The invoice is read again by its ID, which leaves the session's APINV record on it for
        // the called procedure. An invoice that can no longer be read opens nothing.
        data::Table<data::APINV>& invoices = readyTable<data::APINV>(session());
        invoices.clear();
        invoices.rec().InvoiceID = row->invoiceId;
        if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
            return;
        // Set only after the fetch has succeeded, so an attempt given up earlier leaves no change
        // request behind.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewAPInv", session(), environment());
        // The called procedure may have changed the invoice, so the rows and totals are both read
        // again.
        loadInvoices(true);
    }

    void reviewSubcontract()
    {
        // The session's JCCOST record is shared and may have moved since the window opened, so the
        // kept copy is put back for the called procedure to find.
        session().rec<data::JCCOST>() = line_;
        if (registry_.find("UPDATEAPSUBREV") != nullptr)
            registry_.call("UPDATEAPSUBREV", session(), environment());
    }

    // The job and cost code are handed over through two globals, which must be set before the
    // call.
    void viewContract()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = line_.JobID.str();
        globals.CODETYPEGROUPFIELD = line_.EntryMask.str();
        if (registry_.find("ViewSubcontract") != nullptr)
            registry_.call("ViewSubcontract", session(), environment());
    }

    const fw::ProcedureRegistry& registry_;
    // Taken at construction and constant from then on, so later reads of JCCOST can't change which
    // subcontract the window shows.
    const data::JCCOST::Record line_;
    // Not deleted here: adding it to the invoice block's layout makes it a child of that block.
    ColumnTotals* totals_ = nullptr;
    std::unique_ptr<OverviewRowList<SubcontractChangeOrderRow>> orders_;
    std::unique_ptr<OverviewRowList<SubcontractInvoiceRow>> invoices_;
};

} // namespace subcontract_status_window_detail

// The caller positions the session's JCCOST record first. The window lives on the stack, so its
// lists are released when run() returns.
void OVSubStatus(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    subcontract_status_window_detail::SubcontractStatusWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
