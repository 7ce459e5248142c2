/*
 * Lays out the receipts journal page: column positions first, then the small builders that put
 * receipt rows, totals and invoice columns into bands. The left half of a receipt is cut into four
 * rows, and the bands are arranged so that each row appears once beside the invoice lines or in
 * the closing band, however many invoices were paid. One name maker is passed through all band
 * builders, because control names must be unique in the whole report. The public functions either
 * add the captions and bands to a caller's builder or assemble the complete page of the separate
 * journal.
 */
#include "cormisc/postingreports/ReceiptsJournalLayout.h"

#include "cormisc/postingreports/PostingReportLayout.h"

#include <map>
#include <string>

namespace corlane::cormisc {

namespace {

// The body starts at 500 + 1300 = 1800, right under the page header, and ends at 10200, just above
// the footer at 10250.
constexpr report::Rect ReceiptsJournalBody{375, 500 + ReceiptsJournalHeaderHeight, ReceiptsJournalWidth, 8400};
constexpr int RJLine = 170;
constexpr int RJTotalsRow = RJLine + 20; // the short rule over the receipt's totals, then the row

// A column's left edge and width, measured from the left of the band. Captions and values use the
// same columns, so moving a column here moves its heading with it.
struct RJColumn {
    int left;
    int width;
};
// Customer Information
constexpr RJColumn RJName{0, 1400};
constexpr RJColumn RJCustomerNumber{1417, 400};
constexpr RJColumn RJDeposit{1823, 700};
// Shares its left edge with the name column and covers the customer columns up to 2500, short of
// the receipt date at 2531. It therefore fits only in a row that prints no other customer field.
constexpr RJColumn RJPaidBy{0, 2500};
// Receipt Information
constexpr RJColumn RJReceiptDate{2531, 400};
constexpr RJColumn RJReceiptLabel{2935, 705};
constexpr RJColumn RJReceiptAmount{3640, 558};
// Reconciliation Information
constexpr RJColumn RJInvoiceNo{4312, 640};
constexpr RJColumn RJJob{4960, 440};
constexpr RJColumn RJReceived{5400, 640};
constexpr RJColumn RJDiscountRetention{6040, 640};
constexpr RJColumn RJDiscountOrRetention{6700, 80};
constexpr RJColumn RJRemaining{6790, 640};

constexpr report::Rect rjCell(RJColumn column, int top = 0)
{
    return {column.left, top, column.width, RJLine};
}

// A field shown in several bands takes its name once; each later control of it is named with a
// ":2", ":3" ... suffix, as the report's names must be unique (ReportFieldBoard reads the name
// without it).
class ReceiptJournalNames {
public:
    // The suffix follows the order in which the bands are built. ARR:Amount is used first in
    // INVOICE1, then in TOTALON1 and then in MISCRECEIPT, which gives ARR:Amount, ARR:Amount:2 and
    // ARR:Amount:3.
    std::string operator()(const std::string& field)
    {
        const int use = ++uses_[field];
        return use == 1 ? field : field + ":" + std::to_string(use);
    }

private:
    std::map<std::string, int> uses_;
};

void addReceiptAmountRow(report::ReportBuilder& builder, ReceiptJournalNames& names, const char* label,
                         const char* amount, int top)
{
    builder.caption(label, rjCell(RJReceiptLabel, top))
        .string(names(amount), rjCell(RJReceiptAmount, top)).picture("n-19.2").right();
}

// One row of the receipt, at the left of a band: 1 the customer, deposit reference, date and
// amount received; 2 the phone, receipt number and discount or retention; 3 the payment and the
// card fee; 4 the unreconciled rest.
void addReceiptRow(report::ReportBuilder& builder, ReceiptJournalNames& names, int row, int top)
{
    switch (row) {
    case 1:
        builder.string(names("ARC:CustomerName"), rjCell(RJName, top)).picture("s30")
            .string(names("ARC:CustomerID"), rjCell(RJCustomerNumber, top)).picture("n_7")
            .string(names("ARR:DepositRef"), rjCell(RJDeposit, top)).picture("s15")
            .string(names("ARR:ReceiptDate"), rjCell(RJReceiptDate, top)).picture("d01");
        addReceiptAmountRow(builder, names, "Received:", "ARR:Amount", top);
        break;
    case 2:
        builder.string(names("ARC:Phone"), rjCell(RJName, top)).picture("s14")
            .string(names("ARR:ReceiptNumber"), rjCell(RJReceiptDate, top)).picture("s13")
            .string(names("RCPTDISCRETSTRG"), rjCell(RJReceiptLabel, top)).picture("s10")
            .string(names("RCPTDISCRET"), rjCell(RJReceiptAmount, top)).picture("n-19.2").right();
        break;
    case 3:
        builder.string(names("RECEIVEDBYSTRING"), rjCell(RJPaidBy, top)).picture("s50");
        addReceiptAmountRow(builder, names, "Credit Card Fee:", "ARR:CreditCardFee", top);
        break;
    case 4:
        addReceiptAmountRow(builder, names, "Unreconciled:", "UNRECONCILED", top);
        break;
    // Row 5 comes here from the band INVOICE5, which leaves its left half empty because the four
    // receipt rows are used up.
    default:
        break;
    }
}

// The receipt's totals under a short rule, from `top`.
void addReceiptTotalsRow(report::ReportBuilder& builder, ReceiptJournalNames& names, int top)
{
    // The rule runs from 5400 to the end of the remaining column at 7430. It lies 5 below the
    // given top and the figures 20 below it, so a receipt row that is to stand level with the
    // totals must be placed 20 lower as well.
    builder.line(names("TOTALSRULE"), {RJReceived.left, top + 5, RJRemaining.left + RJRemaining.width - RJReceived.left, 0})
        .caption("Totals:", rjCell(RJJob, top + 20))
        .string(names("TOTALRECEIVED"), rjCell(RJReceived, top + 20)).picture("n-19.2").right()
        .string(names("TOTALDESCRET"), rjCell(RJDiscountRetention, top + 20)).picture("n-19.2b").right()
        .string(names("TOTALREMAINING"), rjCell(RJRemaining, top + 20)).picture("n-19.2").right();
}

void addInvoiceLineBands(report::ReportBuilder& builder, ReceiptJournalNames& names)
{
    // The band's number is also the number of the receipt row it carries. The invoice columns on
    // the right are the same in all five.
    for (int row = 1; row <= 5; ++row) {
        builder.detail("INVOICE" + std::to_string(row), RJLine);
        addReceiptRow(builder, names, row, 0);
        builder.string(names("ARI:InvoiceNo"), rjCell(RJInvoiceNo)).picture("s15")
            .string(names("ARI:JobID"), rjCell(RJJob)).picture("s10")
            .string(names("AMOUNTRECEIVED"), rjCell(RJReceived)).picture("n-19.2").right()
            .string(names("DISCRETN"), rjCell(RJDiscountRetention)).picture("n-19.2b").right()
            .string(names("DR"), rjCell(RJDiscountOrRetention)).picture("s1")
            .string(names("REMAINING"), rjCell(RJRemaining)).picture("n-19.2").right();
    }
}

// The closing band after `lines` invoice lines: the receipt rows from lines + 1 on, the totals
// on the second of its rows (the first when no receipt row is left to show beside them).
void addClosingBands(report::ReportBuilder& builder, ReceiptJournalNames& names)
{
    // TOTALON1: rows 1 to 4, totals beside row 2.
    builder.detail("TOTALON1", 3 * RJLine + RJTotalsRow);
    // Row 1 stands alone at 0. The totals start at 170, so row 2 goes to 190 to stand level with
    // their figures, and rows 3 and 4 follow at 360 and 530. Row 4 ends at 700, the height of the
    // band.
    addReceiptRow(builder, names, 1, 0);
    addReceiptTotalsRow(builder, names, RJLine);
    addReceiptRow(builder, names, 2, RJLine + 20);
    addReceiptRow(builder, names, 3, 2 * RJLine + 20);
    addReceiptRow(builder, names, 4, 3 * RJLine + 20);
    // TOTALON2: rows 2 to 4, totals beside row 2.
    builder.detail("TOTALON2", 2 * RJLine + RJTotalsRow);
    // INVOICE1 has already printed row 1, so the totals open the band, and row 2 stands at 20
    // beside them.
    addReceiptTotalsRow(builder, names, 0);
    addReceiptRow(builder, names, 2, 20);
    addReceiptRow(builder, names, 3, RJLine + 20);
    addReceiptRow(builder, names, 4, 2 * RJLine + 20);
    // TOTALON3: rows 3 and 4, totals beside row 3.
    builder.detail("TOTALON3", RJLine + RJTotalsRow);
    addReceiptTotalsRow(builder, names, 0);
    // Two invoice lines have carried rows 1 and 2, which leaves row 3 for the place beside the
    // totals.
    addReceiptRow(builder, names, 3, 20);
    addReceiptRow(builder, names, 4, RJLine + 20);
    // TOTALON4: the payment once more and row 4, beside the totals.
    builder.detail("TOTALON4", RJTotalsRow);
    addReceiptTotalsRow(builder, names, 0);
    // Only the payment text of row 3 is repeated here, without the card fee that INVOICE3 has
    // already shown. It shares the line with row 4, which uses only the receipt columns and so
    // does not overlap it.
    builder.string(names("RECEIVEDBYSTRING"), rjCell(RJPaidBy, 20)).picture("s50");
    addReceiptRow(builder, names, 4, 20);
    builder.detail("TOTALAFTER4", RJTotalsRow);
    // With four or more invoice lines the whole receipt has been printed, so only the totals
    // remain.
    addReceiptTotalsRow(builder, names, 0);
}

void addMiscReceiptBand(report::ReportBuilder& builder, ReceiptJournalNames& names)
{
    // The band is five lines high (850): customer and account on the first, receipt rows 2 to 4 on
    // the next three and the description on the last. The account value starts 400 right of its
    // caption and ends at 4198, where the receipt amounts end too.
    builder.detail("MISCRECEIPT", 5 * RJLine)
        .string(names("CUSTOMERNAME"), rjCell(RJName)).picture("s30")
        .string(names("ARR:CustomerID"), rjCell(RJCustomerNumber)).picture("N_7b")
        .string(names("ARR:DepositRef"), rjCell(RJDeposit)).picture("s15")
        .string(names("ARR:ReceiptDate"), rjCell(RJReceiptDate)).picture("d01")
        .caption("Account:", {RJReceiptLabel.left, 0, 360, RJLine})
        .string(names("MISCACCOUNT"), {RJReceiptLabel.left + 400, 0, RJReceiptAmount.left + RJReceiptAmount.width - RJReceiptLabel.left - 400, RJLine}).picture("s10")
        .caption("Amount Received:", {RJInvoiceNo.left, 0, RJReceived.left - RJInvoiceNo.left, RJLine})
        .string(names("ARR:Amount"), rjCell(RJReceived)).picture("n-19.2").right();
    // Row 1 is not reused, because this band has its own first line with the account in place of
    // the "Received:" amount.
    addReceiptRow(builder, names, 2, RJLine);
    addReceiptRow(builder, names, 3, 2 * RJLine);
    addReceiptRow(builder, names, 4, 3 * RJLine);
    builder.caption("Description:", {RJDeposit.left, 4 * RJLine, RJReceiptDate.left - RJDeposit.left - 20, RJLine}).right()
        .string(names("ARR:Description"), {RJReceiptDate.left, 4 * RJLine, 2600, RJLine}).picture("s50");
}

void addGrandTotalsBand(report::ReportBuilder& builder, ReceiptJournalNames& names, ReceiptsJournalKind kind)
{
    const int labelLeft = RJReceiptDate.left;
    // Stops 10 short of the amount column (3640 - 2531 - 10 = 1099), so that the right-aligned
    // labels do not touch the figures.
    const int labelWidth = RJReceiptAmount.left - labelLeft - 10;
    const char* fees = kind == ReceiptsJournalKind::Combined ? "Credit Card Fees:" : "Credit Card Fee:";
    struct GrandRow {
        const char* label;
        const char* control;
    };
    const GrandRow rows[] = {{"Amount Received:", "GRANDAMOUNT"},
                             {"Retentions and Discounts:", "GRANDDISCRET"},
                             {fees, "GRANDCREDITCARDFEES"},
                             {"Unreconciled:", "GRANDUNREC"}};
    // The height is 40 for the rule and the gap, plus four rows of 170, 720 in all. The rows start
    // at 40, 210, 380 and 550; a further row would need a higher band.
    builder.detail("GRANDTOTALS", 4 * RJLine + 40)
        .line("GRANDRULE", {2479, 10, RJRemaining.left + RJRemaining.width - 2479, 0})
        .caption("Grand Totals:", {RJInvoiceNo.left, 40, RJReceived.left - RJInvoiceNo.left, RJLine}).bold()
        .string(names("GRANDDETRECIEVE"), rjCell(RJReceived, 40)).picture("n-19.2").right()
        .string(names("GRANDDETDISC"), rjCell(RJDiscountRetention, 40)).picture("n-19.2b").right()
        .string(names("GRANDREMAINING"), rjCell(RJRemaining, 40)).picture("n-19.2").right();
    int top = 40;
    for (const GrandRow& row : rows) {
        builder.caption(row.label, {labelLeft, top, labelWidth, RJLine}).right()
            .string(names(row.control), rjCell(RJReceiptAmount, top)).picture("n-19.2").right();
        top += RJLine;
    }
}

} // namespace

void addReceiptsJournalCaptions(report::ReportBuilder& builder)
{
    // Heights within the page header. Titles at 680 are underlined at 860, the two caption lines
    // stand at 900 and 1070, and the closing rule is at 1250, inside the header's 1300. Another
    // caption line would need a larger ReceiptsJournalHeaderHeight, which also moves the body
    // down.
    const int titles = 680;
    const int upper = 900;
    const int lower = upper + RJLine;
    const int rule = lower + RJLine + 10;
    struct HeadingBlock {
        const char* title;
        int left;
        int right;
    };
    const HeadingBlock blocks[] = {{"Customer Information", 0, 2396},
                                   {"Receipt Information", 2531, 4198},
                                   {"Reconciliation Information", 4312, ReceiptsJournalWidth}};
    builder.beginGroup(ReceiptHeadingGroup);
    // Numbers the rules of the three blocks, as in RECEIPTTITLERULE1 to RECEIPTTITLERULE3, so that
    // their names differ.
    int block = 0;
    for (const HeadingBlock& heading : blocks) {
        const int width = heading.right - heading.left;
        const std::string index = std::to_string(++block);
        builder.caption(heading.title, {heading.left, titles, width, RJLine}).center().bold()
            .line("RECEIPTTITLERULE" + index, {heading.left, titles + RJLine + 10, width, 0})
            .line("RECEIPTCAPTIONRULE" + index, {heading.left, rule, width, 0});
    }
    builder.caption("Name", rjCell(RJName, upper))
        .caption("Phone", rjCell(RJName, lower))
        .caption("Number", rjCell(RJCustomerNumber, lower))
        .caption("Deposit", rjCell(RJDeposit, upper))
        .caption("Reference", rjCell(RJDeposit, lower))
        .caption("Date", rjCell(RJReceiptDate, upper))
        .caption("Receipt #", rjCell(RJReceiptDate, lower))
        .caption("Amounts", rjCell(RJReceiptAmount, lower)).right()
        .caption("Invoice #", rjCell(RJInvoiceNo, lower))
        .caption("Account/", rjCell(RJJob, upper))
        .caption("Job #", rjCell(RJJob, lower))
        .caption("Received", rjCell(RJReceived, lower)).right()
        .caption("(D)iscount", rjCell(RJDiscountRetention, upper)).right()
        .caption("(R)etention", rjCell(RJDiscountRetention, lower)).right()
        .caption("Remaining", rjCell(RJRemaining, lower)).right();
    builder.endGroup();
}

void addReceiptsJournalBands(report::ReportBuilder& builder, ReceiptsJournalKind kind)
{
    // One name maker serves all bands of the report. A second one would start counting again and
    // give out names already in use.
    ReceiptJournalNames names;
    addInvoiceLineBands(builder, names);
    addClosingBands(builder, names);
    addMiscReceiptBand(builder, names);
    builder.detail("SPACE", RJLine);
    addGrandTotalsBand(builder, names, kind);
    builder.pageBreak("PAGEBREAK");
}

report::Report receiptsJournalLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintARRPost").font({"Arial Narrow", 8}).body(ReceiptsJournalBody);
    builder.pageHeader({ReceiptsJournalBody.x, 500, ReceiptsJournalWidth, ReceiptsJournalHeaderHeight});
    addTitleBlock(builder, {ReceiptsJournalTitle, ReceiptsJournalWidth});
    // Must come straight after the page header and its title block, because the captions go into
    // the band last started. For the same reason the limit lines are added after the page footer.
    addReceiptsJournalCaptions(builder);
    addReceiptsJournalBands(builder, ReceiptsJournalKind::Separate);
    addPageFooter(builder, {ReceiptsJournalBody.x, 10250, ReceiptsJournalWidth, ReceiptFooterHeight});
    addFooterLimitLines(builder, ReceiptsJournalWidth, ReceiptFooterLimitLinesTop);
    return builder.build();
}

} // namespace corlane::cormisc
