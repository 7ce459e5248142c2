// The shared windows other libraries open: the please-wait window, started beside its caller and
// closed by its flag; the readability-bar dialog with its colours; and the map display, whose web
// addresses go to the scripted desktop opener (no page is fetched in a test).

#include "cormisc/frame/shareddisplay/windows/DisplayDataMessage.h"
#include "cormisc/frame/shareddisplay/windows/DisplayMap.h"
#include "cormisc/frame/shareddisplay/windows/ReadabilityBars.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/WindowBase.h"
#include "support/EventsUntil.h"
#include "runtime/IniFile.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

using testsupport::runEventsUntil;

// ---- The please-wait window ----------------------------------------------------------------------

TEST(DisplayDataMessage, OpensBesideItsCallerAndClosesOnlyOnItsFlag)
{
    // The empty list sets the program up with no tables; nothing in this test reads one.
    WindowTestProgram program{{}};
    fw::WindowBase* opened = nullptr;
    std::string title;
    std::string text;
    // The action runs when the window opens, which happens later in the event loop and not inside
    // the call below. It copies the title and text out, because the window is gone by the end of
    // the test.
    program.script.on(DisplayDataMessageName, [&](fw::WindowBase& window) {
        opened = &window;
        title = window.window().windowTitle().toStdString();
        text = window.control<QLabel>("?String1")->text().toStdString();
        testing::keepScreenshot(window.window(), "cormisc-displaydatamessage");
    });
    // The flag has to be 0 before the start, since 1 is the value that closes the window.
    program.globals().CLOSEDATAMESSAGE = 0;

    // The call returns at once, so the caller can go on with its work while the wait window shows.
    // Until events run, `opened` is still null.
    DisplayDataMessage(program.session(), program.environment);

    // The call came back with the window open on a session of its own.
    EXPECT_EQ(program.environment.startedCount(), 1U);
    // The caller's own session has no window on it: the started one is counted by startedCount()
    // and does not stack on the caller.
    EXPECT_EQ(program.environment.topWindow(program.session()), nullptr);
    // An assertion and not an expectation, because `opened` is dereferenced below and a null
    // pointer would end the whole test program.
    ASSERT_TRUE(runEventsUntil([&] { return opened != nullptr; }));
    EXPECT_EQ(title, "Please Wait");
    EXPECT_EQ(text, "Retrieving Infomation \nfrom Database ...");
    // A modal window would block the caller's windows while they do the work it is waiting for.
    EXPECT_FALSE(opened->window().isModal());

    // The close box does nothing while the work runs.
    opened->requestClose();
    EXPECT_TRUE(opened->window().isVisible());
    EXPECT_EQ(program.environment.startedCount(), 1U);

    // Setting the flag closes nothing by itself. The window notices it while events run, so the
    // test keeps the loop going until the count of started windows drops from 1 to 0.
    program.globals().CLOSEDATAMESSAGE = 1; // the work is done
    ASSERT_TRUE(runEventsUntil([&] { return program.environment.startedCount() == 0; }));
    // The window puts the flag back to 0 as it closes, which leaves it ready for the next start.
    EXPECT_EQ(program.globals().CLOSEDATAMESSAGE.load(), 0);
    // DisplayDataMessage returned long ago, so an error raised in the started window could not
    // come out of that call; it is asked for here instead.
    EXPECT_FALSE(program.environment.takeStartedFailure());
    EXPECT_EQ(program.script.remaining(), 0U);
}

TEST(DisplayDataMessage, ClosesWithTheProgram)
{
    // Held by pointer so that the test can end the program while the window is still open. The
    // vector type is spelled out because make_unique cannot deduce it from empty braces.
    auto program = std::make_unique<WindowTestProgram>(std::vector<const data::TableDef*>{});
    // A QPointer turns null when its dialog is destroyed, so it can still be read after the
    // program has gone.
    QPointer<QDialog> frame;
    program->script.on(DisplayDataMessageName, [&](fw::WindowBase& window) { frame = &window.window(); });
    // The flag stays 0 to the end, so the closing seen below comes from the program ending and not
    // from the flag.
    program->globals().CLOSEDATAMESSAGE = 0;
    DisplayDataMessage(program->session(), program->environment);
    // Without this wait the pointer would still be null from the start, and the last check would
    // pass with no window ever opened.
    ASSERT_TRUE(runEventsUntil([&] { return !frame.isNull(); }));

    program.reset(); // the environment closes the window, then its session ends before the company

    EXPECT_TRUE(frame.isNull());
}

