// OVViewEQCost, "Cost Category Overview": one cost category of one unit, its cumulative,
// year-to-date and month-to-date quantity and amount, and the ledger lines filed under the unit
// and category with their signed quantities and amounts.

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/equipment/EquipmentFigures.h"
#include "cormisc/overview/equipment/windows/EquipmentWindows.h"
#include "cormisc/overview/common/windows/OwnerViewerParts.h"
#include "cormisc/overview/jobs/ChangeOrderList.h"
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

namespace equipment_cost_window_detail {

using Row = EquipmentLedgerLine;

// Shows one cost category of one unit from the session's EQCOST record, copied when the window is
// constructed. The constructor builds the controls and ties each button to its handler; open()
// then fills the title, the figure block and the ledger list, and kill() stores the list. The
// cumulative figures come from the copied record, while the year-to-date and month-to-date ones
// are worked out at opening. From a highlighted line the user goes on to the transaction or its
// journal, and both paths first fetch that line into the session, because the procedures they
// start are handed no row.
class EquipmentCostWindow : public CormiscWindow {
public:
    EquipmentCostWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewEQCostName), registry_(registry),
          cost_(session.rec<data::EQCOST>())
    {
        // There is no OK control, so ?CANCEL is named as the way out. The name is given before
        // buildWindow() has made the button, and the two spellings must agree.
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        onAccepted("?CHANGE", [this] { viewTransaction(); });
        onAccepted("?GLSUMMARY", [this] { showJournal(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        // Built once here and captured by value, since cost_ does not change while the window is
        // up. Unit T100 and category FUEL give "Transactions to Equipment T100, Category FUEL".
        const std::string title = "Transactions to Equipment " + clip(cost_.EquipmentID.str()) + ", Category " +
                                  cost_.CostCategory.str();
        onAccepted("?SENDTO", [this, title] { sendListTo(*this, *view_, title, "Equipment Transactions"); });
    }

protected:
    fw::Level init() override
    {
        // A level other than Benign goes straight back to the caller, and the base init() is then
        // not run.
        if (const fw::Level refused = refuseInsertAndDelete(*this); refused != fw::Level::Benign)
            return refused;
        return CormiscWindow::init();
    }

    void open() override
    {
        // The title comes first because it relies on the EQCODE record just as the caller left it,
        // before the reads below. The rows are loaded before list_->open(), so the list opens with
        // its content in place.
        setTitle();
        showFigures();
        load(false);
        list_->open();
    }

    void kill() override
    {
        // The list works on view_ and this window, so it stores its state before the base class
        // does its part of the closing.
        list_->store();
        CormiscWindow::kill();
    }

private:
    // Makes an empty right-aligned label and gives it the equate by which showFigures() later
    // finds it. An equate changed here must be changed in that table too.
    QLabel* figure(QWidget& parent, QGridLayout& grid, const char* equate, int row, int column)
    {
        auto* label = new QLabel(&parent);
        setEquate(*label, equate);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(label, row, column);
        return label;
    }

    void buildWindow()
    {
        // Widgets get their Qt parent from the constructor or on joining a layout, so Qt deletes
        // them and nothing here is freed by hand.
        QDialog& frame = window();
        auto* information = new QGroupBox(QStringLiteral("  Cost Category Information"), &frame);
        auto* infoGrid = new QGridLayout(information);
        infoGrid->addWidget(new QLabel(QStringLiteral("Cost Category:"), information), 0, 0);
        auto* category = new QLabel(QString::fromStdString(clip(cost_.CostCategory.str())), information);
        setEquate(*category, "?EQC:COSTCATEGORY");
        infoGrid->addWidget(category, 0, 1);
        infoGrid->addWidget(new QLabel(QStringLiteral("Description:"), information), 1, 0);
        // Left empty here; setTitle() fills it from the EQCODE record. The category code above can
        // be set at once, as it comes from cost_.
        auto* description = new QLabel(information);
        setEquate(*description, "?EQD:DESCRIPTION");
        infoGrid->addWidget(description, 1, 1);

        auto* costs = new QGroupBox(QStringLiteral("  Costs"), &frame);
        auto* grid = new QGridLayout(costs);
        const char* heads[] = {"Cumulative", "Year to Date", "Month to Date"};
        // Column 0 is kept for the row captions, hence c + 1: "Cumulative" (c = 0) stands in
        // column 1 and "Month to Date" (c = 2) in column 3. The figure() calls below use the same
        // columns, with quantities in row 1 and amounts in row 2.
        for (int c = 0; c < 3; ++c)
            grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), costs), 0, c + 1, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("Quantity:"), costs), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Amount:"), costs), 2, 0);
        figure(*costs, *grid, "?EQC:CUMULATIVEUNITUSED", 1, 1);
        figure(*costs, *grid, "?EQPC:UNITS", 1, 2);
        figure(*costs, *grid, "?EQPCM:UNITS", 1, 3);
        figure(*costs, *grid, "?EQC:CUMULATIVEAMOUNT", 2, 1);
        figure(*costs, *grid, "?EQPC:AMOUNT", 2, 2);
        figure(*costs, *grid, "?EQPCM:AMOUNT", 2, 3);

        auto* transactions = new QGroupBox(QStringLiteral("  Transactions to this Cost Category"), &frame);
        view_ = new QTableView(transactions);
        setEquate(*view_, "?LIST");
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "OVViewEQCost");
        OverviewRowList<Row>& l = *list_;
        // Each column has a name, a function that takes its value from a row, and a format string:
        // width, justification with indent, heading between tildes, picture between at signs. Here
        // that is 31 wide, right-justified with indent 2, headed "Rec #".
        l.add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
              "31R(2)|M~Rec #~L(2)@n_7@");
        // The b in the picture leaves the cell blank for a date of 0.
        l.add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.transDate)); },
              "37R(2)|M~Date~L(2)@d1b@");
        l.add("GLT:FiscalPeriod", [](const Row& r) { return data::FieldValue(std::int64_t(r.fiscalPeriod)); },
              "17R(2)|M~FP~L(2)@n3@");
        l.add("GLT:FiscalPeriodLabel", [](const Row& r) { return data::FieldValue(r.periodLabel); },
              "27L(2)|M~Label~@s5@");
        l.add("GLT:Description", [](const Row& r) { return data::FieldValue(r.description); },
              "148L(2)|M~Description~@s30@");
        // The sign is already in the row, so this column does no arithmetic: a credit of 5 units
        // arrives as -5 and is shown with a leading minus. The amount column works the same way.
        l.add("Loc:Quantity", [](const Row& r) { return data::FieldValue(r.quantity); },
              "62R(2)|M~Quantity~L(2)@n-15.2@");
        l.add("GLT:SubsidiaryUnit", [](const Row& r) { return data::FieldValue(r.unit); }, "40L(2)|M~Unit~@s10@");
        l.add("Loc:Amount", [](const Row& r) { return data::FieldValue(r.amount); }, "60R(2)|M~Amount~L(2)@n-19.2@");
        l.browse().onActivated([this] { viewTransaction(); });
        // These are equates of buttons made further down; they must match the names passed to
        // makeButton() and makeSendToButton().
        l.setRowButtons({"?CHANGE", "?GLSUMMARY"}, "?SENDTO");
        addSendToMenuItem(*this, *view_, "?SENDTO");
        auto* count = new QLabel(transactions);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        // The label is made even when record counts are switched off, because load() looks it up
        // and sets its text in either case.
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* listButtons = new QHBoxLayout;
        listButtons->addWidget(count);
        listButtons->addWidget(makeSendToButton(*transactions, "?SENDTO"));
        listButtons->addStretch(1);
        listButtons->addWidget(makeButton(*transactions, "?CHANGE", "&View Transaction", "", ""));
        listButtons->addWidget(makeButton(*transactions, "?GLSUMMARY", "G/L Summary",
                                          "View G/L Summary for the highlighted transaction\n"
                                          "(all debits and credits in the posted journal) ",
                                          ""));
        auto* transactionLayout = new QVBoxLayout(transactions);
        transactionLayout->addWidget(view_, 1);
        transactionLayout->addLayout(listButtons);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, CloseAllButton, "Close All", "", ""));
        // This local hides the window's close() function for the rest of buildWindow().
        QPushButton* close = makeButton(frame, "?CANCEL", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* top = new QHBoxLayout;
        top->addWidget(information, 1);
        top->addWidget(costs, 1);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(transactions, 1);
        layout->addLayout(buttons);
        frame.resize(780, 480);
    }

    void setTitle()
    {
        // Taken from the session as it stands, with no fetch here, so the caller must have the
        // category's EQCODE record in place, or a cleared one for a category without a row.
        const std::string description = session().rec<data::EQCODE>().DESCRIPTION.str();
        control<QLabel>("?EQD:DESCRIPTION")->setText(QString::fromStdString(clip(description)));
        // T100, FUEL and "Diesel" give "Equip T100, Category FUEL - Diesel". With a blank
        // description the clip below removes the trailing blanks but leaves the hyphen.
        const std::string text = "Equip " + clip(cost_.EquipmentID.str()) + ", Category " +
                                 clip(cost_.CostCategory.str()) + " - " + description;
        window().setWindowTitle(QString::fromStdString(
            request() == data::ViewRecord ? std::string("View Record") : "Cost Category Overview  (" + clip(text) + ")"));
    }

    void showFigures()
    {
        EquipmentCategoryRow row;
        // Fills the year-to-date and month-to-date fields of row; the cumulative figures in the
        // table below are therefore taken from cost_. The fiscal period is read afresh for this
        // call.
        equipmentCategoryPeriodFigures(session(), cost_.EquipmentID.str(), cost_.CostCategory.str(),
                                       readEquipmentPeriod(session()), row);
        // Zero figures show blank.
        const std::pair<const char*, Decimal> shown[] = {{"?EQC:CUMULATIVEUNITUSED", cost_.CumulativeUnitUsed},
                                                         {"?EQC:CUMULATIVEAMOUNT", cost_.CumulativeAmount},
                                                         {"?EQPC:UNITS", row.ytdQuantity},
                                                         {"?EQPC:AMOUNT", row.ytdAmount},
                                                         {"?EQPCM:UNITS", row.mtdQuantity},
                                                         {"?EQPCM:AMOUNT", row.mtdAmount}};
        // Each equate must belong to a label made by figure(). Two decimals are shown for
        // quantities as well as amounts, so 12.5 units read 12.50.
        for (const auto& [equate, value] : shown)
            control<QLabel>(equate)->setText(QString::fromStdString(format(value, "@n-19.2b")));
    }

    void load(bool reread)
    {
        // The lines are gathered in a local vector and reach the list after the whole read has
        // succeeded, so a half-read set is not shown.
        std::vector<Row> rows;
        if (equipmentLedgerLines(session(), cost_.RecordID.str(), rows) != 0)
            return; // a read that fails leaves the list and its count as they were
        list_->show(rows, reread);
        const std::size_t n = rows.size();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(changeOrderCountText(n)));
    }

    bool readHighlighted()
    {
        // Null means no line is highlighted, as in an empty list. Otherwise the ledger line is
        // read again by its record id, since the row holds just the columns shown; callers stop on
        // false.
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return false;
        return fetchLedgerLine(session(), row->recordId);
    }

    void viewTransaction()
    {
        // When this window was itself opened to view a record, it answers with a cancelled
        // response and opens nothing.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        if (!readHighlighted())
            return;
        // Set after the fetch has succeeded and right before the call, so a failed fetch leaves no
        // request behind for the next procedure. The list is not reloaded on return.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewTransaction", session(), environment());
    }

    void showJournal()
    {
        // Unlike viewTransaction(), this does not test the request, so the journal can also be
        // opened under ViewRecord.
        if (!readHighlighted())
            return;
        openLedgerLineJournal(session(), environment(), registry_);
    }

    const fw::ProcedureRegistry& registry_;
    // A copy, not a reference: later reads of EQCOST through the session do not alter what this
    // window shows or which lines it loads.
    data::EQCOST::Record cost_;
    QTableView* view_ = nullptr;
    // Made in buildWindow() once view_ exists. As a member of the derived class it is destroyed
    // before the CormiscWindow part.
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace equipment_cost_window_detail

// The caller must have the wanted EQCOST record and its EQCODE record current in the session, as
// both are used without a fetch. The registry is held by reference and must outlive the run.
void OVViewEQCost(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    equipment_cost_window_detail::EquipmentCostWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
