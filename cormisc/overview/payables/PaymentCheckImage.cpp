/*
 * Finds the scanned check behind a payment and has it extracted to a file. The check number leads
 * to ledger entries, the first one of the vendor leads to its attachment row, and that row is left
 * in the shared IMAGES buffer for the extraction. The resulting path comes back through a session
 * global.
 */
#include "cormisc/overview/payables/PaymentCheckImage.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The entry's first attachment into the IMAGES buffer, when its caption is blank.
bool loadCheckImageRow(data::Session& session, std::int32_t entryId)
{
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    images.rec().Type = "GLTrans";
    images.rec().NumericID = entryId;
    // The prefix is type plus entry id, and only the first row under it is looked at. If that one
    // has a caption the answer is false, even when a later row has none.
    return images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) == 0 && images.tryNext() == 0 &&
           clip(images.rec().Caption.str()).empty();
}

} // namespace

std::string extractPaymentCheckImage(data::Session& session, const std::string& checkNo, std::int32_t vendorId)
{
    if (clip(checkNo).empty())
        return "";
    data::Table<data::GLTRANS>& entries = readyTable<data::GLTRANS>(session);
    entries.clear();
    entries.rec().CheckNo = checkNo;
    int code = entries.setPrefix(data::GLTRANS::KeyCheckNo, 1);
    while (code == 0 && (code = entries.tryNext()) == 0) {
        if (entries.rec().VendorID != vendorId)
            continue;
        if (!loadCheckImageRow(session, entries.rec().RecordID))
            return "";
        // The path the store handed out, whatever folder it chose for it.
        session.globals().PDFFILENAME = "";
        // The global is emptied beforehand so that a path from an earlier extraction cannot be
        // returned as this one's.
        if (extractImageFile(session) != 0)
            return "";
        return clip(session.globals().PDFFILENAME.str());
    }
    return "";
}

} // namespace corlane::cormisc
