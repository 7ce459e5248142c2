/*
 * Checks AP invoices against their payment rows, clears vendors' remit-to fields and adds
 * distribution lines for amounts the existing lines do not account for. The callbacks get the
 * walked row, read related rows through the session's tables and answer whether something is to be
 * written. What gets written need not be the walked row: the distribution repair walks invoices
 * but inserts into APDETAIL, using the buffer its callback has filled. The payment check answers
 * Leave throughout and only shows messages.
 */
#include "cormisc/support/PayablesRepairs.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace corlane::cormisc {

namespace {

Decimal paymentRowsTotal(data::Session& session, decltype(data::APINV::Record::InvoiceID) invoiceId)
{
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    payments.clear();
    // The id has to be set after clear() and before setPrefix(), which limits the reading to rows
    // that match in the first key field.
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
    // Compared exactly and in both directions, so rows that add up to more than the invoice's
    // payments are told as well as rows that fall short.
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
    // Replaces the start of the file-order walk with the invoice id key, so the messages appear in
    // order of invoice number.
    walk.start = [](data::Session& session) {
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        invoices.clear();
        return invoices.setFirst(data::APINV::KeyInvoiceID);
    };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

// The remit-to zip names a ship-to row of the vendor's own.
bool remitZipIsOwnShipTo(data::Session& session, const data::APVENDOR::Record& vendor)
{
    const std::string zip(vendor.RemitZip.clip());
    // These tests keep std::stoul from failing: it throws on blank text and on text without
    // leading digits. Nine digits give at most 999,999,999, which fits the 32-bit record id. A zip
    // with a hyphen, such as "12345-6789", is refused here and so gets cleared.
    if (zip.empty() || zip.find_first_not_of("0123456789") != std::string::npos || zip.size() > 9)
        return false;
    data::Table<data::ARSHIPTO>& shipTo = session.access<data::ARSHIPTO>();
    shipTo.clear();
    shipTo.rec().RecordID = static_cast<std::uint32_t>(std::stoul(zip));
    // The vendor must match as well, because an ordinary postal code can happen to equal the id of
    // another vendor's ship-to row.
    return shipTo.tryFetch(data::ARSHIPTO::KeyRecordID) == 0 && shipTo.rec().VendorID == vendor.VendorID;
}

RowVerdict clearVendorRemitTo(data::Session& session, data::APVENDOR::Record& vendor)
{
    vendor.RemitAddress = "";
    vendor.RemitAddress2 = "";
    vendor.RemitCity = "";
    vendor.RemitState = "";
    vendor.RemitPhone = "";
    if (!remitZipIsOwnShipTo(session, vendor))
        vendor.RemitZip = "";
    // Answers Write for every vendor, including one whose fields were blank before.
    return RowVerdict::Write;
}

// Without vendors the repair tells so and asks nothing.
bool vendorsToRepair(data::Session& session)
{
    if (session.access<data::APVENDOR>().records() > 0)
        return true;
    Message message;
    message.text = "There are no records in the APVendor File.";
    message.caption = "No Records Available";
    message.icon = MessageIcon::Information;
    session.context().messages().ask(message);
    return false;
}

RepairDescriptor buildVendorRemitToRepair()
{
    RepairDescriptor repair;
    repair.title = "28. Repair APVendor Remit-to";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Remove Bad Remit-To Info?";
    repair.confirmation.text =
        "This program will search for unwanted data in APVendor |Remit To fields and remove them.||Proceed?";
    repair.precheck = vendorsToRepair;
    repair.taken = {&data::APVENDOR::def()};
    repair.read = {&data::ARSHIPTO::def()};
    repair.walks = {repairWalkInFileOrder<data::APVENDOR>(" Saving APVendor", clearVendorRemitTo)};
    repair.completion.form = RepairCompletion::Form::Plain;
    repair.completion.note = "Process Complete";
    return repair;
}

std::string missingAccountsAccount(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    systems.clear();
    // Uses the first stored row of SYSTEMS; without one the account is an empty text.
    if (systems.setStored() != 0 || systems.next() != 0)
        return {};
    return systems.rec().MissingAccounts.str();
}

// mm/dd/yy, with leading zeros.
std::string utilityProgramDate(Date date)
{
    char text[16];
    // The year is cut to two digits: 5 March 2024 becomes "03/05/24".
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", monthOf(date), dayOf(date), yearOf(date) % 100);
    return text;
}

RowVerdict prepareMissingDistributionLine(data::Session& session, const data::APINV::Record& invoice)
{
    // Other invoice types are passed over before their lines are read.
    if (invoice.Type.clip() != "T")
        return RowVerdict::Leave;
    Decimal sum(0);
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoice.InvoiceID;
    // An invoice without lines keeps the sum at 0, so its whole approved amount becomes the
    // difference.
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) == 0) {
        while (lines.next() == 0)
            sum = sum + Decimal(lines.rec().TotalAmount);
    }
    if (sum == Decimal(invoice.ApprovedAmount))
        return RowVerdict::Leave;
    // The difference keeps its sign. Approved 100 with lines of 75 gives a line of 25; approved 75
    // with lines of 100 gives one of -25. Once that line is stored the sum matches, and a later
    // run leaves the invoice alone.
    const Decimal difference = Decimal(invoice.ApprovedAmount) - sum;
    const std::string account = missingAccountsAccount(session);
    // The buffer still holds the last line read for the sum; without clearing it, fields not set
    // below would carry over into the new line.
    lines.clear();
    lines.tryPrimeAutoInc(); // a failed number shows when the insert fails
    data::APDETAIL::Record& line = lines.rec();
    line.InvoiceID = invoice.InvoiceID;
    line.DetailType = "G/L Account";
    line.ControlAccount = account;
    line.AccountDisplay = account;
    line.Amount = difference;
    line.TotalAmount = difference;
    // On an invoice with pay status "P" the new line counts as paid in full, so that it leaves no
    // open amount behind; on others Payments stays as cleared.
    if (invoice.PayStatusFlag.clip() == "P")
        line.Payments = difference;
    line.Description = "Created by Utility Program " + utilityProgramDate(session.context().today());
    return RowVerdict::Write;
}

RepairDescriptor buildMissingDistributionLinesRepair()
{
    RepairDescriptor repair;
    repair.title = "30. Create APDetail Records";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Create APDetail Records?";
    repair.confirmation.text = "This program will search the AP Invoice file for |Invoices for which there are no "
                               "corresponding |APDetail file records.  The program will create |new records if "
                               "needed.||Proceed?";
    repair.taken = {&data::APDETAIL::def()};
    repair.read = {&data::APINV::def(), &data::SYSTEMS::def()};
    RepairWalk walk = repairWalkInFileOrder<data::APINV>(" Inserting APDetail", prepareMissingDistributionLine);
    // The walk steps through APINV, which is listed as read only, so writing is redirected to an
    // insert of the line prepared in the APDETAIL buffer.
    walk.write = [](data::Session& session) { return session.access<data::APDETAIL>().tryInsert(); };
    repair.walks = {walk};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

const RepairDescriptor& vendorRemitToRepair()
{
    static const RepairDescriptor repair = buildVendorRemitToRepair();
    return repair;
}

const RepairDescriptor& missingDistributionLinesRepair()
{
    static const RepairDescriptor repair = buildMissingDistributionLinesRepair();
    return repair;
}

const RepairDescriptor& missingPaymentRowsCheck()
{
    // Created once, on first use; later calls return the same descriptor.
    static const RepairDescriptor repair = buildMissingPaymentRowsCheck();
    return repair;
}

} // namespace corlane::cormisc
