#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertCostCodesConfig()
{
    return {"InsertCostCodes",
            &data::JCCODE::def(),
            {{"JCD:CostCode", "Cost Code", "@s10"}, {"JCD:DESCRIPTION", "Description", "@s30"}},
            {.insert = "Adding a Cost Code", .change = "Changing a Cost Code"}};
}

// A new code takes the company's open-job accounts, whatever the code before it held.
void primeStartupCostCode(data::Session& session)
{
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    data::JCCODE::Record& code = session.rec<data::JCCODE>();
    code.LaborAccount = setup.LaborOpen.str();
    code.MaterialAccount = setup.MaterialOpen.str();
    code.SubcontractAccount = setup.SubcontractOpen.str();
    code.EquipmentAccount = setup.EquipmentOpen.str();
    code.GeneralAccount = setup.GeneralOpen.str();
    code.BurdenAccount = setup.BurdenOpen.str();
}

class InsertCostCodesForm : public fw::GenericForm {
public:
    InsertCostCodesForm(data::Session& session, fw::WindowEnvironment& environment)
        : GenericForm(session, environment, insertCostCodesConfig())
    {
        setHelpTopic("UpdateJCCode");
        setInsertInSeries([this] { primeStartupCostCode(this->session()); });
        onAccepted("?JCD:CostCode", [this] {
            auto& code = this->session().rec<data::JCCODE>().CostCode;
            code = clip(EDITCOSTCODE(code, this->session().globals().COSTCODELEN).str());
            display();
        });
    }

protected:
    fw::Level init() override
    {
        if (session().thread().GLOBALREQUEST == data::InsertRecord)
            primeStartupCostCode(session());
        return GenericForm::init();
    }
};

} // namespace

void InsertCostCodes(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertCostCodesForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
