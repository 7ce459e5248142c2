#include "cormisc/postingreports/CashSalesJournalPrinting.h"

#include "cormisc/postingreports/ReportFieldBoard.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADER.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t SalePostedByRun = 2;
constexpr std::uint8_t SaleReported = 1;

// Of a sale the journal reads what it prints and totals; of a line what it prints and whether
// it is excluded. The walked keys add the record id (and the line's sale).
using SaleField = data::CSHEADER::F;
constexpr std::array<int, 17> SaleFields = {
    SaleField::Date,          SaleField::Time,         SaleField::InvoiceNo,        SaleField::SoldBy,
    SaleField::CustomerID,    SaleField::BillToLine1,  SaleField::Subtotal,         SaleField::CreditCardAmount,
    SaleField::DiscountAmt,   SaleField::DebitCardAmount, SaleField::TaxableTotal,  SaleField::CashTendered,
    SaleField::Tax,           SaleField::Change,       SaleField::Total,            SaleField::TransferAccount,
    SaleField::OtherTendered};
using LineField = data::CSDETAIL::F;
constexpr std::array<int, 10> LineFields = {LineField::ItemID,   LineField::Description, LineField::UPC,
                                            LineField::LocationID, LineField::BinID,     LineField::Quantity,
                                            LineField::UnitPrice, LineField::Amount,     LineField::Excluded,
                                            LineField::Text};
constexpr std::array<int, 1> MarkFields = {data::CSHEADER::F::Posted};
// The sales marked by one write.
constexpr std::size_t MarksAtOnce = 100;

// A line's text prints under it when, without its leading blanks, it begins "Serial" (so cased).
bool serialText(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text.compare(first, 6, "Serial") == 0;
}

struct CashSalesTotals {
    Decimal subtotal{0};
    Decimal discount{0};
    Decimal taxable{0};
    Decimal tax{0};
    Decimal totalSales{0};
    Decimal cashSales{0};
    Decimal inOut{0};
};

class CashSalesJournalPrinter {
public:
    CashSalesJournalPrinter(report::Report& page, data::Session& session, const CashSalesHeldLines* heldLines)
        : page_(page), session_(session), heldLines_(heldLines)
    {
    }

    std::size_t print(const std::vector<CashSalesJournalEntry>& sales)
    {
        std::vector<std::int32_t> registers;
        for (const CashSalesJournalEntry& sale : sales)
            if (registers.empty() || registers.back() != sale.registerId)
                registers.push_back(sale.registerId);
        const bool grand = registers.size() > 1;
        std::size_t listed = 0;
        for (const std::int32_t registerId : registers) {
            printRegisterHeading(registerId);
            CashSalesTotals batch;
            for (const CashSalesJournalEntry& sale : sales)
                if (sale.registerId == registerId && printSale(sale.recordId, batch))
                    ++listed;
            printRegisterTotals(batch);
            if (grand)
                addToGrand(batch);
        }
        if (grand)
            printGrandTotals();
        markReported();
        readLastRowsWhole();
        return listed;
    }

private:
    // A register without its row prints its id and no description.
    void printRegisterHeading(std::int32_t registerId)
    {
        data::Table<data::CSBATCH>& registers = session_.access<data::CSBATCH>();
        std::string description;
        if (registers.tryOpen() == 0) {
            registers.clear();
            registers.rec().BatchID = static_cast<std::int16_t>(registerId);
            if (registers.tryFetch(data::CSBATCH::KeyBatchID) == 0)
                description = registers.rec().Description.str();
        }
        board_.setValue("CSB:BatchID", Decimal(registerId));
        board_.setText("CSB:Description", description);
        board_.print(page_, "CSBATCH");
    }

    bool printSale(std::int32_t recordId, CashSalesTotals& batch)
    {
        data::Table<data::CSHEADER>& sales = session_.access<data::CSHEADER>();
        if (readSale(sales, recordId) != 0)
            return false;
        const data::CSHEADER::Record sale = sales.rec();
        setSaleFields(sale);
        board_.print(page_, "CSHEADER");
        printItemLines(sale.RecordID);
        board_.print(page_, "CSHEADERTOTAL");
        addToRegister(sale, batch);
        toMark_.push_back(sales.rowId());
        if (toMark_.size() == MarksAtOnce)
            markReported();
        return true;
    }

