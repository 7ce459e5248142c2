// The inventory posting reports: the pick-ticket detail (tickets with their lines, assemblies with
// their components, the item totals and their errors; the tickets marked reported), the
// adjustment detail (signed lines and report totals), the general-ledger summary of the run's
// journals, the combined reports of both postings, and what they all share: the PDF under its
// digit, the driver row of POLIMITS, and the preview by the company's own setting.

#include "InventoryCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/PrintINAdjustPost.h"
#include "cormisc/postingreports/PrintINVAdjustmentPostingReports.h"
#include "cormisc/postingreports/PrintINVGLPosting.h"
#include "cormisc/postingreports/PrintINVPickTicketPostingReports.h"
#include "cormisc/postingreports/PrintINVPost.h"
#include "runtime/IniFile.h"

#include "support/PageModelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
using namespace testsupport;

namespace {

using StringList = std::vector<std::string>;

// Looks only at the page's first FOOTER band and matches whole texts, so "Control Number" and
// "Control Number:" are different answers. The page must have a footer, because front() on an
// empty list is undefined.
bool footerShows(const report::Page& page, const std::string& text)
{
    const StringList texts = page.bandsNamed("FOOTER").front()->texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The run's journals as a posting would hand them over, with a single number noted. Tests for a
// run that wrote no ledger line pass an empty RunJournals{} instead.
RunJournals runJournal(std::int64_t journal)
{
    RunJournals journals;
    journals.note(journal);
    return journals;
}

// An output that also notes, as the rows begin, how many rows POLIMITS holds.
class DriverWatchingOutput : public RecordingReportOutput {
public:
    // Keeps a reference to the session, so the company that owns it must be declared before this
    // output and outlive it.
    explicit DriverWatchingOutput(data::Session& session) : session_(session) {}

    PostingReportProduction produce(PostingReportRows& rows, const std::string& procedureName,
                                    const report::ReportDisplayTexts& texts, bool previewing) override
    {
        // Counted before the base class takes the rows, while the report is still running. Each
        // call adds one entry, so a result of {1} proves both that there was one production and
        // that one row was present.
        driverRowsWhileRunning.push_back(session_.access<data::POLIMITS>().manager().records());
        return RecordingReportOutput::produce(rows, procedureName, texts, previewing);
    }

    std::vector<std::int64_t> driverRowsWhileRunning;

private:
    data::Session& session_;
};

// Every test gets its own company and output, so tickets, ledger lines and PDFs of one test cannot
// show up in another.
class InventoryPostingReportTest : public ::testing::Test {
protected:
    void SetUp() override { company.addStandardItems(); }
    // A test also fails here when the company's port still has something remaining, even if its
    // own expectations all held.
    void TearDown() override { EXPECT_EQ(company.port().remaining(), 0u); }

    // A ticket of the running posting (INT:Posted 2), or in `state`.
    std::int32_t postedTicket(std::int16_t batch, const char* number, const char* type = "", std::uint8_t state = 2)
    {
        const std::string description = "Ticket " + std::string(number);
        const std::int32_t ticket = company.addTicket(batch, number, description.c_str(), makeDate(11, 4, 2024), type);
        // The ticket is added first and its state written afterwards. State 2 is what the detail
        // reports pick up and turn into 1; tests pass 0 for a ticket not yet posted and 1 for one
        // an earlier run reported.
        setTicketState(ticket, state);
        return ticket;
    }

    // Fetches the ticket by its key before changing Posted, so that the update writes back the
    // other fields as they were stored. The ASSERTs end only this helper, not the calling test.
    void setTicketState(std::int32_t ticket, std::uint8_t state)
    {
        data::Table<data::INTICKET>& tickets = company.session().access<data::INTICKET>();
        tickets.clear();
        tickets.rec().TicketID = ticket;
        ASSERT_EQ(tickets.tryFetch(data::INTICKET::KeyTicketID), 0);
        tickets.rec().Posted = state;
        ASSERT_EQ(tickets.tryUpdate(), 0);
    }

    // Clears the record and fetches again, so the state comes from the stored row and not from
    // what a report left in the buffer. It uses EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::uint8_t ticketState(std::int32_t ticket)
    {
        data::Table<data::INTICKET>& tickets = company.session().access<data::INTICKET>();
        tickets.clear();
        tickets.rec().TicketID = ticket;
        EXPECT_EQ(tickets.tryFetch(data::INTICKET::KeyTicketID), 0);
        return tickets.rec().Posted;
    }

    // A ledger line of `journal`; change it before insertGLLine.
    data::GLTRANS::Record& glLine(std::int32_t recordId, int journal, int lineNo, const char* side, const char* amount,
                                  const char* description = "Inventory issue")
    {
        data::Table<data::GLTRANS>& lines = company.session().access<data::GLTRANS>();
        EXPECT_EQ(lines.tryOpen(), 0);
        // Without this, fields a test set on the line before, such as JobID or SubsidiaryQuantity,
        // would carry over into the new line.
        lines.clear();
        data::GLTRANS::Record& line = lines.rec();
        line.RecordID = recordId;
        line.JournalID = "INV";
        line.JournalNo = Decimal(journal);
        line.LineNo = Decimal(lineNo);
        // Debits go to 6500 and every other side to 1300, so a test names just the side and the
        // amount.
        line.AccountNumber = std::string(side) == "D" ? "6500" : "1300";
        line.FiscalPeriod = Decimal(3);
        line.FiscalPeriodLabel = "P03";
        line.TransDate = makeDate(11, 4, 2024);
        line.CreditDebit = side;
        line.Amount = dec(amount);
        // The default subsidiary; tests that need a job, equipment or item line overwrite it with
        // J, E or I.
        line.SubsidiaryID = "N";
        line.Description = description;
        line.Posted = 1;
        // This is the table's own record, not a copy. Changes through the reference are what
        // insertGLLine stores, and the next glLine call clears them, so each line must be inserted
        // before another is begun.
        return line;
    }

    // Stores whatever the ledger table's record holds at that moment, so it belongs directly after
    // glLine and the changes made to its result.
    void insertGLLine() { ASSERT_EQ(company.session().access<data::GLTRANS>().tryInsert(), 0); }

    // For lines that need no change between filling and inserting.
    void addGLLine(std::int32_t recordId, int journal, int lineNo, const char* side, const char* amount,
                   const char* description = "Inventory issue")
    {
        glLine(recordId, journal, lineNo, side, amount, description);
        insertGLLine();
    }

    void setCompanyPreview(std::uint8_t preview)
    {
        data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
        systems.rec().PreviewPostingReports = preview;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    std::int64_t limitsRows() { return company.session().access<data::POLIMITS>().manager().records(); }

    // The PDF's name ends up depending on the digit: the tests expect 1 for the detail and
    // combined reports and 2 for the ledger summary on its own.
    std::filesystem::path reportFile(int digit) const { return company.reportPdf(RunFiles, digit); }

    // Checks that exactly one report was delivered and returns its pages. The reference points
    // into `output`, so it must not be kept across another report run.
    const report::PageModel& onlyPages()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        // Static, so that the returned reference stays valid when nothing was delivered. EXPECT
        // lets the test go on, and it then fails on empty pages instead of reading past the end of
        // the list.
        static const report::PageModel none;
        return output.delivered.empty() ? none : output.delivered.back().pages;
    }

    InventoryCompany company;
    RecordingReportOutput output;
};

// ---- The pick-ticket detail ----

TEST_F(InventoryPostingReportTest, TheDetailListsThePostingsTicketsWithTheirLinesAndMarksThemReported)
{
    // Two tickets in state 2 with two lines each, so that the four destination types, a repeated
    // item and a serialized item all occur in one report.
    const std::int32_t first = postedTicket(1, "PT-1");
    company.addTicketLine({.ticket = first, .type = "Job", .item = PipeItem, .quantity = "4", .fromLocation = "MAIN",
                           .fromBin = "A1", .job = "100", .costCode = "01-100M", .value = "8.00"});
    // Only the bin is given, yet the line is expected from "MAIN A2": the location comes from the
    // helper's default. Tests that want no source must blank both fields.
    company.addTicketLine({.ticket = first, .type = "Equipment", .item = ValveItem, .quantity = "1", .fromBin = "A2",
                           .equipment = "EX-220", .category = "REPAIRS", .value = "12.50"});
    const std::int32_t second = postedTicket(1, "PT-2");
    company.addTicketLine({.ticket = second, .type = "GL Account", .item = PipeItem, .quantity = "6", .account = "6500",
                           .value = "14.00"});
    // The empty bin checks that the source prints as "YARD" alone, and the serial number 2 should
    // come out as SN-1002.
    company.addTicketLine({.ticket = second, .type = "Location", .item = GeneratorItem, .quantity = "1",
                           .fromLocation = "YARD", .fromBin = "", .toLocation = "MAIN", .toBin = "A2",
                           .value = "2450.00", .serial = 2});
    // A ticket not yet posted must stay out altogether. Were its 9 pipes counted, the pipe total
    // would be 19 instead of 10.
    const std::int32_t unposted = postedTicket(1, "PT-3", "", 0);
    company.addTicketLine({.ticket = unposted, .item = PipeItem, .quantity = "9"});
    // Already reported by an earlier run, so it must neither be listed nor change its state.
    const std::int32_t earlier = postedTicket(1, "PT-0", "", 1);

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintINVPost");
    // Each ticket line is followed by its own detail lines; the heading of the totals comes once
    // after the last ticket. Four lines hold three different items, hence three summary lines.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TICKETNUM", "TICKETDETNUM", "TICKETDETNUM", "TICKETNUM", "TICKETDETNUM",
                                                "TICKETDETNUM", "TICKETDIVIDE", "TICKETSUMMARY", "TICKETSUMMARY",
                                                "TICKETSUMMARY"}));
    EXPECT_EQ(columnText(pages, "TICKETNUM", "INT:TICKETNUMBER"), (StringList{"PT-1", "PT-2"}));
    EXPECT_EQ(columnText(pages, "TICKETNUM", "INT:DESCRIPTION"), (StringList{"Ticket PT-1", "Ticket PT-2"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:ItemID"),
              (StringList{PipeItem, ValveItem, PipeItem, GeneratorItem}));
    // The line's type decides what the destination is built from: job and cost code, equipment and
    // category, the account behind "Acct: ", or the receiving location and bin.
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMDESTINATION"),
              (StringList{"100 01-100M", "EX-220 REPAIRS", "Acct: 6500", "MAIN A2"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMSOURCE"), (StringList{"MAIN A1", "MAIN A2", "MAIN A1", "YARD"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "SERIALNUMBER"), (StringList{"", "", "", "SN-1002"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:EXTQUANTITY"), (StringList{"4.0000", "1.0000", "6.0000", "1.0000"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:NETSALESPRICE"), (StringList{"8.00", "12.50", "14.00", "2,450.00"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:UNIT"), (StringList{"LEN", "EA", "LEN", "EA"}));

    // One summary line per item in the order of first appearance, the pipe's two lines summed.
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "INM:ItemID"), (StringList{PipeItem, ValveItem, GeneratorItem}));
    // 4 from PT-1 and 6 from PT-2 make the pipe's 10.
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "QUEUSED"), (StringList{"10.0000", "1.0000", "1.0000"}));
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "INM:ONHAND"), (StringList{"40.0000", "13.0000", "2.0000"}));

    EXPECT_TRUE(footerShows(pages.pages.front(), "Control Number"));
    EXPECT_TRUE(footerShows(pages.pages.front(), RunFiles));
    // Marking is what keeps a ticket out of the next report: both listed tickets went from 2 to 1,
    // while the other two kept the state they had.
    EXPECT_EQ(ticketState(first), 1);
    EXPECT_EQ(ticketState(second), 1);
    EXPECT_EQ(ticketState(unposted), 0);
    EXPECT_EQ(ticketState(earlier), 1);
    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
    // The detail alone must not leave a ledger summary PDF behind.
    EXPECT_FALSE(std::filesystem::exists(reportFile(2)));
}

