/*
 * Gives a window test a complete company, a way to script the window, and substitutes for the
 * procedures the window calls. The constructor fills the globals, the calendar and the setup row
 * and registers the fakes; a test then adds its own rows, queues its messages, passes an action to
 * onWindow() and calls runControl(). The fakes read their answers from clearanceAnswer and
 * listChoice and leave their notes in engineCalls, clearanceCalls and listRequests, so answers go
 * in before the run and notes are read after it. The helpers work on the session's shared record
 * buffers, so a helper that reads a row replaces what that table's buffer held. TearDown() fails a
 * test that leaves scripted steps unused.
 */
#pragma once
// A company for the tests of the posting control window: the fiscal calendar of 2027 (period 1
// the closed startup period, 2 to 13 the months, 14 the year-end closing period), the setup row
// with period 2 current, a fixed today (15 January 2027), and a registry whose POSTINGSOURCE,
// GETPOSTINGCLEARANCE and BROWSEGLFISCAL are fakes that note what they saw.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/control/windows/PostingControl.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// What the posting engine saw when the window started it.
struct EngineCall {
    int postType = 0;
    std::int32_t period = 0;
    Date effectiveDate = 0;
    // This value comes from the globals and previewMode from the module. With the setup row's
    // setting at 0, a posting shows 0 in both and a preview shows 1 in both.
    int previewReports = 0;
    int previewMode = 0;
    int voidOrgFP = 0;
    std::string payMonth;
    std::string periodLabel;       // GLF:Label in the buffer: the row the run takes its label from
    std::optional<int> ownStatus;  // NET:Status of this station's row, when it has one
};

class PostingControlTest : public ::testing::Test {
protected:
    static constexpr const char* OtherUser = "XYZ";

    // The members declared further down are already built when this body runs, so program and
    // registry can be used here. The ASSERT_ checks sit in the void helpers because those macros
    // return from the function, which a constructor does not allow; a failure in a helper ends
    // that helper only.
    PostingControlTest()
    {
        data::Globals& g = globals();
        g.USERID = "ABC";
        g.COMPANYID = "TEST1";
        // The same current period and label are stored in the setup row by addSystems(). Keep the
        // two in step, since tests compare both after a run.
        g.CURRENTFISCALPERIOD = 2;
        g.CURRENTFPLABEL = "JAN27";
        g.SELECTEDFISCALPERIOD = 2;
        g.PREVIEWPOSTINGREPORTS = 1; // what the last run left; Post sets the company's 0
        // 1/15/2027 lies inside period 2, which runs from 1/1 to 1/31, so a test that leaves
        // period and date alone meets no question about a mismatch.
        program.company.context.setToday(makeDate(1, 15, 2027));
        addCalendar();
        addSystems();
        // The fake posts nothing; it takes a snapshot during the call, because some of what it
        // records changes again once the run is over. The station's status, for one, is 2 during
        // an announced run and 0 afterwards.
        registry.add("POSTINGSOURCE", "Posting in Progress", [this](data::Session& session, fw::WindowEnvironment&) {
            engineCalls.push_back(seen(session));
        });
        registry.add("GETPOSTINGCLEARANCE", "Posting Notification In Progress...",
                     [this](data::Session& session, fw::WindowEnvironment&) {
                         ++clearanceCalls;
                         // The answer goes back through this global: 1 lets the posting start and
                         // 0 refuses it.
                         session.globals().PERMISSIONGRANTED = clearanceAnswer;
                     });
        registry.add("BROWSEGLFISCAL", "Fiscal periods", [this](data::Session& session, fw::WindowEnvironment&) {
            // The request has to be noted before the next line resets it, since the tests check
            // that the list was opened for a selection.
            listRequests.push_back(session.thread().GLOBALREQUEST);
            session.thread().GLOBALREQUEST = 0;
            // A cancelled list returns before the period buffer is touched, so the row the window
            // had loaded stays there.
            if (listChoice == 0) {
                session.thread().GLOBALRESPONSE = data::RequestCancelled;
                return;
            }
            // A choice is handed back as the loaded row: listChoice 4 fetches the row labelled
            // MAR27 into the shared buffer. The number must belong to a stored period, or the
            // fetch below fails the test.
            session.rec<data::GLFISCAL>().FiscalPeriod = static_cast<std::uint16_t>(listChoice);
            EXPECT_EQ(session.access<data::GLFISCAL>().tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        });
    }

    // An expected message, window action or dialog answer that was never used counts as a failure,
    // so a test can't pass because a question silently failed to appear.
    void TearDown() override
    {
        EXPECT_EQ(program.messages().remaining(), 0u);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.dialogs.remaining(), 0u);
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }
    ScriptedMessagePort& messages() { return program.messages(); }

