#pragma once
// The envelope report and the label report: the format row whose id is in DECIMALVARIABLE,
// printed for the address source REPORTFILTER names, through the posting report frame (the
// previewer with "Generate PDF File" and "Email Report (pdf)", or the printer; the PDF when
// asked, named "Envelope.pdf" or "Labels.pdf" in the PDF folder).

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

inline constexpr const char* PrintEnvelopeName = "PrintEnvelope";
inline constexpr const char* PrintLabelName = "PrintLabel";
inline constexpr const char* EnvelopePdfName = "Envelope.pdf";
inline constexpr const char* LabelsPdfName = "Labels.pdf";

PostingStepResult PrintEnvelope(data::Session& session, PostingReportOutput* output);
PostingStepResult PrintLabel(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
