#pragma once
// The general ledger detail (OVGLDetail): the posted lines of one account in one fiscal period,
// with the account's stored balance at the beginning and end of the period beside the balance
// of the listed lines, so that a user sees whether the stored balance agrees with the lines.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct GLDrillDownModule;

struct GLDetailRow {
    std::int32_t recordId = 0;
    std::string fiscalPeriodLabel;
    Date transDate = 0;
    std::string checkNo;
    std::string journalId;
    std::int64_t journalNo = 0;
    std::string subsidiary; // 30
    Decimal debits;         // the amount unless the line is a credit
    Decimal credits;
};

struct GLDetailFigures {
    std::string periodDescription; // 15
    Decimal beginningBalance;
    Decimal endingBalance;
    Decimal totalDebits;  // of the lines whose side is 'D'
    Decimal totalCredits; // of the lines whose side is 'C'
    Decimal listedBalance;
    std::int64_t count = 0;
};

// The subsidiary text of a line: "J " job, cost code, type and group of a job line, "E "
// equipment and category of an equipment line, blank otherwise; at most 30 characters.
std::string glDetailSubsidiary(std::string_view subsidiaryId, std::string_view jobId, std::string_view costCode,
                               std::string_view costType, std::string_view groupCode, std::string_view equipmentId,
                               std::string_view costCategory);

// The entry by REPORTFILTER: "From Gridmark" takes the period from DECIMALVARIABLE and the account
// from the GLMASTER buffer, "From UpdateGLMaster" the period from DECIMALVARIABLE and the account
// from ACCOUNTFIELD (all 12 characters); anything else keeps the module's account and period.
// REPORTFILTER is cleared in every case.
void enterGLDetail(data::Session& session, GLDrillDownModule& module);

// The posted lines of the account in the period, in account-key order, with their totals, and
// the period's description and stored balances. Answers 0 or the read's error code (the figures
// and rows are then left as they were).
int loadGLDetail(data::Session& session, std::string_view account, std::uint16_t period,
                 std::vector<GLDetailRow>& rows, GLDetailFigures& figures);

} // namespace corlane::cormisc