    // Runs the whole procedure and returns its response. Messages and the window action must be
    // queued beforehand, because the window has closed by the time this returns.
    int runControl()
    {
        return PostingControl(session(), program.environment, module, registry, [this] { ++beeps; });
    }

    // The script of the window: `action` runs once it has opened.
    void onWindow(std::function<void(fw::WindowBase&)> action) { program.script.on("PostingControl", std::move(action)); }

    // ---- The company ------------------------------------------------------------------------

    void addPeriod(int period, const char* description, const char* label, Date start, Date end, const char* status,
                   int closing = 0)
    {
        data::Table<data::GLFISCAL>& fiscal = session().access<data::GLFISCAL>();
        // The constructor's calendar alone passes here fourteen times, so opening a table that is
        // already open must also give 0.
        ASSERT_EQ(fiscal.tryOpen(), 0);
        // Clearing first keeps fields of the previously handled row out of the new one.
        fiscal.clear();
        data::GLFISCAL::Record& row = fiscal.rec();
        row.FiscalPeriod = static_cast<std::uint16_t>(period);
        row.Description = description;
        row.Label = label;
        row.StartDate = start;
        row.EndDate = end;
        // The tests use "O" for an open period, "C" for a closed one and "L" for a locked one.
        row.Status = status;
        row.ClosingPeriod = static_cast<std::uint8_t>(closing);
        ASSERT_EQ(fiscal.tryInsert(), 0);
    }

    void addCalendar()
    {
        static constexpr const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        // The startup period is a single closed day. It still marks the lower end of the calendar,
        // so 12/31/2026 is inside the calendar although no open period holds it.
        addPeriod(1, "Startup", "START", makeDate(12, 31, 2026), makeDate(12, 31, 2026), "C");
        for (int month = 1; month <= 12; ++month) {
            const std::string name = months[month - 1];
            // Month m is stored as period m + 1: March becomes period 4, "MAR 2027", "MAR27", from
            // 3/1 to 3/31. Day 0 of the following month gives the last day of this one, which for
            // December means month 13, day 0, or 12/31/2027.
            addPeriod(month + 1, (name + " 2027").c_str(), (name + "27").c_str(), makeDate(month, 1, 2027),
                      makeDate(month + 1, 0, 2027), "O");
        }
        // The closing period covers one day that December also covers, so 12/31/2027 belongs to
        // both period 13 and period 14.
        addPeriod(14, "Year End 2027", "YREND", makeDate(12, 31, 2027), makeDate(12, 31, 2027), "O", 1);
    }

