// The start-up wizard's moves between its steps: what the window shows when it opens, the checks
// and postings that run on Next (in that order), Back, Finish and the close without Finish.

#include "cormisc/wizard/windows/StartupWizardWindow.h"

#include "cordata/Session.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/control/windows/PostingControlProcedures.h"
#include "cormisc/wizard/BeginningBalances.h"
#include "cormisc/wizard/CompanySetup.h"
#include "cormisc/wizard/FiscalYearSetup.h"
#include "cormisc/wizard/StartupWizardState.h"
#include "cormisc/wizard/StatementMembers.h"
#include "framework/BrowseClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>

namespace corlane::cormisc {

namespace {

// The fiscal year step is passed over in both directions for a company that already has books, so
// next() and back() both test against this number.
constexpr int WizardFiscalStep = 6;
// The value POSTTYPE must hold after a posting run for postingCommitted() to accept it; any other
// value keeps the user on the step.
constexpr std::uint8_t WizardCommitted = 99;

// The list counts from 0 and months from 1, so index 11 gives 12 for December. A list with nothing
// selected has index -1 and gives 0.
int wizardMonthIndex(const QComboBox& list)
{
    return list.currentIndex() + 1;
}

template <class T>
bool wizardTableEmpty(data::Session& session)
{
    return session.manager(T::def()).records() == 0;
}

// Tells whether an invoice table has a row in batch 99. The batch number is written into the
// cleared record as the search value, so whatever the table's buffer held before is lost.
bool wizardBatch99Holds(data::Session& session, const data::TableDef& table, int key)
{
    data::TableManager& invoices = session.manager(table);
    invoices.clear();
    const int field = table.fieldIndex("BatchNo");
    data::writeField(table.fields[static_cast<std::size_t>(field)], invoices.record(), 0, std::string("99"));
    // Both the positioning and the first read must answer 0; a failure of either counts as no
    // invoices, and postInvoices() then lets the user move on.
    return invoices.setPrefix(key, 1) == 0 && invoices.tryNext() == 0;
}

// Walks the cost lines in record order and stops at the first whose entered cost or units differ
// from the stored ones. A changed units figure is enough even when the cost is the same.
bool wizardJobCostsChanged(data::Session& session)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    // A failure to position reads as nothing changed, so the step is left without a posting.
    if (lines.setFirst(data::JCCOST::KeyRecordID) != 0)
        return false;
    while (lines.tryNext() == 0)
        if (Decimal(lines.rec().NewCostToDate) != Decimal(lines.rec().CostToDate) ||
            Decimal(lines.rec().NewUnitsToDate) != Decimal(lines.rec().UnitsToDate))
            return true;
    return false;
}

} // namespace

// Fills the entries that are not plain company settings and takes the flags that steer the wizard.
// The flags describe the tables as they were at opening; selectStep() counts the tables afresh
// instead of using them.
void StartupWizardWindow::loadOpeningValues()
{
    data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
    savedCompanyName_ = clip(setup.CompanyName.str());
    // The tax ID is kept in the default state's own row, not with the company settings, so it is
    // fetched here and handed to SaveStateTaxID() by finish().
    if (!clip(setup.DEFAULTSTATE.str()).empty()) {
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.clear();
        states.rec().StateID = setup.DEFAULTSTATE.str();
        if (states.tryFetch(data::PRSTATE::KeyStateID) == 0)
            control<QLineEdit>("?STATETAXID")->setText(QString::fromStdString(clip(states.rec().StateTaxID.str())));
    }
    // The entry shows one total for the three account segments: lengths of 4, 2 and 0 show as 6.
    const int digits = setup.AccountSegment1Length + setup.AccountSegment2Length + setup.AccountSegment3Length;
    control<QLineEdit>("?LOCALGLDIGITS")->setText(QString::number(digits));

    // A single fiscal period still counts as a new company as long as no ledger transaction
    // exists. Two periods, or one transaction, make it an existing one, and the fiscal year step
    // is then skipped.
    newCompany_ = session().manager(data::GLFISCAL::def()).records() <= 1 && wizardTableEmpty<data::GLTRANS>(session());
    accountsEmpty_ = wizardTableEmpty<data::GLMASTER>(session());
    codesEmpty_ = wizardTableEmpty<data::JCCODE>(session());
    jobsEmpty_ = wizardTableEmpty<data::JCHEADER>(session());

    const Date today = session().context().today();
    int month = monthOf(today);
    int year = yearOf(today);
    // An existing company shows the start of its first fiscal period; today's month and year
    // remain if no period can be read.
    if (!newCompany_) {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) == 0 && periods.tryNext() == 0) {
            const data::GLFISCAL::Record& first = periods.rec();
            month = monthOf(first.StartDate);
            year = yearOf(first.StartDate);
            // The increment stands behind the &&, so the month moves on only when the period
            // starts and ends on the same day. With 12/31/2023 for both, month becomes 13 and is
            // turned into January 2024; with 6/30/2023 it becomes July 2023.
            if (first.StartDate == first.EndDate && ++month > 12) { // a one-day start-up period
                month = 1;
                ++year;
            }
        }
    }
    control<QComboBox>("?STARTUPMONTH")->setCurrentIndex(month - 1);
    control<QLineEdit>("?STARTUPYEAR")->setText(QString::number(year));
    // Index 11 is December, the fiscal year end offered until the user picks another.
    control<QComboBox>("?FISCALENDMONTH")->setCurrentIndex(11);
    const QString shown = QString::fromStdString(format(Decimal(makeDate(month, 1, year)), "@d4"));
    control<QLabel>("?STARTUPDATEDISPLAY")->setText(shown);
    control<QLabel>("?STARTUPDATEDISPLAY:2")->setText(shown);
}

