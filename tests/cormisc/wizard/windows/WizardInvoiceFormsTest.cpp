// The start-up wizard's AP invoice form and its line form: the vendor and its terms, lines
// entered one after another, the tax shared out over the taxable lines, job ids and cost codes
// completed, incomplete lines refused, and a new invoice given up leaving nothing behind.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/WindowBase.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Dereferences the parse result directly, so `text` must be a valid decimal number; the tests pass
// only literals such as "13.00".
Decimal invoiceFormsMoney(const char* text)
{
    return *Decimal::parse(text);
}

// Each test gets its own instance with its own program and reference rows. A test first queues
// scripts under a form's name, then calls the form. The call returns once the scripts have closed
// the form, so everything the form will need must be queued before it.
class WizardInvoiceFormsTest : public ::testing::Test {
protected:
    // By the time this body runs, the members at the end of the class are already initialised, so
    // `tables` and `program` can be used here.
    WizardInvoiceFormsTest()
    {
        // Pins the day that the due and discount dates are counted from; the dates expected in the
        // tests hold only for 15 December 2025.
        program.company.context.setToday(makeDate(12, 15, 2025));
        // The leading 4 matches the four digits of account 5100, the one account these tests use.
        program.globals().ACCNUMLEN = {4, 0, 0};
        // The tables must be open before the first `add`. EXPECT is used because googletest's
        // ASSERT macros return from the function, which a constructor does not allow.
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) { setup.CompanyName = "Startup Builders"; });
        // These terms give the dates checked later: 30 days from 15 December is 14 January (16
        // days to the end of the month, then 14), while discount type "D" with 10 gives 10
        // January. No default account is set, which the test of the starting line type relies on.
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 12;
            vendor.VendorName = "Acme Lumber";
            vendor.DueType = "N";
            vendor.DueDays = 30;
            vendor.DiscountType = "D";
            vendor.DiscountDays = 10;
            vendor.DiscountRate = invoiceFormsMoney("2.00");
            vendor.CustomerAccount = "ACCT-778";
        });
        // The line form shows this description once 5100 is typed, so the text is repeated in
        // `scriptAccountLine`.
        add<data::GLMASTER>([](data::GLMASTER::Record& account) {
            account.AccountNumber = "5100";
            account.Description = "Materials Expense";
        });
        // The only open job. Its first two digits differ from those of the other job, so "12" is
        // enough to complete it.
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "120000";
            job.JobName = "Main Street Clinic";
            job.Active = 1;
        });
        // Still active but closed, so "13" finds a job and the form then has to refuse it.
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 2;
            job.JobID = "130000";
            job.JobName = "Old Depot";
            job.Active = 1;
            job.Closed = 1;
        });
    }

    // A script left over means a form opened fewer times than expected, and a message left over
    // means an expected question was never asked. Either fails the test, even when its own checks
    // passed.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // `T` appears only inside a nested type, so it can't be deduced and callers name the table
    // explicitly.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        // The number is primed before `fill` runs, so an id that `fill` sets itself, such as
        // `RecordID = 1`, replaces the primed one.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        // ASSERT leaves only this function; the constructor or test that called it carries on.
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // Copies the rows in the order of `key`, so callers may compare them by position. The result
    // is empty when `setFirst` does not return 0.
    template <class T>
    std::vector<typename T::Record> rowsOf(int key)
    {
        std::vector<typename T::Record> rows;
        data::Table<T>& table = program.session().access<T>();
        if (table.setFirst(key) == 0)
            while (table.tryNext() == 0)
                rows.push_back(table.rec());
        return rows;
    }

    // `equate` must name a line edit on the form, since the pointer is used unchecked.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        // `setText` does not emit this signal. Emitting it by hand runs the form's handling of a
        // finished entry, such as looking up the vendor or completing a job id.
        emit entry->editingFinished();
    }

    // Changing the text from code does not emit `activated`, which Qt reserves for a user's
    // choice, so it is emitted here to make the form react as if the user had picked the type.
    static void chooseType(fw::WindowBase& line, const char* detailType)
    {
        auto* list = line.control<QComboBox>("?APDB:DetailType");
        list->setCurrentText(QString::fromUtf8(detailType));
        emit list->activated(list->currentIndex());
    }

    // Tries the control as an entry, then as a drop list, and takes it for a label last. An equate
    // that is none of the three would be dereferenced as null.
    static std::string text(fw::WindowBase& form, const char* equate)
    {
        if (auto* entry = form.control<QLineEdit>(equate))
            return entry->text().trimmed().toStdString();
        if (auto* names = form.control<QComboBox>(equate))
            return names->currentText().trimmed().toStdString();
        return form.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    // One line on account 5100 of `amount`, taxable.
    void scriptAccountLine(const char* amount, const char* picture = nullptr)
    {
        // The lambda runs later, when the line form opens, so it copies the two pointers. The text
        // they point to must live until then, as string literals do.
        program.script.on("InsertAPDetB", [amount, picture](fw::WindowBase& line) {
            EXPECT_EQ(line.window().windowTitle().toStdString(), "Adding Invoice Detail");
            // The type comes first: a new line may start as "Job", and the account field belongs
            // to the "G/L Account" type.
            chooseType(line, "G/L Account");
            type(line, "?APDB:ControlAccount", "5100");
            EXPECT_EQ(text(line, "?DISTRIBUTION1"), "Materials Expense");
            type(line, "?APDB:Amount", amount);
            line.control<QCheckBox>("?APDB:Taxable")->setChecked(true);
            if (picture != nullptr)
                testing::keepScreenshot(line.window(), picture);
            // Storing a new line opens the next empty one, so a script ending in OK needs another
            // queued after it.
            line.press("?OK");
        });
    }

    // Ends a run of new lines. Queue it after the last line to be stored, because scripts for the
    // same form are used up in order.
    void scriptLineCancel()
    {
        program.script.on("InsertAPDetB", [](fw::WindowBase& line) { line.press("?Cancel"); });
    }

    // Opens the invoice form for a new invoice in batch 99 and returns when it closes; the outcome
    // is then in `GLOBALRESPONSE`.
    void insertInvoice()
    {
        program.session().access<data::APINVB>().clear();
        // Set after the clear, which would otherwise wipe the batch number.
        program.session().rec<data::APINVB>().BatchNo = "99";
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertAPInvB(program.session(), program.environment);
    }

    // Declared before `program` because members are initialised in declaration order and `program`
    // is built from this list. A table that a test reads or fills must be listed here.
    std::vector<const data::TableDef*> tables{&data::APDETB::def(),   &data::APINV::def(),    &data::APINVB::def(),   &data::APVENDOR::def(),
                                              &data::EQHEADER::def(), &data::GLMASTER::def(), &data::JCCOST::def(),
                                              &data::JCHEADER::def(), &data::SYSTEMS::def()};
    WindowTestProgram program{tables};
};

