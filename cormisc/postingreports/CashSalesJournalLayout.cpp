/*
 * Lays out the page of the cash sales journal: a page header with the title and sale captions, a
 * set of named bands, and a page footer. Nothing is printed here. CashSalesJournalPrinter sets
 * values under the control names and prints the bands by name, so a name changed here must change
 * there too. The bands share one set of columns, which keeps captions, item lines and totals
 * aligned. cashSalesJournalLayout assembles the whole page, while the captions and bands can also
 * be added to another report's builder.
 */
#include "cormisc/postingreports/CashSalesJournalLayout.h"

#include "cormisc/postingreports/PostingReportLayout.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The body starts where the page header ends (500 + 1000 = 1500) and runs to 1500 + 8650 = 10150,
// which leaves 100 above the footer at 10250. Moving one of them means moving the others.
constexpr report::Rect CashSalesJournalBody{375, 1500, CashSalesJournalWidth, 8650};
constexpr int CSJLine = 170;

// A horizontal slot measured from the band's left edge. Neighbouring slots leave a gap of 10: the
// date ends at 450 and the time starts at 460. Widening one means shifting those to its right.
struct CSJColumn {
    int left;
    int width;
};
// The sale's heading
constexpr CSJColumn CSJDate{0, 450};
constexpr CSJColumn CSJTime{460, 450};
constexpr CSJColumn CSJInvoice{920, 1300};
constexpr CSJColumn CSJUser{2230, 300};
constexpr CSJColumn CSJCustomerID{2540, 420};
constexpr CSJColumn CSJBillTo{2970, 2000};
// The item lines
constexpr CSJColumn CSJItem{0, 1240};
constexpr CSJColumn CSJDescription{1250, 1900};
constexpr CSJColumn CSJUPC{3160, 800};
constexpr CSJColumn CSJLocation{3970, 470};
constexpr CSJColumn CSJArea{4450, 450};
constexpr CSJColumn CSJQuantity{4910, 800};
constexpr CSJColumn CSJPrice{5720, 900};
constexpr CSJColumn CSJAmount{6630, 1000};
// The totals: a pair of label and amount at the left, another at the right
constexpr CSJColumn CSJLeftLabel{1010, 1000};
constexpr CSJColumn CSJLeftAmount{2020, 1000};
// Starts at the quantity column and ends at 6610, just short of the amount column, so that totals
// stand directly under the item amounts.
constexpr CSJColumn CSJRightLabel{4910, 1700};

// Every cell is one text line high; `top` counts from the top of the band, so row n of a block is
// passed as first + n * CSJLine.
constexpr report::Rect csjCell(CSJColumn column, int top = 0)
{
    return {column.left, top, column.width, CSJLine};
}

// Adds to the band last started, so it must follow that band's detail() call and come before the
// next one.
void addRightTotal(report::ReportBuilder& builder, const char* label, const std::string& control, int top)
{
    builder.caption(label, csjCell(CSJRightLabel, top)).right()
        .string(control, csjCell(CSJAmount, top)).picture("n-19.2").right();
}

void addLeftTotal(report::ReportBuilder& builder, const char* label, const std::string& control, int top)
{
    builder.caption(label, csjCell(CSJLeftLabel, top)).right()
        .string(control, csjCell(CSJLeftAmount, top)).picture("n-19.2").right();
}

