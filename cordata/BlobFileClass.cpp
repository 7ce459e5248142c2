/*
 * Finds a BLOB by its number in a table's record buffer and copies a file into or out of it,
 * turning the copy's error code into a plain result and LASTERROR.
 */
#include "cordata/BlobFileClass.h"

#include "cordata/FileHelpers.h"
#include "cordata/TableManager.h"

#include <stdexcept>
#include <string>

namespace corlane::data {

namespace {

// BLOB number `blobNumber` (from 1) of the table's buffer. Another number is a wiring fault.
Blob& blobOf(TableManager& table, int blobNumber)
{
    int seen = 0;
    for (const FieldDef& field : table.def().fields) {
        // The count rises for BLOB fields alone: with fields text, BLOB, text, BLOB, number 2 is
        // the fourth field.
        if (field.type != FieldType::Blob || ++seen != blobNumber)
            continue;
        return *static_cast<Blob*>(field.member(table.record(), 0));
    }
    // Reached before any copying, so LASTERROR keeps its value when this leaves either method.
    throw std::logic_error("Table " + std::string(table.def().name) + " has no BLOB number " +
                           std::to_string(blobNumber));
}

} // namespace

int BlobFileClass::LoadBlobFromFile(TableManager& table, int blobNumber, const std::filesystem::path& file)
{
    if (const int code = fileToBlob(file, blobOf(table, blobNumber))) {
        LASTERROR = code;
        return 0;
    }
    return 1;
}

bool BlobFileClass::SaveBlobToFile(TableManager& table, int blobNumber, const std::filesystem::path& file)
{
    if (const int code = blobToFile(blobOf(table, blobNumber), file)) {
        LASTERROR = code;
        return false;
    }
    return true;
}

} // namespace corlane::data
