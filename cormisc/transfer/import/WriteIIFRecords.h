#pragma once
// WriteIIFRecords: the customers, vendors, employees and inventory items listed by the
// QuickBooks import, written into the company's tables as a step object (one entry a step) that
// the import window drives and a test drives without one. Every table it writes is taken into
// one transaction before the first entry; when another station holds one, nothing is written
// and the run stops with a message naming the cause. Each inventory item it adds is linked to
// its preferred vendor (an INVENDOR row, when the vendor is on file) in the same transaction. A
// failed automatic number or insert ends the writing at its entry and undoes the whole run:
// the records and their links are imported all together or not at all.

#include "cormisc/transfer/import/IIFEntries.h"
#include "cordata/Transaction.h"
#include "framework/core/ProcessClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct IIFCounts {
    int customers = 0, vendors = 0, employees = 0, items = 0;
};

// "1 Customer Record|0 Vendor Records|0 Employee Records|0 Inventory Items|"
std::string iifImportSummary(const IIFCounts& counts);

class WriteIIFRecords : public fw::ProcessClass {
public:
    // `newNumbers`: the system numbers the customers, vendors and employees (else they keep
    // their QuickBooks numbers where these are free and not 0).
    WriteIIFRecords(data::Session& session, const IIFRecords& records, bool newNumbers);

    // Takes the tables; false (failure() says why) when they cannot be taken: nothing written.
    bool start();
    std::int64_t total() const override { return static_cast<std::int64_t>(records_.size()); }
    std::int64_t done() const override { return index_; }
    fw::StepResult step() override;
    // Links the inserted items to their vendors and commits; false (failure() says why, nothing
    // kept) when the run stopped at a failed write, a link could not be written or the commit
    // failed.
    bool finish();

    const IIFCounts& counts() const { return counts_; }
    std::string summary() const { return iifImportSummary(counts_); }
    // The record ids of the inventory items this run inserted, in the order inserted.
    const std::vector<std::uint32_t>& insertedItems() const { return insertedItems_; }
    const std::string& failure() const { return failure_; }

private:
    enum class EntryOutcome { Written, Skipped, Stop };
    EntryOutcome writeVendor(const IIFRecord& record);
    EntryOutcome writeCustomer(const IIFRecord& record);
    EntryOutcome writeEmployee(const IIFRecord& record);
    EntryOutcome writeItem(const IIFRecord& record);
    void show(const std::string& text);
    bool writeItemVendorLinks(std::string& failure);

    data::Session& session_;
    const IIFRecords& records_;
    bool newNumbers_;
    data::Transaction transaction_;
    std::int64_t index_ = 0;
    IIFCounts counts_;
    std::vector<std::uint32_t> insertedItems_;
    std::string failure_;
    bool stopped_ = false;
};

} // namespace corlane::cormisc