void addSaleBands(report::ReportBuilder& builder)
{
    builder.detail("CSBATCH", CSJLine + 40)
        .caption("Register", csjCell({0, 500}, 20)).bold()
        .string("CSB:BatchID", csjCell({510, 350}, 20)).picture("n_5").bold()
        .string("CSB:Description", csjCell({870, 2000}, 20)).picture("s25").bold();
    // Two rows and a rule: the sale's values at 0, under the page header's captions, then the item
    // captions at 170, with the rule at 350 in a band 370 high. The item captions belong to this
    // band and so print once for each sale.
    builder.detail("CSHEADER", 2 * CSJLine + 30)
        .string("CSH:Date", csjCell(CSJDate)).picture("d1b")
        .string("CSH:Time", csjCell(CSJTime)).picture("t3")
        .string("CSH:InvoiceNo", csjCell(CSJInvoice)).picture("s30")
        .string("CSH:SoldBy", csjCell(CSJUser)).picture("s3")
        .string("CSH:CustomerID", csjCell(CSJCustomerID)).picture("n_8b")
        .string("CSH:BillToLine1", csjCell(CSJBillTo)).picture("s40")
        .caption("Item ID", csjCell(CSJItem, CSJLine))
        .caption("Description", csjCell(CSJDescription, CSJLine))
        .caption("UPC", csjCell(CSJUPC, CSJLine))
        .caption("Location", csjCell(CSJLocation, CSJLine))
        .caption("Area", csjCell(CSJArea, CSJLine))
        .caption("Quantity", csjCell(CSJQuantity, CSJLine)).right()
        .caption("Price", csjCell(CSJPrice, CSJLine)).right()
        .caption("Amount", csjCell(CSJAmount, CSJLine)).right()
        .line("ITEMCAPTIONRULE", {0, 2 * CSJLine + 10, CSJAmount.left + CSJAmount.width, 0});
    builder.detail("CSDETAIL", CSJLine)
        .string("CSD:ItemID", csjCell(CSJItem)).picture("s25")
        .string("CSD:Description", csjCell(CSJDescription)).picture("s50")
        .string("CSD:UPC", csjCell(CSJUPC)).picture("n_30b")
        .string("CSD:LocationID", csjCell(CSJLocation)).picture("s10")
        .string("CSD:BinID", csjCell(CSJArea)).picture("s10")
        .string("CSD:Quantity", csjCell(CSJQuantity)).picture("n-19.2").right()
        .string("CSD:UnitPrice", csjCell(CSJPrice)).picture("n-19.2").right()
        .string("CSD:Amount", csjCell(CSJAmount)).picture("n-19.2").right();
    // The text runs from the description column to 10 short of the quantity: 4910 - 1250 - 10 =
    // 3650 wide. printItemLine wraps the text into this band before printing it.
    builder.detail("SERIALDETAIL", CSJLine)
        .text("CSD:Text", csjCell({CSJDescription.left, CSJQuantity.left - CSJDescription.left - 10}));
}

void addSaleTotalsBand(report::ReportBuilder& builder)
{
    const int first = 30;
    // Five rows of totals: the last starts at 30 + 4 * 170 = 710 and ends at 880, inside a height
    // of 920. A further row needs the height raised by one CSJLine.
    builder.detail("CSHEADERTOTAL", first + 5 * CSJLine + 40)
        .line("SALETOTALRULE", {0, 10, CSJAmount.left + CSJAmount.width, 0})
        .caption("Totals for Invoice #", csjCell(CSJLeftLabel, first)).right()
        .string("CSH:InvoiceNo:2", csjCell({CSJLeftAmount.left + 80, 1500}, first)).picture("s30");
    addRightTotal(builder, "Subtotal:", "CSH:Subtotal", first);
    addLeftTotal(builder, "Credit Card:", "CSH:CreditCardAmount", first + CSJLine);
    addRightTotal(builder, "Discount:", "CSH:DiscountAmt", first + CSJLine);
    addLeftTotal(builder, "Debit Card:", "CSH:DebitCardAmount", first + 2 * CSJLine);
    addRightTotal(builder, "Taxable Total:", "CSH:TaxableTotal", first + 2 * CSJLine);
    addLeftTotal(builder, "Cash Tendered:", "CSH:CashTendered", first + 3 * CSJLine);
    addRightTotal(builder, "Tax:", "CSH:Tax", first + 3 * CSJLine);
    addLeftTotal(builder, "Change Given:", "CSH:Change", first + 4 * CSJLine);
    addRightTotal(builder, "Total:", "CSH:Total", first + 4 * CSJLine);
}

