#pragma once
// The writer of "Fxd Assets" sources: a row adds an equipment unit, numbered one past the highest
// record id of the table, or merges into the unit with its id when the source merges.

#include "cormisc/transfer/import/ImportWriter.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

class ImportAssets : public ImportWriter {
public:
    bool begin(ImportRun& run) override;
    RowOutcome write(ImportRun& run, const ImportRow& row) override;

private:
    std::uint32_t lastId_ = 0;
};

// The sort form of an equipment id: ten digits with leading zeros for a number, else the id.
std::string equipmentSortId(const std::string& id);

} // namespace corlane::cormisc
