// The pickers of the wizard's invoice forms: a vendor or customer that matches none is chosen in
// its picker (left without a choice, the focus stays on it); a job id that names no job is
// searched by id, then by name, among the jobs, one picked from the job search list when several
// match, and one still unknown is chosen in the job picker or kept as typed; an unknown cost code
// or equipment unit of an AP line is chosen in its picker or kept as typed.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/utilities/moves/windows/SelectJobByName.h"
#include "cormisc/wizard/BudgetLineRules.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Seeds a vendor, a customer, three jobs, a budget line, an account and an equipment unit, then
// hands the forms a registry of scripted pickers. A case puts its answers in choices, scripts what
// happens inside the form and opens it; a record picker takes its answer from choices and leaves a
// note in called, which the case compares at the end. Answers and handlers therefore have to be in
// place before the form opens.
class WizardInvoicePickersTest : public ::testing::Test {
protected:
    WizardInvoicePickersTest()
    {
        program.company.context.setToday(makeDate(12, 15, 2025));
        program.globals().ACCNUMLEN = {4, 0, 0};
        program.globals().JOBIDLEN = 6;
        program.globals().COSTCODELEN = 5;
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) { setup.CompanyName = "Startup Builders"; });
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 12;
            vendor.VendorName = "Acme Lumber";
        });
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 7;
            customer.CustomerName = "Lakeview Clinic";
        });
        int record = 0;
        // The three jobs suit the searches: two ids begin with 12, two names hold "Main" and one
        // holds "pier". RecordID counts up from 1 in list order, so 120000 must stay first for the
        // budget line below, whose PrimaryRecordID is 1.
        for (const auto& [id, name] : {std::pair{"120000", "Main Street Clinic"}, std::pair{"121000", "Main Street Annex"},
                                       std::pair{"300000", "Harbor Pier"}})
            add<data::JCHEADER>([&, id = id, name = name](data::JCHEADER::Record& job) {
                job.RecordID = static_cast<std::uint32_t>(++record);
                job.JobID = id;
                job.JobName = name;
                job.Active = 1;
            });
        add<data::JCCOST>([](data::JCCOST::Record& line) {
            line.PrimaryRecordID = 1;
            line.JobID = "120000";
            line.CostCode = "01100";
            line.CostType = "M";
            line.EntryMask = "01100M";
            line.Description = "Lumber";
            // Built from the same job, code and type as the fields above, so a change to one of
            // those has to be made here too.
            line.RecordID = budgetLineKey("120000", "01100", "M", "");
        });
        add<data::GLMASTER>([](data::GLMASTER::Record& account) {
            account.AccountNumber = "5100";
            account.Description = "Materials Expense";
        });
        add<data::EQHEADER>([](data::EQHEADER::Record& unit) {
            unit.EQUIPMENTID = "EX-220";
            unit.DESCRIPTION = "Excavator 220";
        });
        // The callbacks hold this but read choices only when a picker is called, so a test can
        // still set its answers after construction.
        registerPickers();
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // The job search list is the registered one; the record pickers answer
    // what the case sets in `choices` (an empty choice: the picker is left without one) and note
    // each call with the request and the value handed over.
    void registerPickers()
    {
        registerSelectJobByName(pickers);
        // Queues the jobs in job id order without looking at the typed text; narrowing them to the
        // matches is left to the code that reads JOBSEARCHQ. A job is written to the queue's
        // buffer first and add() then appends it, until tryNext gives a nonzero result.
        pickers.add("FILLJOBSEARCHQ", "Job Search List", [](data::Session& session, fw::WindowEnvironment&) {
            data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
            ASSERT_EQ(jobs.setFirst(data::JCHEADER::KeyJobID), 0);
            while (jobs.tryNext() == 0) {
                session.globals().JOBSEARCHQ.buffer.jobId = jobs.rec().JobID.str();
                session.globals().JOBSEARCHQ.buffer.jobName = jobs.rec().JobName.str();
                session.globals().JOBSEARCHQ.add();
            }
        });
        // Builds a record picker out of two functions: handed reads what the form left for it, and
        // take writes the choice into the record buffer, where the form finds it. Both are copied
        // into the registered callback, because these parameters are gone by the time a form calls
        // it.
        const auto picker = [this](const char* name, std::function<std::string(data::Session&)> handed,
                                   std::function<void(data::Session&, const std::string&)> take) {
            pickers.add(name, name, [this, name, handed, take](data::Session& session, fw::WindowEnvironment&) {
                // Noted before the answer is looked up and before take overwrites the buffer, so a
                // picker left without a choice is noted too, with the value the form passed in. A
                // call of BROWSEJCHEADER with GLOBALREQUEST 4 and job 990000 gives "BROWSEJCHEADER
                // 4 990000"; with a blank value the note ends in a space.
                called.push_back(std::string(name) + " " + std::to_string(session.thread().GLOBALREQUEST) + " " +
                                 clip(handed(session)));
                // The index operator adds an empty string for a name the test has not set, so such
                // a picker acts as one left without a choice.
                const std::string choice = choices[name];
                if (choice.empty()) {
                    session.thread().GLOBALRESPONSE = data::RequestCancelled;
                    return;
                }
                take(session, choice);
                session.thread().GLOBALRESPONSE = data::RequestCompleted;
            });
        };
        // No value is handed over, so the note ends after the request. std::stoi throws on text
        // that does not start with a number, so choices for this picker and the customer one must
        // be numeric.
        picker(
            "BROWSEAPVENDOR", [](data::Session&) { return std::string(); },
            [](data::Session& session, const std::string& id) { session.rec<data::APVENDOR>().VendorID = std::stoi(id); });
        picker(
            "BROWSEARCUST", [](data::Session&) { return std::string(); },
            [](data::Session& session, const std::string& id) {
                session.rec<data::ARCUST>().CUSTOMERID = static_cast<std::uint32_t>(std::stoi(id));
            });
        picker(
            "BROWSEJCHEADER", [](data::Session& session) { return session.rec<data::JCHEADER>().JobID.str(); },
            [](data::Session& session, const std::string& id) { session.rec<data::JCHEADER>().JobID = id; });
        // JOBFIELD is noted beside the code because a code is looked up within one job:
        // "120000/02200M" shows that the form passed both.
        picker(
            "BROWSEJCCOST",
            [](data::Session& session) {
                return session.globals().JOBFIELD.str() + "/" + session.rec<data::JCCOST>().EntryMask.str();
            },
            [](data::Session& session, const std::string& code) { session.rec<data::JCCOST>().EntryMask = code; });
        picker(
            "BROWSEGLMASTER", [](data::Session& session) { return session.rec<data::GLMASTER>().AccountNumber.str(); },
            [](data::Session& session, const std::string& number) { session.rec<data::GLMASTER>().AccountNumber = number; });
        picker(
            "BROWSEEQHEADER", [](data::Session& session) { return session.rec<data::EQHEADER>().EQUIPMENTID.str(); },
            [](data::Session& session, const std::string& id) { session.rec<data::EQHEADER>().EQUIPMENTID = id; });
    }

    // setText alone does not emit editingFinished, the signal Qt sends when a user leaves the
    // field or presses Enter, so it is emitted by hand to make the form handle the entry. The
    // equate must name a line edit.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        emit entry->editingFinished();
    }

    // Tries the control as a line edit, then as a combo box, and otherwise takes it for a label,
    // so the equate must name one of these. Trimming lets expected values be written without
    // padding.
    static std::string text(fw::WindowBase& form, const char* equate)
    {
        if (auto* entry = form.control<QLineEdit>(equate))
            return entry->text().trimmed().toStdString();
        if (auto* names = form.control<QComboBox>(equate))
            return names->currentText().trimmed().toStdString();
        return form.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    // The batch number is set after the clear, which would wipe it. The call returns once the
    // scripted handler has closed the form, so the checks that follow see the finished run.
    void insertAPInvoice()
    {
        program.session().access<data::APINVB>().clear();
        program.session().rec<data::APINVB>().BatchNo = "99";
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertAPInvB(program.session(), program.environment, &pickers);
    }

    void insertARInvoice()
    {
        program.session().access<data::ARINVB>().clear();
        program.session().rec<data::ARINVB>().BatchNo = "99";
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertARInvB(program.session(), program.environment, &pickers);
    }

    // Has to be declared before program, which is built from it.
    std::vector<const data::TableDef*> tables{
        &data::APDETB::def(), &data::APINVB::def(),   &data::APVENDOR::def(), &data::ARCUST::def(),
        &data::ARDETB::def(), &data::ARINVB::def(),   &data::EQCOST::def(),   &data::EQHEADER::def(),
        &data::GLMASTER::def(), &data::JCCOST::def(), &data::JCHEADER::def(), &data::SYSTEMS::def()};
    WindowTestProgram program{tables};
    fw::ProcedureRegistry pickers;
    std::map<std::string, std::string> choices;
    // Kept in call order, so comparing the whole vector also catches an extra, missing or
    // misplaced call.
    std::vector<std::string> called;
};

