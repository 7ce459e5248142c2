#pragma once
// The formatted spreadsheets the report export offers for AR invoices, AR statements, purchase
// orders and job forms (ARINVOICESPREADSHEET, PRINTARSTATEMENTSPREADSHEET of corar,
// PURCHASEORDERSPREADSHEET of corap, JCFORMSPREADSHEET of corjc): stand-ins that only say they
// were started, until those libraries bring their own.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerFormattedSpreadsheets(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
