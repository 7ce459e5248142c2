// OVViewPRTrans, "Viewing a Payroll Transaction": one paycheck or direct-deposit voucher with its
// employee, pay, void and clearing state, its timesheet lines, deductions and accruals, notes
// and attachments; the check's PDF, its posting reports and the timesheet line viewer open here.

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLJournalPostingReports.h"
#include "cormisc/overview/common/ViewerFileFolder.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/CreateReplacementCheckPdf.h"
#include "cormisc/overview/payroll/PayrollCheckPdf.h"
#include "cormisc/overview/payroll/PayrollCheckView.h"
#include "cormisc/overview/payroll/PayrollEmployeeList.h"
#include "cormisc/overview/payroll/PayrollNames.h"
#include "cormisc/overview/payroll/windows/PayrollEmployeeEmail.h"
#include "cormisc/overview/payroll/windows/PayrollListTable.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/overview/payroll/windows/PayrollViewerRequests.h"
#include "framework/DesktopOpener.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace corlane::cormisc {

namespace ov_view_prtrans_detail {

// Leading blanks from the picture are dropped, and an all-blank result becomes an empty string.
// The default picture has no "b", so a zero total reads "0.00", while list cells that pass a "b"
// picture stay empty for zero.
std::string amountText(const Decimal& value, const char* picture = "@n-19.2")
{
    const std::string text = corlane::format(value, picture);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The check's attachments and notes: "PRTrans" rows of its transaction id; a new attachment's
// described caption names the check's employee.
AttachmentOwner checkFilesOwner(const data::PRTRANS::Record& check, const data::PREMP::Record& employee)
{
    // Clipped before the initial is taken; an empty first name is harmless, since substr(0, 1) of
    // an empty string is again empty.
    const std::string first = clip(employee.FirstName.str());
    AttachmentOwner owner;
    owner.kind = "PRTrans";
    owner.id = static_cast<std::int32_t>(check.TransID);
    // Employee 12 with the names Anna and Berg gives "Timesheet for Emp. (12) A. Berg".
    owner.describedCaption = "Timesheet for Emp. (" + std::to_string(check.EmployeeID) + ") " + first.substr(0, 1) +
                             ". " + clip(employee.LastName.str());
    owner.dropOwner = "to this payroll transaction?";
    return owner;
}

// Works on a copy of the check taken at construction. The constructor builds and wires the
// controls, init reads the related records and fills them, and kill clears what the window leaves
// behind. The request kept in request_ decides whether the actions are open or the window just
// shows.
class CheckViewerWindow : public CormiscWindow {
public:
    // No control is named as the base window's OK control; "?OK" gets closeForm instead, which
    // settles the response itself. The line viewer has two ways in, the "?CHANGE:3" button and
    // accepting a row of the list, and both end in viewDetail.
    CheckViewerWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, OVViewPRTransName), registry_(registry),
          check_(session.rec<data::PRTRANS>())
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        onAccepted("?OK", [this] { closeForm(); });
        onAccepted("?VIEWCHECKPDF", [this] { viewCheck(); });
        onAccepted("?VIEWPOSTINGREPORTS", [this] { postingReports(); });
        // The this-> is needed: inside the constructor, plain session and environment name its
        // parameters, which this lambda does not capture.
        onAccepted("?SENDEMAIL", [this] { emailEmployee(this->session(), this->environment(), registry_); });
        onAccepted("?CHANGE:3", [this] { viewDetail(); });
        onAccepted("?LIST", [this] { viewDetail(); });
    }

protected:
    // The order matters: showFields reads the employee buffer that readEmployee settles, and
    // fillLists passes on the company_ that readCompany fills.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Kept for the life of the window, as viewDetail and closeForm branch on it later.
        request_ = request();
        if (refusesInsertOrDelete(*this))
            return fw::Level::Notify;
        // This queue belongs to the session, not to the window. Freeing it here and again in kill
        // keeps entries from passing between one window and the next.
        session().globals().TAGQUE2.free();
        readEmployee();
        readCompany();
        // A view request turns off all four actions. The list itself stays enabled, which is why
        // viewDetail tests request_ once more.
        for (const char* button : {"?VIEWPOSTINGREPORTS", "?VIEWCHECKPDF", "?CHANGE:3", "?SENDEMAIL"})
            control<QPushButton>(button)->setEnabled(request_ != data::ViewRecord);
        files_->setChangeMode(request_ != data::ViewRecord);
        showFields();
        fillLists();
        return fw::Level::Benign;
    }

    // Removes the PDF copies that viewCheck extracted and empties the shared queue before the base
    // class ends the window.
    void kill() override
    {
        checkCopies_.remove();
        session().globals().TAGQUE2.free();
        CormiscWindow::kill();
    }

