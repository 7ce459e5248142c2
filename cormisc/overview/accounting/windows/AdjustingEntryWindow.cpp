// OVCreateAdjustment, the window that prepares a two-line adjusting entry, and
// SelectAdjustingEntryAccount, which picks the control account when several are out.

#include "areas/corgl/CorglProcedures.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseQueue.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace adjusting_entry_window_detail {

// Works on two records: request_, which is fixed and says what to adjust, and choice_, which
// gathers what the user picks. The constructor builds the controls, open() fills them with
// proposals, the handlers keep choice_ in step while the user edits, and proceed() hands both
// records to writeAdjustment.
class AdjustingEntryWindow : public CormiscWindow {
public:
    AdjustingEntryWindow(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, const AdjustmentRequest& request)
        : CormiscWindow(session, environment, OVCreateAdjustmentName), registry_(registry), request_(request)
    {
        // No control is named as OK. Proceed has its own handler, because the window may close as
        // completed only after the entry has been written.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounting_Overview.htm#CreateAdjustment");
        buildWindow();
        onAccepted("?LOC:FP", [this] { periodChanged(); });
        onAccepted("?CALLLOOKUP:FP", [this] { pickPeriod(); });
        onAccepted("?CALENDAR", [this] { pickDate(); });
        onAccepted("?LOC:DATE", [this] { readDate(); });
        // The flag tells the two routes apart: false when the field was left, true when its lookup
        // button was pressed. The offset account below uses the same scheme.
        onAccepted("?LOC:BATCH", [this] { batchLeft(false); });
        onAccepted("?CALLLOOKUP:BATCH", [this] { batchLeft(true); });
        onAccepted("?LOC:OFFSETACCOUNT", [this] { offsetLeft(false); });
        onAccepted("?CALLLOOKUP:OFFSETACCOUNT", [this] { offsetLeft(true); });
        onAccepted("?PROCEED", [this] { proceed(); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // Fills the proposals: the period of the request with its date, the first stored batch and the
    // offset account preset for this kind of adjustment. Nothing is written to the ledger here.
    void open() override
    {
        choice_.period = request_.period;
        // A proposed period outside the calendar stays as proposed, for Proceed to refuse, rather
        // than become the nearest period the spin box would move it to.
        spin_->setRange(std::min(spin_->minimum(), choice_.period), std::max(spin_->maximum(), choice_.period));
        spin_->setValue(choice_.period);
        // Called explicitly because setValue emits no signal when the spin box already holds that
        // period, and the date and description would then stay blank.
        periodChanged();
        data::Table<data::GLBATCH>& batches = readyTable<data::GLBATCH>(session());
        batches.clear();
        // The first batch in stored order is the proposal. When there is none, choice_.batch keeps
        // its initial value.
        if (batches.setStored() == 0 && batches.tryNext() == 0)
            choice_.batch = batches.rec().BatchID;
        showBatch();
        show("?LOC:PASSEDACCOUNTDESCRIPTION", accountDescription(request_.controlAccount));
        // The preset goes into both choice_ and the field. proceed() reads the field again, so a
        // preset placed only in choice_ would be lost.
        choice_.offsetAccount = adjustmentOffsetPreset(session(), request_.kind);
        control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText(QString::fromStdString(choice_.offsetAccount));
        show("?LOC:OFFSETACCOUNTDESCRIPTION", accountDescription(choice_.offsetAccount));
    }

private:
    // Creates every control under its equate, the name by which control() finds it later. The
    // account and amounts of the request are filled in here because they do not change while the
    // window is open; the editable fields wait for open().
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromStdString(adjustmentTitle(session(), request_.kind)));
        auto* grid = new QGridLayout;
        spin_ = new QSpinBox(&frame);
        setEquate(*spin_, "?LOC:FP");
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        // Both ends start at 0, so an empty calendar gives the range 0 to 0. The lowest period is
        // read through the ascending key, then the highest through the same key.
        int first = 0, last = 0;
        periods.clear();
        if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) == 0 && periods.tryNext() == 0)
            first = periods.rec().FiscalPeriod;
        periods.clear();
        if (periods.last(data::GLFISCAL::KeyFiscalPeriodUp) == 0)
            last = periods.rec().FiscalPeriod;
        // The maximum is never below the minimum: if the first period reads as 5 and the last
        // cannot be read, the range is 5 to 5, not 5 to 0.
        spin_->setRange(first, std::max(first, last));
        // Connected only after setRange, which can itself move the value and emit the signal.
        // periodChanged would then look for the date field and the description label before they
        // exist.
        QObject::connect(spin_, &QSpinBox::valueChanged, &frame, [this](int) { periodChanged(); });
        const auto entry = [&](const char* equate) {
            auto* edit = new QLineEdit(&frame);
            setEquate(*edit, equate);
            return edit;
        };
        const auto label = [&](const char* equate) {
            auto* text = new QLabel(&frame);
            setEquate(*text, equate);
            return text;
        };
        grid->addWidget(new QLabel(QStringLiteral("Fiscal Period"), &frame), 0, 0);
        grid->addWidget(spin_, 0, 1);
        grid->addWidget(makeButton(frame, "?CALLLOOKUP:FP", "...", "", ""), 0, 2);
        grid->addWidget(label("?LOC:FISCALPERIODDESCRIPTION"), 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Transaction Date"), &frame), 1, 0);
        grid->addWidget(entry("?LOC:DATE"), 1, 1);
        grid->addWidget(makeButton(frame, "?CALENDAR", "...", "", ""), 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Batch"), &frame), 2, 0);
        grid->addWidget(entry("?LOC:BATCH"), 2, 1);
        grid->addWidget(makeButton(frame, "?CALLLOOKUP:BATCH", "...", "", ""), 2, 2);
        grid->addWidget(label("?LOC:BATCHDESCRIPTION"), 2, 3);

        auto* amounts = new QGridLayout;
        int column = 0;
        for (const char* heading : {"Account", "Description", "Debit Amount", "Credit Amount"})
            amounts->addWidget(new QLabel(QString::fromUtf8(heading), &frame), 0, column++);
        QLabel* control = label("?PASSEDACCOUNT");
        control->setText(QString::fromStdString(clip(request_.controlAccount)));
        amounts->addWidget(control, 1, 0);
        amounts->addWidget(label("?LOC:PASSEDACCOUNTDESCRIPTION"), 1, 1);
        amounts->addWidget(label("?LOC:DEBITAMOUNT"), 1, 2);
        amounts->addWidget(label("?LOC:CREDITAMOUNT"), 1, 3);
        auto* offsetRow = new QHBoxLayout;
        offsetRow->addWidget(entry("?LOC:OFFSETACCOUNT"));
        offsetRow->addWidget(makeButton(frame, "?CALLLOOKUP:OFFSETACCOUNT", "...", "", ""));
        amounts->addLayout(offsetRow, 2, 0);
        amounts->addWidget(label("?LOC:OFFSETACCOUNTDESCRIPTION"), 2, 1);
        amounts->addWidget(label("?LOC:OFFSETDEBITAMOUNT"), 2, 2);
        amounts->addWidget(label("?LOC:OFFSETCREDITAMOUNT"), 2, 3);
        // The amount is shown without its sign; the side of the request alone decides the column.
        // For -125.50 with the control account on the credit side, the first line shows debit 0
        // and credit 125.50, and the offset line debit 125.50 and credit 0. The two lines thus
        // always mirror each other.
        const Decimal amount = request_.amount.abs().roundedTo(2);
        const bool credit = adjustmentControlIsCredit(request_.side);
        this->show("?LOC:DEBITAMOUNT", format(credit ? Decimal() : amount, "@n-21.2"));
        this->show("?LOC:CREDITAMOUNT", format(credit ? amount : Decimal(), "@n-21.2"));
        this->show("?LOC:OFFSETDEBITAMOUNT", format(credit ? amount : Decimal(), "@n-21.2"));
        this->show("?LOC:OFFSETCREDITAMOUNT", format(credit ? Decimal() : amount, "@n-21.2"));

        auto* note = new QLabel(QStringLiteral(
            "This procedure will create a transaction to adjust the General Ledger Account balance to match the "
            "Subsidiary Ledger Total on the previous window. The transaction group will have two line items. The "
            "first line item is charged to the GL Control Account. You must provide the Offset Account number."),
                                &frame);
        note->setWordWrap(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* proceedButton = makeButton(frame, "?PROCEED", "&Proceed", "", "");
        // As the default button, Proceed also answers the Enter key.
        proceedButton->setDefault(true);
        buttons->addWidget(proceedButton);
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addLayout(amounts);
        layout->addWidget(note);
        layout->addLayout(buttons);
        frame.resize(720, 300);
    }

    // Writes to labels only. The entry fields are QLineEdit controls and are set directly.
    void show(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text));
    }

