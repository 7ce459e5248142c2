#pragma once
// ImportRowPreview: the grid of the rows an import read, one list field per ImportRow field
// (named as the preview columns name them). The rows are read from their list a page at a
// time as the grid shows them, so the grid holds only the pages looked at, never the file. Each
// row's id is its place, from 1. A read error ends the grid at the row before.

#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportRowList.h"
#include "framework/BrowseList.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::cormisc {

class ImportRowPreview : public fw::BrowseList {
public:
    ImportRowPreview(fw::WindowBase& window, QAbstractItemView& list);

    // The rows shown from the next reading (resetFromView); nullptr shows none.
    void setRows(const ImportRowList* rows) { rows_ = rows; }

protected:
    int openRows() override;
    int nextRow(fw::BrowseRow& row) override;
    void closeRows() override {}
    bool countRows(std::int64_t& count) override;
    bool storeCell(int, int, const std::string&, const std::string&) override { return false; }

private:
    const ImportRowList* rows_ = nullptr;
    std::size_t next_ = 0;
    ImportRow read_;
};

} // namespace corlane::cormisc
