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

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The runtime's key code of F2, which opens an entry's picker.
constexpr int DistributionF2KeyCode = 113;
constexpr std::size_t DistributionKeyWidth = 10;

// The entries that look up their rows: the entry, its button and the area library's picker.
enum class DistributionLookup { Account, Job, CostCode, Equipment, Category };
struct DistributionLookupField {
    DistributionLookup lookup;
    const char* entry;
    const char* button;
    const char* picker;
};
const DistributionLookupField DistributionLookups[] = {
    {DistributionLookup::Account, "?GLT:ACCOUNTNUMBER", "?CALLLOOKUP:ACCOUNT", "BROWSEGLMASTER"},
    {DistributionLookup::Job, "?GLT:JOBID", "?CALLLOOKUP:JOB", "BROWSEJCHEADER"},
    {DistributionLookup::CostCode, "?GLT:CODETYPEGROUP", "?CALLLOOKUP:COSTCODE", "BROWSEJCCOST"},
    {DistributionLookup::Equipment, "?GLT:EQUIPMENTID", "?CALLLOOKUP:EQUIPMENT", "BROWSEEQHEADER"},
    {DistributionLookup::Category, "?GLT:COSTCATEGORY", "?CALLLOOKUP:COSTCATEGORY", "BROWSEEQCOST"},
};

