/*
 * Runs the entry form for one trade invoice and its detail lines. The header lives in the
 * session's APINVB record buffer, which the form's entries show and the handlers change. A new
 * invoice is inserted before the form opens, so its lines can point to it, and cancelling removes
 * both again. Lines are edited in a separate line form and then read back by readLines, which sums
 * them into the header's distributed amount and tax. The discount follows from those sums and a
 * rate, so lines have to be read before the rate or the discount is worked out. Vendor handlers
 * rely on the APVENDOR buffer still holding the vendor that readVendor fetched last.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/EnteredVendor.h"
#include "cormisc/wizard/InvoiceLineKeys.h"
#include "cormisc/wizard/InvoiceFormRules.h"
#include "cormisc/wizard/windows/WizardDateEntry.h"
#include "cormisc/wizard/windows/WizardFocusWatch.h"
#include "cormisc/wizard/windows/WizardFormSheet.h"
#include "cormisc/wizard/windows/WizardInvoiceParts.h"
#include "cormisc/wizard/windows/WizardNameList.h"
#include "cormisc/wizard/windows/WizardPickers.h"
#include "cormisc/wizard/InvoiceJobCheck.h"
#include "framework/GenericForm.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The history key of the wizard's AP forms: Ctrl+` (704).
constexpr int InsertAPInvBHistoryKey = 704;

// The field names become control names with a leading "?", which is how the rest of the form finds
// them. The pictures of the three dates are repeated in keepDateEntries, where the typed text is
// read back with them, so a picture changed here has to be changed there too.
fw::GenericFormConfig insertAPInvBConfig()
{
    return {"InsertAPInvB",
            &data::APINVB::def(),
            {{"APIB:PurchaseOrderID", "PO Number", "@s15"},
             {"APIB:InvoiceNo", "Inv. Number", "@s30"},
             {"APIB:JobID", "Default Job", "@s10"},
             {"APIB:INVOICEDATE", "Invoice Date", "@d2"},
             {"APIB:DueDate", "Due Date", "@d2b"},
             {"APIB:Description", "Description", "@s50"},
             {"APIB:NonDiscountable", "Non-Discountable Amount", "@n-15.2"},
             {"APIB:DISCOUNT", "Amount", "@n-15.2"},
             {"APIB:DISCOUNTEXPIRES", "Expires", "@d2b"},
             {"APIB:Tax", "Tax", "@n-15.2"},
             {"APIB:ApprovedAmount", "Distributed", "@n-15.2"},
             {"APIB:NotApproved", "Disputed", "@n-15.2"}},
            {.insert = "Adding a Trade Invoice", .change = "Changing a Trade Invoice"}};
}

// One line of the invoice as its list shows it.
struct APInvBLine {
    // What spreadTax and changeLine need of a line without reading the table again: the key to
    // fetch it, its amount before tax and whether it is taxable.
    std::uint32_t detailId = 0;
    Decimal amount;
    bool taxable = false;
};

// A type other than "G/L Account" or "Job" is shown as equipment, an empty one included.
std::string apInvBLineText(const data::APDETB::Record& line)
{
    const std::string type = clip(line.DetailType.str());
    std::string shown;
    if (type == "G/L Account")
        shown = "Account: " + clip(line.ControlAccount.str());
    else if (type == "Job")
        shown = "Job: " + clip(line.JobID.str()) + " " + clip(line.CostCode.str());
    else
        shown = "Equipment: " + clip(line.EquipmentID.str()) + " " + clip(line.CostCategory.str());
    // The description is padded or cut to exactly 26 characters, so the three figures start at the
    // same column in each row. A job and cost code that together run longer lose their end here,
    // in the list text alone.
    shown.resize(26, ' ');
    for (const Decimal& figure : {Decimal(line.Amount), Decimal(line.TaxAmount), Decimal(line.TotalAmount)})
        shown += format(figure, "@n-15.2");
    return shown;
}

// The form's fields in its groups and on the tabs of its sheet.
std::vector<WizardFormPart> insertAPInvBParts()
{
    // The names have to match controls that exist by the time the constructor arranges the form:
    // the configured fields, and those that buildControls adds, such as "?DISCOUNTRATE" and
    // "?INVOICETOTAL".
    return {{false,
             "Vendor Information",
             {"?ENTEREDVENDOR", "?APV:VendorName", "?VENDORINFO", "?APV:Phone", "?APV:Fax", "?APV:Contact"}},
            {false,
             "Invoice Header Information",
             {"?APIB:PurchaseOrderID", "?APIB:InvoiceNo", "?APIB:JobID", "?APIB:INVOICEDATE", "?APIB:DueDate",
              "?APIB:Description"}},
            {true, "&Line Item Detail", {"?BROWSE:2", "?INSERT"}},
            {true, "Di&scount ", {"?APIB:NonDiscountable", "?DISCOUNTRATE", "?APIB:DISCOUNT", "?APIB:DISCOUNTEXPIRES"}},
            {false,
             "Invoice Totals",
             {"?APIB:Tax", "?APIB:ApprovedAmount", "?APIB:NotApproved", "?INVOICETOTAL", "?TOTALDISCOUNT"}}};
}

class InsertAPInvBForm : public fw::GenericForm {
public:
    // Order matters here: buildControls comes first because the later steps look controls up by
    // name, and arrangeWizardForm comes after the lookup and calendar buttons have been added. No
    // data is read yet; that waits for init.
    InsertAPInvBForm(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
        : GenericForm(session, environment, insertAPInvBConfig()), pickers_(pickers)
    {
        buildControls();
        // The distributed amount is the sum of the lines, set by readLines, so it is shown but
        // cannot be typed.
        control("?APIB:ApprovedAmount")->setEnabled(false);
        setHelpPage("html/SU_New_Company_Wizard.htm#su_ncsw_insert_or_change_an_accounts_payable_trade_invoice_defined");
        onAccepted("?ENTEREDVENDOR", [this] { takeEnteredVendor(); });
        // A new invoice date recomputes the due date even if one was already set, because both
        // terms count from the invoice date.
        onAccepted("?APIB:INVOICEDATE", [this] {
            applyDueTerms(true);
            applyDiscountExpiry();
            display();
        });
        onAccepted("?APIB:JobID", [this] { takeJob(); });
        onAccepted("?APIB:InvoiceNo", [this] { checkDuplicateInvoice(); });
        onAccepted("?APIB:Tax", [this] { spreadTax(); });
        onAccepted("?APIB:NonDiscountable", [this] { discountFromRate(); });
        // The rate is not a field of the invoice record, so its text is converted here by hand
        // with the same picture that showFigures writes it with.
        onAccepted("?DISCOUNTRATE", [this] {
            rate_ = deformat(control<QLineEdit>("?DISCOUNTRATE")->text().toStdString(), "@n-7.2");
            discountFromRate();
            applyDiscountExpiry();
            display();
        });
        // The reverse of the rate entry: a typed discount amount is kept and the rate is worked
        // back from it. Calling discountFromRate here would replace the typed amount with one
        // computed from the rate.
        onAccepted("?APIB:DISCOUNT", [this] {
            // The constructor's parameter named session hides the member function inside this
            // lambda, hence the explicit this->.
            const data::APINVB::Record& invoice = this->session().rec<data::APINVB>();
            rate_ = rateOf(Decimal(invoice.DISCOUNT), discountBase());
            applyDiscountExpiry();
            showFigures();
        });
        onAccepted("?INSERT", [this] { addLines(); });
        onAccepted("?VENDORINFO", [this] { showVendorInfo(); });
        onAccepted("?APV:VendorName", [this] { takeChosenVendor(); });
        onAccepted("?CHANGE", [this] { changeLine(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { changeLine(data::DeleteRecord); });
        keepHistory();
        addWizardLookupButtons(*this, {{"?ENTEREDVENDOR", "?CALLLOOKUP"},
                                       {"?APIB:JobID", "?CALLLOOKUP:2"},
                                       {"?APIB:INVOICEDATE", "?CALENDAR"},
                                       {"?APIB:DueDate", "?CALENDAR:2"},
                                       {"?APIB:DISCOUNTEXPIRES", "?CALENDAR:3"}});
        onAccepted("?CALLLOOKUP", [this] { lookUpVendor(); });
        onAccepted("?CALLLOOKUP:2", [this] { lookUpJob(); });
        keepDateEntries();
        // Right after a stored line the line list hands the focus on to the tax, once.
        listFocus_ = std::make_unique<WizardFocusWatch>(*control("?BROWSE:2"), [this] {
            // The flag is cleared before the focus moves, so the next visit to the list stays
            // there. While the form closes, the focus is left alone.
            if (closing() || !flags_.returnToTotals)
                return;
            flags_.returnToTotals = false;
            control("?APIB:Tax")->setFocus();
        });
        arrangeWizardForm(*this, insertAPInvBParts());
        addInvoiceLineInsertKey(*this);
        addInvoiceLineListKey(*this, Qt::Key_Tab, [this] {
            return std::string(TabOnInvoiceLinesPresses(control<QListWidget>("?BROWSE:2")->count()));
        });
    }

protected:
    // Opens the tables, stores a new invoice if one is asked for, and then lets the base class set
    // up the form. The insert has to come before GenericForm::init, because startNewInvoice turns
    // the request into a change of the record just stored.
    fw::Level init() override
    {
        flags_ = {};
        for (const data::TableDef* table : {&data::APDETB::def(), &data::APVENDOR::def(), &data::GLMASTER::def(),
                                            &data::JCHEADER::def(), &data::JCCOST::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify; // the manager told the user
        if (session().thread().GLOBALREQUEST == data::InsertRecord && !startNewInvoice())
            return fw::Level::Notify;
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        // The name list is filled before readVendor, since filling it walks the vendor table and
        // would leave another vendor in the buffer. It also lets readVendor select the name
        // straight away.
        fillVendorNames();
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        if (!newInvoice_) {
            control<QLineEdit>("?ENTEREDVENDOR")->setText(QString::number(invoice.VendorID));
            readVendor(invoice.VendorID);
        }
        readLines();
        // The rate is worked back from the stored discount, and only after readLines, because
        // discountBase needs the distributed amount summed there. With a zero discount rate_ is
        // left as it is; the vendor's own rate is not loaded here.
        if (!Decimal(invoice.DISCOUNT).isZero())
            rate_ = rateOf(Decimal(invoice.DISCOUNT), discountBase());
        showFigures();
        // The invoice's lines cannot be added, changed or deleted from the form under these two
        // requests.
        if (request() == data::DeleteRecord || request() == 6)
            for (const char* equate : {"?INSERT", "?CHANGE", "?DELETE"})
                control(equate)->setEnabled(false);
        return fw::Level::Benign;
    }

    // Completes the record before it is saved. Without a vendor the form stays open with the focus
    // on the vendor entry, and nothing else in the record is touched.
    bool validate() override
    {
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        if (invoice.VendorID == 0) {
            control("?ENTEREDVENDOR")->setFocus();
            return false;
        }
        // A job the user left blank is filled from the invoice's first line, if that is a job
        // line; a job already given is kept.
        if (clip(invoice.JobID.str()).empty())
            invoice.JobID = firstLineJob();
        // Each accepted form, for a changed invoice as well as a new one, writes the payment
        // fields back to their empty state with status "O".
        invoice.Payments = Decimal();
        invoice.PaidDate = 0;
        invoice.CheckNo = "";
        invoice.CheckingAccount = "";
        invoice.PayStatusFlag = "O";
        // Typed values are remembered only once the vendor check has passed, so a refused or
        // cancelled form adds nothing to the type-ahead.
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        return true;
    }

    // A new invoice given up takes its lines with it, all or nothing.
    fw::Level takeCancelled() override
    {
        // Only an invoice that this form itself inserted is removed. Cancelling a change leaves
        // the stored invoice in place, and line edits already saved by the line form are not
        // undone here.
        if (newInvoice_)
            removeNewInvoice();
        return GenericForm::takeCancelled();
    }

private:
    // Adds the controls that are not plain fields of the invoice record. The base form's window
    // must have a QFormLayout, since the cast is not checked. Vendor controls take rows 0 to 5 and
    // push the configured fields down.
    void buildControls()
    {
        QDialog& frame = window();
        auto* layout = static_cast<QFormLayout*>(frame.layout());
        auto* vendor = new QLineEdit(&frame);
        setEquate(*vendor, "?ENTEREDVENDOR");
        layout->insertRow(0, QStringLiteral("Vendor # (or name)"), vendor);
        auto* name = new QComboBox(&frame);
        setEquate(*name, "?APV:VendorName");
        layout->insertRow(1, QString(), name);
        auto* more = new QPushButton(QStringLiteral("More"), &frame);
        setEquate(*more, "?VENDORINFO");
        layout->insertRow(2, QString(), more);
        int row = 3;
        for (const auto& [equate, prompt] : {std::pair{"?APV:Phone", "Phone:"}, std::pair{"?APV:Fax", "Fax:"},
                                             std::pair{"?APV:Contact", "Contact:"}}) {
            auto* shown = new QLabel(&frame);
            setEquate(*shown, equate);
            layout->insertRow(row++, QString::fromUtf8(prompt), shown);
        }
        auto* rate = new QLineEdit(&frame);
        setEquate(*rate, "?DISCOUNTRATE");
        // Inserting at rowCount() - 1 puts the row just above the last one, which stays at the
        // bottom. With 20 rows, numbered 0 to 19, the new row becomes 19 and the old last row 20.
        // The count is taken anew each time, so Rate, Total and Discount end up in that order.
        layout->insertRow(layout->rowCount() - 1, QStringLiteral("Rate"), rate);
        auto* total = new QLabel(&frame);
        setEquate(*total, "?INVOICETOTAL");
        layout->insertRow(layout->rowCount() - 1, QStringLiteral("Total"), total);
        auto* discount = new QLabel(&frame);
        setEquate(*discount, "?TOTALDISCOUNT");
        layout->insertRow(layout->rowCount() - 1, QStringLiteral("Discount"), discount);
        addInvoiceLineList(frame, *layout);
    }

    // The date keys and calendars of the three dates; an empty invoice date becomes today as it
    // takes the focus, an empty due date comes from the vendor's terms.
    void keepDateEntries()
    {
        for (const auto& [entry, picture, button] : {std::tuple{"?APIB:INVOICEDATE", "@d2", "?CALENDAR"},
                                                     std::tuple{"?APIB:DueDate", "@d2b", "?CALENDAR:2"},
                                                     std::tuple{"?APIB:DISCOUNTEXPIRES", "@d2b", "?CALENDAR:3"}}) {
            dateKeys_.push_back(wizardDateKeys(*this, entry, picture, button));
            // The names are copied into the lambda because it runs long after the loop has ended.
            // They point to string literals, so the copied pointers stay valid.
            onAccepted(button, [this, entry = entry, picture = picture] { pickWizardDate(*this, entry, picture); });
        }
        // The test reads the text in the entry, not the record, so a date the user has just erased
        // counts as empty as well.
        dateWatches_.push_back(std::make_unique<WizardFocusWatch>(*control("?APIB:INVOICEDATE"), [this] {
            if (closing() || wizardEntryDate(*this, "?APIB:INVOICEDATE", "@d2") != 0)
                return;
            session().rec<data::APINVB>().INVOICEDATE = session().context().today();
            display();
        }));
        dateWatches_.push_back(std::make_unique<WizardFocusWatch>(*control("?APIB:DueDate"), [this] {
            if (closing() || wizardEntryDate(*this, "?APIB:DueDate", "@d2b") != 0)
                return;
            // The record may still hold the old date while the entry is empty. It is zeroed first
            // because applyDueTerms(false) leaves any date that is not zero as it is.
            session().rec<data::APINVB>().DueDate = 0;
            applyDueTerms(false);
            display();
        }));
    }

    // The new invoice is stored at once, so that its lines refer to an id no other station
    // can take; OK then stores its final values.
    bool startNewInvoice()
    {
        // Called from init before the base class reads the request. A false result stops the form
        // from opening.
        data::TableManager& invoices = session().manager(data::APINVB::def());
        if (invoices.open() != 0)
            return false;
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        invoice.Type = "T";
        invoice.PayStatusFlag = "O";
        invoice.INVOICEDATE = session().context().today();
        invoice.BatchNo = "99";
        // The id has to be primed before the insert. If priming fails, the insert is not tried and
        // newInvoice_ stays false, so no later cancel tries to remove a record that was never
        // stored.
        if (invoices.primeAutoInc() != 0 || invoices.insert() != 0)
            return false; // the manager told the user
        newInvoice_ = true;
        // From here on the form works as a change of the record just inserted; left as an insert,
        // it would add the invoice a second time. The change title is replaced so that the user
        // still sees an invoice being added.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        setTitles({.change = "Adding a Trade Invoice"});
        return true;
    }

    void removeNewInvoice()
    {
        // The id is the one primed in startNewInvoice, and it is copied before the removal starts
        // working on the invoice and line tables.
        const std::uint32_t id = session().rec<data::APINVB>().RecordID;
        removeInvoiceWithLines<data::APINVB, data::APDETB>(
            session(), "Trade Invoice Entry",
            &data::APINVB::Record::RecordID, data::APINVB::KeyRecordID, id,
            {" Deleting APInvB", " Deleting APDetB"});
    }

    // The history key recalls the last saved invoice's fields; the typed entries offer again
    // what was typed in them before.
    void keepHistory()
    {
        setHistoryKey(InsertAPInvBHistoryKey);
        for (const char* field : {"APIB:PurchaseOrderID", "APIB:InvoiceNo", "APIB:JobID", "APIB:INVOICEDATE",
                                  "APIB:DueDate", "APIB:Description", "APIB:NonDiscountable", "APIB:DISCOUNT",
                                  "APIB:DISCOUNTEXPIRES", "APIB:Tax", "APIB:NotApproved"})
            addHistoryField(field);
        for (const char* equate :
             {"?APIB:Description", "?APIB:InvoiceNo", "?APIB:JobID", "?APIB:PurchaseOrderID", "?ENTEREDVENDOR"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(equate), "InsertAPInvB"));
    }

    // ---- vendor --------------------------------------------------------------------------------

    void takeEnteredVendor()
    {
        // Takes a typed number or the start of a name. A match fills the invoice's vendor, rate,
        // due date, description and discount; no match opens the picker; giving up there, or
        // typing 0, empties the vendor and keeps the focus here. Whenever known is true, found
        // holds the vendor's number, which the code below relies on.
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        const EnteredVendor typed = readEnteredVendor(control<QLineEdit>("?ENTEREDVENDOR")->text().toStdString());
        std::optional<std::int32_t> found;
        if (typed.byNumber)
            found = static_cast<std::int32_t>(typed.number);
        else
            found = VendorByNameStart(session(), typed.name);
        // Vendor 0 is no vendor; any other number or name that matches none is looked up.
        const bool none = typed.byNumber && typed.number == 0;
        bool known = !none && found && *found != 0 && readVendor(static_cast<std::uint32_t>(*found));
        // Settled before the picker can run, so a vendor chosen in the picker does not send the
        // focus to the name list; only a name that matched by itself does.
        const bool matchedByName = known && !typed.byNumber;
        if (!known && !none)
            known = pickVendor(found);
        if (!known) {
            invoice.VendorID = 0;
            showVendorChoice(0);
            control("?ENTEREDVENDOR")->setFocus();
            return;
        }
        invoice.VendorID = static_cast<std::uint32_t>(*found);
        // A typed name is replaced by the number it stands for, so accepting the entry again finds
        // the same vendor by number.
        control<QLineEdit>("?ENTEREDVENDOR")->setText(QString::number(invoice.VendorID));
        // readVendor left this vendor in the APVENDOR buffer; the rate, the terms and the account
        // below are all read from it.
        rate_ = Decimal(session().rec<data::APVENDOR>().DiscountRate);
        // A due date already set stays when the vendor changes; only an empty one is filled from
        // the terms.
        applyDueTerms(false);
        const std::string account = clip(session().rec<data::APVENDOR>().CustomerAccount.str());
        // Our account number with the vendor replaces the description, including one already
        // typed. A vendor without an account number leaves the description alone.
        if (!account.empty())
            invoice.Description = account;
        applyDiscountExpiry();
        discountFromRate();
        // A name that matched goes on to the names, where another can be chosen.
        if (matchedByName)
            control("?APV:VendorName")->setFocus();
    }

    // The vendor lookup button: the vendor chosen is taken as if typed.
    void lookUpVendor()
    {
        // The chosen number goes through the entry and takeEnteredVendor, so rate, terms and
        // description are set along one path. A cancelled picker changes nothing.
        std::optional<std::int32_t> found;
        if (!pickVendor(found))
            return;
        control<QLineEdit>("?ENTEREDVENDOR")->setText(QString::number(*found));
        takeEnteredVendor();
    }

    // The job lookup button, on the invoice's job: the job chosen is taken as if typed.
    void lookUpJob()
    {
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        // The invoice's job is put into the JCHEADER buffer before the picker opens, and the
        // chosen job is read from the same buffer afterwards. A job that AcceptInvoiceJob refuses
        // leaves the invoice without one.
        session().access<data::JCHEADER>().clear();
        session().rec<data::JCHEADER>().JobID = invoice.JobID.str();
        if (!pickWizardRecord(*this, pickers_, "BROWSEJCHEADER"))
            return;
        invoice.JobID = session().rec<data::JCHEADER>().JobID.str();
        if (!AcceptInvoiceJob(session(), invoice.JobID.str(), "invoice"))
            invoice.JobID = "";
        display();
    }

    // A vendor number or name that matches no vendor: the vendor chosen in the vendor picker.
    bool pickVendor(std::optional<std::int32_t>& found)
    {
        if (!pickWizardRecord(*this, pickers_, "BROWSEAPVENDOR"))
            return false;
        // The picker hands its choice over in the APVENDOR buffer. The vendor is then fetched
        // again by number, which also updates the labels, the name list and haveVendor_.
        found = session().rec<data::APVENDOR>().VendorID;
        return readVendor(static_cast<std::uint32_t>(*found));
    }

    // Fetches the vendor into the APVENDOR buffer and shows its details, or blanks them if there
    // is none. Other methods read that buffer later without fetching again, so haveVendor_ tells
    // them whether it holds a vendor that was found.
    bool readVendor(std::uint32_t id)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = static_cast<std::int32_t>(id);
        haveVendor_ = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
        const data::APVENDOR::Record& vendor = vendors.rec();
        const auto shown = [this](const char* equate, const std::string& text) {
            control<QLabel>(equate)->setText(haveVendor_ ? QString::fromStdString(clip(text)) : QString());
        };
        // This may refill the name list, which moves through the vendor table. The labels below
        // are still right because showVendorChoice puts the record back afterwards.
        showVendorChoice(haveVendor_ ? id : 0);
        shown("?APV:Phone", vendor.Phone.str());
        shown("?APV:Fax", vendor.Fax.str());
        shown("?APV:Contact", vendor.Contact.str());
        return haveVendor_;
    }

    // The vendor's name chosen in the drop list; a vendor added since the list was filled is
    // found by filling it again.
    void showVendorChoice(std::uint32_t id)
    {
        auto* names = control<QComboBox>("?APV:VendorName");
        showWizardNameChoice(*names, id);
        if (id != 0 && names->currentIndex() < 0) {
            // A copy, not a reference: fillVendorNames reads other vendors into the same buffer,
            // and the callers still need this one.
            const data::APVENDOR::Record kept = session().rec<data::APVENDOR>();
            fillVendorNames();
            session().rec<data::APVENDOR>() = kept;
            showWizardNameChoice(*names, id);
        }
    }

    void fillVendorNames()
    {
        fillWizardNameList<data::APVENDOR>(session(), *control<QComboBox>("?APV:VendorName"),
                                           data::APVENDOR::KeyVendorName, &data::APVENDOR::Record::VendorID,
                                           &data::APVENDOR::Record::VendorName);
    }

    // A name chosen in the drop list gives the invoice that vendor and its discount rate.
    void takeChosenVendor()
    {
        // No choice comes back as 0 and is ignored. Unlike a typed vendor, a vendor chosen here
        // leaves the dates and the description as they are.
        const auto id = static_cast<std::uint32_t>(wizardNameChoice(*control<QComboBox>("?APV:VendorName")));
        if (id == 0 || !readVendor(id))
            return;
        session().rec<data::APINVB>().VendorID = id;
        control<QLineEdit>("?ENTEREDVENDOR")->setText(QString::number(id));
        rate_ = Decimal(session().rec<data::APVENDOR>().DiscountRate);
        discountFromRate();
    }

    // "More": the vendor's address, numbers and contact, and our account with the vendor. Each
    // part is added to the text so far with its trailing blanks cut.
    void showVendorInfo()
    {
        if (!haveVendor_)
            return;
        const data::APVENDOR::Record& vendor = session().rec<data::APVENDOR>();
        std::string text = vendor.VendorName.padded().substr(0, 50) + "|" + vendor.Address.str();
        // The text is cut before each part is added, so blanks at the end of an address do not
        // stand before the next bar. Blanks after the name remain, because the bar and the address
        // already follow them and the cut reaches only the end of the text.
        const auto add = [&text](const std::string& part) { text = clip(text) + part; };
        if (!clip(vendor.Address2.str()).empty())
            add("|" + vendor.Address2.str());
        add("|" + clip(vendor.City.str()) + ", " + vendor.State.str() + "  " + vendor.Zip.str() + "|");
        if (!clip(vendor.Phone.str()).empty())
            add("|Phone: " + vendor.Phone.str());
        if (!clip(vendor.Fax.str()).empty())
            add("|Fax:      " + vendor.Fax.str() + "|");
        if (!clip(vendor.Contact.str()).empty())
            add("|Contact: " + vendor.Contact.str() + "|");
        if (!clip(vendor.CustomerAccount.str()).empty())
            add("|Account: " + vendor.CustomerAccount.str());
        Message message;
        message.caption = "Additional Vendor Info.";
        message.text = clip(text);
        session().context().messages().ask(message);
    }

    // The due date from the vendor's terms; `always` recomputes one already set.
    void applyDueTerms(bool always)
    {
        // Without a vendor that was found there are no terms, and the date stays as it is.
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        if (!haveVendor_ || (!always && invoice.DueDate != 0))
            return;
        const data::APVENDOR::Record& vendor = session().rec<data::APVENDOR>();
        invoice.DueDate = termsDate(invoice.INVOICEDATE, clip(vendor.DueType.str()), vendor.DueDays);
    }

    // Sets the expiry from the invoice date and the vendor's discount days, replacing a date
    // already there. It is left unchanged if no vendor was found, the days are 0 or the discount
    // type is neither "N" nor "D".
    void applyDiscountExpiry()
    {
        if (!haveVendor_)
            return;
        const data::APVENDOR::Record& vendor = session().rec<data::APVENDOR>();
        const std::string type = clip(vendor.DiscountType.str());
        if (vendor.DiscountDays == 0 || (type != "N" && type != "D"))
            return;
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        invoice.DISCOUNTEXPIRES = termsDate(invoice.INVOICEDATE, type, vendor.DiscountDays);
    }

    // ---- job -----------------------------------------------------------------------------------

    // An invoice number the vendor's posted invoices already hold: "&Yes" goes back to the number,
    // "&No" on to the job, and the number the user kept is not questioned again.
    void checkDuplicateInvoice()
    {
        const std::uint32_t vendor = session().rec<data::APINVB>().VendorID;
        const std::string number = control<QLineEdit>("?APIB:InvoiceNo")->text().trimmed().toStdString();
        // The cheap tests come first, so the posted invoices are searched only for a number that
        // is neither empty nor already kept. If the user keeps "1001", accepting "1001" again asks
        // nothing, while a change to "1002" is checked.
        if (number.empty() || number == keptDuplicate_ || !postedInvoiceNumberTaken(session(), vendor, number))
            return;
        if (session().globals().GLO_AUDIBLEBEEPS != 0)
            QApplication::beep();
        const bool again = session().context().messages().ask(duplicateInvoiceQuestion(vendor, number)) == 1;
        // Going back to the number forgets the kept one, so the same number accepted again brings
        // the question again.
        keptDuplicate_ = again ? std::string() : number;
        control(again ? "?APIB:InvoiceNo" : "?APIB:JobID")->setFocus();
    }

    // If the search yields no job, display puts the invoice's present job back into the entry. A
    // job found but refused by AcceptInvoiceJob is blanked and the focus returns to the entry.
    void takeJob()
    {
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        const std::optional<std::string> job =
            searchWizardJob(*this, pickers_, *control<QLineEdit>("?APIB:JobID"), invoice.JobID.str());
        if (!job) {
            display();
            return;
        }
        invoice.JobID = *job;
        if (!AcceptInvoiceJob(session(), invoice.JobID.str(), "invoice")) {
            invoice.JobID = "";
            control("?APIB:JobID")->setFocus();
        }
        display();
    }

    // Looks at the first line in key order only. If that is an account line and the second a job
    // line, the result is still empty.
    std::string firstLineJob()
    {
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        lines.clear();
        lines.rec().InvoiceID = session().rec<data::APINVB>().RecordID;
        if (lines.setPrefix(data::APDETB::KeyInvoiceID, 1) == 0 && lines.tryNext() == 0 &&
            clip(lines.rec().DetailType.str()) == "Job")
            return lines.rec().JobID.str();
        return {};
    }

    // ---- lines ---------------------------------------------------------------------------------

    // The line list read again; the invoice's distributed amount and tax are the sums of its lines.
    void readLines()
    {
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        auto* list = control<QListWidget>("?BROWSE:2");
        const int current = list->currentRow();
        list->clear();
        lines_.clear();
        Decimal distributed;
        Decimal tax;
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        lines.clear();
        lines.rec().InvoiceID = invoice.RecordID;
        if (lines.setPrefix(data::APDETB::KeyInvoiceID, 1) == 0)
            while (lines.tryNext() == 0) {
                const data::APDETB::Record& line = lines.rec();
                lines_.push_back({line.DetailID, Decimal(line.Amount), line.Taxable == 1});
                // The total of a line includes its tax, so the distributed amount does too: lines
                // of 100.00 plus 8.00 tax and 50.00 without tax give 158.00 distributed and 8.00
                // tax.
                distributed += Decimal(line.TotalAmount);
                tax += Decimal(line.TaxAmount);
                list->addItem(QString::fromStdString(apInvBLineText(line)));
            }
        invoice.ApprovedAmount = distributed;
        invoice.Tax = tax;
        // The selection stays on the same row number where it can. With five rows and the last,
        // row 4, deleted, four remain and 4 is out of range, so row 0 is selected.
        if (!lines_.empty())
            list->setCurrentRow(current >= 0 && current < list->count() ? current : 0);
        display();
        showFigures();
    }

    // Add opens the line form for new line after new line until one is cancelled.
    void addLines()
    {
        // flags_ is handed to the line form as well. The loop ends when the flag is found cleared
        // after a pass, or when a line was not stored.
        flags_.continueLineEntry = true;
        while (flags_.continueLineEntry) {
            data::Table<data::APDETB>& lines = session().access<data::APDETB>();
            // The buffer is cleared and given the invoice's id on each pass, so that a new line
            // starts empty and belongs to this invoice.
            lines.clear();
            lines.rec().InvoiceID = session().rec<data::APINVB>().RecordID;
            session().thread().GLOBALREQUEST = data::InsertRecord;
            InsertAPDetB(session(), environment(), flags_, pickers_);
            // The response is taken before readLines runs, and the list is refreshed even when the
            // line form was cancelled.
            const bool stored = session().thread().GLOBALRESPONSE == data::RequestCompleted;
            readLines();
            if (!stored)
                break; // a line form that could not open must not open again and again
        }
        control("?APIB:Tax")->setFocus();
    }

    void changeLine(std::uint8_t request)
    {
        // When the flag is set, a press of Change is spent on moving to the tax entry and opens no
        // line. Delete is not affected.
        if (request == data::ChangeRecord && flags_.returnToTotals) {
            flags_.returnToTotals = false;
            control("?APIB:Tax")->setFocus();
            return;
        }
        const int row = control<QListWidget>("?BROWSE:2")->currentRow();
        if (row < 0 || row >= static_cast<int>(lines_.size()))
            return;
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        // readLines walked past the last line, so the buffer does not hold the selected one; it is
        // fetched by its id. A line that is no longer there opens nothing.
        lines.clear();
        lines.rec().DetailID = lines_[static_cast<std::size_t>(row)].detailId;
        if (lines.tryFetch(data::APDETB::KeyDetailID) != 0)
            return;
        session().thread().GLOBALREQUEST = request;
        InsertAPDetB(session(), environment(), flags_, pickers_);
        readLines();
    }

    // The invoice's tax shared out over its taxable lines, every line written or none.
    void spreadTax()
    {
        // Works from lines_, so it uses the amounts as last read. Lines of 100.00 taxable, 50.00
        // not taxable and 300.00 taxable give two amounts to share the tax over and a taxable
        // total of 400.00.
        data::APINVB::Record& invoice = session().rec<data::APINVB>();
        const Decimal tax(invoice.Tax);
        std::vector<Decimal> taxable;
        Decimal taxableTotal;
        for (const APInvBLine& line : lines_)
            if (line.taxable) {
                taxable.push_back(line.amount);
                taxableTotal += line.amount;
            }
        // A zero tax leaves the earlier pre-tax amount in place.
        if (!tax.isZero())
            invoice.PreTaxAmount = taxableTotal;
        const std::vector<Decimal> shares = spreadInvoiceTax(taxable, tax);
        // If the lines could not be written, the header is not summed again and the typed tax
        // stays in the record.
        if (!writeLineTaxes(tax.isZero(), shares))
            return;
        // The invoice's tax becomes the sum of the line taxes just stored. Without a taxable line
        // nothing was shared out, so the typed tax gives way to what the lines hold.
        readLines();
        discountFromRate();
        if (Decimal(invoice.NonDiscountable).isZero())
            invoice.NonDiscountable = Decimal(invoice.Tax);
        display();
        showFigures();
    }

    // With clearAll each line is written with zero tax, taxable or not, so a line no longer
    // taxable loses an old tax too. Otherwise only taxable lines are written.
    bool writeLineTaxes(bool clearAll, const std::vector<Decimal>& shares)
    {
        UtilityTransaction transaction(session(), "Trade Invoice Entry");
        if (!transaction.begin({&data::APDETB::def()}))
            return false;
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        std::size_t share = 0;
        for (const APInvBLine& line : lines_) {
            // Skips the same lines that spreadTax left out, in the same order, which keeps shares
            // in step: for taxable, not taxable, taxable and shares of 10 and 30, the first line
            // gets 10 and the third 30.
            if (!clearAll && !line.taxable)
                continue;
            lines.clear();
            lines.rec().DetailID = line.detailId;
            // The whole record is fetched first, because lines_ holds only a few of its fields and
            // the update writes the line back. One failure leaves the method without a commit.
            if (lines.tryFetch(data::APDETB::KeyDetailID) != 0) {
                transaction.reportFailure(" Getting APDetB");
                return false;
            }
            lines.rec().TaxAmount = clearAll ? Decimal() : shares[share++];
            // The total has to change with the tax, because readLines sums the totals into the
            // distributed amount.
            lines.rec().TotalAmount = Decimal(lines.rec().Amount) + Decimal(lines.rec().TaxAmount);
            if (lines.tryUpdate() != 0) {
                transaction.reportFailure(" Saving APDetB");
                return false;
            }
        }
        return transaction.commit();
    }

    // ---- figures -------------------------------------------------------------------------------

    Decimal discountBase()
    {
        // The part of the invoice that earns a discount: 1,000.00 distributed with 200.00
        // non-discountable gives 800.00. The distributed amount already includes the tax of the
        // lines.
        const data::APINVB::Record& invoice = session().rec<data::APINVB>();
        return Decimal(invoice.ApprovedAmount) - Decimal(invoice.NonDiscountable);
    }

    void discountFromRate()
    {
        // Replaces the discount with the one that rate_ gives on the current base. Handlers that
        // change the rate or the base call this to bring the amount back in line.
        session().rec<data::APINVB>().DISCOUNT = amountAtRate(rate_, discountBase());
        display();
        showFigures();
    }

    // Fills the controls that stand for no field of the record: the total, the rate and the
    // discount beside the totals. The total is distributed plus disputed, so 950.00 and 50.00 show
    // as 1,000.00.
    void showFigures()
    {
        const data::APINVB::Record& invoice = session().rec<data::APINVB>();
        const Decimal total = Decimal(invoice.ApprovedAmount) + Decimal(invoice.NotApproved);
        control<QLabel>("?INVOICETOTAL")->setText(QString::fromStdString(format(total, "@n-15.2")).trimmed());
        control<QLineEdit>("?DISCOUNTRATE")->setText(QString::fromStdString(format(rate_, "@n-7.2")).trimmed());
        // The totals show the discount beside them only while there is one.
        auto* discount = control<QLabel>("?TOTALDISCOUNT");
        discount->setText(QString::fromStdString(format(Decimal(invoice.DISCOUNT), "@n-15.2")).trimmed());
        // The layout is found through the label's present parent, since the form has been
        // rearranged since the label was made. That parent's layout has to be a QFormLayout that
        // holds the label, as the cast is not checked.
        auto* totals = static_cast<QFormLayout*>(discount->parentWidget()->layout());
        totals->setRowVisible(discount, !Decimal(invoice.DISCOUNT).isZero());
    }

    std::string keptDuplicate_; // a posted number the user chose to keep

    // Shared with the line form, and reset each time init runs.
    InvoiceLineFlags flags_;
    const fw::ProcedureRegistry* pickers_ = nullptr;
    // These helpers are tied to controls of the window. As members of the derived class they are
    // destroyed before the GenericForm base.
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
    std::vector<std::unique_ptr<DateFieldKeys>> dateKeys_;
    std::vector<std::unique_ptr<WizardFocusWatch>> dateWatches_;
    std::unique_ptr<WizardFocusWatch> listFocus_;
    // Same order as the rows of the line list; rebuilt by readLines.
    std::vector<APInvBLine> lines_;
    // The discount rate shown in the form. It is not written to the invoice; init works it back
    // from the stored discount.
    Decimal rate_;
    // True once startNewInvoice has inserted the record; tells a cancel to remove it.
    bool newInvoice_ = false;
    // Whether the last readVendor found its vendor; the terms and "More" do nothing while it is
    // false.
    bool haveVendor_ = false;
};

} // namespace

// The caller sets GLOBALREQUEST beforehand, and init reads it. The form lives only for this call,
// so the rate, the flags and the kept duplicate number start afresh each time.
void InsertAPInvB(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
{
    InsertAPInvBForm form(session, environment, pickers);
    form.run();
}

} // namespace corlane::cormisc