    // The sale as the current row of its table, to be marked. One walk of the record key serves
    // a register's sales whose ids follow one another (marking the row it stands on leaves it
    // where it was); any other sale starts it again, and a sale it does not find is fetched.
    int readSale(data::Table<data::CSHEADER>& sales, std::int32_t recordId)
    {
        const bool follows = salesWalked_ && recordId == salesSaleId_ + 1;
        salesSaleId_ = recordId;
        if (follows && sales.tryNext() == 0 && sales.rec().RecordID == recordId)
            return 0;
        sales.clear();
        sales.rec().RecordID = recordId;
        salesWalked_ = sales.set(data::CSHEADER::KeyRecordID) == 0 && sales.narrowWalk(SaleFields) == 0 &&
                       sales.tryNext() == 0;
        saleInPart_ = salesWalked_;
        if (salesWalked_ && sales.rec().RecordID == recordId)
            return 0;
        salesWalked_ = false;
        saleInPart_ = false;
        sales.clear();
        sales.rec().RecordID = recordId;
        return sales.tryFetch(data::CSHEADER::KeyRecordID);
    }

    void setSaleFields(const data::CSHEADER::Record& sale)
    {
        const SaleBoardFields& field = saleFields_;
        board_.setValue(field.date, Decimal(sale.Date));
        board_.setValue(field.time, Decimal(sale.Time));
        board_.setText(field.invoiceNo, sale.InvoiceNo.str());
        board_.setText(field.soldBy, sale.SoldBy.str());
        board_.setValue(field.customerId, Decimal(sale.CustomerID));
        board_.setText(field.billToLine1, sale.BillToLine1.str());
        board_.setValue(field.subtotal, Decimal(sale.Subtotal));
        board_.setValue(field.creditCardAmount, Decimal(sale.CreditCardAmount));
        board_.setValue(field.discountAmt, Decimal(sale.DiscountAmt));
        board_.setValue(field.debitCardAmount, Decimal(sale.DebitCardAmount));
        board_.setValue(field.taxableTotal, Decimal(sale.TaxableTotal));
        board_.setValue(field.cashTendered, Decimal(sale.CashTendered));
        board_.setValue(field.tax, Decimal(sale.Tax));
        board_.setValue(field.change, Decimal(sale.Change));
        board_.setValue(field.total, Decimal(sale.Total));
    }

    // The sale's lines, excluded lines left out: those the posting holds for it, else as the
    // table has them. A run's sales of one register have ids one after the other, so one walk of
    // the header key serves them all: for the sale whose id follows the one before it goes on
    // from where that sale left it (the first line of the next sale waits in the buffer); for
    // any other sale it starts again.
    void printItemLines(std::int32_t recordId)
    {
        data::Table<data::CSDETAIL>& lines = session_.access<data::CSDETAIL>();
        if (lines.tryOpen() != 0)
            return;
        if (heldLines_ != nullptr) {
            if (const auto held = heldLines_->find(recordId); held != heldLines_->end()) {
                // The walk's buffer is left: a later sale starts the walk again.
                linesWalked_ = false;
                for (const data::CSDETAIL::Record& line : held->second) {
                    lastLineId_ = line.RecordID;
                    lineToReadWhole_ = true;
                    if (line.Excluded == 0)
                        printItemLine(line);
                }
                return;
            }
        }
        const data::CSDETAIL::Record& line = lines.rec();
        if (!linesWalked_ || recordId != linesSaleId_ + 1) {
            lines.clear();
            lines.rec().HeaderID = recordId;
            linesWalked_ = lines.set(data::CSDETAIL::KeyHeaderID) == 0 && lines.narrowWalk(LineFields) == 0;
            lineWaiting_ = false;
            if (!linesWalked_)
                return;
        }
        linesSaleId_ = recordId;
        for (;;) {
            if (!lineWaiting_ && lines.tryNext() != 0) {
                linesWalked_ = false;
                return;
            }
            lastLineId_ = line.RecordID;
            lineToReadWhole_ = true;
            lineWaiting_ = true;
            if (line.HeaderID > recordId)
                return;
            lineWaiting_ = false;
            if (line.HeaderID < recordId || line.Excluded != 0)
                continue;
            printItemLine(line);
        }
    }