    // Looks the account up by number and returns its description, or an empty text when it is
    // unknown. It leaves the GLMASTER record buffer changed, which offsetLeft() relies on and
    // other callers must allow for.
    std::string accountDescription(const std::string& account)
    {
        data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session());
        accounts.clear();
        accounts.rec().AccountNumber = account;
        return accounts.tryFetch(data::GLMASTER::KeyAccount) == 0 ? clip(accounts.rec().Description.str()) : "";
    }

    // Takes the period from the spin box and proposes that period's own date, replacing whatever
    // date was typed or picked before. It runs on each step of the spin box as well as when the
    // field is accepted.
    void periodChanged()
    {
        choice_.period = spin_->value();
        const AdjustmentPeriod period = adjustmentPeriod(session(), choice_.period);
        choice_.date = period.date;
        show("?LOC:FISCALPERIODDESCRIPTION", period.description);
        control<QLineEdit>("?LOC:DATE")->setText(QString::fromStdString(format(Decimal(choice_.date), "@d01")));
    }

    // Runs a registered browse as a picker and tells whether a record was selected. The selection
    // itself comes back in the table's record buffer, so the caller must read it from there before
    // any other fetch on that table.
    bool pick(const char* procedure)
    {
        session().thread().GLOBALREQUEST = data::SelectRecord;
        // Cleared first, so that a completed response left over from an earlier window cannot pass
        // for a selection.
        session().thread().GLOBALRESPONSE = 0;
        // An unregistered procedure counts as nothing picked, and the callers then act as they do
        // on a cancelled picker.
        if (registry_.find(procedure) == nullptr)
            return false;
        registry_.call(procedure, session(), environment());
        return session().thread().GLOBALRESPONSE == data::RequestCompleted;
    }

    void pickPeriod()
    {
        data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session());
        periods.clear();
        // The current period goes into the record before the browse is called, and the picked one
        // is read from the same field afterwards.
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(spin_->value());
        if (pick(areas::BrowseGLFiscalName))
            spin_->setValue(periods.rec().FiscalPeriod);
        // Needed although setValue can trigger it: picking the period already shown emits no
        // signal, and the date and description must still be set from it.
        periodChanged();
    }

    // The dialog works on a copy that starts at the current date, so cancelling it leaves
    // choice_.date and the field as they were.
    void pickDate()
    {
        Date date = choice_.date;
        if (!environment().dialogs().chooseDate("Select a Date", date))
            return;
        choice_.date = date;
        control<QLineEdit>("?LOC:DATE")->setText(QString::fromStdString(format(Decimal(date), "@d01")));
    }

    // Reads the field back through the same @d01 picture that wrote it. An empty field becomes
    // date 0, which is passed on to writeAdjustment like any other date.
    void readDate()
    {
        const std::string text = clip(control<QLineEdit>("?LOC:DATE")->text().toStdString());
        choice_.date = text.empty() ? 0 : static_cast<Date>(deformat(text, "@d01").toInt());
    }

    // Shows choice_.batch in the field and looks up its description. The description is blank when
    // no such batch exists, so the text of a batch shown earlier does not remain.
    void showBatch()
    {
        control<QLineEdit>("?LOC:BATCH")->setText(QString::number(choice_.batch));
        data::Table<data::GLBATCH>& batches = readyTable<data::GLBATCH>(session());
        batches.clear();
        batches.rec().BatchID = static_cast<std::int16_t>(choice_.batch);
        show("?LOC:BATCHDESCRIPTION",
             batches.tryFetch(data::GLBATCH::KeyBatchID) == 0 ? clip(batches.rec().Description.str()) : "");
    }

    // A batch that is not 0 and not known opens the picker, as the lookup button does.
    void batchLeft(bool lookup)
    {
        auto* entry = control<QLineEdit>("?LOC:BATCH");
        // Text that is not a number becomes 0, and 0 is accepted without the picker opening unless
        // the lookup button was pressed.
        choice_.batch = entry->text().trimmed().toInt();
        data::Table<data::GLBATCH>& batches = readyTable<data::GLBATCH>(session());
        batches.clear();
        batches.rec().BatchID = static_cast<std::int16_t>(choice_.batch);
        const bool known = batches.tryFetch(data::GLBATCH::KeyBatchID) == 0;
        if (lookup || (!known && choice_.batch != 0)) {
            // When the picker returns nothing, the two routes part. After the lookup button the
            // number in the field stands and is shown again; after leaving the field with an
            // unknown number the focus goes back to it and the description is not refreshed.
            if (pick(areas::SelectGLBatchName))
                choice_.batch = batches.rec().BatchID;
            else if (!lookup) {
                entry->setFocus();
                return;
            }
        }
        showBatch();
    }

    // The counterpart of batchLeft() for the offset account. An empty account may be left without
    // the picker opening; an unknown one opens it, and the focus returns to the field if nothing
    // is picked.
    void offsetLeft(bool lookup)
    {
        auto* entry = control<QLineEdit>("?LOC:OFFSETACCOUNT");
        choice_.offsetAccount = clip(entry->text().toStdString());
        // Called for its side effect, not its result: it puts the typed account number into the
        // GLMASTER record, which the fetch on the next line uses as its key.
        accountDescription(choice_.offsetAccount);
        const bool known = session().access<data::GLMASTER>().tryFetch(data::GLMASTER::KeyAccount) == 0;
        if (lookup || (!known && !choice_.offsetAccount.empty())) {
            // The number is set again after the fetches, so that the browse is called with the
            // typed account in the record.
            session().rec<data::GLMASTER>().AccountNumber = choice_.offsetAccount;
            if (pick(areas::BrowseGLMasterName))
                choice_.offsetAccount = clip(session().rec<data::GLMASTER>().AccountNumber.str());
            else if (!lookup) {
                entry->setFocus();
                return;
            }
        }
        entry->setText(QString::fromStdString(choice_.offsetAccount));
        show("?LOC:OFFSETACCOUNTDESCRIPTION", accountDescription(choice_.offsetAccount));
    }

    // Reads every field again rather than trusting the handlers, so what is written is what the
    // window shows. A refusal or a failed write gives a message and leaves the window open with
    // its entries; only success closes it.
    void proceed()
    {
        // The period is taken directly, not through periodChanged(), which would replace a date
        // the user typed with the period's own.
        choice_.period = spin_->value();
        readDate();
        choice_.batch = control<QLineEdit>("?LOC:BATCH")->text().trimmed().toInt();
        choice_.offsetAccount = clip(control<QLineEdit>("?LOC:OFFSETACCOUNT")->text().toStdString());
        std::optional<Message> refused;
        // There are two separate ways to fail: a filled message means the choice was refused, a
        // nonzero code means the write failed. The refusal is tested first and ends the method, so
        // the user gets one message.
        const int code = writeAdjustment(session(), request_, choice_, refused);
        if (refused) {
            session().context().messages().ask(*refused);
            return;
        }
        if (code != 0) {
            Message failed;
            failed.caption = "Create an Adjustment";
            failed.icon = MessageIcon::Exclamation;
            failed.text = "The adjusting entry was not written: " + session().errorText();
            session().context().messages().ask(failed);
            return;
        }
        session().context().messages().ask(adjustmentCreatedMessage());
        close(data::RequestCompleted);
    }

    const fw::ProcedureRegistry& registry_;
    // A copy, so the request stays the same from the amounts shown to the entry written, whatever
    // happens to the caller's object.
    const AdjustmentRequest request_;
    AdjustmentChoice choice_;
    QSpinBox* spin_ = nullptr;
};

