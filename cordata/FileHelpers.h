#pragma once
// The data library's helpers between disk files and the tables: a file's bytes into a BLOB and
// back (FILETOBLOB, BLOBTOFILE), a file's date and time (GETFILEDATE, GETFILETIME) and a new
// folder (CREATEDIRECTORY).

#include "cordata/Dictionary.h"
#include "runtime/Dates.h"

#include <filesystem>

namespace corlane::data {

// FILETOBLOB: the whole file into `blob`. 0, or the runtime's error code with `blob` unchanged
// (its previous bytes are replaced only once the file has been read completely).
int fileToBlob(const std::filesystem::path& file, Blob& blob);

// BLOBTOFILE: the BLOB's bytes become the file, replacing one of that name. The file is written
// beside its final name and renamed into place, so it appears whole or not at all. 0, or the
// runtime's error code.
int blobToFile(const Blob& blob, const std::filesystem::path& file);

// GETFILEDATE and GETFILETIME: the day number and clock value of the file's last change, in
// local time; 0 when the file cannot be read.
Date getFileDate(const std::filesystem::path& file);
Time getFileTime(const std::filesystem::path& file);

// CREATEDIRECTORY: creates one folder (its parent must exist), the owner's and the office
// group's alone (SharedFolderMode, whatever the umask). 0 when the folder exists afterwards (also
// when it existed before, with its own mode), else the runtime's error code: 3 when the parent is
// missing, 5 when a file of that name is in the way or the folder may not be written.
int createDirectory(const std::filesystem::path& folder);

} // namespace corlane::data