    void printItemLine(const data::CSDETAIL::Record& line)
    {
        const LineBoardFields& field = lineFields_;
        board_.setText(field.itemId, line.ItemID.str());
        board_.setText(field.description, line.Description.str());
        board_.setValue(field.upc, Decimal(line.UPC));
        board_.setText(field.locationId, line.LocationID.str());
        board_.setText(field.binId, line.BinID.str());
        board_.setValue(field.quantity, Decimal(line.Quantity));
        board_.setValue(field.unitPrice, Decimal(line.UnitPrice));
        board_.setValue(field.amount, Decimal(line.Amount));
        board_.print(page_, "CSDETAIL");
        if (serialText(line.Text.str())) {
            setWrappedText(page_, "SERIALDETAIL", "CSD:Text", line.Text.str());
            page_.print("SERIALDETAIL");
        }
    }

    // A cash transfer (a transfer account filled) counts its total in cash in and out only; a
    // sale counts it in the sales, and its cash and other drawer tender, change not taken off,
    // in the cash sales.
    static void addToRegister(const data::CSHEADER::Record& sale, CashSalesTotals& batch)
    {
        batch.subtotal = batch.subtotal + sale.Subtotal;
        batch.discount = batch.discount + sale.DiscountAmt;
        batch.taxable = batch.taxable + sale.TaxableTotal;
        batch.tax = batch.tax + sale.Tax;
        if (!sale.TransferAccount.empty()) {
            batch.inOut = batch.inOut + sale.Total;
        } else {
            batch.totalSales = batch.totalSales + sale.Total;
            batch.cashSales = batch.cashSales + sale.CashTendered + sale.OtherTendered;
        }
    }

    // The sales printed since the last marking are marked reported, their mark only, by one
    // write of many rows. When it fails each is marked alone, and each that cannot be is named.
    void markReported()
    {
        if (toMark_.empty())
            return;
        data::Table<data::CSHEADER>& sales = session_.access<data::CSHEADER>();
        sales.rec().Posted = SaleReported;
        if (sales.tryUpdateFieldsOfRows(MarkFields, toMark_) != 0) {
            const std::int64_t current = sales.rowId();
            for (const std::int64_t row : toMark_) {
                sales.manager().adoptRow(row, true);
                if (sales.tryUpdateFields(MarkFields) == 0)
                    continue;
                Message message;
                message.text = session_.errorText() + " Saving CSHeader";
                session_.context().messages().ask(message);
            }
            sales.manager().adoptRow(current, true);
        }
        toMark_.clear();
    }

    void printRegisterTotals(const CashSalesTotals& batch)
    {
        board_.setValue("BATCHSUBTOTAL", batch.subtotal);
        board_.setValue("BATCHDISCOUNT", batch.discount);
        board_.setValue("BATCHTAXABLETOTAL", batch.taxable);
        board_.setValue("BATCHTAX", batch.tax);
        board_.setValue("BATCHTOTALSALES", batch.totalSales);
        board_.setValue("BATCHCASHSALES", batch.cashSales);
        board_.setValue("BATCHINOUT", batch.inOut);
        board_.print(page_, "CSBATCHTOTAL");
    }

    void addToGrand(const CashSalesTotals& batch)
    {
        grand_.subtotal = grand_.subtotal + batch.subtotal;
        grand_.discount = grand_.discount + batch.discount;
        grand_.taxable = grand_.taxable + batch.taxable;
        grand_.tax = grand_.tax + batch.tax;
        grand_.totalSales = grand_.totalSales + batch.totalSales;
        grand_.cashSales = grand_.cashSales + batch.cashSales;
    }

    void printGrandTotals()
    {
        board_.setValue("GRANDSUBTOTAL", grand_.subtotal);
        board_.setValue("GRANDDISCOUNT", grand_.discount);
        board_.setValue("GRANDTAXABLE", grand_.taxable);
        board_.setValue("GRANDTAX", grand_.tax);
        board_.setValue("GRANDTOTAL", grand_.totalSales);
        board_.setValue("GRANDCASHSALES", grand_.cashSales);
        board_.print(page_, "GRANDTOTAL");
    }

    // The sale read last in part, and the line read in part or taken from the posting last, are
    // left in their buffers whole from the table, as reading every row whole would leave them
    // (the sale with its mark as set).
    void readLastRowsWhole()
    {
        if (saleInPart_) {
            data::Table<data::CSHEADER>& sales = session_.access<data::CSHEADER>();
            const auto recordId = sales.rec().RecordID;
            sales.clear();
            sales.rec().RecordID = recordId;
            if (sales.tryFetch(data::CSHEADER::KeyRecordID) == 0)
                sales.rec().Posted = SaleReported;
        }
        if (lineToReadWhole_) {
            data::Table<data::CSDETAIL>& lines = session_.access<data::CSDETAIL>();
            lines.clear();
            lines.rec().RecordID = lastLineId_;
            (void)lines.tryFetch(data::CSDETAIL::KeyRecordID);
        }
    }

