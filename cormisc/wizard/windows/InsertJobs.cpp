#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "framework/GenericForm.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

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
    const auto found = std::find_if(queue.begin(), queue.end(),
                                    [&](const JobAmountEntry& entry) { return clip(entry.jobId) == clip(jobId); });
    return found == queue.end() ? nullptr : &*found;
}

Decimal insertJobsAmount(const QLineEdit& entry)
{
    return deformat(entry.text().toStdString(), "@n-15.2");
}

class InsertJobsForm : public fw::GenericForm {
public:
    InsertJobsForm(data::Session& session, fw::WindowEnvironment& environment, JobAmountQueue* jobAmounts)
        : GenericForm(session, environment, insertJobsConfig()), jobAmounts_(jobAmounts)
    {
        auto* layout = static_cast<QFormLayout*>(window().layout());
        for (const auto& [equate, prompt] : {std::pair{"?BILLED", "Amount Billed to Date"},
                                             std::pair{"?RECEIVED", "Amount Received to Date"}}) {
            auto* entry = new QLineEdit(&window());
            setEquate(*entry, equate);
            layout->insertRow(layout->rowCount() - 1, QString::fromUtf8(prompt), entry);
        }
        setHelpTopic("InsertJobs");
        onAccepted("?JCH:JobID", [this] {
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
        return fw::Level::Benign;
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
    // The job keeps its posted figures; the entered ones wait in the queue for the posting.
    void rememberAmounts(const data::JCHEADER::Record& job)
    {
        if (jobAmounts_ == nullptr)
            return;
        const Decimal billed = insertJobsAmount(*control<QLineEdit>("?BILLED"));
        const Decimal received = insertJobsAmount(*control<QLineEdit>("?RECEIVED"));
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
        const data::JCHEADER::Record kept = jobs.rec();
        std::int32_t next = 1;
        if (jobs.last(data::JCHEADER::KeyRecordID) == 0)
            next = jobs.rec().RecordID + 1;
        jobs.rec() = kept;
        jobs.rec().RecordID = next;
    }

    JobAmountQueue* jobAmounts_;
};

} // namespace

void InsertJobs(data::Session& session, fw::WindowEnvironment& environment, JobAmountQueue* jobAmounts)
{
    InsertJobsForm form(session, environment, jobAmounts);
    form.run();
}

} // namespace corlane::cormisc
