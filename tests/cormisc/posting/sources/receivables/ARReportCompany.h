#pragma once
// A company for the receivables invoice posting reports: the payables report company (PDF
// folder, the run's confirmation number, ledger lines of a journal) with helpers that write
// posted receivables rows directly, as an invoice posting leaves them: customers, invoices at
// ARI:Posted 2 with their lines, card authorisations, serial numbers, commissions and the
// salespeople, and the contract figures of a job.

#include "cormisc/posting/sources/payables/APReportCompany.h"

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

namespace corlane::cormisc::testing {

inline constexpr int ARInvoiceJournal = 31;

class ARReportCompany : public APReportCompany {
public:
    ARReportCompany()
    {
        globals().POSTTYPE = PostType::ARInvoices;
        globals().SEPARATEPOSTINGREPORTS = 1;
    }

    void addCustomer(std::uint32_t id, const char* name)
    {
        data::Table<data::ARCUST>& customers = table<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = id;
        customers.rec().CustomerName = name;
        ASSERT_EQ(customers.tryInsert(), 0);
    }

    // An invoice of type `type` that the running posting left unreported; change it before
    // insertARInvoice().
    data::ARINV::Record& arInvoice(std::uint32_t id, std::uint32_t customer, const char* number, const char* amount,
                                   std::uint8_t type = 0)
    {
        data::Table<data::ARINV>& invoices = table<data::ARINV>();
        invoices.clear();
        data::ARINV::Record& row = invoices.rec();
        row.InvoiceID = id;
        row.CustomerID = customer;
        row.InvoiceNo = number;
        row.Amount = dec(amount);
        row.Type = type;
        row.Posted = 2;
        row.POSTEDJOURNALNO = ARInvoiceJournal;
        row.InvoiceDate = makeDate(11, 4, 2024);
        row.DueDate = makeDate(12, 4, 2024);
        row.PayStatusFlag = "O";
        return row;
    }

    void insertARInvoice() { ASSERT_EQ(table<data::ARINV>().tryInsert(), 0); }

    void addARInvoice(std::uint32_t id, std::uint32_t customer, const char* number, const char* amount,
                      std::uint8_t type = 0)
    {
        arInvoice(id, customer, number, amount, type);
        insertARInvoice();
    }

    data::ARINV::Record storedARInvoice(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = table<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
        return invoices.rec();
    }

    // An item line of the invoice; change it before insertARLine().
    data::ARDETAIL::Record& arLine(std::uint32_t invoiceId, const char* item, const char* quantity, const char* price,
                                   const char* amount)
    {
        data::Table<data::ARDETAIL>& lines = table<data::ARDETAIL>();
        lines.clear();
        data::ARDETAIL::Record& line = lines.rec();
        line.DetailID = ++lastARLineId_;
        line.InvoiceID = invoiceId;
        line.ItemID = item;
        line.Description = std::string("Item ") + item;
        line.Quantity = dec(quantity);
        line.UnitPrice = dec(price);
        line.Amount = dec(amount);
        line.IncomeAccount = "4000";
        return line;
    }

    void insertARLine() { ASSERT_EQ(table<data::ARDETAIL>().tryInsert(), 0); }

    void addARLine(std::uint32_t invoiceId, const char* item, const char* amount, bool taxable = false)
    {
        arLine(invoiceId, item, "1", amount, amount).TAXABLE = taxable ? 1 : 0;
        insertARLine();
    }

    void addTextLine(std::uint32_t invoiceId, const std::string& text)
    {
        data::ARDETAIL::Record& line = arLine(invoiceId, "", "0", "0", "0");
        line.TextFlag = 1;
        line.Description = "";
        line.Text = text;
        insertARLine();
    }

    void addCardAuthorisation(std::uint32_t invoiceId, const char* maskedNumber, const char* authCode)
    {
        data::Table<data::CSAUTH>& cards = table<data::CSAUTH>();
        cards.clear();
        cards.rec().InvoiceID = static_cast<std::int32_t>(invoiceId);
        cards.rec().CardNumber = maskedNumber;
        cards.rec().AuthCode = authCode;
        ASSERT_EQ(cards.tryPrimeAutoInc(), 0);
        ASSERT_EQ(cards.tryInsert(), 0);
    }

