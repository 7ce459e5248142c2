#pragma once
// The ledger lines of one journal, in the order of the journal key, as the posting reports' ledger
// summaries list them. Each line is handed over in the GLTRANS record buffer. A table that cannot
// be opened or read ends the walk as the end of the journal does, so the summary still prints its
// totals. A summary that names the fields it prints (`fields`) is given lines read in those
// fields only (TableManager::narrowWalk), every other field blank: a journal of many lines is
// read in a fraction of the work of whole rows. The buffer is then left with a row read so, for
// reading only.

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corlane::cormisc {

// The fields of several lists in one, for a summary that names what each of its texts reads:
// joinedFields(JournalLineColumnFields, {data::GLTRANS::F::AccountNumber}).
template <std::size_t... N>
constexpr std::array<int, (N + ...)> joinedFields(const int (&... lists)[N])
{
    std::array<int, (N + ...)> joined{};
    std::size_t at = 0;
    const auto add = [&](const auto& list) {
        for (const int field : list)
            joined[at++] = field;
    };
    (add(lists), ...);
    return joined;
}

template <class Each>
void forEachJournalLine(data::Session& session, std::int64_t journal, Each each, std::span<const int> fields = {})
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    data::GLTRANS::Record& line = lines.rec();
    if (lines.tryOpen() != 0)
        return;
    lines.clear();
    line.JournalNo = Decimal(journal);
    if (lines.set(data::GLTRANS::KeyJournalNo) != 0 || (!fields.empty() && lines.narrowWalk(fields) != 0))
        return;
    while (lines.tryNext() == 0 && line.JournalNo.toInt() == journal)
        each(line);
}

} // namespace corlane::cormisc
