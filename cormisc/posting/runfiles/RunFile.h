#pragma once
// A file of a posting run between the moment the run stages it and the moment it takes its
// final name: the bank's EFT or ACH file, an account reconciliation file, its dated copy. The
// run writes the file whole beside its final name, under a name of its own that says which run
// staged it (".EFT.TXT.<run>-<n>"), so that putting it in place is a rename within one folder:
// the staged name exists exactly until the file is in place. The same steps put a file in place
// at the end of its run and, when the run stopped first, at the next open of the company.

#include "runtime/Dates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corlane::cormisc {

// How a file takes its final name (PNF:Placing).
enum class FilePlacing : char {
    Replace = 'R',     // over a file of that name
    KeepEarlier = 'K', // a file of that name (the bank may not have taken it yet) goes aside first
    NewName = 'N',     // the first free name of the series "name", "name-2", "name-3" ...
};

struct RunFile {
    std::filesystem::path staged;
    std::filesystem::path final;
    FilePlacing placing = FilePlacing::Replace;
    std::filesystem::path removes; // a file that goes once this one is in place; empty: none
    std::string digest;            // of the staged bytes (FileDigest.h)
    std::string description;       // "the EFT file" ...
};

// Whether the file is put in place at the end of the run that staged it, or later, after the
// run stopped: then a file that has taken the final name meanwhile (another run's) is never
// replaced nor moved, and this one takes a dated name beside it.
enum class PlacingTime { RunEnd, AfterStop };

struct PlacedFile {
    enum class Outcome {
        Placed,          // put in place now, under `placedAs`
        AlreadyInPlace,  // found in place, under `placedAs` (an earlier try got that far)
        PlacedBeside,    // its name was taken: put beside it under `placedAs`
        StagedGone,      // neither the staged file nor a file of its bytes is there
        NotAsStaged,     // the staged file's bytes are not those the run wrote: left as it is
        Failed,          // the file system refused (`failure` says why); the staged file stays
    };
    Outcome outcome = Outcome::Failed;
    std::filesystem::path placedAs;
    std::filesystem::path earlierKeptAs; // KeepEarlier at the run's end: where the earlier file went
    std::error_code error;               // Failed: the file system's answer ...
    std::filesystem::path failedFile;    // ... and the file it concerns
    std::string failure; // Failed: the answer and the file; in place: a file to remove that stayed

    // Why the file is not in place, in a few words ("No such file or directory", "the file
    // waiting beside it is gone"); blank once it is.
    std::string reason() const;

    bool inPlace() const
    {
        return outcome == Outcome::Placed || outcome == Outcome::AlreadyInPlace || outcome == Outcome::PlacedBeside;
    }
};

// The staged name of the run's `number`-th file beside `final`.
std::filesystem::path stagedNameFor(const std::filesystem::path& final, std::string_view runId, int number);

// Writes the staged file whole and on the disk, readable by its owner only; it must not exist.
// 0, or the error code with the file system's answer in `errorText`.
int writeStagedFile(const std::filesystem::path& staged, std::string_view bytes, std::string& errorText);

// Puts the staged file in place: its bytes are checked against the digest first, then it takes
// its name as its placing says. `today` and `now` date the name an earlier file (or this one,
// after a stop) takes beside the final name: "EFT-yyyymmdd-hhmmss.TXT", "-2" ... when taken.
PlacedFile putInPlace(const RunFile& file, PlacingTime when, Date today, Time now);

// "name-n.ext" for n from 2; the name itself for 1.
std::filesystem::path seriesName(const std::filesystem::path& name, int number);

} // namespace corlane::cormisc