void addRegisterTotalsBand(report::ReportBuilder& builder)
{
    const int first = 30;
    // The register's id and description come from the values set for its heading, which must
    // therefore stay on the board until this band prints.
    builder.detail("CSBATCHTOTAL", first + 7 * CSJLine + 60)
        .line("REGISTERTOTALRULE", {CSJRightLabel.left, 10, CSJAmount.left + CSJAmount.width - CSJRightLabel.left, 0})
        .caption("Totals for Register", csjCell({CSJItem.left, 1000}, first + CSJLine)).bold()
        .string("CSB:BatchID:2", csjCell({1010, 350}, first + CSJLine)).picture("n_5").bold()
        .string("CSB:Description:2", csjCell({1370, 2000}, first + CSJLine)).picture("s25").bold();
    // Labels and controls pair by position, so both arrays, the loop's limit and the 7 in the
    // band's height must change together.
    const char* labels[] = {"Subtotal:", "Discount:", "Taxable Total:", "Tax:", "Total Sales:", "Cash Sales:", "Cash In/Out:"};
    const char* controls[] = {"BATCHSUBTOTAL", "BATCHDISCOUNT",   "BATCHTAXABLETOTAL", "BATCHTAX",
                              "BATCHTOTALSALES", "BATCHCASHSALES", "BATCHINOUT"};
    for (int row = 0; row < 7; ++row)
        addRightTotal(builder, labels[row], controls[row], first + row * CSJLine);
}

void addGrandTotalBand(report::ReportBuilder& builder)
{
    const int first = 30;
    builder.detail("GRANDTOTAL", first + 6 * CSJLine + 60)
        .line("GRANDTOTALRULE", {0, 10, CSJAmount.left + CSJAmount.width, 0})
        .caption("Grand Totals", csjCell({CSJItem.left, 1000}, first + CSJLine)).bold();
    // Cash in and out has no row here, because addToGrand does not carry it over from the
    // registers. The printer uses this band only when the sales span more than one register.
    const char* labels[] = {"Subtotal:", "Discount:", "Taxable Total:", "Tax:", "Total Sales:", "Cash Sales:"};
    // The band is named GRANDTOTAL too: its total sales take the board's second name of the field.
    const char* controls[] = {"GRANDSUBTOTAL", "GRANDDISCOUNT", "GRANDTAXABLE", "GRANDTAX", "GRANDTOTAL:2", "GRANDCASHSALES"};
    for (int row = 0; row < 6; ++row)
        addRightTotal(builder, labels[row], controls[row], first + row * CSJLine);
}

} // namespace

void addCashSalesJournalCaptions(report::ReportBuilder& builder)
{
    // Places the captions at the foot of the page header: the rule falls at 820 + 170 + 10 = 1000,
    // the height cashSalesJournalLayout gives that header.
    const int captions = 820;
    builder.beginGroup(CashSalesHeadingGroup)
        .caption("Date", csjCell(CSJDate, captions))
        .caption("Time", csjCell(CSJTime, captions))
        .caption("Invoice #", csjCell(CSJInvoice, captions))
        .caption("User", csjCell(CSJUser, captions))
        .caption("Customer", csjCell({CSJCustomerID.left, 1500}, captions))
        .line("SALECAPTIONRULE", {0, captions + CSJLine + 10, CashSalesJournalWidth, 0})
        .endGroup();
}

void addCashSalesJournalBands(report::ReportBuilder& builder)
{
    addSaleBands(builder);
    addSaleTotalsBand(builder);
    addRegisterTotalsBand(builder);
    addGrandTotalBand(builder);
    // CashSalesJournalPrinter does not print this band itself; it ends with the totals.
    builder.pageBreak("PAGEBREAK");
}

report::Report cashSalesJournalLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintCSPosting").font({"Arial Narrow", 8}).body(CashSalesJournalBody);
    // The header has to be started before the captions are added and before the first detail band,
    // since the captions go into whichever band was started last.
    builder.pageHeader({CashSalesJournalBody.x, 500, CashSalesJournalWidth, 1000});
    addTitleBlock(builder, {CashSalesJournalTitle, CashSalesJournalWidth});
    addCashSalesJournalCaptions(builder);
    addCashSalesJournalBands(builder);
    addPageFooter(builder, {CashSalesJournalBody.x, 10250, CashSalesJournalWidth, ReceiptFooterHeight});
    addFooterLimitLines(builder, CashSalesJournalWidth, ReceiptFooterLimitLinesTop);
    return builder.build();
}

} // namespace corlane::cormisc
