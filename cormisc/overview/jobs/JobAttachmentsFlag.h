#pragma once
// The completion of the one-job overview's change: the job's attachments flag (JCH:Attachments,
// 1 = the job has attachments, which the job lists show as a paper clip) follows what the
// overview's "Attachments" tab shows. Only that field is written, on the row read again inside
// one transaction, and only when it differs from what the store holds, so that a close that
// changes nothing neither waits for nor writes the job.

#include "runtime/MessagePort.h"

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobAttachmentsFlagWrite {
    bool written = false;           // the flag on file changed
    std::optional<Message> failure; // the runtime's error text + " Saving JCHeader"; nothing written
};

// Sets JCH:Attachments of the job `jobId` to 1 when `hasAttachments`, else 0. The JCHEADER
// buffer holds the job as the store holds it afterwards.
JobAttachmentsFlagWrite storeJobAttachmentsFlag(data::Session& session, const std::string& jobId, bool hasAttachments);

} // namespace corlane::cormisc
