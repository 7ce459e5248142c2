#pragma once
// The files a history purge writes outside the database, after its commit. The purge records the
// work in PURGEFILE inside its transaction; once it has committed the work is done and each row
// removed. A purge stopped between its commit and that work (killed, a power loss) leaves its
// rows, and the next opening of the company finishes them, so a committed purge always ends
// with its files and a rolled-back one never writes any.
//
// The journal archive of a day, "GT" + MMDDYY + ".arc" in the data folder, is an SQLite database
// holding one table GLTRANS with the journal's fields, names and types. It is written whole from
// the committed GLTARC rows that name it: the rows of the archive as it stood are kept (the new
// file starts as a copy of it), so a second purge of the day continues it and no archived line is
// ever lost. The file is built beside its name and renamed into place.

#include "runtime/Dates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// "GT031524.arc" for 15 March 2024.
std::string journalArchiveName(Date day);

// Inside the purge's transaction: the archive named `name` is to be written after the commit.
// False when the row cannot be written (the data layer's code is in the session).
bool recordJournalArchiveStep(data::Session& session, const std::string& name);

// Writes the archive from the GLTARC rows that carry its name; a text saying why on failure.
std::string writeJournalArchive(data::Session& session, const std::filesystem::path& folder, const std::string& name);

// Does the file work every PURGEFILE row owes and removes the rows done; answers the texts of
// what could not be done (the row stays for the next opening).
std::vector<std::string> finishPurgeFileSteps(data::Session& session);

} // namespace corlane::cormisc
