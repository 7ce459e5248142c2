/*
 * Drives the test from opening the tables to clearing the message lines, and holds the helpers
 * through which the group tests report. After run() has reset the stop flag and the finding queue,
 * testTables() takes the sorting check and the selected groups in turn, asking stopped() between
 * them. The stop signal is CLOSEALL in the session's globals rather than a return value, so a step
 * that may set it to 9 has to be followed by that question. A finding goes to DITque and
 * DITPassMask and does not stop the run unless it cannot be stored.
 */
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"

#include "cordata/Globals.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "runtime/MessagePort.h"

#include <array>
#include <new>

namespace corlane::cormisc {

namespace integrity_run_detail {
namespace {

// Companies smaller than this in all four main transaction tables are not tested.
constexpr std::int64_t SizeGateRecords = 1000;

constexpr std::string_view TestTitle = "DATA  INTEGRITY  TEST";
constexpr std::string_view PassedLine = "------   P A S S E D   ------";

const std::array<SortedTable, 9>& sortedTables()
{
    // Filled on the first call, so def() is not needed while the globals of other source files are
    // still being set up.
    static const std::array<SortedTable, 9> tables{{
        {1, data::APINV::def(), data::APINV::KeyInvoiceID, "APInv"},
        {2, data::APINVPMT::def(), data::APINVPMT::KeyRecordID, "APInvPmt"},
        {3, data::APDETAIL::def(), data::APDETAIL::KeyDetailID, "APDetail"},
        {4, data::ARINV::def(), data::ARINV::KeyInvoiceID, "ARInv"},
        {5, data::ARDETAIL::def(), data::ARDETAIL::KeyDetailID, "ARDetail"},
        {6, data::GLTRANS::def(), data::GLTRANS::KeyRecordID, "GLTrans"},
        {7, data::PRTRANS::def(), data::PRTRANS::KeyTransID, "PRTrans"},
        {8, data::PRDETAIL::def(), data::PRDETAIL::KeyDetailID, "PRDetail"},
        {9, data::JCCOST::def(), data::JCCOST::KeyRecordID, "JCCost"},
    }};
    return tables;
}

} // namespace
} // namespace integrity_run_detail

DataIntegrityTestRun::DataIntegrityTestRun(data::Session& session, PostingModule& module, DebugTrace& trace,
                                           int lockWaitSeconds, data::KeyCheck keyCheck)
    : session_(session), module_(module), trace_(trace), lockWaitSeconds_(lockWaitSeconds), keyCheck_(keyCheck)
{
}

void DataIntegrityTestRun::run()
{
    // A table the company lacks shows later as a read error of its group.
    for (const SortedTable& sorted : integrity_run_detail::sortedTables())
        session_.manager(sorted.table).tryOpen();
    session_.globals().CLOSEALL = 0;
    module_.DITque.free();
    // The buffer too: a stop without a finding of this test must not name one of an earlier test.
    module_.DITque.buffer = {};
    module_.POSTINGMESSAGE1 = integrity_run_detail::TestTitle;
    module_.PERCENTCOMPLETE = Decimal(0);
    show();

    if (!belowSizeGate())
        testTables();
    end();
}

// One table at the gate is enough for a test: counts of 999, 999, 999 and 1000 give false, four
// counts of 999 give true.
bool DataIntegrityTestRun::belowSizeGate()
{
    for (const data::TableDef* table :
         {&data::APINV::def(), &data::ARINV::def(), &data::PRTRANS::def(), &data::GLTRANS::def()})
        if (session_.manager(*table).records() >= integrity_run_detail::SizeGateRecords)
            return false;
    return true;
}

void DataIntegrityTestRun::testTables()
{
    testSorting();
    if (stopped())
        return;
    // The sorting check above covers its tables whatever is selected; the flags choose only among
    // the groups. Flags of 5 (1 + 4) run payables and payroll and leave out receivables.
    const std::uint32_t groups = module_.DITTestFlags;
    // The payables heading shows whether or not the group is selected.
    lines("", "START ACCOUNTS PAYABLE DATA TEST");
    if ((groups & DataIntegrityGroup::Payables) != 0)
        payablesGroup();
    if (stopped())
        return;
    if ((groups & DataIntegrityGroup::Receivables) != 0) {
        lines("", "START ACCOUNTS RECEIVABLE DATA TEST");
        receivablesGroup();
    }
    if (stopped())
        return;
    if ((groups & DataIntegrityGroup::Payroll) != 0) {
        lines("", "START PAYROLL DATA TEST");
        payrollGroup();
    }
}

void DataIntegrityTestRun::testSorting()
{
    for (const SortedTable& sorted : integrity_run_detail::sortedTables()) {
        // Starts false for each table, so that one table's damage cannot count against the next.
        bool damaged = false;
        // A table that cannot be counted shows no sorting issue; its group meets the failure.
        if (data::keysDamaged(session_, sorted.table, sorted.idKey, damaged, keyCheck_) != 0 || !damaged)
            continue;
        ResolveSortingIssue(sorted);
        // A successful build leaves CLOSEALL at 0 and the loop goes on; at 9 the remaining tables
        // stay unchecked.
        if (stopped())
            return;
    }
}

void DataIntegrityTestRun::end()
{
    const std::string problem(module_.DITque.buffer.text.clip());
    // A stop during the sorting check comes before a group has put text in the buffer, so nothing
    // is shown here; the key build has already put its own message to the user.
    if (stopped() && !problem.empty()) {
        Message message;
        message.text = "======= Data Integrity Test found the following Problem: =======||" + problem +
                       "||======= Please try again when this problem is resolved. =======";
        session_.context().messages().ask(message);
    }
    module_.POSTINGMESSAGE1 = "";
    lines("", "");
}

void DataIntegrityTestRun::finding(std::string_view text, std::uint32_t group)
{
    // Bits are only cleared, so the mask must hold the group's bit before the run for its absence
    // to mean a finding. Bits outside AllDataIntegrityGroups drop out too.
    module_.DITPassMask &= ~group & AllDataIntegrityGroups;
    // Set before add(), so that end() still has the text to show when the add runs out of memory.
    module_.DITque.buffer.text = text;
    try {
        module_.DITque.add();
    } catch (const std::bad_alloc&) {
        // A finding that cannot be kept must not let the posting go on unseen.
        session_.globals().CLOSEALL = 9;
    }
}

void DataIntegrityTestRun::passed(std::string_view result)
{
    lines(result, integrity_run_detail::PassedLine);
}

void DataIntegrityTestRun::lines(std::string_view line2, std::string_view line3)
{
    module_.POSTINGMESSAGE2 = line2;
    module_.POSTINGMESSAGE3 = line3;
    show();
}

void DataIntegrityTestRun::show()
{
    // The callback may be empty; the texts are then set in the module but nothing is redrawn.
    if (module_.redisplay)
        module_.redisplay();
}

bool DataIntegrityTestRun::stopped() const
{
    return session_.globals().CLOSEALL == 9;
}

} // namespace corlane::cormisc
