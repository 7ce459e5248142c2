// The layout of the start-up wizard's two invoice forms: each field in its group or on its tab
// of the form's sheet; a refused OK brings the line list's tab to the front; the AR form's tax
// follows its rate and taxable lines when its entry takes the focus; the AP totals show the
// discount only while there is one; the AP form's "More" tells the vendor's address and numbers;
// the date entries take the date keys and the calendar, and an empty one fills itself.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/NamedControl.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"
#include "runtime/Dates.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Sets up a company with one customer and one vendor, both due 30 days net, and drives the two
// invoice forms on it. A test first registers a handler under the form's procedure name, then
// opens the form; the handler runs while the form is open and presses Cancel so that the opening
// call comes back. A customer or vendor added here would also enter the forms' name lists, and the
// name list test counts exactly two names in each.
class WizardInvoiceSheetTest : public ::testing::Test {
protected:
    WizardInvoiceSheetTest()
    {
        // The fixed day makes the due dates in the tests constant: 12/15/2025 plus the 30 days of
        // the customer's and the vendor's terms is 1/14/2026.
        program.company.context.setToday(makeDate(12, 15, 2025));
        program.globals().ACCNUMLEN = {4, 0, 0};
        program.globals().JOBIDLEN = 6;
        // The tables have to be open before add() stores the first row. EXPECT is used because
        // gtest's ASSERT macros return from the function, which a constructor does not allow.
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.SalesIncome = "4200";
            setup.ARCash = "1000";
        });
        // Comes after the SYSTEMS row is stored, since it is that row which is to be read; 0 is
        // the result for success, as with the table calls.
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 7;
            customer.CustomerName = "Lakeview Clinic";
            customer.DueTerms = "Net 30";
            customer.DueType = "N";
            customer.DueDays = 30;
        });
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 12;
            vendor.VendorName = "Acme Lumber";
            vendor.Address = "4 Mill Road";
            vendor.City = "Duluth";
            vendor.State = "MN";
            vendor.Zip = "55802";
            vendor.Phone = "218-555-0199";
            vendor.Contact = "Dana Pike";
            vendor.CustomerAccount = "ACCT-778";
            vendor.DueType = "N";
            vendor.DueDays = 30;
        });
    }

    // A handler that was not run leaves its expectations unchecked, and the test would pass
    // without having tested anything. Counting what is left over turns a form or a message that
    // did not appear into a failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Stores one row of table T and leaves it in the table's buffer, where later code finds it:
    // the tax test reads its new InvoiceID there. T stands in a nested type of the parameter, so
    // it cannot be deduced and callers must name it. A failed ASSERT returns from this method
    // alone; the caller goes on.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        // A negative autoIncKey means that the table has no number to prime. Priming comes before
        // fill(), so a number set by the caller, such as customer 7 or vendor 12, replaces the
        // primed one.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // Stands in for a user who types a value and leaves the entry. QLineEdit::setText() does not
    // emit editingFinished, so the signal is emitted by hand; without it the form would not take
    // up the value. The focus is not moved, and the equate must name a line edit, as the pointer
    // is used unchecked.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        emit entry->editingFinished();
    }

    // Tries the control as an entry, then as a drop list, and takes what is left for a label, so
    // the equate must name one of these three. Blanks at both ends are cut, so padding in a
    // formatted amount or date does not matter to a comparison.
    static std::string text(fw::WindowBase& form, const char* equate)
    {
        if (auto* entry = form.control<QLineEdit>(equate))
            return entry->text().trimmed().toStdString();
        if (auto* names = form.control<QComboBox>(equate))
            return names->currentText().trimmed().toStdString();
        return form.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    // Takes the tab's name as a user reads it: "Discount" finds the AP tab whose caption is
    // "Di&scount ". holderOf() on the other hand gives captions unaltered, so the two spellings
    // are not interchangeable.
    static void showTab(fw::WindowBase& form, const char* name)
    {
        std::string error;
        EXPECT_TRUE(fw::selectTab(form, name, error)) << error;
    }

    // The caption of the tab or group a control stands in; blank for neither.
    static std::string holderOf(fw::WindowBase& form, const char* equate)
    {
        // The tab is asked for first, so a control in a group box that itself stands on a tab is
        // reported by its tab.
        if (QWidget* page = wizardTabOf(form, equate); page != nullptr) {
            // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
            // page's grandparent. The static_cast relies on wizardTabOf() returning the page
            // itself and not a widget further down.
            auto* sheet = static_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            return "tab " + sheet->tabText(sheet->indexOf(page)).toStdString();
        }
        // Climbs from the control towards the window and stops at the nearest group box, so with
        // nested groups the inner title is the answer.
        for (QWidget* parent = form.control(equate); parent != nullptr; parent = parent->parentWidget())
            if (const auto* group = qobject_cast<const QGroupBox*>(parent))
                return "group " + group->title().toStdString();
        return {};
    }

    // Opens one of the forms for a new invoice and returns once its handler has closed it. Each
    // name other than "InsertARInvB" opens the AP form. The buffer is cleared first so that an
    // invoice left there by add() does not show in the new one; a test of a stored invoice must
    // therefore set the request and call the procedure itself.
    void openNew(const char* procedure)
    {
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        if (std::string(procedure) == "InsertARInvB") {
            program.session().access<data::ARINVB>().clear();
            InsertARInvB(program.session(), program.environment);
        } else {
            program.session().access<data::APINVB>().clear();
            InsertAPInvB(program.session(), program.environment);
        }
    }

    // Must stay declared before `program`: members are initialised in the order of their
    // declaration, and `program` is built from this list. A table that a form uses has to be
    // listed here, which also gets it opened by the constructor.
    std::vector<const data::TableDef*> tables{
        &data::APDETB::def(), &data::APINV::def(),   &data::APINVB::def(),   &data::APVENDOR::def(),
        &data::ARCUST::def(), &data::ARDETB::def(),  &data::ARINVB::def(),   &data::GLMASTER::def(),
        &data::JCCOST::def(), &data::JCHEADER::def(), &data::SYSTEMS::def()};
    WindowTestProgram program{tables};
};