// Lists the account choices gathered in the module and puts the selected one into
// module_.pickedChoice. The window works on its own copy of the choices, and a cancelled window
// writes no choice.
class SelectAccountWindow : public CormiscWindow {
public:
    SelectAccountWindow(data::Session& session, fw::WindowEnvironment& environment, GLDrillDownModule& module)
        : CormiscWindow(session, environment, SelectAdjustingEntryAccountName), module_(module)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        // A queue takes a row through its buffer: the row is copied in, then add() appends it. The
        // order of the module is kept.
        for (const AdjustingAccountChoice& choice : module.accountChoices) {
            choices_.buffer = choice;
            choices_.add();
        }
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select Account"));
        auto* view = new QTableView(&frame);
        setEquate(*view, "?LIST1");
        using Row = AdjustingAccountChoice;
        list_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view, choices_);
        // Registers a field and its column under one name, so that the column finds the value to
        // show. The format text carries the width, the alignment, the heading between tildes and
        // the display picture.
        const auto add = [this](const char* name, auto read, const char* format) {
            list_->addField(name, read);
            list_->addColumn(name, format);
        };
        add("ACQ:Description", [](const Row& r) { return data::FieldValue(r.accountText); }, "112L(2)|M~Account~@s60@");
        add("ACQ:GLBalance", [](const Row& r) { return data::FieldValue(r.ledgerBalance); },
            "64R(2)|M~Balance~C(0)@n-21.2@");
        add("ACQ:Subsidiary", [](const Row& r) { return data::FieldValue(r.subsidiaryKind); },
            "99L(2)|M~Subsidiary~@s40@");
        add("ACQ:Amount", [](const Row& r) { return data::FieldValue(r.subsidiaryTotal); },
            "64R(2)|M~Amount~C(0)@n-21.2@");
        add("ACQ:Difference", [](const Row& r) { return data::FieldValue(r.difference); },
            "88R(2)|M~Difference~C(0)@n-21.2@");
        // Activating a row and pressing Select lead to the same method, so both return the same
        // result.
        list_->onActivated([this] { select(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?SELECT", "Select", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(new QLabel(
            QStringLiteral("Please select the account for which you would like to create an Adjusting Entry."), &frame));
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        frame.resize(640, 300);
        onAccepted("?SELECT", [this] { select(); });
    }

