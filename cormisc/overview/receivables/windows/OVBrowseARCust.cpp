/*
 * Lists customers with their aged receivables and shows the stored company totals under the list.
 * The constructor builds the controls and binds the buttons; open() then loads the rows, opens the
 * list and writes headers and totals last. The rows are copies, so viewing a customer fetches the
 * record again by id and hands it over in the shared ARCUST buffer. The check box and the return
 * from the viewer both reload the rows, while the totals are read from the module and not added up
 * from the list.
 */
#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/EmailClientHandOff.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/windows/OverviewRowList.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "cormisc/overview/receivables/CustomerOverviewRows.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace ov_browse_ar_cust_detail {

using Row = CustomerOverviewRow;

// Keeps references to the registry and the module, so both must outlive the window.
class ReceivablesOverviewWindow : public CormiscWindow {
public:
    ReceivablesOverviewWindow(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry, const OverviewModule& module)
        : CormiscWindow(session, environment, OVBrowseARCustName), registry_(registry), module_(module)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Accounts_Receivable.htm#ov_accounts_receivable_overview");
        // Creates view_ and list_, which the handlers bound below use when they run.
        buildWindow();
        onAccepted("?CHANGE", [this] { viewHighlighted(); });
        onAccepted("?SENDEMAIL", [this] { emailCustomer(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?CLOSEALL", [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        // The columns are declared with the plain captions Aging 1 to Aging 4, so the computed
        // headers are written over them again here.
        onAccepted("?RESETLIST", [this] { showHeadersAndTotals(); });
        onAccepted("?SENDTO", [this] { sendListTo(*this, *view_, "Accounts Receivable Overview", "AR Customer Aging"); });
    }

protected:
    // The first load passes false for reread; the later ones, from the check box and after the
    // viewer, pass true.
    void open() override
    {
        load(false);
        list_->open();
        showHeadersAndTotals();
    }

    void kill() override
    {
        // The list is stored before the base class ends the window.
        list_->store();
        CormiscWindow::kill();
    }

private:
    // Nothing made here needs a delete: the widgets have the dialog as parent and the inner
    // layouts are added to its main layout, so Qt frees them with the dialog.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Accounts Receivable Overview"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?BROWSE:1");
        // Needs view_ created and named, and must come before the record count label is attached,
        // since that goes through list_.
        buildList();
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        list_->browse().setRecordCountControl(*count);
        addSendToMenuItem(*this, *view_, "?SENDTO");

        auto* totals = new QGridLayout;
        totals->addWidget(new QLabel(QStringLiteral("  Customer Totals"), &frame), 0, 0, 1, 4);
        // Each name serves two labels: "?ARAGING1" is the value and "?ARAGING1PROMPT" its caption.
        // showHeadersAndTotals() looks both up by name, so a name changed here must change there
        // too.
        const std::vector<std::pair<const char*, const char*>> figures = {
            {"?ARAGINGCURRENT", "Current"}, {"?ARAGING1", "Aging 1"},     {"?ARAGING2", "Aging 2"},
            {"?ARAGING3", "Aging 3"},       {"?ARAGINGLAST", "Aging 4"},  {"?CURRENTARBALANCE", "Total"},
            {"?RETENTIONRECEIVABLE", "Retention"}};
        int column = 0;
        for (const auto& [equate, caption] : figures) {
            auto* header = new QLabel(QString::fromUtf8(caption), &frame);
            setEquate(*header, (std::string(equate) + "PROMPT").c_str());
            auto* value = new QLabel(&frame);
            setEquate(*value, equate);
            totals->addWidget(header, 1, column);
            totals->addWidget(value, 2, column);
            ++column;
        }

        auto* showAll = new QCheckBox(QStringLiteral("Show All Customers"), &frame);
        setEquate(*showAll, "?SHOWALL");
        // The box starts unchecked, in step with showAll_ being false, so nothing is loaded from
        // here until the user toggles it.
        QObject::connect(showAll, &QCheckBox::toggled, &frame, [this](bool on) {
            showAll_ = on;
            load(true);
        });

        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addWidget(makeSendToButton(frame, "?SENDTO"));
        below->addWidget(list_->layout().makeResetButton(frame));
        below->addStretch(1);
        below->addWidget(showAll);

        auto* actions = new QHBoxLayout;
        actions->addWidget(makeButton(frame, "?SENDEMAIL", "E-mail", "Send an Email Message", ""));
        actions->addStretch(1);
        actions->addWidget(makeButton(frame, "?CHANGE", "&View Customer", "", ""));
        QPushButton* print = makeButton(frame, "?PRINT", "Print Aging Report", "", "");
        installPrintChoiceMenu(*this, *print);
        actions->addWidget(print);
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        actions->addWidget(close);
        actions->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        actions->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view_, 1);
        layout->addLayout(below);
        layout->addLayout(totals);
        layout->addLayout(actions);
        frame.resize(1100, 480);
    }