// One control and the place expected for it. `holder` is compared letter by letter with
// holderOf(): "tab " or "group ", then the caption with its ampersand and blanks, or an empty text
// for a control that stands in neither.
struct SheetPlaceCase {
    const char* procedure;
    const char* equate;
    const char* holder;
};

class WizardInvoiceSheetPlaceTest : public WizardInvoiceSheetTest,
                                    public ::testing::WithParamInterface<SheetPlaceCase> {};

TEST_P(WizardInvoiceSheetPlaceTest, EachFieldStandsInItsGroupOrOnItsTab)
{
    const SheetPlaceCase& given = GetParam();
    // Capturing `given` by reference holds because gtest keeps the parameter for the whole test
    // and the handler runs inside openNew().
    program.script.on(given.procedure, [&given](fw::WindowBase& form) {
        EXPECT_EQ(holderOf(form, given.equate), given.holder) << given.equate;
        form.press("?Cancel");
    });
    openNew(given.procedure);
}

// The blank at the end of "tab Di&scount " belongs to the expected caption. Without a name
// generator gtest numbers these cases by position, so a case put in the middle renumbers those
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Fields, WizardInvoiceSheetPlaceTest,
    ::testing::Values(SheetPlaceCase{"InsertARInvB", "?ENTEREDCUSTOMER", "group Customer Information"},
                      SheetPlaceCase{"InsertARInvB", "?CALLLOOKUP", "group Customer Information"},
                      SheetPlaceCase{"InsertARInvB", "?MORE", "group Customer Information"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:TERMS", "group Customer Information"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:WORKORDER", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:JobID", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:DueDate", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertARInvB", "?BROWSE:2", "tab &Line Item Detail"},
                      SheetPlaceCase{"InsertARInvB", "?DELETE", "tab &Line Item Detail"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:DiscTerms", "tab &Discount"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:DISCOUNTEXPIRES", "tab &Discount"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:Retention", "tab &Discount"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:ShipToType", "tab &Ship To"},
                      SheetPlaceCase{"InsertARInvB", "?CALLLOOKUP:4", "tab &Ship To"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:ShipToZip", "tab &Ship To"},
                      SheetPlaceCase{"InsertARInvB", "?SUBTOTAL", "group Invoice Totals"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:Tax1", "group Invoice Totals"},
                      SheetPlaceCase{"InsertARInvB", "?ARIB:Amount", "group Invoice Totals"},
                      SheetPlaceCase{"InsertARInvB", "?OK", ""},
                      SheetPlaceCase{"InsertAPInvB", "?ENTEREDVENDOR", "group Vendor Information"},
                      SheetPlaceCase{"InsertAPInvB", "?APIB:PurchaseOrderID", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertAPInvB", "?CALLLOOKUP:2", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertAPInvB", "?APIB:Description", "group Invoice Header Information"},
                      SheetPlaceCase{"InsertAPInvB", "?INSERT", "tab &Line Item Detail"},
                      SheetPlaceCase{"InsertAPInvB", "?APIB:NonDiscountable", "tab Di&scount "},
                      SheetPlaceCase{"InsertAPInvB", "?DISCOUNTRATE", "tab Di&scount "},
                      SheetPlaceCase{"InsertAPInvB", "?APIB:DISCOUNTEXPIRES", "tab Di&scount "},
                      SheetPlaceCase{"InsertAPInvB", "?APIB:Tax", "group Invoice Totals"},
                      SheetPlaceCase{"InsertAPInvB", "?INVOICETOTAL", "group Invoice Totals"},
                      SheetPlaceCase{"InsertAPInvB", "?TOTALDISCOUNT", "group Invoice Totals"},
                      SheetPlaceCase{"InsertAPInvB", "?Cancel", ""}));

// A picture of every tab of both forms.
TEST_F(WizardInvoiceSheetTest, EveryTabOfBothFormsIsDrawn)
{
    // The customer is entered first so that the pictures show a form with data. The pairs decay to
    // const char*, which lets captions of different lengths stand in one list.
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        for (const auto& [tab, picture] : {std::pair{"Line Item Detail", "InsertARInvB-Lines"},
                                           std::pair{"Discount", "InsertARInvB-Discount"},
                                           std::pair{"Ship To", "InsertARInvB-ShipToTab"}}) {
            showTab(form, tab);
            testing::keepScreenshot(form.window(), picture);
        }
        form.press("?Cancel");
    });
    openNew("InsertARInvB");
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        for (const auto& [tab, picture] :
             {std::pair{"Line Item Detail", "InsertAPInvB-Lines"}, std::pair{"Discount", "InsertAPInvB-Discount"}}) {
            showTab(form, tab);
            testing::keepScreenshot(form.window(), picture);
        }
        form.press("?Cancel");
    });
    openNew("InsertAPInvB");
}