    void addSerial(std::int32_t id, const char* serialNo)
    {
        data::Table<data::INSERIAL>& serials = table<data::INSERIAL>();
        serials.clear();
        serials.rec().SerialID = id;
        serials.rec().SerialNo = serialNo;
        ASSERT_EQ(serials.tryInsert(), 0);
    }

    void addEmployee(std::uint32_t id, const char* fullName)
    {
        data::Table<data::PREMP>& employees = table<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = fullName;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    void addCommission(std::uint32_t invoiceId, std::int32_t employee, const char* commissionable,
                       const char* percent, const char* amount, std::uint8_t invoicePosted = 1)
    {
        data::Table<data::ARINVC>& commissions = table<data::ARINVC>();
        commissions.clear();
        data::ARINVC::Record& row = commissions.rec();
        row.INVOICEID = static_cast<std::int32_t>(invoiceId);
        row.EmployeeID = employee;
        row.InvoicePosted = invoicePosted;
        row.COMMISSIONABLE = dec(commissionable);
        row.COMMISSIONPERCENT = dec(percent);
        row.COMMISSIONAMOUNT = dec(amount);
        ASSERT_EQ(commissions.tryPrimeAutoInc(), 0);
        ASSERT_EQ(commissions.tryInsert(), 0);
    }

    // The contract figures of job `job` (one of the company's jobs), as stored after the posting.
    void setContract(const char* job, const char* name, const char* contract, const char* billed,
                     const char* retained, const char* reconciled)
    {
        data::Table<data::JCHEADER>& jobs = table<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = job;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().JobName = name;
        jobs.rec().CurrentContract = dec(contract);
        jobs.rec().Billed = dec(billed);
        jobs.rec().Retained = dec(retained);
        jobs.rec().RetentionReconciled = dec(reconciled);
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    // A ledger line of the receivables journal; change it before insertGLLine().
    data::GLTRANS::Record& arGLLine(std::int32_t recordId, const char* side, const char* amount,
                                    const char* description, int journal = ARInvoiceJournal)
    {
        data::GLTRANS::Record& line = glLine(recordId, journal, side, amount, description);
        line.JournalID = "A/R";
        line.AccountNumber = std::string(side) == "D" ? "1200" : "4000";
        return line;
    }

    void addSavedARLimits(std::uint32_t id, const char* printOrder)
    {
        data::Table<data::ARLIMITS>& limits = table<data::ARLIMITS>();
        limits.clear();
        limits.rec().LimitID = id;
        limits.rec().UserID = "ABC";
        limits.rec().Report = "Posted Invoice Analysis";
        limits.rec().PrintOrder = printOrder;
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    std::int64_t arLimitsRows() { return table<data::ARLIMITS>().records(); }

private:
    std::uint32_t lastARLineId_ = 0;
};

// Whether `control` is one of the controls of `field`: the field's name, or it with a ":2",
// ":3" ... suffix (a field shown in several bands of the journal).
inline bool controlOfField(const std::string& control, const std::string& field)
{
    if (control == field)
        return true;
    if (control.size() <= field.size() + 1 || control.compare(0, field.size(), field) != 0 || control[field.size()] != ':')
        return false;
    return control.find_first_not_of("0123456789", field.size() + 1) == std::string::npos;
}

// The text the field printed in the band; blank when it printed nothing there.
inline std::string fieldText(const report::PlacedBand& band, const std::string& field)
{
    for (const report::PlacedItem& item : band.items)
        if (controlOfField(item.control, field))
            if (const auto* run = std::get_if<report::TextRun>(&item.content))
                return run->text;
    return {};
}

inline bool bandShowsField(const report::PlacedBand& band, const std::string& field)
{
    for (const report::PlacedItem& item : band.items)
        if (controlOfField(item.control, field))
            return true;
    return false;
}

// What the field printed in each band of that name, in order.
inline StringList fieldColumn(const report::PageModel& pages, const char* band, const std::string& field)
{
    StringList column;
    for (const report::PlacedBand* placed : bandsNamed(pages, band))
        column.push_back(fieldText(*placed, field));
    return column;
}

// What the field printed in every body band that shows it, in order.
inline StringList fieldColumn(const report::PageModel& pages, const std::string& field)
{
    StringList column;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& band : page.bands)
            if (band.kind != report::BandKind::PageHeader && band.kind != report::BandKind::PageFooter
                && bandShowsField(band, field))
                column.push_back(fieldText(band, field));
    return column;
}

} // namespace corlane::cormisc::testing