    // The order of the add() calls is the column order, and other code counts on it: the icon hook
    // reads column 0, and showHeadersAndTotals() writes headers from column 4 on. A column put in
    // before CurrentOpen shifts both the figures and those headers.
    void buildList()
    {
        list_ = std::make_unique<OverviewRowList<Row>>(*this, *view_, "?OVBrowseARCust");
        OverviewRowList<Row>& l = *list_;
        // Carries a code, 1 with attachments and 2 without, which the hook below turns into an
        // icon name.
        l.add("AttachIcon", [](const Row& r) { return data::FieldValue(std::int64_t(r.attachments ? 1 : 2)); },
              "12L(2)|MI@n3b@");
        l.add("ARC:CUSTOMERID", [](const Row& r) { return data::FieldValue(std::int64_t(r.customerId)); },
              "24R(2)|M~ID~C(0)@n_5@");
        l.add("ARC:CustomerName", [](const Row& r) { return data::FieldValue(r.name); }, "140L(2)|M~Name~@s30@");
        l.add("AmountOpen", [](const Row& r) { return data::FieldValue(r.figures.amountOpen); },
              "60R(2)|M~Total~C(0)@n-19.2b@");
        l.add("CurrentOpen", [](const Row& r) { return data::FieldValue(r.figures.currentOpen); },
              "60R(2)|M~Current~C(0)@n-19.2b@");
        l.add("Aging1", [](const Row& r) { return data::FieldValue(r.figures.aging[0]); },
              "60R(2)|M~Aging 1~C(0)@n-19.2b@");
        l.add("Aging2", [](const Row& r) { return data::FieldValue(r.figures.aging[1]); },
              "60R(2)|M~Aging 2~C(0)@n-19.2b@");
        l.add("Aging3", [](const Row& r) { return data::FieldValue(r.figures.aging[2]); },
              "60R(2)|M~Aging 3~C(0)@n-19.2b@");
        l.add("Aging4", [](const Row& r) { return data::FieldValue(r.figures.aging[3]); },
              "60R(2)|M~Aging 4~C(0)@n-19.2b@");
        l.add("OpenRetention", [](const Row& r) { return data::FieldValue(r.figures.openRetention); },
              "60R(2)|M~Retention~C(0)@n-19.2b@");
        // Sets the icon from the first value of the row; the two checks keep an empty row from
        // being indexed.
        l.browse().setQueueRecord([](fw::BrowseRow& row) {
            if (!row.values.empty() && !row.cells.empty())
                row.cells[0].icon = data::toWhole(row.values[0]) == 1 ? "~attach.ico" : "~checkoff.ico";
        });
        l.browse().onActivated([this] { viewHighlighted(); });
        l.setRowButtons({"?CHANGE", "?SENDEMAIL"}, "?SENDTO");
    }