// Reports a failed write but returns nothing, so the caller carries on either way. The failure
// text is joined straight onto the error text and must bring its own leading space.
void StartupWizardWindow::saveSystems(const char* failure)
{
    if (WriteSystemsRecord(session()) == 0)
        return;
    Message failed;
    failed.text = session().errorText() + failure;
    failed.icon = MessageIcon::Exclamation;
    session().context().messages().ask(failed);
}

void StartupWizardWindow::digitsAccepted(const char* equate)
{
    auto* entry = control<QLineEdit>(equate);
    // Text that is not a number converts to 0, and the entry then shows whatever clampedDigits()
    // makes of 0.
    const int typed = entry->text().trimmed().toInt();
    entry->setText(QString::number(clampedDigits(typed)));
    const std::string_view which(equate);
    if (which == "?LOCALGLDIGITS") {
        // Account digits are passed on only if there were no accounts when the wizard opened. The
        // closing showSystemsFields() redraws the entries in either case.
        if (accountsEmpty_)
            SetAccountDigits(session(), typed);
    } else if (which == "?SYS:COSTCODEDIGITS") {
        SetCostCodeDigits(session(), typed);
    } else {
        SetJobNumberDigits(session(), typed);
    }
    showSystemsFields();
}

// Makes a step current; next() and back() both end here. step_ is set first because the page and
// the button states are worked out from it.
void StartupWizardWindow::selectStep(int step)
{
    // A target outside the range is held at the nearest end, so Back from step 1 stays on 1 and
    // Next from 16 stays on 16.
    step_ = std::clamp(step, FirstStep, LastStep);
    // Pages count from 0, so step 1 is page 0 and step 16 is page 15.
    sheet_->setCurrentIndex(step_ - 1);
    control("?FINISH")->setVisible(step_ == LastStep);
    control("?BACK")->setEnabled(step_ > FirstStep);
    control("?NEXT")->setEnabled(step_ < LastStep);
    // The digit settings are offered only while their tables are empty.
    control("?LOCALGLDIGITS")->setEnabled(wizardTableEmpty<data::GLMASTER>(session()));
    control("?SYS:COSTCODEDIGITS")->setEnabled(wizardTableEmpty<data::JCCODE>(session()));
    control("?SYS:JOBNUMBERDIGITS")->setEnabled(wizardTableEmpty<data::JCHEADER>(session()));
    showSystemsFields();
    refreshLists();
}

// Takes the entries, stores the company settings, then runs the step's checks and postings, and
// moves only if they pass. The settings are saved before leaveStep() because a committed posting
// reads the systems record again, which would otherwise bring back the old values.
void StartupWizardWindow::next()
{
    if (!takeSystemsFields())
        return;
    data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
    // The name is compared with the last one handled, and remembered after the rename, so
    // RenameCompany() runs once for each change and not on every Next.
    if (clip(setup.CompanyName.str()) != savedCompanyName_) {
        RenameCompany(session());
        savedCompanyName_ = clip(setup.CompanyName.str());
    }
    saveSystems(" Saving Systems");
    if (!leaveStep())
        return;
    int target = step_ + 1;
    // An existing company goes from step 5 straight to 7.
    if (target == WizardFiscalStep && !newCompany_)
        target = WizardFiscalStep + 1;
    // A new company's start-up date may just have been changed on step 6, so both labels are
    // rebuilt from the month and year entries, as the first day of that month.
    if (target == WizardFiscalStep + 1 && newCompany_) {
        const int month = wizardMonthIndex(*control<QComboBox>("?STARTUPMONTH"));
        const int year = startupYearOf(control<QLineEdit>("?STARTUPYEAR")->text().toStdString());
        const QString shown = QString::fromStdString(format(Decimal(makeDate(month, 1, year)), "@d4"));
        control<QLabel>("?STARTUPDATEDISPLAY")->setText(shown);
        control<QLabel>("?STARTUPDATEDISPLAY:2")->setText(shown);
    }
    selectStep(target);
}

