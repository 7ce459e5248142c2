// The payroll overview's windows on the offscreen platform: the figures and graphs of OVPayroll
// with its employee list and show flags, the employee overview's tabs, the check viewer's lists
// and its missing PDF, the timesheet line and the equipment entry; each window's picture, and the
// pay rights that keep a viewer from opening.

#include "cordata/ErrorCodes.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <QDialog>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corlane::cormisc::payrolltest {

// Each test gets its own session, company and window script. A test queues a handler with
// program.script.on and then calls the window's procedure; the handler runs while that window is
// open and ends by pressing the button that closes it. Handlers for the same window are used up in
// the order they were queued, and script.remaining() of 0 afterwards shows that each expected
// window did open. The user's row, the current record and GLOBALREQUEST have to be in place before
// the call, since the windows take their input from the session.
class PayrollOverviewWindowsTest : public ::testing::Test {
protected:
    // The tests below count on these people: John is an ordinary active employee, Gail is active
    // with the executive mark (the last argument, 1), and Dale has status 2, which the show flags
    // treat as terminated. No user is added here, because the rights differ from test to test.
    PayrollOverviewWindowsTest()
    {
        registerPayrollOverviewWindows(registry, module, nullptr);
        company.addEmployee(1, "John", "Smith", 1, 0, "Q", "John Q. Smith");
        company.addEmployee(2, "Gail", "Ostrander", 1, 1);
        company.addEmployee(3, "Dale", "Whitcomb", 2);
        // John's hours add up to 400 (300 + 80 + 20), the divisor of his hourly rates. With
        // quarters = 1 his figures fall in the first quarter alone, while Gail's row below, which
        // leaves quarters at its default, counts in each of the four.
        company.addYearRow(1, 2027, {.regularHours = "300.00", .overtimeHours = "80.00", .premiumHours = "20.00",
                                     .federalGross = "10000.00", .otherPay = "500.00", .quarters = 1});
        company.addYearRow(2, 2027, {.regularHours = "40.00", .federalGross = "2000.00", .federalTax = "200.00"});
        // The six employer costs from ssEmployer to liability add up to 1,200.00 (600 + 150 + 50 +
        // 100 + 250 + 50), the first quarter's burden. The fringe of 200.00 is not part of that
        // sum. The three pay parts make the 10,000.00 of John's federal gross.
        company.addCheck({.id = 10, .employee = 1, .periodPaid = 2, .regularPay = "7500.00", .overtimePay = "2000.00",
                          .premiumPay = "500.00", .ssEmployer = "600.00", .medicareEmployer = "150.00",
                          .futa = "50.00", .suta = "100.00", .workersComp = "250.00", .liability = "50.00",
                          .fringe = "200.00"});
        // Period 5 keeps Gail's 164.00 (124 + 40) out of the first quarter's burden, but the
        // year's burden includes it.
        company.addCheck({.id = 11, .employee = 2, .periodPaid = 5, .ssEmployer = "124.00", .suta = "40.00"});
        company.addFringe(10, "Employer", "200.00");
        company.addFringe(10, "Employee", "80.00");
        company.addState(2, "IL", 2027, "2000.00", "99.00");
    }

    // Adds the row of user DEM, whose rights the windows look up by the name the refusal messages
    // show. Call it once per test and before a window opens; the attachment right stays off unless
    // a test stores documents.
    void addUser(std::uint8_t payroll, std::uint8_t executives, std::uint8_t attachments = 0)
    {
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.ViewPayroll = payroll;
        user.PRExecutive = executives;
        user.EditAttachments = attachments;
        insertRow<data::USERFILE>(program.session(), user);
    }

