// The batch side of the shared display procedures: the readability colours and their letters,
// the please-wait window's flag, the places and web addresses of the map display, and
// PDFOPTIONS with its answers.

#include "cormisc/frame/shareddisplay/CloseDataMessage.h"
#include "cormisc/frame/shareddisplay/MapAddress.h"
#include "cormisc/frame/shareddisplay/PdfOptions.h"
#include "cormisc/frame/shareddisplay/ReadabilityColours.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/core/ScriptedDialogPort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Checks the parts of the shared display procedures that work without a window: plain functions
// for colours and addresses, a flag in the globals that one caller takes, map places read from the
// session's record buffers, and a file dialog run against scripted answers. The dialog tests queue
// their answers first, call PDFOPTIONS, then compare its result, the stored file name, the request
// flag and what was shown. The map place test fills the buffers and then asks for each kind by
// name.
TEST(ReadabilityColours, IncomingColoursOpenOnTheirLetterAndOkReturnsTheLettersColour)
{
    struct Case {
        std::int32_t incoming;
        char letter;
        // Equal to the incoming colour in each row: opening the dialog and pressing OK changes
        // nothing.
        std::int32_t returned; // with the other colour as the dialog sets it from the incoming one
    };
    const std::vector<Case> cases{
        {-1, 'N', -1},
        {15790320, 'G', 15790320},
        {14155735, 'E', 14155735},
        {16777183, 'B', 16777183},
        {14811135, 'Y', 14811135},
        {0, 'O', 0},               // a limit that never had a colour: other, black
        {255, 'O', 255},           // pure red
        {16777215, 'O', 16777215}, // white is not one of the four
        {-2, 'O', -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readabilityLetter(c.incoming), c.letter) << c.incoming;
        // Only the letter O carries the incoming colour along. For the other letters it is 0, so
        // the colour returned can come from the letter alone.
        const std::int32_t other = c.letter == 'O' ? c.incoming : 0;
        EXPECT_EQ(readabilityColour(c.letter, other), c.returned) << c.incoming;
    }
}

TEST(ReadabilityColours, EveryLetterGivesItsColourWhateverTheOtherColour)
{
    // 4242 belongs to none of the named letters, so it may come back for O and nowhere else.
    const std::vector<std::pair<char, std::int32_t>> cases{
        {'N', -1}, {'G', 15790320}, {'E', 14155735}, {'B', 16777183}, {'Y', 14811135}, {'O', 4242}};
    for (const auto& [letter, colour] : cases)
        EXPECT_EQ(readabilityColour(letter, 4242), colour) << letter;
}

TEST(CloseDataMessage, OnlyAOneIsTakenAndTheFirstToSeeItTakesIt)
{
    data::Globals globals;
    // The flag is compared with 1, not merely with zero: 2 and 255 are refused and stay in place,
    // while a 1 is taken and reset to 0.
    const std::vector<std::pair<std::uint8_t, bool>> cases{{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& [flag, taken] : cases) {
        globals.CLOSEDATAMESSAGE = flag;
        EXPECT_EQ(takeCloseDataMessage(globals), taken) << int(flag);
        EXPECT_EQ(globals.CLOSEDATAMESSAGE.load(), taken ? 0 : flag) << int(flag);
    }
    // The loop left 255 behind, so the flag is raised again. The first call clears it, which is
    // why the second answers false.
    globals.CLOSEDATAMESSAGE = 1;
    EXPECT_TRUE(takeCloseDataMessage(globals));
    EXPECT_FALSE(takeCloseDataMessage(globals)) << "a second window waits on";
}

TEST(MapService, OnlyAnHttpOrHttpsAddressOfAHostIsAService)
{
    // Accepted is a scheme in upper or lower case, a host, an optional port and an optional
    // closing slash. Refused are a path with a query, a user name, a port that is empty or not all
    // digits, a host that starts with a hyphen, and a blank inside the host.
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://maps.google.com", true},
        {"http://maps.example.test/", true},
        {"HTTPS://Maps.Example.Test:8443", true},
        {"", false},
        {"maps.google.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://maps.example.test", false},
        {"https://", false},
        {"https://maps.example.test/maps?q=", false},
        {"https://user@maps.example.test", false},
        {"https://maps.example.test:", false},
        {"https://maps.example.test:80a", false},
        {"https://-maps.example.test", false},
        {"https://maps example", false},
    };
    for (const auto& [service, valid] : cases)
        EXPECT_EQ(isMapService(service), valid) << service;
}

