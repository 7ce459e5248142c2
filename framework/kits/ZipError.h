#pragma once
// The zip kit's error codes: libzip's own codes (its ZIP_ER_ values) for what it reports, and
// codes from 1000 up for the kit's own refusals. 0 is success.

namespace corlane::kits::ZipError {

inline constexpr int CannotWrite = 6;           // a file could not be written
inline constexpr int DataDamaged = 7;           // a member's data fails its check (CRC)
inline constexpr int NoSuchMember = 9;          // no member, or no file, of that name
inline constexpr int CannotOpen = 11;           // a file or folder could not be opened
inline constexpr int InvalidArgument = 18;      // an argument out of range
inline constexpr int NotAZipArchive = 19;       // the file is not a zip archive
inline constexpr int Inconsistent = 21;         // the archive's structure contradicts itself
inline constexpr int ReadOnly = 25;             // the archive was opened for reading only
inline constexpr int NotOpen = 1000;            // no archive is open
inline constexpr int AlreadyOpen = 1001;        // an archive is open already: close it first
inline constexpr int UnsafeMemberName = 1002;   // the member would land outside the target folder

} // namespace corlane::kits::ZipError
