// The start-up wizard's AR invoice form and its line form: the customer and its terms, item
// lines at quantity times price and text lines, the tax kept in step with its rate, the total
// of lines, tax and charges, a job re-accounting the lines, and a new invoice given up leaving
// nothing behind.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Drives the invoice form and its line form through scripted windows. A test queues handlers by
// window name with program.script.on and then opens the invoice form; the handlers type, press and
// check while that call is still running, and the line form's handler runs inside the invoice
// form's press of ?INSERT. When the call returns, the stored rows are read back from the tables.
// The fixture seeds one setup row, customer 7 and job 120000 before a test body starts, and the
// parameterized fixtures build on the same data. Handlers must be queued before the form is
// opened, and TearDown fails a test that leaves one unused.
Decimal arFormsMoney(const char* text)
{
    // The parse result is dereferenced without a check, so the text must be a valid number; the
    // callers pass literals such as "25.00".
    return *Decimal::parse(text);
}

class WizardARInvoiceFormsTest : public ::testing::Test {
protected:
    // EXPECT is used here because googletest's ASSERT macros return from the enclosing function
    // and so do not compile in a constructor. add() is a void function and can use them.
    WizardARInvoiceFormsTest()
    {
        // A fixed date makes the due date predictable: 12/15/2025 plus the customer's 30 days is
        // 1/14/2026.
        program.company.context.setToday(makeDate(12, 15, 2025));
        program.globals().ACCNUMLEN = {4, 0, 0};
        // With six characters to a job number, the tests can type "12" and expect job 120000.
        program.globals().JOBIDLEN = 6;
        // The tables have to be open before the first add() below, which inserts straight into
        // them.
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        // SalesIncome 4200 is the account expected on an invoice and line without a job. It
        // differs from the job's 4000 below, so an assertion can tell which source was used.
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.SalesIncome = "4200";
            setup.ARCash = "1000";
        });
        // Comes after the setup row is stored, since there would be no row to read earlier.
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
        // These terms are what the form copies to the invoice once the customer is entered;
        // DueDays is what moves the due date.
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 7;
            customer.CustomerName = "Lakeview Clinic";
            customer.DueTerms = "Net 30";
            customer.DueType = "N";
            customer.DueDays = 30;
        });
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "120000";
            job.JobName = "Main Street Clinic";
            job.IncomeControl = "4000";
            job.Active = 1;
        });
    }

    // Most expectations sit inside handlers, so a window that failed to open would skip them
    // silently. Requiring that no handler and no expected message is left over turns that into a
    // failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Stores one row: clears the table's record, numbers it if the table has an auto-increment
    // key, lets the caller fill it and inserts it. The record stays in the session's buffer
    // afterwards, which the discount tab test relies on to learn the new invoice's number.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        // A negative autoIncKey means that the table has no such key and nothing is primed.
        // Priming comes before fill, so a caller can replace the number, as the fixture does with
        // CUSTOMERID 7.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // Returns copies of the rows in the order of the given key, or an empty vector when setFirst
    // fails or there are no rows. It reads through the session's own table access, so it moves
    // that table's position and overwrites its record buffer.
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

    // Stands in for a user who types and leaves the field. QLineEdit::setText does not emit
    // editingFinished, so the signal is emitted by hand; without it the form would not react with
    // lookups or recalculation.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        emit entry->editingFinished();
    }

    // Brings a tab of the form's sheet to the front, as a click on it does.
    static void showTab(fw::WindowBase& form, const char* name)
    {
        std::string error;
        EXPECT_TRUE(fw::selectTab(form, name, error)) << error;
    }

    // Reads a control of whichever kind it is: control<T> gives null for another widget type, so
    // the entry is tried first, then the combo box, then the label. The label is not checked for
    // null, so the equate must name one of the three.
    static std::string text(fw::WindowBase& form, const char* equate)
    {
        if (auto* entry = form.control<QLineEdit>(equate))
            return entry->text().trimmed().toStdString();
        if (auto* names = form.control<QComboBox>(equate))
            return names->currentText().trimmed().toStdString();
        return form.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    // Queues the handler for one opening of the line form; call it once for each ?INSERT that
    // should add an item. The handler keeps the bare pointers and runs later, so the arguments
    // must live until then, as string literals do. A null picture means that no screenshot is
    // kept.
    void scriptItemLine(const char* quantity, const char* price, const char* picture = nullptr)
    {
        program.script.on("InsertARDetB", [quantity, price, picture](fw::WindowBase& line) {
            EXPECT_EQ(line.window().windowTitle().toStdString(), "Adding a Line Item");
            type(line, "?ARDB:Description", "Ready-mix concrete");
            type(line, "?ARDB:Quantity", quantity);
            type(line, "?ARDB:UnitPrice", price);
            // Tax is worked out on taxable lines only, so the tax figures in the first test depend
            // on this box.
            line.control<QCheckBox>("?ARDB:TAXABLE")->setChecked(true);
            if (picture != nullptr)
                testing::keepScreenshot(line.window(), picture);
            line.press("?OK");
        });
    }

    // Opens the form on an empty record. The request code is read from the session's thread data,
    // so it is set before the call, and the call returns only when the form has closed.
    void insertInvoice()
    {
        program.session().access<data::ARINVB>().clear();
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertARInvB(program.session(), program.environment);
    }

    // Must stay above program: members are initialized in declaration order, and program is built
    // from this list.
    std::vector<const data::TableDef*> tables{&data::APVENDOR::def(), &data::ARCUST::def(),   &data::ARDETB::def(),
                                              &data::ARINVB::def(),   &data::GLMASTER::def(), &data::JCHEADER::def(),
                                              &data::SYSTEMS::def()};
    WindowTestProgram program{tables};
};

