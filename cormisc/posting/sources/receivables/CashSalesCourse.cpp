#include "cormisc/posting/sources/receivables/CashSalesCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/Session.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/receivables/CashSales.h"
#include "cormisc/posting/sources/receivables/CashSalesReports.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t SaleMoved = 0;

SourceValues cashSalesValues()
{
    SourceValues values;
    // The inventory relief's ticket, serial and bin tables are made ready and held with the
    // tables the run names, as every table the run writes is.
    values.tablesMadeReady = {
        &data::CSBATCH::def(),  &data::CSHEADB::def(),  &data::CSDETB::def(),  &data::CSHEADER::def(),
        &data::CSDETAIL::def(), &data::CSAUTH::def(),   &data::CSAUTHB::def(), &data::GLBAL::def(),
        &data::GLTRANS::def(),  &data::INMASTER::def(), &data::INPURCH::def(), &data::INITEM::def(),
        &data::INTKDET::def(),  &data::POSTLOG::def(),  &data::INTICKET::def(), &data::INSERIAL::def(),
        &data::INBIN::def()};
    values.transactionTables = {
        &data::SYSTEMS::def(),  &data::CSBATCH::def(),  &data::CSHEADB::def(),  &data::CSDETB::def(),
        &data::CSHEADER::def(), &data::CSDETAIL::def(), &data::CSAUTH::def(),   &data::CSAUTHB::def(),
        &data::GLTRANS::def(),  &data::GLBAL::def(),    &data::INMASTER::def(), &data::INPURCH::def(),
        &data::INITEM::def(),   &data::INTKDET::def(),  &data::INTICKET::def(), &data::INSERIAL::def(),
        &data::POSTLOG::def()};
    values.startText = "Start C/S Cash Sales Posting";
    values.setupTag = "CashSales01";
    values.setupHaltText = "Systems Read Error 01.|";
    values.lastJournalTag = "CashSales02";
    values.lastJournalHaltText = "GLTrans Read Error 02.|";
    values.recordIdTag = "CashSales03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.cancelCaption = "(8) Exit Posting Process";
    values.balanceWords = "C/S Cash Sales";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "CashSales39";
    values.sourceName = "Cash Sales Posting";
    values.sourceCode = "C/S";
    return values;
}

} // namespace

void CashSales(PostingRun& run, RunControl& control)
{
    CashSalesCourse(run, control).run();
}

CashSalesCourse::CashSalesCourse(PostingRun& run, RunControl& control) : SourceCourse(run, control, cashSalesValues())
{
}

void CashSalesCourse::resetSource()
{
    PostingRun& run = postingRun();
    startReceivablesRun(run);
    run.HasWarningText = 0;
    run.WarningText = "";
    run.Department = "";
    work_ = CashSalesWork();
    work_.relief.effectiveDate = run.module.EFFECTIVEDATE;
    salesMoved_ = 0;
    batchLinesWalked_ = false;
    movedSales_.clear();
    movedLines_.clear();
    movedSaleRows_.clear();
    highestLineSaleKnown_ = false;
    highestLineSale_ = 0;
    authorisedSalesFound_ = false;
    authorisedSalesKnown_ = false;
    authorisedSales_.clear();
}

// The sales of the tagged batches move before the journal number is taken: a run that moves
// none ends there, kept only when it deleted sales without lines.
void CashSalesCourse::runOwnPasses()
{
    moveTaggedBatches();
    if (salesMoved_ == 0 && !stopped())
        postingRun().runState = postingRun().HasWarningText != 0 ? RunState::WentThrough : RunState::NothingToPost;
}

// After the journal number: the run's totals and queues empty (the line pairs of the move
// stay), the journal number kept for SYSTEMS and the ledger's last record id remembered.
void CashSalesCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    const std::vector<ARDetailIdPair> moved = work_.relief.DetailIDQue;
    work_ = CashSalesWork();
    work_.relief.DetailIDQue = moved;
    work_.relief.effectiveDate = run.module.EFFECTIVEDATE;
    work_.relief.recordCount = salesMoved_;
    highestJournalNumber = nextJournalNumber;
    lastRecordIdBeforeRun_ = run.GLTransRecordID;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
}

// The sales moved by this run, gathered before the first is posted, and the batch line of each
// line moved; then the two accounts every sale may use, checked once.
std::int32_t CashSalesCourse::countLines()
{
    PostingRun& run = postingRun();
    salesToPost_.clear();
    nextSale_ = 0;
    batchLineOf_.clear();
    linesWalked_ = false;
    salesWalked_ = false;
    itemIncome_.clear();
    for (const ARDetailIdPair& pair : work_.relief.DetailIDQue)
        batchLineOf_[pair.postedDetailId] = pair.batchDetailId;
    data::Table<data::CSHEADER>& sales = run.session.access<data::CSHEADER>();
    sales.clear();
    sales.rec().Posted = SaleMoved;
    // The sales waiting are those the move wrote, in the same order, unless some other sale
    // waits too: the key's count tells without reading the sales.
    if (!movedSales_.empty() &&
        sales.prefixEntries(data::CSHEADER::KeyPosted, 1) == static_cast<std::int64_t>(movedSales_.size())) {
        salesToPost_ = movedSales_;
    } else if (sales.setPrefix(data::CSHEADER::KeyPosted, 1) == 0) {
        while (sales.tryNext() == 0)
            salesToPost_.push_back(static_cast<std::int32_t>(sales.rec().RecordID));
    }

    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    run.CurrentAccount = setup.SalesIncome;
    run.AccountLabel = "SYS:SalesIncome";
    ValidateAccount(run);
    work_.salesIncomeAccount = run.CurrentAccount;
    run.CurrentAccount = setup.MerchantServicesAccount;
    run.AccountLabel = "SYS:MerchantServicesAccount";
    ValidateAccount(run);
    work_.merchantServicesAccount = run.CurrentAccount;
    return static_cast<std::int32_t>(salesToPost_.size());
}

bool CashSalesCourse::postNextLine()
{
    if (nextSale_ >= salesToPost_.size())
        return false;
    postSale(salesToPost_[nextSale_++]);
    return true;
}

// After the last sale, or after the user cancelled: the income of summary mode, the items
// relieved, the sales marked posted and the run totals. A cancelled run is then rolled back.
void CashSalesCourse::finishLines()
{
    if (postingRun().session.rec<data::SYSTEMS>().CashSalesGLDetail == 0)
        writeSummaryIncome();
    relieveItems();
    markSalesPosted();
    writeRunTotals();
}

void CashSalesCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");
}

void CashSalesCourse::printReports()
{
    PostingRun& run = postingRun();
    const bool wroteLines = run.session.rec<data::GLTRANS>().RecordID > lastRecordIdBeforeRun_;
    // The lines the move wrote for the sales above every sale the posted lines had: nothing has
    // written their printed fields since, so the journal takes them from here.
    printCashSalesPostingReports(run, control(), wroteLines, &movedLines_);
}

} // namespace corlane::cormisc
