// OVViewEmp, the employee overview: one employee's personal data and photo, the figures of one
// earnings year on the federal, state, local, deduction and cost tabs, and the attachments and
// notes kept on the employee.

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
#include "cormisc/overview/common/ViewerFileFolder.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/payroll/PayrollEmployeeList.h"
#include "cormisc/overview/payroll/PayrollNames.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/overview/payroll/PrintOverview3.h"
#include "cormisc/overview/payroll/PayrollRecordFiles.h"
#include "cormisc/overview/payroll/PayrollYearRows.h"
#include "cormisc/overview/payroll/windows/PayrollEmployeeEmail.h"
#include "cormisc/overview/payroll/windows/PayrollFigureGrid.h"
#include "cormisc/overview/payroll/windows/PayrollListTable.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace corlane::cormisc {

namespace ov_view_emp_detail {

using namespace payroll_year_rows;

// Shows one employee and recalculates the figures whenever another earnings year is accepted. The
// constructor copies the session's PREMP record and builds the tabs, then init fills the personal
// page, sets the year to today's and calls compute. compute reads the year from its control,
// stores the figures, shares the cost part with the payroll module and has showFigures refill the
// grids and lists. Grid cells are addressed by names made of a column prefix and a row stem, so
// the heads, prefixes and six-value rows must keep the same order. Closing with "?OK" writes the
// attachments flag back to the employee, and kill removes the extracted photo.
const std::vector<std::string> MonthHeads{"Month to Date", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter",
                                          "Year to Date"};
// Runs parallel to MonthHeads: the position of a prefix is also the index into a SixColumns value.
// "Q3" is at 3, so a cell whose name starts with it shows values[3], under the head "3rd Quarter".
// No prefix begins with another one, so a name can match only one column.
const std::vector<std::string> MonthPrefixes{"MTD", "Q1", "Q2", "Q3", "Q4", "YTD"};

std::string money(const Decimal& value)
{
    return corlane::format(value, "@n-19.2");
}

// The six-column rows of a state or locality: wages above tax.
std::vector<std::vector<std::string>> taxRows(const std::vector<EmployeeTaxRow>& rows)
{
    std::vector<std::vector<std::string>> texts;
    for (const EmployeeTaxRow& row : rows) {
        // Each line has the id, the name and six amount cells, eight in all, to match the eight
        // columns of taxColumns. Wages of 800 and tax of 40 share one cell, with " / " between the
        // two amounts.
        std::vector<std::string> line{row.id, row.name};
        for (std::size_t column = 0; column < 6; ++column)
            line.push_back(money(row.wages[column]) + " / " + money(row.tax[column]));
        texts.push_back(line);
    }
    return texts;
}

// Gives the heads for the rows of taxRows; kind names the first column, "State" or "Locality". A
// change in the number or order of columns has to be made in both functions.
std::vector<ListColumn> taxColumns(const char* kind)
{
    std::vector<ListColumn> columns{{kind, 50}, {"Name", 120}};
    for (const char* head : {"MTD Wages / Tax", "Q1 Wages / Tax", "Q2 Wages / Tax", "Q3 Wages / Tax",
                             "Q4 Wages / Tax", "YTD Wages / Tax"})
        columns.push_back({head, 170, true});
    return columns;
}

// The employee's attachments and notes: "PREmp" rows of the employee's id.
AttachmentOwner employeeFilesOwner(const data::PREMP::Record& employee)
{
    const std::string first = clip(employee.FirstName.str());
    AttachmentOwner owner;
    owner.kind = "PREmp";
    owner.id = static_cast<std::int32_t>(employee.EmployeeID);
    // Employee 12, Ann Lee, gives "Employee (12) A. Lee". With an empty first name substr(0, 1)
    // returns an empty string and doesn't throw, so only the period is left before the last name.
    owner.describedCaption = "Employee (" + std::to_string(employee.EmployeeID) + ") " + first.substr(0, 1) + ". " +
                             clip(employee.LastName.str());
    owner.dropOwner = "to this employee?";
    return owner;
}

// Window behind OVViewEmp. It works from its own copy of the employee and writes to the employee
// table at one place only, closeForm.
class EmployeeViewerWindow : public CormiscWindow {
public:
    // employee_ is filled in the initializer list because buildWindow already needs it, to name
    // the owner of the attachments and notes.
    EmployeeViewerWindow(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
                         const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, OVViewEmpName), module_(module), registry_(registry), printer_(printer),
          employee_(session.rec<data::PREMP>())
    {
        // No control has the standard OK role; "?OK" runs closeForm, which stores the attachments
        // flag before closing. "?CANCEL" is the cancel control and isn't routed through closeForm.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Payroll.htm#ov_pr_view_employee_info");
        buildWindow();
        onAccepted("?OK", [this] { closeForm(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?SENDEMAIL", [this] { emailEmployee(this->session(), this->environment(), registry_); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?EARNINGSYEAR", [this] { compute(); });
    }

protected:
    // Fills the window in a fixed order: the request first, since the title and the change mode
    // depend on it, then the personal page, the year and the figures.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        request_ = request();
        if (refusesInsertOrDelete(*this))
            return fw::Level::Notify;
        window().setWindowTitle(QString::fromStdString(
            request_ == data::ViewRecord ? "View Record"
                                         : "Viewing an Employee  (" + clip(employee_.FullName.str()) + ")"));
        // Attachments and notes can be changed unless the window was opened with ViewRecord.
        files_->setChangeMode(request_ != data::ViewRecord);
        showPersonal();
        // The year must be in the control before compute runs, because compute takes it from there
        // and has no parameter for it.
        control<QSpinBox>("?EARNINGSYEAR")->setValue(yearOf(session().context().today()));
        compute();
        files_->refresh();
        return fw::Level::Benign;
    }

    void kill() override
    {
        // The working copies this window made leave the disk with it.
        photoCopy_.remove();
        // TAGQUE2 belongs to the session's globals and not to this window, so its contents would
        // outlast the window if they weren't freed here.
        session().globals().TAGQUE2.free();
        CormiscWindow::kill();
    }

private:
    // Adds a captioned, empty label whose equate is the key by which showPersonal finds it later.
    QLabel* value(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        form.addRow(QString::fromUtf8(prompt), shown);
        return shown;
    }

    // Builds all controls before init looks any of them up. Tabs appear in the order in which they
    // are added.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        sheet->addTab(buildPersonal(*sheet), QStringLiteral("Personal Information"));
        auto* federal = new QWidget(sheet);
        // showFigures finds the two figure grids through the equates of their pages, "?TAB2" here
        // and "?TAB6" for the cost tab.
        setEquate(*federal, "?TAB2");
        (new QVBoxLayout(federal))
            ->addWidget(makeFigureGrid(*federal, MonthHeads, MonthPrefixes,
                                       {{"Regular Hours", "REGHOURS"}, {"Overtime Hours", "OVERTIMEHOURS"},
                                        {"Premium Hours", "PREMIUMHOURS"}, {"Federal Gross", "FEDGROSS"},
                                        {"Non-Taxable", "OTHERPAY"}, {"Social Security", "SOCIALSECURITY"},
                                        {"Medicare", "MEDICARE"}}));
        sheet->addTab(federal, QStringLiteral("Federal"));
        addListTab(*sheet, "?TAB3", "State", makeListTable(*sheet, "?LIST", taxColumns("State")));
        addListTab(*sheet, "?TAB4", "Local", makeListTable(*sheet, "?LIST:2", taxColumns("Locality")));
        addListTab(*sheet, "?TAB5", "Deductions / Accruals",
                   makeListTable(*sheet, "?LIST:3",
                                 {{"", 20}, {"Description", 180}, {"Month", 90, true}, {"Quarter 1", 110, true},
                                  {"Quarter 2", 110, true}, {"Quarter 3", 110, true}, {"Quarter 4", 110, true},
                                  {"Year to Date", 110, true}}));
        auto* cost = new QWidget(sheet);
        // Four rows of this grid have the caption "Average Rate"; only the stems COSTRATE,
        // COSTBRATE, COSTFRATE and COSTTRATE tell them apart, so the values are matched by stem
        // and not by caption.
        setEquate(*cost, "?TAB6");
        (new QVBoxLayout(cost))
            ->addWidget(makeFigureGrid(*cost, MonthHeads, MonthPrefixes,
                                       {{"Gross Pay", "COSTGROSS"}, {"Total Hours", "COSTHOURS"},
                                        {"Average Rate", "COSTRATE"}, {"Burden Amount", "COSTBURDEN"},
                                        {"Average Rate", "COSTBRATE"}, {"Fringe Benefits", "COSTFRINGE"},
                                        {"Average Rate", "COSTFRATE"}, {"Total Cost", "COSTTOTAL"},
                                        {"Average Rate", "COSTTRATE"}}));
        sheet->addTab(cost, QStringLiteral("Total Employee Cost"));
        // Made here and not in the initializer list because it needs the finished tab sheet. init
        // and closeForm use files_ without a null test and rely on this step.
        files_ = std::make_unique<OwnerTabs>(*this, registry_, *sheet, employeeFilesOwner(employee_),
                                             OwnerTabsLayout{.notesPrintKind = "Employee", .noteTags = true});
        layout->addWidget(sheet, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("Earnings Year"), &frame));
        auto* year = new QSpinBox(&frame);
        setEquate(*year, "?EARNINGSYEAR");
        // QSpinBox holds every value within this range, including the one init sets from today's
        // date.
        year->setRange(1950, 2099);
        bottom->addWidget(year);
        QPushButton* print = makeButton(frame, "?PRINT", "&Print", "Print the Employee Overview", "");
        installPrintChoiceMenu(*this, *print);
        bottom->addWidget(print);
        bottom->addWidget(makeButton(frame, CloseAllButton, "Close &All", "Close all overview windows", ""));
        bottom->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        bottom->addStretch();
        bottom->addWidget(makeButton(frame, "?OK", "&Close", "", ""));
        bottom->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        layout->addLayout(bottom);
    }

