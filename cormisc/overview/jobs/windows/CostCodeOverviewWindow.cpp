// OVViewJCCost, "Cost Code Overview": one cost line of a job with its budget, cost and unit
// figures, the projected cost, its subcontractor, and the journal lines posted to it with their
// totals and the drill-downs into each line's journal, source document and transaction viewer;
// the line's detail listing and notes. Nothing on it can be edited.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
#include "cormisc/overview/jobs/CostCodeOverview.h"
#include "cormisc/overview/jobs/JobCostLineHandOver.h"
#include "cormisc/overview/jobs/JobOverviewPrints.h"
#include "cormisc/overview/jobs/JobSourceDocument.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace cost_code_window_detail {

using Row = CostCodeTransactionRow;

// Shows line_, its own copy of the cost line, in labels that are built empty and filled by equate.
// The drill-downs pass their subject through the session: readHighlighted() loads the ledger line,
// then the procedure for it is called. Only readAgain(), after a print, replaces the copy.
class CostCodeOverviewWindow : public CormiscWindow {
public:
    // The session's JCCOST record must already hold the cost line, since the copy is taken here.
    // OVViewJCCost() sees to that before it constructs the window.
    CostCodeOverviewWindow(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewJCCostName), registry_(registry),
          line_(session.rec<data::JCCOST>())
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Active_Job_Cost.htm#ov_view_cost_code_button");
        buildWindow();
        // OK and Close differ only in the response they leave, as there is nothing here to save.
        onAccepted("?OK", [this] { close(data::RequestCompleted); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?CHANGE", [this] { viewTransaction(); });
        onAccepted("?GLSUMMARY", [this] { showJournal(); });
        onAccepted("?VIEWSOURCEDOCUMENT", [this] { viewSourceDocument(); });
        onAccepted("?NOTES", [this] { openNotes(); });
        onAccepted("?SUBINFOBUTTON", [this] { showSubcontractor(); });
        onAccepted("?PRINTDETAIL", [this] { printDetailListing(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        // Built once and captured by value below, because the handler runs after this constructor
        // has returned.
        const std::string title =
            "Transactions to Job " + clip(line_.JobID.str()) + ", Cost Code " + line_.EntryMask.str();
        onAccepted("?SENDTO", [this, title] {
            sendListTo(*this, *view_, clip(title), "Job Transaction Detail");
        });
    }

protected:
    // Requests to insert or delete are turned away before the base class sets anything up. Any
    // level other than Benign is handed back as it is and the window does not go on.
    fw::Level init() override
    {
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        return CormiscWindow::init();
    }

    void open() override
    {
        data::Globals& globals = session().globals();
        // A height of 0 means that none is set, and the window keeps the size from buildWindow().
        // The width stays the same either way.
        if (globals.JobOverviewHeight != 0)
            window().resize(window().width(), globals.JobOverviewHeight);
        control(CloseAllButton)->setVisible(globals.CloseAllHidden != 1);
        window().setWindowTitle(QString::fromStdString(
            request() == data::ViewRecord ? std::string("View Record")
                                          : "Cost Code Overview  (" + clip(costCodeTitleText(line_)) + ")"));
        // Fills the labels from line_ before the transactions are read, so the cost code's own
        // figures show even if that read fails.
        showLine();
        load(false);
        list_->open();
        // load() sets the rights too, but only after a read that succeeded. This call covers a
        // failed first read, which would otherwise leave the buttons without their rights applied.
        setRights();
    }

    // The list stores its state first, while the window still stands, and only then does the base
    // class end it.
    void kill() override
    {
        list_->store();
        CormiscWindow::kill();
    }

private:
    // Adds an empty label that setText() later finds by its equate. The default alignment suits
    // figures, and text fields pass a left alignment instead.
    QLabel* shown(QWidget& parent, QGridLayout& grid, const char* equate, int row, int column,
                  Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
    {
        auto* label = new QLabel(&parent);
        setEquate(*label, equate);
        label->setAlignment(alignment);
        grid.addWidget(label, row, column);
        return label;
    }

    static void prompt(QWidget& parent, QGridLayout& grid, const char* text, int row, int column)
    {
        grid.addWidget(new QLabel(QString::fromUtf8(text), &parent), row, column);
    }

    QGroupBox* informationBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Cost Code Information"), &frame);
        auto* grid = new QGridLayout(block);
        // The two arrays run in parallel: entry n of each makes grid row n, so a field added to
        // one needs its partner in the other.
        const char* prompts[] = {"Cost Code:", "Cost Type:", "Group Code:", "Description:"};
        const char* equates[] = {"?JCC:COSTCODE", "?JCC:COSTTYPE", "?JCC:GROUPCODE", "?JCC:DESCRIPTION"};
        for (int row = 0; row < 4; ++row) {
            prompt(*block, *grid, prompts[row], row, 0);
            shown(*block, *grid, equates[row], row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
        return block;
    }

    QGroupBox* budgetBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Budget Information"), &frame);
        auto* grid = new QGridLayout(block);
        // Heads the units column with the line's own unit, which is known only when showLine()
        // runs, so it is a label with an equate and not fixed text like "Amount".
        shown(*block, *grid, "?UNITNAME", 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Amount"), block), 0, 2, Qt::AlignRight);
        const char* prompts[] = {"Original:", "Changes:", "Current:"};
        const char* units[] = {"?JCC:ORIGINALUNITBUDGET", "?JCC:CHANGEORDERUNITS", "?JCC:CURRENTUNITBUDGET"};
        const char* amounts[] = {"?JCC:ORIGINALBUDGET", "?JCC:CHANGEORDERS", "?JCC:CURRENTBUDGET"};
        // Grid row 0 holds the headings, so each line goes one row lower than its index:
        // "Original:" is index 0 and lands in row 1, with its units in column 1 and its amount in
        // column 2.
        for (int row = 0; row < 3; ++row) {
            prompt(*block, *grid, prompts[row], row + 1, 0);
            shown(*block, *grid, units[row], row + 1, 1);
            shown(*block, *grid, amounts[row], row + 1, 2);
        }
        return block;
    }

    QGroupBox* costBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Cost Information"), &frame);
        auto* grid = new QGridLayout(block);
        const char* prompts[] = {"Cost to Date:", "Percent Complete:", "Projected Cost:"};
        const char* equates[] = {"?JCC:COSTTODATE", "?JCC:PERCENTCOMPLETE", "?PROJECTEDCOST"};
        for (int row = 0; row < 3; ++row) {
            prompt(*block, *grid, prompts[row], row, 0);
            shown(*block, *grid, equates[row], row, 1);
        }
        return block;
    }

    QGroupBox* unitBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Unit Information"), &frame);
        auto* grid = new QGridLayout(block);
        // These prompts are equates and not wording. Their text comes from costCodeFigures() along
        // with the figures beneath them, while "Difference:" is fixed.
        const char* prompts[] = {"?UTDPROMPT", "?UCTDPROMPT", "?BCPUPROMPT"};
        const char* equates[] = {"?JCC:UNITSTODATE", "?UCTD", "?BCPU"};
        for (int column = 0; column < 3; ++column) {
            shown(*block, *grid, prompts[column], 0, column, Qt::AlignRight | Qt::AlignBottom);
            shown(*block, *grid, equates[column], 1, column);
        }
        grid->addWidget(new QLabel(QStringLiteral("Difference:"), block), 0, 3, Qt::AlignRight | Qt::AlignBottom);
        shown(*block, *grid, "?UDIFF", 1, 3);
        return block;
    }

    QGroupBox* subcontractorBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Subcontractor"), &frame);
        auto* grid = new QGridLayout(block);
        shown(*block, *grid, "?JCC:VENDORNO", 0, 0);
        shown(*block, *grid, "?APV:VENDORNAME", 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(makeButton(*block, "?SUBINFOBUTTON", "&More Sub Info", "", ""), 0, 2);
        // Shares the block with the vendor's fields. showSubcontractorBlock() shows either this
        // line or those fields, so they are never visible together.
        auto* none = new QLabel(QStringLiteral("No subcontractor associated with this code"), block);
        setEquate(*none, "?NOSUBCONTRACTOR");
        grid->addWidget(none, 1, 0, 1, 3);
        return block;
    }

    QGroupBox* transactionBlock(QDialog& frame)
    {
        auto* block = new QGroupBox(QStringLiteral("  Transactions to this Cost Code"), &frame);
        view_ = new QTableView(block);
        setEquate(*view_, "?LIST");
        // Needs view_, set just above. Both have to exist before the window's handlers run, since
        // sending the list and the drill-downs go through them.
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVViewJCCost");
        OverviewRowList<Row>& l = *list_;
        l.add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
              "40R(2)|M~Rec #~L(2)@n13@");
        l.add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); },
              "40R(2)|M~Date~L(2)@d1@");
        l.add("GLT:FiscalPeriodLabel", [](const Row& r) { return data::FieldValue(r.periodLabel); },
              "28L(2)|M~FP~@s5@");
        l.add("DetailDescription", [](const Row& r) { return data::FieldValue(r.description); },
              "180L(2)|M~Description~@s50@");
        l.add("Quantity", [](const Row& r) { return data::FieldValue(r.quantity); },
              "60R(2)|M~Quantity~L(2)@n-19.2@");
        l.add("JCC:UnitName", [](const Row& r) { return data::FieldValue(r.unit); }, "32L(2)|M~Unit~@s8@");
        l.add("Amount", [](const Row& r) { return data::FieldValue(r.amount); }, "64R(2)|M~Amount~L(2)@n-19.2@");
        // Activating a row opens the source document, not the transaction viewer, which has the
        // ?CHANGE button.
        l.browse().onActivated([this] { viewSourceDocument(); });
        // The three buttons act on the highlighted row. They are given by equate because none of
        // them exists yet: two are made further down and ?CHANGE only later, in buildWindow().
        l.setRowButtons({"?CHANGE", "?GLSUMMARY", "?VIEWSOURCEDOCUMENT"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");

        auto* count = new QLabel(block);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* totals = new QHBoxLayout;
        totals->addWidget(makeSendToButton(*block, "?SENDTO"));
        totals->addWidget(list_->layout().makeResetButton(*block));
        totals->addWidget(makeButton(*block, "?GLSUMMARY", "G/L Summary",
                                     "View G/L Summary for the highlighted transaction\n"
                                     "(all debits and credits in the posted journal) ",
                                     ""));
        totals->addWidget(makeButton(*block, "?VIEWSOURCEDOCUMENT", "View &Source Document", "", ""));
        totals->addStretch(1);
        totals->addWidget(new QLabel(QStringLiteral("Totals:"), block));
        // Empty labels for the sums under the list. load() fills them from the same read as the
        // rows, so the sums and the rows agree.
        for (const char* equate : {"?TOTALUNITS", "?TOTALAMOUNT"}) {
            auto* total = new QLabel(block);
            setEquate(*total, equate);
            total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            total->setMinimumWidth(110);
            totals->addWidget(total);
        }
        auto* layout = new QVBoxLayout(block);
        layout->addWidget(count);
        layout->addWidget(view_, 1);
        layout->addLayout(totals);
        return block;
    }

    void buildWindow()
    {
        QDialog& frame = window();
        // Two columns of blocks, with the subcontractor block spanning both in the third row.
        auto* top = new QGridLayout;
        top->addWidget(informationBlock(frame), 0, 0);
        top->addWidget(budgetBlock(frame), 0, 1);
        top->addWidget(costBlock(frame), 1, 0);
        top->addWidget(unitBlock(frame), 1, 1);
        top->addWidget(subcontractorBlock(frame), 2, 0, 1, 2);
        auto* inactive = new QCheckBox(QStringLiteral("Cost Code has been marked Inactive"), &frame);
        setEquate(*inactive, "?JCC:INACTIVE");
        // Disabled so that it only reports the line's flag and cannot be ticked by the user.
        inactive->setEnabled(false);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(inactive);
        buttons->addStretch(1);
        QPushButton* print = makeButton(frame, "?PRINTDETAIL", "Print Detail Listing", "", "");
        installPrintChoiceMenu(*this, *print); // a right click prints straight to the printer
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?NOTES", "Notes", "", ""));
        buttons->addWidget(makeButton(frame, "?CHANGE", "&View Transaction", "", ""));
        buttons->addWidget(makeButton(frame, "?OK", "OK", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CANCEL", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        // The stretch of 1 gives any spare height to the transactions, so a taller window shows
        // more rows while the blocks above keep their size.
        layout->addWidget(transactionBlock(frame), 1);
        layout->addLayout(buttons);
        frame.resize(900, 640);
    }

    // Trims both ends, because formatted figures come padded on the left and fixed-length fields
    // on the right. The equate must belong to a label.
    void setText(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text).trimmed());
    }

    // The job cost library's projected cost replaces the line's own when it answers.
    std::optional<Decimal> libraryProjection()
    {
        // The library is called with this value in JOBFIELD, which replaces whatever the global
        // held. openNotes() therefore sets its own value just before its call.
        session().globals().JOBFIELD = "OpenFiles";
        std::array<double, 15> results{};
        const char* fieldReports = session().globals().FieldReports == 1 ? "1" : "0";
        // When the library does not answer, costCodeFigures() gets no projection and works from
        // the line alone.
        if (!areas::JCCALC(session(), fieldReports, line_.RecordID.str(), results))
            return std::nullopt;
        // The second element of the results is the projected cost. It arrives as a double and is
        // brought to two decimals, the number the picture shows.
        return Decimal::fromDouble(results[1], 2);
    }

    // Fills the blocks above the list from line_. It is called on opening and again from
    // readAgain(), so it must set each label afresh and not count on the text left from before.
    void showLine()
    {
        const CostCodeFigures figures = costCodeFigures(line_, libraryProjection());
        setText("?JCC:COSTCODE", clip(line_.CostCode.str()));
        setText("?JCC:COSTTYPE", clip(line_.CostType.str()));
        setText("?JCC:GROUPCODE", clip(line_.GroupCode.str()));
        // sub() counts from 1, so this takes the first 30 characters of the description.
        setText("?JCC:DESCRIPTION", clip(sub(line_.Description.str(), 1, 30)));
        setText("?UNITNAME", figures.unitName);
        const std::pair<const char*, Decimal> budget[] = {{"?JCC:ORIGINALUNITBUDGET", line_.OriginalUnitBudget},
                                                          {"?JCC:CHANGEORDERUNITS", line_.ChangeOrderUnits},
                                                          {"?JCC:CURRENTUNITBUDGET", line_.CurrentUnitBudget},
                                                          {"?JCC:ORIGINALBUDGET", line_.OriginalBudget},
                                                          {"?JCC:CHANGEORDERS", line_.ChangeOrders},
                                                          {"?JCC:CURRENTBUDGET", line_.CurrentBudget}};
        for (const auto& [equate, value] : budget)
            setText(equate, format(value, "@n19.2"));
        setText("?JCC:COSTTODATE", format(Decimal(line_.CostToDate), "@n-19.2"));
        setText("?JCC:PERCENTCOMPLETE", format(Decimal(line_.PercentComplete), "@n7.2"));
        setText("?PROJECTEDCOST", format(figures.projectedCost, "@n-19.2"));
        setText("?UTDPROMPT", figures.unitsToDatePrompt);
        setText("?UCTDPROMPT", figures.costPerUnitPrompt);
        setText("?BCPUPROMPT", figures.budgetPerUnitPrompt);
        // The units are rounded to two decimals before formatting, so that the picture has no
        // further digits to deal with.
        setText("?JCC:UNITSTODATE", format(Decimal(line_.UnitsToDate).roundedTo(2), "@n-19.2"));
        setText("?UCTD", format(figures.costPerUnitToDate, "@n-19.2"));
        setText("?BCPU", format(figures.budgetCostPerUnit, "@n-19.2"));
        setText("?UDIFF", format(figures.difference, "@n-19.2"));
        control<QCheckBox>("?JCC:INACTIVE")->setChecked(line_.Inactive != 0);
        showSubcontractorBlock();
    }

    void showSubcontractorBlock()
    {
        // A vendor number of 0 means that the line has no subcontractor.
        const bool any = line_.VendorNo != 0;
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        vendors.clear();
        vendors.rec().VendorID = line_.VendorNo;
        // With no vendor number the fetch is skipped altogether, by the order of the two
        // conditions, and the record is cleared just the same.
        if (!any || vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
            vendors.clear(); // a vendor that is gone leaves the name blank
        setText("?JCC:VENDORNO", format(Decimal(line_.VendorNo), "@n6_"));
        setText("?APV:VENDORNAME", clip(vendors.rec().VendorName.str()));
        // Visibility is set in both directions, not just hidden once, because the line may have
        // gained or lost its subcontractor by the time it is read again after a print.
        for (const char* equate : {"?JCC:VENDORNO", "?APV:VENDORNAME", "?SUBINFOBUTTON"})
            control(equate)->setVisible(any);
        control("?NOSUBCONTRACTOR")->setVisible(!any);
    }

    // Enables the two buttons that depend on the user. The user's record is read first, because
    // the session's USERFILE record is shared and is tested right after.
    void setRights()
    {
        ReadCurrentUser(session());
        const data::USERFILE::Record& user = session().rec<data::USERFILE>();
        control("?PRINTDETAIL")->setEnabled(RightWithAccess(user.JCAccess, user.JCPrintDetail));
        // The journal summary needs access to the ledger and either one of the two summary rights.
        // Access 1 with rights 0 and 1 enables the button; access 0 disables it whatever the
        // rights are.
        control("?GLSUMMARY")->setEnabled(user.GLAccess != 0 && (user.GLSummaryRightA != 0 || user.GLSummaryRightB != 0));
    }

    // Reads the transactions into local variables and shows them only once the read has succeeded.
    // reread is false on opening and true when the list is being refreshed, and is passed on to
    // the list.
    void load(bool reread)
    {
        ReadCurrentUser(session());
        std::vector<Row> rows;
        CostCodeTransactionTotals totals;
        if (loadCostCodeTransactions(session(), line_, rows, totals) != 0)
            return; // a read that fails leaves the list, its totals and its count as they were
        list_->show(rows, reread);
        setText("?TOTALUNITS", format(totals.units, "@n-19.2"));
        setText("?TOTALAMOUNT", format(totals.amount, "@n-19.2"));
        setText("?LOC:RECORDCOUNTDISPLAY", changeOrderCountText(totals.count));
        setRights(); // the rights were read again with the rows
    }

    // Loads the ledger line of the highlighted row into the session's GLTRANS record, where the
    // drill-downs expect it. The rows hold only what the list shows, so the record has to be
    // fetched by its ID. False means that no row is highlighted or the line could not be fetched,
    // and callers then do nothing.
    bool readHighlighted()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return false;
        return fetchLedgerLine(session(), row->recordId);
    }

    void viewTransaction()
    {
        // The view test comes first, so a window opened only to view fetches nothing and leaves
        // the session's ledger record alone.
        if (request() == data::ViewRecord || !readHighlighted())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewTransaction", session(), environment());
    }

    void showJournal()
    {
        if (!readHighlighted())
            return;
        // No line is passed, since the journal is found from the ledger record that
        // readHighlighted() has just loaded.
        openLedgerLineJournal(session(), environment(), registry_);
    }

    void viewSourceDocument()
    {
        if (!readHighlighted())
            return;
        ReadCurrentUser(session());
        const JobSourceDocument document = locateJobSourceDocument(session(), session().rec<data::GLTRANS>());
        // An empty viewer means that there is no document to open, and refusal then holds the
        // message for the user. Otherwise viewer is the name of the procedure to call.
        if (document.viewer.empty()) {
            session().context().messages().ask(document.refusal);
            return;
        }
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        // A viewer that is not registered is passed over without a message.
        if (registry_.find(document.viewer) != nullptr)
            registry_.call(document.viewer, session(), environment());
    }

    void openNotes()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = "JCCost";
        // The notes' owner is the job ID followed directly by the entry mask, cut or padded to
        // exactly 15 characters so that the title starts at position 16. Job "1024" with mask
        // "02-100" gives "102402-100" and 5 spaces; a longer pair loses its end.
        std::string owner = sub(clip(line_.JobID.str()) + line_.EntryMask.str(), 1, 15);
        owner.resize(15, ' ');
        globals.REPORTFILTER = owner + "Notes for Cost Code " + clip(line_.EntryMask.str()) + " on Job " +
                               line_.JobID.str();
        if (registry_.find("BrowseNote") != nullptr)
            registry_.call("BrowseNote", session(), environment());
    }

    void showSubcontractor()
    {
        data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session());
        // The vendor is fetched again rather than taken from showSubcontractorBlock(), because the
        // session has one APVENDOR record and a window opened in between may have moved it. If the
        // vendor cannot be read, the text is made from a cleared record.
        vendors.clear();
        vendors.rec().VendorID = line_.VendorNo;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
            vendors.clear();
        Message info;
        info.text = subcontractorInfoText(vendors.rec());
        info.caption = "Subcontractor Info.";
        info.icon = MessageIcon::None;
        session().context().messages().ask(info);
    }

