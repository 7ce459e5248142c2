#include "cormisc/posting/sources/receivables/MakeCSAuth.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/CardNumber.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The links of the posted row: the posted receipt and invoice of an AR invoice posting, the
// receipt of a receipt posting, the voided receipt of a receipt void, or the posted sale of a
// cash-sale posting.
void linkAuthorisation(data::Session& session, std::uint8_t postType, data::CSAUTH::Record& posted)
{
    switch (postType % PostType::ProgramStarted) {
    case PostType::ARInvoices:
        posted.ReceiptID = session.rec<data::ARRCPT>().ReceiptNumber;
        posted.InvoiceID = static_cast<std::int32_t>(session.rec<data::ARINV>().InvoiceID);
        break;
    case PostType::ARReceipts:
    case PostType::ARReceiptVoid:
        posted.ReceiptID = session.rec<data::ARRCPT>().ReceiptNumber;
        break;
    case PostType::CashSales:
        posted.HeaderID = static_cast<std::int32_t>(session.rec<data::CSHEADER>().RecordID);
        break;
    default:
        break;
    }
}

} // namespace

bool MakeCSAuth(PostingRun& run)
{
    data::Session& session = run.session;
    const data::CSAUTHB::Record& batch = session.rec<data::CSAUTHB>();

    std::optional<CardNumberKeys> keys;
    const std::uint8_t mode = session.rec<data::SYSTEMS>().CardNumberMode;
    if (mode <= 1) {
        keys = cardNumberKeys(cardNumberInstallationValue(run.globals()), batch.Date, batch.Time);
        if (!keys)
            logError(run, "Error: Missing three Keys for 3DES Encrytion. MakeCSAuth03", "MakeCSAuth03");
        else if (cardNumberDamaged(batch.CardNumber.str()))
            // The number cannot be read back: the posted row keeps only "x", and the log says why.
            logError(run,
                     "Error: The enciphered card number of card authorization " + std::to_string(batch.RecordID) +
                         " is damaged and cannot be deciphered. MakeCSAuth04",
                     "MakeCSAuth04");
    }
    const std::string cardNumber = keptCardNumber(mode, batch.CardNumber.str(), keys);

    data::Table<data::CSAUTH>& authorisations = session.access<data::CSAUTH>();
    data::CSAUTH::Record& posted = authorisations.rec();
    authorisations.clear();
    if (authorisations.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing CSAuth, MakeCSAuth01", "MakeCSAuth01");
    const auto recordId = posted.RecordID;
    // The data fields under their names; the batch row's own links are not the posted row's.
    // The fields are paired by name once for every authorisation of every run.
    static const data::RecordCopyPlan authorisationCopy(data::CSAUTHB::def(), data::CSAUTH::def());
    authorisationCopy.copy(&batch, &posted);
    posted.RecordID = recordId;
    posted.HeaderID = 0;
    posted.ReceiptID = 0;
    posted.InvoiceID = 0;
    linkAuthorisation(session, run.globals().POSTTYPE, posted);
    posted.CardNumber = cardNumber;
    posted.CardInfo6 = "";
    posted.CardInfo7 = "";
    if (authorisations.tryInsert() != 0) {
        logError(run, "Error Inserting CSAuth record, MakeCSAuth02", "MakeCSAuth02");
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