// Items come back on many lines, each read once for the report: every line still shows its own
// item's description, unit and serial number, whatever item the line before showed.
TEST_F(InventoryPostingReportTest, ItemsMetAgainShowTheirOwnDescriptionUnitAndSerialOnEveryLine)
{
    // The second ticket repeats the first one's three items in the same order, so every line
    // follows one of a different item and a value left over from the line before would show.
    const std::int32_t first = postedTicket(1, "PT-1");
    company.addTicketLine({.ticket = first, .type = "GL Account", .item = GeneratorItem, .quantity = "1",
                           .account = "6500", .serial = 2});
    // The pipe is not serialized, so its serial number 1 must be ignored; SN-1001 belongs to the
    // generator and may appear only on that item's line.
    company.addTicketLine({.ticket = first, .type = "GL Account", .item = PipeItem, .quantity = "1", .account = "6500",
                           .serial = 1});
    // An item that does not exist, right after the pipe: if the pipe's data were left standing,
    // this line would show its description and LEN instead of blanks.
    company.addTicketLine({.ticket = first, .type = "GL Account", .item = "AAA-GONE", .quantity = "1",
                           .account = "6500", .serial = 1});
    const std::int32_t second = postedTicket(1, "PT-2");
    company.addTicketLine({.ticket = second, .type = "GL Account", .item = GeneratorItem, .quantity = "1",
                           .account = "6500", .serial = 1});
    company.addTicketLine({.ticket = second, .type = "GL Account", .item = PipeItem, .quantity = "2", .account = "6500"});
    // The missing item a second time: that it was not found must hold on later lines as well.
    company.addTicketLine({.ticket = second, .type = "GL Account", .item = "AAA-GONE", .quantity = "1",
                           .account = "6500"});

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:ItemID"),
              (StringList{GeneratorItem, PipeItem, "AAA-GONE", GeneratorItem, PipeItem, "AAA-GONE"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:DESCRIPTION"),
              (StringList{"Generator 5kW", "PVC pipe 4in 20ft", "", "Generator 5kW", "PVC pipe 4in 20ft", ""}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:UNIT"), (StringList{"EA", "LEN", "", "EA", "LEN", ""}));
    // Only the serialized item's lines name their units.
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "SERIALNUMBER"), (StringList{"SN-1002", "", "", "SN-1001", "", ""}));
    // The missing item has no summary line. The others add up over both tickets: 1 + 1 generators
    // and 1 + 2 pipes.
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "INM:ItemID"), (StringList{GeneratorItem, PipeItem}));
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "QUEUSED"), (StringList{"2.0000", "3.0000"}));
}

