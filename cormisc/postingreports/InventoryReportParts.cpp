/*
 * Lays out the bands of the inventory posting reports and prints the ledger summary and the error
 * band. The add functions declare bands and named controls on a ReportBuilder; the print functions
 * later fill controls of the same names on the Report and print the band, so a name changed on one
 * side must be changed on the other. Captions, lines and totals take their places from shared
 * column constants, which keeps them under each other. The summary walks the session's GLTRANS
 * buffer, adding up debits and credits over the whole run before it chooses a note.
 */
#include "cormisc/postingreports/InventoryReportParts.h"

#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/JournalLineWalk.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedText.h"

namespace corlane::cormisc {

namespace {

// The height of one printed row, 170; the band heights and offsets below are worked out from it,
// so a change moves whole bands.
constexpr int InvRow = InventoryReportRow;
constexpr int InvWidth = InventoryReportBody.width;

// printInventoryGLSummary knows an adjustment line by this exact description alone, so the text
// must stay equal to the one stored in GLTRANS.
constexpr const char* InventoryAdjustmentLineText = "Out of Balance Posting Adjustment";
// Both notes go into OUTOFBALANCEMESSAGE, which has the picture s255 and three rows of height, so
// a reworded note has to stay within that.
constexpr const char* InventoryOutOfBalanceNote =
    "This posting is out of balance. If you believe you have received this message in error, please click the "
    "'Undo' button.";
constexpr const char* InventoryAdjustedBalanceNote =
    "This is an Out of Balance Posting. The system has compensated by adding a transaction to the Missing Accounts "
    "account. If you wish to rectify the situation, please click the 'Undo' button.";

// The columns of a ticket line, the same in both details.
struct InventoryColumn {
    // Measured in thousandths of an inch, as the page is (its margin of 250 is a quarter inch),
    // from the left edge of the band.
    int left;
    int width;
};
// The eight columns fill the body with gaps of 15: this one ends at 1560 and the next starts at
// 1575, and the last ends at 6845 + 1155 = 8000, the body's width. Widening one means taking the
// room from another.
constexpr InventoryColumn ItemColumn{0, 1560};
constexpr InventoryColumn DescriptionColumn{1575, 1150};
constexpr InventoryColumn SerialColumn{2740, 900};
constexpr InventoryColumn QuantityColumn{3655, 760};
constexpr InventoryColumn UnitColumn{4430, 520};
constexpr InventoryColumn AmountColumn{4965, 700};
constexpr InventoryColumn DestinationColumn{5680, 1150};
constexpr InventoryColumn SourceColumn{6845, 1155};

// The item totals' columns: the quantities, each with its unit, then the description.
constexpr InventoryColumn UsedColumn{1580, 760};
// A unit stands close after its quantity: UsedColumn ends at 1580 + 760 = 2340 and its unit starts
// at 2350. The item itself stays in ItemColumn, which ends at 1560.
constexpr InventoryColumn UsedUnitColumn{2350, 330};
constexpr InventoryColumn OnHandColumn{2720, 760};
constexpr InventoryColumn OnHandUnitColumn{3490, 330};
constexpr InventoryColumn SummaryDescriptionColumn{3840, 1500};

// A box one row high in the column; `top` counts from the top of the band or header that the
// control is added to.
report::Rect inColumn(const InventoryColumn& column, int top)
{
    return {column.left, top, column.width, InvRow};
}

// The general-ledger summary's columns.
constexpr InventoryColumn GLAccountColumn{0, 610};
// The ledger columns keep gaps of 10 and also fill the body: the account ends at 610, this one
// starts at 620, and the record number ends at 7320 + 680 = 8000.
constexpr InventoryColumn GLPeriodColumn{620, 310};
constexpr InventoryColumn GLDateColumn{940, 360};
constexpr InventoryColumn GLJournalColumn{1310, 720};
constexpr InventoryColumn GLDescriptionColumn{2040, 1820};
constexpr InventoryColumn GLSubsidiaryColumn{3870, 1100};
constexpr InventoryColumn GLQuantityColumn{4980, 620};
constexpr InventoryColumn GLDebitColumn{5610, 845};
constexpr InventoryColumn GLCreditColumn{6465, 845};
constexpr InventoryColumn GLRecordColumn{7320, 680};

// A subsidiary text: the inventory item of an "I" line, else as every summary shows it.
std::string inventorySubsidiaryText(const data::GLTRANS::Record& line)
{
    // The "I " takes 2 of the 20 characters, which leaves 18 for the item's code; a longer code
    // loses its end.
    if (line.SubsidiaryID == "I")
        return String<20>("I " + line.SubsidiaryCode.padded()).str();
    return subsidiaryLineText(line);
}

// Fills the line band from the GLTRANS buffer and prints it. The amounts come in ready made as
// `columns`, because working them out also adds them to the run's totals and must happen just once
// a line.
void printInventoryGLLine(report::Report& page, const data::GLTRANS::Record& line, const JournalLineColumns& columns,
                          const char* band)
{
    page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
    page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
    page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
    page.control("JOURNALSTRING").setText(journalLineText(line));
    page.control("DESCRIPTIONSTRING").setText(String<50>(line.Description.str()).str());
    page.control("SUBSIDIARY").setText(inventorySubsidiaryText(line));
    page.control("LOCALQUANTITY").setValue(columns.quantity);
    page.control("MOD:DEBITAMOUNT").setValue(columns.debit);
    page.control("MOD:CREDITAMOUNT").setValue(columns.credit);
    page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
    page.print(band);
    // A control keeps its text until it is set again, so these two are blanked once printed and
    // the last line's texts do not stay behind on the page.
    page.control("DESCRIPTIONSTRING").setText("");
    page.control("SUBSIDIARY").setText("");
}

} // namespace

// ---- The frame's hooks ----

data::TableManager& InventoryPostingReport::driver(data::Session& session)
{
    return session.access<data::POLIMITS>().manager();
}

bool InventoryPostingReport::previews(data::Session& session) const
{
    // Reads the SYSTEMS buffer as it stands and fetches nothing, so the company's row has to be in
    // it before the frame asks.
    return session.rec<data::SYSTEMS>().PreviewPostingReports != 0;
}

// Comes first for a report: the captions and bands of the other add functions go onto the page set
// up here, with the captions placed below the title block by their `top`.
void startInventoryReport(report::ReportBuilder& builder, const char* jobName, const char* title)
{
    builder.jobName(jobName).font({"Arial Narrow", 8}).body(InventoryReportBody);
    builder.pageHeader(InventoryReportHeader);
    addTitleBlock(builder, {title, InvWidth});
}

void addInventoryDetailFooter(report::ReportBuilder& builder)
{
    FooterParts parts;
    parts.confirmationCaption = "Control Number";
    addPageFooter(builder, InventoryReportFooter, parts);
}

// ---- The pick-ticket detail ----

void addPickTicketCaptions(report::ReportBuilder& builder, int top)
{
    // The lefts and widths are those of the ticket's strings in TICKETNUM and must change together
    // with them. With a `top` of 900 the rule lies at 900 + 170 + 20 = 1090, inside the header's
    // height of 1150.
    builder.caption("Ticket Number", {0, top, 700, InvRow}).bold()
        .caption("Description", {720, top, 2900, InvRow}).bold()
        .caption("Date", {3720, top, 580, InvRow}).bold()
        .caption("Batch ID", {4320, top, 580, InvRow}).right().bold()
        .caption("Ticket ID", {4920, top, 780, InvRow}).right().bold()
        .line("TICKETCAPTIONRULE", {0, top + InvRow + 20, InvWidth, 0});
}

void addPickTicketBands(report::ReportBuilder& builder)
{
    // Where the line captions start within TICKETNUM: 170 + 60 = 230. The ticket's own row takes
    // 20 to 190, the first rule lies at 220, the captions end at 400, the second rule lies at 420,
    // and the band closes at 460.
    const int captions = InvRow + 60;
    builder.detail("TICKETNUM", captions + InvRow + 60)
        .string("INT:TICKETNUMBER", {0, 20, 700, InvRow}).picture("s10").bold()
        .string("INT:DESCRIPTION", {720, 20, 2900, InvRow}).picture("s50").bold()
        .string("INT:Date", {3720, 20, 580, InvRow}).picture("d1b").bold()
        .string("INT:BATCHID", {4320, 20, 580, InvRow}).picture("n_6").right().bold()
        .string("INT:TicketID", {4920, 20, 780, InvRow}).picture("n_13").right().bold()
        .line("TICKETLINESRULE1", {0, captions - 10, InvWidth, 0})
        .caption("Item", inColumn(ItemColumn, captions))
        .caption("Serial Number", inColumn(SerialColumn, captions))
        .caption("Quantity", inColumn(QuantityColumn, captions)).right()
        .caption("Amount", inColumn(AmountColumn, captions)).right()
        .caption("Destination", inColumn(DestinationColumn, captions))
        .caption("Source", inColumn(SourceColumn, captions))
        .line("TICKETLINESRULE2", {0, captions + InvRow + 20, InvWidth, 0});

    // One row for each ticket line, with no space above or below, so the lines stand close
    // together. The adjustment detail gives its line band this same name, so a report should take
    // the bands of one detail only.
    builder.detail("TICKETDETNUM", InvRow)
        .string("INTD:ItemID", inColumn(ItemColumn, 0)).picture("s25")
        .string("INM:DESCRIPTION", inColumn(DescriptionColumn, 0)).picture("s30")
        .string("SERIALNUMBER", inColumn(SerialColumn, 0)).picture("s50")
        .string("INTD:EXTQUANTITY", inColumn(QuantityColumn, 0)).picture("n-14.4").right()
        .string("INM:UNIT", inColumn(UnitColumn, 0)).picture("s8")
        .string("INTD:NETSALESPRICE", inColumn(AmountColumn, 0)).picture("n-11.2").right()
        .string("ITEMDESTINATION", inColumn(DestinationColumn, 0)).picture("s20")
        .string("ITEMSOURCE", inColumn(SourceColumn, 0)).picture("s20");

    // The height is 3 * 170 + 120 = 630: the heading at 100, its rule at 290 and the captions from
    // 420 to 590. "Quantity On Hand" is wider than its column, so its box starts 40 further left,
    // at 2680 where the used unit's column ends, and is 40 wider; its right edge stays at 3480,
    // above the figures.
    builder.detail("TICKETDIVIDE", 3 * InvRow + 120)
        .caption("Quantity Totals:", {0, 100, ItemColumn.width, InvRow}).bold()
        .line("TICKETDIVIDERULE", {0, 100 + InvRow + 20, InvWidth, 0})
        .caption("Item", inColumn(ItemColumn, 2 * InvRow + 80)).bold()
        .caption("Quantity Posted", {UsedColumn.left, 2 * InvRow + 80, UsedColumn.width, InvRow}).right().bold()
        .caption("Quantity On Hand", {OnHandColumn.left - 40, 2 * InvRow + 80, OnHandColumn.width + 40, InvRow}).right().bold();

    // Each quantity has a unit control of its own, with the picture s5 for the narrow unit columns
    // where the ticket line has s8.
    builder.detail("TICKETSUMMARY", InvRow)
        .string("INM:ItemID", inColumn(ItemColumn, 0)).picture("s25")
        .string("QUEUSED", inColumn(UsedColumn, 0)).picture("n-14.4").right()
        .string("QUEUSEDUNIT", inColumn(UsedUnitColumn, 0)).picture("s5")
        .string("INM:ONHAND", inColumn(OnHandColumn, 0)).picture("n-13.4").right()
        .string("ONHANDUNIT", inColumn(OnHandUnitColumn, 0)).picture("s5")
        .string("SUMMARYDESCRIPTION", inColumn(SummaryDescriptionColumn, 0)).picture("s30");
}

// ---- The adjustment detail ----

void addAdjustmentCaptions(report::ReportBuilder& builder, int top)
{
    // Uses the same columns as the bands of addAdjustmentBands, so captions and figures line up.
    // The description column has no caption here.
    builder.caption("Item", inColumn(ItemColumn, top)).bold()
        .caption("Serial Number", inColumn(SerialColumn, top)).bold()
        .caption("Quantity", inColumn(QuantityColumn, top)).right().bold()
        .caption("Unit", inColumn(UnitColumn, top)).bold()
        .caption("Amount", inColumn(AmountColumn, top)).right().bold()
        .caption("Destination", inColumn(DestinationColumn, top)).bold()
        .caption("Source", inColumn(SourceColumn, top)).bold()
        .line("ADJUSTMENTCAPTIONRULE", {0, top + InvRow + 20, InvWidth, 0});
}

void addAdjustmentBands(report::ReportBuilder& builder)
{
    // The quantity control is RPTQUANTITY here, where the pick-ticket line has INTD:EXTQUANTITY;
    // code that fills the line band has to use the name of its own detail.
    builder.detail("TICKETDETNUM", InvRow)
        .string("INTD:ItemID", inColumn(ItemColumn, 0)).picture("s25")
        .string("INM:DESCRIPTION", inColumn(DescriptionColumn, 0)).picture("s30")
        .string("SERIALNUMBER", inColumn(SerialColumn, 0)).picture("s50")
        .string("RPTQUANTITY", inColumn(QuantityColumn, 0)).picture("n-14.4").right()
        .string("INM:UNIT", inColumn(UnitColumn, 0)).picture("s8")
        .string("INTD:NETSALESPRICE", inColumn(AmountColumn, 0)).picture("n-15.2").right()
        .string("ITEMDESTINATION", inColumn(DestinationColumn, 0)).picture("s20")
        .string("ITEMSOURCE", inColumn(SourceColumn, 0)).picture("s20");

    // The rule spans the quantity, unit and amount columns: from 3655 to 4965 + 700 = 5665, a
    // width of 2010. The totals stand below it in the columns of the figures they sum.
    builder.detail("TOTALS", InvRow + 80)
        .line("ADJUSTMENTTOTALRULE", {QuantityColumn.left, 20, AmountColumn.left + AmountColumn.width - QuantityColumn.left, 0})
        .caption("Report Totals:", {SerialColumn.left, 60, SerialColumn.width, InvRow}).right().bold()
        .string("TOTALQUANTITY", inColumn(QuantityColumn, 60)).picture("n-14.4").right().bold()
        .string("TOTALAMOUNT", inColumn(AmountColumn, 60)).picture("n-15.2").right().bold();
}

void addDetailErrorBand(report::ReportBuilder& builder)
{
    // The band is 250 high, with the rules at 10 and 230 and the message row between them from 40
    // to 210.
    builder.detail("DETAILERROR", InvRow + 80)
        .line("DETAILERRORRULE1", {0, 10, InvWidth, 0})
        .caption("==== ERROR ==== ", {0, 40, 1000, InvRow}).bold()
        .string("ERRORMESSAGE", {1020, 40, 4000, InvRow}).picture("s50")
        .line("DETAILERRORRULE2", {0, InvRow + 60, InvWidth, 0});
}

// Prints where the page stands, among the lines already printed, and returns, so the report can go
// on after an error. The report must have been built with addDetailErrorBand.
void printInventoryDetailError(report::Report& page, const std::string& message)
{
    page.control("ERRORMESSAGE").setText(String<50>(message).str());
    page.print("DETAILERROR");
}

// ---- The general-ledger summary ----

void addInventoryGLCaptions(report::ReportBuilder& builder, int top)
{
    // The captions take two rows because "Cost" stands above "Disbursement"; the one-row captions
    // go on the lower row, next to the lines. With a `top` of 900 the rows start at 900 and 1070.
    builder.caption("Account", inColumn(GLAccountColumn, top + InvRow)).bold()
        .caption("Period", inColumn(GLPeriodColumn, top + InvRow)).bold()
        .caption("Date", inColumn(GLDateColumn, top + InvRow)).bold()
        .caption("Journal", inColumn(GLJournalColumn, top + InvRow)).bold()
        .caption("Description", inColumn(GLDescriptionColumn, top + InvRow)).bold()
        .caption("Cost", inColumn(GLSubsidiaryColumn, top)).bold()
        .caption("Disbursement", inColumn(GLSubsidiaryColumn, top + InvRow)).bold()
        .caption("Quantity", inColumn(GLQuantityColumn, top + InvRow)).right().bold()
        .caption("Debit ", inColumn(GLDebitColumn, top + InvRow)).right().bold()
        .caption("Credit", inColumn(GLCreditColumn, top + InvRow)).right().bold()
        .caption("Record#", inColumn(GLRecordColumn, top + InvRow)).right().bold();
}

// The same `bands` must be given here and to printInventoryGLSummary, which prints the bands by
// these names.
void addInventoryGLBands(report::ReportBuilder& builder, const InventoryGLBands& bands)
{
    builder.detail(bands.detail, InvRow)
        .string("GLT:AccountNumber", inColumn(GLAccountColumn, 0)).picture("s12")
        .string("GLT:FISCALPERIODLABEL", inColumn(GLPeriodColumn, 0)).picture("s5")
        .string("GLT:TransDate", inColumn(GLDateColumn, 0)).picture("d1")
        .string("JOURNALSTRING", inColumn(GLJournalColumn, 0)).picture("s15")
        .string("DESCRIPTIONSTRING", inColumn(GLDescriptionColumn, 0)).picture("s50")
        .string("SUBSIDIARY", inColumn(GLSubsidiaryColumn, 0)).picture("s20")
        .string("LOCALQUANTITY", inColumn(GLQuantityColumn, 0)).picture("n-10.4B").right()
        .string("MOD:DEBITAMOUNT", inColumn(GLDebitColumn, 0)).picture("n-19.2b").right()
        .string("MOD:CREDITAMOUNT", inColumn(GLCreditColumn, 0)).picture("n-19.2b").right()
        .string("GLT:RecordID", inColumn(GLRecordColumn, 0)).picture("n_13").right();

    // The rule covers the debit and credit columns together: from 5610 to 6465 + 845 = 7310, a
    // width of 1700.
    builder.detail(bands.totals, 300)
        .line("GLTOTALRULE", {GLDebitColumn.left, 20, GLCreditColumn.left + GLCreditColumn.width - GLDebitColumn.left, 0})
        .string("MOD:DEBITTOTAL", inColumn(GLDebitColumn, 60)).picture("n-19.2").right().bold()
        .string("MOD:CREDITTOTAL", inColumn(GLCreditColumn, 60)).picture("n-19.2").right().bold();

    // The name of this band is fixed, unlike the two above. The message takes 80 to 590 of its
    // height of 620.
    builder.detail("OUTOFBALANCE", 620)
        .line("OUTOFBALANCERULE", {0, 20, InvWidth, 0})
        .caption("NOTE:", {0, 80, 500, InvRow}).bold()
        .text("OUTOFBALANCEMESSAGE", {550, 80, 6950, 3 * InvRow}).picture("s255");
}

namespace {

using LineField = data::GLTRANS::F;
// Every field of a ledger line that a line of the summary shows or reads: the columns, the
// journal and subsidiary texts and the description.
constexpr auto InventorySummaryLineFields = joinedFields(
    JournalLineColumnFields, JournalLineTextFields, SubsidiaryLineTextFields,
    {LineField::RecordID, LineField::AccountNumber, LineField::FiscalPeriodLabel, LineField::TransDate,
     LineField::Description, LineField::SubsidiaryCode});

} // namespace

// The walk is narrowed to InventorySummaryLineFields, so a field newly shown or read for a line
// has to be added there too. It moves the session's GLTRANS buffer, so a row that a caller had in
// it is gone afterwards.
void printInventoryGLSummary(report::Report& page, data::Session& session, const RunJournals& journals,
                             const InventoryGLBands& bands)
{
    // The totals run over all the journals, not one at a time, so the balance is judged for the
    // whole run.
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    bool adjustmentSeen = false;

    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    // A reference to the table's buffer, not a copy: setting a field prepares the key, and each
    // tryNext puts the next row here.
    data::GLTRANS::Record& line = journal.rec();
    for (const std::int64_t journalNo : journals.numbers) {
        // Clearing first leaves the rest of the key blank, so that the walk starts before the
        // first line of this journal and not somewhere among its lines.
        journal.clear();
        line.JournalNo = Decimal(journalNo);
        // A read error ends the journal's lines; the totals and the note still print. The lines
        // are read in the fields the summary prints only.
        if (journal.tryOpen() != 0 || journal.set(data::GLTRANS::KeyJournalNo) != 0 ||
            journal.narrowWalk(InventorySummaryLineFields) != 0)
            continue;
        // The walk does not stop by itself at the end of a journal, hence the comparison: for
        // journal 41, the first row of journal 42 ends the loop unprinted.
        while (journal.tryNext() == 0 && line.JournalNo.toInt() == journalNo) {
            // Also adds the line to the two totals, so it is called once for each line.
            const JournalLineColumns columns = journalLineColumns(line, debitTotal, creditTotal);
            if (line.Description == InventoryAdjustmentLineText)
                adjustmentSeen = true;
            printInventoryGLLine(page, line, columns, bands.detail);
        }
    }

    page.control("MOD:DEBITTOTAL").setValue(debitTotal);
    page.control("MOD:CREDITTOTAL").setValue(creditTotal);
    page.print(bands.totals);
    // Unequal totals come first, whether or not an adjustment line was seen. Debits of 100.00
    // against credits of 90.00 give the out-of-balance note; with an adjustment line crediting the
    // missing 10.00 the totals agree and the other note prints.
    if (Decimal(debitTotal) != Decimal(creditTotal)) {
        page.control("OUTOFBALANCEMESSAGE").setText(InventoryOutOfBalanceNote);
        page.print("OUTOFBALANCE");
    } else if (adjustmentSeen) {
        page.control("OUTOFBALANCEMESSAGE").setText(InventoryAdjustedBalanceNote);
        page.print("OUTOFBALANCE");
    }
}

} // namespace corlane::cormisc
