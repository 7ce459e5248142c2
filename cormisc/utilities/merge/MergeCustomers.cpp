#include "cormisc/utilities/merge/MergeCustomers.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVPRT.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRNOLD.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/ARSPCUST.h"
#include "cordata/tables/ARSPINV.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORPHEAD.h"
#include "cordata/tables/ORQHEAD.h"
#include "cordata/tables/ORQPHEAD.h"
#include "cordata/tables/PHONE.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeRun.h"

namespace corlane::cormisc {

namespace {

// The walk's tables that advance the progress once each, and one more: the bar ends just short
// of 100 when the walk is done.
constexpr std::int64_t CustomerMergeOnceSteps = 26;

bool customerOnFile(data::Session& session, std::int64_t id)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    if (customers.open() != 0)
        return false;
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(id);
    return customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
}

// The first customer takes the sums of the balances, the carried amount and the sales, and the
// second's last payment when it is the later one; the second customer is deleted.
bool foldSecondCustomer(data::Session& session, std::int64_t first, std::int64_t second,
                        UtilityTransaction& transaction)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(second);
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0) {
        transaction.reportFailure(" Reading ARCust");
        return false;
    }
    const data::ARCUST::Record merged = customers.rec();
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(first);
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0) {
        transaction.reportFailure(" Reading ARCust");
        return false;
    }
    data::ARCUST::Record& survivor = customers.rec();
    survivor.CurrentBalance = survivor.CurrentBalance + merged.CurrentBalance;
    survivor.AccumTotal = survivor.AccumTotal + merged.AccumTotal;
    survivor.Ytd = survivor.Ytd + merged.Ytd;
    survivor.LastYear = survivor.LastYear + merged.LastYear;
    if (merged.DATELASTPAYMENT > survivor.DATELASTPAYMENT) {
        survivor.DATELASTPAYMENT = merged.DATELASTPAYMENT;
        survivor.AMOUNTLASTPAYMENT = merged.AMOUNTLASTPAYMENT;
    }
    if (customers.tryUpdate() != 0) {
        transaction.reportFailure(" Saving ARCust");
        return false;
    }
    customers.clear();
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(second);
    if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0 || customers.tryRemove() != 0) {
        transaction.reportFailure(" Deleting ARCust");
        return false;
    }
    return true;
}

} // namespace

const std::vector<MergeReference>& customerMergeReferences()
{
    static const std::vector<MergeReference> references = {
        mergeReference(data::ARINV::def(), {"CustomerID"}, " Saving ARInv", true),
        mergeReference(data::GLTRANS::def(), {"CustomerID"}, " Saving GLTrans", true),
        mergeReference(data::ARINVB::def(), {"CustomerID", "ShipToCustomer"}, " Saving ARInvB"),
        mergeReference(data::ARINVPRT::def(), {"CustomerID"}, " Saving ARInvPrt"),
        mergeReference(data::ARINVREB::def(), {"CustomerID"}, " Saving ARInvReB"),
        mergeReference(data::ARINVREC::def(), {"CustomerID"}, " Saving ARInvRec"),
        mergeReference(data::ARRNOLD::def(), {"CustomerID"}, " Saving ARRNOld"),
        mergeReference(data::ARRCPT::def(), {"CUSTOMERID"}, " Saving ARRcpt"),
        mergeReference(data::ARRCPTB::def(), {"CUSTOMERID"}, " Saving ARRcptB"),
        mergeReference(data::ARSPCUST::def(), {"CustomerID"}, " Saving ARSPCust"),
        mergeReference(data::ARSPINV::def(), {"CustomerID"}, " Saving ARSPInv"),
        mergeReference(data::ARSHIPTO::def(), {"CustomerID"}, " Saving ARShipTo"),
        mergeReference(data::CSHEADB::def(), {"CustomerID"}, " Saving CSHeadB"),
        mergeReference(data::CSHEADER::def(), {"CustomerID"}, " Saving CSHeader"),
        mergeReference(data::CONTACT::def(), {"CustomerID"}, " Saving Contact"),
        mergeReference(data::EXPIRE::def(), {"CustomerID"}, " Saving Expire"),
        mergeReference(data::GLLOAN::def(), {"CustomerID"}, " Saving GLLoan"),
        mergeReference(data::GLTGRPP::def(), {"CustomerID"}, " Saving GLTGrpP"),
        mergeReference(data::GLTRANSB::def(), {"CustomerID"}, " Saving GLTransB"),
        mergeReference(data::GLTRANSGROUP::def(), {"CustomerID"}, " Saving GLTransGroup"),
        mergeReference(data::JCHEADER::def(), {"CustomerNumber", "CustomerID2"}, " Saving JCHeader"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "ARCust", true, " Saving Notes"),
        mergeReference(data::ORHEADER::def(), {"CustomerID"}, " Saving ORHeader"),
        mergeReference(data::ORPHEAD::def(), {"CustomerID"}, " Saving ORPHead"),
        mergeReference(data::ORQHEAD::def(), {"CustomerID"}, " Saving ORQHead"),
        mergeReference(data::ORQPHEAD::def(), {"CustomerID"}, " Saving ORQPHead"),
        mergeReference(data::PHONE::def(), {"CustomerID"}, " Saving Phone"),
        ownedMergeReference(data::IMAGES::def(), "NumericID", "Type", "Customer", false, " Saving Images"),
        mergeReference(data::POMASTER::def(), {"ShipToCustomer"}, " Saving POMaster"),
    };
    return references;
}

bool MergeCustomers(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress)
{
    if (!mergePairAllowed(session, "customer", first, second,
                          [&](std::int64_t id) { return customerOnFile(session, id); }))
        return false;
    MergeSteps steps;
    steps.references = &customerMergeReferences();
    steps.recordTables = {&data::ARCUST::def()};
    steps.onceSteps = CustomerMergeOnceSteps;
    steps.fold = [&](UtilityTransaction& transaction) {
        return foldSecondCustomer(session, first, second, transaction);
    };
    return runMerge(session, steps, MergeId::ofNumber(first), MergeId::ofNumber(second), progress);
}

} // namespace corlane::cormisc
