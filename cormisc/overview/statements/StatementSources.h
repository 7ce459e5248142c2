#pragma once
// What a statement build reads, read once per build: the company's options, the selected
// period, the statement's lines with their members, the descriptions of every line and account,
// and the balances of the period. Balances are read in one pass over the period's rows, so a
// build reads each table once however many sheets it makes.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct StatementOptions {
    bool multipleStatements = false;
    bool departments = false;
    std::string currentEarnings; // the current-earnings account
    std::string companyName;
    int accountNumberLength = 0; // the three account-number segments together
};

struct StatementLineMember {
    std::string type;            // "A" an account, "I" another line
    std::string account;
    std::uint16_t memberGroup = 0;
};

struct StatementLine {
    std::uint16_t groupId = 0;
    std::string description;
    std::string creditDebit;
    std::uint8_t indent = 0;
    std::uint8_t statementStart = 0;
    std::string type;
    std::string headingType;
    std::string account;
    std::string department;
    std::uint8_t everyDepartment = 0;
    std::vector<StatementLineMember> members;        // GLGRPMEM, in its order
    std::vector<std::uint16_t> departmentMembers;    // GLDEPMEM, in its order
};

struct PeriodBalance {
    Decimal balance;        // the period's net change
    Decimal runningBalance; // the balance at the period's end
};

struct StatementPeriod {
    bool found = false;
    std::string description;
    Date endDate = 0;
    std::string label;
    std::uint8_t closing = 0;
};

struct StatementSources {
    StatementOptions options;
    StatementPeriod period;
    std::vector<StatementLine> lines;                            // in SortID order
    std::unordered_map<std::uint16_t, std::string> lineDescriptions; // every GLGROUP line
    std::unordered_map<std::string, std::string> accountDescriptions;
    std::unordered_map<std::string, PeriodBalance> balances;     // the selected period's
    std::vector<std::string> departments;                        // GLDEP, in file order
};

// 0, or the data layer's error code of the read that failed.
int readStatementOptions(data::Session& session, StatementOptions& options);
int readStatementPeriod(data::Session& session, int fiscalPeriod, StatementPeriod& period);
int readStatementSources(data::Session& session, std::uint32_t statementId, int fiscalPeriod,
                         StatementSources& sources);

} // namespace corlane::cormisc
