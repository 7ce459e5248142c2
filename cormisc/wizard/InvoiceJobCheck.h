#pragma once
// Whether a start-up invoice or invoice line may be charged to a job: a closed job is refused
// with a message, an inactive one only when the user answers No.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// `assigned` is what is charged: "invoice" or "line item". A job id that names no job passes
// (the form's lookup deals with it).
bool AcceptInvoiceJob(data::Session& session, const std::string& jobId, const std::string& assigned);

// The job's name, or blank when no job has that id.
std::string InvoiceJobName(data::Session& session, const std::string& jobId);

} // namespace corlane::cormisc