// The lookup buttons beside the entries, and F2 in an entry, open the picker at once.
TEST_F(WizardInvoicePickersTest, TheLookupButtonsAndF2OpenThePickersAtOnce)
{
    choices["BROWSEAPVENDOR"] = "12";
    choices["BROWSEJCHEADER"] = "300000";
    program.script.on("InsertAPInvB", [](fw::WindowBase& form) {
        form.press("?CALLLOOKUP");
        EXPECT_EQ(text(form, "?ENTEREDVENDOR"), "12");
        EXPECT_EQ(text(form, "?APV:VendorName"), "Acme Lumber");
        // The key goes to the control that has the focus, so the entry is selected first.
        form.select("?APIB:JobID");
        form.pressKey(Qt::Key_F2);
        EXPECT_EQ(text(form, "?APIB:JobID"), "300000");
        form.press("?Cancel");
    });
    insertAPInvoice();
    // Both notes end in a space: the vendor picker notes no value, and the job entry was still
    // blank when F2 was pressed.
    EXPECT_EQ(called, (std::vector<std::string>{"BROWSEAPVENDOR 4 ", "BROWSEJCHEADER 4 "}));
}

TEST_F(WizardInvoicePickersTest, TheShipToLookupButtonsFillTheAddressFromTheChoice)
{
    choices["BROWSEARCUST"] = "7";
    choices["BROWSEAPVENDOR"] = "12";
    program.script.on("InsertARInvB", [](fw::WindowBase& form) {
        form.press("?CALLLOOKUP");
        EXPECT_EQ(text(form, "?ENTEREDCUSTOMER"), "7");
        std::string error;
        EXPECT_TRUE(fw::selectTab(form, "Ship To", error)) << error;
        auto* kinds = form.control<QComboBox>("?ARIB:ShipToType");
        kinds->setCurrentText(QStringLiteral("Vendor"));
        // setCurrentText changes the box without emitting activated, which Qt keeps for a choice
        // made by the user, so the signal is sent by hand to make the form react to the new kind.
        emit kinds->activated(kinds->currentIndex());
        // isVisibleTo asks whether the button would show within the form's window. A widget on an
        // unselected tab page would not, hence the tab switch above.
        EXPECT_TRUE(form.control("?CALLLOOKUP:4")->isVisibleTo(&form.window()));
        EXPECT_FALSE(form.control("?CALLLOOKUP:5")->isVisibleTo(&form.window()));
        form.press("?CALLLOOKUP:4");
        EXPECT_EQ(text(form, "?ARIB:ShipToVendor"), "12");
        EXPECT_EQ(text(form, "?ARIB:ShipToName"), "Acme Lumber");
        // The customer chosen first must survive the vendor's choice, which belongs to the ship-to
        // fields alone.
        EXPECT_EQ(text(form, "?ARC:CustomerName"), "Lakeview Clinic");
        testing::keepScreenshot(form.window(), "InsertARInvB-Lookups");
        form.press("?Cancel");
    });
    insertARInvoice();
    EXPECT_EQ(called, (std::vector<std::string>{"BROWSEARCUST 4 ", "BROWSEAPVENDOR 4 "}));
}