TEST(MapWebAddress, IsCutTo255CharactersNeverInsideAnEscape)
{
    MapPlace entity;
    // 23 characters come before the name; each "+" takes 3 once encoded.
    entity.name = std::string(200, 'x') + std::string(20, '+');
    // 23 + 200 leaves 32 of the 255 characters. Ten escapes take 30 and give 253; an eleventh
    // would reach 256, so the other ten plus signs are dropped, and the closing bracket with them.
    const std::string address = mapWebAddress("https://a.test", MapRequest::Address, entity, {}, "m");
    EXPECT_EQ(address, "https://a.test/maps?q=(" + std::string(200, 'x') + "%2B%2B%2B%2B%2B%2B%2B%2B%2B%2B");
    EXPECT_LE(address.size(), 255U);

    // 23 + 231 = 254 leaves one character, too few for the three of %2B. Cutting at 255 would
    // leave a lone % at the end.
    entity.name = std::string(231, 'y') + "+";
    const std::string cut = mapWebAddress("https://a.test", MapRequest::Address, entity, {}, "m");
    EXPECT_EQ(cut, "https://a.test/maps?q=(" + std::string(231, 'y')) << "the escape that does not fit is left out";
}

class MapPlaces : public ::testing::Test {
protected:
    data::Session& session() { return company.session(); }

    // Lists the table of each record buffer that the test fills.
    data::testing::TestCompany company{{&data::APVENDOR::def(), &data::APVENDORALIAS::def(), &data::ARCUST::def(),
                                        &data::ARSHIPTO::def(), &data::CMMASTER::def(), &data::JCHEADER::def(),
                                        &data::PREMP::def(), &data::SYSTEMS::def()}};
};