protected:
    void open() override { list_->open(); }

private:
    void select()
    {
        // The row number of the list is used as the index into choices_. With no current row it is
        // negative, and the window stays open without a result.
        const int row = list_->currentRow();
        if (row < 0)
            return;
        module_.pickedChoice = choices_.entries()[static_cast<std::size_t>(row)];
        session().globals().POSTTYPE = 1;
        close(data::RequestCompleted);
    }

    GLDrillDownModule& module_;
    Queue<AdjustingAccountChoice> choices_;
    // Declared after choices_, so it is destroyed before the queue it was built on.
    std::unique_ptr<fw::BrowseQueue<AdjustingAccountChoice>> list_;
};

} // namespace adjusting_entry_window_detail

// Passes the rounded absolute amount to the rights check, the same figure the window shows. On
// refusal the thread's response is set to cancelled, so a caller that tests it sees the same
// outcome as from a cancelled window.
void OVCreateAdjustment(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry, const AdjustmentRequest& request)
{
    // The rights are tested here too, whoever calls: a caller's own test is no guard.
    if (const std::optional<Message> refused = adjustmentRefusal(session, request.amount.abs().roundedTo(2))) {
        session.context().messages().ask(*refused);
        session.thread().GLOBALREQUEST = 0;
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    adjusting_entry_window_detail::AdjustingEntryWindow window(session, environment, registry, request);
    window.run();
}

// The caller must fill module.accountChoices first and finds the result in module.pickedChoice,
// which is meaningful only if the window completed.
void SelectAdjustingEntryAccount(data::Session& session, fw::WindowEnvironment& environment,
                                 GLDrillDownModule& module)
{
    adjusting_entry_window_detail::SelectAccountWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