// Shared by the vendor and customer tests. When entered is "", they check that the focus is still
// on the entry instead of comparing its text.
struct CounterpartyCase {
    const char* typed;
    const char* chosen;  // what the picker answers; "" leaves it without a choice
    const char* entered; // the entry afterwards ("" when no one was taken)
    bool pickerCalled;
};

// The base fixture is a plain Test so that it can also serve TEST_F; WithParamInterface adds the
// parameter that TEST_P needs.
class WizardVendorPickerTest : public WizardInvoicePickersTest,
                               public ::testing::WithParamInterface<CounterpartyCase> {};

TEST_P(WizardVendorPickerTest, AVendorThatMatchesNoneIsChosenInThePickerOrKeepsTheFocus)
{
    const CounterpartyCase& given = GetParam();
    choices["BROWSEAPVENDOR"] = given.chosen;
    program.script.on("InsertAPInvB", [&given](fw::WindowBase& form) {
        type(form, "?ENTEREDVENDOR", given.typed);
        const bool taken = std::string(given.entered) != "";
        EXPECT_EQ(text(form, "?APV:VendorName"), taken ? "Acme Lumber" : "");
        if (taken) {
            EXPECT_EQ(text(form, "?ENTEREDVENDOR"), given.entered);
        } else {
            EXPECT_EQ(form.window().focusWidget(), form.control("?ENTEREDVENDOR"));
        }
        form.press("?Cancel");
    });
    insertAPInvoice();
    EXPECT_EQ(called, given.pickerCalled ? std::vector<std::string>{"BROWSEAPVENDOR 4 "} : std::vector<std::string>{});
}

