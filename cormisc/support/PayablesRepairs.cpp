#include "cormisc/support/PayablesRepairs.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace {

Decimal paymentRowsTotal(data::Session& session, decltype(data::APINV::Record::InvoiceID) invoiceId)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1);
    Decimal total;
    while (payments.next() == 0)
        total += payments.rec().AMOUNTPAID;
    return total;
}

RowVerdict tellUnjustifiedPayments(data::Session& session, data::APINV::Record& invoice)
{
    const Decimal payments = invoice.Payments;
    if (paymentRowsTotal(session, invoice.InvoiceID) == payments)
        return RowVerdict::Leave;
    Message message;
    message.text = std::to_string(invoice.InvoiceID) + " $" + plainNumberText(payments) + " NOT JUSTIFIED!";
    session.context().messages().ask(message);
    return RowVerdict::Leave;
}

RepairDescriptor buildMissingPaymentRowsCheck()
{
    RepairDescriptor repair;
    repair.title = "4.  Check for missing APIP Records";
    repair.confirmation.form = RepairConfirmation::Form::Warning;
    repair.confirmation.text = "This program will check the payment records of each AP Invoice |against its "
                               "payments total and show each invoice whose |records do not add up.  YOU SHOULD ONLY "
                               "PERFORM THIS PROCEDURE IF YOU HAVE BEEN |INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT "
                               "TECHNICIAN!||Proceed?";
    repair.read = {&data::APINV::def(), &data::APINVPMT::def()};
    RepairWalk walk = repairWalkInFileOrder<data::APINV>(" Saving APInv", tellUnjustifiedPayments);
    walk.start = [](data::Session& session) {
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        invoices.clear();
        return invoices.setFirst(data::APINV::KeyInvoiceID);
    };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

const RepairDescriptor& missingPaymentRowsCheck()
{
    static const RepairDescriptor repair = buildMissingPaymentRowsCheck();
    return repair;
}

} // namespace corlane::cormisc