// After a stored line the next step is the tax: the line list entered, or Change pressed, sends
// the focus there once; then the list keeps it and Change opens the line.
TEST_F(WizardInvoiceFormsTest, AfterAStoredLineTheListOrChangeSendsTheFocusToTheTaxOnce)
{
    // Runs the whole scenario twice, each time with a new invoice, because the detour to the tax
    // happens once per stored line and each way of triggering it needs a fresh start.
    for (const char* first : {"?BROWSE:2", "?CHANGE"}) {
        program.script.on("InsertAPInvB", [first](fw::WindowBase& form) {
            type(form, "?ENTEREDVENDOR", "12");
            form.press("?INSERT"); // one line, then the next is given up
            // A desktop gives the form back its activation when the line form closes; the
            // offscreen platform does not, and without it no focus change reaches the list.
            form.window().activateWindow();
            // Lets the activation take effect before it is asserted, while holding back real
            // keyboard and mouse input.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            ASSERT_TRUE(form.window().isActiveWindow());
            // Puts the focus outside the list first, so that selecting the list afterwards is a
            // real focus change.
            form.select("?APIB:InvoiceNo");
            // Converted to `std::string` because comparing two `const char*` would compare
            // addresses, not text.
            if (std::string(first) == "?CHANGE")
                form.press("?CHANGE");
            else
                form.select("?BROWSE:2");
            // `QApplication::focusWidget` reports a widget only while the application has the
            // active window, hence the activation above.
            EXPECT_EQ(QApplication::focusWidget(), form.control("?APIB:Tax")) << first;
            form.select("?BROWSE:2");
            EXPECT_EQ(QApplication::focusWidget(), form.control("?BROWSE:2")) << first;
            form.press("?CHANGE"); // the line opens now
            form.press("?Cancel");
        });
        // Three line forms open in each pass, in this order: the stored line, the one given up,
        // and the stored line reopened by Change.
        scriptAccountLine("1.00");
        scriptLineCancel();
        program.script.on("InsertAPDetB", [](fw::WindowBase& line) {
            EXPECT_EQ(line.window().windowTitle().toStdString(), "Changing Invoice Detail");
            line.press("?Cancel");
        });
        insertInvoice();
    }
}

