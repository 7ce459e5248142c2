/*
 * Runs the window for one detail line of a start-up AP invoice, editing the session's APDETB
 * buffer. An accepted entry is completed, checked against its table or chosen in a picker, and
 * then shown again with the description of what it names. The detail type steers the rest: which
 * rows show, what must be filled in before saving and which descriptions appear. Pickers get their
 * starting place and give back their choice through the shared table buffers and the globals
 * JOBFIELD and EQUIPFIELD, so these are set before a picker opens. Saving and cancelling are
 * reported to the caller in the InvoiceLineFlags.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/wizard/BudgetLineRules.h"
#include "cormisc/wizard/InvoiceFormRules.h"
#include "cormisc/wizard/InvoiceJobCheck.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "cormisc/wizard/windows/WizardPickers.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The history key of the wizard's AP forms: Ctrl+` (704).
constexpr int InsertAPDetBHistoryKey = 704;

// These texts are both shown in the list and stored in DetailType, so changing one would leave
// stored lines of that type unrecognised.
const char* const apDetBGLAccount = "G/L Account";
const char* const apDetBJob = "Job";
const char* const apDetBEquipment = "Equipment";

// The controls are addressed further down by these field names with a leading "?", and the history
// by the names alone, so a renamed field must be renamed there too.
fw::GenericFormConfig insertAPDetBConfig()
{
    return {"InsertAPDetB",
            &data::APDETB::def(),
            {{"APDB:DetailType", "Detail Type", "", fw::FormFieldKind::DropList, {apDetBJob, apDetBGLAccount}},
             {"APDB:ControlAccount", "G/L Account", "@s12"},
             {"APDB:JobID", "Job", "@s10"},
             {"APDB:CostCode", "Cost Code", "@s14"},
             {"APDB:EquipmentID", "Equipment ID", "@s10"},
             {"APDB:CostCategory", "Cost Category", "@s10"},
             {"APDB:Quantity", "Quantity", "@n-14.4"},
             {"APDB:UnitCost", "Unit Cost:", "@n-15.4"},
             {"APDB:Amount", "Amount", "@n-15.2"},
             {"APDB:Taxable", "Taxable", "", fw::FormFieldKind::CheckBox},
             {"APDB:TaxAmount", "Tax Amount", "@n-15.2"},
             {"APDB:TotalAmount", "Total Amount", "@n-15.2"}},
            {.insert = "Adding Invoice Detail", .change = "Changing Invoice Detail"}};
}

// The invoice's default job as a number; 0 for an empty or not numeric id.
long apDetBNumericJob(const std::string& jobId)
{
    const std::string id = clip(jobId);
    long value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // Both tests are needed, since from_chars also succeeds on a numeric start: "1042" gives 1042,
    // while "1042A" stops at the "A" and gives 0. An empty id or a number too large for a long
    // reports an error and gives 0.
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

// The numeric keypad's keys on the detail type list: 9 "Job", 6 "G/L Account", 5 "Inventory"
// and the decimal point "Equipment", each taken at once.
class APDetBTypeKeys : public QObject {
public:
    explicit APDetBTypeKeys(std::function<void(const char*)> choose) : choose_(std::move(choose)) {}

    // True swallows the key, so the list does not also search for it; false lets the list handle
    // it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The digits of the main keyboard lack this modifier and go on to the list.
        if (!key->modifiers().testFlag(Qt::KeypadModifier))
            return false;
        for (const auto& [code, type] : {std::pair{Qt::Key_9, apDetBJob}, std::pair{Qt::Key_6, apDetBGLAccount},
                                         std::pair{Qt::Key_5, "Inventory"}, std::pair{Qt::Key_Period, apDetBEquipment}})
            if (key->key() == code) {
                choose_(type);
                return true;
            }
        return false;
    }

private:
    std::function<void(const char*)> choose_;
};

class InsertAPDetBForm : public fw::GenericForm {
public:
    // The flags and pickers belong to the caller and must outlive the form. The base builds the
    // window from the configuration first, so the body can already reach its controls.
    InsertAPDetBForm(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags,
                     const fw::ProcedureRegistry* pickers)
        : GenericForm(session, environment, insertAPDetBConfig()), flags_(flags), pickers_(pickers)
    {
        auto* layout = static_cast<QFormLayout*>(window().layout());
        for (const char* equate : {"?DISTRIBUTION1", "?DISTRIBUTION2"}) {
            auto* shown = new QLabel(&window());
            setEquate(*shown, equate);
            // Inserted above the last row, which stays last. With 13 rows the first label goes in
            // at 12 and the second, now that there are 14, at 13, so they keep their order.
            layout->insertRow(layout->rowCount() - 1, QString(), shown);
        }
        // Not for typing: the total is worked out by fillTotals, and the tax amount enters it as
        // stored.
        for (const char* equate : {"?APDB:TaxAmount", "?APDB:TotalAmount"})
            control(equate)->setEnabled(false);
        setHelpPage("html/SU_New_Company_Wizard.htm#su_nc_line_item_detail__tab_");
        onAccepted("?APDB:DetailType", [this] { showGroup(); });
        onAccepted("?APDB:ControlAccount", [this] { takeAccount(); });
        onAccepted("?APDB:JobID", [this] { takeJob(); });
        onAccepted("?APDB:CostCode", [this] { takeCostCode(); });
        onAccepted("?APDB:EquipmentID", [this] { takeEquipment(); });
        onAccepted("?APDB:CostCategory", [this] { takeCostCategory(); });
        onAccepted("?APDB:Quantity", [this] { takeQuantityOrCost(); });
        onAccepted("?APDB:UnitCost", [this] { takeQuantityOrCost(); });
        onAccepted("?APDB:Amount", [this] { refreshTotals(); });
        keepHistory();
        auto* types = control<QComboBox>("?APDB:DetailType");
        // Does by code what a choice by mouse would do; the signal is what sets off the form's
        // handling.
        typeKeys_ = std::make_unique<APDetBTypeKeys>([this, types](const char* type) {
            // "Inventory" and "Equipment" are types the list offers only by these keys.
            if (types->findText(QString::fromUtf8(type)) < 0)
                types->addItem(QString::fromUtf8(type));
            types->setCurrentText(QString::fromUtf8(type));
            // Qt emits activated only for the user's own choice, not for setCurrentText, so it is
            // emitted here; otherwise the rows of the old type would stay.
            emit types->activated(types->currentIndex());
        });
        // Installing a filter does not hand over ownership; typeKeys_ keeps it alive for as long
        // as the form.
        types->installEventFilter(typeKeys_.get());
        // Gives the buttons the equates that the five handlers below are tied to.
        addWizardLookupButtons(*this, {{"?APDB:ControlAccount", "?CALLLOOKUP"},
                                       {"?APDB:JobID", "?CALLLOOKUP:2"},
                                       {"?APDB:CostCode", "?CALLLOOKUP:3"},
                                       {"?APDB:EquipmentID", "?CALLLOOKUP:4"},
                                       {"?APDB:CostCategory", "?CALLLOOKUP:5"}});
        // The second argument is where the focus goes after a choice: from a job on to its cost
        // code, from equipment on to its cost category, otherwise to the quantity.
        onAccepted("?CALLLOOKUP", [this] { lookUp("BROWSEGLMASTER", "?APDB:Quantity"); });
        onAccepted("?CALLLOOKUP:2", [this] { lookUp("BROWSEJCHEADER", "?APDB:CostCode"); });
        onAccepted("?CALLLOOKUP:3", [this] { lookUp("BROWSEJCCOST", "?APDB:Quantity"); });
        onAccepted("?CALLLOOKUP:4", [this] { lookUp("BROWSEEQHEADER", "?APDB:CostCategory"); });
        onAccepted("?CALLLOOKUP:5", [this] { lookUp("BROWSEEQCOST", "?APDB:Quantity"); });
    }

protected:
    fw::Level init() override
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        // Only a new line gets defaults, and before the base sets up the form, so that they are
        // already in the buffer; a line being changed keeps its values.
        if (session().thread().GLOBALREQUEST == data::InsertRecord)
            primeLine(line);
        // Any other level means the form is not going to run, so the rows are left alone.
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        showGroup();
        return fw::Level::Benign;
    }

    // The history key recalls the last saved line's fields; the key entries offer again what
    // was typed in them before.
    void keepHistory()
    {
        setHistoryKey(InsertAPDetBHistoryKey);
        for (const char* field : {"APDB:DetailType", "APDB:ControlAccount", "APDB:EquipmentID", "APDB:JobID",
                                  "APDB:CostCode", "APDB:CostCategory", "APDB:Quantity", "APDB:UnitCost", "APDB:Amount",
                                  "APDB:Taxable", "APDB:TaxAmount", "APDB:TotalAmount"})
            addHistoryField(field);
        for (const char* equate :
             {"?APDB:ControlAccount", "?APDB:CostCategory", "?APDB:CostCode", "?APDB:EquipmentID", "?APDB:JobID"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(equate), "InsertAPDetB"));
    }

    // A line must name what it is charged to; an incomplete one sends the focus to what is missing.
    bool validate() override
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        // The stored type is clipped before it is compared, as a fixed-width field may carry
        // trailing blanks.
        const std::string type = clip(line.DetailType.str());
        const char* missing = nullptr;
        if (type == apDetBGLAccount) {
            if (clip(line.ControlAccount.str()).empty())
                missing = "?APDB:ControlAccount";
        } else if (type == apDetBJob) {
            if (clip(line.JobID.str()).empty() || clip(line.CostCode.str()).empty())
                missing = "?APDB:JobID";
        } else if (type == apDetBEquipment) {
            if (clip(line.EquipmentID.str()).empty() || clip(line.CostCategory.str()).empty())
                missing = "?APDB:EquipmentID";
        } else {
            // Any other text, an empty one included, sends the user back to the type list.
            missing = "?APDB:DetailType";
        }
        if (missing != nullptr) {
            control(missing)->setFocus();
            return false;
        }
        // Needed before the save: the handlers of the account, job, cost code, equipment and cost
        // category do not rebuild the distribution text, so it could still describe the earlier
        // entry.
        fillTotals(line);
        // Set only once the line has passed; a refused line returns above and leaves the flag as
        // it was.
        flags_.returnToTotals = true;
        // Remembered only now, so that texts from a refused or cancelled line are not offered
        // again.
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        return true;
    }

    // Cancel ends a run of new lines.
    fw::Level takeCancelled() override
    {
        // The caller's loop of new lines reads this flag; returnToTotals is not touched by a
        // cancel.
        flags_.continueLineEntry = false;
        return GenericForm::takeCancelled();
    }

private:
    // A new line: on the invoice's default job when it has one, else on the vendor's default
    // account, else of the batch's default type.
    void primeLine(data::APDETB::Record& line)
    {
        // Reads the vendor and the invoice from their buffers without fetching them, so the caller
        // must have both loaded before a line is added.
        const std::string account = clip(session().rec<data::APVENDOR>().DefaultAccount.str());
        const std::string defaultJob = session().rec<data::APINVB>().JobID.str();
        // An empty id, "0" or an id with letters counts as no default job here, and the vendor's
        // account is tried next. The id is stored as text, just as the invoice holds it.
        if (apDetBNumericJob(defaultJob) > 0) {
            line.DetailType = apDetBJob;
            line.JobID = defaultJob;
        } else if (!account.empty()) {
            line.DetailType = apDetBGLAccount;
            line.ControlAccount = account;
        } else {
            line.DetailType = batchDefaultDetailType();
        }
        line.Taxable = 0;
    }

    // The invoice's batch's default line type; the wizard's batch 99 starts its lines as "Job"
    // (its batch row is written only while it posts).
    std::string batchDefaultDetailType()
    {
        // Opened with the try form because a missing batch is a normal case: every failure here
        // ends in the default below.
        data::Table<data::APBATCH>& batches = session().access<data::APBATCH>();
        if (batches.tryOpen() == 0) {
            batches.clear();
            // The invoice keeps its batch as text and APBATCH is keyed by number: "99" becomes 99,
            // and an empty text becomes 0.
            batches.rec().BatchID = static_cast<std::uint32_t>(
                std::strtoul(clip(session().rec<data::APINVB>().BatchNo.str()).c_str(), nullptr, 10));
            // A batch that is found but names no type is treated like one that is not found.
            if (batches.tryFetch(data::APBATCH::KeyBatchID) == 0 && !clip(batches.rec().DefaultDetailType.str()).empty())
                return clip(batches.rec().DefaultDetailType.str());
        }
        return apDetBJob;
    }

    // Only the fields of the line's kind show.
    void showGroup()
    {
        // Works from the buffer, not from the list, so the type must already be stored there.
        // Hiding a row does not empty its field.
        const std::string type = clip(session().rec<data::APDETB>().DetailType.str());
        auto* layout = static_cast<QFormLayout*>(window().layout());
        const auto show = [&](const char* equate, bool visible) {
            layout->setRowVisible(wizardFieldRow(*this, equate), visible);
        };
        show("?APDB:ControlAccount", type == apDetBGLAccount);
        show("?APDB:JobID", type == apDetBJob);
        show("?APDB:CostCode", type == apDetBJob);
        show("?APDB:EquipmentID", type == apDetBEquipment);
        show("?APDB:CostCategory", type == apDetBEquipment);
        // The labels beside the rows depend on the type as well and would otherwise still name
        // what the former type was charged to.
        showDescriptions();
    }

    void takeAccount()
    {
        auto& account = session().rec<data::APDETB>().ControlAccount;
        // An emptied account is accepted here and only its description is cleared; validate
        // refuses it on saving if the type needs it.
        if (clip(account.str()).empty()) {
            showDescriptions();
            return;
        }
        // A result is the number in its checked form, which replaces the typed one before the
        // chart is searched. Without a result the typed text stays and gets the focus back.
        if (const std::optional<std::string> fitted = CheckedAccountNumber(session(), account.str())) {
            account = *fitted;
            // An account not on the chart: the one chosen in the account picker, or the number
            // as typed with the focus back on it.
            if (!accountExists(account.str())) {
                // The failed search used the same buffer, so it is set again to give the picker
                // its starting place.
                session().access<data::GLMASTER>().clear();
                session().rec<data::GLMASTER>().AccountNumber = account.str();
                if (pickWizardRecord(*this, pickers_, "BROWSEGLMASTER"))
                    account = session().rec<data::GLMASTER>().AccountNumber.str();
                else
                    control("?APDB:ControlAccount")->setFocus();
            }
        } else {
            control("?APDB:ControlAccount")->setFocus();
        }
        display();
        showDescriptions();
    }

    // Also false when the chart cannot be opened. On success the account is left in the GLMASTER
    // buffer.
    bool accountExists(const std::string& number)
    {
        data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
        if (chart.open() != 0)
            return false;
        chart.clear();
        chart.rec().AccountNumber = number;
        return chart.tryFetch(data::GLMASTER::KeyAccount) == 0;
    }

    // A lookup button: the picker opened on the field's value; a choice is taken into the field
    // and the focus moves on to `next`.
    void lookUp(const char* picker, const char* next)
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        data::Globals& globals = session().globals();
        const std::string which(picker);
        // Set for every picker, so that one listing the costs of a job or of a piece of equipment
        // works on this line's and not on those of a line edited earlier.
        globals.JOBFIELD = line.JobID.str();
        globals.EQUIPFIELD = line.EquipmentID.str();
        // Each branch clears the picker's table buffer and puts the field's present value in it as
        // the starting place.
        if (which == "BROWSEGLMASTER") {
            session().access<data::GLMASTER>().clear();
            session().rec<data::GLMASTER>().AccountNumber = line.ControlAccount.str();
        } else if (which == "BROWSEJCHEADER") {
            session().access<data::JCHEADER>().clear();
            session().rec<data::JCHEADER>().JobID = line.JobID.str();
        } else if (which == "BROWSEJCCOST") {
            session().access<data::JCCOST>().clear();
            session().rec<data::JCCOST>().EntryMask = line.CostCode.str();
        } else if (which == "BROWSEEQHEADER") {
            session().access<data::EQHEADER>().clear();
            session().rec<data::EQHEADER>().EQUIPMENTID = line.EquipmentID.str();
        } else {
            session().access<data::EQCOST>().clear();
            session().rec<data::EQCOST>().CostCategory = line.CostCategory.str();
        }
        // Without a choice the line, the totals and the focus stay as they are.
        if (!pickWizardRecord(*this, pickers_, picker))
            return;
        if (which == "BROWSEGLMASTER") {
            line.ControlAccount = session().rec<data::GLMASTER>().AccountNumber.str();
        } else if (which == "BROWSEJCHEADER") {
            line.JobID = session().rec<data::JCHEADER>().JobID.str();
            globals.JOBFIELD = line.JobID.str();
            // A refused job is removed from the line and the focus goes back to the job instead of
            // on to the cost code. JOBFIELD still holds the refused id, but takeCostCode and this
            // method set it again from the line before they open a picker.
            if (!AcceptInvoiceJob(session(), line.JobID.str(), "line item")) {
                line.JobID = "";
                next = "?APDB:JobID";
            }
        } else if (which == "BROWSEJCCOST") {
            line.CostCode = session().rec<data::JCCOST>().EntryMask.str();
        } else if (which == "BROWSEEQHEADER") {
            line.EquipmentID = session().rec<data::EQHEADER>().EQUIPMENTID.str();
        } else {
            line.CostCategory = session().rec<data::EQCOST>().CostCategory.str();
        }
        // The choice changes the distribution text, so it is rebuilt and shown before the focus
        // moves on.
        refreshTotals();
        showDescriptions();
        control(next)->setFocus();
    }

    void takeJob()
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        const std::optional<std::string> job =
            searchWizardJob(*this, pickers_, *control<QLineEdit>("?APDB:JobID"), line.JobID.str());
        // No job came out of the search: the buffer is shown again as it stands, and JOBFIELD is
        // left alone.
        if (!job) {
            display();
            return;
        }
        line.JobID = *job;
        session().globals().JOBFIELD = line.JobID.str();
        // The check may turn the job down; the line then loses it, so that a refused job cannot be
        // saved, and the user is put back on the entry.
        if (!AcceptInvoiceJob(session(), line.JobID.str(), "line item")) {
            line.JobID = "";
            control("?APDB:JobID")->setFocus();
        }
        display();
        showDescriptions();
    }

    void takeCostCode()
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        // Completed before the search, because costCodeDescription cuts the code apart by position
        // and would misread a shorter entry.
        line.CostCode = completedCostCode(line.CostCode.str(), session().globals().COSTCODELEN);
        session().globals().JOBFIELD = line.JobID.str();
        // A code the job's budget does not hold: the one chosen in the job's cost codes, or the
        // code as typed with the focus back on it. Without a job there are no codes to choose
        // from (and the focus on the code would end the line).
        if (!clip(line.JobID.str()).empty() && !clip(line.CostCode.str()).empty() &&
            costCodeDescription(line.JobID.str(), line.CostCode.str()) == std::nullopt) {
            // The picker starts at the completed code; JOBFIELD, set above, tells it the job.
            session().access<data::JCCOST>().clear();
            session().rec<data::JCCOST>().EntryMask = line.CostCode.str();
            if (pickWizardRecord(*this, pickers_, "BROWSEJCCOST"))
                line.CostCode = session().rec<data::JCCOST>().EntryMask.str();
            else
                control("?APDB:CostCode")->setFocus();
        }
        display();
        showDescriptions();
    }

    // An equipment id or cost category that names none: the one chosen in its picker, or the
    // text as typed with the focus back on it.
    void takeEquipment()
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        session().globals().EQUIPFIELD = line.EquipmentID.str();
        // An empty id is let through without a picker; validate asks for it when the line is
        // saved.
        if (!clip(line.EquipmentID.str()).empty() && equipmentDescription(line.EquipmentID.str()) == std::nullopt) {
            session().access<data::EQHEADER>().clear();
            session().rec<data::EQHEADER>().EQUIPMENTID = line.EquipmentID.str();
            if (pickWizardRecord(*this, pickers_, "BROWSEEQHEADER")) {
                line.EquipmentID = session().rec<data::EQHEADER>().EQUIPMENTID.str();
                // Follows the choice, so that the cost categories offered next belong to the
                // chosen equipment and not to the id typed first.
                session().globals().EQUIPFIELD = line.EquipmentID.str();
            } else {
                control("?APDB:EquipmentID")->setFocus();
            }
        }
        display();
        showDescriptions();
    }

    void takeCostCategory()
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        session().globals().EQUIPFIELD = line.EquipmentID.str();
        // A category can only be checked together with its equipment, so with either one empty
        // nothing is searched. These exits change no field, so nothing has to be shown again.
        if (clip(line.EquipmentID.str()).empty() || clip(line.CostCategory.str()).empty() ||
            equipmentCostExists(line.EquipmentID.str(), line.CostCategory.str()))
            return;
        session().access<data::EQCOST>().clear();
        session().rec<data::EQCOST>().CostCategory = line.CostCategory.str();
        if (pickWizardRecord(*this, pickers_, "BROWSEEQCOST"))
            line.CostCategory = session().rec<data::EQCOST>().CostCategory.str();
        else
            control("?APDB:CostCategory")->setFocus();
        display();
    }

    bool equipmentCostExists(const std::string& equipmentId, const std::string& category)
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        if (costs.open() != 0)
            return false;
        std::string key = clip(equipmentId);
        // The key is the id filled up to 10 characters and then the category: "TR5" and "FUEL"
        // give "TR5", seven blanks and "FUEL". Unpadded, the category would begin at the wrong
        // place and no row would match.
        key.resize(10, ' ');
        costs.clear();
        costs.rec().RecordID = key + clip(category);
        return costs.tryFetch(data::EQCOST::KeyRecordID) == 0;
    }

    void takeQuantityOrCost()
    {
        data::APDETB::Record& line = session().rec<data::APDETB>();
        const Decimal quantity(line.Quantity);
        const Decimal unitCost(line.UnitCost);
        // An amount typed by itself survives: it is replaced only when both factors are non-zero.
        // For example, 3 at 2.3456 is 7.0368 and is stored as 7.04.
        if (!quantity.isZero() && !unitCost.isZero())
            line.Amount = (quantity * unitCost).roundedTo(2);
        refreshTotals();
    }

    void refreshTotals()
    {
        fillTotals(session().rec<data::APDETB>());
        display();
    }

    // Changes only the given line and shows nothing, so validate can use it just before the save;
    // refreshTotals adds the display.
    static void fillTotals(data::APDETB::Record& line)
    {
        line.AccountDisplay = invoiceLineDistribution(line.DetailType.str(), line.ControlAccount.str(), line.JobID.str(),
                                                      line.CostCode.str(), line.EquipmentID.str(),
                                                      line.CostCategory.str());
        // Derived anew each time and never added to: an amount of 100.00 with tax of 7.50 gives
        // 107.50 however often this runs.
        line.TotalAmount = Decimal(line.Amount) + Decimal(line.TaxAmount);
    }

    // The names of what the line is charged to, beside its fields.
    void showDescriptions()
    {
        const data::APDETB::Record& line = session().rec<data::APDETB>();
        const std::string type = clip(line.DetailType.str());
        // Both start empty and are always written to the labels, so a type with one description,
        // or with none, wipes what stood there before.
        std::string first;
        std::string second;
        if (type == apDetBGLAccount) {
            first = accountDescription(line.ControlAccount.str());
        } else if (type == apDetBJob) {
            first = InvoiceJobName(session(), line.JobID.str());
            second = costCodeDescription(line.JobID.str(), line.CostCode.str()).value_or("");
        } else if (type == apDetBEquipment) {
            first = equipmentDescription(line.EquipmentID.str()).value_or("");
        }
        // At most 30 characters are shown; a shorter text is shown whole.
        control<QLabel>("?DISTRIBUTION1")->setText(QString::fromStdString(first.substr(0, 30)));
        control<QLabel>("?DISTRIBUTION2")->setText(QString::fromStdString(second.substr(0, 30)));
    }

    std::string accountDescription(const std::string& number)
    {
        data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
        // An empty number, a chart that cannot be opened and an unknown account all give an empty
        // text, as the result is only shown.
        if (clip(number).empty() || chart.open() != 0)
            return {};
        chart.clear();
        chart.rec().AccountNumber = number;
        return chart.tryFetch(data::GLMASTER::KeyAccount) == 0 ? clip(chart.rec().Description.str()) : std::string();
    }

    // The unit's description; none when no unit has that id.
    std::optional<std::string> equipmentDescription(const std::string& id)
    {
        data::Table<data::EQHEADER>& equipment = session().access<data::EQHEADER>();
        // Having no value is kept apart from an empty text: a unit with a blank description
        // exists, and takeEquipment must not open the picker for it. No value also comes back when
        // the table cannot be opened.
        if (clip(id).empty() || equipment.open() != 0)
            return std::nullopt;
        equipment.clear();
        equipment.rec().EQUIPMENTID = id;
        if (equipment.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
            return std::nullopt;
        return clip(equipment.rec().DESCRIPTION.str());
    }

    // The description of the job's cost line of the code with its type and group, as the budget
    // keys it; none when the budget has no such line.
    std::optional<std::string> costCodeDescription(const std::string& jobId, const std::string& costCode)
    {
        const std::size_t length = session().globals().COSTCODELEN;
        const std::string code = clip(costCode);
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        // The code needs at least one character beyond COSTCODELEN, the type; a shorter one cannot
        // name a budget line.
        if (code.empty() || code.size() <= length || costs.open() != 0)
            return std::nullopt;
        costs.clear();
        // With a COSTCODELEN of 6, "010050L2" is cut into code "010050", type "L" and group "2";
        // "010050L" has an empty group. The cut must agree with the way budgetLineKey builds the
        // stored key.
        costs.rec().RecordID = budgetLineKey(jobId, code.substr(0, length), code.substr(length, 1),
                                             code.size() > length + 1 ? code.substr(length + 1) : std::string());
        if (costs.tryFetch(data::JCCOST::KeyRecordID) != 0)
            return std::nullopt;
        return clip(costs.rec().Description.str());
    }

    InvoiceLineFlags& flags_;
    const fw::ProcedureRegistry* pickers_;
    // One for each key entry, filled by keepHistory; validate goes through them to remember what
    // was typed.
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
    std::unique_ptr<APDetBTypeKeys> typeKeys_;
};

} // namespace

// The form exists only during this call. The caller learns the outcome from the flags, which are
// not reset here, so they must hold their starting values beforehand.
void InsertAPDetB(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags,
                  const fw::ProcedureRegistry* pickers)
{
    InsertAPDetBForm form(session, environment, flags, pickers);
    form.run();
}

} // namespace corlane::cormisc
