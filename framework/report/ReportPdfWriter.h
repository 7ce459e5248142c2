#pragma once
// Writes a report's pages into a PDF file: fonts embedded, 1200 dots to the inch, the document
// information the caller gives. The file is written to a temporary file in the same folder and
// renamed into place, so it appears whole or not at all.

#include "framework/report/PageModel.h"
#include "framework/report/PdfDocumentInfo.h"

#include <filesystem>
#include <string>

namespace corlane::report {

inline constexpr int PdfDotsPerInch = 1200;

// The outcome of writing: success, or the reason it failed.
struct [[nodiscard]] PdfWriteResult {
    std::string error; // empty on success

    explicit operator bool() const { return error.empty(); }
};

// Writes every page of the model into `file`, replacing a file of that name. A model without
// pages writes nothing and fails.
PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file,
                              const PdfDocumentInfo& info = {});

} // namespace corlane::report
