#pragma once
// The writer of "Cost Codes" sources: each new cost code of the file joins JCCODE with the
// company's default accounts and percentages; cost codes that exist are left alone.

#include "cormisc/transfer/import/ImportWriter.h"

namespace corlane::cormisc {

class ImportCostCodes : public ImportWriter {
public:
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
};

} // namespace corlane::cormisc