    // Gives "(none)" for a control that does not exist, so a missing label fails its comparison
    // instead of crashing the test and can be told from a label that is there but empty.
    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        return shown != nullptr ? shown->text().trimmed().toStdString() : "(none)";
    }

    // The table itself must exist on the window; a cell without an item, or a position outside the
    // table, reads as an empty string.
    static std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
    {
        auto* table = window.control<QTableWidget>(equate);
        return table->item(row, column) != nullptr ? table->item(row, column)->text().toStdString() : "";
    }

    // The text of the overview PDF the print wrote, after qpdf has checked it; the file is removed.
    std::string printedText()
    {
        // Both overviews print to this one file name, so a second print has to wait until the
        // first has been read and removed. PDFPATH must point at pdfFolder before the print button
        // is pressed.
        const std::filesystem::path pdf = pdfFolder.path() / "Overview Report.pdf";
        // Starts at a failing value, so that 0 can only come from the command.
        int status = -1;
        testsupport::commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << pdf;
        const std::string text =
            testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
        // Without the removal, a later print that wrote nothing would be read as this one's text
        // and pass unnoticed.
        std::filesystem::remove(pdf);
        return text;
    }

    // Brings each tab to the front before its picture, as a tab widget paints just the current
    // page. The names count from 1, for example OVPayroll-tab1, and the last tab stays selected on
    // return.
    static void shootTabs(fw::WindowBase& window, const std::string& name)
    {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 0; tab < sheet->count(); ++tab) {
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), name + "-tab" + std::to_string(tab + 1));
        }
    }

    // The order of these members matters: company is built on program.company, so program has to
    // come first, and module and registry exist before the constructor body registers the windows
    // with them. Destruction runs the other way round, which leaves the temporary folder until
    // last.
    testsupport::TempFolder pdfFolder;
    testing::WindowTestProgram program{data::allTables()};
    PayrollCompany company{program.company};
    PayrollOverviewModule module;
    fw::ProcedureRegistry registry;
};

TEST_F(PayrollOverviewWindowsTest, ThePayrollOverviewShowsTheYearByQuarterWithItsGraphsAndEmployees)
{
    addUser(1, 1);
    program.globals().GLO_RECORDCOUNTS = 1;
    // First quarter, traced: payroll is John's 10,000.00 gross and 500.00 other pay plus Gail's
    // 2,000.00, or 12,500.00. The hours are 400 + 40 = 440, so the rates are 12,500 / 440 = 28.41
    // and 1,200 / 440 = 2.73. The state tax of 396.00 is Gail's 99.00 in four quarters.
    program.script.on(OVPayrollName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Payroll Overview");
        // John's quarter and Gail's 2,000.00 and 40 hours of each quarter.
        EXPECT_EQ(label(window, "?Q1PAYROLL"), "12,500.00");
        EXPECT_EQ(label(window, "?Q1BURDEN"), "1,200.00");
        EXPECT_EQ(label(window, "?Q1TOTAL"), "13,700.00");
        EXPECT_EQ(label(window, "?Q1RATE"), "28.41");
        EXPECT_EQ(label(window, "?Q1BURDENRATE"), "2.73");
        EXPECT_EQ(label(window, "?YTDSTATETAX"), "396.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        // The list runs by last name, not by employee number: Gail, number 2, comes before John,
        // number 1.
        EXPECT_EQ(cell(window, "?LIST", 0, 1), "Ostrander, Gail");
        EXPECT_EQ(cell(window, "?LIST", 1, 1), "Smith, John Q.");
        EXPECT_EQ(cell(window, "?LIST", 1, 2), "10,000.00");
        // isHidden tells whether the label itself was hidden. isVisible would also be false for a
        // label on a tab that is not in front, and would prove nothing here.
        EXPECT_TRUE(window.control<QLabel>("?ACCESSPROMPT")->isHidden());
        const report::Chart& cost = window.control<fw::ChartView>("?INSIGHT")->chart();
        ASSERT_EQ(cost.series.size(), 1u);
        EXPECT_EQ(cost.series[0].points[2].name, "Gross Pay");
        // The year's burden: 1,200.00 from John's check and 164.00 from Gail's.
        EXPECT_DOUBLE_EQ(cost.series[0].points[1].value, 1364.0);
        shootTabs(window, "OVPayroll");
        // Only active employees: the list and its totals follow the flags.
        window.press("?SHOWTERMINATED");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        window.press("?SHOWACTIVE");
        window.press("?SHOWINACTIVE");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        EXPECT_EQ(label(window, "?Q1FEDWAGE"), "0.00");
        EXPECT_EQ(label(window, "?Q1PAYROLL"), "12,500.00"); // not a refreshed figure
        // Turns active employees back on before closing, because the flags as they stand at the
        // end are what the settings keep.
        window.press("?SHOWACTIVE");
        window.press("?CLOSE");
    });
    OVPayroll(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.script.remaining(), 0u);
    // Read after the window has closed. One digit stands for each show flag: active is on again
    // and the other two were switched off, which gives "100".
    const IniFile settings(std::filesystem::path(program.globals().INIPATH.str()) / "Corlane.ini");
    EXPECT_EQ(settings.get("Darnmoor Corlane", "PREmployees"), "100");
}

