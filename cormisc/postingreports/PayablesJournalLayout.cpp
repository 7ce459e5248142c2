/*
 * Lays out the payables journal page in a detailed or a compact form, without reading any data.
 * payablesJournalLayout starts the page header, adds the title and captions to it, then the bands,
 * then the footer. Cells go into the band last started, so the order of the calls decides where
 * each one lands. Both forms share most band names and many field names but not the same set:
 * EXTRAINFO and APDETAILHEADER exist only in the detailed one. The positions are fixed numbers, so
 * moving a column means checking its neighbours and the totals under it.
 */
#include "cormisc/postingreports/PayablesJournalLayout.h"

#include "cormisc/postingreports/PostingReportLayout.h"

#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

namespace {

// Left, top, width and height. The page header starts at 500 and is 1000 high, so it ends where
// this body begins, at 1500. The body ends at 1500 + 8650 = 10150, which leaves 100 before the
// footer at 10250.
constexpr report::Rect PayablesJournalBody{500, 1500, 7750, 8650};
constexpr int PJLine = 170;
constexpr int PJAmountWidth = 1000;

constexpr report::Rect pjCell(int left, int line, int width)
{
    // Rows count from 0 at the top of the band, so pjCell(2062, 3, 1880) gives {2062, 510, 1880,
    // 170}. A band needs at least 170 for each row it uses; its height is set apart from its cells
    // and must grow when a row is added.
    return {left, line * PJLine, width, PJLine};
}

// ---- The page header ----

void addDetailedCaptions(report::ReportBuilder& builder)
{
    // The captions end at 820 + 170 = 990, just above the rule at 1000, which is the full height
    // of the page header. Nothing more fits below them unless the header and the top of the body
    // move too.
    builder.caption("Vendor Information", {0, 820, 1700, PJLine}).bold()
        .caption("Invoice Information", {1812, 820, 2000, PJLine}).bold()
        .line("CAPTIONRULE", {0, 1000, PayablesJournalBody.width, 0});
}

void addCompactCaptions(report::ReportBuilder& builder)
{
    // These stand 60 higher than the detailed captions, and the rule is split in two: 0 to 4600
    // over the invoice columns and 5740 to 7740 over the detail information.
    builder.caption("Invoice #", {0, 760, 800, PJLine}).bold()
        .caption("Status", {865, 760, 1300, PJLine}).bold()
        .caption("Dates", {2240, 760, 1200, PJLine}).bold()
        .caption("Amounts", {3469, 760, 1200, PJLine}).bold()
        .caption("Detail Information", {5740, 760, 2000, PJLine}).bold()
        .line("CAPTIONRULE", {0, 960, 4600, 0})
        .line("DETAILRULE", {5740, 960, 2000, 0});
}

// ---- The vendor heading ----

void addDetailedVendorHeading(report::ReportBuilder& builder)
{
    builder.detail("VENDORHEADING", 2 * PJLine + 60)
        .string("LOC:VENDORINFO", pjCell(0, 0, 7000)).picture("s100").bold()
        .string("ADDRESSSTRING", pjCell(0, 1, 7000)).picture("s100");
}

void addCompactVendorHeading(report::ReportBuilder& builder)
{
    // The extra height over the two text rows holds the closing rule: the rows end at 340, the
    // rule lies at 380 and the band ends at 420.
    builder.detail("VENDORHEADING", 2 * PJLine + 80)
        .string("APV:VendorName", pjCell(0, 0, 2600)).picture("s30").bold()
        .caption("Vendor #", pjCell(2656, 0, 450))
        .string("APV:VendorID", pjCell(3100, 0, 450)).picture("n_6")
        .string("APV:PHONE", pjCell(3600, 0, 1200)).picture("s14")
        .string("ADDRESSSTRING", pjCell(0, 1, 7000)).picture("s100")
        .line("VENDORRULE", {0, 2 * PJLine + 40, 4052, 0});
}

// ---- The invoice block ----

constexpr int PJLabel1 = 1385, PJValue1 = 2062;
// Each label must end before its value starts: 3979 + 660 = 4639 against 4646 here, and 1385 + 670
// = 2055 against 2062 in the first column. A wider label needs its value moved as well.
constexpr int PJLabel2 = 3979, PJValue2 = 4646;
// The third column's labels stand right-aligned before its values.
constexpr int PJLabel3 = 5960, PJLabel3Width = 520, PJValue3 = 6500;

void addDetailedInvoiceHeader(report::ReportBuilder& builder)
{
    // Seven rows of three label and value pairs, 7 * 170 + 40 = 1230 high. Some rows squeeze extra
    // cells between the second and third columns: in row 4 DISCOUNTDAYS ends at 5700 and
    // OPENRETMESSAGE runs from 5710 to 5960, exactly where the third column's labels begin, so
    // neither can be widened alone.
    builder.detail("INVOICEHEADER", 7 * PJLine + 40)
        .caption("Inv. Number:", pjCell(PJLabel1, 0, 670))
        .string("API:InvoiceNo", pjCell(PJValue1, 0, 1880)).picture("s30").bold()
        .caption("Pay Status:", pjCell(PJLabel2, 0, 660))
        .string("STATFLAG", pjCell(PJValue2, 0, 1300)).picture("s60")
        .caption("Amount:", pjCell(PJLabel3, 0, PJLabel3Width)).right()
        .string("API:ApprovedAmount", pjCell(PJValue3, 0, PJAmountWidth)).picture("n-19.2").right()

        .caption("Ref. Number:", pjCell(PJLabel1, 1, 670))
        .string("API:InvoiceID", pjCell(PJValue1, 1, 1880)).picture("s20")
        .caption("Invoice Date:", pjCell(PJLabel2, 1, 660))
        .string("API:INVOICEDATE", pjCell(PJValue2, 1, 600)).picture("D01B")
        .caption("Discount:", pjCell(PJLabel3, 1, PJLabel3Width)).right()
        .string("API:DISCOUNT", pjCell(PJValue3, 1, PJAmountWidth)).picture("n-19.2").right()
        .string("DISCEXP", pjCell(7521, 1, 150)).picture("s1")

        .caption("PO Number:", pjCell(PJLabel1, 2, 670))
        .string("API:PurchaseOrderID", pjCell(PJValue1, 2, 1880)).picture("s15")
        .caption("Fiscal Period:", pjCell(PJLabel2, 2, 660))
        .string("API:FPPosted", pjCell(PJValue2, 2, 250)).picture("n_5")
        .string("API:FPPOSTEDLABEL", pjCell(PJValue2 + 300, 2, 500)).picture("s5")
        .caption("Retention:", pjCell(PJLabel3, 2, PJLabel3Width)).right()
        .string("API:Retention", pjCell(PJValue3, 2, PJAmountWidth)).picture("n-19.2").right()

        .caption("Default Job:", pjCell(PJLabel1, 3, 670))
        .string("API:JobID", pjCell(PJValue1, 3, 1880)).picture("s10")
        .string("DATEPROMPT", pjCell(PJLabel2, 3, 660)).picture("s20")
        .string("LOC:DUEPAIDDATE", pjCell(PJValue2, 3, 540)).picture("D01B")
        .string("DUEDAYS", pjCell(5200, 3, 540)).picture("S10")
        .caption("Tax:", pjCell(PJLabel3, 3, PJLabel3Width)).right()
        .string("API:TAX", pjCell(PJValue3, 3, PJAmountWidth)).picture("n-19.2").right()

        .string("LOC:PAYABLEACCOUNTPROMPT", pjCell(PJLabel1, 4, 670)).picture("s12")
        .string("LOC:PAYABLEACCOUNT", pjCell(PJValue1, 4, 1880)).picture("s12")
        .caption("Discount Date:", pjCell(PJLabel2, 4, 660))
        .string("API:DISCOUNTEXPIRES", pjCell(PJValue2, 4, 540)).picture("D01B")
        .string("DISCOUNTDAYS", pjCell(5200, 4, 500)).picture("S10")
        .string("OPENRETMESSAGE", pjCell(5710, 4, 250)).picture("s4")
        .caption("Shipping:", pjCell(PJLabel3, 4, PJLabel3Width)).right()
        .string("API:FREIGHT", pjCell(PJValue3, 4, PJAmountWidth)).picture("n-19.2").right()

        .caption("Description:", pjCell(PJLabel1, 5, 670))
        .string("API:Description", pjCell(PJValue1, 5, 3900)).picture("s50")
        .caption("Not App:", pjCell(PJLabel3, 5, PJLabel3Width)).right()
        .string("API:NOTAPPROVED", pjCell(PJValue3, 5, PJAmountWidth)).picture("n-19.2").right()

        .caption("Batch Info.:", pjCell(PJLabel1, 6, 670))
        .string("PQBATCHDESCRIPTION", pjCell(PJValue1, 6, 3000)).picture("s50")
        .string("API:DISUPTEDREASON", pjCell(5500, 6, 2250)).picture("s30").right();

    // A band of its own, one row high, so the prompt and its long text can be printed or left out
    // without changing the height of INVOICEHEADER. The text cell ends at 2062 + 5680 = 7742, just
    // inside the body width of 7750.
    builder.detail("EXTRAINFO", PJLine)
        .string("LOC:EXTRAPROMPT", pjCell(PJLabel1, 0, 670)).picture("s20")
        .string("LOC:EXTRAINFO", pjCell(PJValue1, 0, 5680)).picture("s250");

    // The headings over the cost lines are fields, not captions, so their texts are supplied when
    // the band prints. The rule at 190 lies inside the band's height of 230 and spans 1396 to
    // 7496.
    builder.detail("APDETAILHEADER", PJLine + 60)
        .string("JOBHEADING", pjCell(1396, 0, 1400)).picture("s20").bold()
        .string("QUANTITYPROMPT", pjCell(3333, 0, 450)).picture("s8").bold()
        .string("GROSSPROMPT", pjCell(4240, 0, 400)).picture("s5").bold()
        .string("TAXRECONCILEPROMPT", pjCell(4927, 0, 1250)).picture("s20").bold()
        .string("SHIPPINGPROMPT", pjCell(5458, 0, 500)).picture("s8").bold()
        .string("USETAXPROMPT", pjCell(6187, 0, 500)).picture("s8").bold()
        .string("NETPROMPT", pjCell(7219, 0, 300)).picture("s3").bold()
        .line("DETAILHEADERRULE", {1396, PJLine + 20, 6100, 0});
}

void addCompactInvoiceHeader(report::ReportBuilder& builder)
{
    // Packs the invoice into five rows and ends with the headings of the cost lines in row 4,
    // which the detailed form keeps in APDETAILHEADER. The headings therefore print with the
    // invoice block here and cannot be printed separately. The double rule below them, at 860 and
    // 890, sets the height of 910, and runs from 4229 to the right edge at 7750.
    builder.detail("INVOICEHEADER", 5 * PJLine + 60)
        .string("API:InvoiceNo", pjCell(0, 0, 850)).picture("s30").bold()
        .string("TYPEFLAG", pjCell(865, 0, 1300)).picture("s20")
        .caption("Period:", pjCell(2240, 0, 380))
        .string("API:FPPosted", pjCell(2623, 0, 300)).picture("n_5")
        .caption("Amount:", pjCell(3000, 0, 450))
        .string("API:ApprovedAmount", pjCell(3400, 0, 800)).picture("n-19.2").right()
        .caption("Cost Information", pjCell(4229, 0, 1000))
        .caption("Invoice", pjCell(6104, 0, 380))
        .string("API:DueDate", pjCell(6500, 0, 600)).picture("d1b")
        .caption("Discount", pjCell(6800, 0, 390))
        .string("API:DISCOUNTEXPIRES", pjCell(7198, 0, 550)).picture("D1B")

        .caption("Ref:", pjCell(0, 1, 220))
        .string("API:InvoiceID", pjCell(229, 1, 620)).picture("n_10b")
        .string("STATFLAG", pjCell(865, 1, 1300)).picture("s20")
        .caption("Dated:", pjCell(2240, 1, 380))
        .string("API:INVOICEDATE", pjCell(2623, 1, 600)).picture("d1b")
        .caption("Discount:", pjCell(3000, 1, 450))
        .string("API:DISCOUNT", pjCell(3400, 1, 800)).picture("n-19.2").right()
        .string("DISCEXP", pjCell(4230, 1, 150)).picture("s1")
        .caption("PO Number:", pjCell(4330, 1, 520)).right()
        .string("API:PurchaseOrderID", pjCell(4854, 1, 900)).picture("s15")
        .caption("Due:", pjCell(6104, 1, 300))
        .string("DUEDAYS", pjCell(6400, 1, 600)).picture("S10")
        .caption("Expires:", pjCell(6800, 1, 390))
        .string("DISCOUNTDAYS", pjCell(7198, 1, 550)).picture("S10")

        .string("CHECKNUMBER", pjCell(865, 2, 1300)).picture("s20")
        .string("OPENRETMESSAGE", pjCell(2552, 2, 300)).picture("s4")
        .caption("Retention:", pjCell(3000, 2, 450))
        .string("API:Retention", pjCell(3400, 2, 800)).picture("n-19.2").right()
        .caption("Default Job:", pjCell(4229, 2, 600))
        .string("API:JobID", pjCell(4854, 2, 900)).picture("s10")

        .string("API:Description", pjCell(0, 3, 2950)).picture("s50")
        .caption("Not App:", pjCell(3000, 3, 450))
        .string("API:NOTAPPROVED", pjCell(3400, 3, 800)).picture("n-19.2").right()

        .string("PQBATCHDESCRIPTION", pjCell(0, 4, 2350)).picture("s50")
        .string("API:DISUPTEDREASON", pjCell(2385, 4, 1800)).picture("s30")
        .string("JOBHEADING", pjCell(4229, 4, 1300)).picture("s20").bold()
        .string("QUANTITYPROMPT", pjCell(5542, 4, 450)).picture("s8").bold()
        .string("GROSSPROMPT", pjCell(6198, 4, 400)).picture("s5").bold()
        .string("TAXRECONCILEPROMPT", pjCell(6750, 4, 1000)).picture("s20").bold()
        .string("NETPROMPT", pjCell(7521, 4, 229)).picture("s3").bold()
        .line("DETAILHEADERRULE", {4229, 5 * PJLine + 10, 3521, 0})
        .line("DETAILHEADERRULE2", {4229, 5 * PJLine + 40, 3521, 0});
}

// ---- The lines ----

struct PJDetailColumns {
    // Left edges of the cells in a cost line. Both tables below fill these by position, so a
    // member added or moved here must be added or moved in each of them; ten plain ints would
    // still compile in the wrong order.
    int subOver, text, quantity, gross, pst, tax, freight, useTax, coPayee, net;
};
constexpr PJDetailColumns DetailedColumns{94, 1396, 2823, 3625, 4250, PayablesJournalTaxLeft, 4906, 5427, 6344, 6500};
// The zeros for freight, useTax and coPayee are not positions: addDetailBands places those three
// cells only in the detailed form. Using one in the compact form would first need a real column
// here.
constexpr PJDetailColumns CompactColumns{2250, 4229, 4833, 5427, 6205, PayablesJournalCompactTaxLeft, 0, 0, 0, 6594};
constexpr int PJDetailAmountWidth = 600;

void addDetailBands(report::ReportBuilder& builder, PayablesJournalKind kind)
{
    const bool detailed = kind == PayablesJournalKind::Detailed;
    const PJDetailColumns& at = detailed ? DetailedColumns : CompactColumns;
    const int netWidth = detailed ? 974 : 1060;
    // One band serves both forms, with the left edges taken from the chosen table. The quantity
    // cell is 700 wide against 600 for the other amounts, and shows four decimals in the detailed
    // form but two in the compact one. APD:PSTAmount is built hidden, though its place is still
    // given.
    builder.detail("APDETAIL", PJLine)
        .string("SUBOVERSTRING", pjCell(at.subOver, 0, 1250)).picture("s100")
        .text("DETAILSTRING", pjCell(at.text, 0, PayablesDetailTextWidth))
        .string("APD:QUANTITY", pjCell(at.quantity, 0, PJDetailAmountWidth + 100)).picture(detailed ? "n-18.4b" : "n-19.2b").right()
        .string("APD:Amount", pjCell(at.gross, 0, PJDetailAmountWidth)).picture("n-19.2b").right()
        .string("APD:PSTAmount", pjCell(at.pst, 0, PJDetailAmountWidth)).picture("n-19.2b").right().hidden()
        .string("APD:TaxAmount", pjCell(at.tax, 0, PJDetailAmountWidth)).picture("n-19.2b").right();
    if (detailed)
        builder.string("APD:FREIGHTAMOUNT", pjCell(at.freight, 0, PJDetailAmountWidth)).picture("n-19.2b").right()
            .string("APD:USETAX", pjCell(at.useTax, 0, PJDetailAmountWidth)).picture("n-19.2b").right()
            .string("APD:CoPayeeName", pjCell(at.coPayee, 0, 600)).picture("s10");
    // Still belongs to APDETAIL, since no new band has been started. It has to stay ahead of the
    // APRETDETAIL call, or the net amount would land in the retention line.
    builder.string("APD:TotalAmount", pjCell(at.net, 0, netWidth)).picture("n-19.2b").right();

    // The retention amount uses the same left edge, width and picture as the net amount, so both
    // stand in one column. The description stops short of it: 3844 + 2600 = 6444 against 6500 when
    // detailed, 5521 + 1060 = 6581 against 6594 when compact.
    builder.detail("APRETDETAIL", PJLine)
        .string("APD:AccountDisplay", pjCell(detailed ? 1812 : 4229, 0, detailed ? 2000 : 1280)).picture("s26")
        .string("RETENTIONDESCRIPTION", pjCell(detailed ? 3844 : 5521, 0, detailed ? 2600 : 1060)).picture("s40")
        .string("RETTOTALAMOUNT", pjCell(at.net, 0, netWidth)).picture("n-19.2b").right();
}

// ---- The totals ----

void addTotalsBands(report::ReportBuilder& builder, PayablesJournalKind kind)
{
    const bool detailed = kind == PayablesJournalKind::Detailed;
    // Left edge and width repeat the net column of addDetailBands, 6500 and 974 or 6594 and 1060,
    // so that totals line up under the amounts they sum. Change them in both places.
    const int valueLeft = detailed ? 6500 : 6594;
    const int valueWidth = detailed ? 974 : 1060;
    const int labelLeft = detailed ? 5300 : 5740;
    builder.detail("INVOICETOTAL", PJLine + 60)
        .line("INVOICETOTALRULE", {valueLeft, 20, valueWidth, 0})
        .caption("Total Amount of this Invoice:", {labelLeft - 400, 40, 1550, PJLine})
        .string("INVOICETOTALAMOUNT", {valueLeft, 40, valueWidth, PJLine}).picture("n-19.2").right().bold();

    builder.detail("VENDORTOTALS", 5 * PJLine + 80)
        .line("VENDORTOTALRULE", {valueLeft, 20, valueWidth, 0})
        .caption("Vendor Totals:", {labelLeft - 900, 40, 800, PJLine}).bold();
    const char* labels[] = {"Total Amount:", "Discount:", "Retainage:", "Total Paid:", "Net Due:"};
    const char* values[] = {"GROSSDUE", "TOTALDISCOUNT", "TOTALRETAINAGE", "TOTALPAID", "NETDUE"};
    // Labels and values pair by index, so the two arrays must keep the same order and length, and
    // the 5 here and in the band height must follow them. The last row, "Net Due:", starts at 40 +
    // 4 * 170 = 720 and ends at 890, within the height of 930.
    for (int row = 0; row < 5; ++row)
        builder.caption(labels[row], {labelLeft, 40 + row * PJLine, 900, PJLine}).right()
            .string(values[row], {valueLeft, 40 + row * PJLine, valueWidth, PJLine}).picture("n-19.2").right();

    builder.detail("LINE", PJLine + 40).line("LINERULE", {0, PJLine + 20, detailed ? PayablesJournalBody.width : 8000, 0});

    builder.detail("REPORTTOTALS", 3 * PJLine + 200)
        .line("REPORTTOTALRULE", {0, 20, PayablesJournalBody.width, 0})
        .box("REPORTTOTALBOX", {0, 60, PayablesJournalBody.width, 3 * PJLine + 100})
        .caption("Grand Totals this Report", {100, 100, 2000, PJLine}).bold();
    const char* grandLabels[] = {"Gross Due:", "Discount:", "Retainage:", "Total Paid:", "Net Due:"};
    const char* grandValues[] = {"GROSSDUETOTAL", "TOTALDISCOUNTTOTAL", "TOTALRETAINAGETOTAL", "TOTALPAIDTOTAL",
                                 "NETDUETOTAL"};
    for (int column = 0; column < 5; ++column) {
        // Columns step by 1240 and are 1150 wide, leaving 90 between them. The fifth runs from
        // 6460 to 7610, inside the box of 7750; a sixth would not fit at this step.
        const int left = 1500 + column * 1240;
        builder.caption(grandLabels[column], {left, 100 + PJLine, 1150, PJLine}).right()
            .string(grandValues[column], {left, 100 + 2 * PJLine, 1150, PJLine}).picture("n-19.2").right().bold();
    }
}

} // namespace

