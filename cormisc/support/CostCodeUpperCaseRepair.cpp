/*
 * Builds the description of one repair as a list of walks, one per table, which read rows in file
 * order and let a row function answer Leave, Write or Skip. Most tables share a generic walk over
 * a single field. Ledger and job-cost lines have row functions of their own, because longer codes
 * derived from the cost code are stored beside it and must change with it. The code list has a
 * walk that first collects the stored codes, so that raising one cannot duplicate another. The
 * description is built on the first request and reused afterwards.
 */
#include "cormisc/support/CostCodeUpperCaseRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCACTLNK.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Strings.h"

#include <memory>
#include <set>
#include <string>

namespace corlane::cormisc {

namespace {

// The cost-code field of a table upper-cased where it is not.
template <class T, class Field>
RepairWalk costCodeUpperCaseWalk(const char* tableName, Field T::Record::*field)
{
    // T is named by the caller and Field is deduced from the member pointer, so a field needs only
    // str() and assignment from a string. The pointer is captured by value because the walk runs
    // after this function has returned.
    return repairWalkInFileOrder<T>(std::string(" Saving ") + tableName,
                                    [field](data::Session&, typename T::Record& row) {
                                        const std::string code = (row.*field).str();
                                        const std::string raised = upper(code);
                                        // "02a" differs from "02A" and is written; an empty or
                                        // all-digit code equals its upper case and costs no write.
                                        if (raised == code)
                                            return RowVerdict::Leave;
                                        row.*field = raised;
                                        return RowVerdict::Write;
                                    });
}

// Pads with blanks or cuts to exactly `width` characters: "02A" at width 10 becomes "02A" and
// seven blanks. The joined codes below rely on this, since each part must begin at a fixed offset
// whatever the length of the part before it.
template <class Field>
std::string fullWidth(const Field& field, std::size_t width)
{
    std::string text = field.str();
    text.resize(width, ' ');
    return text;
}

RowVerdict raiseLedgerJobCode(data::Session&, data::GLTRANS::Record& line)
{
    // Lines with another SubsidiaryID keep their codes as they are, lower case included.
    if (line.SubsidiaryID.clip() != "J")
        return RowVerdict::Leave;
    const std::string cost = line.CostCode.str();
    const std::string group = line.GroupCode.str();
    // One lower-case code of the two is enough to rebuild the line. When both are upper case
    // already, the derived codes are not checked or rebuilt.
    if (upper(cost) == cost && upper(group) == group)
        return RowVerdict::Leave;
    // Both fields are set before the derived codes, which are read back from the record; the
    // locals still hold the old text.
    line.CostCode = upper(cost);
    line.GroupCode = upper(group);
    line.CodeTypeGroup = clip(line.CostCode.str()) + line.CostType.str() + line.GroupCode.str();
    // Ten characters of job, ten of cost code, one of type and three of group make 24, so the type
    // sits at offset 20 even after a short cost code.
    line.SubsidiaryCode = fullWidth(line.JobID, 10) + fullWidth(line.CostCode, 10) + fullWidth(line.CostType, 1) +
                          fullWidth(line.GroupCode, 3);
    return RowVerdict::Write;
}

// Same test and derivation as raiseLedgerJobCode, without the condition on SubsidiaryID. Here
// RecordID holds the fixed-width form and EntryMask the clipped one, so a change of layout
// concerns both functions.
RowVerdict raiseJobCostCode(data::Session&, data::JCCOST::Record& line)
{
    const std::string cost = line.CostCode.str();
    const std::string group = line.GroupCode.str();
    if (upper(cost) == cost && upper(group) == group)
        return RowVerdict::Leave;
    line.CostCode = upper(cost);
    line.GroupCode = upper(group);
    line.RecordID = fullWidth(line.JobID, 10) + fullWidth(line.CostCode, 10) + fullWidth(line.CostType, 1) +
                    fullWidth(line.GroupCode, 3);
    line.EntryMask = clip(line.CostCode.str()) + line.CostType.str() + line.GroupCode.str();
    return RowVerdict::Write;
}

// The cost codes themselves are a unique key: a code whose upper case another row holds already
// (or takes earlier in the walk) is skipped and listed, never written over it.
RepairWalk costCodeListWalk()
{
    // Shared by the row function and the start step, and kept alive by their captures after this
    // function returns.
    auto taken = std::make_shared<std::set<std::string>>();
    RepairWalk walk = repairWalkInFileOrder<data::JCCODE>(
        " Saving JCCode", [taken](data::Session&, data::JCCODE::Record& row) {
            const std::string code = row.CostCode.str();
            const std::string raised = upper(code);
            if (raised == code)
                return RowVerdict::Leave;
            // With "ab" and "Ab" stored, the first one walked becomes "AB" and enters the set; the
            // second then finds "AB" taken and is skipped. Codes are clipped on both sides so that
            // trailing blanks do not hide a match.
            if (taken->count(clip(raised)) != 0)
                return RowVerdict::Skip;
            taken->insert(clip(raised));
            row.CostCode = raised;
            return RowVerdict::Write;
        });
    // The original start step is copied into the capture before walk.start is replaced, so the
    // call at the end reaches it and not this lambda. Clearing matters because the description
    // outlives a run, and codes from an earlier run would cause false skips.
    walk.start = [taken, start = walk.start](data::Session& session) {
        taken->clear();
        data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();
        codes.clear();
        int code = codes.setStored();
        while (code == 0 && (code = codes.tryNext()) == 0)
            taken->insert(clip(codes.rec().CostCode.str()));
        return start(session);
    };
    // A skipped row was not altered, so the record still holds the old code and both spellings can
    // be shown from it.
    walk.skipText = [](data::Session& session) {
        const std::string code = clip(session.rec<data::JCCODE>().CostCode.str());
        return "JCCode " + code + ": " + upper(code) + " exists already";
    };
    return walk;
}

RepairDescriptor buildCostCodesUpperCaseRepair()
{
    RepairDescriptor repair;
    repair.title = "14. Switch Cost Codes to Upper Case";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Convert Cost Code Fields?";
    repair.confirmation.text = "This program will search data files for Cost Codes |that are not Uppercase and convert "
                               "them.  It will then |call the Recalculate Job Costs program.||Proceed?";
    // The same seventeen tables that the walks below go through.
    repair.taken = {&data::APDETAIL::def(), &data::APINV::def(),     &data::ARDETAIL::def(), &data::ARINV::def(),
                    &data::EQLOG::def(),    &data::GLTRANS::def(),   &data::INMASTER::def(), &data::INTICKET::def(),
                    &data::INTKDET::def(),  &data::JCACTLNK::def(),  &data::JCBILLCODE::def(), &data::JCCOD::def(),
                    &data::JCCODE::def(),   &data::JCCOST::def(),    &data::PODETAIL::def(), &data::PRDETAIL::def(),
                    &data::PRTIMDET::def()};
    // The combined code of an AR line and of a payroll line is their CodeTypeGroup; a billing
    // code's is its Code.
    repair.walks = {
        costCodeUpperCaseWalk<data::APDETAIL>("APDetail", &data::APDETAIL::Record::CostCode),
        costCodeUpperCaseWalk<data::APINV>("APInv", &data::APINV::Record::CostCode),
        costCodeUpperCaseWalk<data::ARDETAIL>("ARDetail", &data::ARDETAIL::Record::CodeTypeGroup),
        costCodeUpperCaseWalk<data::ARINV>("ARInv", &data::ARINV::Record::CostCode),
        costCodeUpperCaseWalk<data::EQLOG>("EQLog", &data::EQLOG::Record::CostCode),
        repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", raiseLedgerJobCode),
        costCodeUpperCaseWalk<data::INMASTER>("INMaster", &data::INMASTER::Record::CostCode),
        costCodeUpperCaseWalk<data::INTICKET>("INTicket", &data::INTICKET::Record::CostCode),
        costCodeUpperCaseWalk<data::INTKDET>("INTkDet", &data::INTKDET::Record::CostCode),
        costCodeUpperCaseWalk<data::JCACTLNK>("JCActLnk", &data::JCACTLNK::Record::CostCode),
        costCodeUpperCaseWalk<data::JCBILLCODE>("JCBillCode", &data::JCBILLCODE::Record::Code),
        costCodeUpperCaseWalk<data::JCCOD>("JCCOD", &data::JCCOD::Record::CostCode),
        costCodeListWalk(),
        repairWalkInFileOrder<data::JCCOST>(" Saving JCCost", raiseJobCostCode),
        costCodeUpperCaseWalk<data::PODETAIL>("PODetail", &data::PODETAIL::Record::CostCode),
        costCodeUpperCaseWalk<data::PRDETAIL>("PRDetail", &data::PRDETAIL::Record::CodeTypeGroup),
        costCodeUpperCaseWalk<data::PRTIMDET>("PRTimDet", &data::PRTIMDET::Record::CostCode),
    };
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

} // namespace

const RepairDescriptor& costCodesUpperCaseRepair()
{
    static const RepairDescriptor repair = buildCostCodesUpperCaseRepair();
    return repair;
}

} // namespace corlane::cormisc
