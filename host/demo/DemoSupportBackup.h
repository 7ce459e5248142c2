#pragma once
// The demonstration's earlier backup for the support toolbox's repairs from a backup (buttons 51
// and 55): a plain generation "Corlane.001" of the company store in the data folder's
// "Archive" folder, which the backup definition "Before the notes clean-up"
// (host/demo/BACKUPS.support.rows) names. It is written once the demonstration's rows are in;
// then the vendor note of host/demo/NOTES.supportbackup.rows that the backup keeps is removed from
// the company, as if it had been deleted since, so that merging the backed-up notes brings it back.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Answers 0 or the error code, with its text in the session.
int fillDemoSupportBackup(data::Session& session);

} // namespace corlane::host