std::string distributionPadded(std::string_view text, std::size_t width)
{
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

class DistributionForm : public CormiscWindow {
public:
    DistributionForm(data::Session& session, fw::WindowEnvironment& environment, std::uint8_t request,
                     const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "EditTransactionDist"), request_(request),
          line_(session.access<data::GLTRANS>().rec()), registry_(registry)
    {
        setOkControl({});
        setCancelControl("CANCEL");
        buildControls();
        onAccepted("?GLT:CODETYPEGROUP", [this] {
            const fw::Level checked = checkEntry(DistributionLookups[2]);
            if (checked != fw::Level::Benign)
                return checked;
            return takeCostCode();
        });
        for (const DistributionLookupField& field : DistributionLookups) {
            if (field.lookup != DistributionLookup::CostCode)
                onAccepted(field.entry, [this, &field] { return checkEntry(field); });
            onAccepted(field.button, [this, &field] { lookUp(field); });
        }
        alert(DistributionF2KeyCode);
        onAlertKey(DistributionF2KeyCode, [this] {
            for (const DistributionLookupField& field : DistributionLookups)
                if (control(field.entry)->hasFocus())
                    lookUp(field);
        });
        onAccepted("?OK", [this] { return takeOk(); });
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
    QLineEdit* entry(QFormLayout& form, const char* prompt, const char* equate, const FixedText& value, int width)
    {
        auto* field = new QLineEdit(qtText(value.clip()), &window());
        field->setMaxLength(width);
        setEquate(*field, equate);
        const DistributionLookupField* lookup = lookupOf(equate);
        if (lookup == nullptr || registry_ == nullptr) {
            form.addRow(QString::fromUtf8(prompt), field);
            return field;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        auto* button = new QPushButton(QStringLiteral("..."), &window());
        button->setFocusPolicy(Qt::NoFocus);
        setEquate(*button, lookup->button);
        row->addWidget(button);
        form.addRow(QString::fromUtf8(prompt), row);
        return field;
    }

    static const DistributionLookupField* lookupOf(std::string_view equate)
    {
        for (const DistributionLookupField& field : DistributionLookups)
            if (equate == field.entry)
                return &field;
        return nullptr;
    }

    QLineEdit* entryOf(const DistributionLookupField& field) const
    {
        return static_cast<QLineEdit*>(control(field.entry));
    }

    // Primes the key of the entry's table with `value`; true when the row is on file.
    bool primeLookup(const DistributionLookupField& field, const std::string& value)
    {
        data::Session& s = session();
        switch (field.lookup) {
        case DistributionLookup::Account:
            s.access<data::GLMASTER>().clear();
            s.rec<data::GLMASTER>().AccountNumber = value;
            return s.access<data::GLMASTER>().tryOpen() == 0 &&
                   s.access<data::GLMASTER>().tryFetch(data::GLMASTER::KeyAccount) == 0;
        case DistributionLookup::Job:
            s.access<data::JCHEADER>().clear();
            s.rec<data::JCHEADER>().JobID = value;
            return s.access<data::JCHEADER>().tryOpen() == 0 &&
                   s.access<data::JCHEADER>().tryFetch(data::JCHEADER::KeyJobID) == 0;
        case DistributionLookup::CostCode: {
            // The cost line of the job: the job in 10, the cost code in 10, type and group.
            const std::string job = jobId_->text().trimmed().toUpper().toStdString();
            s.globals().JOBFIELD = job;
            const auto length = static_cast<std::size_t>(std::max(0, static_cast<int>(s.globals().COSTCODELEN)));
            const std::string code = value.substr(0, std::min(length, value.size()));
            const std::string rest = value.size() > length ? value.substr(length, 4) : std::string();
            s.access<data::JCCOST>().clear();
            s.rec<data::JCCOST>().RecordID =
                distributionPadded(job, DistributionKeyWidth) + distributionPadded(code, DistributionKeyWidth) + rest;
            return s.access<data::JCCOST>().tryOpen() == 0 &&
                   s.access<data::JCCOST>().tryFetch(data::JCCOST::KeyRecordID) == 0;
        }
        case DistributionLookup::Equipment:
            s.access<data::EQHEADER>().clear();
            s.rec<data::EQHEADER>().EQUIPMENTID = value;
            return s.access<data::EQHEADER>().tryOpen() == 0 &&
                   s.access<data::EQHEADER>().tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
        case DistributionLookup::Category: {
            const std::string unit = equipmentId_->text().trimmed().toUpper().toStdString();
            s.globals().EQUIPFIELD = unit;
            s.access<data::EQCOST>().clear();
            s.rec<data::EQCOST>().RecordID = distributionPadded(unit, DistributionKeyWidth) + value;
            return s.access<data::EQCOST>().tryOpen() == 0 &&
                   s.access<data::EQCOST>().tryFetch(data::EQCOST::KeyRecordID) == 0;
        }
        }
        return false;
    }

    // What the picker left in its table's buffer, as the entry holds it.
    std::string chosenValue(const DistributionLookupField& field)
    {
        data::Session& s = session();
        switch (field.lookup) {
        case DistributionLookup::Account:
            return std::string(s.rec<data::GLMASTER>().AccountNumber.clip());
        case DistributionLookup::Job:
            return std::string(s.rec<data::JCHEADER>().JobID.clip());
        case DistributionLookup::CostCode:
            return std::string(s.rec<data::JCCOST>().EntryMask.clip());
        case DistributionLookup::Equipment:
            return std::string(s.rec<data::EQHEADER>().EQUIPMENTID.clip());
        case DistributionLookup::Category:
            return std::string(s.rec<data::EQCOST>().CostCategory.clip());
        }
        return {};
    }

    // The picker on the entry's value; true when the user chose a row, which the entry takes.
    bool pick(const DistributionLookupField& field)
    {
        if (registry_ == nullptr || request_ == data::ViewRecord)
            return false;
        QLineEdit* shownEntry = entryOf(field);
        primeLookup(field, shownEntry->text().trimmed().toUpper().toStdString());
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_->call(field.picker, session(), environment());
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return false;
        shownEntry->setText(QString::fromStdString(chosenValue(field)));
        return true;
    }

    void lookUp(const DistributionLookupField& field)
    {
        if (pick(field) && field.lookup == DistributionLookup::CostCode)
            takeCostCode();
    }

    // A value that names no row opens the picker; without a choice the entry keeps the focus.
    fw::Level checkEntry(const DistributionLookupField& field)
    {
        QLineEdit* shownEntry = entryOf(field);
        const std::string value = shownEntry->text().trimmed().toUpper().toStdString();
        if (registry_ == nullptr || value.empty() || primeLookup(field, value) || pick(field))
            return fw::Level::Benign;
        shownEntry->setFocus();
        return fw::Level::Notify;
    }

    QLabel* shown(QFormLayout& form, const char* prompt, const char* equate, const std::string& value)
    {
        auto* label = new QLabel(QString::fromStdString(value), &window());
        setEquate(*label, equate);
        form.addRow(QString::fromUtf8(prompt), label);
        return label;
    }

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
        shown(*form, "Amount:", "?GLT:AMOUNT",
              format(line_.Amount, "@n19.2") + (line_.CreditDebit.clip() == "C" ? "  Credit" : "  Debit"));
        description_ = entry(*form, "Description:", "?GLT:DESCRIPTION", line_.Description, 60);
        employee_ = shown(*form, "Employee ID:", "?GLT:EMPLOYEEID", std::to_string(line_.EmployeeID));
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
        showKind();
    }

    std::string chosenKind() const
    {
        return job_->isChecked() ? "J" : equipment_->isChecked() ? "E" : none_->isChecked() ? "N" : "";
    }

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
        data::GLTRANS::Record line = line_;
        takeEntries(line);
        const std::string account = costCodeAccount(session(), line, session().globals().COSTCODELEN);
        if (!account.empty() && account != std::string(line.AccountNumber.clip()))
            account_->setText(QString::fromStdString(account));
        return fw::Level::Benign;
    }

    fw::Level takeOk()
    {
        if (request_ == data::ViewRecord) {
            close(data::RequestCancelled);
            return fw::Level::Benign;
        }
        data::GLTRANS::Record line = line_;
        takeEntries(line);
        const int codeLength = session().globals().COSTCODELEN;
        if (const std::optional<std::string> problem = distributionProblem(session(), line, codeLength)) {
            warnOfMoveProblem(session(), "Modifying a Transaction", *problem + "|The transaction was not changed.");
            return fw::Level::Notify;
        }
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
        lines.clear();
        lines.rec().RecordID = line.RecordID;
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) == 0) {
            data::GLTRANS::Record& stored = lines.rec();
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
        warnOfMoveProblem(session(), "Modifying a Transaction",
                          session().errorText() + " Saving GLTrans|The transaction was not changed.");
        return false;
    }

    std::uint8_t request_;
    const data::GLTRANS::Record line_;
    const fw::ProcedureRegistry* registry_;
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

int EditTransactionDist(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry* registry)
{
    std::uint8_t& request = session.thread().GLOBALREQUEST;
    const std::uint8_t asked = request;
    request = 0;
    if (asked == data::InsertRecord || asked == data::DeleteRecord) {
        tellRefusedRequest(session, asked == data::InsertRecord ? "A journal line cannot be added here."
                                                                : "A journal line cannot be deleted here.");
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return data::RequestCancelled;
    }
    if (session.access<data::GLTRANS>().open() != 0)
        return data::RequestCancelled;
    DistributionForm form(session, environment, asked, registry);
    return form.run();
}

} // namespace corlane::cormisc
