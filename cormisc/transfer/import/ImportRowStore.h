#pragma once
// ImportRowStore: the rows of one import kept in a file of their own rather than in memory, so
// that a file of a million lines is read, shown and written with the memory of a few thousand
// rows. The rows lie one after the other in a private work file (RunWorkFolder: readable by
// its owner only, removed with the store); in memory the store keeps only where each row
// starts, 8 bytes a row, and the block of the file it read last. Rows are added at the end,
// read by their place and put in the order an import writes them (importRowBefore) a part at a
// time: sorted parts of the file merged into a new one.

#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportRowList.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class ImportRowStore : public ImportRowList {
public:
    ImportRowStore();
    ~ImportRowStore() override;
    ImportRowStore(const ImportRowStore&) = delete;
    ImportRowStore& operator=(const ImportRowStore&) = delete;

    // Adds a row after the last; false when the work file cannot be written (failure()).
    bool add(const ImportRow& row);
    std::size_t size() const override { return starts_.size(); }
    bool read(std::size_t at, ImportRow& row) const override;
    // The rows in the order they are written (rows equal in it keep the order they had); false
    // when the work files cannot be written or read (failure()), the rows then as they were.
    bool sortForImport();
    std::string failure() const override { return failure_; }

    // Rows sorted a part at a time: at most this many are held in memory while sorting.
    static constexpr std::size_t SortPartRows = 20000;

private:
    struct File {
        std::filesystem::path path;
        int fd = -1;
        std::uint64_t size = 0;  // bytes written and waiting
        std::string waiting;     // bytes not yet written
    };

    bool openFile(File& file);
    static void closeFile(File& file);
    bool append(File& file, std::string_view bytes);
    bool flush(File& file) const;
    bool bytesAt(std::uint64_t offset, std::size_t size, std::string_view& bytes) const;
    bool fail(std::string_view what) const;
    bool sortParts(File& parts, std::vector<std::uint64_t>& partEnds);
    bool mergeParts(const File& parts, const std::vector<std::uint64_t>& partEnds, File& sorted,
                    std::vector<std::uint64_t>& starts);

    RunWorkFolder folder_;
    mutable File rows_;
    std::vector<std::uint64_t> starts_; // where each row begins in rows_
    bool ordered_ = true;               // the rows as added are in the order they are written
    ImportRow last_;
    int files_ = 0;                     // work files made, to name the next
    mutable std::string block_;         // the bytes of rows_ last read, from blockStart_
    mutable std::uint64_t blockStart_ = 0;
    mutable std::string failure_;
};

} // namespace corlane::cormisc
