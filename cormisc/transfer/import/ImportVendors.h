#pragma once
// The writer of "Vendors" sources: a row adds a vendor with the company's vendor defaults, or
// merges into the vendor it names (by internal id, external id or name) when the source merges;
// then a vendor paid by EFT gets a line for its bank account unless it has one already.

#include "cormisc/transfer/import/ImportWriter.h"

namespace corlane::cormisc {

class ImportVendors : public ImportWriter {
public:
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
};

} // namespace corlane::cormisc
