/*
 * Prints the list of the lines a history move has taken to their new place, with a running
 * subtotal and, when the entries carry a From side, a sub-heading for each pair.
 * PrintMovedTransactions hands a MovedTransactionsReport to a PostingReportFrame, which asks it
 * for its layout and content. The lines are read again from GLTRANS by the record numbers in
 * MovedTransQ, so the report shows them as they stand after the move and has to run once the move
 * is written. Titles, headings and column texts come from free functions that need no report page.
 */
#include "cormisc/utilities/moves/PrintMovedTransactions.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The page header fills 500 to 1500, the body goes on to 10200 and the footer starts at 10250; a
// change to one of them must keep the others clear.
constexpr report::Rect MovedBody{500, 1500, 7500, 8700};
constexpr int MovedLineHeight = 170;

// One column of the list: the caption goes into the page header and the control, at the same x and
// width, into the detail band, so the two stay aligned.
struct MovedColumn {
    const char* caption;
    const char* control;
    int x;
    int width;
    bool right;
};

// Each x is the x and width of the column before added up, and the last column ends at 7050 + 450
// = 7500, the width of the body. The control names are the ones produceContent fills, so a name
// changed here must be changed there too.
constexpr MovedColumn MovedColumns[] = {
    {"Period", "GLT:FISCALPERIODLABEL", 0, 400, false},
    {"Date", "GLT:TRANSDATE", 400, 600, false},
    {"Journal", "JOURNALSTRING", 1000, 800, false},
    {"Description", "DESCRIPTIONSTRING", 1800, 1900, false},
    {"Check #", "GLT:CHECKNO", 3700, 550, false},
    {"Cost Disbursement", "SUBSIDIARY", 4250, 1050, false},
    {"Quantity", "SUBSIDIARYQUANTITY", 5300, 550, true},
    {"Amount", "AMOUNT", 5850, 600, true},
    {"Subtotal", "RUNNINGBALANCE", 6450, 600, true},
    {"Record#", "GLT:RECORDID", 7050, 450, true},
};

report::Report movedLayout(const std::string& title)
{
    report::ReportBuilder builder;
    builder.jobName(PrintMovedTransactionsName).font({"Arial Narrow", 8}).body(MovedBody);
    builder.pageHeader({MovedBody.x, 500, MovedBody.width, 1000});
    addTitleBlock(builder, {title, MovedBody.width, false});
    builder.line("MOVEDTITLERULE", {0, 680, MovedBody.width, 0});
    for (const MovedColumn& column : MovedColumns) {
        builder.caption(column.caption, {column.x, 800, column.width, 170}).bold();
        if (column.right)
            builder.right();
    }
    // Two bands share the body: HEADING for the sub-heading of a pair and DETAIL for a moved line.
    // produceContent prints them by these names.
    builder.detail("HEADING", MovedLineHeight).string("HEADINGTITLE", {0, 0, MovedBody.width, MovedLineHeight}).bold();
    builder.detail("DETAIL", MovedLineHeight);
    for (const MovedColumn& column : MovedColumns) {
        builder.string(column.control, {column.x, 0, column.width, MovedLineHeight});
        if (column.right)
            builder.right();
    }
    addPageFooter(builder, {MovedBody.x, 10250, MovedBody.width, 400});
    return builder.build();
}

// A formatted number without the picture's leading blanks.
std::string trimmedNumber(const std::string& text)
{
    // The number is first moved to the left at its full length, so no digit is cut; clip then
    // drops the blanks, which now stand at the end.
    return clip(left(text, static_cast<int>(text.size())));
}

std::string signedMoney(const Decimal& amount)
{
    return trimmedNumber(format(amount, "@n-19.2"));
}

// Supplies the frame with the layout, the settings and the content of the list. It keeps a
// reference to the move's data, which must outlive the report, but its own copy of the
// confirmation number.
class MovedTransactionsReport : public PostingReport {
public:
    MovedTransactionsReport(const HistoryMoveData& data, std::string_view confirmationNo)
        : data_(data), confirmationNo_(confirmationNo)
    {
    }