TEST_F(WizardARInvoiceFormsTest, TheTotalIsTheLinesWithTaxAndChargesAndATextLineCarriesNoAmount)
{
    // Queued first but run last to finish: the two line handlers queued further down run in the
    // middle of it, at the two presses of ?INSERT.
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Trade Invoice");
        // The start of the name is enough: "Lake" finds Lakeview Clinic and the entry then shows
        // its number, 7.
        type(form, "?ENTEREDCUSTOMER", "Lake");
        EXPECT_EQ(text(form, "?ENTEREDCUSTOMER"), "7");
        EXPECT_EQ(text(form, "?ARIB:TERMS"), "Net 30");
        EXPECT_EQ(text(form, "?ARIB:DueDate"), "1/14/2026");
        // The first press meets the item line's handler and the second the text line's, in the
        // order in which they were queued.
        form.press("?INSERT");
        form.press("?INSERT");
        EXPECT_EQ(form.control<QListWidget>("?BROWSE:2")->count(), 2);
        EXPECT_TRUE(form.control<QListWidget>("?BROWSE:2")->item(1)->text().startsWith(QStringLiteral("Text: Thank you")));
        // 2.5 times 10 is 25.00; the text line adds nothing.
        EXPECT_EQ(text(form, "?SUBTOTAL"), "25.00");
        type(form, "?ARIB:TaxRate1", "8.25");
        EXPECT_EQ(text(form, "?ARIB:Tax1"), "2.06"); // 8.25 % of the taxable 25.00
        // The reverse direction: a typed tax recomputes the rate, 5.00 of 25.00 being 20 %.
        type(form, "?ARIB:Tax1", "5.00");
        EXPECT_EQ(text(form, "?ARIB:TaxRate1"), "20.000");
        // Freight enters the total but not the tax: 25.00 of lines, 5.00 tax and 10.00 freight
        // make 40.00.
        type(form, "?ARIB:FREIGHT", "10.00");
        EXPECT_EQ(text(form, "?ARIB:Amount"), "40.00");
        testing::keepScreenshot(form.window(), "InsertARInvB");
        form.press("?OK");
    });
    scriptItemLine("2.5", "10", "InsertARDetB");
    program.script.on("InsertARDetB", [](fw::WindowBase& line) {
        line.press("?ARDB:TextFlag"); // a click checks it
        EXPECT_TRUE(line.control<QCheckBox>("?ARDB:TextFlag")->isChecked());
        line.press("?OK"); // no text yet
        // The refused OK leaves the same window open, so this handler goes on to enter the text
        // and press again.
        EXPECT_FALSE(line.closing());
        line.control<QPlainTextEdit>("?ARDB:Text")->setPlainText(QStringLiteral("Thank you for your business"));
        line.press("?OK");
    });
    insertInvoice();
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const std::vector<data::ARINVB::Record> invoices = rowsOf<data::ARINVB>(data::ARINVB::KeyInvoiceID);
    ASSERT_EQ(invoices.size(), 1U);
    EXPECT_EQ(invoices[0].CustomerID, 7U);
    // The handler typed no batch number, so 99 comes from the form. clip drops the padding of the
    // fixed-length field before the comparison.
    EXPECT_EQ(clip(invoices[0].BatchNo.str()), "99");
    EXPECT_EQ(Decimal(invoices[0].Amount), arFormsMoney("40.00"));
    EXPECT_EQ(Decimal(invoices[0].Tax1), arFormsMoney("5.00"));
    EXPECT_EQ(clip(invoices[0].IncomeAccount.str()), "4200");
    EXPECT_EQ(invoices[0].PrintFlag, 0);
    // The detail key follows the order of entry, so lines[0] is the concrete item and lines[1] the
    // text line.
    const std::vector<data::ARDETB::Record> lines = rowsOf<data::ARDETB>(data::ARDETB::KeyDetailID);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(Decimal(lines[0].Amount), arFormsMoney("25.00"));
    EXPECT_EQ(clip(lines[0].GLAccount.str()), "4200"); // no job: the company's sales income
    EXPECT_EQ(lines[1].TextFlag, 1);
    // A default Decimal is zero: a text line is stored with neither amount nor quantity.
    EXPECT_EQ(Decimal(lines[1].Amount), Decimal());
    EXPECT_EQ(Decimal(lines[1].Quantity), Decimal());
}

