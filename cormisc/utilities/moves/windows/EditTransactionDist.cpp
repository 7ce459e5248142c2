/*
 * Lets the operator redistribute one journal line: its account, description and subsidiary keys
 * can change, while its amount, date, period and journal are only shown. EditTransactionDist
 * expects the caller to have the line in the session's GLTRANS buffer, and takes the request from
 * the thread's globals. The form copies that buffer when it is constructed and fills its controls
 * from the copy. OK lays the entries over a second copy, checks and settles it, then reads the
 * stored row again by record number and writes only the distribution fields into it. A refused
 * check or a failed write leaves the form open.
 */
#include "cormisc/utilities/moves/windows/EditTransactionDist.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/moves/TransactionDistribution.h"
#include "cormisc/utilities/moves/windows/JournalLineLookups.h"
#include "cormisc/utilities/moves/windows/MoveFormParts.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The entries that look up their rows, with their lookup buttons.
const JournalLookupField DistributionLookups[] = {
    {JournalLookup::Account, "?GLT:ACCOUNTNUMBER", "?CALLLOOKUP:ACCOUNT"},
    {JournalLookup::Job, "?GLT:JOBID", "?CALLLOOKUP:JOB"},
    {JournalLookup::CostCode, "?GLT:CODETYPEGROUP", "?CALLLOOKUP:COSTCODE"},
    {JournalLookup::Equipment, "?GLT:EQUIPMENTID", "?CALLLOOKUP:EQUIPMENT"},
    {JournalLookup::Category, "?GLT:COSTCATEGORY", "?CALLLOOKUP:COSTCATEGORY"},
};