TEST_F(MapPlaces, EachKindReadsItsBuffer)
{
    // Held by reference so that the assignments reach the session's own buffer; a copy would leave
    // mapPlaceOf reading blanks. No record is saved, as the buffer is what it reads.
    auto& vendor = session().rec<data::APVENDOR>();
    vendor.VendorName = "Prairie Ready Mix Concrete";
    vendor.Address = "700 Industrial Dr";
    vendor.City = "Regina";
    vendor.State = "SK";
    vendor.Zip = "S4N 5K5";
    auto& alias = session().rec<data::APVENDORALIAS>();
    alias.VendorName = "Flatland Rebar";
    alias.Address = "12 Steel Rd";
    alias.City = "Moose Jaw";
    // One letter in a field of two: it comes back as "S " with its blank, and the expected value
    // below has to say so.
    alias.State = "S";
    alias.Zip = "S6H";
    auto& customer = session().rec<data::ARCUST>();
    customer.CustomerName = "Wascana Holdings";
    customer.Address = "1 Main St";
    customer.City = "Regina";
    customer.State = "SK";
    customer.Zip = "S4P 3Y2";
    auto& employee = session().rec<data::PREMP>();
    // Set although both employee kinds expect a blank name, which shows that the name is left out
    // rather than missing. JobName serves the same purpose for Job.
    employee.FullName = "Olsen, Dag";
    employee.Address1 = "PO Box 12";
    employee.City = "Balgonie";
    employee.State = "SK";
    employee.Zip = "S0G 0E0";
    // The second address of the same record: Employee reads the first set of fields, EmployeePh
    // this one.
    employee.PhysicalAddress = "44 Prairie Ln";
    employee.PhysicalCity = "Pilot Butte";
    employee.PhysicalState = "SK";
    employee.PhysicalZip = "S0G 3Z0";
    auto& job = session().rec<data::JCHEADER>();
    job.JobName = "Victoria Ave Clinic";
    job.Address = "2701 Victoria Ave";
    job.City = "Regina";
    job.State = "SK";
    job.Zip = "S4T 1K2";
    // One job record serves three kinds, Job, Architect and Bank, so each group of fields has its
    // own values and a mix-up shows.
    job.ArchitectName = "Plains Design";
    job.ArchitectAddress = "9 Scarth St";
    job.ArchitectCity = "Regina";
    job.ArchitectState = "SK";
    job.ArchitectZip = "S4P 2G8";
    job.BankName = "Credit Union";
    job.BankAddress = "1960 Albert St";
    job.BankCity = "Regina";
    job.BankState = "SK";
    job.BankZip = "S4P 2T1";
    auto& shipTo = session().rec<data::ARSHIPTO>();
    shipTo.Name = "Site Trailer";
    shipTo.Address = "Lot 4";
    shipTo.City = "White City";
    shipTo.State = "SK";
    shipTo.Zip = "S4L";
    auto& contact = session().rec<data::CMMASTER>();
    contact.Name = "Ng, Alice";
    contact.Address = "3 Lake Rd";
    contact.City = "Lumsden";
    contact.State = "SK";
    contact.Zip = "S0G 3C0";
    auto& setup = session().rec<data::SYSTEMS>();
    setup.CompanyName = "Darnmoor Builders";
    setup.Address1 = "100 Dewdney Ave";
    setup.City = "Regina";
    setup.STATE = "SK";
    setup.Zip = "S4R 1A1";

    // A kind that is not known gives blank fields, with the state as two blanks for its width.
    // Kinds are matched by case, so "vendor" is unknown although "Vendor" is not.
    const std::vector<std::pair<std::string, MapPlace>> cases{
        {"Vendor", {"Prairie Ready Mix Concrete", "700 Industrial Dr", "Regina", "SK", "S4N 5K5"}},
        {"VendorA", {"Flatland Rebar", "12 Steel Rd", "Moose Jaw", "S ", "S6H"}},
        {"Customer", {"Wascana Holdings", "1 Main St", "Regina", "SK", "S4P 3Y2"}},
        {"Employee", {"", "PO Box 12", "Balgonie", "SK", "S0G 0E0"}},
        {"EmployeePh", {"", "44 Prairie Ln", "Pilot Butte", "SK", "S0G 3Z0"}},
        {"Job", {"", "2701 Victoria Ave", "Regina", "SK", "S4T 1K2"}},
        {"Architect", {"Plains Design", "9 Scarth St", "Regina", "SK", "S4P 2G8"}},
        {"Bank", {"Credit Union", "1960 Albert St", "Regina", "SK", "S4P 2T1"}},
        {"ShipTo", {"Site Trailer", "Lot 4", "White City", "SK", "S4L"}},
        {"Contact", {"Ng, Alice", "3 Lake Rd", "Lumsden", "SK", "S0G 3C0"}},
        {"Company", {"Darnmoor Builders", "100 Dewdney Ave", "Regina", "SK", "S4R 1A1"}},
        {"Equipment", {"", "", "", "  ", ""}},
        {"vendor", {"", "", "", "  ", ""}},
    };
    for (const auto& [kind, expected] : cases) {
        EXPECT_EQ(mapPlaceOf(session(), kind), expected) << kind;
        // Company is the only exception among these kinds; even the unknown ones are offered
        // directions.
        EXPECT_EQ(directionsOffered(kind), kind != "Company") << kind;
    }
}

