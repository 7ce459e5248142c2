#include "cormisc/posting/sources/receivables/ARrecVoidCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/receivables/ARrecVoid.h"
#include "cormisc/posting/sources/receivables/ARrecVoidLine.h"
#include "cormisc/posting/sources/receivables/ARrecVoidReceipt.h"
#include "cormisc/posting/sources/receivables/ReceiptRunReports.h"
#include "cormisc/posting/sources/receivables/VoidRefusal.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The tables of the receipt void, and the card authorisations it files, so that an Undo also
// gives back a filed authorisation and its batch row; also those the void of a generated invoice
// writes (its lines, void invoice posting, billing rows, schedules and stock).
SourceValues arRecVoidValues()
{
    SourceValues values;
    values.tablesMadeReady = {&data::ARCUST::def(),  &data::ARINV::def(),   &data::ARINVREC::def(),
                              &data::ARINVREB::def(), &data::ARRCPT::def(),  &data::ARRCPTB::def(),
                              &data::EQCOST::def(),   &data::GLBAL::def(),   &data::GLTRANS::def(),
                              &data::JCCOST::def(),   &data::JCHEADER::def(), &data::POSTLOG::def(),
                              &data::ARIRALIAS::def(), &data::CSAUTH::def(), &data::CSAUTHB::def()};
    values.transactionTables = {&data::SYSTEMS::def(),  &data::ARINV::def(),    &data::GLTRANS::def(),
                                &data::JCCOST::def(),   &data::EQCOST::def(),   &data::GLBAL::def(),
                                &data::ARINVREC::def(), &data::ARINVREB::def(), &data::ARRCPT::def(),
                                &data::ARRCPTB::def(),  &data::ARCUST::def(),   &data::JCHEADER::def(),
                                &data::POSTLOG::def(),  &data::ARIRALIAS::def(), &data::CSAUTH::def(),
                                &data::CSAUTHB::def()};
    for (const data::TableDef* table :
         {&data::ARDETAIL::def(), &data::ARINVALIAS::def(), &data::ARINVC::def(), &data::ARRETREC::def(),
          &data::GLAMORT::def(), &data::GLLOAN::def(), &data::JCBILLHD::def(), &data::EQHEADER::def(),
          &data::INMASTER::def(), &data::INITEM::def(), &data::INTKDET::def(), &data::INPURCH::def(),
          &data::INTICKET::def(), &data::INSERIAL::def(), &data::INBIN::def(), &data::GLTRANSALIAS::def()}) {
        values.tablesMadeReady.push_back(table);
        values.transactionTables.push_back(table);
    }
    values.startText = "Start Receipts Voiding";
    values.setupTag = "ARrecVoid01";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "ARrecVoid02";
    values.lastJournalHaltText = "GLTrans Read Error 33.|";
    values.recordIdTag = "ARrecVoid03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.balanceWords = "A/R Rec Void";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "ARrecVoid36";
    values.sourceName = "Receipts voiding";
    values.sourceCode = "A/R";
    return values;
}

} // namespace

void ARrecVoid(PostingRun& run, RunControl& control)
{
    ARrecVoidCourse(run, control).run();
}

ARrecVoidCourse::ARrecVoidCourse(PostingRun& run, RunControl& control) : SourceCourse(run, control, arRecVoidValues())
{
}

// The run's period and label (the posting dialog leaves the chosen period's row in the buffer);
// the void batch and the voided receipts' description.
void ARrecVoidCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    startReceivablesRun(run);
    receipts_ = ReceiptWork();
    voids_ = ARrecVoidWork();
    voids_.batchValue = globals.DECIMALVARIABLE.value();
    voids_.voidText = std::string(globals.GLTRANSDESC.clip().substr(0, 30));
    voids_.invoices.effectiveDate = run.module.EFFECTIVEDATE;
}

void ARrecVoidCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    run.module.POSTINGMESSAGE1 = "   ----  Receipts Void Process ----    ";
    run.module.POSTINGMESSAGE2 = std::string(34, ' ');
    run.module.POSTINGMESSAGE3 = "          INITIALIZING ...        ";
    run.redisplay();
    highestJournalNumber = nextJournalNumber;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    receipts_.CardFeeTotal = Decimal(0);
    voids_.voidedTotal = Decimal(0);
}

std::int32_t ARrecVoidCourse::countLines()
{
    nextTag_ = postingRun().globals().TAGQUE.records();
    return static_cast<std::int32_t>(nextTag_);
}

// The next tagged receipt, last tag first.
bool ARrecVoidCourse::postNextLine()
{
    PostingRun& run = postingRun();
    if (nextTag_ == 0) {
        // Every tag refused: nothing was written, and the run halts with the reason of the
        // refusal (no tag at all: nothing to post).
        if (voids_.voidedCount == 0)
            haltForRefusal(run, voids_.refusal);
        return false;
    }
    run.globals().TAGQUE.get(nextTag_);
    const std::int32_t receiptNumber = run.globals().TAGQUE.buffer.id;
    --nextTag_;
    ++tagsSeen_;
    voidARReceipt(run, receipts_, voids_, receiptNumber);
    run.module.PERCENTCOMPLETE = Decimal::fromDouble(tagsSeen_ * progressStep, 2);
    run.redisplay();
    return true;
}

void ARrecVoidCourse::writeClosingLines()
{
    PostingRun& run = postingRun();
    run.module.POSTINGMESSAGE1 = "Void Receipts, Final Pass . . .";
    run.module.POSTINGMESSAGE2 = "Total Amount=" + voids_.voidedTotal.toString(2);
    run.module.POSTINGMESSAGE3 = "Initiating Reports . . .";
    run.module.PERCENTCOMPLETE = Decimal(100);
    run.redisplay();
    if (Decimal(run.session.rec<data::GLTRANS>().LineNo).isZero())
        writeZeroOffsetLine();
    if (!receipts_.CardFeeTotal.isZero())
        writeCardFeeLine();
}

// A run that wrote no line still leaves one line of its journal, of 0.00, outside GLBAL.
void ARrecVoidCourse::writeZeroOffsetLine()
{
    PostingRun& run = postingRun();
    ReceiptVoidLine line;
    line.amount = Decimal(0);
    line.account = std::string(run.session.rec<data::SYSTEMS>().ARCash.clip());
    line.accountLabel = "SYS:ARCash";
    line.description = "Zero Offset Transaction";
    line.transDate = run.module.EFFECTIVEDATE;
    line.tag = "ARrecVoid24";
    line.postsBalance = false;
    writeReceiptVoidLine(run, line);
}

// The card fees the voided receipts collected, taken back from the fee account.
void ARrecVoidCourse::writeCardFeeLine()
{
    PostingRun& run = postingRun();
    ReceiptVoidLine line;
    line.amount = receipts_.CardFeeTotal;
    line.account = std::string(run.session.rec<data::SYSTEMS>().CreditCardFeeAccount.clip());
    line.accountLabel = "SYS:CreditCardFeeAccount";
    line.description = "Credit Card Fees Collected";
    line.transDate = voids_.lastReceiptDate != 0 ? voids_.lastReceiptDate : run.today();
    line.tag = "ARrecPosting12";
    writeReceiptVoidLine(run, line);
}

void ARrecVoidCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update System's Journal Number.");
}

// The receipt reports print the void receipts of the run (ARR:Posted 2) and mark them reported;
// a report whose PDF cannot be written is shown, and the run goes on to its end.
void ARrecVoidCourse::printReports()
{
    printReceiptRunReports(postingRun(), control(), voids_.invoicesVoided);
}

} // namespace corlane::cormisc