// Works from line_, a snapshot of the row, and never edits it: each handler lays the entries over
// a fresh copy. A second try at OK therefore starts again from the line as it was opened.
class DistributionForm : public CormiscWindow {
public:
    DistributionForm(data::Session& session, fw::WindowEnvironment& environment, std::uint8_t request,
                     const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "EditTransactionDist"), request_(request),
          line_(session.access<data::GLTRANS>().rec()), lookups_(*this, registry, request)
    {
        // The base is given no OK control; takeOk, connected below, closes the form itself once
        // the line is written.
        setOkControl({});
        setCancelControl("CANCEL");
        // Comes before the connections below, since the radio button pointers are null until the
        // controls are built.
        buildControls();
        lookups_.connect({std::begin(DistributionLookups), std::end(DistributionLookups)},
                         [this] { return takeCostCode(); });
        onAccepted("?OK", [this] { return takeOk(); });
        // Changing the kind toggles two buttons, the old one off and the new one on, so showKind
        // can run twice. It reads the state of all three buttons rather than the signal's
        // argument, so the repeat does no harm.
        for (QRadioButton* kind : {none_, job_, equipment_})
            QObject::connect(kind, &QRadioButton::toggled, [this] { showKind(); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        keys().addException("?OK");
        showLine();
        return fw::Level::Benign;
    }

private:
    // Builds an editable entry from the snapshot's value, without its trailing padding; width is
    // the most characters it accepts. The row is added through lookups_, which gets the matching
    // lookup or null.
    QLineEdit* entry(QFormLayout& form, const char* prompt, const char* equate, const FixedText& value, int width)
    {
        auto* field = new QLineEdit(qtText(value.clip()), &window());
        field->setMaxLength(width);
        setEquate(*field, equate);
        lookups_.addRow(form, QString::fromUtf8(prompt), *field, lookupOf(equate));
        return field;
    }

    // Compares the text of the equate, not its address. "?GLT:JOBID" yields the Job row of the
    // table, while "?GLT:DESCRIPTION" is not listed and yields null. The pointer stays valid
    // because the table is static.
    static const JournalLookupField* lookupOf(std::string_view equate)
    {
        for (const JournalLookupField& field : DistributionLookups)
            if (equate == field.entry)
                return &field;
        return nullptr;
    }

    QLabel* shown(QFormLayout& form, const char* prompt, const char* equate, const std::string& value)
    {
        auto* label = new QLabel(QString::fromStdString(value), &window());
        setEquate(*label, equate);
        form.addRow(QString::fromUtf8(prompt), label);
        return label;
    }

    // Every control ends up a child of the dialog, which deletes it; the members only point to
    // them.
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Modifying a Transaction"));
        auto* layout = new QVBoxLayout(&frame);
        auto* form = new QFormLayout;
        shown(*form, "Record Number:", "?GLT:RECORDID", std::to_string(line_.RecordID));
        account_ = entry(*form, "G/L Account:", "?GLT:ACCOUNTNUMBER", line_.AccountNumber, 12);
        shown(*form, "Fiscal Period:", "?GLT:FISCALPERIOD",
              line_.FiscalPeriod.toString() + "  " + std::string(line_.FiscalPeriodLabel.clip()));
        shown(*form, "Journal ID:", "?GLT:JOURNALID", std::string(line_.JournalID.clip()));
        shown(*form, "Trans. Date:", "?GLT:TRANSDATE", format(Decimal(line_.TransDate), "@D1"));
        // Only "C" reads as Credit; any other side, a blank one included, reads as Debit.
        shown(*form, "Amount:", "?GLT:AMOUNT",
              format(line_.Amount, "@n19.2") + (line_.CreditDebit.clip() == "C" ? "  Credit" : "  Debit"));
        description_ = entry(*form, "Description:", "?GLT:DESCRIPTION", line_.Description, 60);
        employee_ = shown(*form, "Employee ID:", "?GLT:EMPLOYEEID", std::to_string(line_.EmployeeID));
        // Built beside the employee label; showLine then makes exactly one of the two visible.
        masked_ = new QLabel(QStringLiteral("Masked"), &frame);
        setEquate(*masked_, "?MASKEDPROMPT");
        form->addRow(QString(), masked_);
        layout->addLayout(form);

        auto* kinds = new QHBoxLayout;
        none_ = new QRadioButton(QStringLiteral("None"), &frame);
        setEquate(*none_, "?GLT:SUBSIDIARYID:RADIO1");
        job_ = new QRadioButton(QStringLiteral("Job"), &frame);
        setEquate(*job_, "?GLT:SUBSIDIARYID:RADIO2");
        equipment_ = new QRadioButton(QStringLiteral("Equipment"), &frame);
        setEquate(*equipment_, "?GLT:SUBSIDIARYID:RADIO3");
        // The group is exclusive, so checking one kind unchecks the others.
        auto* group = new QButtonGroup(&frame);
        for (QRadioButton* kind : {none_, job_, equipment_}) {
            group->addButton(kind);
            kinds->addWidget(kind);
        }
        layout->addLayout(kinds);
        auto* subsidiary = new QFormLayout;
        jobId_ = entry(*subsidiary, "Job:", "?GLT:JOBID", line_.JobID, 10);
        costCode_ = entry(*subsidiary, "Cost Code:", "?GLT:CODETYPEGROUP", line_.CodeTypeGroup, 14);
        equipmentId_ = entry(*subsidiary, "Equipment:", "?GLT:EQUIPMENTID", line_.EquipmentID, 10);
        category_ = entry(*subsidiary, "Cost Category:", "?GLT:COSTCATEGORY", line_.CostCategory, 10);
        layout->addLayout(subsidiary);

        addOkCancelButtons(frame, *layout);
    }

    // A stored kind other than N, J or E leaves all three buttons unchecked; chosenKind then
    // returns an empty string and takeEntries keeps the stored kind.
    void showLine()
    {
        const std::string kind(line_.SubsidiaryID.clip());
        none_->setChecked(kind == "N");
        job_->setChecked(kind == "J");
        equipment_->setChecked(kind == "E");
        // The kind of a sales or cash receipts line cannot be changed.
        for (QRadioButton* button : {none_, job_, equipment_})
            button->setEnabled(!subsidiaryKindLocked(line_) && request_ != data::ViewRecord);
        const bool masked = employeeMasked(session(), line_);
        employee_->setVisible(!masked);
        masked_->setVisible(masked);
        // Called directly because a line of unknown kind toggles no button, and the job and
        // equipment entries would otherwise stay visible.
        showKind();
    }

    std::string chosenKind() const
    {
        return job_->isChecked() ? "J" : equipment_->isChecked() ? "E" : none_->isChecked() ? "N" : "";
    }

    // Hiding an entry does not empty it. Switching from Job to Equipment and back finds the job
    // still typed, and takeEntries reads hidden entries as well.
    void showKind()
    {
        const std::string kind = chosenKind();
        const bool job = kind == "J";
        const bool equipment = kind == "E";
        jobId_->setVisible(job);
        costCode_->setVisible(job && !subsidiaryKindLocked(line_));
        equipmentId_->setVisible(equipment);
        category_->setVisible(equipment);
    }

    // The entries into the buffer.
    void takeEntries(data::GLTRANS::Record& line) const
    {
        // Subsidiary keys are trimmed and put in capitals, so " ab12 " becomes "AB12"; the account
        // is only trimmed and the description is taken as typed. SubsidiaryCode, CostCode,
        // CostType and GroupCode are not set here and keep the values the record came with.
        line.AccountNumber = account_->text().trimmed().toStdString();
        line.Description = description_->text().toStdString();
        line.SubsidiaryID = chosenKind().empty() ? std::string(line_.SubsidiaryID.clip()) : chosenKind();
        line.JobID = jobId_->text().trimmed().toUpper().toStdString();
        line.CodeTypeGroup = costCode_->text().trimmed().toUpper().toStdString();
        line.EquipmentID = equipmentId_->text().trimmed().toUpper().toStdString();
        line.CostCategory = category_->text().trimmed().toUpper().toStdString();
    }

    // A cost code of the job's budget brings its own control account.
    fw::Level takeCostCode()
    {
        // Works on a copy, so only the account entry on screen can change, and nothing is stored
        // before OK. An empty result leaves the typed account alone, and the handler never refuses
        // the entry.
        data::GLTRANS::Record line = line_;
        takeEntries(line);
        const std::string account = costCodeAccount(session(), line, session().globals().COSTCODELEN);
        if (!account.empty() && account != std::string(line.AccountNumber.clip()))
            account_->setText(QString::fromStdString(account));
        return fw::Level::Benign;
    }

    fw::Level takeOk()
    {
        // A viewed line closes as cancelled, with no check and no write.
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return fw::Level::Benign;
        }
        data::GLTRANS::Record line = line_;
        takeEntries(line);
        const int codeLength = session().globals().COSTCODELEN;
        // A returned text is the reason for refusal. The form stays open with the entries as
        // typed.
        if (const std::optional<std::string> problem = distributionProblem(session(), line, codeLength)) {
            warnOfMoveProblem(session(), "Modifying a Transaction", *problem + "|The transaction was not changed.");
            return fw::Level::Notify;
        }
        // Settled only after the check has passed and before the write, because writeLine also
        // copies the code fields that no entry fills.
        settleDistribution(line, codeLength);
        if (!writeLine(line))
            return fw::Level::Notify;
        close(data::RequestCompleted);
        return fw::Level::Benign;
    }