// OK on an invoice without lines, pressed from another tab, shows the line list again.
TEST_F(WizardInvoiceSheetTest, ARefusedOkBringsTheLineListsTabToTheFront)
{
    // The invoice has a customer but no lines, so OK has to be refused. It is pressed with Ship To
    // in front because a widget on a hidden tab page is not visible: isVisible() on the line list
    // then proves that its tab was brought forward. The form is still open afterwards and needs
    // the Cancel.
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        showTab(form, "Ship To");
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        EXPECT_TRUE(form.control("?BROWSE:2")->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), form.control("?BROWSE:2"));
        form.press("?Cancel");
    });
    openNew("InsertARInvB");
}

// One invoice line of quantity 1, so its amount is also its unit price. The amount is decimal
// text, parsed when the row is stored.
struct TaxFocusLine {
    const char* amount;
    bool taxable;
};

// An invoice as stored and what its form must show after the tax entry takes the focus.
// `storedRate` is a percentage, 8.25 for 8.25 %. `storedTax` is both parsed into the record and
// compared with the entry, so it must be written just as the form shows it; `shownTax` and
// `shownTotal` carry the thousands comma.
struct TaxFocusCase {
    const char* name;
    std::vector<TaxFocusLine> lines;
    double storedRate;
    const char* storedTax;
    const char* typedTax; // typed before the entry is left and entered again; null: none
    const char* shownTax;
    const char* shownTotal;
};

class WizardARTaxFocusTest : public WizardInvoiceSheetTest, public ::testing::WithParamInterface<TaxFocusCase> {};

