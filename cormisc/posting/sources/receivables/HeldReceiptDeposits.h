#pragma once
// The deposit stamps (ARR:Posted, ARR:FPPosted, ARR:FPPostedLabel, ARR:PostedJournalNo) that
// the receipts of a run take in its deposit walk, written a hundred receipts a write, each its own
// deposit line, instead of one write a receipt. Nothing the walk does between a receipt's stamp
// and its write reads those fields from the store, and the walk writes the stamps it holds as it
// ends, before the run's deposit lines and its reports.

#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

class HeldReceiptDeposits {
public:
    // Holds the stamp of the receipt in the ARRCPT buffer, the table's current row; the stamps
    // held are written with it once a hundred are held. `failed(code)` is told the error code of
    // each receipt whose stamp could not be written.
    template <class Failed>
    void hold(data::Session& session, Failed failed)
    {
        data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
        stamps_.push_back({receipts.rowId(), stampOf(receipts.rec())});
        if (stamps_.size() >= StampsAWrite)
            writeAll(session, failed);
    }

    // The stamps held written into their receipts, then let go. When a write of many fails each
    // receipt is written alone, and each that cannot be is handed to `failed`. The ARRCPT buffer
    // and its current row are left as they were.
    template <class Failed>
    void writeAll(data::Session& session, Failed failed)
    {
        if (stamps_.empty())
            return;
        data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
        const Stamp buffer = stampOf(receipts.rec());
        std::vector<std::int64_t> rows;
        rows.reserve(stamps_.size());
        for (const Held& held : stamps_)
            rows.push_back(held.row);
        const auto fill = [&](std::size_t i) { put(stamps_[i].stamp, receipts.rec()); };
        if (receipts.tryUpdateFieldsOfEachRow(StampFields, rows, fill) != 0) {
            const std::int64_t current = receipts.rowId();
            for (std::size_t i = 0; i < stamps_.size(); ++i) {
                receipts.manager().adoptRow(rows[i]);
                fill(i);
                if (const int code = receipts.tryUpdateFields(StampFields))
                    failed(code);
            }
            receipts.manager().adoptRow(current);
        }
        put(buffer, receipts.rec());
        stamps_.clear();
    }

private:
    static constexpr std::size_t StampsAWrite = 100;
    static constexpr std::array<int, 4> StampFields = {data::ARRCPT::F::Posted, data::ARRCPT::F::FPPosted,
                                                       data::ARRCPT::F::FPPostedLabel,
                                                       data::ARRCPT::F::PostedJournalNo};

    struct Stamp {
        std::uint8_t posted = 0;
        std::uint16_t period = 0;
        String<5> periodLabel;
        std::int32_t depositLine = 0;
    };
    struct Held {
        std::int64_t row = 0;
        Stamp stamp;
    };

    static Stamp stampOf(const data::ARRCPT::Record& receipt)
    {
        return {receipt.Posted, receipt.FPPosted, receipt.FPPostedLabel, receipt.PostedJournalNo};
    }

    static void put(const Stamp& stamp, data::ARRCPT::Record& receipt)
    {
        receipt.Posted = stamp.posted;
        receipt.FPPosted = stamp.period;
        receipt.FPPostedLabel = stamp.periodLabel;
        receipt.PostedJournalNo = stamp.depositLine;
    }

    std::vector<Held> stamps_;
};

} // namespace corlane::cormisc
