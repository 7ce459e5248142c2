// Button 31: posted AR invoices and receipts take the account of their journal's receivables
// line; the customer the account of its last such invoice.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/ReceivablesAccountRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {
namespace receivables_account_repair_test {

// Checks that one repair run traces accounts back from the postings: an invoice leads by its
// journal number, and a receipt by the ledger line it names, to a journal whose receivables line
// supplies the account. That line is told from the others by its description. The helpers store
// ledger lines and invoices whose journal numbers must agree, such as 900 in both, before the
// repair runs. The rows are then looked up by key to see which took a new account and which kept
// the old one.
void addLedgerLine(RecalculationCompany& company, std::int32_t id, int journal, const char* description,
                   const char* account)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = id;
        line.JournalNo = Decimal(journal);
        line.Description = description;
        line.AccountNumber = account;
    });
}

// The account starts as WRONG, which no ledger line carries, so an invoice the repair leaves alone
// can be told from one it has set.
void addPostedInvoice(RecalculationCompany& company, std::uint32_t id, std::uint32_t customer, std::int32_t journal)
{
    company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
        invoice.InvoiceID = id;
        invoice.CustomerID = customer;
        invoice.POSTEDJOURNALNO = journal;
        invoice.ARAccount = "WRONG";
    });
}

std::string invoiceAccount(RecalculationCompany& company, std::uint32_t id)
{
    return company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, id).ARAccount.str();
}

TEST(ReceivablesAccountRepairTest, PostedInvoicesReceiptsAndCustomersTakeTheAccountTheirPostingsUsed)
{
    RecalculationCompany company;
    company.add<data::ARCUST>([](data::ARCUST::Record& customer) {
        customer.CUSTOMERID = 5;
        // Differs from the accounts of both journals behind the customer's invoices, so the final
        // 1210 can only come from the repair.
        customer.ARAccount = "1100";
    });
    // Stored ahead of the receivables line of the same journal, so simply taking the first line of
    // journal 900 would give 4000 instead of 1200.
    addLedgerLine(company, 1, 900, "Sales", "4000");
    addLedgerLine(company, 2, 900, "A/R Posting: Invoices", "1200");
    addLedgerLine(company, 3, 901, "A/R Posting: Progess Billing", "1210");
    addLedgerLine(company, 4, 902, "Cash", "1000");
    addLedgerLine(company, 5, 902, "RCPTS: A/R Trade", "1220");
    addPostedInvoice(company, 1, 5, 900);
    addPostedInvoice(company, 2, 5, 901); // the last in key order: the customer's account
    addPostedInvoice(company, 3, 5, 0);   // not posted: left
    addPostedInvoice(company, 4, 5, 903); // no receivables line in its journal: left
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 60;
        receipt.CUSTOMERID = 5;
        receipt.GLTID = 4;
        receipt.ARAccount = "WRONG";
    });
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 61;
        receipt.CUSTOMERID = 5;
        receipt.GLTID = 77; // its line is gone: left
        receipt.ARAccount = "WRONG";
    });
    company.messages().expect("retrieve correct AR Account", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), retrieveReceivablesAccountsRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(invoiceAccount(company, 1), "1200");
    EXPECT_EQ(invoiceAccount(company, 2), "1210");
    EXPECT_EQ(invoiceAccount(company, 3), "WRONG");
    EXPECT_EQ(invoiceAccount(company, 4), "WRONG");
    // Invoices 1 and 2 offer 1200 and then 1210, and the later one wins. Invoices 3 and 4 follow
    // in key order but yield no account, so they must not disturb it.
    EXPECT_EQ(company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 5u)
                  .ARAccount.str(),
              "1210");
    auto receiptAccount = [&](std::int32_t number) {
        return company.row<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber, number)
            .ARAccount.str();
    };
    EXPECT_EQ(receiptAccount(60), "1220");
    EXPECT_EQ(receiptAccount(61), "WRONG");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace receivables_account_repair_test
} // namespace corlane::cormisc::testing
