#pragma once
// Where the goods of a start-up AR invoice go: the ship-to kind ("Job", "Vendor", "Customer" or
// "Other") shows only its own entry and starts an empty address; a job is searched as the
// invoice's job is, a vendor or customer that matches none is chosen in its picker, customer 0
// is the invoice's own (taken as soon as the entry is entered); the address is then filled from the job, vendor or customer. Works on
// the form's ARINVB buffer; the form's customer is read back after a ship-to customer.

#include <functional>
#include <memory>
#include <string>

namespace corlane::fw {
class ProcedureRegistry;
class UpdateForm;
} // namespace corlane::fw

namespace corlane::cormisc {

class WizardFocusWatch;

class ARInvoiceShipTo {
public:
    // `customerBack` reads the invoice's own customer into the ARCUST buffer again.
    ARInvoiceShipTo(fw::UpdateForm& form, const fw::ProcedureRegistry* pickers, std::function<void()> customerBack);
    ~ARInvoiceShipTo();
    ARInvoiceShipTo(const ARInvoiceShipTo&) = delete;
    ARInvoiceShipTo& operator=(const ARInvoiceShipTo&) = delete;

    // The ship-to entries' and lookup buttons' handlers (the buttons are the form's ?CALLLOOKUP:3
    // job, :4 vendor and :5 customer).
    void connect();
    // Only the entry of the stored kind is shown.
    void showEntry();
    // Shows or hides an entry's row (with its lookup button).
    void showField(const char* equate, bool shown);

private:
    void takeType();
    void takeJob();
    void takeVendor();
    void takeCustomer();
    void lookUp(const char* picker);
    void fill(const std::string& name, const std::string& address1, const std::string& address2,
              const std::string& city, const std::string& state, const std::string& zip);

    fw::UpdateForm& form_;
    const fw::ProcedureRegistry* pickers_;
    std::function<void()> customerBack_;
    std::unique_ptr<WizardFocusWatch> customerFocus_;
};

} // namespace corlane::cormisc
