/*
 * Adds employees one after another and stores a state tax row with each of them. A new record is
 * primed with defaults, and accepted name, phone and marital fields are tidied or carried over
 * into dependent fields. validate opens a transaction and inserts the tax row, the base form then
 * inserts the employee, and takeCompleted commits or drops both. The transaction therefore lives
 * in transaction_ from one of these calls to the next, and every employee of a series gets one of
 * its own.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/PhoneNumber.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

#include <memory>

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertEmployeesConfig()
{
    return {"InsertEmployees",
            &data::PREMP::def(),
            {{"PRE:EmployeeID", "Employee ID", "@n_5"},
             {"PRE:FirstName", "First Name"},
             {"PRE:Middle", "Initial"},
             {"PRE:LastName", "Last Name"},
             {"PRE:FullName", "Name"},
             {"PRE:Address1", "Address"},
             {"PRE:Address2", ""},
             {"PRE:City", "City / State / Zip"},
             {"PRE:State", ""},
             {"PRE:Zip", ""},
             {"PRE:Phone", "Phone", "@s14"},
             {"PRE:Email", "Email", "@s40"},
             {"PRE:SEX", "Gender", "", fw::FormFieldKind::DropList, {"Male", "Female"}},
             {"PRE:ETHNICCODE", "Ethnicity", "", fw::FormFieldKind::DropList,
              {"American Indian", "Asian", "African American", "Caucasian", "Hispanic", "Other"}},
             {"PRE:MaritalStatus", "Marital Status", "", fw::FormFieldKind::DropList, {"Single", "Married"}},
             {"PRE:REGULARRATE", "Regular Rate", "@n6.2b"},
             {"PRE:OVERTIMERATE", "Overtime Rate", "@n6.2b"}},
            {.insert = "Adding a New Employee  (New)"}};
}

void primeStartupEmployee(data::Session& session)
{
    // Five state fields start from the company's default state. PRE:State alone among them is on
    // the form, so typing another address state leaves the tax, compensation, unemployment and
    // physical states at the default.
    const std::string state = session.rec<data::SYSTEMS>().DEFAULTSTATE.str();
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    employee.PayPeriods = Decimal(52);
    employee.PayType = "Hourly";
    employee.SEX = "Male";
    employee.ETHNICCODE = "Caucasian";
    employee.MaritalStatus = "Single";
    employee.State = state;
    employee.TAXSTATE = state;
    employee.WCOMPSTATE = state;
    employee.UnempState = state;
    employee.PhysicalState = state;
}

// The state tax table of a new employee: the default state's table whose name begins as the
// marital status does, else its first table; 0 when the state keeps no tables.
std::int16_t startupEmployeeTaxTable(data::Session& session, const std::string& state, const std::string& marital)
{
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = state;
    // A state that can't be found, or whose WithholdsTax isn't 1, gives 0 just as a state without
    // tables does.
    if (states.open() != 0 || states.tryFetch(data::PRSTATE::KeyStateID) != 0 || states.rec().WithholdsTax != 1)
        return 0;
    data::Table<data::PRTAXTBL>& tables = session.access<data::PRTAXTBL>();
    if (tables.open() != 0)
        return 0;
    tables.clear();
    tables.rec().StateID = state;
    // 0 doubles as "no table seen yet". Example: with tables 11 "Single" and 12 "Married", a
    // status of "Married" sets first to 11 and then returns 12 on the letter M; a blank status
    // matches nothing and ends with 11.
    std::int16_t first = 0;
    // The prefix of one key part limits the walk below to the tables of this state.
    if (tables.setPrefix(data::PRTAXTBL::KeyStateID, 1) != 0)
        return 0;
    while (tables.tryNext() == 0) {
        const std::string name = clip(tables.rec().Name.str());
        if (first == 0)
            first = static_cast<std::int16_t>(tables.rec().TableID);
        if (!name.empty() && !marital.empty() && upper(name.substr(0, 1)) == upper(marital.substr(0, 1)))
            return static_cast<std::int16_t>(tables.rec().TableID);
    }
    return first;
}

class InsertEmployeesForm : public fw::GenericForm {
public:
    InsertEmployeesForm(data::Session& session, fw::WindowEnvironment& environment)
        : GenericForm(session, environment, insertEmployeesConfig())
    {
        control("?PRE:EmployeeID")->setFocusPolicy(Qt::NoFocus);
        // The full name is composed from its three parts by the handler below, so it is not open
        // to typing.
        control<QLineEdit>("?PRE:FullName")->setReadOnly(true);
        setInsertInSeries([this] { primeStartupEmployee(this->session()); });
        for (const char* equate : {"?PRE:FirstName", "?PRE:Middle", "?PRE:LastName"})
            onAccepted(equate, [this] {
                data::PREMP::Record& employee = this->session().rec<data::PREMP>();
                // The present full name goes in as well as the parts, so the rule that composes
                // the name can take it into account.
                employee.FullName = startupEmployeeFullName(employee.LastName.str(), employee.FirstName.str(),
                                                            employee.Middle.str(), employee.FullName.str());
                display();
            });
        onAccepted("?PRE:Phone", [this] {
            auto& phone = this->session().rec<data::PREMP>().Phone;
            phone = normalisedPhone(phone.str());
            display();
        });
        onAccepted("?PRE:MaritalStatus", [this] {
            data::PREMP::Record& employee = this->session().rec<data::PREMP>();
            employee.Married = clip(employee.MaritalStatus.str()) == "Married" ? 1 : 0;
        });
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        if (asked == data::ChangeRecord || asked == data::DeleteRecord)
            setViewOnly(true); // the form adds employees only: the framework refuses the others
        if (asked == data::InsertRecord)
            primeStartupEmployee(session());
        return GenericForm::init();
    }

    // The state tax row and the employee are stored together or not at all.
    bool validate() override
    {
        data::PREMP::Record& employee = session().rec<data::PREMP>();
        // Set again here because priming fills MaritalStatus but not Married: an employee left at
        // the default "Single" may be saved without the field's handler having run.
        employee.Married = clip(employee.MaritalStatus.str()) == "Married" ? 1 : 0;
        transaction_ = std::make_unique<UtilityTransaction>(session(), "Adding a New Employee");
        // Both tables are named although this method writes only PREMPS: the base form's insert of
        // the employee has to fall inside the same transaction.
        if (!transaction_->begin({&data::PREMPS::def(), &data::PREMP::def()})) {
            transaction_.reset();
            return false;
        }
        // The tax row follows the default state, as the primed TAXSTATE does, and not the address
        // state entered on the form.
        const std::string state = session().rec<data::SYSTEMS>().DEFAULTSTATE.str();
        const std::int16_t table = startupEmployeeTaxTable(session(), state, clip(employee.MaritalStatus.str()));
        data::Table<data::PREMPS>& states = session().access<data::PREMPS>();
        states.clear();
        if (states.tryPrimeAutoInc() != 0) {
            transaction_->reportFailure(" Adding PREmpS");
            transaction_.reset();
            return false;
        }
        // The row is tied to the employee by this number, so EmployeeID must already be assigned
        // when validate runs.
        states.rec().EmployeeID = employee.EmployeeID;
        states.rec().STATEID = state;
        // This is 0 when the state has no table to offer; the row is stored all the same.
        states.rec().TableID = table;
        if (states.tryInsert() != 0) {
            transaction_->reportFailure(" Adding PREmpS");
            transaction_.reset();
            return false;
        }
        return true;
    }

    fw::Level takeCompleted() override
    {
        // In a series the form stays open after a save, so closing() alone can't tell that the
        // employee was stored. The count is taken before the base call and compared after it: 2
        // before and 3 after means stored, hence commit; 2 and 2 with the form still open means
        // the transaction is dropped and the next validate begins a new one.
        const bool series = storedInSeries();
        const fw::Level level = GenericForm::takeCompleted();
        if (transaction_ != nullptr) {
            if (closing() || storedInSeries() > series)
                transaction_->commit();
            transaction_.reset(); // not stored: the state tax row goes back with it
        }
        return level;
    }

private:
    // Held from a successful validate until takeCompleted; null at other times, including after a
    // failed validate.
    std::unique_ptr<UtilityTransaction> transaction_;
};

} // namespace

void InsertEmployees(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertEmployeesForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