// Goes back without taking the entries, saving, checking or posting anything.
void StartupWizardWindow::back()
{
    // Going back from 12 leads to the job amounts step, which needs its queue filled just as it is
    // when step 10 is left. A queue that already has entries is kept, so typed amounts survive.
    if (step_ == 12 && !wizardTableEmpty<data::JCHEADER>(session()) && jobAmounts_.empty())
        jobAmounts_ = SnapshotJobAmounts(session());
    int target = step_ - 1;
    // The mirror of the skip in next(): from step 7 an existing company lands on 5.
    if (target == WizardFiscalStep && !newCompany_)
        target = WizardFiscalStep - 1;
    selectStep(target);
}

// The checks and postings of the step being left, in the order Next runs them; false stays.
bool StartupWizardWindow::leaveStep()
{
    switch (step_) {
    case 2:
        return checkMaterials();
    case 4:
        return CheckStatementMembers(session());
    case 5:
        return CheckDefaultAccounts(session());
    case WizardFiscalStep:
        // newCompany_ is not updated after opening, so a user who goes back can reach this step
        // again with the fiscal year already made. Two or more periods mean just that, and the
        // setup is not run a second time.
        if (session().manager(data::GLFISCAL::def()).records() >= 2)
            return true;
        return SetUpFiscalYear(session(), wizardMonthIndex(*control<QComboBox>("?STARTUPMONTH")),
                               startupYearOf(control<QLineEdit>("?STARTUPYEAR")->text().toStdString()),
                               wizardMonthIndex(*control<QComboBox>("?FISCALENDMONTH")));
    case 10:
        // Leads into the job amounts step: the amounts are copied from the jobs once, and a queue
        // with entries is left alone so that coming through again does not overwrite them.
        if (!wizardTableEmpty<data::JCHEADER>(session()) && jobAmounts_.empty())
            jobAmounts_ = SnapshotJobAmounts(session());
        return true;
    case 11:
        return postJobAmounts();
    case 12:
        return postInvoices(true);
    case 13:
        // Customer invoices are settled first; a refusal or an uncommitted run stops here, before
        // the job cost entries are reset.
        if (!postInvoices(false))
            return false;
        // With no cost rows there is nothing to reset and the step passes; otherwise the outcome
        // of the reset decides.
        return wizardTableEmpty<data::JCCOST>(session()) || ResetJobCostEntries(session());
    case 14:
        return postJobCosts();
    case 15:
        return postBeginningBalances();
    default:
        return true;
    }
}

bool StartupWizardWindow::checkMaterials()
{
    // One unticked box is enough to bring up the question.
    if (std::all_of(state_.materials.begin(), state_.materials.end(), [](bool checked) { return checked; }))
        return true;
    if (session().globals().GLO_AUDIBLEBEEPS != 0)
        QApplication::beep();
    Message question;
    question.caption = "Are You Sure?";
    question.text = "You have not checked off all the boxes to indicate |that you have gathered all the necessary "
                    "materials.  |Are you sure you wish to proceed to the next step?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // No is the default here, so pressing Enter out of habit does not skip the checklist.
    question.defaultButton = 2;
    return session().context().messages().ask(question) == 1;
}

// Asks before a posting; the first button, Yes, answers 1, and any other answer keeps the user on
// the step.
bool StartupWizardWindow::confirmPosting(const char* text)
{
    Message question;
    question.caption = "Confirm Posting";
    question.text = text;
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    return session().context().messages().ask(question) == 1;
}

// After a posting: a run that was not committed keeps the user on the step with every entry.
bool StartupWizardWindow::postingCommitted()
{
    data::Globals& globals = session().globals();
    // The posting run reports through this global rather than a return value. It is set back to 0
    // on both paths so that a later check cannot take this run's result for its own.
    if (globals.POSTTYPE != WizardCommitted) {
        globals.POSTTYPE = 0;
        refreshLists();
        return false;
    }
    ReadSystemsRecord(session()); // the posting changed it
    globals.POSTTYPE = 0;
    return true;
}

