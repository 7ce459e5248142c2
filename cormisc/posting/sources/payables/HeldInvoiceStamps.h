#pragma once
// The posted stamps (API:Posted, API:PostedJournalNo, API:FPPosted, API:FPPostedLabel) of the
// invoices a run posts, written a hundred invoices a write instead of one write an invoice. The
// invoices of a run take the same stamp; invoices whose stamps differ are written apart. Nothing
// the run does between an invoice's stamp and its write reads those fields from the store, and
// the run writes the stamps it holds before its vendors and before its reports read the invoices.

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::cormisc {

class HeldInvoiceStamps {
public:
    // Holds the stamp of the invoice in the APINV buffer, the table's current row; the stamps
    // held are written first when theirs differs, and with it once a hundred are held.
    // `failed(code)` is told the error code of each invoice whose stamp could not be written.
    template <class Failed>
    void hold(data::Session& session, Failed failed)
    {
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        const Stamp stamp = stampOf(invoices.rec());
        if (!rows_.empty() && !(stamp == stamp_))
            writeAll(session, failed);
        stamp_ = stamp;
        rows_.push_back(invoices.rowId());
        if (rows_.size() >= StampsAWrite)
            writeAll(session, failed);
    }

    // The stamps held written into their invoices, then let go. When a write of many fails each
    // invoice is written alone, and each that cannot be is handed to `failed`. The APINV buffer
    // and its current row are left as they were.
    template <class Failed>
    void writeAll(data::Session& session, Failed failed)
    {
        if (rows_.empty())
            return;
        data::Table<data::APINV>& invoices = session.access<data::APINV>();
        const Stamp buffer = stampOf(invoices.rec());
        put(stamp_, invoices.rec());
        if (invoices.tryUpdateFieldsOfRows(StampFields, rows_) != 0) {
            const std::int64_t current = invoices.rowId();
            for (const std::int64_t row : rows_) {
                invoices.manager().adoptRow(row);
                if (const int code = invoices.tryUpdateFields(StampFields))
                    failed(code);
            }
            invoices.manager().adoptRow(current);
        }
        put(buffer, invoices.rec());
        rows_.clear();
    }

private:
    static constexpr std::size_t StampsAWrite = 100;
    static constexpr std::array<int, 4> StampFields = {data::APINV::F::Posted, data::APINV::F::PostedJournalNo,
                                                       data::APINV::F::FPPosted, data::APINV::F::FPPostedLabel};

    struct Stamp {
        std::uint8_t posted = 0;
        std::int32_t journalNo = 0;
        std::uint16_t period = 0;
        String<5> periodLabel;
        bool operator==(const Stamp& other) const
        {
            return posted == other.posted && journalNo == other.journalNo && period == other.period &&
                   periodLabel == other.periodLabel;
        }
    };

    static Stamp stampOf(const data::APINV::Record& invoice)
    {
        return {invoice.Posted, invoice.PostedJournalNo, invoice.FPPosted, invoice.FPPostedLabel};
    }

    static void put(const Stamp& stamp, data::APINV::Record& invoice)
    {
        invoice.Posted = stamp.posted;
        invoice.PostedJournalNo = stamp.journalNo;
        invoice.FPPosted = stamp.period;
        invoice.FPPostedLabel = stamp.periodLabel;
    }

    Stamp stamp_;
    std::vector<std::int64_t> rows_;
};

} // namespace corlane::cormisc