TEST_F(WizardInvoiceFormsTest, LinesEnteredInARunCarryTheInvoicesTaxAndTotals)
{
    program.script.on("InsertAPInvB", [this](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Trade Invoice");
        // The blank inside the number is dropped, so "1 2" finds vendor 12.
        type(form, "?ENTEREDVENDOR", "1 2");
        EXPECT_EQ(text(form, "?ENTEREDVENDOR"), "12");
        EXPECT_EQ(text(form, "?APV:VendorName"), "Acme Lumber");
        EXPECT_EQ(text(form, "?APIB:DueDate"), "1/14/2026");         // 15 Dec, net 30
        EXPECT_EQ(text(form, "?APIB:DISCOUNTEXPIRES"), "1/10/2026"); // day 10 of the next month
        EXPECT_EQ(text(form, "?APIB:Description"), "ACCT-778");
        type(form, "?APIB:InvoiceNo", "INV-4471");
        // A single press opens all four line forms and returns only when the last is cancelled.
        form.press("?INSERT"); // three lines, then the fourth is given up
        EXPECT_EQ(form.control<QListWidget>("?BROWSE:2")->count(), 3);
        EXPECT_EQ(text(form, "?APIB:ApprovedAmount"), "3.00");
        // The tax is added to the lines already entered: 3.00 + 10.00 = 13.00. Typing it also
        // fills the non-discountable amount.
        type(form, "?APIB:Tax", "10.00");
        EXPECT_EQ(text(form, "?APIB:ApprovedAmount"), "13.00");
        EXPECT_EQ(text(form, "?INVOICETOTAL"), "13.00");
        EXPECT_EQ(text(form, "?APIB:NonDiscountable"), "10.00"); // it was 0: it takes the tax
        EXPECT_EQ(text(form, "?APIB:DISCOUNT"), "0.26");          // 2 % of 13.00, before the tax is set apart
        testing::keepScreenshot(form.window(), "InsertAPInvB");
        form.press("?OK");
    });
    scriptAccountLine("1.00", "InsertAPDetB");
    scriptAccountLine("1.00");
    scriptAccountLine("1.00");
    scriptLineCancel();
    insertInvoice();
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);

    const std::vector<data::APINVB::Record> invoices = rowsOf<data::APINVB>(data::APINVB::KeyRecordID);
    ASSERT_EQ(invoices.size(), 1U);
    EXPECT_EQ(invoices[0].VendorID, 12U);
    EXPECT_EQ(clip(invoices[0].BatchNo.str()), "99");
    EXPECT_EQ(clip(invoices[0].Type.str()), "T");
    EXPECT_EQ(clip(invoices[0].PayStatusFlag.str()), "O");
    EXPECT_EQ(clip(invoices[0].InvoiceNo.str()), "INV-4471");
    EXPECT_EQ(Decimal(invoices[0].ApprovedAmount), invoiceFormsMoney("13.00"));
    EXPECT_EQ(Decimal(invoices[0].Tax), invoiceFormsMoney("10.00"));
    EXPECT_EQ(Decimal(invoices[0].PreTaxAmount), invoiceFormsMoney("3.00"));
    EXPECT_EQ(invoices[0].DueDate, makeDate(1, 14, 2026));

    const std::vector<data::APDETB::Record> lines = rowsOf<data::APDETB>(data::APDETB::KeyDetailID);
    ASSERT_EQ(lines.size(), 3U);
    // A third of 10.00 is not a whole number of cents. Running totals rounded to 3.33, 6.67 and
    // 10.00 leave 3.33, 3.34 and 3.33, so the shares add up to exactly the tax.
    const char* shares[] = {"3.33", "3.34", "3.33"};
    for (std::size_t at = 0; at < lines.size(); ++at) {
        EXPECT_EQ(lines[at].InvoiceID, invoices[0].RecordID);
        EXPECT_EQ(Decimal(lines[at].TaxAmount), invoiceFormsMoney(shares[at])) << at;
        // The line totals are 4.33, 4.34 and 4.33, which together make the invoice's 13.00.
        EXPECT_EQ(Decimal(lines[at].TotalAmount), invoiceFormsMoney("1.00") + invoiceFormsMoney(shares[at]));
        EXPECT_EQ(clip(lines[at].AccountDisplay.str()), "5100");
    }
}