    // The question, then the listing of this line through a temporary limits row, or the saved
    // limits; afterwards the job and the line are read again and the window shows them.
    void printDetailListing()
    {
        // A copy, so that the line being printed and looked up stays fixed while readAgain()
        // replaces line_.
        const data::JCCOST::Record line = line_;
        // Answer 1 prints this line through a temporary limits row, 2 opens the saved limits, and
        // 3 leaves without printing or reading again.
        const int answer = askPrintingProcedure(session(), costCodeDetailQuestion(line), true);
        if (answer == 1 && registry_.find("PRINTJCDETAILBUILD") != nullptr)
            printThroughTemporaryLimitsRow<data::JCLIMITS>(
                session(), registry_, environment(), {"PRINTJCDETAILBUILD"},
                [&line](data::JCLIMITS::Record& row) {
                    JobOverviewPrintChoice choice;
                    // Only a pointer is kept, so the line must outlive the filling of the row. It
                    // does: it is a local of the enclosing function, and choice is used up on the
                    // next line.
                    choice.highlighted = &line;
                    fillJobOverviewPrintRow(row, JobOverviewReport::DetailListing, line.JobID.str(), choice);
                });
        else if (answer == 2 && registry_.find("BROWSEJCDETAILLIMITS") != nullptr)
            registry_.call("BROWSEJCDETAILLIMITS", session(), environment());
        // Has to stand before the return for answer 3, so that the preview setting is put back
        // after a cancelled question as well as after a print.
        restorePrintPreview(session());
        if (answer == 3)
            return;
        readAgain(line);
    }

