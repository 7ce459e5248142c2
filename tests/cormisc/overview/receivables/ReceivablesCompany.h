/*
 * Gives the receivables tests their rows: each method inserts one record through the inherited
 * add, sets defaults that make it an ordinary open item, and then lets the caller's `more` change
 * it. The rows are independent of one another, so nothing is totalled or carried over between
 * them; a test that needs an invoice to be paid must set AmountReconciled itself.
 */
#pragma once
// A small company for the receivables overview's tests: a fixed day, aging periods of 30, 60, 90
// and 120 days, and one function per kind of row the windows read; each row starts cleared and
// the test fills what its case is about.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "tests/cormisc/overview/common/OverviewTestCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::receivablestest {

using overviewfixture::money;
using overviewfixture::Today;
// The figures tests expect day 0 in the first period, and day 121, past the fourth limit, in the
// fifth.
inline const AgingLimits StandardLimits = {30, 60, 90, 120, 150};

class ReceivablesCompany : public overviewfixture::OverviewTestCompany {
public:
    void customer(std::uint32_t id, const char* name, const std::function<void(data::ARCUST::Record&)>& more = {})
    {
        add<data::ARCUST>([&](data::ARCUST::Record& row) {
            row.CUSTOMERID = id;
            row.CustomerName = name;
            // An empty std::function throws when called, so the default argument has to be tested
            // first.
            if (more)
                more(row);
        });
    }

    // A posted invoice of `amount`, due `dueDaysAgo` days before today.
    void invoice(std::uint32_t id, std::uint32_t customerId, const char* amount, int dueDaysAgo,
                 const std::function<void(data::ARINV::Record&)>& more = {})
    {
        add<data::ARINV>([&](data::ARINV::Record& row) {
            row.InvoiceID = id;
            row.CustomerID = customerId;
            row.InvoiceNo = "I" + std::to_string(id);
            row.Type = 1;
            row.Posted = 1;
            row.PayStatusFlag = "O";
            row.Amount = money(amount);
            // A negative dueDaysAgo puts the due date in the future: -10 gives Today + 10. The
            // invoice date is always 30 days before the due date, so 40 days late means it was
            // issued at Today - 70.
            row.DueDate = Today - dueDaysAgo;
            row.InvoiceDate = Today - dueDaysAgo - 30;
            // Runs last so that a test can override any default, for example by setting Posted to
            // 0.
            if (more)
                more(row);
        });
    }

    // A posted receipt dated five days before Today. Nothing is applied to it until applied() adds
    // a link row.
    void receipt(std::int32_t number, std::uint32_t customerId, const char* amount,
                 const std::function<void(data::ARRCPT::Record&)>& more = {})
    {
        add<data::ARRCPT>([&](data::ARRCPT::Record& row) {
            row.ReceiptNumber = number;
            row.CUSTOMERID = static_cast<std::int32_t>(customerId);
            row.Amount = money(amount);
            row.RECEIPTDATE = Today - 5;
            row.Posted = 1;
            if (more)
                more(row);
        });
    }

    // Links a receipt to an invoice. Neither of those two rows is updated, nor checked for
    // existence, so a test may add links alone.
    void applied(std::int32_t receipt, std::uint32_t invoice, const char* amount, const char* retention = "0",
                 const char* jobId = "")
    {
        add<data::ARINVREC>([&](data::ARINVREC::Record& row) {
            row.RECORDID = ++links_;
            row.ReceiptNumber = static_cast<std::uint32_t>(receipt);
            row.InvoiceID = invoice;
            row.AmountReceived = money(amount);
            row.RetentionReceived = money(retention);
            row.JobID = jobId;
        });
    }

private:
    // Last link id used. It is raised before use, so ids start at 1 and stay unique within one
    // company, even when the same receipt and invoice are linked twice.
    std::uint32_t links_ = 0;
};

} // namespace corlane::cormisc::receivablestest