TEST_P(WizardARTaxFocusTest, TheTaxFollowsTheRateAndTheTaxableLinesWhenItsEntryTakesTheFocus)
{
    const TaxFocusCase& given = GetParam();
    add<data::ARINVB>([&given](data::ARINVB::Record& invoice) {
        invoice.BatchNo = "99";
        invoice.CustomerID = 7;
        invoice.TaxRate1 = given.storedRate;
        invoice.Tax1 = *Decimal::parse(given.storedTax);
    });
    // add() leaves the stored invoice in its buffer, so the number primed for it can be read here
    // and put into the lines. Adding lines uses the buffer of another table and leaves the
    // invoice's own as it is.
    const std::uint32_t invoiceId = program.session().rec<data::ARINVB>().InvoiceID;
    for (const TaxFocusLine& line : given.lines)
        add<data::ARDETB>([invoiceId, &line](data::ARDETB::Record& row) {
            row.InvoiceID = invoiceId;
            row.Description = "Progress billing";
            row.Quantity = *Decimal::parse("1");
            row.UnitPrice = *Decimal::parse(line.amount);
            row.Amount = *Decimal::parse(line.amount);
            row.TAXABLE = line.taxable ? 1 : 0;
        });
    program.script.on("InsertARInvB", [&given](fw::WindowBase& form) {
        EXPECT_EQ(text(form, "?ARIB:Tax1"), given.storedTax); // as stored until the entry is entered
        // The typed tax is entered with the focus in the entry, as a user would do it, so that the
        // move to the freight below really leaves the entry.
        if (given.typedTax != nullptr) {
            form.select("?ARIB:Tax1");
            type(form, "?ARIB:Tax1", given.typedTax);
        }
        // The tax is worked out as its entry takes the focus, so the focus must first be
        // elsewhere. Selecting the entry that already has it would be no change, and the shown tax
        // would not be tested.
        form.select("?ARIB:FREIGHT");
        form.select("?ARIB:Tax1");
        EXPECT_EQ(text(form, "?ARIB:Tax1"), given.shownTax);
        EXPECT_EQ(text(form, "?ARIB:Amount"), given.shownTotal);
        form.press("?Cancel");
    });
    // openNew() would clear the invoice and ask for an insert. Here the form is to change the
    // stored invoice, which is still in the table's buffer.
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    InsertARInvB(program.session(), program.environment);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WizardARTaxFocusTest,
    ::testing::Values(
        // 10 % worked out on the first line; the second taxable line came later.
        TaxFocusCase{"ALineAddedSinceTheTax", {{"25.00", true}, {"25.00", true}}, 10.0, "2.50", nullptr, "5.00",
                     "55.00"},
        // Only the taxable line carries tax: 8.25 % of 600.00.
        TaxFocusCase{"OnlyTaxableLines", {{"600.00", true}, {"400.00", false}}, 8.25, "0.00", nullptr, "49.50",
                     "1,049.50"},
        // A typed tax gives a rate of 1.23456 %, which gives the same tax back, not 1,235.00.
        TaxFocusCase{"ATypedTaxStays", {{"100000.00", true}}, 0.0, "0.00", "1234.56", "1,234.56", "101,234.56"}),
    [](const ::testing::TestParamInfo<TaxFocusCase>& param) { return std::string(param.param.name); });

// A stored invoice opened to be viewed says so and offers no change of its lines.
TEST_F(WizardInvoiceSheetTest, AViewedInvoiceIsTitledSoAndItsLinesCannotBeChanged)
{
    // Both invoices stay in their tables' buffers after add(), and neither is cleared below, so
    // each form opens on a stored row.
    add<data::ARINVB>([](data::ARINVB::Record& invoice) {
        invoice.BatchNo = "99";
        invoice.CustomerID = 7;
    });
    add<data::APINVB>([](data::APINVB::Record& invoice) {
        invoice.BatchNo = "99";
        invoice.VendorID = 12;
    });
    for (const char* procedure : {"InsertARInvB", "InsertAPInvB"}) {
        program.script.on(procedure, [procedure](fw::WindowBase& form) {
            EXPECT_EQ(form.window().windowTitle().toStdString(), "View Record") << procedure;
            for (const char* equate : {"?INSERT", "?CHANGE", "?DELETE"})
                EXPECT_FALSE(form.control(equate)->isEnabled()) << procedure << " " << equate;
            form.press("?Cancel");
        });
        // Set anew on each pass, immediately before the form that is to take it.
        program.session().thread().GLOBALREQUEST = data::ViewRecord;
        if (std::string(procedure) == "InsertARInvB")
            InsertARInvB(program.session(), program.environment);
        else
            InsertAPInvB(program.session(), program.environment);
    }
}