    // The line as it is stored now takes the form's distribution: a row another station changed
    // meanwhile keeps its other fields.
    bool writeLine(const data::GLTRANS::Record& line)
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        // Reuses the table's shared buffer, which is possible because the form holds its own copy
        // of the line. The record number must be set after the clear and before the fetch that
        // uses it as key.
        lines.clear();
        lines.rec().RecordID = line.RecordID;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) == 0) {
            data::GLTRANS::Record& stored = lines.rec();
            // Only these fields are overwritten. If another station changed the amount from 100 to
            // 120 meanwhile, 120 stays; if it changed the description, this form's text replaces
            // it.
            stored.AccountNumber = line.AccountNumber;
            stored.Description = line.Description;
            stored.SubsidiaryID = line.SubsidiaryID;
            stored.SubsidiaryCode = line.SubsidiaryCode;
            stored.JobID = line.JobID;
            stored.CodeTypeGroup = line.CodeTypeGroup;
            stored.CostCode = line.CostCode;
            stored.CostType = line.CostType;
            stored.GroupCode = line.GroupCode;
            stored.EquipmentID = line.EquipmentID;
            stored.CostCategory = line.CostCategory;
            if (lines.tryUpdate() == 0)
                return true;
        }
        // Reached both when the row can no longer be fetched and when the update fails; the
        // session's error text tells which.
        warnOfMoveProblem(session(), "Modifying a Transaction",
                          session().errorText() + " Saving GLTrans|The transaction was not changed.");
        return false;
    }

    std::uint8_t request_;
    // Copied in the constructor, before any later fetch can replace the contents of the shared
    // buffer.
    const data::GLTRANS::Record line_;
    JournalLineLookups lookups_;
    QLineEdit* account_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLabel* employee_ = nullptr;
    QLabel* masked_ = nullptr;
    QRadioButton* none_ = nullptr;
    QRadioButton* job_ = nullptr;
    QRadioButton* equipment_ = nullptr;
    QLineEdit* jobId_ = nullptr;
    QLineEdit* costCode_ = nullptr;
    QLineEdit* equipmentId_ = nullptr;
    QLineEdit* category_ = nullptr;
};

void tellRefusedRequest(data::Session& session, const char* text)
{
    warnOfMoveProblem(session, "Modifying a Transaction", text);
}

} // namespace

// Returns RequestCompleted only by way of the form, after a successful write.
int EditTransactionDist(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry* registry)
{
    std::uint8_t& request = session.thread().GLOBALREQUEST;
    const std::uint8_t asked = request;
    // The request is copied and then zeroed at once, so it is used up on every path, including the
    // refusals, and procedures called from the form do not find it still set.
    request = 0;
    if (asked == data::InsertRecord || asked == data::DeleteRecord) {
        tellRefusedRequest(session, asked == data::InsertRecord ? "A journal line cannot be added here."
                                                                : "A journal line cannot be deleted here.");
        // The form never runs on this path, so the response is set here.
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return data::RequestCancelled;
    }
    // Opened before the form is constructed, since the constructor already reads the table's
    // record.
    if (session.access<data::GLTRANS>().open() != 0)
        return data::RequestCancelled;
    DistributionForm form(session, environment, asked, registry);
    return form.run();
}

} // namespace corlane::cormisc