TEST_F(InventoryPostingReportTest, AnAssemblyPrintsAtTheCostOfItsComponentsWhichPrintNegative)
{
    // Type "A" makes it an assembly ticket, whose lines hang on assembly headers and not directly
    // on the ticket.
    const std::int32_t ticket = postedTicket(1, "AS-1", "A");
    const std::int32_t pumps = company.addAssembly(ticket, PumpItem, "2", "MAIN", "A2");
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = ValveItem, .quantity = "2", .fromBin = "A2",
                           .value = "25.00", .assembly = pumps});
    // The assembly's own item, added between two components on purpose: it must not be listed as a
    // component, and its value of 31.00 must not be used as the cost.
    company.addTicketLine({.ticket = ticket, .type = "Add", .item = PumpItem, .quantity = "2", .fromLocation = "",
                           .fromBin = "", .toLocation = "MAIN", .toBin = "A2", .value = "31.00", .assembly = pumps});
    // Four decimals in the value make the rounding visible: the components cost 25.00 + 6.0060 =
    // 31.0060, which prints as 31.01, and the pipe's own line prints as -6.01.
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = PipeItem, .quantity = "1.5", .value = "6.0060",
                           .assembly = pumps});
    // An assembly whose only line is its own item costs nothing and has no component line.
    const std::int32_t bare = company.addAssembly(ticket, ValveItem, "1", "MAIN", "A2");
    // The header sends this assembly to MAIN A2 but its line says YARD, and YARD is what the
    // report is expected to print. The value of 9.00 does not appear either, since the cost comes
    // from components and there are none.
    company.addTicketLine({.ticket = ticket, .type = "Add", .item = ValveItem, .quantity = "1", .fromLocation = "",
                           .fromBin = "", .toLocation = "YARD", .value = "9.00", .assembly = bare});

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:ItemID"), (StringList{PumpItem, ValveItem, PipeItem, ValveItem}));
    // The assembled item keeps a positive quantity and its components turn negative, here and in
    // the price column.
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:EXTQUANTITY"),
              (StringList{"2.0000", "-2.0000", "-1.5000", "1.0000"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:NETSALESPRICE"), (StringList{"31.01", "-25.00", "-6.01", "0.00"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMSOURCE"),
              (StringList{"Component Parts", "MAIN A2", "MAIN A1", "Component Parts"}));
    // A component's destination is the item it was built into, so both components of the pump name
    // the pump.
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMDESTINATION"), (StringList{"MAIN A2", PumpItem, PumpItem, "YARD"}));
    // Assembled and component quantities count positive in the item totals.
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "INM:ItemID"), (StringList{PumpItem, ValveItem, PipeItem}));
    // The valve is used twice as a component and once as an assembled item: 2 + 1 = 3. With the
    // signs of the detail lines it would be -1.
    EXPECT_EQ(columnText(pages, "TICKETSUMMARY", "QUEUSED"), (StringList{"2.0000", "3.0000", "1.5000"}));
}