    // The headers of the aging columns and the company totals, when the window opens and after
    // Reset column widths; the totals are shown as the company overview stored them.
    void showHeadersAndTotals()
    {
        const OverviewFigures& company = module_.figures;
        const std::array<std::string, 5> headers = customerOverviewAgingHeaders(company);
        // Column 3 is the total, so headers[0] goes to column 4 (CurrentOpen) and headers[4] to
        // column 8 (Aging4).
        for (int i = 0; i < 5; ++i)
            list_->browse().setColumnHeader(4 + i, headers[static_cast<std::size_t>(i)]);
        // The fourth aging figure comes from a helper, as the last column is not read straight
        // from one element of ARAging like the three before it.
        const std::vector<std::pair<const char*, Decimal>> totals = {
            {"?ARAGINGCURRENT", company.ARAgingCurrent},
            {"?ARAGING1", company.ARAging[0]},
            {"?ARAGING2", company.ARAging[1]},
            {"?ARAGING3", company.ARAging[2]},
            {"?ARAGINGLAST", customerOverviewLastColumnTotal(company)},
            {"?CURRENTARBALANCE", company.CurrentARBalance},
            {"?RETENTIONRECEIVABLE", company.RetentionReceivable}};
        for (const auto& [equate, value] : totals)
            control<QLabel>(equate)->setText(QString::fromStdString(format(value, "@n-19.2b")));
        // For i = 1 the name is "?ARAGING1PROMPT", for i = 4 it is "?ARAGINGLASTPROMPT". The loop
        // starts at 1, so the label over the current amount keeps its caption "Current" even
        // though the list column takes headers[0].
        for (int i = 1; i <= 4; ++i)
            control<QLabel>(("?ARAGING" + std::string(i == 4 ? "LAST" : std::to_string(i)) + "PROMPT").c_str())
                ->setText(QString::fromStdString(headers[static_cast<std::size_t>(i)]));
    }

    // Collects the rows in a local vector and gives them to the list only when the whole read has
    // succeeded, so a half-read set is not shown.
    void load(bool reread)
    {
        std::vector<Row> loaded;
        std::int64_t count = 0;
        // The amounts are aged as of today with the period lengths held in the module, so the
        // columns use the same limits as the company figures.
        const int code = listCustomerOverviewRows(session(), showAll_, session().context().today(),
                                                  module_.figures.AgingPeriodDays,
                                                  [&](const Row& row) { loaded.push_back(row); }, count);
        if (code != 0)
            return; // a read that fails leaves the list as it was
        list_->show(loaded, reread);
    }

    // The viewer gets its customer from the ARCUST buffer and its mode from GLOBALREQUEST, so both
    // must be set before the call.
    void viewHighlighted()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return;
        // When this window was itself opened only for viewing, the viewer is not started and the
        // answer is set to cancelled.
        if (request() == data::ViewRecord) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::ARCUST>& customers = readyTable<data::ARCUST>(session());
        // Cleared first so that no field of an earlier record is left beside the key; then the id
        // alone decides which customer is fetched.
        customers.clear();
        customers.rec().CUSTOMERID = row->customerId;
        // A customer that can't be fetched, for example one deleted since the list was loaded,
        // opens nothing.
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("OVViewARCust", session(), environment());
        // The viewer is called with a change request, so the figures may differ afterwards. The
        // reload replaces the rows, so `row` must not be used past this point.
        load(true);
    }

    // Uses the contact and address held in the row, without a new fetch. Two ways of sending are
    // passed on: the program's own message window, and the e-mail client with address and name.
    void emailCustomer()
    {
        const Row* row = list_->highlighted();
        if (row == nullptr)
            return;
        emailContact(
            session(), row->contact, "", row->email, [this] { SendEmailMessage(session(), environment()); },
            [this](const std::string& address, const std::string& name) {
                SENDVIAEMAILCLIENT(session(), address, name, startDetachedProgram);
            });
    }

    // The fill function takes nothing from this window, so the highlighted row and the check box
    // have no effect on the report.
    void print()
    {
        printReceivablesAging(session(), registry_, environment(), receivablesOverviewPrintQuestion(),
                              fillReceivablesOverviewAgingRow);
    }

    const fw::ProcedureRegistry& registry_;
    const OverviewModule& module_;
    bool showAll_ = false;
    // The dialog owns the view; list_ is owned here and is destroyed before the base class part of
    // the window.
    QTableView* view_ = nullptr;
    std::unique_ptr<OverviewRowList<Row>> list_;
};

} // namespace ov_browse_ar_cust_detail

// The window lives on the stack, so `registry` and `module` need to stay valid only until run()
// returns.
void OVBrowseARCust(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                    const OverviewModule& module)
{
    ov_browse_ar_cust_detail::ReceivablesOverviewWindow window(session, environment, registry, module);
    window.run();
}

} // namespace corlane::cormisc
