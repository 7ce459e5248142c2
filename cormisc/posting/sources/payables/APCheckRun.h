#pragma once
// The work of one AP check posting (APCheckPosting.h tells its course). The run's values live
// here: the checks of the check run, the hand checks, the payable relief per account and the
// discounts, all in whole cents (15 digits, 2 places), and the journal's line id and number.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/payables/APCheckReports.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/posting/sources/payables/HeldVendors.h"
#include "runtime/FixedDecimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

// One check number of the check run.
struct APCheckEntry {
    std::string checkNo;
    FixedDecimal<15, 2> amount;
    std::uint32_t vendorId = 0;
    std::int32_t coPayee = 0; // 0 when the check's payments name different co-payees
    int year = 0;             // of the first payment's date
    std::uint8_t eftKind = 0; // 0 check, 1 EFT payment, 2 check with prenotification
};

// One hand check: a check number on one checking account, to one vendor, on one date.
struct APHandCheckEntry {
    std::string checkNo;
    std::string checkingAccount;
    FixedDecimal<15, 2> amount;
    std::uint32_t vendorId = 0;
    Date checkDate = 0;
};

// The relief of one payable account other than the company's control account.
struct APPayableRelief {
    std::string account;
    FixedDecimal<15, 2> amount;
};

class APCheckRun {
public:
    APCheckRun(PostingRun& run, RunControl& control, const APCheckReportFinder& reports);
    void post();

private:
    // ---- Course (APCheckRun.cpp)
    bool start();
    bool takeTablesAndTransaction();
    void lookUpFiscalPeriod();
    bool startJournal();
    bool stopRequested();
    void close();
    void printReports();
    void end();

    // ---- Merge and payments (APCheckPayments.cpp)
    void mergePayments();
    void mergeCheck(); // the row in the APINVPMT buffer
    std::vector<std::uint32_t> waitingPayments(std::uint32_t posted);
    std::vector<std::uint32_t> paymentsWithTwins(std::int32_t& printedRows);
    bool paymentsWaiting();
    void postCheckRunPayments();
    void postHandChecks();
    bool readInvoice(const data::APINVPMT::Record& payment, const char* tag);
    void relievePayable(const char* tagPrefix);
    void addRetention(const char* tag);
    void postLinePayments(const data::APINVPMT::Record& payment, const char* writeTag, const char* readTag,
                          const char* lineTag);
    void settleInvoice(const data::APINVPMT::Record& payment, const char* tag);
    int writeInvoice();
    void standOnLastInvoice();
    void markPosted(const char* tag);
    std::size_t gatherCheck(const data::APINVPMT::Record& payment);
    std::size_t gatherHandCheck(const data::APINVPMT::Record& payment);
    void payHandCheckVendor(const data::APINVPMT::Record& payment);

    // ---- Journal lines (APCheckLines.cpp)
    void startLine(const std::string& account, const Decimal& amount, bool creditWhenPositive, Date transDate,
                   const std::string& description);
    void insertLine(const std::string& failure, const char* tag);
    void writeCheckLines();
    void writeCheckLine(std::size_t position);
    data::APVENDOR::Record* checkVendor(std::uint32_t vendorId, int& readCode);
    void writeCheckVendors();
    void advanceNextNumber(const APCheckEntry& check);
    void writeHandCheckLines();
    void writeDiscountLine();
    void writePayableLines();
    void writeControlLines();
    std::string usableAccount(const std::string& account, const std::string& failure, const char* tag);

    PostingRun& run_;
    RunControl& control_;
    const APCheckReportFinder& reports_;
    bool ownTransaction_ = false;

    std::int64_t journalNo_ = 0;
    std::int32_t lineId_ = 0;   // the last GL line id given
    std::int32_t lineNo_ = 0;   // the last line number given
    Decimal progressStep_;

    std::vector<APCheckEntry> checks_;
    std::unordered_map<std::string, std::size_t> checkPositions_; // check number -> index in checks_
    std::vector<std::uint32_t> printedPayments_;           // as the merge read them
    std::unordered_set<std::uint32_t> foldedPayments_;     // removed by the merge
    // The invoice in the APINV buffer as the store holds it: read with the fields the payments
    // read (readInvoice), or last written. None: no invoice read, or one read whole.
    std::optional<data::APINV::Record> invoiceAsStored_;
    // The checks' vendors, read at their first checks and written once after the last check's
    // line; a vendor that cannot be read is not read again for its later checks.
    HeldVendors checkVendors_;
    std::unordered_map<std::uint32_t, int> unreadVendors_; // vendor -> the code of its failed read
    std::vector<APHandCheckEntry> handChecks_;
    std::size_t checkCount_ = 0; // checks of the check run, when the hand checks are gathered
    std::vector<APPayableRelief> subcontractsPayable_;
    std::vector<APPayableRelief> accountsPayable_;
    std::array<std::string, 3> controlAccounts_{}; // subcontracts, retention, accounts payable
    std::array<FixedDecimal<15, 2>, 3> controlTotals_{};
    Decimal discountsTotal_;
};

} // namespace corlane::cormisc
