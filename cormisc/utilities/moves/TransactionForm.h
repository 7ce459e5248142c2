#pragma once
// What the journal line form (UpdateGLTransUT) decides, apart from its window: its title by the
// request, the job id a short entry stands for, the cost code fields a job line's entry gives,
// and the recalculations its saved change calls for (program-wide requests that the transaction
// list acts on when it closes): the balances for a changed account, fiscal period, amount or
// side; the job totals for a changed job, cost code, type or group, and for a job line whose
// amount, side, quantity or subsidiary kind changed (the opening job, then the current one, each
// once in the job queue with its name); the equipment totals for a changed unit or category, and
// for an equipment line whose amount, side, quantity or kind changed.

#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// 6 "View Record", 1 "Adding a GLTrans Record", 2 "Changing a GLTrans Record", otherwise blank.
std::string transactionFormTitle(std::uint8_t request);

// A job id shorter than JOBIDLEN filled with "0" on the right ("12" -> "120000" with 6).
std::string filledJobId(std::string_view typed, int jobIdLength);

// A job line ("J"): the cost code, type and group split from the entry (its leading blanks
// removed) by the cost code length, and the subsidiary code rebuilt; other lines as they are.
void settleTransactionLine(data::GLTRANS::Record& line, int costCodeLength);

struct RecalcJobEntry {
    String<10> CQJOBID;
    String<40> CQJOBNAME;
};

struct RecalculationRequests {
    bool RecalcGLNeeded = false;
    bool RecalcJobCostNeeded = false;
    bool RecalcEquipmentNeeded = false;
    std::vector<RecalcJobEntry> RecalcJobQueue;
};

// The values the form took when it opened.
struct TransactionOpening {
    std::int32_t fiscalPeriod = 0;
    std::string account;
    std::string job;
    std::string costCode;
    std::string equipment;
    std::string category;
    std::string costType;
    std::string groupCode;
    std::string subsidiary;
    std::string side;
    Decimal amount;
    Decimal quantity;
};
TransactionOpening transactionOpening(const data::GLTRANS::Record& line);

// The line's period label, as its fiscal period's row in GLFISCAL names it (left as it is when
// the period has no row).
void labelTransactionPeriod(data::Session& session, data::GLTRANS::Record& line);

// The requests of a saved change; the job names are read from JCHEADER.
void noteTransactionChange(data::Session& session, const TransactionOpening& opening,
                           const data::GLTRANS::Record& line, RecalculationRequests& requests);

} // namespace corlane::cormisc