// With the company's duplicate check on, a number vendor 12 has posted already asks to be typed
// again ("&Yes": back on the number; "&No": on to the job, and the kept number is not asked about
// again); with the check off nothing is asked.
TEST_F(WizardInvoiceFormsTest, AnInvoiceNumberTheVendorPostedAlreadyIsQuestionedOnlyWithTheCheckOn)
{
    // The posted invoice lives in APINV, while the form stores new ones in APINVB. Both the vendor
    // and the number match what the script types.
    add<data::APINV>([](data::APINV::Record& posted) {
        posted.InvoiceID = 7;
        posted.VendorID = 12;
        posted.InvoiceNo = "INV-4471";
    });
    // Updates the single setup row, which must be read first so that its other fields are kept.
    // The ASSERTs leave only this lambda.
    auto checkOn = [&](std::uint8_t on) {
        data::Table<data::SYSTEMS>& setup = program.session().access<data::SYSTEMS>();
        ASSERT_EQ(setup.setStored(), 0);
        ASSERT_EQ(setup.tryNext(), 0);
        setup.rec().CheckDuplicateInvoices = on;
        ASSERT_EQ(setup.update(), 0);
    };
    checkOn(1);
    program.script.on("InsertAPInvB", [this, &checkOn](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        // The answer has to be queued before typing, because the question comes up while the entry
        // is being finished, inside `type`.
        program.messages().expect("Invoice Number INV-4471 from Vendor 12 has already been entered.||Re-enter the "
                                  "invoice number?",
                                  "&Yes");
        type(form, "?APIB:InvoiceNo", "INV-4471");
        EXPECT_EQ(form.window().focusWidget(), form.control("?APIB:InvoiceNo"));
        // The beginning of the message is enough to match it.
        program.messages().expect("Invoice Number INV-4471 from Vendor 12", "&No");
        type(form, "?APIB:InvoiceNo", "INV-4471");
        EXPECT_EQ(form.window().focusWidget(), form.control("?APIB:JobID"));
        type(form, "?APIB:InvoiceNo", "INV-4471"); // the number the user kept: not asked again
        type(form, "?APIB:InvoiceNo", "INV-4472"); // a number of its own: nothing asked
        checkOn(0);
        type(form, "?APIB:InvoiceNo", "INV-4471"); // the check off: nothing asked
        form.press("?Cancel");
    });
    insertInvoice();
    EXPECT_EQ(program.messages().shown().front().caption, "Duplicate Invoice Warning");
}

