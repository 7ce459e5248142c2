/*
 * Fills the ship-to fields of the form's ARINVB buffer from a job, vendor or customer. A typed key
 * and a lookup button take the same path: the button stores the chosen key in the invoice and then
 * runs the method that handles the typed entry. Vendor and customer addresses go through one
 * common copying step, while a job's is copied apart because its second address line is kept. The
 * handlers work only after connect(), and the customer path borrows the ARCUST buffer and has to
 * give it back.
 */
#include "cormisc/wizard/windows/ARInvoiceShipTo.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/wizard/windows/WizardFocusWatch.h"
#include "cormisc/wizard/windows/WizardPickers.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

#include <optional>
#include <utility>

namespace corlane::cormisc {

// Only keeps the arguments. The form and the pickers are not owned, and the handlers set later
// hold `this`, so the object must live as long as the form can call them.
ARInvoiceShipTo::ARInvoiceShipTo(fw::UpdateForm& form, const fw::ProcedureRegistry* pickers,
                                 std::function<void()> customerBack)
    : form_(form), pickers_(pickers), customerBack_(std::move(customerBack))
{
}

// Defined here, where WizardFocusWatch is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ARInvoiceShipTo::~ARInvoiceShipTo() = default;

void ARInvoiceShipTo::connect()
{
    form_.onAccepted("?ARIB:ShipToType", [this] { takeType(); });
    form_.onAccepted("?ARIB:ShipToJob", [this] { takeJob(); });
    form_.onAccepted("?ARIB:ShipToVendor", [this] { takeVendor(); });
    form_.onAccepted("?ARIB:ShipToCustomer", [this] { takeCustomer(); });
    form_.onAccepted("?CALLLOOKUP:3", [this] { lookUp("BROWSEJCHEADER"); });
    form_.onAccepted("?CALLLOOKUP:4", [this] { lookUp("BROWSEAPVENDOR"); });
    form_.onAccepted("?CALLLOOKUP:5", [this] { lookUp("BROWSEARCUST"); });
    // Entered while it holds no customer, the entry takes the invoice's own with its address.
    customerFocus_ = std::make_unique<WizardFocusWatch>(*form_.control("?ARIB:ShipToCustomer"), [this] {
        // The closing test comes first because takeCustomer may open a picker, which must not
        // happen while the window goes away.
        const data::ARINVB::Record& invoice = form_.session().rec<data::ARINVB>();
        if (!form_.closing() && invoice.ShipToCustomer == 0 && invoice.CustomerID != 0)
            takeCustomer();
    });
}

void ARInvoiceShipTo::showEntry()
{
    // For "Other" or an empty kind all three rows are hidden.
    const std::string type = clip(form_.session().rec<data::ARINVB>().ShipToType.str());
    showField("?ARIB:ShipToJob", type == "Job");
    showField("?ARIB:ShipToVendor", type == "Vendor");
    showField("?ARIB:ShipToCustomer", type == "Customer");
}

void ARInvoiceShipTo::showField(const char* equate, bool shown)
{
    // The row stands in the layout of the group or tab that holds it.
    QWidget* row = wizardFieldRow(form_, equate);
    // The casts are unchecked: the row's parent must have a QFormLayout, and the row must be one
    // of that layout's rows.
    static_cast<QFormLayout*>(row->parentWidget()->layout())->setRowVisible(row, shown);
}

// A new kind starts an empty address.
void ARInvoiceShipTo::takeType()
{
    data::ARINVB::Record& invoice = form_.session().rec<data::ARINVB>();
    // Only the name and address are emptied; the stored job, vendor and customer keys are left as
    // they are.
    invoice.ShipToName = "";
    invoice.SHIPTOADDRESS1 = "";
    invoice.SHIPTOADDRESS2 = "";
    invoice.ShipToCity = "";
    invoice.ShipToState = "";
    invoice.ShipToZip = "";
    showEntry();
    form_.display();
}

// The job's name and site; the second address line stays as it is.
void ARInvoiceShipTo::takeJob()
{
    data::Session& session = form_.session();
    data::ARINVB::Record& invoice = session.rec<data::ARINVB>();
    const std::optional<std::string> job =
        searchWizardJob(form_, pickers_, *form_.control<QLineEdit>("?ARIB:ShipToJob"), invoice.ShipToJob.str());
    if (job)
        invoice.ShipToJob = *job;
    // The site is read from the JCHEADER buffer once this check has found the job; otherwise the
    // address stays as it was.
    if (job && wizardJobExists(session, *job)) {
        const data::JCHEADER::Record& site = session.rec<data::JCHEADER>();
        invoice.ShipToName = site.JobName.str().substr(0, 50);
        invoice.SHIPTOADDRESS1 = site.Address.str().substr(0, 30);
        invoice.ShipToCity = site.City.str().substr(0, 20);
        invoice.ShipToState = site.State.str();
        invoice.ShipToZip = site.Zip.str();
    }
    form_.display();
}

void ARInvoiceShipTo::takeVendor()
{
    data::Session& session = form_.session();
    data::ARINVB::Record& invoice = session.rec<data::ARINVB>();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    // Vendor 0 means none was entered, so neither a picker nor a message comes up.
    if (invoice.ShipToVendor == 0 || vendors.open() != 0)
        return;
    vendors.clear();
    vendors.rec().VendorID = invoice.ShipToVendor;
    bool found = vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
    // A choice in the picker leaves the vendor in the APVENDOR buffer, so the copy below reads the
    // same record whether it was fetched or picked.
    if (!found && pickWizardRecord(form_, pickers_, "BROWSEAPVENDOR")) {
        invoice.ShipToVendor = vendors.rec().VendorID;
        found = true;
    }
    if (!found) {
        // Nothing chosen: the number stays as typed and the address is not touched.
        form_.control("?ARIB:ShipToVendor")->setFocus();
        return;
    }
    const data::APVENDOR::Record& vendor = vendors.rec();
    fill(vendor.VendorName.str(), vendor.Address.str(), vendor.Address2.str(), vendor.City.str(), vendor.State.str(),
         vendor.Zip.str());
}

void ARInvoiceShipTo::takeCustomer()
{
    data::Session& session = form_.session();
    data::ARINVB::Record& invoice = session.rec<data::ARINVB>();
    // With ship-to customer 0 and invoice customer 42, 42 is stored and then looked up. If both
    // are 0 the method ends before it disturbs the ARCUST buffer.
    if (invoice.ShipToCustomer == 0)
        invoice.ShipToCustomer = invoice.CustomerID;
    if (invoice.ShipToCustomer == 0)
        return;
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = invoice.ShipToCustomer;
    bool found = customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
    if (!found && pickWizardRecord(form_, pickers_, "BROWSEARCUST")) {
        invoice.ShipToCustomer = customers.rec().CUSTOMERID;
        found = true;
    }
    if (found) {
        const data::ARCUST::Record& customer = customers.rec();
        fill(customer.CustomerName.str(), customer.Address.str(), customer.Address2.str(), customer.City.str(),
             customer.State.str(), customer.Zip.str());
    } else {
        form_.control("?ARIB:ShipToCustomer")->setFocus();
    }
    // The search above overwrote the ARCUST buffer, which otherwise holds the invoice's customer.
    // It is read back whether or not a customer was found, and only after the address has been
    // copied.
    customerBack_();
    form_.display();
}

// A lookup button: the job, vendor or customer chosen, with its address.
void ARInvoiceShipTo::lookUp(const char* picker)
{
    data::Session& session = form_.session();
    data::ARINVB::Record& invoice = session.rec<data::ARINVB>();
    const std::string which(picker);
    // Leaving the picker without a choice changes nothing in the invoice.
    if (!pickWizardRecord(form_, pickers_, picker))
        return;
    // The key is copied out of the picker's buffer before the take method runs, because that
    // method searches the same table again by this key.
    if (which == "BROWSEJCHEADER") {
        invoice.ShipToJob = session.rec<data::JCHEADER>().JobID.str();
        takeJob();
    } else if (which == "BROWSEAPVENDOR") {
        invoice.ShipToVendor = session.rec<data::APVENDOR>().VendorID;
        takeVendor();
    } else {
        invoice.ShipToCustomer = session.rec<data::ARCUST>().CUSTOMERID;
        takeCustomer();
    }
    form_.display();
}

// Each text cut to the width of its ship-to field.
void ARInvoiceShipTo::fill(const std::string& name, const std::string& address1, const std::string& address2,
                           const std::string& city, const std::string& state, const std::string& zip)
{
    data::ARINVB::Record& invoice = form_.session().rec<data::ARINVB>();
    // substr from 0 accepts shorter and empty texts and returns them whole; a state of "Ohio"
    // would be stored as "Oh".
    invoice.ShipToName = name.substr(0, 50);
    invoice.SHIPTOADDRESS1 = address1.substr(0, 30);
    invoice.SHIPTOADDRESS2 = address2.substr(0, 30);
    invoice.ShipToCity = city.substr(0, 20);
    invoice.ShipToState = state.substr(0, 2);
    invoice.ShipToZip = zip.substr(0, 10);
    form_.display();
}

} // namespace corlane::cormisc