TEST_F(PayrollOverviewWindowsTest, AUserWithoutTheExecutiveRightSeesTheMaskAndIsRefusedTheExecutive)
{
    addUser(1, 0);
    program.messages().expect("User DEM is not authorized to view this executive payroll record.", 1);
    // Row 0 is Gail, the executive. Her 2,000.00 is masked as 0.00 in the list, and viewing her
    // from the same row is refused with the message expected above, so no handler for the employee
    // window is queued.
    program.script.on(OVPayrollName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control<QLabel>("?ACCESSPROMPT")->isHidden());
        EXPECT_EQ(cell(window, "?LIST", 0, 2), "0.00");
        window.control<QTableWidget>("?LIST")->selectRow(0);
        window.press("?VIEW");
        window.press("?CLOSE");
    });
    OVPayroll(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.messages().shown().size(), 1u);
    EXPECT_EQ(program.messages().shown().front().caption, "Access Denied");
}

TEST_F(PayrollOverviewWindowsTest, TheEmployeeOverviewShowsTheYearAndItsCostOnItsTabs)
{
    addUser(1, 1);
    // The pension's 100.00 for the year is the part of John's burden that does not come from his
    // check.
    company.addDeductionDefinition(7, "Union Pension", 1);
    company.addDeductionYear(1, 7, 2027, "0", "100.00");
    // John's photo, a portrait taller than its box.
    const std::filesystem::path photo = pdfFolder.path() / "John Smith.png";
    QImage portrait(300, 400, QImage::Format_RGB32);
    portrait.fill(QColor(70, 110, 160));
    ASSERT_TRUE(portrait.save(QString::fromStdString(photo.string())));
    data::IMAGES::Record image{};
    // Type and NumericID tie the picture to its owner: NumericID 1 is John's employee number. Gail
    // has no such row and gets the "No Photo" text.
    image.RecordID = 1;
    image.Type = "Employee";
    image.NumericID = 1;
    image.Filename = photo.string();
    image.ImageType = "Bitmap";
    insertRow<data::IMAGES>(program.session(), image);
    // The first of two handlers for the same window; it serves Gail, because the loop below opens
    // employee 2 before employee 1.
    program.script.on(OVViewEmpName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?IMAGE1"), "No Photo"); // Gail has none
        window.press("?OK");
    });
    program.script.on(OVViewEmpName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing an Employee  (John Q. Smith)");
        // John's cost, traced: burden is 1,200.00 from the check plus the pension's 100.00; the
        // total is 10,000.00 gross + 1,300.00 burden + 200.00 fringe = 11,500.00. Over 400 hours
        // that makes 25.00 for pay alone and 28.75 with all costs.
        EXPECT_EQ(label(window, "?Q1FEDGROSS"), "10,000.00");
        EXPECT_EQ(label(window, "?Q1COSTBURDEN"), "1,300.00");
        EXPECT_EQ(label(window, "?Q1COSTTOTAL"), "11,500.00");
        EXPECT_EQ(label(window, "?Q1COSTRATE"), "25.00");
        EXPECT_EQ(label(window, "?Q1COSTTRATE"), "28.75");
        EXPECT_EQ(cell(window, "?LIST:3", 0, 0), "A");
        const QPixmap shown = window.control<QLabel>("?IMAGE1")->pixmap();
        ASSERT_FALSE(shown.isNull());
        // The picture is 300 by 400, so scaling it to fill a box that is wider than tall would
        // make it wider than high and fail here.
        EXPECT_LE(shown.width(), shown.height()); // the portrait keeps its shape
        shootTabs(window, "OVViewEmp");
        window.press("?OK");
    });
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    // OVViewEmp gets no employee argument: it shows the PREMP record the session holds, so each
    // turn fetches the record and sets the request again before the call.
    for (std::uint32_t id : {2u, 1u}) {
        employees.rec().EmployeeID = id;
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        OVViewEmp(program.session(), program.environment, module, registry, nullptr);
    }
    EXPECT_EQ(program.script.remaining(), 0u);
    // The module is shared by both runs and keeps the last one's cost, which is John's because he
    // is opened second.
    EXPECT_EQ(module.employeeCost.total[1], money("11500.00"));
}

