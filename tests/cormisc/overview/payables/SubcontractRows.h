/*
 * Inserts a fixed set of job, vendor, cost and change-order rows whose values the subcontract
 * tests repeat in their expected results. Rows go in one at a time through the session's own
 * tables, and a failed insert is reported with the session's error text. Changing a number here
 * means changing the expectations that rest on it.
 */
#pragma once
// A job with two subcontract lines and change orders on three of its cost codes (one line
// without its change order row), for the subcontract window's tests. Written through any
// session: the batch tests' company and the window tests' program alike.

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::subcontracttest {

// Opens the table only if it is still closed, so a session that already uses it can be passed. The
// row goes through the table's record buffer and overwrites what was there.
template <class T>
void addRow(data::Session& session, const typename T::Record& row)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen()) {
        ASSERT_EQ(table.open(), 0);
    }
    table.rec() = row;
    ASSERT_EQ(table.insert(), 0) << session.errorText();
}

// Parsing from text keeps amounts exact, with no floating-point number in between.
inline Decimal amount(const char* text)
{
    return Decimal::parse(text).value();
}

// Lines differ just by the arguments; the description, memo and amounts are the same for each,
// even for 09-250.
inline void addCostLine(data::Session& session, std::int32_t id, const char* code, std::uint32_t vendor,
                        Date contractDate, const char* retention)
{
    data::JCCOST::Record line{};
    line.PrimaryRecordID = id;
    // The job is padded to ten characters, and so is a six-character code, followed by the cost
    // type. A code of another length would shift the type.
    line.RecordID = std::string("2701      ") + code + "    S";
    line.JobID = "2701";
    line.CostCode = code;
    line.CostType = "S";
    // Code and type together, such as 05-120S, form the value that invoices and change-order lines
    // carry as their cost code.
    line.EntryMask = std::string(code) + "S";
    line.Description = "Steel erection";
    line.VendorNo = vendor;
    line.ContractNumber = "SC-2701-04";
    line.ContractDate = contractDate;
    line.RetentionPercent = amount(retention);
    line.Memo = "Erect the structural steel\nof the east wing";
    line.SignedContractStatus = 1;
    line.PaymentDescription = "Monthly, less retention";
    line.OriginalBudget = amount("84000.00");
    line.OriginalContract = amount("82500.00");
    // 82500.00 plus the 3750.00 change on 05-120S gives 86250.00; less the 41000.00 cost to date,
    // 45250.00 remains to invoice.
    line.CurrentBudget = amount("86250.00");
    line.CostToDate = amount("41000.00");
    addRow<data::JCCOST>(session, line);
}

inline void addSubcontractRows(data::Session& session)
{
    data::JCHEADER::Record job{};
    job.JobID = "2701";
    job.JobName = "Riverside Clinic";
    addRow<data::JCHEADER>(session, job);
    data::APVENDOR::Record vendor{};
    vendor.VendorID = 40;
    vendor.VendorName = "Keystone Steel Erectors";
    addRow<data::APVENDOR>(session, vendor);
    addCostLine(session, 1, "05-120", 40, makeDate(3, 4, 2024), "10.0");
    // Date 0 and retention 0 provide the case in which both are shown blank.
    addCostLine(session, 2, "09-250", 77, 0, "0"); // vendor 77 does not exist
    struct Order {
        std::int32_t coid;
        const char* number;
        const char* description;
        const char* status;
    };
    // Just orders 1 and 2 get a header row; the change-order line that names order 9 below finds
    // none.
    for (const Order& order : {Order{1, "CO-1", "Added canopy steel", "Approved"},
                               Order{2, "CO-2", "Drywall at lobby", "Pending"}}) {
        data::JCCOH::Record header{};
        header.JOBID = "2701";
        header.COID = order.coid;
        header.CHANGEORDERID = order.number;
        header.DESCRIPTION = order.description;
        header.Status = order.status;
        addRow<data::JCCOH>(session, header);
    }
    struct Line {
        std::int32_t codId;
        std::int32_t coid;
        const char* job;
        const char* costCode;
        const char* change;
    };
    // Written out of cost-code order, with another job's line among them.
    for (const Line& line : {Line{1, 2, "2701", "09-250S", "1250.00"}, Line{2, 1, "2701", "05-120S", "3750.00"},
                             Line{3, 9, "2701", "07-100S", "-400.00"}, Line{4, 1, "2702", "01-100S", "999.00"}}) {
        // The line of job 2702 also names order 1, and its code 01-100S would sort first, so a
        // reader that ignored the job would show it at the top.
        data::JCCOD::Record row{};
        row.CODID = line.codId;
        row.COID = line.coid;
        row.JOBID = line.job;
        row.CostCode = line.costCode;
        row.BUDGETREVISIONAMT = amount(line.change);
        addRow<data::JCCOD>(session, row);
    }
}

} // namespace corlane::cormisc::subcontracttest