// A vendor without a default account and an invoice without a default job: the new line starts
// with the batch's default type, "Job" for the wizard's batch 99.
TEST_F(WizardInvoiceFormsTest, ANewLineWithoutAnAccountOrJobStartsAsTheBatchsDefaultType)
{
    // Declared out here because the script writes it while the form is open and the check comes
    // after the form has closed.
    std::string startedAs;
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        form.press("?INSERT");
        form.press("?Cancel");
    });
    program.script.on("InsertAPDetB", [&startedAs](fw::WindowBase& line) {
        startedAs = line.control<QComboBox>("?APDB:DetailType")->currentText().toStdString();
        line.press("?Cancel");
    });
    insertInvoice();
    EXPECT_EQ(startedAs, "Job");
}

TEST_F(WizardInvoiceFormsTest, ANewInvoiceGivenUpLeavesNeitherItNorItsLines)
{
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        form.press("?INSERT");
        // Shows that the line really was there before Cancel, so the empty tables at the end mean
        // it was removed.
        EXPECT_EQ(form.control<QListWidget>("?BROWSE:2")->count(), 1);
        form.press("?Cancel");
    });
    scriptAccountLine("250.00");
    scriptLineCancel();
    insertInvoice();
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(rowsOf<data::APINVB>(data::APINVB::KeyRecordID).empty());
    EXPECT_TRUE(rowsOf<data::APDETB>(data::APDETB::KeyDetailID).empty());
}

TEST_F(WizardInvoiceFormsTest, OkWithoutAVendorKeepsTheFormOnTheVendor)
{
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        // Leaves the vendor blank, so the first OK is refused and the same form stays open for a
        // second try.
        type(form, "?ENTEREDVENDOR", "Zenith"); // no vendor's name begins so
        EXPECT_EQ(text(form, "?APV:VendorName"), "");
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        EXPECT_EQ(form.window().focusWidget(), form.control("?ENTEREDVENDOR"));
        type(form, "?ENTEREDVENDOR", "Acm"); // the beginning of a name
        EXPECT_EQ(text(form, "?ENTEREDVENDOR"), "12");
        // The invoice has no lines at all, and OK still stores it.
        form.press("?OK");
    });
    insertInvoice();
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const std::vector<data::APINVB::Record> invoices = rowsOf<data::APINVB>(data::APINVB::KeyRecordID);
    ASSERT_EQ(invoices.size(), 1U);
    EXPECT_EQ(invoices[0].VendorID, 12U);
}