    std::string procedureName() const override { return PrintMovedTransactionsName; }
    data::TableManager& driver(data::Session& session) override { return session.access<data::GLMASTER>().manager(); }
    report::Report layout() override { return movedLayout(movedTransactionsTitle(data_)); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        // No digit is given here, since produceContent sets the whole PDF name itself, its "1"
        // included.
        return std::nullopt;
    }
    bool previews(data::Session& session) const override
    {
        (void)session;
        return true;
    }
    std::string previewFile() const override { return "~CORGL.TXT"; }
    void setReportColors(PostingReportFrame& frame) override { (void)frame; }

    void produceContent(PostingReportFrame& frame) override
    {
        data::Globals& globals = frame.globals();
        // The file name and the confirmation text in the footer go through the same
        // confirmationFileText, so the printed number can be matched to the file.
        globals.PDFFILENAME = movedTransactionsPdf(clip(globals.PDFPATH.str()), confirmationNo_).string();
        globals.EMAILME = 0;
        report::Report& page = frame.page();
        if (report::ReportControl* footer = page.layout().findControl(ReportConfirmationControl))
            footer->setText(confirmationFileText(confirmationNo_));
        data::Table<data::GLTRANS>& lines = frame.session().access<data::GLTRANS>();
        if (lines.tryOpen() != 0)
            return;
        // The total runs through the whole report and is not reset at a sub-heading, so the last
        // Subtotal is the net amount of all lines printed.
        Decimal running;
        std::string lastFrom;
        for (const MovedTrans& entry : data_.MovedTransQ) {
            lines.clear();
            lines.rec().RecordID = entry.TQRecordID;
            // An entry whose line can't be fetched is passed over before the heading and the
            // total, so it changes neither.
            if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
                continue;
            const data::GLTRANS::Record& row = lines.rec();
            // Blank after a move of one pair: no sub-heading then.
            const std::string from = clip(std::string(entry.TQJobFrom.padded()) + std::string(entry.TQCodeFrom.clip()));
            // Only the entry before is compared, so the entries of one pair must stand together in
            // the queue; a pair that came back later would get its heading again. The padded job
            // keeps job "1" with code "00" apart from job "10" with code "0".
            if (from != lastFrom) {
                lastFrom = from;
                const bool equipment = row.SubsidiaryID.clip() == "E";
                // The old place comes from the queue entry and the new one from the line itself,
                // which already carries the job or unit it was moved to.
                page.control("HEADINGTITLE")
                    .setText(movedTransactionsHeading(entry, equipment ? row.EquipmentID.clip() : row.JobID.clip(),
                                                      equipment ? row.CostCategory.clip() : row.CodeTypeGroup.clip(),
                                                      data_.MoveType));
                page.print("HEADING");
            }
            const MovedLineTexts texts = movedLineTexts(lineOf(row));
            // Debits add and anything else subtracts: a debit of 100 followed by a credit of 30
            // shows subtotals of 100 and 70.
            running += (row.CreditDebit.clip() == "D" ? Decimal(row.Amount) : -Decimal(row.Amount));
            page.control("GLT:FISCALPERIODLABEL").setText(std::string(row.FiscalPeriodLabel.clip()));
            page.control("GLT:TRANSDATE").setText(format(Decimal(row.TransDate), "@d1"));
            page.control("JOURNALSTRING").setText(texts.journal);
            // The leading blank counts among the 50 characters, so at most 49 of the description
            // are printed.
            page.control("DESCRIPTIONSTRING").setText((" " + std::string(row.Description.clip())).substr(0, 50));
            page.control("GLT:CHECKNO").setText(std::string(row.CheckNo.clip()).substr(0, 8));
            page.control("SUBSIDIARY").setText(texts.subsidiary);
            page.control("SUBSIDIARYQUANTITY").setText(texts.quantity);
            page.control("AMOUNT").setText(texts.amount);
            page.control("RUNNINGBALANCE").setText(signedMoney(running));
            page.control("GLT:RECORDID").setText(std::to_string(row.RecordID));
            page.print("DETAIL");
        }
    }

private:
    // Copies the record into a plain MovedLine with its texts clipped, so that movedLineTexts can
    // work without a table or a session.
    static MovedLine lineOf(const data::GLTRANS::Record& row)
    {
        MovedLine line;
        line.journalId = row.JournalID.clip();
        line.journalNo = Decimal(row.JournalNo).toInt();
        line.lineNo = Decimal(row.LineNo).toInt();
        line.subsidiaryId = row.SubsidiaryID.clip();
        line.jobId = row.JobID.clip();
        line.costCode = row.CostCode.clip();
        line.costType = row.CostType.clip();
        line.groupCode = row.GroupCode.clip();
        line.equipmentId = row.EquipmentID.clip();
        line.costCategory = row.CostCategory.clip();
        line.debit = row.CreditDebit.clip() == "D";
        line.amount = row.Amount;
        line.quantity = row.SubsidiaryQuantity;
        return line;
    }