// ---- The readability bars ------------------------------------------------------------------------

class ReadabilityBarsTest : public ::testing::Test {
protected:
    // A window action or dialog answer left over means that a window or dialog a test counted on
    // did not open.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.dialogs.remaining(), 0U);
    }

    // Runs the dialog on `incoming`; answers DECIMALVARIABLE afterwards.
    std::int64_t run(std::int64_t incoming, const fw::WindowScript::Action& action)
    {
        // DECIMALVARIABLE carries the colour both ways: the dialog opens on the value found here
        // and leaves its answer in the same place.
        program.globals().DECIMALVARIABLE = Decimal(incoming);
        // The action must be in the script before the call, because ReadabilityBars runs its
        // window to the end before it returns. The answer can therefore be read on the next line.
        program.script.on(ReadabilityBarsName, action);
        ReadabilityBars(program.session(), program.environment);
        return program.globals().DECIMALVARIABLE.value().toInt();
    }

    // Joins the texts of the radios that are checked. With one checked it gives \"Gray\"; two
    // would give something like \"GrayGreen\" and none a blank, so either fault in the group fails
    // the comparison.
    static std::string selected(fw::WindowBase& window)
    {
        std::string names;
        for (int radio = 1; radio <= 6; ++radio)
            if (window.control<QRadioButton>("?BARCOLOR:RADIO" + std::to_string(radio))->isChecked())
                names += window.control<QRadioButton>("?BARCOLOR:RADIO" + std::to_string(radio))->text().toStdString();
        return names;
    }

    // The colour is read from the frame's palette, under the role a widget paints its background
    // with, so no pixels are compared.
    static QColor swatch(fw::WindowBase& window, const char* bar)
    {
        return window.control<QFrame>(bar)->palette().color(QPalette::Window);
    }

    WindowTestProgram program{{}};
};

// Takes each kind of incoming value through the dialog without touching a choice. What came in
// must come out unchanged, including -1 for None and 0 for Other.
TEST_F(ReadabilityBarsTest, OpensOnTheIncomingColourAndOkReturnsIt)
{
    struct Case {
        std::int64_t incoming;
        const char* selected;
        QColor other;
    };
    // A colour is one number with red in the lowest byte, then green, then blue. Green is
    // 14155735, or 0xD7FFD7, which is 215, 255, 215; 0x0000FF is pure red, as the last row shows.
    // A number that matches none of the four fixed colours selects Other and fills its swatch; for
    // the fixed ones and None that swatch stays white.
    const std::vector<Case> cases{
        {-1, "None", Qt::white},
        {15790320, "Gray", Qt::white},
        {14155735, "Green", Qt::white},
        {16777183, "Blue", Qt::white},
        {14811135, "Yellow", Qt::white},
        {0, "Other", Qt::black}, // a limit that never had a colour
        {0x0000FF, "Other", QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        std::string shown;
        QColor other;
        // The controls can be read while the window is open, so the action copies what it sees
        // into variables that outlive it and then presses OK.
        const std::int64_t answer = run(c.incoming, [&](fw::WindowBase& window) {
            shown = selected(window);
            other = swatch(window, "?OTHERBAR");
            EXPECT_TRUE(window.press("?OK"));
        });
        EXPECT_EQ(shown, c.selected) << c.incoming;
        EXPECT_EQ(other, c.other) << c.incoming;
        EXPECT_EQ(answer, c.incoming);
        // OK reports RequestCompleted even when nothing was changed. Callers can tell it from the
        // close box, which reports RequestCancelled.
        EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    }
}

TEST_F(ReadabilityBarsTest, ShowsItsFourColoursAndTheirNames)
{
    // Opened on Green, yet the four fixed swatches show their own colours whatever value came in.
    run(14155735, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), QStringLiteral("Report Readability Bars"));
        EXPECT_EQ(window.control<QLabel>("?PROMPT1")->text(), QStringLiteral("Select a color for report readability bars."));
        EXPECT_EQ(swatch(window, "?GRAYBAR"), QColor(240, 240, 240));
        EXPECT_EQ(swatch(window, "?GREENBAR"), QColor(215, 255, 215));
        EXPECT_EQ(swatch(window, "?BLUEBAR"), QColor(223, 255, 255));
        EXPECT_EQ(swatch(window, "?YELLOWBAR"), QColor(255, 255, 225));
        EXPECT_EQ(window.control<QPushButton>("?DEFINEOTHER")->text(), QStringLiteral("Define"));
        // Asking for a control the window lacks gives null. There is no Cancel button; leaving
        // without an answer is done with the close box, tested further down.
        EXPECT_EQ(window.control("?Cancel"), nullptr);
        testing::keepScreenshot(window.window(), "cormisc-readabilitybars");
        EXPECT_TRUE(window.press("?OK"));
    });
}