// The totals show the discount beside them while there is one.
TEST_F(WizardInvoiceSheetTest, TheAPTotalsShowTheDiscountOnlyWhileThereIsOne)
{
    // The vendor's record has no discount, so the label starts hidden. Going from 15.00 back to
    // 0.00 shows that it follows the amount both ways and does not just appear once.
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        EXPECT_FALSE(form.control("?TOTALDISCOUNT")->isVisible());
        type(form, "?APIB:DISCOUNT", "15.00");
        EXPECT_TRUE(form.control("?TOTALDISCOUNT")->isVisible());
        EXPECT_EQ(text(form, "?TOTALDISCOUNT"), "15.00");
        type(form, "?APIB:DISCOUNT", "0.00");
        EXPECT_FALSE(form.control("?TOTALDISCOUNT")->isVisible());
        form.press("?Cancel");
    });
    openNew("InsertAPInvB");
}

// The same date test for either form; apart from the procedure and the number to enter, the
// members are equates of the form's controls.
struct DateEntryCase {
    const char* procedure;
    const char* party; // the vendor or customer entry
    const char* partyId;
    const char* invoiceDate;
    const char* dueDate;
};

class WizardInvoiceDateTest : public WizardInvoiceSheetTest, public ::testing::WithParamInterface<DateEntryCase> {};

// T is today; the calendar's date is taken as typed, so the due date follows it (30 days net).
TEST_P(WizardInvoiceDateTest, TheDateEntriesTakeTheDateKeysAndTheCalendar)
{
    const DateEntryCase& given = GetParam();
    // Queues the calendar's answer, 1/5/2026, before the form opens; F2 takes it later.
    program.dialogs.date(makeDate(1, 5, 2026));
    program.script.on(given.procedure, [&given](fw::WindowBase& form) {
        type(form, given.party, given.partyId);
        // Entering the vendor or customer has already worked out the due date from today and the
        // terms: 12/15/2025 plus 30 days.
        EXPECT_EQ(text(form, given.dueDate), "1/14/2026");
        form.select(given.invoiceDate);
        // Puts in a date other than today, so that T has something to change. The text is set
        // without editingFinished, as if the user were still in the entry.
        form.control<QLineEdit>(given.invoiceDate)->setText(QStringLiteral("1/10/2026"));
        form.pressKey(Qt::Key_T);
        EXPECT_EQ(text(form, given.invoiceDate), "12/15/2025");
        form.pressKey(Qt::Key_F2);
        EXPECT_EQ(text(form, given.invoiceDate), "1/05/2026");
        // The due date was not touched: it moved with the calendar's date, 1/5/2026 plus 30 days
        // being 2/4/2026. The expected texts have the day in two digits but not the month.
        EXPECT_EQ(text(form, given.dueDate), "2/04/2026");
        form.press("?Cancel");
    });
    openNew(given.procedure);
    EXPECT_EQ(program.dialogs.titles().back(), "Select a Date");
}

