#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/EnteredVendor.h"
#include "cormisc/wizard/InvoiceFormRules.h"
#include "cormisc/wizard/windows/WizardInvoiceParts.h"
#include "cormisc/wizard/windows/WizardPickers.h"
#include "framework/GenericForm.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

fw::GenericFormConfig insertARInvBConfig()
{
    return {"InsertARInvB",
            &data::ARINVB::def(),
            {{"ARIB:TERMS", "Terms", "@s20"},
             {"ARIB:WORKORDER", "Work Order #", "@s8"},
             {"ARIB:InvoiceNo", "Invoice #", "@s15"},
             {"ARIB:PURCHASEORDERID", "Customer PO", "@s15"},
             {"ARIB:JobID", "Job ID", "@s10"},
             {"ARIB:INVOICEDATE", "Invoice Date", "@d2"},
             {"ARIB:DueDate", "Due Date", "@d2b"},
             {"ARIB:TaxRate1", "Tax Rate", "@n-8.3"},
             {"ARIB:Tax1", "Tax", "@n-15.2"},
             {"ARIB:FREIGHT", "Freight Charge", "@n-15.2"},
             {"ARIB:MISCCHARGE", "Misc Charges", "@n-15.2"},
             {"ARIB:DISCOUNTRATE", "Rate", "@n-8.2"},
             {"ARIB:DISCOUNT", "Amount", "@n-15.2"},
             {"ARIB:DISCOUNTEXPIRES", "Expires", "@d2b"},
             {"ARIB:Amount", "Total", "@n-15.2"}},
            {.insert = "Adding a Trade Invoice", .change = "Changing a Trade Invoice"}};
}

// One line of the invoice as its list shows it.
struct ARInvBLine {
    std::uint32_t detailId = 0;
    std::string incomeAccount;
};

std::string arInvBLineText(const data::ARDETB::Record& line)
{
    std::string shown;
    if (line.TextFlag == 1) {
        const std::string text = clip(line.Text.str());
        shown = "Text: " + (text.size() < 25 ? text : text.substr(0, 21) + "...");
    } else {
        shown = line.Description.str().substr(0, 30);
    }
    shown.resize(31, ' ');
    shown += format(Decimal(line.Quantity), "@n-12.2") + format(Decimal(line.UnitPrice), "@n-15.2") +
             format(Decimal(line.Amount), "@n-15.2");
    return shown;
}