TEST_F(ReadabilityBarsTest, ChoicesAfterOpening)
{
    struct Case {
        const char* what;
        std::int64_t incoming;
        // Acts on the open window; OK is pressed after it returns.
        std::function<void(fw::WindowBase&)> choose;
        std::int64_t answer;
    };
    // Makes an action that clicks one radio. The number is captured by value because pick has
    // returned by the time the action runs.
    const auto pick = [](int radio) {
        return [radio](fw::WindowBase& window) {
            window.control<QRadioButton>("?BARCOLOR:RADIO" + std::to_string(radio))->click();
        };
    };
    // In the first two rows Other is chosen with no colour defined and answers 0: the incoming
    // 15790320 or -1 is not carried over into it. The later rows mix defining a colour with
    // choosing one.
    const std::vector<Case> cases{
        {"Other before any colour was defined, opened on Gray", 15790320, pick(6), 0},
        {"Other before any colour was defined, opened on None", -1, pick(6), 0},
        {"None", 14811135, pick(1), -1},
        {"Yellow", 0, pick(5), 14811135},
        {"a colour defined, then Blue", 15790320,
         [&](fw::WindowBase& window) {
             // The answer has to be queued before the press, because ?DEFINEOTHER opens the colour
             // dialog during the press.
             program.dialogs.colour(0x00FF00);
             EXPECT_TRUE(window.press("?DEFINEOTHER"));
             // Defining a colour changes the Other swatch and nothing else. The radio has to be
             // clicked before the new colour becomes the answer.
             EXPECT_EQ(selected(window), "Gray") << "defining keeps the selection";
             EXPECT_EQ(swatch(window, "?OTHERBAR"), QColor(0, 255, 0));
             // Blue is chosen last, so the answer is 16777183 and the defined green is dropped.
             window.control<QRadioButton>("?BARCOLOR:RADIO4")->click();
         },
         16777183},
        {"a colour defined, then Other", -1,
         [&](fw::WindowBase& window) {
             // The same steps, ending on Other: the number picked in the colour dialog comes back
             // as it was, 0x123456.
             program.dialogs.colour(0x123456);
             EXPECT_TRUE(window.press("?DEFINEOTHER"));
             window.control<QRadioButton>("?BARCOLOR:RADIO6")->click();
         },
         0x123456},
        {"the colour dialog cancelled", 4242,
         [&](fw::WindowBase& window) {
             // 4242 is none of the fixed colours, so the dialog opens on Other. Cancelling the
             // colour dialog must leave that value in place and not reset it to 0.
             program.dialogs.cancel();
             EXPECT_TRUE(window.press("?DEFINEOTHER"));
         },
         4242},
    };
    for (const Case& c : cases) {
        const std::int64_t answer = run(c.incoming, [&](fw::WindowBase& window) {
            c.choose(window);
            EXPECT_TRUE(window.press("?OK"));
        });
        EXPECT_EQ(answer, c.answer) << c.what;
    }
    // Three of the seven cases press Define. The list gathers titles over the whole loop, because
    // the cases share one program.
    EXPECT_EQ(program.dialogs.titles(), (std::vector<std::string>(3, "Select a Color")));
}

