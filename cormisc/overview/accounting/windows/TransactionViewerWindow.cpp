// OVViewTransaction, one general-ledger line with what hangs off it.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/TransactionViewer.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/company/OverviewTables.h"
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
#include <QVBoxLayout>

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace transaction_viewer_window_detail {

// Shows the GLTRANS record that sits in the session's buffer when the window is created, so a
// caller must load that record first. Everything displayed comes from two values fixed at
// construction: the record copy and the TransactionView worked out beside it. The buttons and
// links don't pass the line as an argument. They put a key, a filter or the record itself into the
// session and then call a registered procedure by name.
class TransactionViewerWindow : public CormiscWindow {
public:
    // Members are initialised in declaration order, so the record is copied before
    // readTransactionView() works with the same session. Both are complete when the body runs,
    // which buildWindow() needs because it reads them for nearly every row.
    TransactionViewerWindow(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry, const GLDrillDownModule& module)
        : CormiscWindow(session, environment, OVViewTransactionName), registry_(registry), module_(module),
          line_(session.rec<data::GLTRANS>()), view_(readTransactionView(session))
    {
        setViewOnly(true);
        // An empty control name leaves the window without an OK button; with setViewOnly(true) it
        // has nothing to save. ?CANCEL, captioned Close, is the way out.
        setOkControl({});
        setCancelControl("?CANCEL");
        setHelpPage("html/OV_Accounting_Overview.htm#ov_view_transaction_button");
        buildWindow();
        onAccepted("?VIEWPOSTINGREPORTS", [this] { viewPostingReports(); });
        onAccepted("?VIEWCHECKPDF", [this] { viewCheck(); });
        onAccepted("?APREGION", [this] { openSource("APINV"); });
        onAccepted("?ARREGION", [this] { openSource("ARINV"); });
        onAccepted("?PRTRANSREGION", [this] { openSource("PRTRANS"); });
        // The receipts browser gets no key here. It is handed the line through the GLTRANS buffer,
        // so the buffer is restored first in case another viewer has read a different record
        // since. This path does not go through callViewer() and leaves GLOBALREQUEST as it is.
        onAccepted("?ARRECEIPTREGION", [this] {
            restoreLine();
            registry_.call(OVBrowseARRcptName, this->session(), this->environment());
        });
        onAccepted("?NOTES", [this] { notes(); });
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?CLOSEALL", [this] { registry_.call("CloseAll", this->session(), this->environment()); });
        onAccepted("?HELP", [this] { openHelp(); });
    }

protected:
    // Runs the window's own cleanup before the base class ends the session side of the window.
    void kill() override
    {
        // The check's working copy leaves the disk with the window.
        if (view_.checkAttachment != 0) {
            // The test is whether the line has a check attachment, not whether the check was
            // viewed, so the file may not exist. The error_code overload of remove() reports
            // trouble in its argument instead of throwing, and a missing or locked file cannot
            // stop the window from closing.
            std::error_code ignored;
            // The name is built again from the attachment id rather than read from PDFFILENAME,
            // which is a session global that other procedures may have changed while this window
            // was open.
            std::filesystem::remove(attachmentWorkFolder(clip(session().globals().APPDATAFOLDER.str())) /
                                        attachmentMemberName(view_.checkAttachment, "x.pdf"),
                                    ignored);
        }
        CormiscWindow::kill();
    }

private:
    // Adds one read-only row: a label holding the text, filed under the equate so that it can be
    // found by name. The text is set once here, so a later change to the record does not reach the
    // screen. The label belongs to its parent widget, and callers need not keep the returned
    // pointer.
    QLabel* value(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt, const std::string& text)
    {
        auto* shown = new QLabel(QString::fromStdString(text), &parent);
        setEquate(*shown, equate);
        form.addRow(QString::fromUtf8(prompt), shown);
        return shown;
    }

    // Builds the four group boxes and the button row, then lays them out. Which rows exist depends
    // on view_, so readTransactionView() decides what a user sees. Some items are created and
    // hidden, others are not created at all; code that looks up a control by equate must allow for
    // the second case.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Reviewing a Transaction"));
        auto* general = new QGroupBox(QStringLiteral("  General Information"), &frame);
        auto* form = new QFormLayout(general);
        value(*general, *form, "?GLT:RECORDID", "Record Number:", format(Decimal(line_.RecordID), "@n_13"));
        value(*general, *form, "?GLT:GROUPID", "Group ID:", format(Decimal(line_.GroupID), "@n_6b"));
        // The account number is clipped before the description is joined on, otherwise the blanks
        // of the fixed-length field would stand between them. Number 1000 with description Cash
        // reads "1000  Cash".
        value(*general, *form, "?GLT:ACCOUNTNUMBER", "G/L Account:",
              clip(line_.AccountNumber.str()) + "  " + view_.accountDescription);
        value(*general, *form, "?GLT:FISCALPERIOD", "Fiscal Period:",
              format(line_.FiscalPeriod, "@n3") + " " + line_.FiscalPeriodLabel.str());
        value(*general, *form, "?GLT:USERID", "User ID:", line_.UserID.str());
        value(*general, *form, "?GLT:JOURNALID", "Journal ID:", line_.JournalID.str());
        value(*general, *form, "?GLT:JOURNALNO", "Journal Number:", format(line_.JournalNo, "@n_7b"));
        value(*general, *form, "?GLT:LINENO", "Line Number:", format(line_.LineNo, "@n_4b"));
        value(*general, *form, "?GLT:DESCRIPTION", "Description:", clip(line_.Description.str()));
        value(*general, *form, "?GLTRANSDESC", "", view_.extendedDescription);
        value(*general, *form, "?GLT:TRANSDATE", "Trans. Date:", format(Decimal(line_.TransDate), "@d1b"));
        value(*general, *form, "?GLT:POSTINGDATE", "Posting Date:", format(Decimal(line_.PostingDate), "@d1b"));
        value(*general, *form, "?GLT:POSTINGTIME", "Posting Time:", format(Decimal(line_.PostingTime), "@T3B"));
        // One label carries amount, side and void message in that order, the last after two
        // blanks. A line without a void message simply ends in those blanks.
        value(*general, *form, "?GLT:AMOUNT", "Amount:",
              format(line_.Amount, "@n19.2") + view_.side + "  " + view_.voidMessage);
        auto* voided = new QLabel(QString::fromStdString(view_.voidMessage), general);
        setEquate(*voided, "?VOIDMESSAGE");
        voided->setVisible(false);
        QPushButton* reports = makeButton(*general, "?VIEWPOSTINGREPORTS", "Posting Report", "View Posting Report PDF", "");
        // A masked line offers no posting report.
        reports->setVisible(!view_.masked);
        form->addRow(QString(), reports);

        auto* checking = new QGroupBox(QStringLiteral("  Checking Transactions"), &frame);
        auto* checkForm = new QFormLayout(checking);
        value(*checking, *checkForm, "?GLT:CHECKNO", "Check Number:", clip(line_.CheckNo.str()));
        const std::string cleared = clip(line_.ClearedStatus.str());
        // Only C and M have a wording of their own. Any other status, a blank one included, is
        // shown as Outstanding.
        value(*checking, *checkForm, "?GLT:CLEAREDSTATUS", "Status:",
              cleared == "C" ? "Cleared" : cleared == "M" ? "Marked for Clearing" : "Outstanding");
        QPushButton* check = makeButton(*checking, "?VIEWCHECKPDF", "Check", view_.checkTip.c_str(), "");
        check->setVisible(view_.checkAttachment != 0);
        checkForm->addRow(QString(), check);
        // The whole group disappears for a line that is not a checking transaction, though its
        // labels still exist under their equates.
        checking->setVisible(view_.checking);

        auto* misc = new QGroupBox(QStringLiteral("  Miscellaneous"), &frame);
        auto* miscForm = new QFormLayout(misc);
        value(*misc, *miscForm, "?GLT:TAX", "Tax Amount:", format(line_.Tax, "@n-15.2"));
        value(*misc, *miscForm, "?GLT:BILLED", "Billed", line_.Billed != 0 ? "on" : "off");
        value(*misc, *miscForm, "?VENDORNAME", "Vendor ID:", view_.vendorName);
        // Masking works in two places in this group: the employee's name gives way to the word
        // Masked, and the timesheet row further down is left out altogether, so its id is not
        // shown either.
        value(*misc, *miscForm, "?EMPLOYEENAME", "Employee ID:", view_.masked ? "Masked" : view_.employeeName);
        value(*misc, *miscForm, "?CUSTOMERNAME", "Customer ID:", view_.customerName);
        // The id is shown whether or not the link is active; the flag from view_ only decides if
        // it can be clicked.
        link(*misc, *miscForm, "?APREGION", "AP Invoice Record ID:", format(Decimal(line_.APInvoiceID), "@n_8b"),
             view_.apInvoiceLink);
        link(*misc, *miscForm, "?ARREGION", "AR Invoice Record ID:", format(Decimal(line_.ARInvoiceID), "@n_8b"),
             view_.arInvoiceLink);
        link(*misc, *miscForm, "?ARRECEIPTREGION", "", "Associated AR Receipts", view_.receiptsLink);
        if (!view_.masked)
            link(*misc, *miscForm, "?PRTRANSREGION", "PR Timesheet ID:", format(Decimal(line_.PRTransIID), "@n_10b"),
                 view_.timesheetLink);

        auto* subsidiary = new QGroupBox(QStringLiteral("  Subsidiary Information"), &frame);
        auto* subForm = new QFormLayout(subsidiary);
        static const std::pair<const char*, const char*> Kinds[] = {
            {"N", "None"}, {"J", "Job"}, {"E", "Equipment"}, {"I", "Inventory"}};
        std::string kind = "None";
        for (const auto& [letter, name] : Kinds)
            if (view_.subsidiaryId == letter)
                kind = name;
        value(*subsidiary, *subForm, "?GLT:SUBSIDIARYID", "  Subsidiary ID", kind);
        // Jobs and equipment reuse the same two description equates with different prompts, so the
        // meaning of ?SUBSIDIARYDESCRIPTION1 depends on the subsidiary letter: job for J,
        // equipment for E.
        if (view_.subsidiaryId == "J") {
            value(*subsidiary, *subForm, "?SUBSIDIARYDESCRIPTION1", "Job ID:",
                  clip(line_.JobID.str()) + "  " + view_.subsidiary1);
            value(*subsidiary, *subForm, "?SUBSIDIARYDESCRIPTION2", "Cost Code:",
                  clip(line_.CostCode.str()) + "  " + view_.subsidiary2);
            value(*subsidiary, *subForm, "?LOC:COSTTYPE", "Cost Type:", view_.costTypeName);
            value(*subsidiary, *subForm, "?GLT:GROUPCODE", "Group Code:", line_.GroupCode.str());
            if (view_.changeOrderShown)
                value(*subsidiary, *subForm, "?CHANGEORDERDESCRIPTION", "Change Order:",
                      clip(line_.ChangeOrder.str()) + "  " + view_.changeOrderDescription);
        } else if (view_.subsidiaryId == "E") {
            value(*subsidiary, *subForm, "?SUBSIDIARYDESCRIPTION1", "Equipment ID:",
                  clip(line_.EquipmentID.str()) + "  " + view_.subsidiary1);
            value(*subsidiary, *subForm, "?SUBSIDIARYDESCRIPTION2", "Cost Category:",
                  clip(line_.CostCategory.str()) + "  " + view_.subsidiary2);
        }
        // Quantity and unit belong to jobs and equipment alike, so this row stands outside the
        // branches above.
        if (view_.subsidiaryId == "J" || view_.subsidiaryId == "E")
            value(*subsidiary, *subForm, "?GLT:SUBSIDIARYQUANTITY", "Quantity:",
                  format(line_.SubsidiaryQuantity, "@n19.2b") + " " + clip(line_.SubsidiaryUnit.str()));

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PRINT", "Print", "", ""));
        buttons->addWidget(makeButton(frame, "?NOTES", "Notes", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSEALL", "Close &All", "", ""));
        QPushButton* close = makeButton(frame, "?CANCEL", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?HELP", "Help", "", ""));
        auto* columns = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(general);
        left->addWidget(checking);
        auto* right = new QVBoxLayout;
        right->addWidget(misc);
        right->addWidget(subsidiary);
        // Equal stretch factors keep the two columns sharing the width evenly when the window is
        // resized.
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(columns);
        layout->addLayout(buttons);
        frame.resize(860, 560);
    }

    // A line of the panel shown as a link: blue and underlined, and clickable, when it leads somewhere.
    void link(QWidget& parent, QFormLayout& form, const char* equate, const char* prompt, const std::string& text,
              bool active)
    {
        // The link is an ordinary push button made flat, so its clicks arrive through the same
        // onAccepted() handlers as those of the other buttons. An inactive one is disabled and
        // keeps its text.
        auto* button = makeButton(parent, equate, text.c_str(), "", "");
        button->setFlat(true);
        button->setEnabled(active);
        if (active)
            button->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline; text-align: left;"));
        form.addRow(QString::fromUtf8(prompt), button);
    }

    // Puts the window's line back into the session's GLTRANS buffer. Call it before a procedure
    // that takes its line from there, as the buffer is shared and may hold another record by then.
    void restoreLine() { session().rec<data::GLTRANS>() = line_; }

    void say(const char* caption, const char* text, MessageIcon icon)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = icon;
        session().context().messages().ask(message);
    }

    // Refused while jobs are filtered by manager. Otherwise the journal number travels in the
    // global DECIMALVARIABLE, because the registered call takes only the session and environment;
    // it must be set before the call.
    void viewPostingReports()
    {
        if (module_.JobsFilteredByManager == 1) {
            say("Cannot View Posting Reports", "Since you are viewing jobs filtered by manager,|this option is not available.",
                MessageIcon::Information);
            return;
        }
        session().globals().DECIMALVARIABLE = line_.JournalNo;
        // The lookup comes first, so a procedure that isn't registered makes the button do
        // nothing.
        if (registry_.find("VIEWPOSTINGREPORTS") != nullptr)
            registry_.call("VIEWPOSTINGREPORTS", session(), environment());
    }

    // Loads the IMAGES record named by view_.checkAttachment, since extractImageFile() is given
    // only the session. A failed fetch ends quietly, and so does a failed extraction or an empty
    // path.
    void viewCheck()
    {
        data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session());
        images.clear();
        images.rec().RecordID = view_.checkAttachment;
        if (images.tryFetch(data::IMAGES::KeyRecordID) != 0)
            return;
        // The path the extraction answers is the one opened.
        if (extractImageFile(session()) == 0 && !clip(session().globals().PDFFILENAME.str()).empty())
            environment().desktop().open(clip(session().globals().PDFFILENAME.str()));
    }

    // Reads the source record by the id kept in line_ and opens its viewer. The viewer gets no id
    // as an argument, so the fetch into the table's buffer has to come before callViewer(). An id
    // of zero means there is no source, and the user is told so. Any name other than APINV and
    // ARINV is handled as payroll.
    void openSource(const std::string& table)
    {
        if (table == "APINV") {
            if (line_.APInvoiceID == 0)
                return say("No AP Invoice", "No Accounts Payable Invoice is associated with this transaction.",
                           MessageIcon::Exclamation);
            data::Table<data::APINV>& invoices = readyTable<data::APINV>(session());
            invoices.clear();
            invoices.rec().InvoiceID = static_cast<std::uint32_t>(line_.APInvoiceID);
            invoices.tryFetch(data::APINV::KeyInvoiceID);
            callViewer("OVViewAPInv");
        } else if (table == "ARINV") {
            if (line_.ARInvoiceID == 0)
                return say("No AR Invoice", "No Accounts Receivable Invoice is associated with this transaction.",
                           MessageIcon::Exclamation);
            data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session());
            invoices.clear();
            invoices.rec().InvoiceID = static_cast<std::uint32_t>(line_.ARInvoiceID);
            invoices.tryFetch(data::ARINV::KeyInvoiceID);
            callViewer("OVViewARInv");
        } else {
            // A masked line gets the same answer as one without a timesheet, so payroll details
            // stay closed here even if the link is somehow reached.
            if (line_.PRTransIID == 0 || view_.masked)
                return say("No PR Timesheet", "No Payroll Timesheet is associated with this transaction.",
                           MessageIcon::Exclamation);
            data::Table<data::PRTRANS>& checks = readyTable<data::PRTRANS>(session());
            checks.clear();
            checks.rec().TransID = static_cast<std::uint32_t>(line_.PRTransIID);
            checks.tryFetch(data::PRTRANS::KeyTransID);
            callViewer("OVViewPRTrans");
        }
    }

    // Sets the request on the thread before the call, as the viewer takes it from there.
    // OVViewTransaction below shows the convention: a change request is turned into a view request
    // by the viewer itself.
    void callViewer(const char* viewer)
    {
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        if (registry_.find(viewer) != nullptr)
            registry_.call(viewer, session(), environment());
    }

    // Passes the notes browser its subject through globals: JOBFIELD names the kind of owner, and
    // REPORTFILTER starts with the record id followed by a heading. For record 4711 in journal 320
    // the heading is "Notes for Transaction #: 4711, Journal #: 320".
    void notes()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = "GLTrans";
        const std::string id = std::to_string(line_.RecordID);
        globals.REPORTFILTER = left(id, 15) + "Notes for Transaction #: " + id + ", Journal #: " +
                               std::to_string(line_.JournalNo.toInt());
        if (registry_.find("BrowseNote") != nullptr)
            registry_.call("BrowseNote", session(), environment());
    }

    // Hands the report its choice in REPORTFILTER, the record id in JCLIMITID and the line itself
    // in the GLTRANS buffer. All three are session-wide, so they are set right before the call.
    void print()
    {
        data::Globals& globals = session().globals();
        globals.REPORTFILTER = "Overview Transaction Detail";
        globals.JCLIMITID = line_.RecordID;
        restoreLine();
        if (registry_.find("PrintOverview") != nullptr)
            registry_.call("PrintOverview", session(), environment());
        // If the preview switch is 0 once the report returns, it is set back to 1, so that the
        // setting of one print run does not carry over to the next.
        if (globals.GLO_PRINTPREVIEW == 0)
            globals.GLO_PRINTPREVIEW = 1;
    }

    const fw::ProcedureRegistry& registry_;
    const GLDrillDownModule& module_;
    // A copy, not a reference: the session's buffer can move to another record while the window is
    // open, but the screen, the ids used for lookups and restoreLine() must all stay with this
    // line. Being const, it cannot drift.
    const data::GLTRANS::Record line_;
    // Worked out once from the session at construction. It holds the descriptions, the link flags
    // and the masking that buildWindow() and the handlers share, so both decide by the same facts.
    const TransactionView view_;
};

} // namespace transaction_viewer_window_detail

// Entry point for a line already loaded in the GLTRANS buffer. The request is adjusted before the
// window is constructed, so the window starts with the view request in place; requests other than
// change pass through untouched.
void OVViewTransaction(data::Session& session, fw::WindowEnvironment& environment,
                       const fw::ProcedureRegistry& registry, const GLDrillDownModule& module)
{
    // Asked to change the line, as every caller asks, the viewer shows it.
    if (session.thread().GLOBALREQUEST == data::ChangeRecord)
        session.thread().GLOBALREQUEST = data::ViewRecord;
    transaction_viewer_window_detail::TransactionViewerWindow window(session, environment, registry, module);
    window.run();
}

} // namespace corlane::cormisc
