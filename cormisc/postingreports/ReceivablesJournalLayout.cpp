/*
 * Lays out the receivables journal as a set of named bands. An invoice's particulars run down the
 * left while its items and totals run down the right, so most trade bands come in several copies,
 * and the number ending the name tells which row of particulars a copy carries. The band builders
 * add to whichever band was opened last and share one ARJNames, so the order of their calls
 * decides which control gets a field's plain name. A Combined layout gains a profit band and a
 * profit total; receivablesJournalLayout builds the Separate one, with its trade and progress
 * captions hidden.
 */
#include "cormisc/postingreports/ReceivablesJournalLayout.h"

#include "cormisc/postingreports/PostingReportLayout.h"

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Fits the header and footer set in receivablesJournalLayout: the header runs from 500 to 1500,
// where the body starts, and the body ends at 1500 + 8650 = 10150, 100 above the footer.
constexpr report::Rect ReceivablesJournalBody{375, 1500, ReceivablesJournalWidth, 8650};
constexpr int ARJLine = 170;
// Progress rows sit closer together than a cell is high, so the cells of neighbouring rows overlap
// by 170 - 146 = 24.
constexpr int ARJProgressRow = 146;

// Takes left, width, top, whereas Rect takes left, top, width, height; mixing up the two orders
// still compiles. The top is measured within the band or page header that holds the cell.
constexpr report::Rect arjCell(int left, int width, int top = 0)
{
    return {left, top, width, ARJLine};
}

// ---- The trade columns, right of the particulars ----
constexpr int ARJItemLeft = 2563;
constexpr int ARJItemColumnsWidth = 4375; // the subtotal rule over the item columns
constexpr int ARJLabelLeft = 5396;
constexpr int ARJLabelWidth = 490;
constexpr int ARJAmountLeft = 5896;
constexpr int ARJAmountWidth = 650;

// Tells what stands to the right of the particulars. That decides where the invoice number goes,
// how long a work order may print and whether row 5 has the void reason.
enum class ARJParticularsLine { Item, Text, Other };

// A field shown in several bands takes its name once; each later control of it is named with a
// ":2", ":3" ... suffix, as the report's names must be unique (ReportFieldBoard reads the name
// without it).
class ARJNames {
public:
    std::string operator()(const std::string& field)
    {
        // A new field starts at zero in the map, so its first use counts 1 and keeps the plain
        // name. LOC:CUSTOMERNAME is plain in TRADELINE1, ":2" in TRADETEXT1 and ":3" in
        // PROGRESSLINE.
        const int use = ++uses_[field];
        return use == 1 ? field : field + ":" + std::to_string(use);
    }

private:
    std::map<std::string, int> uses_;
};

// One row of the invoice's particulars, at the left of a trade band.
void addARJParticulars(report::ReportBuilder& builder, ARJNames& names, int row, ARJParticularsLine line)
{
    const bool itemOrText = line != ARJParticularsLine::Other;
    // The cells land in the band opened last, so builder.detail has to come before this call. Rows
    // 1 to 5 have particulars; row 6 takes the default and leaves the left side blank.
    switch (row) {
    case 1:
        // The invoice number ends at 1594 + 660 = 2254 on an item line and at 1885 + 660 = 2545 on
        // a text line, both short of the item columns at 2563.
        builder.string(names("LOC:CUSTOMERNAME"), arjCell(10, 1570)).picture("s30")
            .string(names("ARI:InvoiceNo"), arjCell(line == ARJParticularsLine::Item ? 1594 : 1885, 660)).picture("s15");
        break;
    case 2:
        builder.string(names("OPENORPAID"), arjCell(10, 510)).picture("s10")
            .string(names("JOBSTRING"), arjCell(531, 200)).picture("s4")
            .string(names("ARI:JobID"), arjCell(740, 600)).picture("s10")
            .caption("Issued:", arjCell(1350, 400))
            .string(names("ARI:InvoiceDate"), arjCell(1885, 600)).picture("d1");
        break;
    case 3:
        builder.string(names("CHECKDATE"), arjCell(10, 930)).picture("s20")
            .caption("Due:", arjCell(1350, 400))
            .string(names("ARI:DueDate"), arjCell(1885, 600)).picture("d1");
        break;
    case 4:
        builder.string(names("CHECKNUMBER"), arjCell(10, 1330)).picture("s40")
            .caption("WO#:", arjCell(1350, 400))
            .string(names("ARI:WORKORDER"), arjCell(1885, 670)).picture(line == ARJParticularsLine::Item ? "s15" : "s8");
        break;
    case 5:
        builder.caption("PO#:", arjCell(1350, 400))
            .string(names("ARI:PURCHASEORDERID"), arjCell(1885, 670)).picture("s15");
        if (itemOrText)
            builder.string(names("ARI:VOIDREASON"), arjCell(10, 1330)).picture("s40");
        break;
    default:
        break;
    }
}