    void setPeriodStatus(int period, const char* status)
    {
        data::Table<data::GLFISCAL>& fiscal = session().access<data::GLFISCAL>();
        // Only the key field is set before the fetch, which then loads the full row. The new
        // status must be written after it, or the fetch would overwrite it, and the update then
        // keeps the other fields as stored.
        fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        ASSERT_EQ(fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        fiscal.rec().Status = status;
        ASSERT_EQ(fiscal.tryUpdate(), 0);
    }

    // Leaves a gap in the numbering. The periods on both sides stay, so removing one from the
    // middle does not move the lowest or the highest number.
    void removePeriod(int period)
    {
        data::Table<data::GLFISCAL>& fiscal = session().access<data::GLFISCAL>();
        fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        ASSERT_EQ(fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        ASSERT_EQ(fiscal.tryRemove(), 0);
    }

    void addSystems()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.tryOpen(), 0);
        systems.clear();
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Test Contracting";
        setup.CurrentFiscalPeriod = Decimal(2);
        setup.CurrentFPLabel = "JAN27";
        setup.PreviewPostingReports = 0;
        // With 1 the window asks about a future period when posting; a test that wants silence
        // sets 0 through changeSetup().
        setup.AskFutureFiscalPeriod = 1;
        setup.InvoiceDateCheck = 1; // no check unless a test asks for one
        ASSERT_EQ(systems.tryInsert(), 0);
    }

