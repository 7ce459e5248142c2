#pragma once
// What the transaction viewer (OVViewTransaction) shows of the general-ledger line in the
// session's GLTRANS buffer: the names it refers to, its void state, its side, the checking-account
// details, the job or equipment it was charged to, which source documents it links to, and what
// the payroll rights of the current user hide. Reads only.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// "(id) name", "(id) Not Found" for a row that is missing, blank for an id of 0.
std::string transactionNameText(std::uint32_t id, bool found, std::string_view name);

// The void state of a line: a reference below its own record id voids an earlier line, one above
// it was voided by a later line.
std::string transactionVoidMessage(std::int32_t recordId, std::int32_t voidReference, std::string_view reason);

// Whether the current user must not see the employee of a payroll line: without the payroll
// viewing rights, or an executive's line without the executive right. A line without an employee
// hides nothing.
bool payrollLineMasked(data::Session& session, std::uint32_t employeeId);

struct TransactionView {
    std::string accountDescription;
    std::string vendorName;
    std::string customerName;
    std::string employeeName;
    bool masked = false; // the employee, the timesheet link and the posting reports are hidden
    std::string extendedDescription; // blank when it adds nothing to the line's description
    std::string side;                // " Debit" or " Credit"
    std::string voidMessage;
    std::string subsidiaryId; // 'N' for a blank one
    bool checking = false;    // the account is a checking account
    std::int32_t checkAttachment = 0; // the IMAGES row of the check or voucher; 0 none
    std::string checkTip;
    std::string subsidiary1; // the job's name or the equipment's description
    std::string subsidiary2; // the cost code's or the cost category's description
    std::string costTypeName;
    bool changeOrderShown = false;   // a job line that names a change order
    std::string changeOrderDescription; // the description of the change order its line belongs to
    bool apInvoiceLink = false;
    bool arInvoiceLink = false;
    bool receiptsLink = false;
    bool timesheetLink = false;
};

// Reads what the viewer shows of the line in the GLTRANS buffer; the line stays in the buffer.
TransactionView readTransactionView(data::Session& session);

} // namespace corlane::cormisc