TEST_F(WizardARInvoiceFormsTest, AJobTypedLaterReaccountsTheLinesAndAGivenUpInvoiceLeavesNothing)
{
    // Captures the fixture because it reads the detail table while the form is still open.
    program.script.on("InsertARInvB", [this](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        // OK on an invoice without lines is refused, and the focus moves to the line list, where
        // the missing part is entered.
        form.press("?OK"); // no amount yet
        EXPECT_FALSE(form.closing());
        EXPECT_EQ(form.window().focusWidget(), form.control("?BROWSE:2"));
        form.press("?INSERT");
        type(form, "?ARIB:JobID", "12");
        EXPECT_EQ(text(form, "?ARIB:JobID"), "120000");
        // Reading the table here, before the invoice is saved, shows that the line is already
        // stored and that the new job's account is written to it straight away.
        const std::vector<data::ARDETB::Record> lines = rowsOf<data::ARDETB>(data::ARDETB::KeyDetailID);
        EXPECT_EQ(lines.size(), 1U);
        // Guards lines[0] without leaving the handler, as an ASSERT would; the form still gets its
        // ?Cancel below.
        if (!lines.empty()) {
            EXPECT_EQ(clip(lines[0].IncomeAccount.str()), "4000"); // the job's income account, at once
        }
        form.press("?Cancel");
    });
    scriptItemLine("1", "100");
    insertInvoice();
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    // The line was found in its table while the form was open, so the empty tables show that
    // cancelling removes what had been stored.
    EXPECT_TRUE(rowsOf<data::ARINVB>(data::ARINVB::KeyInvoiceID).empty());
    EXPECT_TRUE(rowsOf<data::ARDETB>(data::ARDETB::KeyDetailID).empty());
}

// One ship-to kind: what to choose and type, followed by the name, address and city the form
// should then show.
struct ShipToCase {
    const char* type;
    const char* equate; // the entry of the kind, "" for "Other"
    const char* typed;
    const char* name;
    const char* address;
    const char* city;
};

