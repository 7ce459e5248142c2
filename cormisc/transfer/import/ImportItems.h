#pragma once
// The writer of "Inv. Items" sources: a row adds an inventory item with the company's defaults,
// or merges into the item with its id when the source merges; then its price levels 0 to 20 and
// its vendors 1 to 5 are written.

#include "cormisc/transfer/import/ImportWriter.h"

namespace corlane::cormisc {

class ImportItems : public ImportWriter {
public:
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
};

} // namespace corlane::cormisc
