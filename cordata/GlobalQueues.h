#pragma once
// The entries of the program-wide queues that the globals hold (see Globals.h). Each queue is
// one copy for the whole program, shared by all threads.

#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::data {

// TAGQUE and TAGQUE2: the ids of tagged rows (the batches a posting takes, the rows tagged in a
// list, the tagged notes' NOTE:RecordID).
struct TagEntry {
    std::int32_t id = 0;
};

// RXQUEUE: one line per entry: a tab-separated report export line, the full name of a document
// to attach, an address block, or a line of the job search's pick list.
struct ExportLineEntry {
    String<2000> line;
};

// RPTLIMITQ: one line of a report's limit footer; on the way in, the first entry names the
// limits table whose row the footer describes.
struct LimitFooterEntry {
    String<150> line;
};

// JOBSEARCHQ: one job per entry, filled by the job-cost library's job search.
struct JobSearchEntry {
    String<10> jobId;
    String<60> jobName;
};

// JCCALCQUEUE: the job-cost library's calculated figures, one entry per cost code line of the
// jobs a calculation covered. Only the fields that callers read are declared; the rest of the
// job-cost library's layout is its own.
struct JobCostCalcEntry {
    String<10> job;        // job id (queue field 1)
    String<24> costLineId; // the cost line's JCC:RecordID (queue field 5)
    String<14> costCode;   // the cost code (queue field 8)
    double percentComplete = 0;
    FixedDecimal<15, 2> projectedCost;     // projected final cost
    FixedDecimal<15, 2> costToDate;        // cost to date as calculated
    FixedDecimal<15, 2> projectedVariance;
    FixedDecimal<15, 2> currentVariance;
    FixedDecimal<15, 2> changeOrderCost;   // the part of the cost to date due to change orders
};

// The job overview's cost-type queue: one entry per cost type in the order L, M, S, E, G, B,
// filled when the overview opens; the costs-by-type comparison graph draws its first two amounts.
struct JobCostTypeEntry {
    std::uint8_t rowNumber = 0; // 1 to 6
    String<1> typeLetter;
    FixedDecimal<15, 2> budget;
    FixedDecimal<15, 2> cost;
    FixedDecimal<15, 2> projected;
    String<15> name;
    double hundred = 0; // the constant 100
    double costPercent = 0;
    double projectedPercent = 0;
};

// GLOGROUPQUE: the members of a contact group whose labels or envelopes are printed.
struct GroupMemberEntry {
    std::int32_t memberId = 0; // the member's record id
};

// TRAININGQUEUE: one training video or module heading per entry.
struct TrainingVideoEntry {
    String<70> title;                // for a module heading, the module's name
    std::uint8_t suggestedOrder = 0; // place in the suggested viewing order, 0 for none
    std::int32_t length = 0;         // running time, minutes and seconds as one number (MMSS)
    std::uint8_t moduleOrder = 0;    // place in the list by module; also finds the entry again
    std::uint8_t heading = 0;        // 1 a module heading, 0 a video (only a video plays)
    String<15> videoName;            // the name PLAYTRAINING looks for; the local copy's file name
    std::uint8_t unnamedByte = 0;    // carried along into the list, read by no one
    String<20> hostVideoId;          // the video's id at the video service
    String<400> description;
};

} // namespace corlane::data