TEST_F(ReadabilityBarsTest, F10PressesOkAndTheCloseBoxKeepsTheIncomingValue)
{
    // No OK press is scripted here: the key has to both accept the click on Green and close the
    // window, or the run would not come back with 14155735.
    const std::int64_t byKey = run(15790320, [&](fw::WindowBase& window) {
        window.control<QRadioButton>("?BARCOLOR:RADIO3")->click();
        window.pressKey(Qt::Key_F10);
    });
    EXPECT_EQ(byKey, 14155735);

    // The same click, then the close box. The choice is thrown away and the global still holds
    // Gray, 15790320.
    const std::int64_t closed = run(15790320, [&](fw::WindowBase& window) {
        window.control<QRadioButton>("?BARCOLOR:RADIO3")->click();
        window.requestClose();
    });
    EXPECT_EQ(closed, 15790320);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// ---- The map display ----------------------------------------------------------------------------

constexpr const char* TestService = "https://maps.example.test";

// Gives each test a company row and a map service setting, then runs the display against a
// scripted desktop. The address to map comes from the session's record buffers and from JOBFIELD,
// which says whose address it is.
class DisplayMapTest : public ::testing::Test {
protected:
    DisplayMapTest()
    {
        // The display finds CNSetup.ini through INIPATH. It must name the same folder that
        // cnSetup() uses, or the settings written here would not reach the window.
        program.globals().INIPATH = program.company.folders().furniture.string();
        setting("Map Host", TestService);
        auto& setup = program.session().access<data::SYSTEMS>();
        EXPECT_EQ(setup.tryOpen(), 0);
        setup.clear();
        // The \"&\" and \"#\" are there on purpose: in a web address the first would start a new
        // parameter and the second would end the query.
        setup.rec().CompanyName = "Smith & Sons #1";
        setup.rec().Address1 = "100 Dewdney Ave";
        setup.rec().City = "Regina";
        setup.rec().STATE = "SK";
        setup.rec().Zip = "S4R 1A1";
        EXPECT_EQ(setup.insert(), 0);
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Builds a new object on each call, so a test that looks after the window has closed reads
    // what the window wrote.
    IniFile cnSetup() { return IniFile(program.company.folders().furniture / "CNSetup.ini"); }
    // A failed ASSERT leaves this helper and not the test that called it; the test is still marked
    // as failed. Being a separate void function also lets the constructor use it, where ASSERT
    // itself would not compile.
    void setting(const char* key, const char* value) { ASSERT_TRUE(cnSetup().set("Darnmoor Corlane", key, value)); }

    // Fills the customer record in the session's buffer without inserting a row, as if a customer
    // screen were already standing on it.
    void customer(const char* name, const char* address, const char* city, const char* state, const char* zip)
    {
        auto& buffer = program.session().rec<data::ARCUST>();
        buffer.CustomerName = name;
        buffer.Address = address;
        buffer.City = city;
        buffer.State = state;
        buffer.Zip = zip;
        // Picks the customer's record as the address to show. With \"Company\" the display uses
        // the SYSTEMS row instead.
        program.globals().JOBFIELD = "Customer";
    }

    // Runs the map display, pressing `button`; answers what went to the desktop.
    std::vector<std::string> press(const char* button)
    {
        // Cleared first, so the answer holds what this press sent and nothing from an earlier one.
        program.desktop.opened.clear();
        // No Cancel is needed after the press: once an address has gone to the desktop the window
        // closes and DisplayMap returns. After a refusal it stays open, as the last test shows.
        program.script.on(DisplayMapName, [button](fw::WindowBase& window) { EXPECT_TRUE(window.press(button)); });
        DisplayMap(program.session(), program.environment);
        return program.desktop.opened;
    }

    WindowTestProgram program{{&data::APVENDOR::def(), &data::APVENDORALIAS::def(), &data::ARCUST::def(),
                               &data::ARSHIPTO::def(), &data::CMMASTER::def(), &data::JCHEADER::def(),
                               &data::PREMP::def(), &data::SYSTEMS::def()}};
};

TEST_F(DisplayMapTest, OffersTheMapKindsAndItsButtons)
{
    customer("Wascana Holdings", "1 Main St", "Regina", "SK", "S4P 3Y2");
    program.script.on(DisplayMapName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), QStringLiteral("Select a Map Option"));
        EXPECT_EQ(window.control<QRadioButton>("?LOC:MAPTYPE:Radio1")->text(), QStringLiteral("Street Map"));
        EXPECT_EQ(window.control<QRadioButton>("?LOC:MAPTYPE:Radio2")->text(), QStringLiteral("Satellite View"));
        // CNSetup.ini has no \"Map Type\" yet, so the window falls back to the street map.
        EXPECT_TRUE(window.control<QRadioButton>("?LOC:MAPTYPE:Radio1")->isChecked());
        EXPECT_EQ(window.control<QPushButton>("?MapAddress")->text(), QStringLiteral("&Map Address"));
        EXPECT_EQ(window.control<QPushButton>("?Directions")->text(),
                  QStringLiteral("&Directions from Company to Address"));
        EXPECT_TRUE(window.control<QPushButton>("?Directions")->isEnabled());
        testing::keepScreenshot(window.window(), "cormisc-displaymap");
        EXPECT_TRUE(window.press("?Cancel"));
    });
    DisplayMap(program.session(), program.environment);
    EXPECT_TRUE(program.desktop.opened.empty());
    // \"m\" stands for the street map and \"k\" for the satellite view, both in this setting and
    // in the address's t parameter.
    EXPECT_EQ(cnSetup().get("Darnmoor Corlane", "Map Type"), "m") << "written back whenever the window closes";
}

