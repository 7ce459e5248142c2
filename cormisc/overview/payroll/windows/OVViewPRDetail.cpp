// OVViewPRDetail, "Form PRDetail": one timesheet line of a check laid out for reading: its kind of
// pay, where it was distributed, its hours and rates, and its taxes, insurance and accruals.

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollEmployeeList.h"
#include "cormisc/overview/payroll/TimesheetDetailView.h"
#include "cormisc/overview/payroll/windows/PayrollListTable.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace ov_view_prdetail_detail {

// The picture pads its text to a fixed width with leading blanks, and those are cut off here so
// that labels and cells get the bare number. Hours of 8 under "@n-10.2b" come out as "8.00". A
// picture ending in "b" turns zero into nothing but blanks; the npos test then answers an empty
// string, where substr(npos) would throw.
std::string detailNumber(const Decimal& value, const char* picture)
{
    const std::string text = corlane::format(value, picture);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// Zero is tested first because this picture has no "b": without the test an unused rate would read
// "0.000%" instead of leaving its cell empty. The value is already a percentage and is not scaled,
// so 6.2 becomes "6.200%".
std::string rateText(const Decimal& value)
{
    return value.isZero() ? std::string() : detailNumber(value, "@n-10.3") + "%";
}

// Display window for a single line: the constructor copies the record and builds empty controls,
// and init fills them once. Nothing is written back to the table.
class DetailViewerWindow : public CormiscWindow {
public:
    // The caller must have the wanted line in the session's PRDETAIL buffer by now, since it is
    // copied here. The controls are built before init runs, because init finds them by their
    // equates.
    DetailViewerWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, OVViewPRDetailName), line_(session.rec<data::PRDETAIL>())
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
    }

protected:
    // The base class goes first, and any level but Benign is handed back unchanged. Insert and
    // delete requests stop with Notify before anything is read for the line.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (refusesInsertOrDelete(*this))
            return fw::Level::Notify;
        // Apart from a trailing blank, viewing and changing show the same title; any other request
        // gets an empty one.
        window().setWindowTitle(request() == data::ViewRecord     ? QStringLiteral("Viewing Timesheet Detail ")
                                : request() == data::ChangeRecord ? QStringLiteral("Viewing Timesheet Detail")
                                                                  : QString());
        // One call gathers the description, distribution, hours and taxes, so all parts of the
        // window come from the same line_ copy.
        const TimesheetDetailView view = readTimesheetDetailView(session(), line_, session().globals().COSTCODELEN);
        control<QLabel>("?PRDET:DATE")->setText(QString::fromStdString(corlane::format(Decimal(line_.Date), "@d01")));
        control<QLabel>("?LOC:DESCRIPTION")->setText(QString::fromStdString(view.description));
        // Labels and view.distribution are paired by position, so the order of this array is the
        // order in which the distribution is read on screen.
        const char* lines[] = {"?LOC:DISTRIBUTION1", "?LOC:DISTRIBUTION2", "?LOC:DISTRIBUTION3"};
        for (std::size_t at = 0; at < 3; ++at)
            control<QLabel>(lines[at])->setText(QString::fromStdString(view.distribution[at]));
        // Each row's cells must follow the column order given to makeListTable in buildWindow:
        // description, hours, rate, amount. Zero figures show as empty cells through the "b"
        // pictures.
        std::vector<std::vector<std::string>> hours;
        for (const TimesheetHoursRow& row : view.hours)
            hours.push_back({row.description, detailNumber(row.hours, "@n-10.2b"), detailNumber(row.rate, "@n-9.4b"),
                             detailNumber(row.amount, "@n-13.2b")});
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        fillListTable(*control<QTableWidget>("?HOURSRATESLIST"), hours, greenbar);
        // Five cells, the employer's figure before the employee's in each pair, as in the column
        // headings. The description is cut to 60 characters; a shorter one passes through substr
        // whole.
        std::vector<std::vector<std::string>> taxes;
        for (const TimesheetTaxRow& row : view.taxes)
            taxes.push_back({row.description.substr(0, 60), rateText(row.employerRate), rateText(row.employeeRate),
                             detailNumber(row.employerAmount, "@n-21.2b"), detailNumber(row.employeeAmount, "@n-21.2b")});
        fillListTable(*control<QTableWidget>("?TAXACCRUALLIST"), taxes, greenbar);
        return fw::Level::Benign;
    }

private:
    // Equates tie this layout to init: a control renamed here must be renamed there too. Widgets
    // get a Qt parent, directly or through their layout, and are deleted with it.
    void buildWindow()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* distribution = new QGroupBox(QStringLiteral("  Distribution Information"), &frame);
        auto* form = new QFormLayout(distribution);
        // The empty prompts let the second and third distribution lines read as a continuation of
        // the first.
        const char* fields[][2] = {{"?PRDET:DATE", "Date:"},
                                   {"?LOC:DESCRIPTION", "Description:"},
                                   {"?LOC:DISTRIBUTION1", "Distribution:"},
                                   {"?LOC:DISTRIBUTION2", ""},
                                   {"?LOC:DISTRIBUTION3", ""}};
        for (const auto& field : fields) {
            auto* shown = new QLabel(distribution);
            setEquate(*shown, field[0]);
            form->addRow(QString::fromUtf8(field[1]), shown);
        }
        layout->addWidget(distribution);
        auto* hours = new QGroupBox(QStringLiteral("  Hours, Rates and Amounts"), &frame);
        (new QVBoxLayout(hours))
            ->addWidget(makeListTable(*hours, "?HOURSRATESLIST",
                                      {{"Description", 120}, {"Hours", 90, true}, {"Rate", 90, true}, {"Amount", 120, true}}));
        layout->addWidget(hours);
        auto* taxes = new QGroupBox(QStringLiteral("  Tax and Accrual Information"), &frame);
        (new QVBoxLayout(taxes))
            ->addWidget(makeListTable(*taxes, "?TAXACCRUALLIST",
                                      {{"Description", 330}, {"Employer Rate", 90, true}, {"Employee Rate", 90, true},
                                       {"Employer Amount", 110, true}, {"Employee Amount", 110, true}}));
        // The stretch of 1 gives the tax list the spare height when the window grows.
        layout->addWidget(taxes, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch();
        bottom->addWidget(makeButton(frame, "?CLOSE", "&Close", "", ""));
        layout->addLayout(bottom);
        frame.resize(820, 560);
    }

    // Held by value, so a later read into the shared PRDETAIL buffer does not change what this
    // window shows.
    const data::PRDETAIL::Record line_;
};

} // namespace ov_view_prdetail_detail

// Expects the line in the PRDETAIL buffer and the request already set, as viewDetail in the check
// viewer leaves them. A refusal answers RequestCancelled and no window is built.
void OVViewPRDetail(data::Session& session, fw::WindowEnvironment& environment)
{
    // Any caller can start the viewer by name: the pay rights of the line's employee are tested
    // before it opens.
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    // The cast brings the line's employee number to the unsigned type of the PREMP key field. It
    // is set after clear, which would otherwise wipe it.
    employees.rec().EmployeeID = static_cast<std::uint32_t>(session.rec<data::PRDETAIL>().EmployeeID);
    const bool found = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    if (!mayOpenPayRecord(session, found ? employees.rec().Executive : 0)) {
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    ov_view_prdetail_detail::DetailViewerWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
