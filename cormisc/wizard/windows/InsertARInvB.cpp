/*
 * Runs the form for one trade invoice: customer, header, line list, discount or retention, ship-to
 * and totals. A new invoice is stored before the form is shown and then edited as a change, so
 * that its lines have an InvoiceID to refer to; giving it up removes the invoice and its lines.
 * The handlers work on the session's shared record buffers, and readCustomer leaves the invoice's
 * customer in ARCUST's for the terms. readLines must follow a change to the lines, because it
 * rebuilds the list and the two sums from which tax and total are worked out.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/EnteredVendor.h"
#include "cormisc/wizard/InvoiceLineKeys.h"
#include "cormisc/wizard/InvoiceFormRules.h"
#include "cormisc/wizard/windows/ARInvoiceShipTo.h"
#include "cormisc/wizard/windows/WizardDateEntry.h"
#include "cormisc/wizard/windows/WizardFocusWatch.h"
#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "cormisc/wizard/windows/WizardInvoiceParts.h"
#include "cormisc/wizard/windows/WizardNameList.h"
#include "cormisc/wizard/windows/WizardPickers.h"
#include "framework/GenericForm.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTabWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The history key of the AR invoice form: Ctrl+' (734).
constexpr int InsertARInvBHistoryKey = 734;

// The tax rate is shown with three decimals, but the record can hold a finer one, worked back from
// a typed tax. The total is listed as a field so that it is displayed, though the form disables
// its entry.
fw::GenericFormConfig insertARInvBConfig()
{
    return {"InsertARInvB",
            &data::ARINVB::def(),
            {{"ARIB:TERMS", "Terms", "@s20"},
             {"ARIB:WORKORDER", "Work Order #", "@s8"},
             {"ARIB:InvoiceNo", "Invoice #", "@s15"},
             {"ARIB:PURCHASEORDERID", "Customer PO", "@s15"},
             {"ARIB:JobID", "Job ID", "@s10"},
             {"ARIB:INVOICEDATE", "Invoice Date", "@d2"},
             {"ARIB:DueDate", "Due Date", "@d2b"},
             {"ARIB:TaxRate1", "Tax Rate", "@n-8.3"},
             {"ARIB:Tax1", "Tax", "@n-15.2"},
             {"ARIB:FREIGHT", "Freight Charge", "@n-15.2"},
             {"ARIB:MISCCHARGE", "Misc Charges", "@n-15.2"},
             {"ARIB:DiscTerms", "Discount Terms", "@s20"},
             {"ARIB:DISCOUNTRATE", "Rate", "@n-8.2"},
             {"ARIB:DISCOUNT", "Amount", "@n-15.2"},
             {"ARIB:DISCOUNTEXPIRES", "Expires", "@d2b"},
             {"ARIB:RETENTIONRATE", "Retention Rate", "@n-8.2"},
             {"ARIB:Retention", "Retention", "@n-15.2"},
             {"ARIB:ShipToType", "Ship To", "", fw::FormFieldKind::DropList, {"Job", "Vendor", "Customer", "Other"}},
             {"ARIB:ShipToJob", "Ship To Job", "@s10"},
             {"ARIB:ShipToVendor", "Ship To Vendor", "@n_6"},
             {"ARIB:ShipToCustomer", "Ship To Customer", "@n_5"},
             {"ARIB:ShipToName", "Name", "@s50"},
             {"ARIB:SHIPTOADDRESS1", "Address", "@s30"},
             {"ARIB:SHIPTOADDRESS2", "Address 2", "@s30"},
             {"ARIB:ShipToCity", "City", "@s20"},
             {"ARIB:ShipToState", "State", "@s2"},
             {"ARIB:ShipToZip", "Zip", "@s10"},
             {"ARIB:Amount", "Total", "@n-15.2"}},
            {.insert = "Adding a Trade Invoice", .change = "Changing a Trade Invoice"}};
}

// One line of the invoice as its list shows it.
struct ARInvBLine {
    // The key by which openLine and reaccountLines fetch the stored line again; the list itself
    // holds no records.
    std::uint32_t detailId = 0;
    // Kept clipped, because reaccountLines compares it with a clipped account.
    std::string incomeAccount;
    std::string description;
};

// Builds a row of fixed columns: 31 characters of text, then 12 for the quantity and 15 each for
// price and amount. The columns line up only when the list uses a fixed-width font.
std::string arInvBLineText(const data::ARDETB::Record& line)
{
    std::string shown;
    if (line.TextFlag == 1) {
        const std::string text = clip(line.Text.str());
        // A text of up to 24 characters is shown whole. A longer one is cut to 21 and gets three
        // dots, which is 24 again, so with the 6 characters of the prefix the result stays within
        // 30.
        shown = "Text: " + (text.size() < 25 ? text : text.substr(0, 21) + "...");
    } else {
        shown = line.Description.str().substr(0, 30);
    }
    // Pads a short text so that the numbers start in the same column on each row, with at least
    // one blank after a 30-character description.
    shown.resize(31, ' ');
    shown += format(Decimal(line.Quantity), "@n-12.2") + format(Decimal(line.UnitPrice), "@n-15.2") +
             format(Decimal(line.Amount), "@n-15.2");
    return shown;
}

// The form's fields in its groups and on the tabs of its sheet.
std::vector<WizardFormPart> insertARInvBParts()
{
    // The flag is true for a part that becomes a page of the sheet and false for a group outside
    // it. The equates must match those given in buildControls and in the field list. Discount and
    // retention share one page, where showDiscountOrRetention hides one of the two sets.
    return {{false, "Customer Information", {"?ENTEREDCUSTOMER", "?ARC:CustomerName", "?MORE", "?ARIB:TERMS"}},
            {false,
             "Invoice Header Information",
             {"?ARIB:WORKORDER", "?ARIB:InvoiceNo", "?ARIB:PURCHASEORDERID", "?ARIB:JobID", "?ARIB:INVOICEDATE",
              "?ARIB:DueDate"}},
            {true, "&Line Item Detail", {"?BROWSE:2", "?INSERT"}},
            {true,
             "&Discount",
             {"?ARIB:DiscTerms", "?ARIB:DISCOUNTRATE", "?ARIB:DISCOUNT", "?ARIB:DISCOUNTEXPIRES", "?ARIB:RETENTIONRATE",
              "?ARIB:Retention"}},
            {true,
             "&Ship To",
             {"?ARIB:ShipToType", "?ARIB:ShipToJob", "?ARIB:ShipToVendor", "?ARIB:ShipToCustomer", "?ARIB:ShipToName",
              "?ARIB:SHIPTOADDRESS1", "?ARIB:SHIPTOADDRESS2", "?ARIB:ShipToCity", "?ARIB:ShipToState",
              "?ARIB:ShipToZip"}},
            {false,
             "Invoice Totals",
             {"?SUBTOTAL", "?ARIB:TaxRate1", "?ARIB:Tax1", "?ARIB:FREIGHT", "?ARIB:MISCCHARGE", "?ARIB:Amount"}}};
}

class InsertARInvBForm : public fw::GenericForm {
public:
    InsertARInvBForm(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
        : GenericForm(session, environment, insertARInvBConfig()), pickers_(pickers)
    {
        // Must come first: the handlers and helpers below look these controls up by their equates.
        buildControls();
        control("?ARIB:Amount")->setEnabled(false);
        setHelpPage("html/AR_Invoices.htm#ar_trade_invoice_screen");
        onAccepted("?ENTEREDCUSTOMER", [this] { takeEnteredCustomer(); });
        // A new invoice date moves both the due date and the discount's expiry, as both are
        // counted from it.
        onAccepted("?ARIB:INVOICEDATE", [this] {
            applyTerms();
            display();
        });
        onAccepted("?ARIB:JobID", [this] { takeJob(); });
        onAccepted("?ARIB:TaxRate1", [this] { taxFromRate(); });
        onAccepted("?ARIB:Tax1", [this] {
            // Reached through this, because session alone would name the constructor's parameter,
            // which is not captured and may be gone by the time the handler runs.
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            // A typed tax sets the rate that would give it. Without this the next taxFromRate
            // would put back the tax of the old rate.
            invoice.TaxRate1 = rateOf(Decimal(invoice.Tax1), taxable_).toDouble();
            refreshTotal();
        });
        onAccepted("?ARIB:FREIGHT", [this] { refreshTotal(); });
        onAccepted("?ARIB:MISCCHARGE", [this] { refreshTotal(); });
        onAccepted("?ARIB:DISCOUNTRATE", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            // Discount and retention are taken on the whole invoice amount, tax and freight
            // included, not on the subtotal.
            invoice.DISCOUNT = amountAtRate(Decimal::fromDouble(invoice.DISCOUNTRATE, 2), Decimal(invoice.Amount));
            display();
        });
        onAccepted("?ARIB:DISCOUNT", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            // The rate has to follow a typed discount, because refreshTotal works the discount out
            // again from the rate.
            invoice.DISCOUNTRATE = rateOf(Decimal(invoice.DISCOUNT), Decimal(invoice.Amount)).toDouble();
            display();
        });
        onAccepted("?INSERT", [this] { openLine(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { openLine(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { openLine(data::DeleteRecord); });
        onAccepted("?MORE", [this] { showMore(); });
        onAccepted("?ARC:CustomerName", [this] { takeChosenCustomer(); });
        onAccepted("?ARIB:RETENTIONRATE", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.Retention = amountAtRate(Decimal::fromDouble(invoice.RETENTIONRATE, 2), Decimal(invoice.Amount));
            display();
        });
        onAccepted("?ARIB:Retention", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.RETENTIONRATE = rateOf(Decimal(invoice.Retention), Decimal(invoice.Amount)).toDouble();
            display();
        });
        keepHistory();
        // The buttons must exist before keepDateEntries and the calls after it attach handlers to
        // them.
        addWizardLookupButtons(*this, {{"?ENTEREDCUSTOMER", "?CALLLOOKUP"},
                                       {"?ARIB:JobID", "?CALLLOOKUP:2"},
                                       {"?ARIB:ShipToJob", "?CALLLOOKUP:3"},
                                       {"?ARIB:ShipToVendor", "?CALLLOOKUP:4"},
                                       {"?ARIB:ShipToCustomer", "?CALLLOOKUP:5"},
                                       {"?ARIB:INVOICEDATE", "?CALENDAR"},
                                       {"?ARIB:DueDate", "?CALENDAR:2"},
                                       {"?ARIB:DISCOUNTEXPIRES", "?CALENDAR:3"}});
        keepDateEntries();
        onAccepted("?CALLLOOKUP", [this] { lookUpCustomer(); });
        onAccepted("?CALLLOOKUP:2", [this] { lookUpJob(); });
        shipTo_.connect();
        // The tax follows the rate and the taxable lines again whenever its entry takes the focus.
        taxFocus_ = std::make_unique<WizardFocusWatch>(*control("?ARIB:Tax1"), [this] {
            if (!closing())
                taxFromRate();
        });
        // Arranged last, when the controls that the parts name have all been made.
        sheet_ = arrangeWizardForm(*this, insertARInvBParts());
        addInvoiceLineInsertKey(*this);
        // Enter on the list depends on the highlighted line: its description decides which control
        // is pressed. The row is checked against lines_ because currentRow is -1 when nothing is
        // highlighted.
        addInvoiceLineListKey(*this, Qt::Key_Return, [this] {
            const int row = control<QListWidget>("?BROWSE:2")->currentRow();
            const bool chosen = row >= 0 && row < static_cast<int>(lines_.size());
            return std::string(EnterOnInvoiceLinesPresses(chosen ? lines_[static_cast<std::size_t>(row)].description : ""));
        });
        onNewSelection("?SHEET", [this] { takeTab(); });
    }

protected:
    fw::Level init() override
    {
        // The tables are opened before anything else, since startNewInvoice and the handlers read
        // and fetch from them without opening them again. A failure ends the form before an
        // invoice has been stored.
        flags_ = {};
        for (const data::TableDef* table : {&data::ARDETB::def(), &data::ARCUST::def(), &data::GLMASTER::def(),
                                            &data::JCHEADER::def(), &data::SYSTEMS::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify; // the manager told the user
        // Must run before the base init: it stores the invoice and turns the request into a
        // change, which is what the base form then finds.
        if (session().thread().GLOBALREQUEST == data::InsertRecord && !startNewInvoice())
            return fw::Level::Notify;
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        // Filled before the customer is read, because filling runs through the ARCUST table and
        // would leave another customer in its buffer.
        fillCustomerNames();
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        if (!newInvoice_) {
            // A new invoice has no customer yet, so its entry stays empty and nothing is read.
            control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(invoice.CustomerID));
            readCustomer(invoice.CustomerID);
        }
        // Also sets the subtotal, the taxable sum and the total, so an invoice opened for change
        // shows figures that agree with its stored lines.
        readLines();
        shipTo_.showEntry();
        // A stored retention is shown in place of the discount (a job's invoice only, once the
        // tab is shown).
        discountOrRetention_ = Decimal(invoice.Retention) > Decimal() ? 'R' : 'D';
        showDiscountOrRetention(discountOrRetention_ == 'R');
        // When the request is neither to add nor to change, the lines can be looked at but not
        // touched.
        if (request() != data::InsertRecord && request() != data::ChangeRecord)
            for (const char* equate : {"?INSERT", "?CHANGE", "?DELETE"})
                control(equate)->setEnabled(false);
        return fw::Level::Benign;
    }

    bool validate() override
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // Taken afresh from the sums and the charges, so the zero check below and the stored
        // invoice use the current figures.
        invoice.Amount = invoiceTotal();
        if (invoice.CustomerID == 0) {
            control("?ENTEREDCUSTOMER")->setFocus();
            return false;
        }
        // Only a zero total is refused; a negative one passes. The list sits on a page of the
        // sheet, so the focus goes to it through the wizard's helper.
        if (Decimal(invoice.Amount).isZero()) {
            focusWizardControl(*this, "?BROWSE:2");
            return false;
        }
        // 1 for an invoice with a job, 0 for one without.
        invoice.PrintFlag = clip(invoice.JobID.str()).empty() ? 0 : 1;
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        return true;
    }

    // A new invoice given up takes its lines with it, all or nothing.
    fw::Level takeCancelled() override
    {
        // Done before the base form cancels, while the record buffer still holds the id of the
        // invoice to remove. An invoice that existed before the form was opened is kept.
        if (newInvoice_)
            removeNewInvoice();
        return GenericForm::takeCancelled();
    }

private:
    void buildControls()
    {
        // The controls are children of the window, which deletes them, so none is kept in a
        // member. Rows are inserted by position: customer at 0, name at 1, and More at 2 pushes
        // the configured fields down. The subtotal goes just above the last row.
        QDialog& frame = window();
        auto* layout = static_cast<QFormLayout*>(frame.layout());
        auto* customer = new QLineEdit(&frame);
        setEquate(*customer, "?ENTEREDCUSTOMER");
        layout->insertRow(0, QStringLiteral("Customer # (or name)"), customer);
        auto* name = new QComboBox(&frame);
        setEquate(*name, "?ARC:CustomerName");
        layout->insertRow(1, QString(), name);
        auto* subtotal = new QLabel(&frame);
        setEquate(*subtotal, "?SUBTOTAL");
        layout->insertRow(layout->rowCount() - 1, QStringLiteral("Subtotal"), subtotal);
        auto* more = new QPushButton(QStringLiteral("&More..."), &frame);
        setEquate(*more, "?MORE");
        layout->insertRow(2, QString(), more);
        addInvoiceLineList(frame, *layout);
    }

    // The history key recalls the last saved invoice's fields; the typed entries offer again
    // what was typed in them before.
    void keepHistory()
    {
        // The total is left out of the history because it is always computed. The type-ahead list
        // holds plain text entries only, as each is fetched as a QLineEdit; the ship-to type is a
        // drop list and cannot be among them.
        setHistoryKey(InsertARInvBHistoryKey);
        for (const char* field : {"ARIB:TERMS", "ARIB:WORKORDER", "ARIB:InvoiceNo", "ARIB:PURCHASEORDERID", "ARIB:JobID",
                                  "ARIB:INVOICEDATE", "ARIB:DueDate", "ARIB:DiscTerms", "ARIB:DISCOUNTRATE",
                                  "ARIB:RETENTIONRATE", "ARIB:DISCOUNT", "ARIB:DISCOUNTEXPIRES", "ARIB:Retention",
                                  "ARIB:ShipToType", "ARIB:ShipToJob", "ARIB:ShipToVendor", "ARIB:ShipToCustomer",
                                  "ARIB:ShipToName", "ARIB:SHIPTOADDRESS1", "ARIB:SHIPTOADDRESS2", "ARIB:ShipToCity",
                                  "ARIB:ShipToState", "ARIB:ShipToZip", "ARIB:TaxRate1", "ARIB:Tax1", "ARIB:FREIGHT",
                                  "ARIB:MISCCHARGE"})
            addHistoryField(field);
        for (const char* equate :
             {"?ARIB:DiscTerms", "?ARIB:InvoiceNo", "?ARIB:JobID", "?ARIB:PURCHASEORDERID", "?ARIB:SHIPTOADDRESS1",
              "?ARIB:SHIPTOADDRESS2", "?ARIB:ShipToCity", "?ARIB:ShipToCustomer", "?ARIB:ShipToJob", "?ARIB:ShipToName",
              "?ARIB:ShipToState", "?ARIB:ShipToVendor", "?ARIB:ShipToZip", "?ARIB:TERMS", "?ARIB:WORKORDER",
              "?ENTEREDCUSTOMER"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(equate), "InsertARInvB"));
    }

    // "More...": the customer's address and numbers.
    void showMore()
    {
        // The text comes from ARCUST's buffer, which holds the invoice's customer only after
        // readCustomer has succeeded.
        if (!haveCustomer_)
            return;
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        std::string text = customer.CustomerName.padded().substr(0, 50) + "|" + customer.Address.padded().substr(0, 50);
        // The second address line is added only when it is filled, so that no empty part appears
        // in the message.
        if (!clip(customer.Address2.str()).empty())
            text += "|" + clip(customer.Address2.str());
        text += "|" + clip(customer.City.str()) + ", " + customer.State.str() + "  " + clip(customer.Zip.str()) +
                "||Phone: " + clip(customer.Phone.str()) + "|Fax: " + clip(customer.Fax.str());
        Message message;
        message.caption = "Additional Customer Information";
        message.text = text;
        session().context().messages().ask(message);
    }

    // ---- lookup buttons ------------------------------------------------------------------------

    void lookUpCustomer()
    {
        // The picker leaves its choice in ARCUST's buffer. Putting the number in the entry and
        // taking it as if typed gives a picked customer the same terms, rates and dates as a typed
        // one.
        if (!pickWizardRecord(*this, pickers_, "BROWSEARCUST"))
            return;
        control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(session().rec<data::ARCUST>().CUSTOMERID));
        takeEnteredCustomer();
    }

    // The job lookup button gives the invoice the job and its income account as JobAccount; the
    // lines keep theirs.
    void lookUpJob()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // The picker starts with the invoice's present job in the JCHEADER buffer. When nothing is
        // picked, the invoice keeps that job and it is still checked below.
        session().access<data::JCHEADER>().clear();
        session().rec<data::JCHEADER>().JobID = invoice.JobID.str();
        if (pickWizardRecord(*this, pickers_, "BROWSEJCHEADER"))
            invoice.JobID = session().rec<data::JCHEADER>().JobID.str();
        // The account is read from JCHEADER's buffer right after this call, so the check has to
        // leave the job's record there.
        if (wizardJobExists(session(), invoice.JobID.str())) {
            invoice.JobAccount = session().rec<data::JCHEADER>().IncomeControl.str();
            // The cost code becomes a run of zeros as long as COSTCODELEN says: a length of 6
            // gives 000000.
            invoice.CostCode = std::string(session().globals().COSTCODELEN, '0');
        }
        display();
    }

    // The discount tab brought to the front shows the discount, or, for a job's invoice with a
    // retention, the retention; the one shown takes its amount from its rate when it has none.
    void takeTab()
    {
        // Selecting another page does nothing. The discount page is recognised as the one that
        // holds the discount rate.
        if (sheet_ == nullptr || sheet_->currentWidget() != wizardTabOf(*this, "?ARIB:DISCOUNTRATE"))
            return;
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // Retention belongs to jobs, so without one the page turns to the discount. It stays there
        // while the form is open, since only init chooses the retention.
        if (clip(invoice.JobID.str()).empty())
            discountOrRetention_ = 'D';
        showDiscountOrRetention(discountOrRetention_ == 'R');
        const Decimal total(invoice.Amount);
        // Only a zero amount is filled in, so an amount already typed or stored is not replaced
        // when the page is shown again.
        if (discountOrRetention_ == 'R' && Decimal(invoice.Retention).isZero())
            invoice.Retention = amountAtRate(Decimal::fromDouble(invoice.RETENTIONRATE, 2), total);
        if (discountOrRetention_ == 'D' && Decimal(invoice.DISCOUNT).isZero())
            invoice.DISCOUNT = amountAtRate(Decimal::fromDouble(invoice.DISCOUNTRATE, 2), total);
        display();
    }

    // The discount tab shows the discount, or the retention in its place.
    void showDiscountOrRetention(bool retention)
    {
        // The two loops take opposite values, so one set is visible at a time and both can share
        // the page.
        for (const char* equate : {"?ARIB:DiscTerms", "?ARIB:DISCOUNTRATE", "?ARIB:DISCOUNT", "?ARIB:DISCOUNTEXPIRES"})
            shipTo_.showField(equate, !retention);
        for (const char* equate : {"?ARIB:RETENTIONRATE", "?ARIB:Retention"})
            shipTo_.showField(equate, retention);
    }

    // The new invoice is stored at once, so that its lines refer to an id no other station
    // can take; OK then stores its final values.
    bool startNewInvoice()
    {
        // The method gives the header its first values, takes the next id and inserts the record.
        // It returns false when the table does not open or the record cannot be stored, and init
        // then ends the form.
        data::TableManager& invoices = session().manager(data::ARINVB::def());
        if (invoices.open() != 0)
            return false;
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // The accounts come from the SYSTEMS record as it stands in the session's buffer; it is
        // not fetched here.
        const data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        invoice.PrintFlag = 0;
        invoice.BatchNo = "99";
        invoice.INVOICEDATE = session().context().today();
        invoice.DISCOUNTEXPIRES = session().context().today();
        invoice.IncomeAccount = setup.SalesIncome.str();
        invoice.CashAccount = setup.ARCash.str();
        // The id must be primed before the insert. When priming fails, the insert is not tried.
        if (invoices.primeAutoInc() != 0 || invoices.insert() != 0)
            return false; // the manager told the user
        // Set only after the insert has succeeded, so that cancelling cannot remove an invoice
        // this form did not store.
        newInvoice_ = true;
        // The record now exists, so accepting the form must update it and not insert it a second
        // time. The change title is replaced so that the user still reads that an invoice is being
        // added.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        setTitles({.change = "Adding a Trade Invoice"});
        return true;
    }

    void removeNewInvoice()
    {
        // Copied out of the record first, because the removal works on the same table and may move
        // its buffer.
        const std::uint32_t id = session().rec<data::ARINVB>().InvoiceID;
        removeInvoiceWithLines<data::ARINVB, data::ARDETB>(
            session(), "Update the ARInvoice File",
            &data::ARINVB::Record::InvoiceID, data::ARINVB::KeyInvoiceID, id,
            {" Deleting ARInvB", " Deleting ARDetB"});
    }

    // ---- customer ------------------------------------------------------------------------------

    void takeEnteredCustomer()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // An entry read as a number is looked up by id, and other text by the start of the name.
        // If neither finds a customer, the picker opens; if nothing is picked there, the invoice
        // is left with customer 0 and the focus returns to the entry.
        const EnteredVendor typed = readEnteredVendor(control<QLineEdit>("?ENTEREDCUSTOMER")->text().toStdString());
        std::optional<std::uint32_t> found;
        if (typed.byNumber)
            found = typed.number;
        else
            found = CustomerByNameStart(session(), typed.name);
        // Customer 0 is no customer; any other number or name that matches none is looked up.
        const bool none = typed.byNumber && typed.number == 0;
        // The order of the tests matters: found is read only when it holds a value, and
        // readCustomer runs only for an id other than 0.
        bool known = !none && found && *found != 0 && readCustomer(*found);
        // Noted before the picker can run, so a customer chosen there does not send the focus to
        // the name list.
        const bool matchedByName = known && !typed.byNumber;
        if (!known && !none && pickWizardRecord(*this, pickers_, "BROWSEARCUST")) {
            found = static_cast<std::uint32_t>(session().rec<data::ARCUST>().CUSTOMERID);
            // The picked customer is read again by its id, which also sets haveCustomer_ and the
            // choice in the name list.
            known = readCustomer(*found);
        }
        if (!known) {
            // Customer 0 makes validate refuse the invoice until a customer is given.
            invoice.CustomerID = 0;
            control("?ENTEREDCUSTOMER")->setFocus();
            return;
        }
        invoice.CustomerID = *found;
        // A typed name is replaced by the number it led to, so taking the entry again finds the
        // same customer.
        control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(invoice.CustomerID));
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        invoice.TERMS = customer.DueTerms.str();
        invoice.DiscTerms = customer.DiscountTerms.str();
        invoice.DISCOUNTRATE = Decimal(customer.DiscountRate).toDouble();
        // The customer's tax rates only where the invoice has none yet.
        if (invoice.TaxRate1 == 0)
            invoice.TaxRate1 = customer.TaxRate1;
        // A rate of 0 counts as none. The tax amount does not change here; it follows the rate
        // when the tax entry takes the focus.
        if (invoice.TaxRate2 == 0)
            invoice.TaxRate2 = customer.TaxRate2;
        // Needs the customer that readCustomer left in the buffer. refreshTotal comes after the
        // discount rate is set, because it computes the discount from it, and it ends with the
        // display of all that was changed.
        applyTerms();
        refreshTotal();
        // A name that matched goes on to the names, where another can be chosen.
        if (matchedByName)
            control("?ARC:CustomerName")->setFocus();
    }

    // Fetches the customer by id and brings haveCustomer_ and the name list into line with the
    // result. On success ARCUST's buffer holds the customer, which the terms, showMore and the
    // callers rely on; on failure the list gets choice 0.
    bool readCustomer(std::uint32_t id)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = id;
        haveCustomer_ = customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
        showCustomerChoice(haveCustomer_ ? id : 0);
        return haveCustomer_;
    }

    // The customer's name chosen in the drop list; a customer added since the list was filled is
    // found by filling it again.
    void showCustomerChoice(std::uint32_t id)
    {
        auto* names = control<QComboBox>("?ARC:CustomerName");
        showWizardNameChoice(*names, id);
        // An index below 0 means the list has no such customer. The list is filled again once, and
        // if the customer is still not in it, no name is chosen.
        if (id != 0 && names->currentIndex() < 0) {
            // Filling the list moves ARCUST's buffer, so the customer just read is kept aside and
            // put back for the callers that use it next.
            const data::ARCUST::Record kept = session().rec<data::ARCUST>();
            fillCustomerNames();
            session().rec<data::ARCUST>() = kept;
            showWizardNameChoice(*names, id);
        }
    }

    void fillCustomerNames()
    {
        // Reads the customers by their name key, so the list is in name order, and ties each name
        // to its customer number.
        fillWizardNameList<data::ARCUST>(session(), *control<QComboBox>("?ARC:CustomerName"),
                                         data::ARCUST::KeyCustomerName, &data::ARCUST::Record::CUSTOMERID,
                                         &data::ARCUST::Record::CustomerName);
    }

    // A name chosen in the drop list gives the invoice that customer and its terms.
    void takeChosenCustomer()
    {
        const auto id = static_cast<std::uint32_t>(wizardNameChoice(*control<QComboBox>("?ARC:CustomerName")));
        // An id of 0 means that no name is chosen, and the invoice then keeps its customer.
        // readCustomer must succeed before the terms are read from the buffer.
        if (id == 0 || !readCustomer(id))
            return;
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        invoice.CustomerID = id;
        invoice.TERMS = session().rec<data::ARCUST>().DueTerms.str();
        control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(id));
        display();
    }

    // The due date and the discount's expiry from the customer's terms.
    void applyTerms()
    {
        applyDueTerms();
        applyDiscountExpiry();
    }

    void applyDueTerms()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // A date of 0 is no date to count from. Without it, or without a customer, the due date
        // stays as it is.
        if (!haveCustomer_ || invoice.INVOICEDATE == 0)
            return;
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        invoice.DueDate = termsDate(invoice.INVOICEDATE, clip(customer.DueType.str()), customer.DueDays);
    }

    void applyDiscountExpiry()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        if (!haveCustomer_ || invoice.INVOICEDATE == 0)
            return;
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        const std::string type = clip(customer.DiscountType.str());
        // Other discount types have no date worked out, so the expiry keeps what it had, such as
        // today's date on a new invoice.
        if (type == "N" || type == "D")
            invoice.DISCOUNTEXPIRES = termsDate(invoice.INVOICEDATE, type, customer.DiscountDays);
    }

    // The date keys and calendars of the three dates; an empty invoice date becomes today as it
    // takes the focus (and the discount's expiry follows), an empty due date comes from the
    // customer's terms.
    void keepDateEntries()
    {
        // Each row ties a date entry to its picture and its calendar button. The pictures must be
        // the ones in the field list, since the same entry is read and written through them.
        for (const auto& [entry, picture, button] : {std::tuple{"?ARIB:INVOICEDATE", "@d2", "?CALENDAR"},
                                                     std::tuple{"?ARIB:DueDate", "@d2b", "?CALENDAR:2"},
                                                     std::tuple{"?ARIB:DISCOUNTEXPIRES", "@d2b", "?CALENDAR:3"}}) {
            dateKeys_.push_back(wizardDateKeys(*this, entry, picture, button));
            // The names are copied into the handler because the bindings belong to the loop and
            // the handler runs later; they point at string literals, which stay valid.
            onAccepted(button, [this, entry = entry, picture = picture] { pickWizardDate(*this, entry, picture); });
        }
        dateWatches_.push_back(std::make_unique<WizardFocusWatch>(*control("?ARIB:INVOICEDATE"), [this] {
            // Focus can move while the window closes, and the record must not change then. An
            // entry that already has a date is left alone.
            if (closing() || wizardEntryDate(*this, "?ARIB:INVOICEDATE", "@d2") != 0)
                return;
            session().rec<data::ARINVB>().INVOICEDATE = session().context().today();
            // Only the expiry follows here; the due date is filled by its own watch when its entry
            // takes the focus.
            applyDiscountExpiry();
            display();
        }));
        dateWatches_.push_back(std::make_unique<WizardFocusWatch>(*control("?ARIB:DueDate"), [this] {
            if (closing() || wizardEntryDate(*this, "?ARIB:DueDate", "@d2b") != 0)
                return;
            applyDueTerms();
            display();
        }));
    }

    // ---- job -----------------------------------------------------------------------------------

    // The invoice's job gives it and its lines the job's income account.
    void takeJob()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // Without a result the invoice's job is left unchanged, and the display puts it back over
        // what was typed.
        const std::optional<std::string> job =
            searchWizardJob(*this, pickers_, *control<QLineEdit>("?ARIB:JobID"), invoice.JobID.str());
        if (!job) {
            display();
            return;
        }
        invoice.JobID = *job;
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = invoice.JobID.str();
        // An empty job is accepted as well, but then the accounts and the cost code stay as they
        // were.
        if (!clip(invoice.JobID.str()).empty() && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0) {
            // Set before reaccountLines, which takes the account from the invoice. New lines get
            // it too, because the line form primes IncomeAccount from the invoice.
            invoice.IncomeAccount = jobs.rec().IncomeControl.str();
            invoice.CostCode = std::string(10, '0');
            reaccountLines();
        }
        display();
    }

    void reaccountLines()
    {
        // Gives the invoice's lines its income account in one transaction. Only IncomeAccount is
        // written; the line's own GLAccount stays. When the transaction cannot begin, no line is
        // touched.
        const std::string account = clip(session().rec<data::ARINVB>().IncomeAccount.str());
        UtilityTransaction transaction(session(), "Update the ARInvoice File");
        if (!transaction.begin({&data::ARDETB::def()}))
            return;
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        // Walks the list that readLines built and fetches by id, so saving a line cannot disturb
        // the walk.
        for (const ARInvBLine& line : lines_) {
            if (line.incomeAccount == account)
                continue;
            lines.clear();
            lines.rec().DetailID = line.detailId;
            // A line that can no longer be fetched is passed over and does not stop the others.
            if (lines.tryFetch(data::ARDETB::KeyDetailID) != 0)
                continue;
            lines.rec().IncomeAccount = account;
            if (lines.tryUpdate() != 0) {
                transaction.reportFailure(" Saving ARDetB");
                // Leaves without a commit, and lines_ keeps the old accounts.
                return;
            }
        }
        // Read again only after the commit, so that lines_ holds the accounts that were really
        // stored.
        if (transaction.commit())
            readLines();
    }

    // ---- lines and totals ----------------------------------------------------------------------

    void readLines()
    {
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        auto* list = control<QListWidget>("?BROWSE:2");
        // Remembered before the list is cleared, so that the highlight can return to the same row.
        const int current = list->currentRow();
        list->clear();
        lines_.clear();
        subtotal_ = Decimal();
        taxable_ = Decimal();
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        lines.clear();
        lines.rec().InvoiceID = invoice.InvoiceID;
        // The prefix of one key part limits the reading to lines with this InvoiceID, which is why
        // it is put in the cleared record first.
        if (lines.setPrefix(data::ARDETB::KeyInvoiceID, 1) == 0)
            while (lines.tryNext() == 0) {
                const data::ARDETB::Record& line = lines.rec();
                // lines_ and the list grow together, so a row number in the list is also the index
                // of its line; openLine depends on that.
                lines_.push_back({static_cast<std::uint32_t>(line.DetailID), clip(line.IncomeAccount.str()),
                                  line.Description.str()});
                subtotal_ += Decimal(line.Amount);
                // A taxable line of 100.00 and an untaxed one of 50.00 give a subtotal of 150.00
                // and a taxable sum of 100.00.
                if (line.TAXABLE == 1)
                    taxable_ += Decimal(line.Amount);
                list->addItem(QString::fromStdString(arInvBLineText(line)));
            }
        // If the row no longer exists, the first is taken: with row 2 of three deleted, two rows
        // remain and the highlight goes to row 0.
        if (!lines_.empty())
            list->setCurrentRow(current >= 0 && current < list->count() ? current : 0);
        refreshTotal();
    }

    // The tax at the invoice's rate of its taxable lines. The rate is taken as stored, so that a
    // rate worked out from a typed tax gives that tax back.
    void taxFromRate()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // The tax is taken on taxable_ as readLines last left it, not on the subtotal.
        invoice.Tax1 = amountAtRate(Decimal::fromDouble(invoice.TaxRate1, TaxRatePlaces), taxable_);
        refreshTotal();
    }

    Decimal invoiceTotal()
    {
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // For example, 150.00 of lines with 8.00 tax and 12.00 freight makes 170.00. Tax2 counts
        // although the form has no entry for it, while discount and retention are not taken off.
        return subtotal_ + Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.FREIGHT) +
               Decimal(invoice.MISCCHARGE);
    }

    void refreshTotal()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        // The amount comes first because the discount is taken from it. The tax is used as it
        // stands; a caller that needs it worked out anew goes through taxFromRate.
        invoice.Amount = invoiceTotal();
        invoice.DISCOUNT = amountAtRate(Decimal::fromDouble(invoice.DISCOUNTRATE, 2), Decimal(invoice.Amount));
        control<QLabel>("?SUBTOTAL")->setText(QString::fromStdString(format(subtotal_, "@n-15.2")).trimmed());
        display();
    }

    // Add opens the line form for one new line; Change and Delete the highlighted one.
    void openLine(std::uint8_t request)
    {
        // The line form gets its record through ARDETB's buffer, so the buffer is prepared here
        // before the form opens: cleared except for the invoice's id for a new line, or fetched by
        // key for a stored one.
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        if (request == data::InsertRecord) {
            flags_.continueLineEntry = true;
            lines.clear();
            lines.rec().InvoiceID = session().rec<data::ARINVB>().InvoiceID;
        } else {
            const int row = control<QListWidget>("?BROWSE:2")->currentRow();
            if (row < 0 || row >= static_cast<int>(lines_.size()))
                return;
            lines.clear();
            lines.rec().DetailID = lines_[static_cast<std::size_t>(row)].detailId;
            // Fetched afresh, so the form works on the line as stored now; a line that is gone
            // opens nothing.
            if (lines.tryFetch(data::ARDETB::KeyDetailID) != 0)
                return;
        }
        // Set after the early returns, so that no request is left behind when no form opens. The
        // line form reads it in its init.
        session().thread().GLOBALREQUEST = request;
        InsertARDetB(session(), environment(), flags_);
        // Run after a cancelled line as well, which brings the list and the sums back to what is
        // stored.
        readLines();
    }

    // A tax of 20.00 on 300.00 gives a rate whose decimals never end. At two places it would no
    // longer give 20.00 back; nine keep it close enough.
    static constexpr int TaxRatePlaces = 9;

    // One object for all line forms opened from here; each gets it by reference.
    InvoiceLineFlags flags_;
    // Not owned. It must stay declared before shipTo_, whose initializer uses it, as members are
    // initialized in the order they are declared.
    const fw::ProcedureRegistry* pickers_ = nullptr;
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
    std::unique_ptr<WizardFocusWatch> taxFocus_;
    std::vector<std::unique_ptr<DateFieldKeys>> dateKeys_;
    std::vector<std::unique_ptr<WizardFocusWatch>> dateWatches_;
    // Belongs to the window, not to this class. It is null until the form has been arranged.
    QTabWidget* sheet_ = nullptr;
    // D for discount, R for retention: the set of fields that the discount page shows.
    char discountOrRetention_ = 'D';
    // The callback reads the invoice's customer again, which gives the ship-to part a way to put
    // ARCUST's buffer back on it.
    ARInvoiceShipTo shipTo_{*this, pickers_, [this] { readCustomer(session().rec<data::ARINVB>().CustomerID); }};
    // The lines and both sums below are copies of what is stored, rebuilt together by readLines
    // and not changed elsewhere.
    std::vector<ARInvBLine> lines_;
    Decimal subtotal_;
    Decimal taxable_;
    // True only when this form stored the invoice itself, which is what allows a cancel to delete
    // it.
    bool newInvoice_ = false;
    // The result of the last readCustomer; the terms and the customer details are used only while
    // it is true.
    bool haveCustomer_ = false;
};

} // namespace

// The caller sets GLOBALREQUEST first and, for an invoice that already exists, leaves its record
// in ARINVB's buffer. The pickers must outlive the call.
void InsertARInvB(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
{
    InsertARInvBForm form(session, environment, pickers);
    form.run();
}

} // namespace corlane::cormisc
