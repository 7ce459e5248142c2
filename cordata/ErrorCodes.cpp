/*
 * Maps the data layer's numeric error codes to fixed texts through one switch. The views returned
 * refer to string literals, so they stay valid for the life of the program and callers need not
 * copy them.
 */
#include "cordata/ErrorCodes.h"

namespace corlane::data {

std::string_view errorText(int code)
{
    // The switch is over a plain int, so a constant added to ErrorCode without a case here
    // compiles and reads as "Unknown Error". Ok gives an empty text, which keeps success distinct
    // from an unknown code.
    switch (code) {
    case ErrorCode::Ok: return "";
    case ErrorCode::FileNotFound: return "File Not Found";
    case ErrorCode::PathNotFound: return "Path Not Found";
    case ErrorCode::TooManyOpenFiles: return "Too Many Open Files";
    case ErrorCode::AccessDenied: return "Access Denied";
    case ErrorCode::InsufficientMemory: return "Insufficient Memory";
    case ErrorCode::EntryNotFound: return "Entry Not Found";
    case ErrorCode::FileLocked: return "File Is Already Locked";
    case ErrorCode::RecordNotAvailable: return "Record Not Available";
    case ErrorCode::RecordNotFound: return "Record Not Found";
    case ErrorCode::FileNotOpen: return "File Not Open";
    case ErrorCode::DuplicateKey: return "Creates Duplicate Key";
    case ErrorCode::InvalidRecordDeclaration: return "Invalid Record Declaration";
    case ErrorCode::FileAlreadyOpen: return "File Already Open";
    case ErrorCode::LogoutAlreadyActive: return "LOGOUT Already Active";
    case ErrorCode::DatabaseError: return "Database Error";
    case ErrorCode::NoLogoutActive: return "No LOGOUT Active";
    case ErrorCode::ValueDoesNotFit: return "Value Does Not Fit Its Field";
    case ErrorCode::RelatedRowsExist: return "Related Rows Exist";
    case ErrorCode::ConnectionLost: return "Connection To The Database Server Lost";
    case ErrorCode::CommitNotConfirmed: return "Commit Not Confirmed By The Database Server";
    default: return "Unknown Error";
    }
}

} // namespace corlane::data