TEST(PdfOptions, AChosenFileAsksWhetherToViewIt)
{
    struct Case {
        const char* button; // the answer to "View PDF?"; blank: closed without a button
        std::uint8_t answer;
    };
    // Closing the question without a button counts the same as No: the PDF is still made, but not
    // viewed.
    for (const Case& c : {Case{"Yes", 1}, Case{"No", 0}, Case{"", 0}}) {
        data::Globals globals;
        fw::ScriptedDialogPort dialogs;
        ScriptedMessagePort messages;
        // Starts at 1, a PDF having been asked for. A chosen file leaves it so whatever the answer
        // about viewing; only the cancelled dialog below sets it to 0.
        std::atomic<std::uint8_t> pdfRequested = 1;
        dialogs.file("/home/ann/reports/aging.pdf");
        if (*c.button != '\0')
            messages.expect("Do you wish to view the PDF file when it is created?", c.button);
        else
            messages.expectDismiss("Do you wish to view the PDF file when it is created?");

        EXPECT_EQ(PDFOPTIONS(globals, dialogs, messages, pdfRequested, "/data/Aging.pdf"), c.answer) << c.button;
        EXPECT_EQ(globals.PDFFILENAME.str(), "/home/ann/reports/aging.pdf");
        EXPECT_EQ(pdfRequested.load(), 1);
        // Stops before front() is called on what could be an empty list.
        ASSERT_EQ(dialogs.fileRequests().size(), 1U);
        const fw::FileDialogRequest& request = dialogs.fileRequests().front();
        EXPECT_EQ(request.title, "PDF File Name and Location");
        EXPECT_EQ(request.masks, "PDF Files|*.pdf|All Files|*.*");
        EXPECT_EQ(request.start, "/data/Aging.pdf");
        EXPECT_TRUE(request.save);
        EXPECT_FALSE(request.multiple);
        ASSERT_EQ(messages.shown().size(), 1U);
        EXPECT_EQ(messages.shown().front().caption, "View PDF?");
        EXPECT_EQ(messages.shown().front().buttons, "&Yes|&No");
        EXPECT_EQ(messages.shown().front().icon, MessageIcon::Exclamation);
        // The scripted answer must be used up, which proves that the question was really put.
        EXPECT_EQ(messages.remaining(), 0U);
    }
}

TEST(PdfOptions, CancelledAnswersNoPdfAndKeepsTheDefaultName)
{
    data::Globals globals;
    // An older name, so the test can tell the default name being stored from the global being left
    // alone.
    globals.PDFFILENAME = "/elsewhere/old.pdf";
    fw::ScriptedDialogPort dialogs;
    ScriptedMessagePort messages; // no question may be asked
    std::atomic<std::uint8_t> pdfRequested = 1;
    dialogs.cancel();

    EXPECT_EQ(PDFOPTIONS(globals, dialogs, messages, pdfRequested, "/data/Aging.pdf"), 0);
    EXPECT_EQ(pdfRequested.load(), 0);
    EXPECT_EQ(globals.PDFFILENAME.str(), "/data/Aging.pdf");
    EXPECT_TRUE(messages.shown().empty());
}

TEST(PdfOptions, ANameLongerThanTheGlobalHoldsIsAskedForAgain)
{
    data::Globals globals;
    fw::ScriptedDialogPort dialogs;
    ScriptedMessagePort messages;
    std::atomic<std::uint8_t> pdfRequested = 1;
    // One character over and exactly at the limit: 9 + 238 + 4 = 251 and 9 + 237 + 4 = 250.
    const std::string tooLong = "/reports/" + std::string(238, 'a') + ".pdf"; // 251 characters
    const std::string longest = "/reports/" + std::string(237, 'a') + ".pdf"; // 250 characters
    // Answers are given in this order: the first is refused with a message, and the file dialog
    // then opens a second time.
    dialogs.file(tooLong).file(longest);
    messages.expect("The file name is longer than 250 characters:|" + tooLong + "||Please choose a shorter name.", 1)
        .expect("Do you wish to view the PDF file when it is created?", "Yes");

    EXPECT_EQ(PDFOPTIONS(globals, dialogs, messages, pdfRequested, "/data/Aging.pdf"), 1);
    // The name of 250 characters is stored whole, with nothing cut from its extension.
    EXPECT_EQ(globals.PDFFILENAME.str(), longest);
    EXPECT_EQ(dialogs.fileRequests().size(), 2U);
    EXPECT_EQ(messages.remaining(), 0U);
}

} // namespace
} // namespace corlane::cormisc