// The base fixture's constructor runs first, so customer 7 and job 120000 already exist here and
// only need addresses. Each source gets a different city, so a value taken from the wrong one
// shows up.
class WizardARShipToTest : public WizardARInvoiceFormsTest, public ::testing::WithParamInterface<ShipToCase> {
protected:
    WizardARShipToTest()
    {
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 31;
            vendor.VendorName = "Harbor Steel Yard";
            vendor.Address = "4 Dock Road";
            vendor.Address2 = "Gate 3";
            vendor.City = "Duluth";
            vendor.State = "MN";
            vendor.Zip = "55802";
        });
        data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
        // The pattern for changing a stored row: clear the record, set the key field, fetch,
        // change, update. The fetch brings in the row's other fields, which would otherwise be
        // overwritten with blanks by the update.
        jobs.clear();
        jobs.rec().JobID = "120000";
        EXPECT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().Address = "900 Main Street";
        jobs.rec().City = "Fargo";
        jobs.rec().State = "ND";
        jobs.rec().Zip = "58102";
        EXPECT_EQ(jobs.update(), 0);
        // Customer 7 has to be fetched again in the same way, as the base fixture stored it
        // without an address.
        data::Table<data::ARCUST>& customers = program.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = 7;
        EXPECT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
        customers.rec().Address = "12 Lake Drive";
        customers.rec().City = "Moorhead";
        customers.rec().State = "MN";
        customers.rec().Zip = "56560";
        EXPECT_EQ(customers.update(), 0);
    }
};

TEST_P(WizardARShipToTest, TheShipToAddressComesFromTheJobVendorOrCustomerOfItsKind)
{
    const ShipToCase& given = GetParam();
    program.script.on("InsertARInvB", [&given](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        // Brought to the front first because isVisibleTo takes hidden parents into account: on a
        // tab page behind another one, the entries would count as not shown.
        showTab(form, "Ship To");
        auto* kinds = form.control<QComboBox>("?ARIB:ShipToType");
        kinds->setCurrentText(QString::fromUtf8(given.type));
        // Qt emits activated only for a choice made by the user, not for setCurrentText, so it is
        // emitted by hand.
        emit kinds->activated(kinds->currentIndex());
        // Exactly the entry of the chosen kind may show. For "Other" the equate is empty and
        // matches none of the three, so all of them must be hidden. The std::string makes this a
        // comparison of text and not of pointers.
        for (const char* equate : {"?ARIB:ShipToJob", "?ARIB:ShipToVendor", "?ARIB:ShipToCustomer"})
            EXPECT_EQ(form.control(equate)->isVisibleTo(&form.window()), std::string(equate) == given.equate) << equate;
        // "Other" has no entry to type in; its expected name, address and city are blank.
        if (std::string(given.equate) != "")
            type(form, given.equate, given.typed);
        EXPECT_EQ(text(form, "?ARIB:ShipToName"), given.name);
        EXPECT_EQ(text(form, "?ARIB:SHIPTOADDRESS1"), given.address);
        EXPECT_EQ(text(form, "?ARIB:ShipToCity"), given.city);
        EXPECT_EQ(text(form, "?ARC:CustomerName"), "Lakeview Clinic"); // the invoice's own customer stays
        if (std::string(given.type) == "Vendor")
            testing::keepScreenshot(form.window(), "InsertARInvB-ShipTo");
        // The checks concern the open form only, so the invoice is given up.
        form.press("?Cancel");
    });
    insertInvoice();
}

// The job is typed in its short form, so that row also goes through the completion of "12" to
// 120000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WizardARShipToTest,
    ::testing::Values(ShipToCase{"Job", "?ARIB:ShipToJob", "12", "Main Street Clinic", "900 Main Street", "Fargo"},
                      ShipToCase{"Vendor", "?ARIB:ShipToVendor", "31", "Harbor Steel Yard", "4 Dock Road", "Duluth"},
                      // 0 takes the invoice's customer
                      ShipToCase{"Customer", "?ARIB:ShipToCustomer", "0", "Lakeview Clinic", "12 Lake Drive", "Moorhead"},
                      ShipToCase{"Other", "", "", "", "", ""}));