    // Brings the session's job and cost line back after a print, which may have moved both
    // records, then refreshes the window from them.
    void readAgain(const data::JCCOST::Record& line)
    {
        data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session());
        jobs.clear();
        jobs.rec().JobID = line.JobID.str();
        // The result is not tested, because the window shows nothing from the job record and goes
        // on to the line either way.
        jobs.tryFetch(data::JCHEADER::KeyJobID);
        data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session());
        lines.clear();
        lines.rec().RecordID = line.RecordID.str();
        // If the line can no longer be read, line_ keeps its earlier values and the window goes on
        // showing them.
        if (lines.tryFetch(data::JCCOST::KeyRecordID) == 0)
            line_ = lines.rec();
        showLine();
        load(true);
    }

    const fw::ProcedureRegistry& registry_;
    data::JCCOST::Record line_;
    // Owned by the transactions group box, its Qt parent, so it is never deleted here.
    QTableView* view_ = nullptr;
    // Made in transactionBlock() and used by open(), load(), readHighlighted() and kill(), so
    // buildWindow() must have run before any of them.
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace cost_code_window_detail

void OVViewJCCost(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    // Must come before the window is constructed, because the constructor copies the session's
    // cost line and would otherwise take whatever record was there.
    takeSelectedCostLine(session);
    cost_code_window_detail::CostCodeOverviewWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