// The last parameter must stay the window's own t=m, whatever marks the name and address contain.
TEST_F(DisplayMapTest, AddressTextCannotChangeTheQuery)
{
    struct Case {
        const char* name;
        const char* address;
        const char* city;
        const char* state;
        const char* zip;
        const char* query;
    };
    // Fields are joined with %20, while blanks inside them stay as they are. In the name and the
    // street \"&\" and \"#\" are dropped, so \"A&B #2\" becomes \"AB 2\"; in the zip they are
    // encoded, so \"S4P&t=k#x\" becomes \"S4P%26t%3Dk%23x\". A blank name takes its brackets and
    // joiner with it, but a blank state keeps its place as two spaces.
    const std::vector<Case> cases{
        {"A&B #2", "1 Main St", "Regina", "SK", "S4P 3Y2", "?q=(AB 2)%201 Main St%20Regina%20SK%20S4P 3Y2&t=m"},
        {"", "1 Main St", "Regina", "", "S4P", "?q=1 Main St%20Regina%20  %20S4P&t=m"},
        {"Smith+Sons 100%", "5=5 Rd;x", "Moose Jaw", "SK", "S6H",
         "?q=(Smith%2BSons 100%25)%205%3D5 Rd%3Bx%20Moose Jaw%20SK%20S6H&t=m"},
        {"Acme", "1 Main St&t=k", "Regina", "SK", "S4P", "?q=(Acme)%201 Main Stt%3Dk%20Regina%20SK%20S4P&t=m"},
        {"Acme", "1 Main St", "Regina", "SK", "S4P&t=k#x", "?q=(Acme)%201 Main St%20Regina%20SK%20S4P%26t%3Dk%23x&t=m"},
        {"Acme \"<b>\"", "C/O Unit 2?", "Regina", "SK", "S4P",
         "?q=(Acme %22%3Cb%3E%22)%20C/O Unit 2?%20Regina%20SK%20S4P&t=m"},
        {"Line\nBreak", "1\tMain", "Regina", "SK", "S4P", "?q=(Line%0ABreak)%201%09Main%20Regina%20SK%20S4P&t=m"},
    };
    for (const Case& c : cases) {
        customer(c.name, c.address, c.city, c.state, c.zip);
        // Comparing the whole list also checks that one press opens exactly one address.
        EXPECT_EQ(press("?MapAddress"), (std::vector<std::string>{std::string(TestService) + "/maps" + c.query}))
            << c.name << " / " << c.address;
    }
}

TEST_F(DisplayMapTest, DirectionsStartAtTheCompanyWithItsMarksEncoded)
{
    customer("Wascana Holdings", "1 Main St", "Regina", "SK", "S4P 3Y2");
    // Written before the window opens, so it starts on the satellite view and the address ends in
    // t=k with no radio clicked.
    setting("Map Type", "k");
    // saddr is the company and daddr the customer. Here the marks are encoded and not dropped:
    // \"Smith & Sons #1\" becomes \"Smith %26 Sons %231\", whereas the plain map search turns the
    // same name into \"Smith  Sons 1\".
    EXPECT_EQ(press("?Directions"),
              (std::vector<std::string>{std::string(TestService) +
                                        "/maps?saddr=(Smith %26 Sons %231)%20100 Dewdney Ave%20Regina%20SK%20S4R 1A1"
                                        "&daddr=(Wascana Holdings)%201 Main St%20Regina%20SK%20S4P 3Y2&t=k"}));
}