// Gives names such as TRADESUB2 for bands and SUBRULE2 for rules. They don't go through ARJNames,
// since the kind and the row already make them unique.
std::string arjBandName(const char* kind, int row)
{
    return std::string(kind) + std::to_string(row);
}

void addARJTradeLines(report::ReportBuilder& builder, ARJNames& names)
{
    // Item and text bands alternate row by row, so a particulars field has its plain name in the
    // TRADELINE band of its row and ":2" in the TRADETEXT band. The five rows of particulars need
    // five copies; the sixth is for lines that have none beside them.
    for (int row = 1; row <= 6; ++row) {
        builder.detail(arjBandName("TRADELINE", row), ARJLine);
        addARJParticulars(builder, names, row, ARJParticularsLine::Item);
        builder.string(names("ARD:ITEMID"), arjCell(ARJItemLeft, 790)).picture("s25")
            .string(names("LOCALDESCRIPTION"), arjCell(3365, 1625)).picture("s50")
            .check(names("ARD:TAXABLE"), "", arjCell(5021, 110))
            .string(names("ARD:QUANTITY"), arjCell(5131, 380)).picture("n-10.2").right()
            .string(names("ARD:UNITPRICE"), arjCell(5511, 380)).picture("n-19.2").right()
            .string(names("ARD:AMOUNT"), arjCell(ARJAmountLeft, ARJAmountWidth)).picture("n-19.2").right()
            .string(names("ARD:IncomeAccount"), arjCell(6948, 800)).picture("s12");
        builder.detail(arjBandName("TRADETEXT", row), ARJLine);
        addARJParticulars(builder, names, row, ARJParticularsLine::Text);
        // Text takes the whole width from the item column to the right edge, in place of the item
        // cells.
        builder.string(names("TEXTSTRING"), arjCell(ARJItemLeft, ReceivablesJournalWidth - ARJItemLeft)).picture("s100");
    }
}

// Adds a label and an amount to the band opened last. The amount has the same left edge and width
// as ARD:AMOUNT, so item amounts and closing amounts stand in one column.
void addARJAmountLine(report::ReportBuilder& builder, ARJNames& names, const char* label, const char* control)
{
    builder.caption(label, arjCell(ARJLabelLeft, ARJLabelWidth))
        .string(names(control), arjCell(ARJAmountLeft, ARJAmountWidth)).picture("n-19.2").right();
}