// Emptied, the invoice date becomes today and the due date comes from the terms again, each as
// its entry takes the focus.
TEST_P(WizardInvoiceDateTest, AnEmptyDateFillsItselfAsItsEntryTakesTheFocus)
{
    const DateEntryCase& given = GetParam();
    program.script.on(given.procedure, [&given](fw::WindowBase& form) {
        type(form, given.party, given.partyId);
        // The entry is emptied before it gets the focus, because it is the arrival of the focus
        // that fills it. The due date goes first, while the invoice date it is reckoned from still
        // stands.
        form.control<QLineEdit>(given.dueDate)->clear();
        form.select(given.dueDate);
        EXPECT_EQ(text(form, given.dueDate), "1/14/2026");
        form.control<QLineEdit>(given.invoiceDate)->clear();
        form.select(given.invoiceDate);
        EXPECT_EQ(text(form, given.invoiceDate), "12/15/2025");
        form.press("?Cancel");
    });
    openNew(given.procedure);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WizardInvoiceDateTest,
    ::testing::Values(DateEntryCase{"InsertAPInvB", "?ENTEREDVENDOR", "12", "?APIB:INVOICEDATE", "?APIB:DueDate"},
                      DateEntryCase{"InsertARInvB", "?ENTEREDCUSTOMER", "7", "?ARIB:INVOICEDATE", "?ARIB:DueDate"}),
    [](const ::testing::TestParamInfo<DateEntryCase>& param) { return std::string(param.param.procedure); });

// Which tab is in front when Insert is pressed, and the line form that must then open.
struct InsertKeyCase {
    const char* procedure;
    const char* tab;
    const char* lineForm; // the line form that opens; null: none
};

class WizardInvoiceInsertKeyTest : public WizardInvoiceSheetTest,
                                   public ::testing::WithParamInterface<InsertKeyCase> {};

TEST_P(WizardInvoiceInsertKeyTest, InsertAddsALineOnlyWhileTheLinesTabIsInFront)
{
    const InsertKeyCase& given = GetParam();
    bool lineOpened = false;
    program.script.on(given.procedure, [&given](fw::WindowBase& form) {
        showTab(form, given.tab);
        // The focus goes to the invoice number, outside the tabs, so the key does not reach the
        // line list directly. What decides is then the tab in front, not the control with the
        // focus.
        form.select(std::string(given.procedure) == "InsertAPInvB" ? "?APIB:InvoiceNo" : "?ARIB:InvoiceNo");
        form.pressKey(Qt::Key_Insert);
        form.press("?Cancel");
    });
    // The line form's handler is registered just for the cases that expect the form. Otherwise it
    // would be left over, and TearDown() would fail the test.
    if (given.lineForm != nullptr)
        program.script.on(given.lineForm, [&lineOpened](fw::WindowBase& line) {
            lineOpened = true;
            line.press("?Cancel");
        });
    openNew(given.procedure);
    EXPECT_EQ(lineOpened, given.lineForm != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, WizardInvoiceInsertKeyTest,
                         ::testing::Values(InsertKeyCase{"InsertAPInvB", "Line Item Detail", "InsertAPDetB"},
                                           InsertKeyCase{"InsertAPInvB", "Discount", nullptr},
                                           InsertKeyCase{"InsertARInvB", "Line Item Detail", "InsertARDetB"},
                                           InsertKeyCase{"InsertARInvB", "Ship To", nullptr}));

// Shipped to a customer, the entry takes the invoice's own customer as soon as it is entered.
TEST_F(WizardInvoiceSheetTest, TheShipToCustomerEntryEnteredEmptyTakesTheInvoicesCustomer)
{
    // The fixture's customer has no address, so one is added to the stored row. Fetching the row
    // by its number before the update keeps its name and terms as they were.
    data::Table<data::ARCUST>& customers = program.session().access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = 7;
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
    customers.rec().Address = "12 Lake Drive";
    ASSERT_EQ(customers.update(), 0);
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", "7");
        showTab(form, "Ship To");
        std::string error;
        fw::NamedControl kinds;
        ASSERT_TRUE(fw::findNamedControl(form, "?ARIB:ShipToType", kinds, error)) << error;
        ASSERT_TRUE(fw::enterValue(kinds, "Customer", error)) << error;
        // Choosing the kind fills nothing yet. The number, name and address come when the customer
        // entry takes the focus, so this check has to stand before the select().
        EXPECT_EQ(text(form, "?ARIB:ShipToName"), "");
        form.select("?ARIB:ShipToCustomer");
        EXPECT_EQ(text(form, "?ARIB:ShipToCustomer"), "7");
        EXPECT_EQ(text(form, "?ARIB:ShipToName"), "Lakeview Clinic");
        EXPECT_EQ(text(form, "?ARIB:SHIPTOADDRESS1"), "12 Lake Drive");
        form.press("?Cancel");
    });
    openNew("InsertARInvB");
}