// Posts the queue if at least one entry differs from its job; with no change, or an empty queue,
// the step is left without a question.
bool StartupWizardWindow::postJobAmounts()
{
    if (std::none_of(jobAmounts_.begin(), jobAmounts_.end(), [](const JobAmountEntry& entry) { return entry.changed(); }))
        return true;
    if (!confirmPosting("The billed to date and received to date amounts |you entered will now be posted.|Do you wish "
                        "to proceed?"))
        return false;
    // The call to the posting control is wrapped and handed over, so the posting routine decides
    // when it runs. It captures this window and is meant for use during the call alone.
    const StartupPostingCall engine = [this] { registry_.call(PostingControlName, session(), environment()); };
    // If the routine answers false, POSTTYPE is not consulted and the step is kept.
    if (!PostStartupJobAmounts(session(), jobAmounts_, engine))
        return false;
    return postingCommitted();
}

// Serves two steps: true takes the vendor invoices on step 12, false the customer invoices on step
// 13. An empty batch 99 passes without a question.
bool StartupWizardWindow::postInvoices(bool payables)
{
    const bool held = payables ? wizardBatch99Holds(session(), data::APINVB::def(), data::APINVB::KeyBatchNo)
                               : wizardBatch99Holds(session(), data::ARINVB::def(), data::ARINVB::KeyBatchNo);
    if (!held)
        return true;
    if (!confirmPosting("The invoices you entered will now be posted.|Do you wish to proceed?"))
        return false;
    const StartupPostingCall engine = [this] { registry_.call(PostingControlName, session(), environment()); };
    const bool written =
        payables ? PostStartupAPInvoices(session(), engine) : PostStartupARInvoices(session(), engine);
    // The committed check runs only after the routine has answered true.
    return written && postingCommitted();
}

bool StartupWizardWindow::postJobCosts()
{
    if (!wizardJobCostsChanged(session()))
        return true;
    if (!confirmPosting("The costs you entered will now be posted.  |Do you wish to proceed?"))
        return false;
    const StartupPostingCall engine = [this] { registry_.call(PostingControlName, session(), environment()); };
    return PostStartupJobCosts(session(), engine) && postingCommitted();
}

// The balances are checked after the user agrees and before anything is posted, so a failed check
// leaves the entries as typed.
bool StartupWizardWindow::postBeginningBalances()
{
    if (!BeginningBalancesChanged(session()))
        return true;
    if (!confirmPosting("The beginning balances you entered will now be posted.  |Do you wish to proceed?"))
        return false;
    if (!CheckBeginningBalances(session()))
        return false;
    const StartupPostingCall engine = [this] { registry_.call(PostingControlName, session(), environment()); };
    if (!PostBeginningBalances(session(), engine) || !postingCommitted())
        return false;
    // The entered balances are cleared only once the posting is committed; earlier, a refused run
    // would lose them.
    ClearTargetBalances(session());
    return true;
}

// Ends the wizard without running leaveStep(), so nothing is posted from here and unposted job
// amounts are dropped. Entries that cannot be taken keep the window open.
void StartupWizardWindow::finish()
{
    if (!takeSystemsFields())
        return;
    SaveStateTaxID(session(), control<QLineEdit>("?STATETAXID")->text().toStdString());
    // The flag is set in the company record and in the running session's globals, and before the
    // save so that it is stored with the other settings.
    session().rec<data::SYSTEMS>().NOSTARTUPWIZARD = 1;
    session().globals().NOSTARTUPWIZARD = 1;
    saveSystems(" Saving Systems File");
    putBackJobAmounts();
    close(data::RequestCompleted);
}

// The entered job amounts live only in the queue until they are posted, so nothing of them is in
// the jobs: the user is told once that they are dropped.
void StartupWizardWindow::putBackJobAmounts()
{
    if (std::none_of(jobAmounts_.begin(), jobAmounts_.end(), [](const JobAmountEntry& entry) { return entry.changed(); }))
        return;
    Message told;
    told.caption = "Unposted Job Billed and Received Amounts Found";
    told.text = "Some changes have been made to Job Billed to-date and|Received to-date amounts which have not yet been "
                "posted.|These fields will be reset to their original values.";
    told.icon = MessageIcon::Exclamation;
    session().context().messages().ask(told);
    // Emptying the queue is what keeps the message from appearing again; its answer is not used.
    jobAmounts_.clear();
}

} // namespace corlane::cormisc
