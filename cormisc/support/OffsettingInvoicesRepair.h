#pragma once
// Button 8 of the support toolbox: pairs of open AP invoices of one vendor with the same invoice
// number (its first 20 characters) whose approved amounts cancel each other are marked paid,
// each with a posted payment row "UTButton8". An invoice already paired is not paired again; a
// pair one of whose rows cannot be written stays open whole, without payment rows.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

RepairDescriptor offsettingInvoicesRepair();

} // namespace corlane::cormisc
