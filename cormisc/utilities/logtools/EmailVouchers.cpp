#include "cormisc/utilities/logtools/EmailVouchers.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"

namespace corlane::cormisc {

namespace {

// Whether the journal line has an attachment (its voucher image).
bool voucherImageAttached(data::Session& session, std::int32_t transactionId)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    images.clear();
    images.rec().Type = "GLTrans";
    images.rec().NumericID = transactionId;
    if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) != 0)
        return false;
    return images.tryNext() == 0;
}

} // namespace

std::string emailVoucherKind(data::Session& session, std::int32_t journalId)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().JournalNo = journalId;
    if (lines.setPrefix(data::GLTRANS::KeyJournalNo, 1) != 0)
        return {};
    std::string kind;
    while (lines.tryNext() == 0) {
        const data::GLTRANS::Record& line = lines.rec();
        if (line.EmployeeID != 0) {
            kind = PayrollVouchers;
        } else if (line.VendorID != 0) {
            kind = PayablesVouchers;
            if (voucherImageAttached(session, line.RecordID))
                return kind;
        }
    }
    return kind == PayrollVouchers ? kind : std::string();
}

} // namespace corlane::cormisc
