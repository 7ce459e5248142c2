/*
 * Prints one owner's chosen notes and queues a matching export line for each. PrintNotes hands a
 * NotesReport to a PostingReportFrame, whose run drives the report through its overrides. start
 * copies the mode, owner id, tags and highlighted note from the session into members; layout and
 * produceContent work from those, so they depend on start having run. The export callback is
 * considered only after the run has returned.
 */
#include "cormisc/organiser/PrintNotes.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The page header starts at 500 and is 1200 high, so it ends at 1700 where this body begins. The
// body ends at 1700 + 8400 = 10100, which leaves the footer at 10250 clear of it.
constexpr report::Rect NotesBody{500, 1700, 7500, 8400};
constexpr const char* DescriptionControl = "DESCRIPTIONLINE";

report::Report notesLayout(const std::string& title)
{
    report::ReportBuilder builder;
    builder.jobName("PrintNotes").font({"Arial Narrow", 8}).body(NotesBody);
    builder.pageHeader({NotesBody.x, 500, NotesBody.width, 1200});
    addTitleBlock(builder, {title, NotesBody.width, true});
    builder.string(DescriptionControl, {0, 700, NotesBody.width, 170}).picture("s300").bold();
    builder.caption("Date", {0, 1000, 700, 170}).bold();
    builder.caption("Heading", {800, 1000, 1500, 170}).bold();
    // Both heading groups occupy the same strip from 2400 on. The history group is built hidden,
    // and produceContent sets the two to opposite visibility, so they do not print over each
    // other.
    builder.beginGroup("STANDARDHEADINGGROUP").caption("Note Body", {2400, 1000, 5000, 170}).bold().endGroup();
    builder.beginGroup("EMPHISTORYHEADINGGROUP")
        .caption("Type", {2400, 1000, 800, 170})
        .bold()
        .caption("New Wage", {3300, 1000, 800, 170})
        .bold()
        .caption("Note Body", {4200, 1000, 3200, 170})
        .bold()
        .hidden()
        .endGroup();
    // The note column starts at 2400 and is 5100 wide, so it ends at 7500, exactly the body width.
    builder.detail("DETAIL", 200)
        .string("NOTE:Date", {0, 0, 700, 170})
        .picture("@d1b")
        .string("NOTE:Heading", {800, 0, 1500, 170})
        .picture("s20")
        .text("NOTE:Note", {2400, 0, 5100, 170});
    addPageFooter(builder, {NotesBody.x, 10250, NotesBody.width, 400}, {true, false});
    return builder.build();
}

class NotesReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintNotes"; }

    data::TableManager& driver(data::Session& session) override { return session.access<data::SYSTEMS>().manager(); }

    report::Report layout() override { return notesLayout(title_); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }

    bool previews(data::Session& session) const override { return session.globals().GLO_PRINTPREVIEW != 0; }

    void start(PostingReportFrame& frame) override
    {
        data::Globals& globals = frame.globals();
        mode_ = clip(globals.JOBFIELD.str());
        entityId_ = globals.REPORTFILTER.str();
        title_ = NotesReportTitle(mode_);
        // Copied by value, because produceContent later writes each printed note into this same
        // NOTES buffer.
        highlighted_ = frame.session().rec<data::NOTES>();
        // The queue is numbered from 1, and get(i) loads the entry into the buffer from which the
        // id is read.
        for (std::size_t i = 1; i <= globals.TAGQUE2.records(); ++i) {
            globals.TAGQUE2.get(i);
            tags_.push_back(globals.TAGQUE2.buffer.id);
        }
        if (clip(globals.PDFFILENAME.str()).empty())
            globals.PDFFILENAME = (std::filesystem::path(clip(globals.PDFPATH.str())) / "Notes.pdf").string();
    }

    void produceContent(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        data::Globals& globals = frame.globals();
        report::Report& page = frame.page();
        // A 1 left by an earlier run would otherwise make PrintNotes call the export unasked.
        globals.EXPORTME = 0;
        NotesPrintOptions& options = ProgramNotesPrintOptions();
        std::vector<data::NOTES::Record> notes;
        session.access<data::NOTES>().open();
        // The code is not tested until the headings and export head are done, so a failed
        // selection still leaves those in place.
        const int code = SelectNotesToPrint(session, options, mode_, entityId_, tags_, highlighted_, notes);
        const std::string description = NotesDescriptionLine(session, mode_);
        const bool history = mode_ == "EmployeeH";
        page.setVisible("STANDARDHEADINGGROUP", !history);
        page.setVisible("EMPHISTORYHEADINGGROUP", history);
        // The options are read after the selection has been given them, and the date range is
        // added only for the Dates print type.
        page.control(DescriptionControl)
            .setText(options.printType == NotesPrintType::Dates
                         ? description + NotesDateRangeText(options.dateFrom, options.dateTo)
                         : description);
        // Emptied first so that lines of an earlier report do not precede this one's head.
        globals.RXQUEUE.free();
        for (const std::string& line : NotesExportHead(globals.COMPANYNAME.str(), mode_, description)) {
            globals.RXQUEUE.buffer.line = line;
            globals.RXQUEUE.add();
        }
        if (code != data::ErrorCode::Ok)
            return;
        data::NOTES::Record& buffer = session.rec<data::NOTES>();
        for (const data::NOTES::Record& note : notes) {
            // Keeps the session's NOTES buffer on the note being printed; after the loop it holds
            // the last one.
            buffer = note;
            page.control("NOTE:Date").setValue(Decimal(note.Date));
            page.control("NOTE:Heading").setText(note.Heading.str());
            page.control("NOTE:Note").setText(clip(note.Note.str()));
            // The three controls must be filled before this call, as they carry the values of the
            // row.
            page.print("DETAIL");
            globals.RXQUEUE.buffer.line = NoteExportLine(note);
            globals.RXQUEUE.add();
        }
    }

    // The frame's note, its second line counting the rows of NOTES.
    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        // Only the text is replaced; the rest of the message stays as the base class made it. The
        // count is taken without the owner or the options: with 40 notes stored and none chosen,
        // the line reads "Your Limits have excluded all 40 records!".
        Message message = PostingReport::emptyReportMessage(frame);
        const std::int64_t rows = frame.session().access<data::NOTES>().records();
        std::string why;
        if (rows == 0)
            why = "The primary file has no records!";
        else if (rows == 1)
            why = "Your Limits have excluded the one record!";
        else if (rows == 2)
            why = "Your Limits have excluded both records!";
        else
            why = "Your Limits have excluded all " + std::to_string(rows) + " records!";
        message.text = "Nothing to Print...|" + why;
        return message;
    }

private:
    std::string mode_;
    std::string entityId_;
    // Stands as the title until start replaces it with the one for the mode.
    std::string title_ = "Notes";
    data::NOTES::Record highlighted_;
    std::vector<std::int32_t> tags_;
};

} // namespace

PostingStepResult PrintNotes(data::Session& session, PostingReportOutput* output,
                             const std::function<void()>& reportExport)
{
    // Declared before the frame so that it outlives it.
    NotesReport report;
    PostingReportFrame frame(session, report, output);
    const PostingStepResult result = frame.run();
    // EXPORTME has a meaning for this run only once run has returned, since produceContent clears
    // it on the way. The callback is tested too, because calling an empty std::function throws.
    if (session.globals().EXPORTME == 1 && reportExport)
        reportExport();
    return result;
}

} // namespace corlane::cormisc
