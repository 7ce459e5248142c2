/*
 * Runs the form that adds vendors one after another from the wizard. init() fills the APVENDOR
 * record with the start-up terms for the first insert, and the series callback does the same for
 * the ones that follow. A phone or fax number is rewritten in the record as it is accepted and
 * then shown again.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertVendorsConfig()
{
    // An empty label leaves a field under the label before it, as City/State/Zip stands for three
    // fields.
    return {"InsertVendors",
            &data::APVENDOR::def(),
            {{"APV:VendorID", "Vendor ID", "@n6_"},
             {"APV:VendorName", "Vendor Name", "@s50"},
             {"APV:Address", "Address"},
             {"APV:Address2", ""},
             {"APV:City", "City/State/Zip"},
             {"APV:State", ""},
             {"APV:Zip", ""},
             {"APV:Phone", "Phone", "@s14"},
             {"APV:Fax", "Fax", "@s14"},
             {"APV:Contact", "Contact"},
             {"APV:Email", "Email", "@s30"},
             {"APV:Type", "Type", "", fw::FormFieldKind::DropList, {"V", "S"}}},
            {.insert = "Adding a New Vendor  (New)"}};
}

// Every vendor of the series starts with the usual terms.
void primeStartupVendor(data::Session& session)
{
    data::APVENDOR::Record& vendor = session.rec<data::APVENDOR>();
    vendor.Type = "V";
    vendor.DueTerms = "Net 30";
    vendor.DueType = "N";
    vendor.DueDays = 30;
    vendor.DiscountType = "N";
    vendor.ACTIVE = 1;
}

class InsertVendorsForm : public fw::GenericForm {
public:
    InsertVendorsForm(data::Session& session, fw::WindowEnvironment& environment)
        : GenericForm(session, environment, insertVendorsConfig())
    {
        // The user sees the vendor ID but cannot edit it in this form.
        control("?APV:VendorID")->setEnabled(false);
        setInsertInSeries([this] { primeStartupVendor(this->session()); });
        for (const char* equate : {"?APV:Phone", "?APV:Fax"})
            onAccepted(equate, [this, equate] {
                auto& vendor = this->session().rec<data::APVENDOR>();
                // ?APV:Phone picks Phone; the one other equate registered, ?APV:Fax, falls to the
                // second branch.
                auto& field = std::string_view(equate) == "?APV:Phone" ? vendor.Phone : vendor.Fax;
                field = normalisedPhone(field.str());
                display();
            });
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        if (asked == data::ChangeRecord || asked == data::DeleteRecord)
            setViewOnly(true); // the form adds vendors only: the framework refuses the others
        // The first record is primed before GenericForm::init() runs, so the form starts from
        // these values. Other requests skip it, so the terms of a stored vendor are not
        // overwritten.
        if (asked == data::InsertRecord)
            primeStartupVendor(session());
        return GenericForm::init();
    }
};

} // namespace

void InsertVendors(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertVendorsForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