void addPayablesJournalCaptions(report::ReportBuilder& builder, PayablesJournalKind kind)
{
    // Starts no band itself, so the page header must be the band last started when this is called.
    if (kind == PayablesJournalKind::Detailed)
        addDetailedCaptions(builder);
    else
        addCompactCaptions(builder);
}

void addPayablesJournalBands(report::ReportBuilder& builder, PayablesJournalKind kind)
{
    if (kind == PayablesJournalKind::Detailed) {
        addDetailedVendorHeading(builder);
        addDetailedInvoiceHeader(builder);
    } else {
        addCompactVendorHeading(builder);
        addCompactInvoiceHeader(builder);
    }
    addDetailBands(builder, kind);
    addTotalsBands(builder, kind);
}

report::Report payablesJournalLayout(PayablesJournalKind kind)
{
    const bool detailed = kind == PayablesJournalKind::Detailed;
    report::ReportBuilder builder;
    builder.jobName(detailed ? "PrintAPPost" : "PrintAPPostSaved").font({"Arial Narrow", 8}).body(PayablesJournalBody);
    // Started before the title and the captions because both are written into it.
    builder.pageHeader({PayablesJournalBody.x, 500, PayablesJournalBody.width, 1000});
    addTitleBlock(builder, {PayablesJournalTitle, PayablesJournalBody.width});
    addPayablesJournalCaptions(builder, kind);
    addPayablesJournalBands(builder, kind);
    addPageFooter(builder, {PayablesJournalBody.x, 10250, PayablesJournalBody.width, 400});
    return builder.build();
}

} // namespace corlane::cormisc