TEST_F(InventoryPostingReportTest, APostingWithoutTicketsPrintsTheQuantityTotalsHeadingAlone)
{
    // The one ticket in the company belongs to an earlier run, so the table is not empty but
    // nothing in it qualifies.
    const std::int32_t earlier = postedTicket(1, "PT-0", "", 1);

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    EXPECT_EQ(bodyBandNames(onlyPages()), (StringList{"TICKETDIVIDE"}));
    EXPECT_EQ(ticketState(earlier), 1);
    // An empty posting still leaves its PDF.
    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
}

TEST_F(InventoryPostingReportTest, ATicketWithoutLinesOrAssembliesPrintsItsTicketLineAlone)
{
    const std::int32_t plain = postedTicket(1, "PT-1");
    const std::int32_t assembly = postedTicket(1, "AS-1", "A");
    company.addTicketLine({.ticket = assembly, .item = PipeItem, .quantity = "1"}); // no assembly header names it

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    // The assembly ticket's stray line is neither printed nor counted, so no TICKETSUMMARY follows
    // the heading although the line names a real item.
    EXPECT_EQ(bodyBandNames(onlyPages()), (StringList{"TICKETNUM", "TICKETNUM", "TICKETDIVIDE"}));
    EXPECT_EQ(ticketState(plain), 1);
    // Tickets are marked because they were listed, whether or not any line of theirs was printed.
    EXPECT_EQ(ticketState(assembly), 1);
}

TEST_F(InventoryPostingReportTest, AnItemMissingFromTheItemsPrintsBlankAndItsTotalReportsTheError)
{
    // The two IDs are chosen for their place in the item order: one sorts before the standard
    // items and one after them, which gives the lookup two different ways to miss.
    const std::int32_t ticket = postedTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .item = "AAA-GONE", .quantity = "1"});
    company.addTicketLine({.ticket = ticket, .item = "ZZZ-GONE", .quantity = "2"});

    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:DESCRIPTION"), (StringList{"", ""}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:UNIT"), (StringList{"", ""}));
    // Each missing item gets an error line in place of its summary line, not in addition to it.
    EXPECT_TRUE(bandsNamed(pages, "TICKETSUMMARY").empty());
    const StringList errors = columnText(pages, "DETAILERROR", "ERRORMESSAGE");
    ASSERT_EQ(errors.size(), 2u);
    // The row after "AAA-GONE" is another item; after "ZZZ-GONE" there is none. Cut at 50.
    EXPECT_EQ(errors[0], "INM:ItemID=GEN-5000 QueItemID=AAA-GONE - INMaster");
    // The first message fills 49 characters up to "INMaster" and leaves no room for the "Error07"
    // that this one still shows. Only that part is compared.
    EXPECT_NE(errors[1].find(" - INMaster Error07"), std::string::npos) << errors[1];
}

