/*
 * Adds customers one after another through a generic entry form built from a list of field names,
 * prompts and pictures. init copies the company settings into setup_ and primes the first record
 * from them; the callback registered in the constructor primes the further records of the series
 * from the same copy. Because that callback reads setup_ when it runs, init has to come before it.
 * Storing the record is left to the base form.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertCustomersConfig()
{
    return {"InsertCustomers",
            &data::ARCUST::def(),
            {{"ARC:CUSTOMERID", "Customer ID", "@n_5"},
             {"ARC:CustomerName", "Name"},
             {"ARC:Address", "Address"},
             {"ARC:Address2", ""},
             {"ARC:City", "City / State / Zip"},
             {"ARC:State", ""},
             {"ARC:Zip", ""},
             {"ARC:Phone", "Phone", "@s14"},
             {"ARC:Fax", "Fax", "@s14"},
             {"ARC:Contact", "Contact"},
             {"ARC:Email", "Email", "@s30"}},
            {.insert = "Adding a New Customer  (New)"}};
}

// Every customer of the series takes the company's default terms as the form found them.
void primeStartupCustomer(data::Session& session, const data::SYSTEMS::Record& setup)
{
    data::ARCUST::Record& customer = session.rec<data::ARCUST>();
    customer.BalanceType = "O";
    customer.Active = 1;
    customer.DueTerms = setup.CustomerDueTerms.str();
    customer.DueType = setup.CustomerDueType.str();
    customer.DueDays = setup.CustomerDueDays;
    customer.DiscountTerms = setup.CustomerDiscountTerms.str();
    customer.DiscountType = setup.CustomerDiscountType.str();
    customer.DiscountDays = setup.CustomerDiscountDays;
    customer.DiscountRate = Decimal(setup.CustomerDiscountRate);
}

class InsertCustomersForm : public fw::GenericForm {
public:
    InsertCustomersForm(data::Session& session, fw::WindowEnvironment& environment)
        : GenericForm(session, environment, insertCustomersConfig())
    {
        // The ID is shown but takes no focus, so neither a click nor the Tab key puts the cursor
        // in it.
        control("?ARC:CUSTOMERID")->setFocusPolicy(Qt::NoFocus);
        setInsertInSeries([this] { primeStartupCustomer(this->session(), setup_); });
        for (const char* equate : {"?ARC:Phone", "?ARC:Fax"})
            onAccepted(equate, [this, equate] {
                // The captured equate points at a string literal and so outlives the loop. Phone
                // and Fax need the same type for field to refer to the record itself; the
                // rewritten number reaches the screen through display().
                auto& customer = this->session().rec<data::ARCUST>();
                auto& field = std::string_view(equate) == "?ARC:Phone" ? customer.Phone : customer.Fax;
                field = normalisedPhone(field.str());
                display();
            });
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        if (asked == data::ChangeRecord || asked == data::DeleteRecord)
            setViewOnly(true); // the form adds customers only: the framework refuses the others
        // Copied before the priming below, so that the first customer and the later ones get the
        // same terms even if the SYSTEMS buffer changes while the form is open.
        setup_ = session().rec<data::SYSTEMS>();
        if (asked == data::InsertRecord)
            primeStartupCustomer(session(), setup_);
        return GenericForm::init();
    }

private:
    data::SYSTEMS::Record setup_;
};

} // namespace

void InsertCustomers(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertCustomersForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
