#pragma once
// A run of reads that one snapshot of the company store serves, for as long as the object
// lives: a report that reads row after row by key reads them all as of one moment and without
// taking and dropping the file's read lock for each row. Writes stay as they are: any write
// through the store's connection, and any transaction begun, ends the snapshot first, and the
// next read opens a new one (StoreConnection::beginReadRun). A store on a server reads on as
// before.
//
// While the run is on, every session of the process reads the store as of the snapshot, so a
// run is kept to one pass of a report, never held open across a user's wait.

#include "cordata/Company.h"
#include "cordata/Session.h"

namespace corlane::data {

class ReadRun {
public:
    explicit ReadRun(Session& session, data::Store kind = data::Store::Company)
        : store_(session.company().store(kind))
    {
        store_.beginReadRun();
    }
    ~ReadRun() { store_.endReadRun(); }
    ReadRun(const ReadRun&) = delete;
    ReadRun& operator=(const ReadRun&) = delete;

private:
    StoreConnection& store_;
};

} // namespace corlane::data