TEST_F(DisplayMapTest, TheCompanyIsNotOfferedTheRouteToItself)
{
    program.globals().JOBFIELD = "Company";
    // Starts as true, so the false checked below can come only from the action having run.
    bool directions = true;
    program.script.on(DisplayMapName, [&](fw::WindowBase& window) {
        directions = window.control<QPushButton>("?Directions")->isEnabled();
        // Pressing a disabled button answers false and leaves the window open, so the next press
        // still works.
        EXPECT_FALSE(window.press("?Directions"));
        EXPECT_TRUE(window.press("?MapAddress"));
    });
    DisplayMap(program.session(), program.environment);
    EXPECT_FALSE(directions);
    // Dropping the \"&\" leaves the blanks on both sides of it, hence the two spaces between Smith
    // and Sons.
    EXPECT_EQ(program.desktop.opened,
              (std::vector<std::string>{std::string(TestService) +
                                        "/maps?q=(Smith  Sons 1)%20100 Dewdney Ave%20Regina%20SK%20S4R 1A1&t=m"}));
}

TEST_F(DisplayMapTest, TheChosenMapKindIsKept)
{
    customer("Acme", "1 Main St", "Regina", "SK", "S4P");
    program.script.on(DisplayMapName, [](fw::WindowBase& window) {
        // The choice is saved although the window is then cancelled: Cancel gives up the map, not
        // the setting.
        window.control<QRadioButton>("?LOC:MAPTYPE:Radio2")->click();
        EXPECT_TRUE(window.press("?Cancel"));
    });
    DisplayMap(program.session(), program.environment);
    EXPECT_TRUE(program.desktop.opened.empty());
    EXPECT_EQ(cnSetup().get("Darnmoor Corlane", "Map Type"), "k");

    // The second window has to read \"k\" back from the file. No radio is clicked this time, so
    // both the checked button and t=k come from the saved value.
    bool satellite = false;
    program.script.on(DisplayMapName, [&](fw::WindowBase& window) {
        satellite = window.control<QRadioButton>("?LOC:MAPTYPE:Radio2")->isChecked();
        EXPECT_TRUE(window.press("?MapAddress"));
    });
    DisplayMap(program.session(), program.environment);
    EXPECT_TRUE(satellite);
    EXPECT_EQ(program.desktop.opened,
              (std::vector<std::string>{std::string(TestService) + "/maps?q=(Acme)%201 Main St%20Regina%20SK%20S4P&t=k"}));
}

TEST_F(DisplayMapTest, OnlyAnHttpOrHttpsServiceIsOpened)
{
    customer("Acme", "1 Main St", "Regina", "SK", "S4P");
    // The services cover other schemes, a name with no scheme, and an https address that already
    // has a query. That one is refused too, since the display adds its own path and query behind
    // the service.
    for (const char* service : {"javascript:alert(1)", "file:///etc/passwd", "ftp://maps.example.test",
                                "https://maps.example.test/maps?q=x&", "maps.example.test"}) {
        setting("Map Host", service);
        // Queued before the window opens, because the refusal is shown during the press of
        // ?MapAddress.
        program.messages().expect("is not a web address.", 1);
        program.script.on(DisplayMapName, [](fw::WindowBase& window) {
            // The press itself counts as done even though the service is refused. The window then
            // needs Cancel to close, or DisplayMap would not return.
            EXPECT_TRUE(window.press("?MapAddress"));
            EXPECT_TRUE(window.window().isVisible()) << "the window stays open";
            EXPECT_TRUE(window.press("?Cancel"));
        });
        DisplayMap(program.session(), program.environment);
        EXPECT_TRUE(program.desktop.opened.empty()) << service;
    }
    // The last message belongs to the last service in the list, the one with no scheme.
    const Message& refusal = program.messages().shown().back();
    EXPECT_EQ(refusal.text, "The map service \"maps.example.test\" is not a web address.|"
                            "Set \"Map Host\" in CNSetup.ini to an http or https address.");
    EXPECT_EQ(refusal.caption, "Map");

    // Plain http is accepted, and the slash at the end of the setting is not doubled in front of
    // \"maps\".
    setting("Map Host", "http://maps.example.test/");
    EXPECT_EQ(press("?MapAddress"),
              (std::vector<std::string>{"http://maps.example.test/maps?q=(Acme)%201 Main St%20Regina%20SK%20S4P&t=m"}));
}

} // namespace
} // namespace corlane::cormisc
