#pragma once
// The error codes of the data layer and their texts, as ERRORCODE() and ERROR() give them.
// The numbering follows the runtime's long-standing codes so that log lines read as before; the
// codes the runtime never had (a value that does not fit its field) take numbers of our own.

#include <string_view>

namespace corlane::data {

namespace ErrorCode {
inline constexpr int Ok = 0;
inline constexpr int FileNotFound = 2;          // a table the company does not hold
inline constexpr int PathNotFound = 3;          // a data, control or user folder that is missing
inline constexpr int TooManyOpenFiles = 4;      // the process may open no more files
inline constexpr int AccessDenied = 5;          // the file system refused the store
inline constexpr int InsufficientMemory = 8;    // the system refused the memory asked for
inline constexpr int EntryNotFound = 30;        // queues
inline constexpr int FileLocked = 32;           // held by another station or another session
inline constexpr int RecordNotAvailable = 33;   // end of a walk; no current row
inline constexpr int RecordNotFound = 35;       // a keyed fetch found nothing
inline constexpr int FileNotOpen = 37;          // an operation before open()
inline constexpr int DuplicateKey = 40;         // a unique key would hold a value twice
inline constexpr int InvalidRecordDeclaration = 47; // the declaration cannot be stored
inline constexpr int FileAlreadyOpen = 52;      // a text table opened twice
inline constexpr int LogoutAlreadyActive = 56;  // a nested logout
inline constexpr int DatabaseError = 90;        // SQLite failed; the text carries its message
inline constexpr int NoLogoutActive = 91;       // commit or rollback without a transaction
inline constexpr int ValueDoesNotFit = 120;     // a value wider than its field, refused whole
inline constexpr int RelatedRowsExist = 121;    // a Restrict relation refused a delete or change
inline constexpr int ConnectionLost = 122;      // the database server's session of a store is gone:
                                                // an open transaction went with it, uncommitted
inline constexpr int CommitNotConfirmed = 123;  // the session was lost while the server committed:
                                                // whether the transaction was kept is not known
} // namespace ErrorCode

// The runtime's text of a code ("Record Not Found"); "Unknown Error" for a code it does not know.
std::string_view errorText(int code);

} // namespace corlane::data