    // The board's places of the fields set for every sale and line.
    struct SaleBoardFields {
        explicit SaleBoardFields(ReportFieldBoard& board)
            : date(board.field("CSH:Date")), time(board.field("CSH:Time")), invoiceNo(board.field("CSH:InvoiceNo")),
              soldBy(board.field("CSH:SoldBy")), customerId(board.field("CSH:CustomerID")),
              billToLine1(board.field("CSH:BillToLine1")), subtotal(board.field("CSH:Subtotal")),
              creditCardAmount(board.field("CSH:CreditCardAmount")), discountAmt(board.field("CSH:DiscountAmt")),
              debitCardAmount(board.field("CSH:DebitCardAmount")), taxableTotal(board.field("CSH:TaxableTotal")),
              cashTendered(board.field("CSH:CashTendered")), tax(board.field("CSH:Tax")),
              change(board.field("CSH:Change")), total(board.field("CSH:Total"))
        {
        }
        ReportFieldBoard::Field date, time, invoiceNo, soldBy, customerId, billToLine1, subtotal, creditCardAmount,
            discountAmt, debitCardAmount, taxableTotal, cashTendered, tax, change, total;
    };
    struct LineBoardFields {
        explicit LineBoardFields(ReportFieldBoard& board)
            : itemId(board.field("CSD:ItemID")), description(board.field("CSD:Description")),
              upc(board.field("CSD:UPC")), locationId(board.field("CSD:LocationID")), binId(board.field("CSD:BinID")),
              quantity(board.field("CSD:Quantity")), unitPrice(board.field("CSD:UnitPrice")),
              amount(board.field("CSD:Amount"))
        {
        }
        ReportFieldBoard::Field itemId, description, upc, locationId, binId, quantity, unitPrice, amount;
    };

    report::Report& page_;
    data::Session& session_;
    const CashSalesHeldLines* heldLines_;
    ReportFieldBoard board_;
    const SaleBoardFields saleFields_{board_};
    const LineBoardFields lineFields_{board_};
    CashSalesTotals grand_;
    // The walk of the item lines: whether it is open, the sale it served last and whether the
    // CSDETAIL buffer holds a line it read for a later sale.
    bool linesWalked_ = false;
    std::int32_t linesSaleId_ = 0;
    bool lineWaiting_ = false;
    // The walk of the sales: whether it is open and the sale it gave last.
    bool salesWalked_ = false;
    std::int32_t salesSaleId_ = 0;
    // Whether the sale in the buffer was read in part; the line read or taken from the posting
    // last, to be left in the buffer whole.
    bool saleInPart_ = false;
    bool lineToReadWhole_ = false;
    std::int32_t lastLineId_ = 0;
    // The rows of the sales printed and not yet marked.
    std::vector<std::int64_t> toMark_;
};

} // namespace

std::vector<CashSalesJournalEntry> selectCashSalesJournal(data::Session& session)
{
    std::vector<CashSalesJournalEntry> entries;
    data::Table<data::CSHEADER>& sales = session.access<data::CSHEADER>();
    if (sales.tryOpen() != 0)
        return entries;
    sales.clear();
    sales.rec().Posted = SalePostedByRun;
    // Of each sale only what orders the journal is read: the sale is read when it is printed.
    static constexpr std::array<int, 1> Fields = {data::CSHEADER::F::BatchID};
    if (sales.set(data::CSHEADER::KeyPosted) != 0 || sales.narrowWalk(Fields) != 0)
        return entries;
    const data::CSHEADER::Record& sale = sales.rec();
    while (sales.tryNext() == 0 && sale.Posted == SalePostedByRun)
        entries.push_back({sale.BatchID, sale.RecordID});
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::size_t printCashSalesJournal(report::Report& page, data::Session& session, const CashSalesHeldLines* heldLines)
{
    CashSalesJournalPrinter printer(page, session, heldLines);
    return printer.print(selectCashSalesJournal(session));
}

} // namespace corlane::cormisc