// One form's name list with the number entry beside it. Two ways lead to a party: `typedStart` in
// the number entry must give `firstNumber`, and `chosen` from the list must give `number`.
struct NameListCase {
    const char* procedure;
    const char* list;
    const char* entry;
    const char* firstName; // the list is in name order
    const char* chosen;
    const char* number;
    const char* typedStart; // the start of the first name, typed
    const char* firstNumber;
};

class WizardInvoiceNameListTest : public WizardInvoiceSheetTest,
                                  public ::testing::WithParamInterface<NameListCase> {};

TEST_P(WizardInvoiceNameListTest, ANameChosenInTheDropListGivesTheInvoiceItsNumber)
{
    const NameListCase& given = GetParam();
    // The added vendor and customer have the higher numbers but the earlier names: Aardvark Tools
    // is 13 and comes before Acme Lumber, 12. A list in number order would fail the check of its
    // first name.
    add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
        vendor.VendorID = 13;
        vendor.VendorName = "Aardvark Tools";
    });
    add<data::ARCUST>([](data::ARCUST::Record& customer) {
        customer.CUSTOMERID = 8;
        customer.CustomerName = "Harbor Clinic";
    });
    program.script.on(given.procedure, [&given](fw::WindowBase& form) {
        auto* names = form.control<QComboBox>(given.list);
        ASSERT_EQ(names->count(), 2);
        EXPECT_EQ(names->itemText(0).toStdString(), given.firstName);
        EXPECT_EQ(names->currentIndex(), -1); // no vendor or customer yet
        form.select(given.entry);
        // Letters in the number entry are looked up as the start of a name: "Aard" becomes vendor
        // 13, "Harb" customer 8.
        type(form, given.entry, given.typedStart);
        EXPECT_EQ(text(form, given.entry), given.firstNumber);
        EXPECT_EQ(QApplication::focusWidget(), names); // a name matched: on to the names
        std::string error;
        fw::NamedControl list;
        ASSERT_TRUE(fw::findNamedControl(form, given.list, list, error)) << error;
        ASSERT_TRUE(fw::enterValue(list, given.chosen, error)) << error;
        EXPECT_EQ(text(form, given.entry), given.number);
        // Customer 8, matched before, was stored without terms, so "Net 30" shows that the terms
        // were taken from customer 7, the one chosen last.
        if (std::string(given.procedure) == "InsertARInvB") {
            EXPECT_EQ(text(form, "?ARIB:TERMS"), "Net 30"); // the customer's terms
        }
        form.press("?Cancel");
    });
    openNew(given.procedure);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WizardInvoiceNameListTest,
    ::testing::Values(
        NameListCase{"InsertAPInvB", "?APV:VendorName", "?ENTEREDVENDOR", "Aardvark Tools", "Acme Lumber", "12", "Aard",
                     "13"},
        NameListCase{"InsertARInvB", "?ARC:CustomerName", "?ENTEREDCUSTOMER", "Harbor Clinic", "Lakeview Clinic", "7",
                     "Harb", "8"}),
    [](const ::testing::TestParamInfo<NameListCase>& param) { return std::string(param.param.procedure); });

// The vendor's name at its full width, then only the parts it has; no fax here.
TEST_F(WizardInvoiceSheetTest, TheVendorsMoreTellsItsAddressNumbersContactAndOurAccount)
{
    // The name has 11 characters and is filled with 39 blanks to 50. The bars part the lines, so
    // two in a row leave an empty one. The message is expected before the form opens, and 1 is the
    // button that answers it.
    program.messages().expect("Acme Lumber" + std::string(39, ' ') +
                                  "|4 Mill Road|Duluth, MN  55802||Phone: 218-555-0199|Contact: Dana Pike||Account: ACCT-778",
                              1);
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", "12");
        EXPECT_EQ(text(form, "?APV:Phone"), "218-555-0199");
        EXPECT_EQ(text(form, "?APV:Contact"), "Dana Pike");
        form.press("?VENDORINFO");
        form.press("?Cancel");
    });
    openNew("InsertAPInvB");
}

} // namespace
} // namespace corlane::cormisc
