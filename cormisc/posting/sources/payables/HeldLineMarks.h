#pragma once
// The ledger-line ids (APD:GLTID) that the lines of a run's invoices learn as they are posted,
// written a hundred lines a write, each line its own id, instead of one write a line. Nothing the
// run does between a line's mark and its write reads the field from the store, and the run writes
// the marks it holds before its reports read the lines.

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

class HeldLineMarks {
public:
    // Holds the mark of the line in the APDETAIL buffer, the table's current row.
    void hold(data::Session& session)
    {
        data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
        marks_.push_back({lines.rowId(), lines.rec().GLTID});
    }

    bool full() const { return marks_.size() >= MarksAWrite; }

    // The marks held written into their lines, then let go. When a write of many fails each line
    // is written alone, and `failed(code)` is told the error code of each that cannot be. The
    // APDETAIL buffer and its current row are left as they were.
    template <class Failed>
    void writeAll(data::Session& session, Failed failed)
    {
        if (marks_.empty())
            return;
        data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
        const std::int32_t buffer = lines.rec().GLTID;
        std::vector<std::int64_t> rows;
        rows.reserve(marks_.size());
        for (const Mark& mark : marks_)
            rows.push_back(mark.row);
        const auto fill = [&](std::size_t i) { lines.rec().GLTID = marks_[i].ledgerLineId; };
        if (lines.tryUpdateFieldsOfEachRow(MarkFields, rows, fill) != 0) {
            const std::int64_t current = lines.rowId();
            for (std::size_t i = 0; i < marks_.size(); ++i) {
                lines.manager().adoptRow(rows[i]);
                fill(i);
                if (const int code = lines.tryUpdateFields(MarkFields))
                    failed(code);
            }
            lines.manager().adoptRow(current);
        }
        lines.rec().GLTID = buffer;
        marks_.clear();
    }

private:
    static constexpr std::size_t MarksAWrite = 100;
    static constexpr std::array<int, 1> MarkFields = {data::APDETAIL::F::GLTID};

    struct Mark {
        std::int64_t row = 0;
        std::int32_t ledgerLineId = 0;
    };
    std::vector<Mark> marks_;
};

} // namespace corlane::cormisc
