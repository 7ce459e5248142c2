#pragma once
// The cash-sale posting (CashSales) on the course of a source routine. Its steps live in their
// own files:
//
//   CashSalesCourse.cpp     the course's values, the run's reset, the sales to post, the end
//   CashSalesMove.cpp       the tagged batches' sales moved into the posted tables
//   CashSalesSale.cpp       one posted sale: income, items, tenders
//   CashSalesFinish.cpp     after the walk: summary income, inventory relief and cost shares,
//                           the sales marked posted, the run totals

#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/receivables/CashSaleLedgerLine.h"
#include "cormisc/posting/sources/receivables/CashSalesWork.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

class CashSalesCourse : public SourceCourse {
public:
    CashSalesCourse(PostingRun& run, RunControl& control);

    const CashSalesWork& work() const { return work_; }

protected:
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void finishLines() override;
    void cleanUpBatches() override {}
    void storeJournalNumber() override;
    void printReports() override;

private:
    // CashSalesMove.cpp
    void moveTaggedBatches();
    void moveBatchSales(std::int32_t batchId);
    void moveSale(std::int32_t batchSaleId);
    void dropSaleWithoutLines();
    void moveAuthorisations(std::int32_t batchSaleId);
    bool mayHaveAuthorisations(std::int32_t batchSaleId);
    bool findAuthorisedSales();
    int firstBatchLine(std::int32_t batchSaleId);
    int nextBatchLine(std::int32_t batchSaleId);
    void moveLines(std::int32_t batchSaleId);
    void findHighestLineSale();

    // CashSalesSale.cpp
    void postSale(std::int32_t saleId);
    int readSale(std::int32_t saleId);
    void showSaleProgress();
    void postSaleLines();
    void walkSaleLines(std::int32_t saleId, bool detail);
    bool nextSaleLine(std::int32_t saleId);
    void takeSaleLine(bool detail);
    void takeGiftCardLine();
    void takeInventoryLine();
    void takeOtherLine();
    const CashSaleItemIncome& itemIncome(const std::string& itemId);
    void gatherItem();
    void addIncome(const String<12>& account);
    void writeLineIncome();
    void writeClosingIncome();
    void writeSaleIncome(const Decimal& amount, const String<12>& account);
    void takeTenders();
    bool giftCardIsSalesIncome();

    // CashSalesFinish.cpp
    void writeSummaryIncome();
    void relieveItems();
    void relieveItem(CashSaleItem& entry);
    Decimal relieveQuantity(const CashSaleItem& entry, const CashSaleItemLine& sold);
    void setLineCost(std::int32_t postedLineId, const Decimal& cost);
    void shareItemCost(const CashSaleItem& entry, const Decimal& relief);
    void markSalesPosted();
    void writeRunTotals();

    CashSalesWork work_;
    std::int32_t salesMoved_ = 0;
    // The walk of the batch lines over the sales moved: whether it is open, the sale it served
    // last and whether the CSDETB buffer holds a line it read for a later sale.
    bool batchLinesWalked_ = false;
    std::int32_t batchLinesSaleId_ = 0;
    bool batchLineWaiting_ = false;
    std::int32_t lastRecordIdBeforeRun_ = 0;
    // The batch sales that have card authorisations, ascending, once looked for; whether the
    // walk that found them read to its end.
    bool authorisedSalesFound_ = false;
    bool authorisedSalesKnown_ = false;
    std::vector<std::int32_t> authorisedSales_;
    // The posted sales the move wrote, in the order it wrote them (ascending id), and the posted
    // lines it wrote for each, as written. They stand for the walk of the sale's posted lines
    // when no line written before the move can belong to it: every line written before carries
    // a sale id at most highestLineSale_, and the run's new sales take ids above it.
    std::vector<std::int32_t> movedSales_;
    // Each posted sale the move wrote, as written, with its row, by sale id: nothing writes a
    // posted sale between the move and its posting, which takes it from here (and lets it go).
    struct MovedSale {
        std::int64_t rowId = 0;
        data::CSHEADER::Record sale;
    };
    std::unordered_map<std::int32_t, MovedSale> movedSaleRows_;
    // Whether the sale in the CSHEADER buffer was taken from movedSaleRows_.
    bool saleTaken_ = false;
    std::unordered_map<std::int32_t, std::vector<data::CSDETAIL::Record>> movedLines_;
    bool highestLineSaleKnown_ = false;
    std::int32_t highestLineSale_ = 0;
    std::vector<std::int32_t> salesToPost_;
    std::size_t nextSale_ = 0;
    // The walk of the sales posted: whether it is open and the sale it gave last.
    bool salesWalked_ = false;
    std::int32_t walkedSaleId_ = 0;
    // The batch line of each line the run moved, by posted line id (the move's DetailIDQue, the
    // pair filed last for an id winning), so that a line sold finds it without a search.
    std::unordered_map<std::int32_t, std::int32_t> batchLineOf_;
    // The walk of the posted lines over the run's sales: whether it is open, the sale it served
    // last and whether the CSDETAIL buffer holds a line it read for a later sale.
    bool linesWalked_ = false;
    std::int32_t linesSaleId_ = 0;
    bool lineWaiting_ = false;
    // The income account of each item the run's lines sold, by item id.
    std::unordered_map<std::string, CashSaleItemIncome> itemIncome_;
};

} // namespace corlane::cormisc
