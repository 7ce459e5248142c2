#pragma once
// BlobFileClass: a whole disk file into a BLOB of a table's record buffer, and a BLOB out to a
// disk file. A caller makes an object, calls a method and reads the outcome from the result and
// from LASTERROR. Both copies go through FILETOBLOB and BLOBTOFILE, so the BLOB keeps its
// previous bytes when a file cannot be read whole, and the disk file appears whole or not at
// all.

#include <cstdint>
#include <filesystem>

namespace corlane::data {

class TableManager;

class BlobFileClass {
public:
    // The runtime's error code of the last failed copy; a successful copy leaves it as it was.
    std::int32_t LASTERROR = 0;

    // The file's bytes into BLOB number `blobNumber` (from 1, in declaration order) of the
    // table's record buffer; the row is not written. 1 when the whole file is in the BLOB; 0 on
    // failure, with LASTERROR set and the BLOB unchanged.
    int LoadBlobFromFile(TableManager& table, int blobNumber, const std::filesystem::path& file);

    // The BLOB's bytes become the file, replacing one of that name; the buffer is not changed.
    // True once the whole file is written; false on failure, with LASTERROR set and any earlier
    // file of that name left as it was.
    bool SaveBlobToFile(TableManager& table, int blobNumber, const std::filesystem::path& file);
};

} // namespace corlane::data