TEST_F(PayrollOverviewWindowsTest, TheEmployeesAttachmentOpensFromAPrivateFolderThatGoesWithTheWindow)
{
    // The third right, for attachments, is on because this test stores a document for the
    // employee.
    addUser(1, 1, 1);
    // Set before the document is attached and the window opened, so that the files written for
    // them stay inside the test's temporary folder.
    program.company.globals.APPDATAFOLDER = (pdfFolder.path() / "appdata").string();
    const std::filesystem::path document = pdfFolder.path() / "W-4 form.pdf";
    std::ofstream(document) << "%PDF W-4";
    ASSERT_EQ(attachOwnerFiles(program.session(), {"PREmp", 1, "Employee", "to this employee?"}, {document.string()}), 1);
    std::filesystem::remove(document); // the stored document is what opens
    data::NOTES::Record note{};
    note.RecordID = 1;
    note.Filename = "PREmp";
    // The owner is held as text here, while the attachment above takes the employee number as a
    // number; both name "PREmp" as the owning table.
    note.EntityID = "1";
    note.Heading = "Review";
    note.Note = "Raise due in March";
    insertRow<data::NOTES>(program.session(), note);
    std::string printedKind;
    std::string printedOwner;
    // Takes the place of the notes report and copies what the window handed over. The values are
    // read during the call, since JOBFIELD and REPORTFILTER are globals that other code may set
    // again.
    registry.add("LimitPrintNotes", "Print Notes", [&](data::Session& session, fw::WindowEnvironment&) {
        printedKind = clip(session.globals().JOBFIELD.str());
        printedOwner = clip(session.globals().REPORTFILTER.str());
    });
    // Declared outside the handler because the path is needed again once the window is gone.
    std::filesystem::path opened;
    program.script.on(OVViewEmpName, [&](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        EXPECT_EQ(sheet->tabText(6).toStdString(), "Attachments");
        EXPECT_EQ(sheet->tabText(7).toStdString(), "Notes");
        sheet->setCurrentIndex(6);
        auto* images = window.control<QTableView>("?IMAGELIST");
        ASSERT_NE(images, nullptr);
        ASSERT_EQ(images->model()->rowCount(), 1);
        EXPECT_EQ(images->model()->index(0, 0).data().toString().trimmed().toStdString(), "W-4 form.pdf");
        // The open button works on the current row, so one has to be chosen first.
        images->setCurrentIndex(images->model()->index(0, 0));
        window.press("?OPENIMAGE");
        ASSERT_EQ(program.desktop.opened.size(), 1u);
        opened = program.desktop.opened.front();
        EXPECT_TRUE(std::filesystem::exists(opened));
        // Two levels up, because the copy lies in a folder of its own under "Viewer Files".
        EXPECT_EQ(opened.parent_path().parent_path(), pdfFolder.path() / "appdata" / "Darnmoor" / "Viewer Files");
        // The mask leaves just the nine read, write and execute bits, so a set-group bit inherited
        // from the parent folder does not matter; what remains must be 0700, the owner alone.
        EXPECT_EQ(std::filesystem::status(opened.parent_path()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        sheet->setCurrentIndex(7);
        EXPECT_EQ(window.control<QTableView>("?NOTELIST")->model()->rowCount(), 1);
        window.press("?PRINTNOTES");
        window.press("?OK");
    });
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    employees.rec().EmployeeID = 1;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    OVViewEmp(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(printedKind, "Employee");
    EXPECT_EQ(printedOwner, "1");
    // An empty path does not exist either, so without this line the two checks below would pass
    // even if nothing had been opened.
    EXPECT_FALSE(opened.empty());
    EXPECT_FALSE(std::filesystem::exists(opened)) << "the copy leaves the disk with the window";
    EXPECT_FALSE(std::filesystem::exists(opened.parent_path()));
    // Fetched again so that the check sees the row as stored after the window closed, not what was
    // left in the record buffer.
    employees.rec().EmployeeID = 1;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    EXPECT_EQ(employees.rec().Attachments, 1) << "Close keeps the attachments flag";
}

TEST_F(PayrollOverviewWindowsTest, TheViewersOpenNothingWithoutThePayRights)
{
    // With both rights off, the message depends on whose record it is: John, an ordinary employee,
    // brings the pay message, and check 11, which is Gail's, the executive one. The messages are
    // expected in the order of the two calls, and no window handler is queued because neither
    // window may open.
    addUser(0, 0);
    program.messages()
        .expect("User DEM is not authorized to view this pay information.", 1)
        .expect("User DEM is not authorized to view this executive payroll record.", 1);
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    employees.rec().EmployeeID = 1;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    OVViewEmp(program.session(), program.environment, module, registry, nullptr);
    data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
    checks.rec().TransID = 11;
    ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
    OVViewPRTrans(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().shown().size(), 2u);
    // The response left by the second call: a refused viewer reports itself as cancelled, where
    // one closed normally reports completed.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(PayrollOverviewWindowsTest, TheCheckViewerListsItsLinesAndSaysWhenNoCheckPdfIsStored)
{
    addUser(1, 1);
    data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
    // Fetching first makes check 10 the current row, so that update() changes it and the viewer
    // then shows it.
    checks.rec().TransID = 10;
    ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
    checks.rec().CHECKNO = "1234";
    checks.rec().FEDERAL = money("900.00");
    checks.rec().VoidLinkID = 14;
    checks.rec().VoidNote = "Wrong week";
    ASSERT_EQ(checks.update(), 0);
    data::PRDETAIL::Record line{};
    line.DetailID = 1;
    line.TransID = 10;
    line.EmployeeID = 1;
    line.RecordType = 1;
    line.DetailType = "G/L Account";
    line.AccountNumber = "6400";
    line.REGHOURS = money("40.00");
    line.AMOUNT = money("1000.00");
    // The state line of the deduction list comes from this detail line: State gives the name "IL
    // State Tax", and 49.5 is shown as 49.50.
    line.State = "IL";
    line.StateWith = 49.5;
    insertRow<data::PRDETAIL>(program.session(), line);
    program.globals().GLO_RECORDCOUNTS = 1;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    // Unlike the later test that gets a PDF made, this one has no GLTRANS line for the check and a
    // user without the attachment right.
    program.messages().expect("No image is available for viewing.", 1);
    program.script.on(OVViewPRTransName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?VOIDMESSAGE"), "Voided - Wrong week");
        EXPECT_EQ(label(window, "?EMPLOYEENAME"), "Smith, John Q.");
        // One line reads "1 Record", without the plural s of the other counts.
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(cell(window, "?DEDUCTIONLIST", 0, 0), "Federal Tax");
        EXPECT_EQ(cell(window, "?DEDUCTIONLIST", 1, 0), "Social Security");
        EXPECT_EQ(cell(window, "?DEDUCTIONLIST", 2, 0), "IL State Tax");
        EXPECT_EQ(cell(window, "?DEDUCTIONLIST", 2, 1), "49.50");
        shootTabs(window, "OVViewPRTrans");
        window.press("?VIEWCHECKPDF");
        window.press("?OK");
    });
    OVViewPRTrans(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().shown().size(), 1u);
}

TEST_F(PayrollOverviewWindowsTest, TheTimesheetLineAndTheEquipmentEntryShowTheirValues)
{
    addUser(1, 1);
    data::PRDETAIL::Record& line = program.session().rec<data::PRDETAIL>();
    // Emptied first so that nothing from an earlier read shows up in the window. The line is not
    // inserted: the viewer shows the record buffer as it stands.
    line = {};
    line.EmployeeID = 1;
    // Type 3 supplies the words "Taxable Other Pay"; the line's own description follows after the
    // dash.
    line.RecordType = 3;
    line.DESCRIPTION = "Per diem";
    line.DetailType = "G/L Account";
    line.AccountNumber = "6400";
    line.AMOUNT = money("50.00");
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewPRDetailName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing Timesheet Detail");
        EXPECT_EQ(label(window, "?LOC:DESCRIPTION"), "Taxable Other Pay - Per diem");
        EXPECT_EQ(label(window, "?LOC:DISTRIBUTION1"), "Account: 6400");
        testing::keepScreenshot(window.window(), "OVViewPRDetail");
        window.press("?CLOSE");
    });
    OVViewPRDetail(program.session(), program.environment);
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "D8";
    unit.DESCRIPTION = "Dozer D8";
    // The unit has to be a stored row, because the log entry carries just the id "D8" and the
    // window looks the description up.
    insertRow<data::EQHEADER>(program.session(), unit);
    data::EQLOG::Record& entry = program.session().rec<data::EQLOG>();
    entry = {};
    entry.EquipmentID = "D8";
    entry.DETAILTYPE = "Maintenance";
    // No dictionary entry is set up for this code, which is why the window shows "Code Not In
    // Dictionary" beside the category.
    entry.CostCategory = "REPAIR";
    entry.EMPLOYEEID = 1;
    entry.UNITS = money("6.00");
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewEQLogName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing an Equipment Log Entry");
        EXPECT_EQ(label(window, "?EQH:DESCRIPTION"), "Dozer D8");
        EXPECT_EQ(label(window, "?DISTRIBUTION1:PROMPT"), "Category:");
        EXPECT_EQ(label(window, "?DISTRIBUTION1"), "-  Code Not In Dictionary");
        // An empty text, not "(none)": the second prompt exists on the window but has nothing to
        // say for this entry.
        EXPECT_EQ(label(window, "?DISTRIBUTION2:PROMPT"), "");
        EXPECT_EQ(label(window, "?EMPLOYEENAME"), "(1) John Q. Smith");
        testing::keepScreenshot(window.window(), "OVViewEQLog");
        window.press("?CLOSE");
    });
    OVViewEQLog(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(PayrollOverviewWindowsTest, ACheckWithoutAStoredPdfGetsOneMadeAndOpened)
{
    addUser(1, 1, 1); // the made PDF is stored as an attachment, in the user's right
    data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
    checks.rec().TransID = 10;
    ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
    checks.rec().CHECKNO = "10101";
    ASSERT_EQ(checks.update(), 0);
    data::GLTRANS::Record line{};
    line.RecordID = 500;
    // Check number and employee together find the ledger line that belongs to check 10; this row
    // matches on both.
    line.CheckNo = "10101";
    line.EmployeeID = 1;
    line.Amount = money("-812.40");
    line.Description = "Payroll Check";
    insertRow<data::GLTRANS>(program.session(), line);
    line.RecordID = 501;
    line.EmployeeID = 2; // the same number, another employee's: not this check's
    insertRow<data::GLTRANS>(program.session(), line);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewPRTransName, [&](fw::WindowBase& window) {
        window.press("?VIEWCHECKPDF");
        window.press("?VIEWCHECKPDF"); // the second time the stored PDF opens, none is made
        window.press("?OK");
    });
    OVViewPRTrans(program.session(), program.environment, registry);
    // Must hold before the two paths are read by index. Equal paths show that the second press
    // opened the same copy again.
    ASSERT_EQ(program.desktop.opened.size(), 2u);
    EXPECT_EQ(program.desktop.opened[0], program.desktop.opened[1]);
    data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
    images.clear();
    images.rec().Type = "GLTrans";
    images.rec().NumericID = 500;
    ASSERT_EQ(images.setPrefix(data::IMAGES::KeyTypeNumericID, 2), 0);
    ASSERT_EQ(images.tryNext(), 0);
    EXPECT_EQ(images.tryNext(), data::ErrorCode::RecordNotAvailable);
    // The copy opened leaves the disk with the window.
    EXPECT_FALSE(std::filesystem::exists(program.desktop.opened[0]));
}