void addARJTradeClosingLines(report::ReportBuilder& builder, ARJNames& names, ReceivablesJournalKind kind)
{
    // The first rows of the four loops (2, 3, 4 and 5) fit an invoice with a single item line on
    // row 1: its subtotal, tax, shipping and other charge then fall on rows 2, 3, 4 and 5. More
    // item lines push them down, at most to the copy for row 6.
    for (int row = 2; row <= 6; ++row) {
        // The extra 20 makes room for the rule at 5: the subtotal starts at 20 and ends at 190,
        // the band's full height. The particulars stay at the top, 20 higher than the subtotal
        // beside them.
        builder.detail(arjBandName("TRADESUB", row), ARJLine + 20);
        addARJParticulars(builder, names, row, ARJParticularsLine::Other);
        builder.line(arjBandName("SUBRULE", row), {ARJItemLeft, 5, ARJItemColumnsWidth, 0});
        builder.caption("Subtotal", arjCell(ARJLabelLeft, ARJLabelWidth, 20))
            .string(names("SUBTOTAL"), arjCell(ARJAmountLeft, ARJAmountWidth, 20)).picture("n-19.2").right();
    }
    for (int row = 3; row <= 6; ++row) {
        builder.detail(arjBandName("TRADETAX", row), ARJLine);
        addARJParticulars(builder, names, row, ARJParticularsLine::Other);
        builder.caption("Terms:", arjCell(2667, 310))
            .string(names("ARI:TERMS"), arjCell(2979, 1100)).picture("s20")
            .caption("Discount:", arjCell(4125, 410))
            .string(names("ARI:DISCOUNTRATE"), arjCell(4542, 420)).picture("N6.2~%~B")
            .string(names("ARI:DISCOUNT"), arjCell(4780, 520)).picture("n-19.2").right();
        addARJAmountLine(builder, names, "Tax Total", "TAXTOTAL");
        builder.string(names("LOC:TAXINFO"), arjCell(7021, 729)).picture("s20");
    }
    for (int row = 4; row <= 6; ++row) {
        builder.detail(arjBandName("TRADESHIP", row), ARJLine);
        addARJParticulars(builder, names, row, ARJParticularsLine::Other);
        // Carries on the terms and discount of the TRADETAX band, one band further down.
        builder.caption("If Paid Before:", arjCell(3927, 590))
            .string(names("ARI:DISCOUNTEXPIRES"), arjCell(4521, 600)).picture("d1b");
        addARJAmountLine(builder, names, "Shipping", "ARI:FREIGHT");
    }
    for (int row = 5; row <= 6; ++row) {
        builder.detail(arjBandName("TRADEOTHER", row), ARJLine);
        addARJParticulars(builder, names, row, ARJParticularsLine::Other);
        addARJAmountLine(builder, names, "Other", "ARI:MISCCHARGE");
    }
    // A Separate layout has neither this band nor an ARI:PROFIT control, so code that prints both
    // kinds must ask for them in the Combined one alone.
    if (kind == ReceivablesJournalKind::Combined) {
        builder.detail("TRADEPROFIT", ARJLine);
        addARJAmountLine(builder, names, "Profit", "ARI:PROFIT");
    }
    // The particulars end with row 5, and the Other band starts no higher than that, so the bands
    // from here on need one copy each, without particulars.
    builder.detail("TRADERETENTION6", ARJLine);
    addARJAmountLine(builder, names, "Retention", "ARI:Retention");
    // The amount starts at 40, below the two rules at 5 and 25, hence a height of 170 + 40. The
    // double rule ends at 2563 + 2760 = 5323, before the label at 5396.
    builder.detail("TRADETOTAL6", ARJLine + 40)
        .line("TOTALDOUBLERULE1", {ARJItemLeft, 5, 2760, 0})
        .line("TOTALDOUBLERULE2", {ARJItemLeft, 25, 2760, 0})
        .line("TOTALAMOUNTRULE", {ARJAmountLeft, 5, ARJAmountWidth, 0})
        .caption("Total this Invoice", arjCell(ARJLabelLeft, 700, 40))
        .string(names("NETAMOUNT"), arjCell(ARJAmountLeft, ARJAmountWidth, 40)).picture("n-19.2").right().bold();
}

