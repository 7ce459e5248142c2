#pragma once
// The general ledger a posting benchmark's company starts with: accounts with a balance row for
// every period, and the periods themselves, open and labelled "P01", "P02" ...

#include "bench/common/BenchSupport.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace corlane::cormisc::bench {

inline std::string benchPeriodLabel(int period)
{
    char label[16];
    std::snprintf(label, sizeof label, "P%02d", period);
    return label;
}

// `account` in the chart, and its balance rows for periods 1 to `lastPeriod`, numbered on from
// `balanceId`.
inline void addLedgerAccount(data::Session& session, const char* account, const char* description, int lastPeriod,
                             std::int32_t& balanceId)
{
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    corlane::bench::check(accounts.tryOpen() == 0, "opening GLMASTER");
    accounts.clear();
    accounts.rec().AccountNumber = account;
    accounts.rec().Description = description;
    corlane::bench::check(accounts.tryInsert() == 0, "inserting into GLMASTER");
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    corlane::bench::check(balances.tryOpen() == 0, "opening GLBAL");
    for (int period = 1; period <= lastPeriod; ++period) {
        balances.clear();
        balances.rec().RecordID = ++balanceId;
        balances.rec().AccountNumber = account;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
        corlane::bench::check(balances.tryInsert() == 0, "inserting into GLBAL");
    }
}

// Periods 1 to `lastPeriod`, open.
inline void addOpenPeriods(data::Session& session, int lastPeriod)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    corlane::bench::check(periods.tryOpen() == 0, "opening GLFISCAL");
    for (int period = 1; period <= lastPeriod; ++period) {
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        periods.rec().Label = benchPeriodLabel(period);
        periods.rec().Status = "O";
        corlane::bench::check(periods.tryInsert() == 0, "inserting into GLFISCAL");
    }
}

} // namespace corlane::cormisc::bench
