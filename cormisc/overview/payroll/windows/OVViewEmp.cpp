// OVViewEmp, the employee overview: one employee's personal data and photo, the figures of one
// earnings year on the federal, state, local, deduction and cost tabs, and the attachments and
// notes kept on the employee.

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/OverviewLimitsRowPrintMenu.h"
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
#include "framework/DesktopOpener.h"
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
#include <set>

namespace corlane::cormisc {

namespace ov_view_emp_detail {

using namespace payroll_year_rows;

const std::vector<std::string> MonthHeads{"Month to Date", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter",
                                          "Year to Date"};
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
        std::vector<std::string> line{row.id, row.name};
        for (std::size_t column = 0; column < 6; ++column)
            line.push_back(money(row.wages[column]) + " / " + money(row.tax[column]));
        texts.push_back(line);
    }
    return texts;
}

std::vector<ListColumn> taxColumns(const char* kind)
{
    std::vector<ListColumn> columns{{kind, 50}, {"Name", 120}};
    for (const char* head : {"MTD Wages / Tax", "Q1 Wages / Tax", "Q2 Wages / Tax", "Q3 Wages / Tax",
                             "Q4 Wages / Tax", "YTD Wages / Tax"})
        columns.push_back({head, 170, true});
    return columns;
}

class EmployeeViewerWindow : public CormiscWindow {
public:
    EmployeeViewerWindow(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
                         const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, OVViewEmpName), module_(module), registry_(registry), printer_(printer),
          employee_(session.rec<data::PREMP>())
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Payroll.htm#ov_pr_view_employee_info");
        buildWindow();
        onAccepted("?OK", [this] { closeForm(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?SENDEMAIL", [this] { emailEmployee(this->session(), this->environment(), registry_); });
        onAccepted("?OPENIMAGE", [this] { openAttachment(); });
        onAccepted("?INSERT:2", [this] { note(data::InsertRecord); });
        onAccepted("?CHANGE:2", [this] { note(data::ChangeRecord); });
        onAccepted("?DELETE:2", [this] { note(data::DeleteRecord); });
        onAccepted("?PRINTNOTES", [this] { printNotes(); });
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?EARNINGSYEAR", [this] { compute(); });
    }

protected:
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
        for (const char* note : {"?INSERT:2", "?CHANGE:2", "?DELETE:2"})
            control<QPushButton>(note)->setEnabled(request_ != data::ViewRecord);
        showPersonal();
        control<QSpinBox>("?EARNINGSYEAR")->setValue(yearOf(session().context().today()));
        compute();
        fillFiles();
        return fw::Level::Benign;
    }

    void kill() override
    {
        // The working copies this window made leave the disk with it.
        for (const std::filesystem::path& copy : copies_) {
            std::error_code ignored;
            std::filesystem::remove(copy, ignored);
        }
        session().globals().TAGQUE2.free();
        CormiscWindow::kill();
    }

private:
    QLabel* value(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        form.addRow(QString::fromUtf8(prompt), shown);
        return shown;
    }

    void buildWindow()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        sheet->addTab(buildPersonal(*sheet), QStringLiteral("Personal Information"));
        auto* federal = new QWidget(sheet);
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
        setEquate(*cost, "?TAB6");
        (new QVBoxLayout(cost))
            ->addWidget(makeFigureGrid(*cost, MonthHeads, MonthPrefixes,
                                       {{"Gross Pay", "COSTGROSS"}, {"Total Hours", "COSTHOURS"},
                                        {"Average Rate", "COSTRATE"}, {"Burden Amount", "COSTBURDEN"},
                                        {"Average Rate", "COSTBRATE"}, {"Fringe Benefits", "COSTFRINGE"},
                                        {"Average Rate", "COSTFRATE"}, {"Total Cost", "COSTTOTAL"},
                                        {"Average Rate", "COSTTRATE"}}));
        sheet->addTab(cost, QStringLiteral("Total Employee Cost"));
        sheet->addTab(buildFilesTab(*sheet, "?TAB7", makeListTable(*sheet, "?IMAGELIST",
                                                                   {{"Caption", 260}, {"Date", 90, true}, {"Type", 80}}),
                                    {{"?OPENIMAGE", "Open"}}),
                      QStringLiteral("Attachments"));
        sheet->addTab(buildFilesTab(*sheet, "?TAB8",
                                    makeListTable(*sheet, "?LIST:4", {{"Date", 90, true}, {"Heading", 140}, {"Note", 420}}),
                                    {{"?PRINTNOTES", "Print"}, {"?INSERT:2", "&Add"}, {"?CHANGE:2", "&Change"},
                                     {"?DELETE:2", "&Delete"}}),
                      QStringLiteral("Notes"));
        layout->addWidget(sheet, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("Earnings Year"), &frame));
        auto* year = new QSpinBox(&frame);
        setEquate(*year, "?EARNINGSYEAR");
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
        photo->setFixedSize(200, 208);
        photo->setAlignment(Qt::AlignCenter);
        photo->setFrameShape(QFrame::Box);
        columns->addWidget(photo, 0, Qt::AlignTop);
        return page;
    }

    void addListTab(QTabWidget& sheet, const char* equate, const char* caption, QTableWidget* list)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, equate);
        list->setParent(page);
        (new QVBoxLayout(page))->addWidget(list);
        sheet.addTab(page, QString::fromUtf8(caption));
    }

    QWidget* buildFilesTab(QTabWidget& sheet, const char* equate, QTableWidget* list,
                           std::vector<std::pair<const char*, const char*>> buttons)
    {
        auto* page = new QWidget(&sheet);
        setEquate(*page, equate);
        auto* layout = new QVBoxLayout(page);
        list->setParent(page);
        layout->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (const auto& [button, text] : buttons)
            row->addWidget(makeButton(*page, button, text, "", ""));
        layout->addLayout(row);
        return page;
    }

    void showPersonal()
    {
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

    void showPhoto()
    {
        auto* photo = control<QLabel>("?IMAGE1");
        std::vector<data::IMAGES::Record> rows;
        if (readOwnerImages(session(), "Employee", static_cast<std::int32_t>(employee_.EmployeeID), rows) != 0 ||
            rows.empty()) {
            photo->setText(QStringLiteral("No Photo"));
            return;
        }
        std::string file = clip(rows.front().Filename.str());
        if (!std::filesystem::exists(file)) {
            session().rec<data::IMAGES>() = rows.front();
            file = extractImageFile(session()) == 0 ? clip(session().globals().PDFFILENAME.str()) : std::string();
            if (!file.empty())
                copies_.insert(file);
        }
        const QPixmap picture(QString::fromStdString(file));
        if (picture.isNull()) {
            photo->setText(QStringLiteral("No Photo"));
            return;
        }
        photo->setPixmap(picture.scaled(photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    void compute()
    {
        const int year = control<QSpinBox>("?EARNINGSYEAR")->value();
        if (computeEmployeePeriodFigures(session(), employee_, year, session().context().today(),
                                         session().globals().CURRENTFISCALPERIOD, figures_) != 0)
            figures_ = EmployeePeriodFigures();
        module_.employeeCost = figures_.cost;
        showFigures();
    }

    void showFigures()
    {
        const data::PRPRIOR::Record& row = figures_.year;
        const data::PREMP::Record& e = employee_;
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
        const bool month = figures_.monthShown;
        for (const char* tab : {"?TAB2", "?TAB6"})
            fillFigureGrid(*control<QWidget>(tab), [&](const std::string& name) {
                for (std::size_t column = 0; column < 6; ++column) {
                    const std::string& prefix = MonthPrefixes[column];
                    if (name.rfind(prefix, 0) != 0)
                        continue;
                    for (const auto& [stem, values] : federal)
                        if (name.substr(prefix.size()) == stem)
                            return column == 0 && !month ? std::string() : money(values[column]);
                }
                return std::string();
            });
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        fillListTable(*control<QTableWidget>("?LIST"), taxRows(figures_.states), greenbar);
        fillListTable(*control<QTableWidget>("?LIST:2"), taxRows(figures_.localities), greenbar);
        std::vector<std::vector<std::string>> deductions;
        for (const EmployeeDeductionRow& deduction : figures_.deductions) {
            std::vector<std::string> line{deduction.kind, deduction.description,
                                          corlane::format(deduction.month, "@n12.2")};
            for (const Decimal& amount : deduction.columns)
                line.push_back(money(amount));
            deductions.push_back(line);
        }
        fillListTable(*control<QTableWidget>("?LIST:3"), deductions, greenbar);
    }

    static SixColumns sixOf(const Decimal& month, const FiveColumns& columns)
    {
        return {month, columns[0], columns[1], columns[2], columns[3], columns[4]};
    }

    void fillFiles()
    {
        const auto owner = static_cast<std::int32_t>(employee_.EmployeeID);
        readOwnerImages(session(), "PREmp", owner, images_);
        readOwnerNotes(session(), "PREmp", owner, notes_);
        std::vector<std::vector<std::string>> images;
        for (const data::IMAGES::Record& row : images_)
            images.push_back({clip(row.Caption.str()), corlane::format(Decimal(row.FileDate), "@d01b"),
                              clip(row.ImageType.str())});
        std::vector<std::vector<std::string>> notes;
        for (const data::NOTES::Record& row : notes_)
            notes.push_back({corlane::format(Decimal(row.Date), "@d1"), clip(row.Heading.str()),
                             clip(row.Note.str()).substr(0, 255)});
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        fillListTable(*control<QTableWidget>("?IMAGELIST"), images, greenbar);
        fillListTable(*control<QTableWidget>("?LIST:4"), notes, greenbar);
        // The two tabs' captions tell whether they hold rows.
        auto* sheet = control<QTabWidget>("?SHEET1");
        sheet->setTabText(6, images_.empty() ? QStringLiteral("Attachments") : QStringLiteral("Attachments *"));
        sheet->setTabText(7, notes_.empty() ? QStringLiteral("Notes") : QStringLiteral("Notes *"));
    }

    void openAttachment()
    {
        const int at = control<QTableWidget>("?IMAGELIST")->currentRow();
        if (at < 0 || at >= static_cast<int>(images_.size()))
            return;
        session().rec<data::IMAGES>() = images_[static_cast<std::size_t>(at)];
        // The path the extraction answers is the one opened.
        if (extractImageFile(session()) != 0)
            return;
        const std::string copy = clip(session().globals().PDFFILENAME.str());
        if (copy.empty())
            return;
        if (copy != clip(images_[static_cast<std::size_t>(at)].Filename.str()))
            copies_.insert(copy);
        environment().desktop().open(copy);
    }

    void note(std::uint8_t request)
    {
        if (request_ == data::ViewRecord)
            return;
        const int at = control<QTableWidget>("?LIST:4")->currentRow();
        if (request != data::InsertRecord) {
            if (at < 0 || at >= static_cast<int>(notes_.size()))
                return;
            session().rec<data::NOTES>() = notes_[static_cast<std::size_t>(at)];
        } else {
            session().globals().JOBFIELD = "PREmp";
            session().globals().REPORTFILTER = std::to_string(employee_.EmployeeID);
        }
        session().thread().GLOBALREQUEST = request;
        registry_.call("UpdateNotes", session(), environment());
        fillFiles();
    }

    void printNotes()
    {
        session().globals().JOBFIELD = "Employee";
        session().globals().REPORTFILTER = std::to_string(employee_.EmployeeID);
        registry_.call("LimitPrintNotes", session(), environment());
    }

    void print()
    {
        module_.OverviewEmployeeID = employee_.EmployeeID;
        module_.employeeCost = figures_.cost;
        session().globals().REPORTFILTER = EmployeeOverviewLayout;
        runPrintOverview3(session(), environment(), printer_, {{}, employee_.EmployeeID, figures_.cost});
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
    }

    void closeForm()
    {
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        // The attachments flag is the one field the viewer keeps; the row is read again first so
        // that a change another station made meanwhile is not written over.
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session());
        employees.clear();
        employees.rec().EmployeeID = employee_.EmployeeID;
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0) {
            employees.rec().Attachments = images_.empty() ? 0 : 1;
            employees.update();
        }
        close(data::RequestCompleted);
    }

    PayrollOverviewModule& module_;
    const fw::ProcedureRegistry& registry_;
    fw::ReportPrintPort* printer_;
    const data::PREMP::Record employee_;
    EmployeePeriodFigures figures_;
    std::vector<data::IMAGES::Record> images_;
    std::vector<data::NOTES::Record> notes_;
    std::set<std::filesystem::path> copies_;
    int request_ = 0;
};

} // namespace ov_view_emp_detail

void OVViewEmp(data::Session& session, fw::WindowEnvironment& environment, PayrollOverviewModule& module,
               const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    // Any caller can start the viewer by name: the pay rights are tested before it opens.
    if (!mayOpenPayRecord(session, session.rec<data::PREMP>().Executive)) {
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    ov_view_emp_detail::EmployeeViewerWindow window(session, environment, module, registry, printer);
    window.run();
}

} // namespace corlane::cormisc