class InsertARInvBForm : public fw::GenericForm {
public:
    InsertARInvBForm(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
        : GenericForm(session, environment, insertARInvBConfig()), pickers_(pickers)
    {
        buildControls();
        control("?ARIB:Amount")->setEnabled(false);
        setHelpPage("html/AR_Invoices.htm#ar_trade_invoice_screen");
        onAccepted("?ENTEREDCUSTOMER", [this] { takeEnteredCustomer(); });
        onAccepted("?ARIB:INVOICEDATE", [this] {
            applyTerms();
            display();
        });
        onAccepted("?ARIB:JobID", [this] { takeJob(); });
        onAccepted("?ARIB:TaxRate1", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.Tax1 = amountAtRate(Decimal::fromDouble(invoice.TaxRate1, 3), taxable_);
            refreshTotal();
        });
        onAccepted("?ARIB:Tax1", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.TaxRate1 = rateOf(Decimal(invoice.Tax1), taxable_).toDouble();
            refreshTotal();
        });
        onAccepted("?ARIB:FREIGHT", [this] { refreshTotal(); });
        onAccepted("?ARIB:MISCCHARGE", [this] { refreshTotal(); });
        onAccepted("?ARIB:DISCOUNTRATE", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.DISCOUNT = amountAtRate(Decimal::fromDouble(invoice.DISCOUNTRATE, 2), Decimal(invoice.Amount));
            display();
        });
        onAccepted("?ARIB:DISCOUNT", [this] {
            data::ARINVB::Record& invoice = this->session().rec<data::ARINVB>();
            invoice.DISCOUNTRATE = rateOf(Decimal(invoice.DISCOUNT), Decimal(invoice.Amount)).toDouble();
            display();
        });
        onAccepted("?INSERT", [this] { openLine(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { openLine(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { openLine(data::DeleteRecord); });
    }

protected:
    fw::Level init() override
    {
        flags_ = {};
        for (const data::TableDef* table : {&data::ARDETB::def(), &data::ARCUST::def(), &data::GLMASTER::def(),
                                            &data::JCHEADER::def(), &data::SYSTEMS::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify; // the manager told the user
        if (session().thread().GLOBALREQUEST == data::InsertRecord && !startNewInvoice())
            return fw::Level::Notify;
        if (const fw::Level level = GenericForm::init(); level != fw::Level::Benign)
            return level;
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        if (!newInvoice_) {
            control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(invoice.CustomerID));
            readCustomer(invoice.CustomerID);
        }
        readLines();
        if (request() != data::InsertRecord && request() != data::ChangeRecord)
            for (const char* equate : {"?INSERT", "?CHANGE", "?DELETE"})
                control(equate)->setEnabled(false);
        return fw::Level::Benign;
    }

    bool validate() override
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        invoice.Amount = invoiceTotal();
        if (invoice.CustomerID == 0) {
            control("?ENTEREDCUSTOMER")->setFocus();
            return false;
        }
        if (Decimal(invoice.Amount).isZero()) {
            control("?BROWSE:2")->setFocus();
            return false;
        }
        invoice.PrintFlag = clip(invoice.JobID.str()).empty() ? 0 : 1;
        return true;
    }

    // A new invoice given up takes its lines with it, all or nothing.
    fw::Level takeCancelled() override
    {
        if (newInvoice_)
            removeNewInvoice();
        return GenericForm::takeCancelled();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* layout = static_cast<QFormLayout*>(frame.layout());
        auto* customer = new QLineEdit(&frame);
        setEquate(*customer, "?ENTEREDCUSTOMER");
        layout->insertRow(0, QStringLiteral("Customer # (or name)"), customer);
        auto* name = new QLabel(&frame);
        setEquate(*name, "?ARC:CustomerName");
        layout->insertRow(1, QString(), name);
        auto* subtotal = new QLabel(&frame);
        setEquate(*subtotal, "?SUBTOTAL");
        layout->insertRow(layout->rowCount() - 1, QStringLiteral("Subtotal"), subtotal);
        addInvoiceLineList(frame, *layout);
    }

    // The new invoice is stored at once, so that its lines refer to an id no other station
    // can take; OK then stores its final values.
    bool startNewInvoice()
    {
        data::TableManager& invoices = session().manager(data::ARINVB::def());
        if (invoices.open() != 0)
            return false;
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        const data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        invoice.PrintFlag = 0;
        invoice.BatchNo = "99";
        invoice.INVOICEDATE = session().context().today();
        invoice.DISCOUNTEXPIRES = session().context().today();
        invoice.IncomeAccount = setup.SalesIncome.str();
        invoice.CashAccount = setup.ARCash.str();
        if (invoices.primeAutoInc() != 0 || invoices.insert() != 0)
            return false; // the manager told the user
        newInvoice_ = true;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        setTitles({.change = "Adding a Trade Invoice"});
        return true;
    }

    void removeNewInvoice()
    {
        const std::uint32_t id = session().rec<data::ARINVB>().InvoiceID;
        removeInvoiceWithLines<data::ARINVB, data::ARDETB>(
            session(), "Update the ARInvoice File",
            &data::ARINVB::Record::InvoiceID, data::ARINVB::KeyInvoiceID, id,
            {" Deleting ARInvB", " Deleting ARDetB"});
    }

    // ---- customer ------------------------------------------------------------------------------

    void takeEnteredCustomer()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        const EnteredVendor typed = readEnteredVendor(control<QLineEdit>("?ENTEREDCUSTOMER")->text().toStdString());
        std::optional<std::uint32_t> found;
        if (typed.byNumber)
            found = typed.number;
        else
            found = customerByNameStart(typed.name);
        // Customer 0 is no customer; any other number or name that matches none is looked up.
        const bool none = typed.byNumber && typed.number == 0;
        bool known = !none && found && *found != 0 && readCustomer(*found);
        if (!known && !none && pickWizardRecord(*this, pickers_, "BROWSEARCUST")) {
            found = static_cast<std::uint32_t>(session().rec<data::ARCUST>().CUSTOMERID);
            known = readCustomer(*found);
        }
        if (!known) {
            invoice.CustomerID = 0;
            control("?ENTEREDCUSTOMER")->setFocus();
            return;
        }
        invoice.CustomerID = *found;
        control<QLineEdit>("?ENTEREDCUSTOMER")->setText(QString::number(invoice.CustomerID));
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        invoice.TERMS = customer.DueTerms.str();
        invoice.DISCOUNTRATE = Decimal(customer.DiscountRate).toDouble();
        applyTerms();
        refreshTotal();
    }

    std::optional<std::uint32_t> customerByNameStart(const std::string& text)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CustomerName = text;
        if (customers.set(data::ARCUST::KeyCustomerName) != 0 || customers.tryNext() != 0)
            return std::nullopt;
        if (upper(clip(customers.rec().CustomerName.str())).rfind(upper(clip(text)), 0) != 0)
            return std::nullopt;
        return customers.rec().CUSTOMERID;
    }

    bool readCustomer(std::uint32_t id)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = id;
        haveCustomer_ = customers.tryFetch(data::ARCUST::KeyCustomerID) == 0;
        control<QLabel>("?ARC:CustomerName")
            ->setText(haveCustomer_ ? QString::fromStdString(clip(customers.rec().CustomerName.str())) : QString());
        return haveCustomer_;
    }

    // The due date and the discount's expiry from the customer's terms.
    void applyTerms()
    {
        if (!haveCustomer_)
            return;
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        const data::ARCUST::Record& customer = session().rec<data::ARCUST>();
        if (invoice.INVOICEDATE == 0)
            return;
        invoice.DueDate = termsDate(invoice.INVOICEDATE, clip(customer.DueType.str()), customer.DueDays);
        const std::string type = clip(customer.DiscountType.str());
        if (type == "N" || type == "D")
            invoice.DISCOUNTEXPIRES = termsDate(invoice.INVOICEDATE, type, customer.DiscountDays);
    }

    // ---- job -----------------------------------------------------------------------------------

    // The invoice's job gives it and its lines the job's income account.
    void takeJob()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        const std::optional<std::string> job =
            searchWizardJob(*this, pickers_, *control<QLineEdit>("?ARIB:JobID"), invoice.JobID.str());
        if (!job) {
            display();
            return;
        }
        invoice.JobID = *job;
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = invoice.JobID.str();
        if (!clip(invoice.JobID.str()).empty() && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0) {
            invoice.IncomeAccount = jobs.rec().IncomeControl.str();
            invoice.CostCode = std::string(10, '0');
            reaccountLines();
        }
        display();
    }

    void reaccountLines()
    {
        const std::string account = clip(session().rec<data::ARINVB>().IncomeAccount.str());
        UtilityTransaction transaction(session(), "Update the ARInvoice File");
        if (!transaction.begin({&data::ARDETB::def()}))
            return;
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        for (const ARInvBLine& line : lines_) {
            if (line.incomeAccount == account)
                continue;
            lines.clear();
            lines.rec().DetailID = line.detailId;
            if (lines.tryFetch(data::ARDETB::KeyDetailID) != 0)
                continue;
            lines.rec().IncomeAccount = account;
            if (lines.tryUpdate() != 0) {
                transaction.reportFailure(" Saving ARDetB");
                return;
            }
        }
        if (transaction.commit())
            readLines();
    }

    // ---- lines and totals ----------------------------------------------------------------------

    void readLines()
    {
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        auto* list = control<QListWidget>("?BROWSE:2");
        const int current = list->currentRow();
        list->clear();
        lines_.clear();
        subtotal_ = Decimal();
        taxable_ = Decimal();
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        lines.clear();
        lines.rec().InvoiceID = invoice.InvoiceID;
        if (lines.setPrefix(data::ARDETB::KeyInvoiceID, 1) == 0)
            while (lines.tryNext() == 0) {
                const data::ARDETB::Record& line = lines.rec();
                lines_.push_back({static_cast<std::uint32_t>(line.DetailID), clip(line.IncomeAccount.str())});
                subtotal_ += Decimal(line.Amount);
                if (line.TAXABLE == 1)
                    taxable_ += Decimal(line.Amount);
                list->addItem(QString::fromStdString(arInvBLineText(line)));
            }
        if (!lines_.empty())
            list->setCurrentRow(current >= 0 && current < list->count() ? current : 0);
        refreshTotal();
    }

    Decimal invoiceTotal()
    {
        const data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        return subtotal_ + Decimal(invoice.Tax1) + Decimal(invoice.Tax2) + Decimal(invoice.FREIGHT) +
               Decimal(invoice.MISCCHARGE);
    }

    void refreshTotal()
    {
        data::ARINVB::Record& invoice = session().rec<data::ARINVB>();
        invoice.Amount = invoiceTotal();
        invoice.DISCOUNT = amountAtRate(Decimal::fromDouble(invoice.DISCOUNTRATE, 2), Decimal(invoice.Amount));
        control<QLabel>("?SUBTOTAL")->setText(QString::fromStdString(format(subtotal_, "@n-15.2")).trimmed());
        display();
    }

    // Add opens the line form for one new line; Change and Delete the highlighted one.
    void openLine(std::uint8_t request)
    {
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        if (request == data::InsertRecord) {
            flags_.continueLineEntry = true;
            lines.clear();
            lines.rec().InvoiceID = session().rec<data::ARINVB>().InvoiceID;
        } else {
            const int row = control<QListWidget>("?BROWSE:2")->currentRow();
            if (row < 0 || row >= static_cast<int>(lines_.size()))
                return;
            lines.clear();
            lines.rec().DetailID = lines_[static_cast<std::size_t>(row)].detailId;
            if (lines.tryFetch(data::ARDETB::KeyDetailID) != 0)
                return;
        }
        session().thread().GLOBALREQUEST = request;
        InsertARDetB(session(), environment(), flags_);
        readLines();
    }

    InvoiceLineFlags flags_;
    const fw::ProcedureRegistry* pickers_ = nullptr;
    std::vector<ARInvBLine> lines_;
    Decimal subtotal_;
    Decimal taxable_;
    bool newInvoice_ = false;
    bool haveCustomer_ = false;
};

} // namespace

void InsertARInvB(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry* pickers)
{
    InsertARInvBForm form(session, environment, pickers);
    form.run();
}

} // namespace corlane::cormisc