    // The setup row as it is stored now.
    data::SYSTEMS::Record setup()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        // EXPECT_ is used because a function that returns a value can't contain ASSERT_. The
        // record is returned as a copy, so later reads into the buffer do not alter it.
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        return systems.rec();
    }

    // Reads the row, lets the caller alter it in the buffer and writes it back. The callable must
    // take the record by reference, or its change is lost; call this before runControl() so that
    // the window sees the new settings.
    template <class Change>
    void changeSetup(Change change)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    void tag(std::int32_t id)
    {
        // Each call appends one entry, so tagging 7 and then 12 leaves both batches chosen for the
        // posting.
        globals().TAGQUE.buffer.id = id;
        globals().TAGQUE.add();
    }

    // ---- Payroll batches ----------------------------------------------------------------------

    void addPayrollBatch(std::uint16_t batchId)
    {
        data::Table<data::PRBATCH>& batches = session().access<data::PRBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Description = "Week 2";
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A row of kind "T" (a timesheet), "V" (void of a paycheck by employee and check) or "S"
    // (void of a payroll transaction by its id).
    void addTimesheetRow(std::uint16_t batchId, const char* kind, std::uint32_t employee = 0, const char* checkNo = "",
                         std::uint32_t voidTransId = 0)
    {
        data::Table<data::PRTIMHD>& rows = session().access<data::PRTIMHD>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        // The batch number is text in this table but a number in the batch table, so batch 5 is
        // stored here as "5".
        rows.rec().BatchID = std::to_string(batchId);
        // The field holds the character's code, taken from the first letter of kind; "T" is stored
        // as 84.
        rows.rec().CheckOption = static_cast<std::uint8_t>(kind[0]);
        rows.rec().EmployeeID = employee;
        rows.rec().HandCheckNo = checkNo;
        rows.rec().VoidTransID = voidTransId;
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    void addPaycheck(std::uint32_t transId, std::uint32_t employee, const char* checkNo, int periodPaid, Date checkDate,
                     int periodPosted = 0, Date periodEnd = 0)
    {
        data::Table<data::PRTRANS>& paychecks = session().access<data::PRTRANS>();
        ASSERT_EQ(paychecks.tryOpen(), 0);
        paychecks.clear();
        data::PRTRANS::Record& row = paychecks.rec();
        // The caller chooses the transaction number, so no automatic number is requested as it is
        // for the timesheet rows.
        row.TransID = transId;
        row.EmployeeID = employee;
        row.CHECKNO = checkNo;
        row.FPPaid = static_cast<std::uint16_t>(periodPaid);
        row.CHECKDATE = checkDate;
        row.FPPosted = static_cast<std::uint16_t>(periodPosted);
        row.PERIODENDDATE = periodEnd;
        ASSERT_EQ(paychecks.tryInsert(), 0);
    }

    // A payroll batch of one ordinary timesheet, tagged.
    void tagTimesheetBatch(std::uint16_t batchId = 5)
    {
        // The tag carries only a number, so the batch and its timesheet must be stored as well; a
        // tag without a batch leaves nothing to post.
        addPayrollBatch(batchId);
        addTimesheetRow(batchId, "T", 100);
        tag(batchId);
    }

    // ---- Stations ------------------------------------------------------------------------------

    // A station's row as its program keeps it: signed life today, `signedDaysAgo` days back.
    void addStation(const char* user, std::int32_t station, const char* company = "TEST1", int signedDaysAgo = 0)
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().StationID = station;
        stations.rec().CompanyID = company;
        // One day back from the fixed today gives 1/14/2027, and the station tests expect such a
        // row to be treated as gone. With the default 0 the station counts as alive.
        stations.rec().LastDate = session().context().today() - signedDaysAgo;
        stations.rec().LastTime = session().context().clock();
        ASSERT_EQ(stations.tryInsert(), 0);
    }

    // Gives a copy of the row, or an empty result if the table can't be opened or the user has no
    // row in that company. As a side effect the row stays current in the shared buffer, and a test
    // may remove it right after this call.
    std::optional<data::NETUSER::Record> station(const char* user, const char* company = "TEST1")
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        if (stations.tryOpen() != 0)
            return std::nullopt;
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = company;
        if (stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) != 0)
            return std::nullopt;
        return stations.rec();
    }

    // ---- The window ------------------------------------------------------------------------------

    template <class Widget>
    static Widget* widget(fw::WindowBase& window, std::string_view equate)
    {
        // A missing control, or one of another widget class, is recorded as a failure and comes
        // back as null. Callers use the result directly, so the equate and the class must match
        // the window.
        auto* found = window.control<Widget>(equate);
        EXPECT_NE(found, nullptr) << equate;
        return found;
    }

    // Qt reports a control as visible only while its window is visible too, so ask this inside the
    // window action. A control that doesn't exist gives false, just like a hidden one.
    static bool shown(fw::WindowBase& window, std::string_view equate)
    {
        QWidget* control = window.control(equate);
        return control != nullptr && control->isVisible();
    }

    static bool enabled(fw::WindowBase& window, std::string_view equate)
    {
        // As with shown(), an unknown equate gives false; Qt also reports false for a control
        // inside a disabled parent.
        QWidget* control = window.control(equate);
        return control != nullptr && control->isEnabled();
    }

    // Members are destroyed in reverse order, so the program, which owns the session and the
    // globals, outlives the registry and the notes below it.
    WindowTestProgram program{data::allTables()};
    PostingModule module;
    fw::ProcedureRegistry registry;
    std::vector<EngineCall> engineCalls;
    int clearanceCalls = 0;
    std::uint8_t clearanceAnswer = 1;
    std::vector<int> listRequests;
    int listChoice = 0; // the period BROWSEGLFISCAL chooses; 0 cancels
    int beeps = 0;

private:
    EngineCall seen(data::Session& session)
    {
        const data::Globals& g = session.globals();
        EngineCall call;
        call.postType = g.POSTTYPE;
        call.period = g.SELECTEDFISCALPERIOD;
        call.effectiveDate = module.EFFECTIVEDATE;
        call.previewReports = g.PREVIEWPOSTINGREPORTS;
        call.previewMode = module.PreviewMode;
        call.voidOrgFP = module.VOIDORGFP;
        call.payMonth = module.PAYMONTH.str();
        // The label is read from the buffer without a fetch on purpose: it shows which period row
        // the window left current for the run.
        call.periodLabel = session.rec<data::GLFISCAL>().Label.str();
        // This lookup loads a station row and so replaces the station buffer. ownStatus stays
        // empty when the user has no station row, as in tests that add none.
        if (const std::optional<data::NETUSER::Record> own = station(g.USERID.str().c_str()))
            call.ownStatus = own->Status;
        return call;
    }
};

} // namespace corlane::cormisc::testing
