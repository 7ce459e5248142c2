#pragma once
// ImportRowList: the rows of one import by their place, from 0, as the run and its writers walk
// them: rows held in memory or rows kept in a file of their own (ImportRowStore).

#include "cormisc/transfer/import/ImportRow.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::cormisc {

class ImportRowList {
public:
    virtual ~ImportRowList() = default;
    virtual std::size_t size() const = 0;
    // Row `at` into `row`; false when it cannot be read (failure() says why).
    virtual bool read(std::size_t at, ImportRow& row) const = 0;
    virtual std::string failure() const { return {}; }
};

// Rows held in memory.
class ImportRowVector : public ImportRowList {
public:
    explicit ImportRowVector(const std::vector<ImportRow>& rows) : rows_(rows) {}
    std::size_t size() const override { return rows_.size(); }
    bool read(std::size_t at, ImportRow& row) const override
    {
        if (at >= rows_.size())
            return false;
        row = rows_[at];
        return true;
    }

private:
    const std::vector<ImportRow>& rows_;
};

} // namespace corlane::cormisc