TEST_F(WizardARInvoiceFormsTest, MoreShowsTheCustomerAndItsTaxRatesFillOnlyWhatTheInvoiceLacks)
{
    // Fetched before the change so that the terms set by the fixture survive the update.
    data::Table<data::ARCUST>& customers = program.session().access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = 7;
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
    customers.rec().Address = "12 Lake Drive";
    customers.rec().City = "Moorhead";
    customers.rec().State = "MN";
    customers.rec().Zip = "56560";
    customers.rec().Phone = "218-555-0101";
    customers.rec().DiscountTerms = "2% 10";
    // Both rates are nonzero and differ from the 5.000 typed into the invoice, which shows whether
    // a rate was kept or taken over.
    customers.rec().TaxRate1 = 6.875;
    customers.rec().TaxRate2 = 0.5;
    ASSERT_EQ(customers.update(), 0);
    // The name and first address line at their full width of 50.
    program.messages().expect("Lakeview Clinic" + std::string(35, ' ') + "|12 Lake Drive" + std::string(37, ' ') +
                                  "|Moorhead, MN  56560||Phone: 218-555-0101|Fax: ",
                              1);
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        type(form, "?ARIB:TaxRate1", "5.000"); // typed before the customer: it stays
        type(form, "?ENTEREDCUSTOMER", "7");
        EXPECT_EQ(text(form, "?ARIB:TaxRate1"), "5.000");
        EXPECT_EQ(text(form, "?ARIB:DiscTerms"), "2% 10");
        // Shows the message expected above, with the customer's address and phone and an empty fax
        // number.
        form.press("?MORE");
        // Read from the record buffer that the form shares through its session. Together with the
        // 5.000 that stayed, it shows the rule: a rate of the customer goes only where the invoice
        // has none.
        EXPECT_DOUBLE_EQ(form.session().rec<data::ARINVB>().TaxRate2, 0.5); // the invoice had none
        form.press("?Cancel");
    });
    insertInvoice();
}

// One stored invoice: its job, blank for none, its retention as text, and whether the Discount tab
// should show the retention fields.
struct DiscountTabCase {
    const char* jobId;
    const char* retention;
    bool retentionShown;
};

// Adds only the parameter; data and helpers come from the base fixture.
class WizardARDiscountTabTest : public WizardARInvoiceFormsTest,
                                public ::testing::WithParamInterface<DiscountTabCase> {};

TEST_P(WizardARDiscountTabTest, AJobsInvoiceWithARetentionShowsTheRetentionInPlaceOfTheDiscount)
{
    const DiscountTabCase& given = GetParam();
    // Stored directly, not through the form, so that the form can be opened to change it. The
    // amount equals that of the line added below, which keeps total and lines in agreement.
    add<data::ARINVB>([&given](data::ARINVB::Record& invoice) {
        invoice.BatchNo = "99";
        invoice.CustomerID = 7;
        invoice.JobID = given.jobId;
        invoice.Amount = *Decimal::parse("2000.00");
        invoice.Retention = *Decimal::parse(given.retention);
    });
    // add() leaves the new invoice in the buffer, so its assigned number can be read here and
    // given to the line that belongs to it.
    const std::uint32_t invoiceId = program.session().rec<data::ARINVB>().InvoiceID;
    add<data::ARDETB>([invoiceId](data::ARDETB::Record& line) {
        line.InvoiceID = invoiceId;
        line.Description = "Progress billing";
        line.Amount = *Decimal::parse("2000.00");
    });
    program.script.on("InsertARInvB", [&given](fw::WindowBase& form) {
        showTab(form, "Discount");
        // The two groups of controls exclude each other: whatever shows the retention pair must
        // hide the four discount fields, and the other way round.
        for (const char* equate : {"?ARIB:RETENTIONRATE", "?ARIB:Retention"})
            EXPECT_EQ(form.control(equate)->isVisibleTo(&form.window()), given.retentionShown) << equate;
        for (const char* equate : {"?ARIB:DiscTerms", "?ARIB:DISCOUNTRATE", "?ARIB:DISCOUNT", "?ARIB:DISCOUNTEXPIRES"})
            EXPECT_EQ(form.control(equate)->isVisibleTo(&form.window()), !given.retentionShown) << equate;
        if (given.retentionShown) {
            type(form, "?ARIB:Retention", "100.00");
            EXPECT_EQ(text(form, "?ARIB:RETENTIONRATE"), "5.00"); // of the 2,000.00 total
            // Rate and amount follow each other in both directions: 10 % of 2,000.00 is 200.00.
            type(form, "?ARIB:RETENTIONRATE", "10");
            EXPECT_EQ(text(form, "?ARIB:Retention"), "200.00");
        }
        form.press("?Cancel");
    });
    // insertInvoice() cannot be used here, as it clears the buffer; a change works on the invoice
    // that add() left in it.
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    InsertARInvB(program.session(), program.environment);
}

