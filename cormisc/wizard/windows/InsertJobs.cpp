/*
 * Adds or changes a job together with its cost code budgets and the amounts billed and received to
 * date. Budget lines are stored through InsertBudget as soon as they are entered, even while a new
 * job is still unsaved, so addedLines_ records them for removal if the job is cancelled. The two
 * amounts do not go into the job record: validate puts them in the caller's queue, and init shows
 * them from there when the job is opened again. The queue may be null, in which case the amounts
 * are shown but not kept.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "framework/GenericForm.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertJobsConfig()
{
    return {"InsertJobs",
            &data::JCHEADER::def(),
            {{"JCH:JobID", "Job Number", "@s10"},
             {"JCH:JobName", "Job Name:"},
             {"JCH:CurrentContract", "Contract Amount", "@n-15.2b"}},
            {}};
}

JobAmountEntry* insertJobsEntry(JobAmountQueue& queue, const std::string& jobId)
{
    // Ids are compared clipped, so padding makes no difference. The result points into the queue
    // and should be used before anything is added to or removed from it; null means the job has no
    // entry.
    const auto found = std::find_if(queue.begin(), queue.end(),
                                    [&](const JobAmountEntry& entry) { return clip(entry.jobId) == clip(jobId); });
    return found == queue.end() ? nullptr : &*found;
}

Decimal insertJobsAmount(const QLineEdit& entry)
{
    // Turns the edited text back into a number with the same layout that init used to show it.
    return deformat(entry.text().toStdString(), "@n-15.2");
}

class InsertJobsForm : public fw::GenericForm {
public:
    InsertJobsForm(data::Session& session, fw::WindowEnvironment& environment, JobAmountQueue* jobAmounts)
        : GenericForm(session, environment, insertJobsConfig()), jobAmounts_(jobAmounts)
    {
        // Relies on the base form laying out its window with a QFormLayout; the cast doesn't check
        // this. Rows are inserted at rowCount() - 1, which puts them ahead of the base form's last
        // row and in the order of the loop.
        auto* layout = static_cast<QFormLayout*>(window().layout());
        for (const auto& [equate, prompt] : {std::pair{"?BILLED", "Amount Billed to Date"},
                                             std::pair{"?RECEIVED", "Amount Received to Date"}}) {
            auto* entry = new QLineEdit(&window());
            setEquate(*entry, equate);
            layout->insertRow(layout->rowCount() - 1, QString::fromUtf8(prompt), entry);
        }
        buildBudgetList(*layout);
        setHelpTopic("InsertJobs");
        onAccepted("?INSERTBUDGET", [this] { addBudgetLine(); });
        onAccepted("?CHANGEBUDGET", [this] { openBudgetLine(data::ChangeRecord); });
        onAccepted("?DELETEBUDGET", [this] { openBudgetLine(data::DeleteRecord); });
        onAccepted("?JCH:JobID", [this] {
            // A refused number sends the cursor back to the field; validate and addBudgetLine
            // repeat the check before they depend on the number.
            if (!CheckJobNumber(this->session(), this->session().rec<data::JCHEADER>().JobID.str()))
                control("?JCH:JobID")->setFocus();
        });
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        if (asked == data::DeleteRecord)
            setViewOnly(true); // jobs are not deleted here: the framework refuses the request
        data::JCHEADER::Record& job = session().rec<data::JCHEADER>();
        if (asked == data::InsertRecord) {
            job.Active = 1;
            job.IncomeControl = session().rec<data::SYSTEMS>().JobIncome.str();
            setTitles({.insert = "Adding a Job  (New)"});
        } else {
            setTitles({.change = "Changing a Job  (" + clip(job.JobName.str()) + ")"});
        }
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        // The posted figures are the starting point, but an entry in the queue wins. If the job
        // has 1,000.00 billed and 1,500.00 was entered earlier, reopening it shows 1,500.00.
        Decimal billed(job.Billed);
        Decimal received(job.Received);
        if (const JobAmountEntry* entry = jobAmounts_ == nullptr ? nullptr : insertJobsEntry(*jobAmounts_, job.JobID.str())) {
            billed = entry->newBilled;
            received = entry->newReceived;
        }
        control<QLineEdit>("?BILLED")->setText(QString::fromStdString(format(billed, "@n-15.2b")).trimmed());
        control<QLineEdit>("?RECEIVED")->setText(QString::fromStdString(format(received, "@n-15.2b")).trimmed());
        if (request() == data::InsertRecord)
            primeRecordId();
        if (session().manager(data::JCCOST::def()).open() != 0)
            return fw::Level::Notify;
        readBudgetLines();
        // For any request other than insert or change the budget lines can be looked at but not
        // edited.
        if (request() != data::InsertRecord && request() != data::ChangeRecord)
            for (const char* equate : {"?INSERTBUDGET", "?CHANGEBUDGET", "?DELETEBUDGET"})
                control(equate)->setEnabled(false);
        return fw::Level::Benign;
    }

    // A new job given up takes the budget lines added for it along, all or nothing.
    fw::Level takeCancelled() override
    {
        // Lines added to an existing job land in addedLines_ as well; the test for an insert keeps
        // them when a change is cancelled. The removal comes before the base call, while the form
        // is still in use.
        if (request() == data::InsertRecord && !addedLines_.empty())
            removeAddedLines();
        return GenericForm::takeCancelled();
    }

    bool validate() override
    {
        data::JCHEADER::Record& job = session().rec<data::JCHEADER>();
        if (!CheckJobNumber(session(), job.JobID.str())) {
            control("?JCH:JobID")->setFocus();
            return false;
        }
        rememberAmounts(job);
        return true;
    }

private:
    void buildBudgetList(QFormLayout& layout)
    {
        auto* lines = new QListWidget(&window());
        setEquate(*lines, "?BUDGETLIST");
        // The rows are padded with spaces to line up in columns, which works only with a font of
        // fixed width.
        lines->setFont(QFont(QStringLiteral("Monospace")));
        layout.insertRow(layout.rowCount() - 1, QStringLiteral("Cost Code Budgets"), lines);
        auto* buttons = new QHBoxLayout;
        for (const auto& [equate, text] : {std::pair{"?INSERTBUDGET", "&Insert"}, std::pair{"?CHANGEBUDGET", "&Change"},
                                           std::pair{"?DELETEBUDGET", "&Delete"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &window());
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        control("?INSERTBUDGET")->setToolTip(QStringLiteral("Add a New Cost Code Budget"));
        layout.insertRow(layout.rowCount() - 1, QString(), buttons);
    }

    // The job's budget lines in cost code and type order.
    void readBudgetLines()
    {
        auto* list = control<QListWidget>("?BUDGETLIST");
        // Remembered before the list is cleared, so the selection can be restored after the
        // refill.
        const int current = list->currentRow();
        list->clear();
        budgetLines_.clear();
        const std::string jobId = clip(session().rec<data::JCHEADER>().JobID.str());
        // A new job has no number at first, so there is nothing to look up; list and ids stay
        // empty.
        if (jobId.empty())
            return;
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        lines.clear();
        lines.rec().JobID = jobId;
        if (lines.setPrefix(data::JCCOST::KeyJobCodeType, 1) == 0)
            while (lines.tryNext() == 0) {
                // Pushed in step with the list items: openBudgetLine uses the row number as an
                // index into this vector.
                budgetLines_.push_back(lines.rec().PrimaryRecordID);
                std::string shown = lines.rec().EntryMask.str().substr(0, 14);
                // The code mask takes up to 14 characters and is padded to 15, the description up
                // to 30 more and is padded to 45, so the amount starts at the same column in each
                // row.
                shown.resize(15, ' ');
                shown += lines.rec().Description.str().substr(0, 30);
                shown.resize(45, ' ');
                shown += format(Decimal(lines.rec().CurrentBudget), "@n-15.2");
                list->addItem(QString::fromStdString(shown));
            }
        if (!budgetLines_.empty())
            list->setCurrentRow(current >= 0 && current < list->count() ? current : 0);
    }

    void addBudgetLine()
    {
        data::JCHEADER::Record& job = session().rec<data::JCHEADER>();
        // The number has to be valid before the first line is added, because the line is stored
        // under it while the job itself may not be.
        if (clip(job.JobID.str()).empty() || !CheckJobNumber(session(), job.JobID.str())) {
            control("?JCH:JobID")->setFocus();
            return;
        }
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        // InsertBudget finds its input in shared state: the job id in the cleared JCCOST buffer
        // and the kind of request in the thread's GLOBALREQUEST. Both must be set before the call.
        lines.clear();
        lines.rec().JobID = clip(job.JobID.str());
        session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertBudget(session(), environment(), jobAmounts_ != nullptr);
        if (session().thread().GLOBALRESPONSE == data::RequestCompleted) {
            // Read straight after the call, while the buffer still holds the line just stored;
            // readBudgetLines below overwrites it.
            addedLines_.push_back(lines.rec().PrimaryRecordID);
            control("?JCH:JobID")->setEnabled(false); // its lines carry this id now
        }
        readBudgetLines();
    }

    void openBudgetLine(std::uint8_t request)
    {
        const int row = control<QListWidget>("?BUDGETLIST")->currentRow();
        if (row < 0 || row >= static_cast<int>(budgetLines_.size()))
            return;
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        lines.clear();
        // The buffer is cleared and loaded by id, so InsertBudget opens on the selected line. If
        // the line has gone in the meantime, nothing happens.
        lines.rec().PrimaryRecordID = budgetLines_[static_cast<std::size_t>(row)];
        if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) != 0)
            return;
        session().thread().GLOBALREQUEST = request;
        InsertBudget(session(), environment(), jobAmounts_ != nullptr);
        readBudgetLines();
    }

    void removeAddedLines()
    {
        UtilityTransaction transaction(session(), "Adding a Job");
        if (!transaction.begin({&data::JCCOST::def()}))
            return;
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        for (const std::int32_t id : addedLines_) {
            lines.clear();
            lines.rec().PrimaryRecordID = id;
            // A line that no longer fetches was deleted through the list earlier and is passed
            // over. A line that is there but can't be removed ends the method before commit, so
            // that the removal isn't kept in part.
            if (lines.tryFetch(data::JCCOST::KeyPrimaryRecordID) == 0 && lines.tryRemove() != 0) {
                transaction.reportFailure(" Deleting JCCost");
                return;
            }
        }
        transaction.commit();
    }

    // The job keeps its posted figures; the entered ones wait in the queue for the posting.
    void rememberAmounts(const data::JCHEADER::Record& job)
    {
        if (jobAmounts_ == nullptr)
            return;
        const Decimal billed = insertJobsAmount(*control<QLineEdit>("?BILLED"));
        const Decimal received = insertJobsAmount(*control<QLineEdit>("?RECEIVED"));
        // An existing entry gets new amounts only, and its earlier figures stay. For a first entry
        // the pairs are posted, then entered: a job with 1,000.00 billed and 1,500.00 typed is
        // queued as 1,000.00 and 1,500.00, followed by the same pair for received.
        if (JobAmountEntry* entry = insertJobsEntry(*jobAmounts_, job.JobID.str())) {
            entry->newBilled = billed;
            entry->newReceived = received;
            return;
        }
        jobAmounts_->push_back({clip(job.JobID.str()), Decimal(job.Billed), billed, Decimal(job.Received), received});
    }

    void primeRecordId()
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        // Looking for the highest id loads another job into the buffer the form is editing, so the
        // record is saved first and put back afterwards. If the last id is 41 the new job gets 42;
        // with no jobs it gets 1.
        const data::JCHEADER::Record kept = jobs.rec();
        std::int32_t next = 1;
        if (jobs.last(data::JCHEADER::KeyRecordID) == 0)
            next = jobs.rec().RecordID + 1;
        jobs.rec() = kept;
        jobs.rec().RecordID = next;
    }

    // Owned by the caller and possibly null; it has to outlive the form.
    JobAmountQueue* jobAmounts_;
    // Ids of the listed budget lines, in list order; rebuilt by readBudgetLines.
    std::vector<std::int32_t> budgetLines_;
    std::vector<std::int32_t> addedLines_; // by this form, for a new job
};

} // namespace

void InsertJobs(data::Session& session, fw::WindowEnvironment& environment, JobAmountQueue* jobAmounts)
{
    InsertJobsForm form(session, environment, jobAmounts);
    form.run();
}

} // namespace corlane::cormisc