// "Acm" finds Acme Lumber by itself, so its empty choice is not used. "0" is set up the other way
// round: the picker would answer 12, yet no vendor may be taken and called must stay empty, which
// shows that 0 does not reach the picker.
INSTANTIATE_TEST_SUITE_P(Cases, WizardVendorPickerTest,
                         ::testing::Values(CounterpartyCase{"Zenith", "12", "12", true}, // no name begins so
                                           CounterpartyCase{"77", "12", "12", true},     // no such number
                                           CounterpartyCase{"77", "", "", true},
                                           CounterpartyCase{"Acm", "", "12", false}, // found: no picker
                                           CounterpartyCase{"0", "12", "", false})); // no vendor at all

class WizardCustomerPickerTest : public WizardInvoicePickersTest,
                                 public ::testing::WithParamInterface<CounterpartyCase> {};

TEST_P(WizardCustomerPickerTest, ACustomerThatMatchesNoneIsChosenInThePickerOrKeepsTheFocus)
{
    const CounterpartyCase& given = GetParam();
    choices["BROWSEARCUST"] = given.chosen;
    program.script.on("InsertARInvB", [&given](fw::WindowBase& form) {
        type(form, "?ENTEREDCUSTOMER", given.typed);
        if (std::string(given.entered) != "") {
            EXPECT_EQ(text(form, "?ENTEREDCUSTOMER"), given.entered);
        } else {
            EXPECT_EQ(form.window().focusWidget(), form.control("?ENTEREDCUSTOMER"));
        }
        form.press("?Cancel");
    });
    insertARInvoice();
    EXPECT_EQ(called, given.pickerCalled ? std::vector<std::string>{"BROWSEARCUST 4 "} : std::vector<std::string>{});
}

// 44 runs twice: with 7 as the answer the entry becomes 7, and with no answer the focus stays on
// it. "Lake" leads to customer 7 by name, without a call.
INSTANTIATE_TEST_SUITE_P(Cases, WizardCustomerPickerTest,
                         ::testing::Values(CounterpartyCase{"Zenith", "7", "7", true},
                                           CounterpartyCase{"44", "7", "7", true}, CounterpartyCase{"44", "", "", true},
                                           CounterpartyCase{"Lake", "", "7", false},
                                           CounterpartyCase{"0", "7", "", false}));

// listRow tells whether the search list opens as well as what is done in it. jobPicker is just the
// answer on offer; pickerCall tells whether it is asked for.
struct JobSearchCase {
    const char* typed;
    int listRow;            // the line picked in the job search list (from 1); 0: not opened, -1: left
    const char* jobPicker;  // what the job picker answers ("" none); it is called only when still unknown
    const char* kept;       // the invoice's default job afterwards
    const char* pickerCall; // the job picker's call, "" when not called
};

class WizardJobSearchTest : public WizardInvoicePickersTest, public ::testing::WithParamInterface<JobSearchCase> {};