// The retention shows only when there is both a job and a nonzero retention; the second and third
// cases each take away one of the two.
INSTANTIATE_TEST_SUITE_P(Cases, WizardARDiscountTabTest,
                         ::testing::Values(DiscountTabCase{"120000", "150.00", true},
                                           DiscountTabCase{"", "150.00", false}, // no job: the discount
                                           DiscountTabCase{"120000", "0.00", false}));

// Saved once, the invoice's entries come back by the form's history key (Ctrl+', not Ctrl+H) in
// the next new invoice, and so do the line's in the next new line.
TEST_F(WizardARInvoiceFormsTest, TheHistoryKeysRecallTheLastSavedInvoiceAndLine)
{
    // Shared by both openings of the form: typed in the first, expected back in the second.
    const std::vector<std::pair<const char*, const char*>> entries{
        {"?ARIB:WORKORDER", "WO-12"}, {"?ARIB:PURCHASEORDERID", "PO-77"}, {"?ARIB:ShipToName", "Clinic dock"}};
    program.script.on("InsertARInvB", [&entries](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        for (const auto& [equate, value] : entries)
            type(form, equate, value);
        form.press("?INSERT");
        form.press("?OK");
    });
    scriptItemLine("2", "12.50");
    insertInvoice();
    // Stops the test here, since without a saved invoice there would be nothing to recall.
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // Empties one entry and tries both keys on it. Ctrl+H goes first, while the entry is blank;
    // after a successful recall the check that it does nothing could not be made.
    const auto recalled = [](fw::WindowBase& form, const char* equate, const char* value) {
        auto* entry = form.control<QLineEdit>(equate);
        entry->clear();
        // The recall concerns the field that has the focus, so the focus is set before a key is
        // pressed.
        focusWizardControl(form, equate);
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(entry->text().toStdString(), "") << equate << " by the other key";
        form.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
        EXPECT_EQ(entry->text().toStdString(), value) << equate;
    };
    // The second handler of this name serves the second opening of the form. It holds references
    // to entries and recalled, which outlive the call at the end of the test.
    program.script.on("InsertARInvB", [&entries, &recalled](fw::WindowBase& form) {
        for (const auto& [equate, value] : entries)
            recalled(form, equate, value);
        form.press("?INSERT");
        form.press("?Cancel");
    });
    program.script.on("InsertARDetB", [&recalled](fw::WindowBase& line) {
        recalled(line, "?ARDB:Description", "Ready-mix concrete");
        // Typed as 12.50, it comes back in the entry's own format with four decimals.
        recalled(line, "?ARDB:UnitPrice", "12.5000");
        line.press("?Cancel");
    });
    // Clears the invoice record before opening, so the recalled values cannot be leftovers in the
    // buffer.
    insertInvoice();
}

} // namespace
} // namespace corlane::cormisc