TEST_F(InventoryPostingReportTest, ATicketThatCannotBeMarkedIsReportedAndStillListed)
{
    const std::int32_t ticket = postedTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = "1"});
    // Must come after the ticket is set up, because postedTicket itself updates INTICKET to store
    // the state.
    company.refuseUpdates(data::INTICKET::def());

    // A ticket that could not be marked is told in the report; the step itself still succeeds.
    ASSERT_FALSE(PrintINVPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    // The error stands before its ticket line, and the ticket's lines and totals follow as usual.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"DETAILERROR", "TICKETNUM", "TICKETDETNUM", "TICKETDIVIDE", "TICKETSUMMARY"}));
    const StringList errors = columnText(pages, "DETAILERROR", "ERRORMESSAGE");
    ASSERT_EQ(errors.size(), 1u);
    // The runtime's error text, then the tag, cut at the message's 50 characters.
    EXPECT_EQ(errors[0].rfind("Database Error: refused", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(" - INTicke"), std::string::npos) << errors[0];
    // The state stays 2, so the ticket still looks like one of a running posting.
    EXPECT_EQ(ticketState(ticket), 2);
}

// ---- The adjustment detail ----

TEST_F(InventoryPostingReportTest, TheAdjustmentDetailSignsItsLinesAndTotalsThem)
{
    // The adjustment tests put their tickets in batch -2, where the pick-ticket tests use batch 1.
    const std::int32_t ticket = postedTicket(-2, "ADJ-1");
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = PipeItem, .quantity = "3", .account = "6500",
                           .value = "45.00"});
    // For an added item, sourceType says where it came from: here the job and cost code become the
    // source and MAIN A2 the destination.
    company.addTicketLine({.ticket = ticket, .type = "Add", .item = ValveItem, .quantity = "2", .fromLocation = "",
                           .fromBin = "", .toLocation = "MAIN", .toBin = "A2", .job = "100", .costCode = "01-100M",
                           .value = "27.50", .sourceType = "Job"});
    // "Equipment EX-220 FUEL" has 21 characters and is expected to end after 20, as "Equipment
    // EX-220 FUE".
    company.addTicketLine({.ticket = ticket, .type = "Add", .item = GeneratorItem, .quantity = "1", .fromLocation = "",
                           .fromBin = "", .toLocation = "YARD", .equipment = "EX-220", .category = "FUEL",
                           .value = "2400.00", .sourceType = "Equipment", .serial = 1});
    const std::int32_t other = postedTicket(-2, "ADJ-2");
    // An unknown item is still listed, with a blank description, and counts in the totals; no
    // error line is expected, unlike in the pick-ticket detail. Without a sourceType the source is
    // the account.
    company.addTicketLine({.ticket = other, .type = "Add", .item = "NO-SUCH-ITEM", .quantity = "1", .fromLocation = "",
                           .fromBin = "", .toLocation = "MAIN", .toBin = "A1", .account = "6500", .value = "1.00"});

    ASSERT_FALSE(PrintINAdjustPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintINAdjustPost");
    // The lines of both tickets follow each other with no ticket line between them, and there is
    // one total for the whole run.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TICKETDETNUM", "TICKETDETNUM", "TICKETDETNUM", "TICKETDETNUM", "TOTALS"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "RPTQUANTITY"), (StringList{"-3.0000", "2.0000", "1.0000", "1.0000"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INTD:NETSALESPRICE"), (StringList{"-45.00", "27.50", "2,400.00", "1.00"}));
    // A removal goes from a location to the account; an addition runs the other way, so the
    // location moves to the destination column.
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMDESTINATION"),
              (StringList{"Account 6500", "Location MAIN A2", "Location YARD", "Location MAIN A1"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "ITEMSOURCE"),
              (StringList{"Location MAIN A1", "Job 100 01-100M", "Equipment EX-220 FUE", "Account 6500"}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "SERIALNUMBER"), (StringList{"", "", "SN-1001", ""}));
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "INM:DESCRIPTION"),
              (StringList{"PVC pipe 4in 20ft", "Gate valve 2in", "Generator 5kW", ""}));
    // -3 + 2 + 1 + 1 = 1. Quantities of different items are added together.
    EXPECT_EQ(columnText(pages, "TOTALS", "TOTALQUANTITY"), (StringList{"1.0000"}));
    // -45.00 + 27.50 + 2,400.00 + 1.00 = 2,383.50.
    EXPECT_EQ(columnText(pages, "TOTALS", "TOTALAMOUNT"), (StringList{"2,383.50"}));
    EXPECT_EQ(ticketState(ticket), 1);
    EXPECT_EQ(ticketState(other), 1);
}