TEST_F(WizardInvoiceFormsTest, AJobLineCompletesItsJobAndCostCodeAndTheInvoiceTakesItsJob)
{
    // Match the lengths of the ids used here, six for "120000" and five for "01100", and are set
    // before the forms open.
    program.globals().JOBIDLEN = 6;
    program.globals().COSTCODELEN = 5;
    program.messages().expect("Job 130000 is closed to new transactions, please select a different Job ID.", 1);
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        // "13" is completed to 130000, which brings up the message queued above, and the field is
        // then emptied.
        type(form, "?APIB:JobID", "13"); // closed
        EXPECT_EQ(text(form, "?APIB:JobID"), "");
        type(form, "?APIB:JobID", "12");
        EXPECT_EQ(text(form, "?APIB:JobID"), "120000");
        form.press("?INSERT");
        form.press("?OK");
    });
    program.script.on("InsertAPDetB", [](fw::WindowBase& line) {
        EXPECT_EQ(clip(line.control<QComboBox>("?APDB:DetailType")->currentText().toStdString()), "Job");
        EXPECT_EQ(text(line, "?APDB:JobID"), "120000"); // the invoice's default job
        EXPECT_EQ(text(line, "?DISTRIBUTION1"), "Main Street Clinic");
        type(line, "?APDB:Amount", "400.00");
        line.press("?OK"); // no cost code yet
        EXPECT_FALSE(line.closing());
        // The typed five digits come back with "M" appended, and that longer code is what the line
        // stores.
        type(line, "?APDB:CostCode", "01100");
        EXPECT_EQ(text(line, "?APDB:CostCode"), "01100M");
        line.press("?OK");
    });
    scriptLineCancel();
    insertInvoice();
    const std::vector<data::APDETB::Record> lines = rowsOf<data::APDETB>(data::APDETB::KeyDetailID);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(clip(lines[0].DetailType.str()), "Job");
    EXPECT_EQ(clip(lines[0].CostCode.str()), "01100M");
    // For a job line the display account is the job id and the cost code joined by a blank.
    EXPECT_EQ(clip(lines[0].AccountDisplay.str()), "120000 01100M");
    EXPECT_EQ(Decimal(lines[0].TotalAmount), invoiceFormsMoney("400.00"));
    const std::vector<data::APINVB::Record> invoices = rowsOf<data::APINVB>(data::APINVB::KeyRecordID);
    ASSERT_EQ(invoices.size(), 1U);
    EXPECT_EQ(clip(invoices[0].JobID.str()), "120000");
    EXPECT_EQ(Decimal(invoices[0].ApprovedAmount), invoiceFormsMoney("400.00"));
}

// Saved once, the invoice's entries come back by the form's history key (Ctrl+`, not Ctrl+H) in
// the next new invoice.
TEST_F(WizardInvoiceFormsTest, TheHistoryKeyRecallsTheLastSavedInvoicesEntries)
{
    // Both scripts hold this list by reference, so it must outlive both calls of the form.
    const std::vector<std::pair<const char*, const char*>> entries{
        {"?APIB:InvoiceNo", "INV-4471"}, {"?APIB:PurchaseOrderID", "PO-77"}, {"?APIB:Description", "Lumber order"}};
    program.script.on("InsertAPInvB", [&entries](fw::WindowBase& form) {
        // The vendor goes first because choosing it writes "ACCT-778" into the description, which
        // would overwrite an entry typed earlier.
        type(form, "?ENTEREDVENDOR", "12");
        for (const auto& [equate, value] : entries)
            type(form, equate, value);
        form.press("?OK");
    });
    insertInvoice();
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    program.script.on("InsertAPInvB", [&entries](fw::WindowBase& form) {
        for (const auto& [equate, value] : entries) {
            auto* entry = form.control<QLineEdit>(equate);
            // Emptied so that any text found afterwards can only have come from the key. Ctrl+H is
            // tried first, while the field is still blank.
            entry->clear();
            form.select(equate);
            form.pressKey(Qt::Key_H, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), "") << equate << " by the other key";
            form.pressKey(Qt::Key_QuoteLeft, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), value) << equate;
        }
        form.press("?Cancel");
    });
    insertInvoice();
}

