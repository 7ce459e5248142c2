/*
 * Runs the form for one invoice line, which is either a text line or an item line with quantity,
 * price and account. The caller leaves the line in the ARDETB record buffer, the invoice in
 * ARINVB's and the request in GLOBALREQUEST before it calls InsertARDetB. A new line is primed
 * before the base form starts; the accepted handlers then keep the amount, the visible rows and
 * the account description in step with the record, and validate decides whether the line can be
 * accepted. The flags belong to the caller and carry back how the entry ended.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/wizard/MasterFormRules.h"
#include "framework/GenericForm.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The history key of the wizard's AR forms (Ctrl+', 734).
constexpr int InsertARDetBHistoryKey = 734;

// These names turn up again below as control equates with a question mark in front, so ARDB:Amount
// is reached as ?ARDB:Amount; a field renamed here must be renamed there too.
fw::GenericFormConfig insertARDetBConfig()
{
    return {"InsertARDetB",
            &data::ARDETB::def(),
            {{"ARDB:TextFlag", "Text Line Item", "", fw::FormFieldKind::CheckBox},
             {"ARDB:Text", "Text", "", fw::FormFieldKind::TextBox},
             {"ARDB:ItemID", "Item ID", "@s15"},
             {"ARDB:Description", "Description", "@s30"},
             {"ARDB:Quantity", "Quantity", "@n-14.4"},
             {"ARDB:Unit", "Unit Name", "@s8"},
             {"ARDB:UnitPrice", "Unit Price", "@n-15.4"},
             {"ARDB:Amount", "Total Amount:", "@n-15.2"},
             {"ARDB:TAXABLE", "Taxable", "", fw::FormFieldKind::CheckBox},
             {"ARDB:GLAccount", "G/L Account", "@s12"}},
            {.insert = "Adding a Line Item", .change = "Changing a Line Item"}};
}

class InsertARDetBForm : public fw::GenericForm {
public:
    InsertARDetBForm(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags)
        : GenericForm(session, environment, insertARDetBConfig()), flags_(flags)
    {
        // The base constructor has already built the window, so its form layout can take one more
        // row here, just above the one that was last.
        auto* layout = static_cast<QFormLayout*>(window().layout());
        auto* description = new QLabel(&window());
        setEquate(*description, "?ACCOUNTDESC");
        layout->insertRow(layout->rowCount() - 1, QString(), description);
        // The amount is worked out from quantity and price, so it takes no typing.
        control("?ARDB:Amount")->setEnabled(false);
        setHelpPage("html/AR_Invoices.htm#ar_ti_lidtab_insert_or_change_a_line_item_detail_screen");
        onAccepted("?ARDB:Quantity", [this] { computeAmount(); });
        onAccepted("?ARDB:UnitPrice", [this] { computeAmount(); });
        onAccepted("?ARDB:GLAccount", [this] { takeAccount(); });
        onAccepted("?ARDB:TextFlag", [this] { takeTextFlag(); });
        // The history key recalls the last saved line; the typed entries offer again what was
        // typed in them before.
        setHistoryKey(InsertARDetBHistoryKey);
        for (const char* field : {"ARDB:ItemID", "ARDB:Description", "ARDB:Quantity", "ARDB:Unit", "ARDB:UnitPrice",
                                  "ARDB:Amount", "ARDB:TAXABLE", "ARDB:GLAccount", "ARDB:Text", "ARDB:TextFlag"})
            addHistoryField(field);
        for (const char* equate : {"?ARDB:Description", "?ARDB:GLAccount", "?ARDB:ItemID", "?ARDB:Unit"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(equate), "InsertARDetB"));
    }

protected:
    fw::Level init() override
    {
        // primeLine sets four fields and leaves the rest of the record alone, so the InvoiceID
        // that the caller put in the buffer stays.
        if (session().thread().GLOBALREQUEST == data::InsertRecord)
            primeLine();
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        showKind();
        showAccountDescription();
        return fw::Level::Benign;
    }

    // A text line needs its text, an item line an amount; the focus goes to what is missing.
    bool validate() override
    {
        data::ARDETB::Record& line = session().rec<data::ARDETB>();
        if (line.TextFlag == 1) {
            if (clip(line.Text.str()).empty()) {
                control("?ARDB:Text")->setFocus();
                return false;
            }
            // Zeroed so that a text line adds nothing to the invoice's subtotal, which sums Amount
            // over the lines whatever their kind.
            line.Quantity = Decimal();
            line.UnitPrice = Decimal();
            line.Amount = Decimal();
        } else {
            // Worked out again whatever the form last showed: 3 at 0.3333 is 0.9999 and becomes
            // 1.00. A product that rounds to zero, such as 0.1 at 0.01, is refused just like an
            // empty line.
            line.Amount = (Decimal(line.Quantity) * Decimal(line.UnitPrice)).roundedTo(2);
            if (Decimal(line.Amount).isZero()) {
                control("?ARDB:Quantity")->setFocus();
                return false;
            }
        }
        flags_.returnToTotals = false;
        // Reached only once the checks have passed, so a refused line leaves nothing among the
        // remembered entries.
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        return true;
    }

    fw::Level takeCancelled() override
    {
        // The invoice form sets this to true before it opens a new line; giving the line up turns
        // it off.
        flags_.continueLineEntry = false;
        return GenericForm::takeCancelled();
    }

private:
    // A new line: one of, on the invoice's income account; its account is the job's income
    // account when the invoice has a job, else the company's sales income.
    void primeLine()
    {
        data::ARDETB::Record& line = session().rec<data::ARDETB>();
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        line.Quantity = Decimal(1);
        line.IncomeAccount = invoice.IncomeAccount.str();
        // The SYSTEMS record is used as it stands in the session. This account remains when the
        // job file does not open or the job is not found.
        line.GLAccount = session().rec<data::SYSTEMS>().SalesIncome.str();
        if (!clip(invoice.JobID.str()).empty()) {
            data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
            if (jobs.open() == 0) {
                jobs.clear();
                jobs.rec().JobID = invoice.JobID.str();
                if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
                    line.GLAccount = jobs.rec().IncomeControl.str();
            }
        }
    }

    void showKind()
    {
        // On a job's invoice the account and its description stay hidden even for an item line,
        // since primeLine looks the account up from the job.
        const bool text = session().rec<data::ARDETB>().TextFlag == 1;
        const bool jobInvoice = !clip(session().rec<data::ARINVB>().JobID.str()).empty();
        auto* layout = static_cast<QFormLayout*>(window().layout());
        layout->setRowVisible(control("?ARDB:Text"), text);
        for (const char* equate : {"?ARDB:ItemID", "?ARDB:Description", "?ARDB:Quantity", "?ARDB:Unit",
                                   "?ARDB:UnitPrice", "?ARDB:Amount", "?ARDB:TAXABLE"})
            layout->setRowVisible(control(equate), !text);
        layout->setRowVisible(control("?ARDB:GLAccount"), !text && !jobInvoice);
        layout->setRowVisible(control("?ACCOUNTDESC"), !text && !jobInvoice);
    }

    void computeAmount()
    {
        data::ARDETB::Record& line = session().rec<data::ARDETB>();
        line.Amount = (Decimal(line.Quantity) * Decimal(line.UnitPrice)).roundedTo(2);
        display();
    }

    // Checked, the item's fields are cleared; unchecked, the text.
    void takeTextFlag()
    {
        // The record is changed first; then display puts it on the form, showKind swaps the rows,
        // and the description follows the account that may just have been emptied.
        data::ARDETB::Record& line = session().rec<data::ARDETB>();
        if (line.TextFlag == 1) {
            line.ItemID = "";
            line.Description = "";
            line.Unit = "";
            line.GLAccount = "";
            line.Quantity = Decimal();
            line.UnitPrice = Decimal();
            line.Amount = Decimal();
            line.TAXABLE = 0;
        } else {
            line.Text = "";
        }
        display();
        showKind();
        showAccountDescription();
    }

    void takeAccount()
    {
        // A reference into the record, so assigning the fitted number stores it. An empty account
        // is not checked; a refused number stays in the record and the focus goes back to its
        // entry.
        auto& account = session().rec<data::ARDETB>().GLAccount;
        if (!clip(account.str()).empty()) {
            if (const std::optional<std::string> fitted = CheckedAccountNumber(session(), account.str()))
                account = *fitted;
            else
                control("?ARDB:GLAccount")->setFocus();
        }
        display();
        showAccountDescription();
    }

    void showAccountDescription()
    {
        // With no number, a chart that does not open or an unknown account, shown stays empty and
        // wipes the description of the account before. The lookup moves GLMASTER's record buffer.
        const std::string number = clip(session().rec<data::ARDETB>().GLAccount.str());
        std::string shown;
        data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
        if (!number.empty() && chart.open() == 0) {
            chart.clear();
            chart.rec().AccountNumber = number;
            if (chart.tryFetch(data::GLMASTER::KeyAccount) == 0)
                shown = clip(chart.rec().Description.str()).substr(0, 30);
        }
        control<QLabel>("?ACCOUNTDESC")->setText(QString::fromStdString(shown));
    }

    // Held by reference, so the caller's flags must outlive the form.
    InvoiceLineFlags& flags_;
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
};

} // namespace

void InsertARDetB(data::Session& session, fw::WindowEnvironment& environment, InvoiceLineFlags& flags)
{
    InsertARDetBForm form(session, environment, flags);
    form.run();
}

} // namespace corlane::cormisc