    const HistoryMoveData& data_;
    std::string confirmationNo_;
};

} // namespace

std::string movedTransactionsTitle(const HistoryMoveData& data)
{
    if (data.MoveType == 'G')
        return "Transactions Moved From Account " + std::string(data.AccountFrom.clip()) + " To Account " +
               std::string(data.AccountTo.clip());
    if (data.MoveType == 'E') {
        // With more than one pair there is no single From and To to name, so the title stays
        // general and the sub-headings name the places. The job titles below follow the same rule.
        if (data.MultipleCategories != MoveScope::One)
            return "Transactions Moved to a new Equipment Unit and Cost Category";
        return "Transactions Moved From Equipment " + std::string(data.EquipmentFrom.clip()) + " To Equipment " +
               std::string(data.EquipmentTo.clip());
    }
    if (data.MultipleCodes != MoveScope::One)
        return "Transactions Moved to a new Job and Cost Code";
    return "Transactions Moved From Job " + std::string(data.JobFrom.clip()) + " To Job " +
           std::string(data.JobTo.clip());
}

std::string movedTransactionsHeading(const MovedTrans& entry, std::string_view newPlace, std::string_view newCode,
                                     char moveType)
{
    // The wording follows the type of the move, and the job fields of the entry hold the unit and
    // category in an equipment move. A job move reads "Transactions moved from Job 100, Code
    // CONCL2 to Job 200, Code CONCL2".
    const char* place = moveType == 'E' ? "Equipment " : "Job ";
    const char* code = moveType == 'E' ? ", Category " : ", Code ";
    return std::string("Transactions moved from ") + place + std::string(entry.TQJobFrom.clip()) + code +
           std::string(entry.TQCodeFrom.clip()) + " to " + place + clip(newPlace) + code + std::string(newCode);
}

MovedLineTexts movedLineTexts(const MovedLine& line)
{
    MovedLineTexts texts;
    texts.journal = clip(line.journalId) + " " + std::to_string(line.journalNo) + "-" + std::to_string(line.lineNo);
    // Cost code, type and group are joined without blanks, which gives back the compact code: "J
    // 100 CONCL2".
    if (line.subsidiaryId == "J")
        texts.subsidiary = "J " + clip(line.jobId) + " " + clip(line.costCode) + line.costType + line.groupCode;
    else if (line.subsidiaryId == "E")
        texts.subsidiary = "E " + clip(line.equipmentId) + " " + clip(line.costCategory);
    else
        texts.subsidiary = "None";
    // A credit turns the sign of both figures, in step with the running total of the report. The
    // quantity is rounded before it is formatted, so 0.004 reaches the picture as 0.
    const Decimal amount = line.debit ? line.amount : -line.amount;
    const Decimal quantity = (line.debit ? line.quantity : -line.quantity).roundedTo(2);
    texts.amount = signedMoney(amount);
    texts.quantity = trimmedNumber(format(quantity, "@n-19.2B"));
    return texts;
}

std::filesystem::path movedTransactionsPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo)
{
    return pdfFolder / (confirmationFileText(confirmationNo) + "1.pdf");
}

PostingStepResult PrintMovedTransactions(data::Session& session, const HistoryMoveData& data,
                                         std::string_view confirmationNo, PostingReportOutput* output)
{
    // The report is declared before the frame because the frame works with it until run returns;
    // destruction in reverse order ends the frame first. The result of the run is handed back
    // unchanged.
    MovedTransactionsReport report(data, confirmationNo);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