void addARJProgressBands(report::ReportBuilder& builder, ARJNames& names)
{
    const int r2 = ARJProgressRow;
    const int r3 = 2 * ARJProgressRow;
    const int r4 = 3 * ARJProgressRow;
    // One band holds all four rows of a progress invoice. The last row starts at 3 * 146 = 438 and
    // its cells end at 608, inside the height of 614; another row needs a greater height.
    builder.detail("PROGRESSLINE", 4 * ARJProgressRow + 30)
        .string(names("LOC:CUSTOMERNAME"), arjCell(0, 1200)).picture("s30")
        .string(names("ARI:InvoiceNo"), arjCell(1208, 900)).picture("s40")
        .string(names("ARI:JobID"), arjCell(2115, 520)).picture("s10")
        .string(names("JCH:JobName"), arjCell(2646, 1560)).picture("s30")
        .caption("Current:", arjCell(4219, 400))
        .string(names("ARI:Amount"), arjCell(4625, 620)).picture("n-15.2").right()
        .string(names("PECENTCURRENT"), arjCell(5260, 370)).picture("N-7~%~").right()
        .string(names("ARI:Retention"), arjCell(5635, 630)).picture("n-14.2").right()
        .string(names("ARI:RETENTIONRATE"), arjCell(6281, 360)).picture("N-7~%~").right()
        .string(names("AMOUNTRECONCILED"), arjCell(6646, 580)).picture("n-14.2").right()
        .string(names("TAXTOTAL"), arjCell(7240, 510)).picture("n-14.2").right()
        .string(names("OPENORPAID"), arjCell(0, 500, r2)).picture("s10")
        .caption("Issued:", arjCell(1250, 340, r2))
        .string(names("ARI:InvoiceDate"), arjCell(1604, 500, r2)).picture("d1")
        .caption("Current Contract:", arjCell(2115, 760, r2))
        .string(names("JCH:CURRENTCONTRACT"), arjCell(2885, 700, r2)).picture("n-14.2").right()
        .caption("To Date:", arjCell(4229, 390, r2))
        .string(names("JCH:BILLED"), arjCell(4625, 620, r2)).picture("n-15.2").right()
        .string(names("PERCENTTODATE"), arjCell(5260, 370, r2)).picture("N-7~%~").right()
        .string(names("JCH:RETAINED"), arjCell(5635, 630, r2)).picture("n-14.2").right()
        .string(names("PERCENTRETAINED"), arjCell(6281, 360, r2)).picture("N-7~%~").right()
        .string(names("JCH:RETENTIONRECONCILED"), arjCell(6646, 580, r2)).picture("n-14.2").right()
        .string(names("ARI:TAXCODE"), arjCell(7240, 510, r2)).picture("s10")
        .string(names("CHECKDATE"), arjCell(0, 1200, r3)).picture("s20")
        .caption("Due:", arjCell(1250, 340, r3))
        .string(names("ARI:DueDate"), arjCell(1604, 500, r3)).picture("d1")
        .string(names("CHECKNUMBER"), arjCell(0, 2100, r4)).picture("s40")
        .string(names("ARI:VOIDREASON"), arjCell(2115, 1800, r4)).picture("s40");
    // PECENTCURRENT and PERCENTRETAINED also appear in PROGRESSLINE, so here their controls end in
    // ":2" and read the same fields. Those fields must hold the percentages of the totals by the
    // time this band prints, or it repeats those of an invoice.
    builder.detail("PROGRESSGRANDTOTAL", 3 * ARJLine)
        .line("PROGRESSRULEABOVE", {4000, 10, ReceivablesJournalWidth - 4000, 0})
        .caption("Progress Totals for this Posting:", arjCell(104, 2000, 40)).bold()
        .caption("Total Current:", arjCell(3900, 700, 40))
        .string(names("GRANDBILLED"), arjCell(4625, 620, 40)).picture("n-15.2").right()
        .string(names("PECENTCURRENT"), arjCell(5260, 370, 40)).picture("N-7~%~").right()
        .string(names("GRANDRETAINED"), arjCell(5635, 630, 40)).picture("n-13.2").right()
        .string(names("PERCENTRETAINED"), arjCell(6281, 360, 40)).picture("N-7~%~").right()
        .string(names("GRANDRECONCILED"), arjCell(6646, 580, 40)).picture("n-14.2").right()
        .string(names("GRANDTAX"), arjCell(7240, 510, 40)).picture("n-14.2").right()
        .line("PROGRESSRULEBELOW", {4000, 40 + ARJLine + 20, ReceivablesJournalWidth - 4000, 0});
}

