#include "cordata/StoreConnection.h"

#include "cordata/ErrorCodes.h"

#include <sqlite3.h>

namespace corlane::data {

std::uint64_t& StoreConnection::writeCount(std::string_view table)
{
    auto found = writeCounts_.find(table);
    if (found == writeCounts_.end())
        found = writeCounts_.emplace(std::string(table), 0).first;
    return found->second;
}

int StoreConnection::codeOf(int result)
{
    switch (result) {
    case SQLITE_OK: return ErrorCode::Ok;
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return ErrorCode::DuplicateKey;
    default: break;
    }
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::FileLocked;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH: return ErrorCode::AccessDenied;
    default: return ErrorCode::DatabaseError;
    }
}

std::string storeNameOf(data::Store kind)
{
    switch (kind) {
    case data::Store::Company: return "company store";
    case data::Store::Journal: return "journal store";
    case data::Store::Installation: return "installation store";
    case data::Store::Furniture: return "furniture store";
    case data::Store::Text: return "text store";
    }
    return "store";
}

} // namespace corlane::data
