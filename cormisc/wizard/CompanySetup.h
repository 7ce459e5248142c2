#pragma once
// The company steps of the start-up wizard: the digit settings, the check of the default
// accounts on Next, the state tax id kept in the default state's PRSTATE row, and the company
// list's row renamed with the company.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A typed number of digits forced into 1-10.
std::uint8_t clampedDigits(int typed);

// Account digits (the first segment gets them all), when GLMASTER is empty. Writes SYSTEMS and
// ACCNUMLEN; false, after " Saving Systems", when the write fails, or when accounts exist.
bool SetAccountDigits(data::Session& session, int typed);
// Cost code and job number digits, when JCCODE and JCHEADER are empty: SYSTEMS and COSTCODELEN
// or JOBIDLEN. With rows present only the SYSTEMS buffer keeps the value, for the next write.
bool SetCostCodeDigits(data::Session& session, int typed);
bool SetJobNumberDigits(data::Session& session, int typed);

// The required default accounts of the SYSTEMS buffer that are empty, one "|      Name" line
// each in the wizard's order; empty when none is missing.
std::string missingDefaultAccounts(data::Session& session);

// The Next check of the default accounts: true when none is missing; otherwise tells the user
// which are ("Account Not Specified" or "Accounts Not Specified") and answers false.
bool CheckDefaultAccounts(data::Session& session);

// Stores the state tax id in the PRSTATE row of SYS:DEFAULTSTATE. Nothing happens when either
// is empty or the state has no row; a failed write is told (" Saving PRState").
void SaveStateTaxID(data::Session& session, const std::string& stateTaxId);

// Gives the company list's row of this company's data folder the company's new name; the
// first such row whose name differs is renamed. COMPANYNAME follows SYS:CompanyName.
void RenameCompany(data::Session& session);

} // namespace corlane::cormisc