void addARJSharedBands(report::ReportBuilder& builder, ARJNames& names, ReceivablesJournalKind kind)
{
    // The captions for the three figures have the same left edges and widths as the
    // COMMISSIONDETAIL cells, so change both bands together. The rule ends at 6806, the right edge
    // of the amount column (5906 + 900).
    builder.detail("COMMISSIONHEAD", 2 * ARJLine + 30)
        .caption("Commissions Earned", arjCell(ARJItemLeft, 1500)).bold()
        .caption("Employee", arjCell(2750, 600, ARJLine))
        .caption("Commissionable", arjCell(4437, 800, ARJLine)).right()
        .caption("Percent", arjCell(5500, 560, ARJLine)).right()
        .caption("Amount", arjCell(5906, 900, ARJLine)).right()
        .line("COMMISSIONRULE", {ARJItemLeft, 2 * ARJLine + 10, 6806 - ARJItemLeft, 0});
    builder.detail("COMMISSIONDETAIL", ARJLine)
        .string(names("ARIC:EmployeeID"), arjCell(ARJItemLeft, 500)).picture("n_7")
        .string(names("PRE:FULLNAME"), arjCell(3094, 1330)).picture("s50")
        .string(names("ARIC:COMMISSIONABLE"), arjCell(4437, 800)).picture("n-21.2b").right()
        .string(names("ARIC:COMMISSIONPERCENT"), arjCell(5500, 560)).picture("n-10.4~%~").right()
        .string(names("ARIC:COMMISSIONAMOUNT"), arjCell(5906, 900)).picture("n-21.2b").right();
    // Has no controls; printing it just moves down by one line.
    builder.detail("SPACE", ARJLine);
    builder.detail("DETAILERROR", ARJLine + 60)
        .line("ERRORRULEABOVE", {0, 10, ReceivablesJournalWidth, 0})
        .caption("==== ERROR ====", arjCell(21, 900, 30)).bold()
        .text(names("ERRORMESSAGE"), arjCell(979, ReceivablesJournalWidth - 979, 30))
        .line("ERRORRULEBELOW", {0, ARJLine + 50, ReceivablesJournalWidth, 0});

    struct ARJGrandTotal {
        const char* label;
        const char* control;
    };
    // The order here is the order on the page, and the height, rows and closing rule below follow
    // from the count. A new total needs just an entry here, with a control name that the printing
    // code fills.
    std::vector<ARJGrandTotal> totals{{"Subtotal", "GRANDSUB"},          {"Tax Total", "GRANDTAX"},
                                   {"Shipping Total", "GRANDFREIGHT"}, {"Total Other", "GRANDOTHER"}};
    // Pushed before the retention, so the profit comes between Total Other and Total Retention.
    if (kind == ReceivablesJournalKind::Combined)
        totals.push_back({"Total Profit", "GRANDPROFIT"});
    totals.push_back({"Total Retention", "GRANDRETAINED"});
    totals.push_back({"Grand Total Billed", "GRANDTOTAL"});
    // Six rows in a Separate layout, seven in a Combined one. With six the band is 7 * 170 = 1190
    // high, the last row ends at 20 + 5 * 170 + 170 = 1040 and the closing rule lies at 1050.
    const int rows = static_cast<int>(totals.size());
    builder.detail("TRADEGRANDTOTAL", (rows + 1) * ARJLine)
        .line("TRADEGRANDRULE", {4385, 10, ARJAmountLeft + ARJAmountWidth - 4385, 0})
        .caption("Trade Totals for this Posting:", arjCell(104, 2000, 20 + 2 * ARJLine)).bold();
    for (int row = 0; row < rows; ++row) {
        const ARJGrandTotal& total = totals[static_cast<std::size_t>(row)];
        // PROGRESSGRANDTOTAL has already used GRANDTAX and GRANDRETAINED, so their controls here
        // are named with ":2".
        builder.caption(total.label, arjCell(4823, 900, 20 + row * ARJLine))
            .string(names(total.control), arjCell(ARJAmountLeft, ARJAmountWidth, 20 + row * ARJLine)).picture("n-19.2").right();
    }
    // Belongs to TRADEGRANDTOTAL, so it has to be added before another band is opened.
    builder.line("TRADEGRANDCLOSINGRULE", {4385, 30 + rows * ARJLine, ARJAmountLeft + ARJAmountWidth - 4385, 0});
    builder.pageBreak("PAGEBREAK");
}

} // namespace