    // Builds the first tab, with the labels on the left and the photo on the right. The texts and
    // the picture come later, from showPersonal.
    QWidget* buildPersonal(QWidget& sheet)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, "?TAB1");
        auto* columns = new QHBoxLayout(page);
        auto* form = new QFormLayout;
        value(*page, *form, "?PRE:FULLNAME", "");
        value(*page, *form, "?PRE:HIREDATE", "Hire Date:");
        value(*page, *form, "?PRE:SSN", "SSN:");
        value(*page, *form, "?PRE:ADDRESS1", "Address:");
        value(*page, *form, "?PRE:ADDRESS2", "");
        value(*page, *form, "?CITYSTATEZIP", "");
        value(*page, *form, "?PRE:PHONE", "Phone:");
        value(*page, *form, "?PRE:EMAIL", "Email:");
        value(*page, *form, "?PRE:VACEARNED", "Vacation:");
        value(*page, *form, "?PRE:SICKEARNED", "Sick:");
        form->addRow(QString(), makeButton(*page, "?SENDEMAIL", "Email", "Send an Email Message", ""));
        columns->addLayout(form, 1);
        auto* photo = new QLabel(page);
        setEquate(*photo, "?IMAGE1");
        // The fixed size gives the label its final dimensions before it is laid out. showPhoto
        // scales the picture to photo->size() and depends on that.
        photo->setFixedSize(200, 208);
        photo->setAlignment(Qt::AlignCenter);
        photo->setFrameShape(QFrame::Box);
        columns->addWidget(photo, 0, Qt::AlignTop);
        return page;
    }

    // Puts a list on a tab page of its own. The list was created as a child of the tab sheet, so
    // it is moved to the page, which then owns and deletes it.
    void addListTab(QTabWidget& sheet, const char* equate, const char* caption, QTableWidget* list)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, equate);
        list->setParent(page);
        (new QVBoxLayout(page))->addWidget(list);
        sheet.addTab(page, QString::fromUtf8(caption));
    }


    void showPersonal()
    {
        // Every equate here must have been made in buildPersonal. The SSN is stored as a number,
        // and its picture adds the dashes: 123456789 becomes 123-45-6789. The email is cut to 40
        // characters for display only. Vacation and sick balances are doubles, turned into
        // two-place decimals before formatting and followed by their type text.
        const std::pair<const char*, std::string> texts[] = {
            {"?PRE:FULLNAME", clip(employee_.FullName.str())},
            {"?PRE:HIREDATE", corlane::format(Decimal(employee_.HIREDATE), "@d1b")},
            {"?PRE:SSN", corlane::format(Decimal(employee_.SSN), "@p###-##-####p")},
            {"?PRE:ADDRESS1", clip(employee_.Address1.str())},
            {"?PRE:ADDRESS2", clip(employee_.Address2.str())},
            {"?CITYSTATEZIP", employeeCityLine(employee_)},
            {"?PRE:PHONE", clip(employee_.Phone.str())},
            {"?PRE:EMAIL", clip(employee_.Email.str()).substr(0, 40)},
            {"?PRE:VACEARNED", corlane::format(Decimal::fromDouble(employee_.VACEARNED, 2), "@n-12.2") + " " +
                                   employee_.VACTYPE.str()},
            {"?PRE:SICKEARNED", corlane::format(Decimal::fromDouble(employee_.SICKEARNED, 2), "@n-14.2") + " " +
                                    employee_.SICKTYPE.str()}};
        for (const auto& [equate, text] : texts)
            control<QLabel>(equate)->setText(QString::fromStdString(text));
        showPhoto();
    }

    // Takes the first image row of the employee, then looks for a file on disk and falls back to a
    // copy extracted from the row. Whatever fails on the way, the label says "No Photo" and the
    // window still opens.
    void showPhoto()
    {
        auto* photo = control<QLabel>("?IMAGE1");
        std::vector<data::IMAGES::Record> rows;
        // A failed read and an employee without images are treated alike. The empty test also has
        // to come before rows.front(), which is undefined on an empty vector.
        if (readOwnerImages(session(), "Employee", static_cast<std::int32_t>(employee_.EmployeeID), rows) != 0 ||
            rows.empty()) {
            photo->setText(QStringLiteral("No Photo"));
            return;
        }
        std::string file = clip(rows.front().Filename.str());
        if (!std::filesystem::exists(file)) {
            // extract receives only the session, so the row has to be in the session's IMAGES
            // record before the call. The name of the extracted file comes back in the global
            // PDFFILENAME.
            session().rec<data::IMAGES>() = rows.front();
            file = photoCopy_.extract(session()) == 0 ? clip(session().globals().PDFFILENAME.str()) : std::string();
        }
        const QPixmap picture(QString::fromStdString(file));
        // The picture is null when the extraction failed, and also when a file exists but Qt can't
        // read it as an image.
        if (picture.isNull()) {
            photo->setText(QStringLiteral("No Photo"));
            return;
        }
        // The proportions are kept inside the 200 by 208 label: a 400 by 300 picture is scaled by
        // 0.5 to 200 by 150.
        photo->setPixmap(picture.scaled(photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // Runs once from init and again each time a year is accepted, and replaces the figures as a
    // whole.
    void compute()
    {
        const int year = control<QSpinBox>("?EARNINGSYEAR")->value();
        // On failure the figures are reset to empty ones, so that those of the year shown before
        // don't stay under the new year.
        if (computeEmployeePeriodFigures(session(), employee_, year, session().context().today(),
                                         session().globals().CURRENTFISCALPERIOD, figures_) != 0)
            figures_ = EmployeePeriodFigures();
        // The module gets the same cost figures as the window, and gets the empty ones too after a
        // failure.
        module_.employeeCost = figures_.cost;
        showFigures();
    }

    // Refills both grids and the three lists from figures_. It calculates no totals itself; it
    // only arranges values by column and formats them.
    void showFigures()
    {
        const data::PRPRIOR::Record& row = figures_.year;
        const data::PREMP::Record& e = employee_;
        // One table serves both grids, despite its name: the stems starting with COST belong to
        // the cost tab. Gross Pay on that tab is the same federal gross as on the federal tab.
        const std::vector<std::pair<std::string, SixColumns>> federal = {
            {"REGHOURS", sixOf(e.MTDREGHOURS, regularHours(row))},
            {"OVERTIMEHOURS", sixOf(e.MTDOVERTIMEHOURS, overtimeHours(row))},
            {"PREMIUMHOURS", sixOf(e.MTDPREMIUMHOURS, premiumHours(row))},
            {"FEDGROSS", sixOf(e.MTDFEDGROSS, federalGross(row))},
            {"OTHERPAY", sixOf(e.MTDOTHERPAY, otherPay(row))},
            {"SOCIALSECURITY", sixOf(e.MTDSOCIALSECURITY, socialSecurity(row))},
            {"MEDICARE", sixOf(e.MTDMEDICARE, medicare(row))},
            {"COSTGROSS", sixOf(e.MTDFEDGROSS, federalGross(row))},
            {"COSTHOURS", figures_.cost.hours},
            {"COSTRATE", figures_.cost.rate},
            {"COSTBURDEN", figures_.cost.burden},
            {"COSTBRATE", figures_.cost.burdenRate},
            {"COSTFRINGE", figures_.cost.fringe},
            {"COSTFRATE", figures_.cost.fringeRate},
            {"COSTTOTAL", figures_.cost.total},
            {"COSTTRATE", figures_.cost.totalRate}};
        // The month values of the hours, gross and tax rows come from the employee record and
        // don't follow the chosen year. When monthShown is false the first column is therefore
        // left blank in both grids.
        const bool month = figures_.monthShown;
        for (const char* tab : {"?TAB2", "?TAB6"})
            fillFigureGrid(*control<QWidget>(tab), [&](const std::string& name) {
                for (std::size_t column = 0; column < 6; ++column) {
                    const std::string& prefix = MonthPrefixes[column];
                    // rfind with position 0 tests whether the name starts with the prefix. For
                    // "Q2MEDICARE" column 2 matches, the rest is the stem "MEDICARE", and the cell
                    // shows values[2], the second quarter.
                    if (name.rfind(prefix, 0) != 0)
                        continue;
                    for (const auto& [stem, values] : federal)
                        if (name.substr(prefix.size()) == stem)
                            return column == 0 && !month ? std::string() : money(values[column]);
                }
                // A cell name without a known prefix and stem stays blank.
                return std::string();
            });
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        fillListTable(*control<QTableWidget>("?LIST"), taxRows(figures_.states), greenbar);
        fillListTable(*control<QTableWidget>("?LIST:2"), taxRows(figures_.localities), greenbar);
        std::vector<std::vector<std::string>> deductions;
        for (const EmployeeDeductionRow& deduction : figures_.deductions) {
            // Kind, description and month come first and the amounts of deduction.columns follow,
            // in the order of the heads given to "?LIST:3" in buildWindow.
            std::vector<std::string> line{deduction.kind, deduction.description,
                                          corlane::format(deduction.month, "@n12.2")};
            for (const Decimal& amount : deduction.columns)
                line.push_back(money(amount));
            deductions.push_back(line);
        }
        fillListTable(*control<QTableWidget>("?LIST:3"), deductions, greenbar);
    }

    // Puts the month before the five values of the year row, in the order of MonthPrefixes. A
    // month of 100 with 300, 310, 320, 330 and 1260 gives 100, 300, 310, 320, 330, 1260, so index
    // 5 is the year to date.
    static SixColumns sixOf(const Decimal& month, const FiveColumns& columns)
    {
        return {month, columns[0], columns[1], columns[2], columns[3], columns[4]};
    }

    void print()
    {
        // The employee, the cost figures and the report layout are set in the shared module and
        // session before the print starts. The cost is that of the year on display.
        module_.OverviewEmployeeID = employee_.EmployeeID;
        module_.employeeCost = figures_.cost;
        session().globals().REPORTFILTER = EmployeeOverviewLayout;
        runPrintOverview3(session(), environment(), printer_, {{}, employee_.EmployeeID, figures_.cost});
        // A preview setting of 0 lasts for this one print; afterwards it is put back to 1 for the
        // next.
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
    }

    // Under ViewRecord it closes as cancelled and writes nothing. Otherwise it stores the
    // attachments flag and closes as completed, even if the employee's row could no longer be
    // fetched; in that case nothing is updated.
    void closeForm()
    {
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        // The attachments flag is the one field the viewer keeps; the row is read again first so
        // that a change another station made meanwhile is not written over.
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session());
        // The buffer is cleared and only the key is set, so the other fields that update writes
        // come from the row just fetched and not from the copy taken at opening.
        employees.clear();
        employees.rec().EmployeeID = employee_.EmployeeID;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0) {
            employees.rec().Attachments = files_->hasAttachments() ? 1 : 0;
            employees.update();
        }
        close(data::RequestCompleted);
    }

    // The module, the registry and the printer belong to the caller and must outlive the window.
    PayrollOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    fw::ReportPrintPort* printer_;
    // The employee as it was when the window opened. It is const, so a change made elsewhere isn't
    // seen until the viewer is opened again.
    const data::PREMP::Record employee_;
    // Result of the last compute, which showFigures displays and print passes on.
    EmployeePeriodFigures figures_;
    std::unique_ptr<OwnerTabs> files_;
    // Holds the photo file that showPhoto may extract, until kill removes it.
    ViewerFileFolder photoCopy_;
    int request_ = 0;
};

} // namespace ov_view_emp_detail

void OVViewEmp(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
               const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    // Any caller can start the viewer by name: the pay rights are tested before it opens.
    if (!mayOpenPayRecord(session, session.rec<data::PREMP>().Executive)) {
        // The caller learns of the refusal only through this response, which reads the same as a
        // cancelled window.
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    // The employee to show must already be in the session's PREMP record. The rights test above
    // reads that same record.
    ov_view_emp_detail::EmployeeViewerWindow window(session, environment, module, registry, printer);
    window.run();
}

} // namespace corlane::cormisc