// A quantity keeps the four places it is stored with, in its line and in the totals.
TEST_F(InventoryPostingReportTest, AnAdjustmentQuantityKeepsItsFourPlaces)
{
    // 0.125 cannot be written in two places, so any rounding to cents on the way would show in the
    // lines or in the total of 0.25.
    const std::int32_t ticket = postedTicket(-2, "ADJ-1");
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = PipeItem, .quantity = "0.125", .account = "6500",
                           .value = "0.38"});
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = PipeItem, .quantity = "0.125", .account = "6500",
                           .value = "0.37"});

    ASSERT_FALSE(PrintINAdjustPost(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(columnText(pages, "TICKETDETNUM", "RPTQUANTITY"), (StringList{"-0.1250", "-0.1250"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "TOTALQUANTITY"), (StringList{"-0.2500"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "TOTALAMOUNT"), (StringList{"-0.75"}));
}

TEST_F(InventoryPostingReportTest, AnAdjustmentRunWithoutTicketsPrintsZeroTotalsAndItsPdf)
{
    // With no output to deliver to, there are no recorded pages to look at, so the test reads the
    // text back from the PDF.
    ASSERT_FALSE(PrintINAdjustPost(company.session(), nullptr, runJournal(12)).failed());

    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
    const std::string text = RunEndCompany::pdfText(reportFile(1));
    // The loop checks presence only, and prints the whole extracted text when a phrase is missing.
    for (const char* expected : {"Inventory Adjustment Detail Posting Report", "Report Totals:", "0.0000"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// ---- The general-ledger summary ----

TEST_F(InventoryPostingReportTest, TheSummaryListsTheRunsJournalsLinesWithTheirSubsidiaries)
{
    addGLLine(1, 11, 1, "D", "7.00"); // an earlier run
    // Narrow letters, so that the control shows the description's first 50 characters whole.
    const std::string longDescription = std::string(50, 'i') + "jjjjj";
    // Each of the three lines carries another kind of subsidiary. The references all name the same
    // record, so each is used only until its insertGLLine.
    data::GLTRANS::Record& job = glLine(2, 12, 1, "D", "8.00", longDescription.c_str());
    job.SubsidiaryID = "J";
    job.JobID = "100";
    job.CostCode = "01-100";
    job.CostType = "M";
    // Checks the rounding: 4.5678 is printed as 4.5700, rounded to two places but shown with four.
    job.SubsidiaryQuantity = dec("4.5678");
    insertGLLine();
    // No quantity is set, and the report must leave the column blank rather than print a zero.
    data::GLTRANS::Record& unit = glLine(3, 12, 2, "D", "12.50");
    unit.SubsidiaryID = "E";
    unit.EquipmentID = "EX-220";
    unit.CostCategory = "REPAIRS";
    insertGLLine();
    data::GLTRANS::Record& item = glLine(4, 12, 3, "C", "20.50");
    item.SubsidiaryID = "I";
    item.SubsidiaryCode = PipeItem;
    // Stored positive on a credit line, so it prints as -4.0000; the debit's quantity keeps its
    // sign.
    item.SubsidiaryQuantity = dec("4");
    insertGLLine();
    // Together with journal 11 this surrounds the run's journal. Reading one journal too many
    // would give totals of 27.50 debit or 23.50 credit instead of 20.50.
    addGLLine(5, 14, 1, "C", "3.00"); // another journal after the run's

    ASSERT_FALSE(PrintINVGLPosting(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintINVGLPosting");
    EXPECT_EQ(bodyBandNames(pages), (StringList{"DETAIL", "DETAIL", "DETAIL", "TOTALS"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"), (StringList{"INV 12-1", "INV 12-2", "INV 12-3"}));
    // The letter comes first, then what belongs to it. Cost code and cost type are joined without
    // a space: 01-100 and M give 01-100M.
    EXPECT_EQ(columnText(pages, "DETAIL", "SUBSIDIARY"), (StringList{"J 100 01-100M", "E EX-220 REPAIRS", "I PIPE-PVC-SCH40-4IN"}));
    // The description has 55 characters; the five j at its end must be gone.
    EXPECT_EQ(columnText(pages, "DETAIL", "DESCRIPTIONSTRING")[0], std::string(50, 'i'));
    EXPECT_EQ(columnText(pages, "DETAIL", "LOCALQUANTITY"), (StringList{"4.5700", "", "-4.0000"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "MOD:DEBITAMOUNT"), (StringList{"8.00", "12.50", ""}));
    EXPECT_EQ(columnText(pages, "DETAIL", "MOD:CREDITAMOUNT"), (StringList{"", "", "20.50"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"20.50"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (StringList{"20.50"}));
    // This footer text has a colon, the ticket detail's has none, and footerShows compares whole
    // texts.
    EXPECT_TRUE(footerShows(pages.pages.front(), "Control Number:"));
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "POSTING");
    EXPECT_TRUE(std::filesystem::exists(reportFile(2)));
    // The ledger summary on its own goes under digit 2 and leaves digit 1 alone.
    EXPECT_FALSE(std::filesystem::exists(reportFile(1)));
}

// The summary prints the run's journals only: a run that wrote no ledger line prints an empty
// summary, never the last journal of an earlier run.
TEST_F(InventoryPostingReportTest, ARunWithoutLedgerLinesPrintsAnEmptySummary)
{
    // An earlier journal that balances at 7.00: if the report fell back on the last journal it
    // found, the totals would be 7.00 and not 0.00.
    addGLLine(1, 11, 1, "D", "7.00");
    addGLLine(2, 11, 2, "C", "7.00");

    ASSERT_FALSE(PrintINVGLPosting(company.session(), &output, RunJournals{}).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TOTALS"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"0.00"}));
}

// Two things decide the note: whether debits and credits differ, and whether a line carries the
// adjustment's description. The four cases cover each combination.
TEST_F(InventoryPostingReportTest, TheOutOfBalanceNoteFollowsTheTotals)
{
    struct Case {
        const char* name;
        const char* credit;
        const char* creditDescription;
        const char* note; // the start of the note; blank: none
    };
    // A difference wins over the description: the third case has an adjustment line but is still
    // 10.00 apart, so it gets the same note as the second.
    const Case cases[] = {
        {"Balanced", "100.00", "Inventory issue", ""},
        {"Unbalanced", "90.00", "Inventory issue", "This posting is out of balance."},
        {"Unbalanced with an adjustment line", "90.00", "Out of Balance Posting Adjustment",
         "This posting is out of balance."},
        {"Balanced by an adjustment line", "100.00", "Out of Balance Posting Adjustment",
         "This is an Out of Balance Posting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new company for each case, because lines left from the case before would be in journal
        // 12 too and change the balance. The fixture's helpers write to the fixture's company, so
        // the lines are filled by hand here.
        InventoryCompany posting;
        RecordingReportOutput printed;
        data::Table<data::GLTRANS>& lines = posting.session().access<data::GLTRANS>();
        ASSERT_EQ(lines.tryOpen(), 0);
        for (int line = 1; line <= 2; ++line) {
            lines.clear();
            lines.rec().RecordID = line;
            lines.rec().JournalNo = Decimal(12);
            lines.rec().LineNo = Decimal(line);
            lines.rec().CreditDebit = line == 1 ? "D" : "C";
            // The debit is 100.00 in every case; only the credit line varies.
            lines.rec().Amount = dec(line == 1 ? "100.00" : c.credit);
            lines.rec().Description = line == 1 ? "Inventory issue" : c.creditDescription;
            ASSERT_EQ(lines.tryInsert(), 0);
        }

        ASSERT_FALSE(PrintINVGLPosting(posting.session(), &printed, runJournal(12)).failed());

        ASSERT_EQ(printed.delivered.size(), 1u);
        // An absent note is an empty list here, as there is no band to read the column from.
        const StringList notes = columnText(printed.delivered[0].pages, "OUTOFBALANCE", "OUTOFBALANCEMESSAGE");
        if (std::string(c.note).empty()) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes.front().rfind(c.note, 0), 0u) << notes.front();
        }
    }
}

// ---- The combined reports ----

TEST_F(InventoryPostingReportTest, TheCombinedPickTicketReportPrintsTheLedgerOnANewPageUnderItsOwnTitle)
{
    const std::int32_t ticket = postedTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = "4", .account = "6500", .value = "8.00"});
    // A journal outside the run, which the ledger half must skip just as the summary on its own
    // does.
    addGLLine(1, 11, 1, "D", "7.00");
    addGLLine(2, 12, 1, "D", "8.00");
    addGLLine(3, 12, 2, "C", "8.00");

    ASSERT_FALSE(PrintINVPickTicketPostingReports(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintINVPickTicketPostingReports");
    // The ledger starts a page of its own even though the four detail bands leave room on the
    // first.
    ASSERT_EQ(pages.pageCount(), 2);
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TICKETNUM", "TICKETDETNUM", "TICKETDIVIDE", "TICKETSUMMARY", "DETAIL",
                                                "DETAIL", "TOTALS"}));
    EXPECT_TRUE(pages.pages[1].bandsNamed("TICKETNUM").empty());
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"), (StringList{"INV 12-1", "INV 12-2"}));

    // The title and column headings must change with the page: each half shows its own and none of
    // the other's.
    const report::Page& detailPage = pages.pages[0];
    EXPECT_TRUE(headerShows(detailPage, "Inventory Detail Posting Report"));
    EXPECT_TRUE(headerShows(detailPage, "Ticket Number"));
    EXPECT_FALSE(headerShows(detailPage, "Record#"));
    const report::Page& ledgerPage = pages.pages[1];
    EXPECT_TRUE(headerShows(ledgerPage, "General Ledger Summary of Inventory Posting"));
    EXPECT_TRUE(headerShows(ledgerPage, "Record#"));
    EXPECT_FALSE(headerShows(ledgerPage, "Ticket Number"));

    EXPECT_EQ(ticketState(ticket), 1);
    EXPECT_TRUE(std::filesystem::exists(reportFile(1)));
    // Both halves are in one PDF under digit 1; no separate ledger PDF is written.
    EXPECT_FALSE(std::filesystem::exists(reportFile(2)));
    // The test never writes this setting itself, so the value found in the company's data folder
    // comes from running the report.
    IniFile settings(company.dataFolder() / "CNSetup.ini");
    EXPECT_EQ(settings.get("Darnmoor Corlane", "PostingReportTimerDelay"), "10");
}

TEST_F(InventoryPostingReportTest, TheCombinedAdjustmentReportPrintsItsLinesThenItsOwnLedgerBands)
{
    const std::int32_t ticket = postedTicket(-2, "ADJ-1");
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = PipeItem, .quantity = "3", .account = "6500",
                           .value = "45.00"});
    addGLLine(1, 12, 1, "D", "45.00");
    addGLLine(2, 12, 2, "C", "45.00");

    ASSERT_FALSE(PrintINVAdjustmentPostingReports(company.session(), &output, runJournal(12)).failed());

    const report::PageModel& pages = onlyPages();
    EXPECT_EQ(output.delivered[0].delivery.jobName, "PrintINVAdjustmentPostingReports");
    ASSERT_EQ(pages.pageCount(), 2);
    // This report already uses TOTALS for the adjustment lines, so its ledger bands are named
    // GLDETAIL and GLTOTALS. The pick-ticket report keeps DETAIL and TOTALS, and a lookup by band
    // name must follow the report.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TICKETDETNUM", "TOTALS", "GLDETAIL", "GLDETAIL", "GLTOTALS"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "TOTALAMOUNT"), (StringList{"-45.00"}));
    EXPECT_EQ(columnText(pages, "GLTOTALS", "MOD:CREDITTOTAL"), (StringList{"45.00"}));
    EXPECT_TRUE(headerShows(pages.pages[0], "Inventory Adjustment Detail Posting Report"));
    EXPECT_TRUE(headerShows(pages.pages[0], "Destination"));
    EXPECT_TRUE(headerShows(pages.pages[1], "General Ledger Summary of Inventory Adjustment Posting"));
    EXPECT_FALSE(headerShows(pages.pages[1], "Destination"));
    EXPECT_EQ(ticketState(ticket), 1);
}

TEST_F(InventoryPostingReportTest, ACombinedReportOfARunWithoutLedgerLinesEndsWithAnEmptyLedger)
{
    addGLLine(1, 11, 1, "D", "7.00");

    ASSERT_FALSE(PrintINVPickTicketPostingReports(company.session(), &output, RunJournals{}).failed());

    const report::PageModel& pages = onlyPages();
    // Neither tickets nor journals: each half still prints its closing part, and the earlier
    // journal's 7.00 must not reach the totals.
    EXPECT_EQ(bodyBandNames(pages), (StringList{"TICKETDIVIDE", "TOTALS"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:DEBITTOTAL"), (StringList{"0.00"}));
}

// ---- What the reports share ----

using InventoryReportEntry = std::function<PostingStepResult(data::Session&, PostingReportOutput*, const RunJournals&)>;

// One report entry point with the digit its PDF is expected under.
struct InventoryReportCase {
    const char* name;
    InventoryReportEntry print;
    int digit;
};

// All five share one signature, so the tests below can run over this table. A report added here is
// covered by each of them without further code.
const InventoryReportCase inventoryReports[] = {
    {"PrintINVPost", PrintINVPost, 1},
    {"PrintINVGLPosting", PrintINVGLPosting, 2},
    {"PrintINAdjustPost", PrintINAdjustPost, 1},
    {"PrintINVPickTicketPostingReports", PrintINVPickTicketPostingReports, 1},
    {"PrintINVAdjustmentPostingReports", PrintINVAdjustmentPostingReports, 1},
};

// Not a fixture test: it needs a fresh company for each report and no standard items, since only
// the driver row matters.
TEST(InventoryReportDriver, AnEmptyLimitsTableHasADriverRowOnlyWhileTheReportRuns)
{
    for (const InventoryReportCase& c : inventoryReports) {
        SCOPED_TRACE(c.name);
        InventoryCompany company;
        DriverWatchingOutput watching(company.session());
        // Opens the table without adding a row, so that the report starts from an empty POLIMITS.
        ASSERT_EQ(company.session().access<data::POLIMITS>().tryOpen(), 0);

        ASSERT_FALSE(c.print(company.session(), &watching, runJournal(12)).failed());

        // One row while the rows are produced and none afterwards: the report adds the row it
        // needs and takes it away again.
        EXPECT_EQ(watching.driverRowsWhileRunning, (std::vector<std::int64_t>{1}));
        EXPECT_EQ(company.session().access<data::POLIMITS>().manager().records(), 0);
        EXPECT_EQ(watching.delivered.size(), 1u);
        // Goes through all nine digits, so a PDF under a wrong digit fails as surely as a missing
        // one.
        for (int digit = 1; digit <= 9; ++digit)
            EXPECT_EQ(std::filesystem::exists(company.reportPdf(RunFiles, digit)), digit == c.digit) << digit;
    }
}

// The counterpart to the empty table: a row is already there, and the report must use it without
// adding, changing or deleting anything.
TEST(InventoryReportDriver, SavedLimitsAreLeftAsTheyAre)
{
    for (const InventoryReportCase& c : inventoryReports) {
        SCOPED_TRACE(c.name);
        InventoryCompany company;
        data::Table<data::POLIMITS>& limits = company.session().access<data::POLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().LimitID = 7;
        limits.rec().UserID = "ABC";
        limits.rec().Report = "INItemListing";
        limits.rec().ReportTitle = "Plumbing items";
        limits.rec().SELECTEDCOSTCODES = 1;
        limits.rec().CostCodeFrom = "01-100";
        limits.rec().CostCodeTo = "02-999";
        ASSERT_EQ(limits.tryInsert(), 0);
        // Taken before the report runs, to compare whole rows afterwards and not just the fields
        // set above.
        const std::vector<std::string> before = company.rows(data::POLIMITS::def());
        DriverWatchingOutput watching(company.session());

        ASSERT_FALSE(c.print(company.session(), &watching, runJournal(12)).failed());

        // Still one row, so no second one was added next to the saved limits.
        EXPECT_EQ(watching.driverRowsWhileRunning, (std::vector<std::int64_t>{1}));
        EXPECT_EQ(company.rows(data::POLIMITS::def()), before);
        // Cleared and fetched by key again, so that the cost codes checked come from the stored
        // row and not from this test's own assignments.
        limits.clear();
        limits.rec().LimitID = 7;
        ASSERT_EQ(limits.tryFetch(data::POLIMITS::KeyLimitID), 0);
        EXPECT_EQ(limits.rec().CostCodeFrom.str(), "01-100");
        EXPECT_EQ(limits.rec().CostCodeTo.str(), "02-999");
    }
}

// The company's setting and the run's global are given opposite values in both cases, so a report
// that followed the wrong one would fail in each.
TEST(InventoryReportPreview, TheCompanysSettingDecidesNotTheRunsPreview)
{
    struct Case {
        std::uint8_t company;
        std::uint8_t run;
        bool previewed;
    };
    for (const InventoryReportCase& report : inventoryReports) {
        for (const Case& c : {Case{0, 1, false}, Case{1, 0, true}}) {
            SCOPED_TRACE(std::string(report.name) + " company " + std::to_string(c.company));
            InventoryCompany company;
            data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
            // The record is changed without a fetch, so it relies on the new company having left
            // its SYSTEMS row current; the ASSERT on the update catches it if not.
            systems.rec().PreviewPostingReports = c.company;
            ASSERT_EQ(systems.tryUpdate(), 0);
            // Set before the report runs and contrary to the company's setting; it must have no
            // effect on the delivery.
            company.globals().PREVIEWPOSTINGREPORTS = c.run;
            RecordingReportOutput printed;

            ASSERT_FALSE(report.print(company.session(), &printed, runJournal(12)).failed());

            ASSERT_EQ(printed.delivered.size(), 1u);
            EXPECT_EQ(printed.delivered[0].delivery.preview, c.previewed);
        }
    }
}

} // namespace
} // namespace corlane::cormisc::testing
