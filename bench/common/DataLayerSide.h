/*
 * Derives rows from their number and times an insert, a reading walk and an updating walk over
 * them on two sides. measureSides drives a Layer and a raw side given as a template type, which
 * must offer the same insert(rows) and walk(updating). The insert comes first because the walks
 * read the rows it left. Layer commits before each of these calls returns, so no transaction of
 * its own stays open while the raw side works.
 */
#pragma once
// What the data-layer benchmarks share: the values of each row, the same for every side, and the
// side that works through the data layer.

#include "bench/common/BenchSupport.h"
#include "bench/common/DataLayerBench.h"

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/BENCHLAYER.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <cstdint>
#include <cstdio>

namespace corlane::data::bench {

// The values of row i, the same for both sides.
struct Values {
    std::int32_t id;
    // Twelve characters and the closing null.
    char account[13];
    std::int16_t period;
    std::int64_t amountCents;
    std::int64_t quantity; // ten-thousandths
    std::int32_t postDate;
    double rate;
    char memo[41];
};

// Depends on i alone, so both sides get equal rows without sharing storage. Row 1 gets id 2,
// account 041900000001 (7919 % 500 is 419), amount 104729 - 50000000 = -49895271 cents and date
// 80001. Amounts run from -50000000 to 49999999 cents, so sums mix both signs.
inline Values valuesOf(int i)
{
    Values v{};
    v.id = i + 1;
    std::snprintf(v.account, sizeof v.account, "%04d%08d", (i * 7919) % 500, i % 97);
    v.period = static_cast<std::int16_t>(i % 13);
    v.amountCents = (static_cast<std::int64_t>(i) * 104729) % 100000000 - 50000000;
    v.quantity = (static_cast<std::int64_t>(i) * 31) % 10000000;
    v.postDate = 80000 + i % 3650;
    v.rate = (i % 1000) / 7.0;
    std::snprintf(v.memo, sizeof v.memo, "memo line %d for the benchmark", i);
    return v;
}

class Layer {
public:
    explicit Layer(Company& company)
        : context_(port_), errors_(port_), session_(company, globals_, context_, errors_),
          table_(session_.access<BENCHLAYER>())
    {
        corlane::bench::check(table_.open() == 0, "layer open");
    }

    void insert(int rows)
    {
        corlane::bench::check(session_.logout(5, {&BENCHLAYER::def()}) == 0, "layer logout");
        // The table's own record buffer, which tryInsert writes from; each turn sets all eight
        // fields again.
        auto& rec = table_.rec();
        for (int i = 0; i < rows; ++i) {
            const Values v = valuesOf(i);
            rec.RecordID = v.id;
            rec.Account = v.account;
            rec.Period = v.period;
            rec.Amount = Decimal::fromScaled(v.amountCents, 2);
            rec.Quantity = Decimal::fromScaled(v.quantity, 4);
            rec.PostDate = v.postDate;
            rec.Rate = v.rate;
            rec.Memo = v.memo;
            corlane::bench::check(table_.tryInsert() == 0, "layer insert");
        }
        corlane::bench::check(session_.commit() == 0, "layer commit");
    }

    std::int64_t walk(bool updating)
    {
        corlane::bench::check(session_.logout(5, {&BENCHLAYER::def()}) == 0, "layer logout");
        auto& rec = table_.rec();
        std::int64_t sum = 0;
        corlane::bench::check(table_.setFirst(BENCHLAYER::KeyAccountDate) == 0, "layer set");
        const Decimal cent = Decimal::fromScaled(1, 2);
        while (table_.tryNext() == 0) {
            // The mantissa counts cents only while Amount is held with two decimals, which the
            // comparison with the raw sum relies on. It is added before the update raises the
            // amount.
            sum += static_cast<std::int64_t>(rec.Amount.mantissa());
            if (updating) {
                rec.Amount += cent;
                corlane::bench::check(table_.tryUpdate() == 0, "layer update");
            }
        }
        corlane::bench::check(session_.commit() == 0, "layer commit");
        return sum;
    }

private:
    // Members are built in this order: port_ is handed to context_ and errors_, these and globals_
    // to session_, and table_ comes from session_.
    ScriptedMessagePort port_;
    FixedRuntimeContext context_;
    Globals globals_;
    MessageErrorHandler errors_;
    Session session_;
    Table<BENCHLAYER>& table_;
};



// Inserts, walks and updates `rows` rows on the raw side and through the data layer, each raw step
// first; both walks must read the same amounts.
template <class Raw>
DataLayerTimes measureSides(Layer& layer, Raw& raw, int rows)
{
    using corlane::bench::seconds;
    DataLayerTimes times;
    times.rawInsert = seconds([&] { raw.insert(rows); });
    times.layerInsert = seconds([&] { layer.insert(rows); });
    std::int64_t rawSum = 0;
    std::int64_t layerSum = 0;
    times.rawWalk = seconds([&] { rawSum = raw.walk(false); });
    times.layerWalk = seconds([&] { layerSum = layer.walk(false); });
    // For two rows both sums are -50000000 + -49895271 = -99895271. Equal sums say nothing about
    // the order of the rows.
    corlane::bench::check(rawSum == layerSum, "both walks read the same amounts");
    // These times include reading the rows as well as writing them, and the returned sums are
    // dropped.
    times.rawUpdate = seconds([&] { raw.walk(true); });
    times.layerUpdate = seconds([&] { layer.walk(true); });
    return times;
}

} // namespace corlane::data::bench