TEST_P(WizardJobSearchTest, ATypedJobIsSearchedByIdThenByNameAndOneNotFoundIsKeptAsTyped)
{
    const JobSearchCase& given = GetParam();
    choices["BROWSEJCHEADER"] = given.jobPicker;
    std::vector<std::string> offered;
    // Scripted only for cases in which several jobs match, as a handler left over would fail
    // TearDown.
    if (given.listRow != 0)
        program.script.on("SELECTJOBBYNAME", [&given, &offered](fw::WindowBase& list) {
            auto* lines = list.control<QListWidget>("?List");
            for (int row = 0; row < lines->count(); ++row)
                offered.push_back(lines->item(row)->text().toStdString());
            if (given.listRow < 0) {
                list.press("?Cancel");
                return;
            }
            // listRow counts from 1 and Qt rows from 0. For "12" the rows are 120000 and 121000,
            // so listRow 2 becomes row 1 and takes 121000; for "Main" name order puts the Annex
            // first, so listRow 1 becomes row 0 and takes 121000 as well.
            lines->setCurrentRow(given.listRow - 1);
            list.press("?OK");
        });
    program.script.on("InsertAPInvB", [&given](fw::WindowBase& form) {
        // Vendor 12 is seeded, so this entry adds no note to called and the job picker's call can
        // be compared alone.
        type(form, "?ENTEREDVENDOR", "12");
        type(form, "?APIB:JobID", given.typed);
        EXPECT_EQ(text(form, "?APIB:JobID"), given.kept);
        if (std::string(given.pickerCall) != "" && std::string(given.jobPicker) == "") {
            EXPECT_EQ(form.window().focusWidget(), form.control("?APIB:JobID"));
        }
        form.press("?Cancel");
    });
    insertAPInvoice();
    if (given.listRow != 0) {
        // In job id order when ids begin with the text, in name order when names hold it.
        const bool byName = std::string(given.typed) == "Main";
        const std::vector<std::string> expected =
            byName ? std::vector<std::string>{"121000 - Main Street Annex", "120000 - Main Street Clinic"}
                   : std::vector<std::string>{"120000 - Main Street Clinic", "121000 - Main Street Annex"};
        EXPECT_EQ(offered, expected);
        EXPECT_GT(program.globals().GLO_INCREMENT, 0.0); // the list opens beside the job entry
    }
    EXPECT_EQ(called, std::string(given.pickerCall) == "" ? std::vector<std::string>{}
                                                           : std::vector<std::string>{given.pickerCall});
}

// "99" matches no id and no name, is filled out with zeros to six characters, the fixture's
// JOBIDLEN, and reaches the picker as 990000, which is also what stays when the picker gives
// nothing. "12" with the list left stays "12", neither filled out nor passed to the picker.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardJobSearchTest,
    ::testing::Values(JobSearchCase{"120000", 0, "", "120000", ""},              // a job: no search
                      JobSearchCase{"pier", 0, "", "300000", ""},                // one name holds it
                      JobSearchCase{"12", 2, "", "121000", ""},                  // two ids begin so
                      JobSearchCase{"Main", 1, "", "121000", ""},                // two names hold it
                      JobSearchCase{"12", -1, "", "12", ""},                     // the list left
                      JobSearchCase{"99", 0, "", "990000", "BROWSEJCHEADER 4 990000"},   // kept as typed
                      JobSearchCase{"99", 0, "300000", "300000", "BROWSEJCHEADER 4 990000"})); // picked

// pickerCall serves twice: its whole text is the expected note, and its first word names the
// picker that gets chosen as its answer.
struct LineCodeCase {
    const char* equate;
    const char* typed;
    const char* chosen; // what the picker answers; "" none
    const char* kept;
    const char* pickerCall;
};

class WizardLinePickerTest : public WizardInvoicePickersTest, public ::testing::WithParamInterface<LineCodeCase> {};

