#pragma once
// The writer of "Customers" sources: a row adds a customer with the company's customer defaults,
// or merges into the customer it names (by internal id, external id or name) when the source
// merges, and then brings the merged customer's contact row in step. When the source deletes,
// customers that no row names and that nothing uses are offered for deletion after the last row.

#include "cormisc/transfer/import/ImportWriter.h"

#include <string>

namespace corlane::cormisc {

class ImportCustomers : public ImportWriter {
public:
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
    void end(ImportRun& run) override;
};

// A contact name cut into first, middle (one letter) and last name: one word fills the first
// name; two words the first and last; more the first, the first letter of the second and the last.
struct ContactNameParts {
    std::string first;
    std::string middle;
    std::string last;
};
ContactNameParts splitContactName(const std::string& contact);

// The question before a customer is deleted: "Delete Customer (12) Acme Homes?".
std::string deleteCustomerQuestion(std::uint32_t customerId, const std::string& name);

} // namespace corlane::cormisc