TEST_F(PayrollOverviewWindowsTest, EachWindowPrintsItsOwnFiguresWhateverAnotherComputedSince)
{
    addUser(1, 1);
    company.addDeductionDefinition(7, "Union Pension", 1);
    company.addDeductionYear(1, 7, 2027, "0", "100.00");
    program.globals().PDFPATH = pdfFolder.path().string();
    std::string payrollText;
    std::string employeeText;
    // The employee window is opened from inside the payroll window's handler, so both are open at
    // once and share one module. Each has finished computing when the inner handler overwrites the
    // shared totals, and a print that read the module instead of the window's own figures would
    // show 99,999.00 or 88,888.00.
    program.script.on(OVPayrollName, [&](fw::WindowBase& window) {
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        employees.rec().EmployeeID = 1;
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        // Queued while the outer handler runs and before OVViewEmp is called, which is when it is
        // needed. Using the outer window by reference is sound because its handler does not return
        // until the inner window has closed.
        program.script.on(OVViewEmpName, [&](fw::WindowBase& employee) {
            // A second computation meanwhile, as another window would leave it.
            module.employeeCost.total[1] = money("99999.00");
            module.figures.at(PayrollMeasure::PAYROLL, 0) = money("88888.00");
            // Set to 0 so that the 1 checked after the press is known to come from the print.
            program.globals().GLO_PRINTPREVIEW = 0;
            employee.press("?PRINT");
            EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
            // Read, and thereby removed, before the payroll overview prints to the same file name.
            employeeText = printedText();
            program.globals().GLO_PRINTPREVIEW = 0;
            window.press("?PRINT"); // the payroll overview's, with the employee's window open
            payrollText = printedText();
            employee.press("?OK");
        });
        OVViewEmp(program.session(), program.environment, module, registry, nullptr);
        window.press("?CLOSE");
    });
    OVPayroll(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.script.remaining(), 0u);
    // Both directions are checked: the window's own amount must be in the text and the planted one
    // must not. The text is shown on failure.
    EXPECT_NE(employeeText.find("11,500.00"), std::string::npos) << employeeText;
    EXPECT_EQ(employeeText.find("99,999.00"), std::string::npos) << employeeText;
    EXPECT_NE(payrollText.find("12,500.00"), std::string::npos) << payrollText;
    EXPECT_EQ(payrollText.find("88,888.00"), std::string::npos) << payrollText;
}

} // namespace corlane::cormisc::payrolltest
