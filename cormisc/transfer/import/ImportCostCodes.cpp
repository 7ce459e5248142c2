/*
 * Adds a JCCODE record for a row whose cost code the table does not hold yet. The write looks the
 * cost code up first, and only for a new one does it check the row's three labor codes against
 * PRWC, PRLIAB and PRCERT through knownCode. Accounts and percentages then come from the SYSTEMS
 * record that the session holds. Lookup and insert share one JCCODE buffer, which is why it is
 * cleared before each of them.
 */
#include "cormisc/transfer/import/ImportCostCodes.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/PRCERT.h"
#include "cordata/tables/PRLIAB.h"
#include "cordata/tables/PRWC.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The code when the table knows it, else blank: a cost code never names a code that the
// payroll lacks.
template <class Table, class SetKey>
std::string knownCode(data::Session& session, const std::string& code, int key, SetKey setKey)
{
    // Only the first eight characters count, for the lookup as well as for the result: "CARPENTER"
    // is looked up and stored as "CARPENTE".
    const std::string wanted = sub(code, 1, 8);
    if (clip(wanted).empty())
        return {};
    // A table that does not open gives blank as well, so the cost code is still added, just
    // without this labor code.
    data::Table<Table>& table = session.access<Table>();
    if (table.open() != 0)
        return {};
    table.clear();
    setKey(table.rec(), wanted);
    return table.tryFetch(key) == 0 ? clip(wanted) : std::string();
}

} // namespace

RowOutcome ImportCostCodes::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();
    const std::string& costCode = row.text(ImportField::IQCOSTCODE);
    codes.clear();
    codes.rec().CostCode = costCode;
    // An existing cost code ends the row here whatever the source's settings are; nothing of the
    // row is merged into it.
    if (codes.tryFetch(data::JCCODE::KeyCostCode) == 0)
        return RowOutcome::Skipped;

    const std::string wc = knownCode<data::PRWC>(session, row.text(ImportField::IQWC), data::PRWC::KeyWCID,
                                                 [](auto& rec, const std::string& v) { rec.WCID = v; });
    const std::string gl = knownCode<data::PRLIAB>(session, row.text(ImportField::IQLB), data::PRLIAB::KeyLBID,
                                                   [](auto& rec, const std::string& v) { rec.LBID = v; });
    const std::string cp = knownCode<data::PRCERT>(session, row.text(ImportField::IQCERT),
                                                   data::PRCERT::KeyCertifiedID,
                                                   [](auto& rec, const std::string& v) { rec.CertifiedID = v; });
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    // The buffer has served the lookup above, so it is cleared again to start the new record
    // without leftovers.
    codes.clear();
    data::JCCODE::Record& code = codes.rec();
    code.Imported = 1;
    code.CostCode = costCode;
    code.DESCRIPTION = row.text(ImportField::IQDESCRIPTION);
    code.LaborCode1 = wc;
    code.LaborCode2 = gl;
    code.LaborCode3 = cp;
    code.LaborAccount = company.LaborOpen;
    code.MaterialAccount = company.MaterialOpen;
    code.SubcontractAccount = company.SubcontractOpen;
    code.EquipmentAccount = company.EquipmentOpen;
    code.GeneralAccount = company.GeneralOpen;
    code.BurdenAccount = company.BurdenOpen;
    code.LaborPercent = company.LaborPercent.toDouble();
    code.MaterialPercent = company.MaterialPercent.toDouble();
    code.SubcontractPercent = company.SubcontractPercent.toDouble();
    code.EquipmentPercent = company.EquipmentPercent.toDouble();
    code.GeneralPercent = company.GeneralPercent.toDouble();
    if (codes.tryInsert() != 0) {
        run.reportFailure(" Inserting JCCode");
        return RowOutcome::Failed;
    }
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