TEST_P(WizardLinePickerTest, AnUnknownCostCodeOrUnitIsChosenInItsPickerOrKeptAsTyped)
{
    const LineCodeCase& given = GetParam();
    // The text up to the first blank is the picker's name: "BROWSEEQHEADER 4 EX-9" gives
    // "BROWSEEQHEADER". For an empty pickerCall, find returns npos, substr yields an empty string,
    // and the choice lands under a name that no picker here uses.
    choices[std::string(given.pickerCall).substr(0, std::string(given.pickerCall).find(' '))] = given.chosen;
    program.script.on("InsertAPDetB", [&given](fw::WindowBase& line) {
        const bool job = std::string(given.equate) == "?APDB:CostCode";
        const bool account = std::string(given.equate) == "?APDB:ControlAccount";
        auto* types = line.control<QComboBox>("?APDB:DetailType");
        if (!job && !account) {
            // In a box that is not editable, setCurrentText selects among the existing items, so
            // Equipment has to be in the list first.
            types->addItem(QStringLiteral("Equipment")); // set by a key on the type list
        }
        types->setCurrentText(job ? QStringLiteral("Job") : account ? QStringLiteral("G/L Account") : QStringLiteral("Equipment"));
        emit types->activated(types->currentIndex());
        // The cost code is looked up in a job's budget, so the job goes in first. 120000 is a
        // seeded id and opens neither the search list nor the job picker.
        if (job)
            type(line, "?APDB:JobID", "120000");
        type(line, given.equate, given.typed);
        EXPECT_EQ(text(line, given.equate), given.kept);
        if (std::string(given.pickerCall) != "" && std::string(given.chosen) == "") {
            EXPECT_EQ(line.window().focusWidget(), line.control(given.equate));
        }
        line.press("?Cancel");
    });
    InvoiceLineFlags flags{.continueLineEntry = true};
    // The line form is opened directly on a cleared record, without an invoice form around it.
    program.session().access<data::APDETB>().clear();
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    InsertAPDetB(program.session(), program.environment, flags, &pickers);
    EXPECT_EQ(called, std::string(given.pickerCall) == "" ? std::vector<std::string>{}
                                                           : std::vector<std::string>{given.pickerCall});
}

// Cost codes come back with the cost type joined on: 01100 becomes 01100M, the EntryMask of the
// seeded budget line, and 02200 is already 02200M when the picker is called. Units and accounts
// stay exactly as typed or chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardLinePickerTest,
    ::testing::Values(LineCodeCase{"?APDB:CostCode", "01100", "", "01100M", ""}, // in the budget
                      LineCodeCase{"?APDB:CostCode", "02200", "01100M", "01100M", "BROWSEJCCOST 4 120000/02200M"},
                      LineCodeCase{"?APDB:CostCode", "02200", "", "02200M", "BROWSEJCCOST 4 120000/02200M"},
                      LineCodeCase{"?APDB:EquipmentID", "EX-220", "", "EX-220", ""},
                      LineCodeCase{"?APDB:EquipmentID", "EX-9", "EX-220", "EX-220", "BROWSEEQHEADER 4 EX-9"},
                      LineCodeCase{"?APDB:EquipmentID", "EX-9", "", "EX-9", "BROWSEEQHEADER 4 EX-9"},
                      LineCodeCase{"?APDB:ControlAccount", "5100", "", "5100", ""},
                      LineCodeCase{"?APDB:ControlAccount", "7777", "5100", "5100", "BROWSEGLMASTER 4 7777"},
                      LineCodeCase{"?APDB:ControlAccount", "7777", "", "7777", "BROWSEGLMASTER 4 7777"}));

// The line's lookup buttons open their pickers on the field's value and move on.
TEST_F(WizardInvoicePickersTest, TheLinesLookupButtonsTakeTheChoiceAndMoveOn)
{
    choices["BROWSEJCHEADER"] = "120000";
    choices["BROWSEJCCOST"] = "01100M"; // a line of that job's budget
    program.script.on("InsertAPDetB", [](fw::WindowBase& line) {
        auto* types = line.control<QComboBox>("?APDB:DetailType");
        types->setCurrentText(QStringLiteral("Job"));
        emit types->activated(types->currentIndex());
        line.press("?CALLLOOKUP:2");
        EXPECT_EQ(text(line, "?APDB:JobID"), "120000");
        // The F2 below relies on this move: no select comes before it, so the key goes to the cost
        // code entry.
        EXPECT_EQ(line.window().focusWidget(), line.control("?APDB:CostCode"));
        line.pressKey(Qt::Key_F2);
        EXPECT_EQ(text(line, "?APDB:CostCode"), "01100M");
        EXPECT_EQ(line.window().focusWidget(), line.control("?APDB:Quantity"));
        line.press("?Cancel");
    });
    InvoiceLineFlags flags{.continueLineEntry = true};
    program.session().access<data::APDETB>().clear();
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    InsertAPDetB(program.session(), program.environment, flags, &pickers);
    // The second note carries the job chosen a moment before and no code, since the cost code
    // entry was still blank.
    EXPECT_EQ(called, (std::vector<std::string>{"BROWSEJCHEADER 4 ", "BROWSEJCCOST 4 120000/"}));
}

} // namespace
} // namespace corlane::cormisc
