#pragma once
// Repairs of accounts receivable data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"
#include "cormisc/support/RepairRun.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The digits that button 32 adds to AR account numbers, and on which side.
struct AccountDigits {
    std::string digits;
    bool atBeginning = false;
};

// Button 32: an AR account of an invoice or receipt, posted or in a batch, that the digits bring
// to the company's full account length gets them; an account of any other length stays. The
// digits were asked for by their window: no question follows.
RepairDescriptor addAccountDigitsRepair(const AccountDigits& digits);

// Button 36: deletes the invoice-receipt links whose invoice or receipt does not exist.
const RepairDescriptor& orphanedReceiptLinksRepair();

// Button 27: each AR invoice's retention billings applied becomes the total that retention
// payment invoices bill against it; rows billed by invoices of another kind are deleted first.
const RepairDescriptor& retentionBillingsRepair();

// Runs button 32; blank digits run nothing (Declined).
RepairOutcome runAddAccountDigits(data::Session& session, const AccountDigits& digits, RepairDisplay* display,
                                  RepairTally* tally = nullptr);

} // namespace corlane::cormisc
