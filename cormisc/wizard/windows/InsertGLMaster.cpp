/*
 * Adds or changes an account of the general ledger and gives a new one its balance rows. For an
 * insert, validate opens a transaction and writes one GLBAL row per fiscal period, after which the
 * base form stores the account and takeCompleted commits once the form is closing. If the save
 * doesn't go through, dropping transaction_ undoes the balance rows. A change writes no balance
 * rows and opens no transaction here.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "framework/GenericForm.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QLineEdit>

#include <memory>
#include <optional>

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertGLMasterConfig()
{
    return {"InsertGLMaster",
            &data::GLMASTER::def(),
            {{"GLM:AccountNumber", "Account Number", "@s12"},
             {"GLM:Description", "Description", "@s40"},
             {"GLM:DebitCredit", "Usually Carries", "", fw::FormFieldKind::DropList, {"D", "C"}},
             {"GLM:AccountType", "Account Type", "", fw::FormFieldKind::DropList, {"C", "W", "S", "V", "U"}},
             {"GLM:CheckingAccount", "Checking Account", "", fw::FormFieldKind::CheckBox}},
            {}};
}

// A new account's balance rows, one per fiscal period, carrying its opening balance.
bool insertGLMasterBalanceRows(data::Session& session, UtilityTransaction& transaction)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    data::Table<data::GLBAL>& balances = session.access<data::GLBAL>();
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    // Without fiscal periods there is nothing to write, and that counts as success: the account is
    // stored without balance rows.
    if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return true;
    while (periods.tryNext() == 0) {
        // Cleared on each round so that nothing of the previous period's row, its key included,
        // carries over into the next.
        balances.clear();
        if (balances.def().autoIncKey >= 0 && balances.tryPrimeAutoInc() != 0) {
            transaction.reportFailure(" Autoincrementing GLBal");
            return false;
        }
        balances.rec().AccountNumber = account.AccountNumber.str();
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(periods.rec().FiscalPeriod);
        // Each period starts from the same opening balance. With 12 periods and an opening balance
        // of 500.00, 12 rows of 500.00 are written.
        balances.rec().RunningBalance = Decimal(account.OpeningBalance);
        if (balances.tryInsert() != 0) {
            // The failure is reported here, and false tells validate to drop the transaction along
            // with the rows already added.
            transaction.reportFailure(" Adding GLBal");
            return false;
        }
    }
    return true;
}

class InsertGLMasterForm : public fw::GenericForm {
public:
    InsertGLMasterForm(data::Session& session, fw::WindowEnvironment& environment)
        : GenericForm(session, environment, insertGLMasterConfig())
    {
        setHelpPage("html/SU_New_Company_Wizard.htm#su_ncsw_insert_new_account_or_change_account__button__defined");
        onAccepted("?GLM:AccountNumber", [this] {
            auto& number = this->session().rec<data::GLMASTER>().AccountNumber;
            // The check hands back the number in its fitted form, which replaces the typed one on
            // record and screen. An empty result means it was refused, and the cursor returns to
            // the field.
            if (const std::optional<std::string> fitted = CheckedAccountNumber(this->session(), number.str())) {
                number = *fitted;
                display();
            } else {
                control("?GLM:AccountNumber")->setFocus();
            }
        });
    }

protected:
    fw::Level init() override
    {
        const std::uint8_t asked = session().thread().GLOBALREQUEST;
        data::GLMASTER::Record& account = session().rec<data::GLMASTER>();
        if (asked == data::InsertRecord) {
            // Defaults go in before the base init, so the form starts out with them.
            account.AccountType = "U";
            account.DebitCredit = "D";
            setTitles({.insert = "Adding a GL Account  (New)"});
        } else {
            setTitles({.change = "Changing a GL Account  (" + clip(account.Description.str()) + ")"});
        }
        for (const data::TableDef* table : {&data::GLFISCAL::def(), &data::GLBAL::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify; // the manager told the user
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        // Balance rows carry the account number, so changing it on a stored account would cut them
        // off from it.
        control("?GLM:AccountNumber")->setEnabled(request() != data::ChangeRecord);
        return fw::Level::Benign;
    }

    bool validate() override
    {
        const data::GLMASTER::Record& account = session().rec<data::GLMASTER>();
        if (clip(account.Description.str()).empty()) {
            control("?GLM:Description")->setFocus();
            return false;
        }
        // Checked again at saving, since the field's own handler moves the cursor back but doesn't
        // stop the user from pressing on.
        if (request() == data::InsertRecord && !CheckedAccountNumber(session(), account.AccountNumber.str()))
            return false;
        if (request() != data::InsertRecord)
            return true;
        // The balance rows and the account are stored together or not at all.
        transaction_ = std::make_unique<UtilityTransaction>(session(), "Adding a GL Account");
        // GLMASTER is named too, because the base form's insert of the account must belong to the
        // same transaction. The order matters: the rows are written only once begin has succeeded.
        if (!transaction_->begin({&data::GLBAL::def(), &data::GLMASTER::def()}) ||
            !insertGLMasterBalanceRows(session(), *transaction_)) {
            transaction_.reset();
            return false;
        }
        return true;
    }

    fw::Level takeCompleted() override
    {
        const fw::Level level = GenericForm::takeCompleted();
        if (transaction_ != nullptr) {
            // This form registers no series, so a stored account shows by the form closing.
            if (closing())
                transaction_->commit();
            transaction_.reset(); // not stored: the balance rows go back with it
        }
        return level;
    }

private:
    // Set by validate for an insert and released in takeCompleted; null for a change.
    std::unique_ptr<UtilityTransaction> transaction_;
};

} // namespace

void InsertGLMaster(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertGLMasterForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