// The numeric keypad on the detail type list chooses the line's type at once and shows its
// fields; "Inventory", offered only so, is refused by OK.
TEST_F(WizardInvoiceFormsTest, TheKeypadKeysOnTheTypeListChooseTheLinesType)
{
    program.script.on("InsertAPDetB", [](fw::WindowBase& line) {
        struct KeypadCase {
            Qt::Key key;
            const char* type;
            const char* shown; // the key field of that type
        };
        auto* types = line.control<QComboBox>("?APDB:DetailType");
        for (const KeypadCase& c : {KeypadCase{Qt::Key_9, "Job", "?APDB:JobID"},
                                    KeypadCase{Qt::Key_Period, "Equipment", "?APDB:EquipmentID"},
                                    KeypadCase{Qt::Key_6, "G/L Account", "?APDB:ControlAccount"}}) {
            line.select("?APDB:DetailType");
            // Qt gives both sixes the same key code; only the keypad modifier tells them apart.
            line.pressKey(c.key, Qt::KeypadModifier);
            EXPECT_EQ(types->currentText().toStdString(), c.type);
            // `isVisibleTo` asks whether the field would show if the line window were shown, so
            // the result does not depend on the window itself being on screen.
            EXPECT_TRUE(line.control(c.shown)->isVisibleTo(&line.window())) << c.type;
        }
        line.select("?APDB:DetailType");
        line.pressKey(Qt::Key_6); // the 6 of the keyboard's top row is no type key
        EXPECT_EQ(types->currentText().toStdString(), "G/L Account");
        line.pressKey(Qt::Key_5, Qt::KeypadModifier);
        EXPECT_EQ(types->currentText().toStdString(), "Inventory");
        line.press("?OK");
        EXPECT_FALSE(line.closing());
        EXPECT_EQ(line.window().focusWidget(), line.control("?APDB:DetailType"));
        line.press("?Cancel");
    });
    // The line form is opened directly here, with no invoice form around it, and the flag asks for
    // a run of new lines.
    InvoiceLineFlags flags{.continueLineEntry = true};
    program.session().access<data::APDETB>().clear();
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    InsertAPDetB(program.session(), program.environment, flags);
    EXPECT_TRUE(rowsOf<data::APDETB>(data::APDETB::KeyDetailID).empty());
}

struct IncompleteLineCase {
    const char* detailType; // blank: the type the line starts with; "(none)": the list emptied
    const char* filled;  // the one key field typed, blank for none
    const char* focused; // where OK sends the focus
};

// Adds the case parameter to the same fixture, so every case starts from the reference rows above
// and gets the leftover checks at the end.
class IncompleteAPLineTest : public WizardInvoiceFormsTest,
                             public ::testing::WithParamInterface<IncompleteLineCase> {};

TEST_P(IncompleteAPLineTest, OkSendsTheFocusToWhatIsMissing)
{
    const IncompleteLineCase& line = GetParam();
    program.script.on("InsertAPDetB", [&line](fw::WindowBase& form) {
        if (std::string(line.detailType) == "(none)") {
            auto* types = form.control<QComboBox>("?APDB:DetailType");
            // An index of -1 selects nothing, and the signal is again emitted by hand so that the
            // form notices.
            types->setCurrentIndex(-1);
            emit types->activated(-1);
        } else if (std::string(line.detailType) != "") {
            chooseType(form, line.detailType);
        }
        // "X1" matches no job or cost code in the tables, so typing it leaves the line incomplete.
        if (std::string(line.filled) != "")
            type(form, line.filled, "X1");
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        EXPECT_EQ(form.window().focusWidget(), form.control(line.focused));
        // A refused OK leaves the form open, so without this Cancel the call below would not
        // return.
        form.press("?Cancel");
    });
    InvoiceLineFlags flags{.continueLineEntry = true};
    program.session().access<data::APDETB>().clear();
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    InsertAPDetB(program.session(), program.environment, flags);
    EXPECT_FALSE(flags.continueLineEntry); // Cancel ends the run of new lines
    EXPECT_TRUE(rowsOf<data::APDETB>(data::APDETB::KeyDetailID).empty());
}

// An unknown job returns the focus to the job field, and a cost code without a job also asks for
// the job first. With no type chosen, the type list itself takes the focus.
INSTANTIATE_TEST_SUITE_P(
    Lines, IncompleteAPLineTest,
    ::testing::Values(IncompleteLineCase{"G/L Account", "", "?APDB:ControlAccount"},
                      IncompleteLineCase{"Job", "?APDB:JobID", "?APDB:JobID"},
                      IncompleteLineCase{"Job", "?APDB:CostCode", "?APDB:JobID"},
                      IncompleteLineCase{"", "", "?APDB:JobID"}, // batch 99's lines start as "Job"
                      IncompleteLineCase{"(none)", "", "?APDB:DetailType"}));

} // namespace
} // namespace corlane::cormisc