private:
    // Adds one prompt and an empty label under the given equate; showFields later finds the label
    // by that equate. An empty prompt makes the row a continuation of the one above.
    QLabel* value(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        form.addRow(QString::fromUtf8(prompt), shown);
        return shown;
    }

    // Lays out the controls without field values, which come in init. Two things must be in place
    // beforehand: check_, and the check's employee in the PREMP buffer, because the files tabs
    // take their caption from both.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Viewing a Payroll Transaction"));
        auto* layout = new QVBoxLayout(&frame);
        auto* top = new QHBoxLayout;
        auto* employee = new QGroupBox(QStringLiteral("  Employee Information"), &frame);
        auto* left = new QFormLayout(employee);
        value(*employee, *left, "?PRTR:EMPLOYEEID", "Employee ID:");
        value(*employee, *left, "?EMPLOYEENAME", "Name:");
        value(*employee, *left, "?ADDRESS1", "Address:");
        value(*employee, *left, "?ADDRESS2", "");
        value(*employee, *left, "?ADDRESS3", "");
        value(*employee, *left, "?PRE:PHONE", "Phone");
        value(*employee, *left, "?PRE:EMAIL", "Email:");
        left->addRow(QString(), makeButton(*employee, "?SENDEMAIL", "Email", "Send an Email Message", ""));
        top->addWidget(employee);
        auto* pay = new QGroupBox(QStringLiteral("  Pay Information"), &frame);
        auto* right = new QFormLayout(pay);
        value(*pay, *right, "?PRTR:PERIODENDDATE", "Period End Date:");
        value(*pay, *right, "?PRTR:FPPOSTEDLABEL", "Fiscal Period Posted:");
        value(*pay, *right, "?PRTR:POSTEDJOURNALNO", "Posted Journal No:");
        value(*pay, *right, "?PRTR:FPPAIDLABEL", "Fiscal Period Paid:");
        value(*pay, *right, "?LOC:CHECKNUMBER", "Check Number:");
        value(*pay, *right, "?PRTR:CHECKDATE", "Check Date:");
        value(*pay, *right, "?PRTR:GROSSPAY", "Gross Pay:");
        value(*pay, *right, "?PRTR:NETPAY", "Net Pay:");
        value(*pay, *right, "?VOIDMESSAGE", "");
        value(*pay, *right, "?PRTR:NONTAXPAY", "Non Taxable Pay");
        value(*pay, *right, "?LOC:CHECKINGACCOUNT", "Checking Account:");
        auto* actions = new QHBoxLayout;
        actions->addWidget(makeButton(*pay, "?VIEWPOSTINGREPORTS", "Posting Report", "View Posting Report PDF", ""));
        actions->addWidget(makeButton(*pay, "?VIEWCHECKPDF", "Check PDF", "View Check/Voucher PDF", ""));
        right->addRow(actions);
        top->addWidget(pay);
        layout->addLayout(top);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        // The six columns here set the cell order that fillLists must follow. The button equate
        // given last adds "View Details" under the list.
        sheet->addTab(listTab(*sheet, "?LOC:RECORDCOUNTDISPLAY",
                              makeListTable(*sheet, "?LIST",
                                            {{"Date", 80, true}, {"Hours", 70, true}, {"Amount", 90, true},
                                             {"Distribution", 230}, {"Description", 150}, {"Time Off", 120}}),
                              {"?LOC:TOTALHOURS", "?LOC:TOTALGROSS"}, "?CHANGE:3"),
                      QStringLiteral("Timesheet Detail"));
        // Passing nullptr for the button leaves this tab without one, as deductions have no viewer
        // here. The doubled ampersand in the title shows as a single one; alone it would mark a
        // shortcut key.
        sheet->addTab(listTab(*sheet, "?LOC:RECORDCOUNTDISPLAY2",
                              makeListTable(*sheet, "?DEDUCTIONLIST",
                                            {{"Description", 260}, {"Deducted", 110, true}, {"Accrued", 110, true}}),
                              {"?LOC:TOTALDEDUCTIONS", "?LOC:TOTALACCRUALS"}, nullptr),
                      QStringLiteral("Deductions && Accruals"));
        // The employee is read from the buffer during construction, before init calls
        // readEmployee, so it relies on the fetch made by OVViewPRTrans. The owner is built from
        // copied strings, and later reads of PREMP do not alter its caption.
        files_ = std::make_unique<OwnerTabs>(*this, registry_, *sheet,
                                             checkFilesOwner(check_, session().rec<data::PREMP>()),
                                             OwnerTabsLayout{.notesFirst = true, .notesPrintKind = "PRTrans", .noteTags = true});
        layout->addWidget(sheet, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addStretch();
        // Labelled Close but wired to closeForm, which stores the attachments flag. Cancel is the
        // base window's cancel control and has no such handler.
        bottom->addWidget(makeButton(frame, "?OK", "&Close", "", ""));
        bottom->addWidget(makeButton(frame, "?CANCEL", "Cancel", "Cancel operation", ""));
        layout->addLayout(bottom);
    }

    // Builds one page: record count on top, list in the middle, totals and an optional button at
    // the bottom right. A null count or button leaves that control out.
    QWidget* listTab(QTabWidget& sheet, const char* count, QTableWidget* list, std::vector<const char*> totals,
                     const char* button)
    {
        auto* page = new QWidget(&sheet);
        auto* layout = new QVBoxLayout(page);
        if (count != nullptr) {
            auto* shown = new QLabel(page);
            setEquate(*shown, count);
            // The label is created even when counts are switched off, because fillLists sets its
            // text either way; just its visibility follows the setting.
            shown->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
            layout->addWidget(shown);
        }
        // The caller created the list with the sheet as parent; it moves to the page here, so that
        // it is shown, hidden and deleted with its tab.
        list->setParent(page);
        layout->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (const char* total : totals) {
            auto* shown = new QLabel(page);
            setEquate(*shown, total);
            row->addWidget(shown);
        }
        if (button != nullptr)
            row->addWidget(makeButton(*page, button, "&View Details", "", ""));
        layout->addLayout(row);
        return page;
    }

    // Skips the read when the buffer already holds the check's employee, which is the usual case
    // after the fetch in OVViewPRTrans.
    void readEmployee()
    {
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session());
        if (employees.rec().EmployeeID == check_.EmployeeID)
            return;
        employees.clear();
        employees.rec().EmployeeID = check_.EmployeeID;
        employees.tryFetch(data::PREMP::KeyEmployeeID);
    }

    // Takes the first row of SYSTEMS in stored order. If positioning or reading fails, company_
    // keeps its initial value and the window opens all the same.
    void readCompany()
    {
        data::Table<data::SYSTEMS>& setup = readyTable<data::SYSTEMS>(session());
        if (setup.setStored() == 0 && setup.tryNext() == 0)
            company_ = setup.rec();
    }

    // For labels alone, since the control is looked up as a QLabel; tables are filled through
    // fillListTable.
    void set(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text));
    }

    // Check fields come from the check_ copy, but the employee's come straight from the shared
    // PREMP buffer, so that buffer must hold this employee when the method runs.
    void showFields()
    {
        const data::PREMP::Record& employee = session().rec<data::PREMP>();
        const std::array<std::string, 3> address = employeeAddressBlock(employee);
        set("?PRTR:EMPLOYEEID", amountText(Decimal(check_.EmployeeID), "@n_5"));
        set("?EMPLOYEENAME", employeeListName(employee));
        set("?ADDRESS1", address[0]);
        set("?ADDRESS2", address[1]);
        set("?ADDRESS3", address[2]);
        set("?PRE:PHONE", clip(employee.Phone.str()));
        set("?PRE:EMAIL", clip(employee.Email.str()).substr(0, 40));
        set("?PRTR:PERIODENDDATE", corlane::format(Decimal(check_.PERIODENDDATE), "@d1b"));
        set("?PRTR:FPPOSTEDLABEL", check_.FPPOSTEDLABEL.str());
        set("?PRTR:POSTEDJOURNALNO", amountText(Decimal(check_.PostedJournalNo), "@n_8"));
        set("?PRTR:FPPAIDLABEL", check_.FPPAIDLABEL.str());
        set("?LOC:CHECKNUMBER", payrollCheckNumberText(session(), check_));
        set("?PRTR:CHECKDATE", corlane::format(Decimal(check_.CHECKDATE), "@d1b"));
        set("?PRTR:GROSSPAY", amountText(check_.GROSSPAY));
        set("?PRTR:NETPAY", amountText(check_.NETPAY));
        set("?VOIDMESSAGE", payrollVoidText(check_));
        set("?PRTR:NONTAXPAY", amountText(check_.NONTAXPAY));
        set("?LOC:CHECKINGACCOUNT", payrollCheckingAccountText(session(), check_));
        // A starts-with test: searching backwards from position 0 can match at the very beginning
        // and nowhere else. "DD1043" passes and the button's tip speaks of a voucher; "10DD" does
        // not.
        if (clip(check_.CHECKNO.str()).rfind("DD", 0) == 0)
            control<QPushButton>("?VIEWCHECKPDF")->setToolTip(QStringLiteral("View Direct Deposit Voucher"));
    }

    // The two reads stand apart: each answers 0 on success, and if one fails, its table and totals
    // are left as they were while the other is still filled. The files tabs are refreshed in both
    // cases.
    void fillLists()
    {
        const int greenbar = session().globals().GLO_LISTBOXGREENBAR;
        // Read into the member lines_ rather than a local, because viewDetail needs the detail ids
        // after this method has returned.
        if (readTimesheetLines(session(), check_.TransID, company_, session().globals().COSTCODELEN, lines_) == 0) {
            std::vector<std::vector<std::string>> rows;
            // Rows go in unsorted and unfiltered, so row n of the table is lines_.rows[n].
            // viewDetail depends on that match; sorting the table alone would open the wrong line.
            for (const TimesheetLineRow& line : lines_.rows)
                rows.push_back({corlane::format(Decimal(line.date), "@d1b"), amountText(line.hours, "@n-19.2b"),
                                amountText(line.amount, "@n-19.2b"), line.distribution, line.description, line.timeOff});
            fillListTable(*control<QTableWidget>("?LIST"), rows, greenbar);
            set("?LOC:RECORDCOUNTDISPLAY", recordCountText(lines_.rows.size()));
            set("?LOC:TOTALHOURS", amountText(lines_.totalHours, "@n-7.2"));
            set("?LOC:TOTALGROSS", amountText(lines_.totalGross, "@n-11.2"));
        }
        // A local is enough here, since no later action goes back to a deduction row.
        CheckDeductions deductions;
        if (readCheckDeductions(session(), check_, company_.RailroadRetirement == 1, deductions) == 0) {
            std::vector<std::vector<std::string>> rows;
            for (const DeductionRow& row : deductions.rows)
                rows.push_back({row.description, amountText(row.deducted, "@n-19.2b"),
                                amountText(row.accrued, "@n-21.2b")});
            fillListTable(*control<QTableWidget>("?DEDUCTIONLIST"), rows, greenbar);
            set("?LOC:RECORDCOUNTDISPLAY2", recordCountText(deductions.rows.size()));
            set("?LOC:TOTALDEDUCTIONS", amountText(deductions.totalDeducted, "@n-11.2"));
            set("?LOC:TOTALACCRUALS", amountText(deductions.totalAccrued, "@n-11.2"));
        }
        files_->refresh();
    }

    // The first of the check's ledger rows (its employee's) without a PDF gets one made; then the
    // first row's PDF is copied out and opened.
    void viewCheck()
    {
        // At most one missing PDF is made per click. With ledger rows 41, 42 and 43 and a PDF on
        // 41 alone, 42 gets its PDF, 43 waits for another click, and 41's is opened.
        const std::vector<std::int32_t> rows = checkLedgerRows(session(), check_);
        for (std::int32_t row : rows)
            if (ledgerRowPdf(session(), row) == 0) {
                // The break keeps the remaining rows untouched, even if they lack a PDF too.
                CREATEREPLACEMENTCHECKPDF(session(), row, 0);
                break;
            }
        // Asked again after the loop, so that a PDF just made for the first row is found. The
        // empty test must come first, because front() on an empty vector is undefined.
        const std::int32_t pdf = rows.empty() ? 0 : ledgerRowPdf(session(), rows.front());
        std::string opened;
        // The conditions run in order: the image row has to be in the IMAGES buffer before
        // extract, which is given no id, and PDFFILENAME is read once the extraction has answered
        // 0.
        if (pdf != 0) {
            data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session());
            images.clear();
            images.rec().RecordID = pdf;
            if (images.tryFetch(data::IMAGES::KeyRecordID) == 0 && checkCopies_.extract(session()) == 0 &&
                !clip(session().globals().PDFFILENAME.str()).empty()) {
                // The path the extraction answered (in the window's private folder) is the one
                // opened; the folder goes with the window.
                opened = clip(session().globals().PDFFILENAME.str());
                environment().desktop().open(opened);
            }
        }
        // Still empty when there was no ledger row, no PDF, no image row, a failed extraction or a
        // blank file name; all of these end in the same message.
        if (opened.empty())
            session().context().messages().ask(
                {"No image is available for viewing.", "Image Unavailable", MessageIcon::Information});
    }

    // The journal number travels in the session's DECIMALVARIABLE, not as an argument, so it has
    // to be set before the call.
    void postingReports()
    {
        session().globals().DECIMALVARIABLE = Decimal(check_.PostedJournalNo);
        registry_.call(ViewPostingReportsName, session(), environment());
    }

    // Opens the selected line in its own viewer. The line is passed through the PRDETAIL buffer,
    // which OVViewPRDetail reads on entry.
    void viewDetail()
    {
        const int at = control<QTableWidget>("?LIST")->currentRow();
        // currentRow is -1 when nothing is selected. The upper bound guards the index into
        // lines_.rows, for instance when the lines could not be read and the vector is empty.
        if (request_ == data::ViewRecord || at < 0 || at >= static_cast<int>(lines_.rows.size()))
            return;
        data::Table<data::PRDETAIL>& details = readyTable<data::PRDETAIL>(session());
        // The key is set on a cleared record and then fetched. If the line has been deleted since
        // the list was filled, the method returns quietly and no viewer opens.
        details.clear();
        details.rec().DetailID = lines_.rows[static_cast<std::size_t>(at)].detailId;
        if (details.tryFetch(data::PRDETAIL::KeyDetailID) != 0)
            return;
        // Set right before the call, as the viewer takes its request from the session. The viewer
        // also fetches the line's employee into PREMP, the buffer that the email button reads
        // afterwards.
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewPRDetailName, session(), environment());
    }

    // A view request leaves without touching the table and answers RequestCancelled. Otherwise the
    // attachments flag is stored and the answer is RequestCompleted, even when the check's row can
    // no longer be found.
    void closeForm()
    {
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return;
        }
        // The attachments flag is kept on the row as it stands now, read again first.
        data::Table<data::PRTRANS>& checks = readyTable<data::PRTRANS>(session());
        // Just the id is taken from check_. Writing the whole copy back would undo changes made to
        // the row while the window was open.
        checks.clear();
        checks.rec().TransID = check_.TransID;
        if (checks.tryFetch(data::PRTRANS::KeyTransID) == 0) {
            checks.rec().Attachments = files_->hasAttachments() ? 1 : 0;
            checks.update();
        }
        close(data::RequestCompleted);
    }

    // Held by reference, so the registry must outlive the window; OVViewPRTrans meets this by
    // running the window inside its own call.
    const fw::ProcedureRegistry& registry_;
    // The check as it stood at opening. It is const and never written back; closeForm works on a
    // fresh read.
    const data::PRTRANS::Record check_;
    data::SYSTEMS::Record company_{};
    // Filled by fillLists and indexed by the table's current row in viewDetail.
    TimesheetLines lines_;
    // A pointer because the tabs need the sheet, which does not exist until buildWindow has made
    // it.
    std::unique_ptr<OwnerTabs> files_;
    ViewerFileFolder checkCopies_;
    int request_ = 0;
};

} // namespace ov_view_prtrans_detail

// Expects the check in the PRTRANS buffer. Besides testing the rights, the fetch leaves the
// employee in PREMP, where the window's constructor and readEmployee look for it.
void OVViewPRTrans(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    // Any caller can start the viewer by name: the pay rights of the check's employee are tested
    // before it opens.
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    employees.rec().EmployeeID = session.rec<data::PRTRANS>().EmployeeID;
    const bool found = employees.tryFetch(data::PREMP::KeyEmployeeID) == 0;
    if (!mayOpenPayRecord(session, found ? employees.rec().Executive : 0)) {
        // The caller is told of the refusal through the thread's response, as this function
        // returns nothing.
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    ov_view_prtrans_detail::CheckViewerWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
