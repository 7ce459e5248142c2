#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/wizard/BudgetLineRules.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The cost types by name, with the company's account each one's costs open on.
struct BudgetCostType {
    const char* name;
    const char* letter;
    String<12> data::SYSTEMS::Record::*account;
};

const std::array<BudgetCostType, 6>& budgetCostTypes()
{
    static const std::array<BudgetCostType, 6> types = {{{"Labor", "L", &data::SYSTEMS::Record::LaborOpen},
                                                         {"Material", "M", &data::SYSTEMS::Record::MaterialOpen},
                                                         {"Subcontract", "S", &data::SYSTEMS::Record::SubcontractOpen},
                                                         {"Equipment", "E", &data::SYSTEMS::Record::EquipmentOpen},
                                                         {"General", "G", &data::SYSTEMS::Record::GeneralOpen},
                                                         {"Burden", "B", &data::SYSTEMS::Record::BurdenOpen}}};
    return types;
}

fw::GenericFormConfig insertBudgetConfig(bool wizardOpen)
{
    fw::GenericFormConfig config{"InsertBudget",
                                 &data::JCCOST::def(),
                                 {{"JCC:CostCode", "Cost Code", "@s10"},
                                  {"JCC:Description", "", "@s30"},
                                  {"JCC:GroupCode", "Group Code", "@s3"},
                                  {"JCC:CurrentUnitBudget", "Unit Budget", "@n-15.2b"},
                                  {"JCC:UnitName", "Unit Name", "@s8"},
                                  {"JCC:CurrentBudget", "Dollar Budget", "@n-15.2b"}},
                                 {.insert = "Adding a Cost Code Budget", .change = "Changing a Cost Code Budget"}};
    if (wizardOpen) {
        config.fields.push_back({"JCC:NewUnitsToDate", "Startup Units to Date", "@n-15.2b"});
        config.fields.push_back({"JCC:NewCostToDate", "Startup Cost to Date", "@n-15.2b"});
    }
    return config;
}

class InsertBudgetForm : public fw::GenericForm {
public:
    InsertBudgetForm(data::Session& session, fw::WindowEnvironment& environment, bool wizardOpen)
        : GenericForm(session, environment, insertBudgetConfig(wizardOpen))
    {
        auto* layout = static_cast<QFormLayout*>(window().layout());
        auto* types = new QComboBox(&window());
        setEquate(*types, "?COSTTYPE");
        for (const BudgetCostType& type : budgetCostTypes())
            types->addItem(QString::fromUtf8(type.name));
        layout->insertRow(2, QStringLiteral("Cost Type"), types);
        control("?JCC:Description")->setFocusPolicy(Qt::ClickFocus); // it follows the cost code
        setHelpTopic("InsertBudget");
        onAccepted("?JCC:CostCode", [this] { takeCostCode(); });
        onAccepted("?COSTTYPE", [this] {
            this->session().rec<data::JCCOST>().UnitName = budgetUnitName(chosenType());
            display();
        });
        // What was typed in these entries is offered again next time.
        for (const char* equate : {"?JCC:CostCode", "?JCC:Description", "?JCC:GroupCode", "?JCC:UnitName"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(equate), "InsertBudget"));
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        if (session().manager(data::JCCODE::def()).open() != 0)
            return fw::Level::Notify;
        if (asked == data::InsertRecord && !primeRecordId())
            return fw::Level::Notify;
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        auto* types = control<QComboBox>("?COSTTYPE");
        types->setCurrentIndex(-1); // a new line starts with no type chosen
        const std::string letter = clip(session().rec<data::JCCOST>().CostType.str());
        for (std::size_t at = 0; at < budgetCostTypes().size(); ++at)
            if (asked != data::InsertRecord && letter == budgetCostTypes()[at].letter)
                types->setCurrentIndex(static_cast<int>(at));
        return fw::Level::Benign;
    }

    bool validate() override
    {
        const int chosen = control<QComboBox>("?COSTTYPE")->currentIndex();
        if (chosen < 0) {
            control("?COSTTYPE")->setFocus();
            return false;
        }
        const BudgetCostType& type = budgetCostTypes()[static_cast<std::size_t>(chosen)];
        data::JCCOST::Record& line = session().rec<data::JCCOST>();
        line.CostType = type.letter;
        line.ControlAccount = (session().rec<data::SYSTEMS>().*type.account).str();
        if (Decimal(line.OriginalBudget).isZero())
            line.OriginalBudget = Decimal(line.CurrentBudget);
        if (Decimal(line.OriginalUnitBudget).isZero())
            line.OriginalUnitBudget = Decimal(line.CurrentUnitBudget);
        line.RecordID = budgetLineKey(line.JobID.str(), line.CostCode.str(), type.letter, line.GroupCode.str());
        line.EntryMask = budgetEntryMask(line.CostCode.str(), type.letter, line.GroupCode.str());
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        return true;
    }

private:
    std::string chosenType()
    {
        return control<QComboBox>("?COSTTYPE")->currentText().toStdString();
    }

    // The description follows the code; a code that is not on the list opens the lookup.
    void takeCostCode()
    {
        if (lookingUp_)
            return; // the entry lost its focus to the lookup
        data::JCCOST::Record& line = session().rec<data::JCCOST>();
        const std::string code = clip(line.CostCode.str());
        data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
        codes.clear();
        codes.rec().CostCode = code;
        const bool found = !code.empty() && codes.tryFetch(data::JCCODE::KeyCostCode) == 0;
        line.Description = found ? codes.rec().DESCRIPTION.str() : std::string();
        if (!code.empty() && !found) {
            session().thread().GLOBALREQUEST = data::SelectRecord;
            lookingUp_ = true;
            LookupCostCodes(session(), environment());
            lookingUp_ = false;
            if (session().thread().GLOBALRESPONSE == data::RequestCompleted) {
                line.CostCode = codes.rec().CostCode.str();
                line.Description = codes.rec().DESCRIPTION.str();
            } else {
                control("?JCC:CostCode")->setFocus();
            }
        }
        display();
    }

    // Budget lines are numbered by the form: one past the highest.
    bool primeRecordId()
    {
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        if (lines.open() != 0)
            return false;
        const data::JCCOST::Record kept = lines.rec();
        std::int32_t next = 1;
        if (lines.last(data::JCCOST::KeyPrimaryRecordID) == 0)
            next = lines.rec().PrimaryRecordID + 1;
        lines.rec() = kept;
        lines.rec().PrimaryRecordID = next;
        return true;
    }

    bool lookingUp_ = false;
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
};

} // namespace

void InsertBudget(data::Session& session, fw::WindowEnvironment& environment, bool wizardOpen)
{
    InsertBudgetForm form(session, environment, wizardOpen);
    form.run();
}

} // namespace corlane::cormisc