// Goes into the page header, so the caller opens that first. The trade and progress groups cover
// the same stretch of the line and must not be visible together; the invoice captions stand apart
// so that they can stay with either.
void addReceivablesJournalCaptions(report::ReportBuilder& builder)
{
    // The captions end at 820 + 170 = 990 and their rule lies at 1000, the bottom edge of the
    // header that receivablesJournalLayout sets.
    const int captions = 820;
    builder.beginGroup(InvoiceCaptionsGroup)
        .caption("Customer", arjCell(0, 800, captions))
        .string("INVNOLABELNORM", arjCell(1938, 600, captions)).picture("s9")
        .string("INVNOLABELPROG", arjCell(1563, 600, captions)).picture("s9")
        .line("INVOICECAPTIONRULE", {0, captions + ARJLine + 10, ReceivablesJournalWidth, 0})
        .endGroup();
    builder.beginGroup(TradeHeaderGroup)
        .caption("Item ID", arjCell(ARJItemLeft, 700, captions))
        .caption("Taxable", arjCell(4781, 340, captions))
        .caption("Quantity", arjCell(5131, 380, captions)).right()
        .caption("Price", arjCell(5511, 380, captions)).right()
        .caption("Amount", arjCell(ARJAmountLeft, ARJAmountWidth, captions)).right()
        .caption("Account", arjCell(6948, 700, captions))
        .endGroup();
    builder.beginGroup(ProgressHeaderGroup)
        .caption("Job Information", arjCell(2115, 900, captions))
        .caption("------------- Billed -------------", arjCell(4330, 1290, captions)).right()
        .caption("--------- Retained ---------", arjCell(5635, 1000, captions))
        .caption("Reconciled", arjCell(6708, 520, captions))
        .caption("Tax", arjCell(7458, 290, captions))
        .endGroup();
}

// Call it once for each builder: the name counts start afresh with every call, so a second one
// would give the same control names again. Changing the order of the four steps moves the suffixes
// to other bands.
void addReceivablesJournalBands(report::ReportBuilder& builder, ReceivablesJournalKind kind)
{
    ARJNames names;
    addARJTradeLines(builder, names);
    addARJTradeClosingLines(builder, names, kind);
    addARJProgressBands(builder, names);
    addARJSharedBands(builder, names, kind);
}

report::Report receivablesJournalLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintARIPost").font({"Arial Narrow", 8}).body(ReceivablesJournalBody);
    // Stays open for the title block and the captions, which are placed within it; the first
    // detail band comes after them.
    builder.pageHeader({ReceivablesJournalBody.x, 500, ReceivablesJournalWidth, 1000});
    addTitleBlock(builder, {TradeJournalTitle, ReceivablesJournalWidth});
    addReceivablesJournalCaptions(builder);
    addReceivablesJournalBands(builder, ReceivablesJournalKind::Separate);
    addPageFooter(builder, {ReceivablesJournalBody.x, 10250, ReceivablesJournalWidth, 400});
    report::Report report = builder.build();
    // Both groups start hidden, so a page shows just the invoice captions until the printing code
    // makes the group for its kind of invoice visible. Visibility is set on the finished report,
    // hence after build.
    report.setVisible(TradeHeaderGroup, false);
    report.setVisible(ProgressHeaderGroup, false);
    return report;
}

} // namespace corlane::cormisc
