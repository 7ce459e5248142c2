#pragma once
// MergePDFs ("Merge Multiple PDF Files into One PDF File"): PDF files gathered into a list, put
// in order and merged into a new file that then opens. PDFFILENAME names the merged file.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int MergePDFs(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
