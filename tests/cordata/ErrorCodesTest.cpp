// The error codes' texts, as ERROR() gives them, and the codes a failed file operation answers.

#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace corlane::data {
namespace {

// Checks two mappings by tables of cases: from an error code to its text, and from a failed system
// call's errno or std::error_code to an error code.
TEST(ErrorCodes, EachCodeHasTheRuntimesText)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {ErrorCode::Ok, ""},
        {ErrorCode::FileNotFound, "File Not Found"},
        {ErrorCode::PathNotFound, "Path Not Found"},
        {ErrorCode::TooManyOpenFiles, "Too Many Open Files"},
        {ErrorCode::AccessDenied, "Access Denied"},
        {ErrorCode::InsufficientMemory, "Insufficient Memory"},
        {ErrorCode::FileLocked, "File Is Already Locked"},
        {ErrorCode::RecordNotAvailable, "Record Not Available"},
        {ErrorCode::RecordNotFound, "Record Not Found"},
        {ErrorCode::FileNotOpen, "File Not Open"},
        {ErrorCode::DuplicateKey, "Creates Duplicate Key"},
        {ErrorCode::FileAlreadyOpen, "File Already Open"},
        {ErrorCode::RelatedRowsExist, "Related Rows Exist"},
        {999, "Unknown Error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText(c.code), c.text) << c.code;
    // The cases above use the constants on both sides of the lookup, so they would still pass if a
    // constant's number changed. These lines pin the numbers themselves.
    EXPECT_EQ(ErrorCode::TooManyOpenFiles, 4);
    EXPECT_EQ(ErrorCode::InsufficientMemory, 8);
    EXPECT_EQ(ErrorCode::FileAlreadyOpen, 52);
    EXPECT_EQ(ErrorCode::RelatedRowsExist, 121);
}

TEST(ErrorCodes, AFailedFileOperationAnswersTheRuntimesCode)
{
    // Several system errors may share one code, as EMFILE and ENFILE do, and ENOSPC answers the
    // general DatabaseError.
    const struct {
        int error;
        int code;
    } cases[] = {
        {ENOENT, ErrorCode::FileNotFound}, {ENOTDIR, ErrorCode::PathNotFound},
        {EMFILE, ErrorCode::TooManyOpenFiles}, {ENFILE, ErrorCode::TooManyOpenFiles},
        {EACCES, ErrorCode::AccessDenied}, {EROFS, ErrorCode::AccessDenied},
        {ENOMEM, ErrorCode::InsufficientMemory}, {ENOSPC, ErrorCode::DatabaseError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorCode(c.error), c.code) << c.error;
    // A default error_code holds 0, meaning no error, and answers Ok. The one below carries the
    // same condition as EMFILE and must agree with its case above.
    EXPECT_EQ(fileErrorCode(std::error_code()), ErrorCode::Ok);
    EXPECT_EQ(fileErrorCode(std::make_error_code(std::errc::too_many_files_open)), ErrorCode::TooManyOpenFiles);
}

} // namespace
} // namespace corlane::data
