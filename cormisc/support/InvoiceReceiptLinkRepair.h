#pragma once
// Button 51 of the support toolbox: the links between AR invoices and receipts (ARINVREC) take
// their record id, receipt number and fiscal period back from the same links of a backup
// generation the user picks. The backup is only read; the company's table is never replaced.

#include "cordata/tables/ARINVREC.h"
#include "cormisc/support/BackupTableReader.h"
#include "cormisc/support/RepairDescriptor.h"

#include <vector>

namespace corlane::cormisc {

// Whether a backed-up link has the link's content: invoice, customer, the six amounts, the
// second flag, the journal number and the job.
bool sameLinkContent(const data::ARINVREC::Record& link, const data::ARINVREC::Record& backedUp);

// Every backed-up link of the same content, in the backup's order, whose record id, receipt
// number or fiscal period differs gives the link all three: a later one wins, and each counts.
// Answers the number of changes; a link whose first flag is 0 is never changed.
int takeBackedUpLinkIds(data::ARINVREC::Record& link, const std::vector<data::ARINVREC::Record>& backedUp);

// The repair: "Confirm Repairing ARInvRec File", the generation picked, its links read, then
// every current link in one transaction, and "The program has found and fixed N records." or
// "The program did not find any records in need of repair.".
RepairDescriptor invoiceReceiptLinkRepair(BackupGenerationPicker pick);

} // namespace corlane::cormisc
