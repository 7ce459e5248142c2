#include "cormisc/support/CheckSelectedForPayment.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

namespace {

bool invoiceSelectedForPayment(data::Session& session, decltype(data::APINV::Record::InvoiceID) invoiceId)
{
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    return invoices.tryFetch(data::APINV::KeyInvoiceID) == 0 && invoices.rec().PayStatusFlag.clip() == "R";
}

} // namespace

bool CheckSelectedForPayment(data::Session& session)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    payments.rec().POSTED = 0;
    payments.setPrefix(data::APINVPMT::KeyPosted, 1);
    while (payments.next() == 0) {
        if (!invoiceSelectedForPayment(session, payments.rec().InvoiceID))
            continue;
        Message message;
        message.text = "This procedure can only be run if no invoices are|currently selected for payment. Please go "
                       "to the|Select Invoices for Payment window and deselect|all invoices for payment before "
                       "attempting to run|this utility.";
        message.caption = "Unable to run this utility";
        message.icon = MessageIcon::Information;
        session.context().messages().ask(message);
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
