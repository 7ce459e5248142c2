#pragma once
// The document information of a PDF file (what a viewer shows under the file's properties).

#include <string>

namespace corlane::report {

struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

} // namespace corlane::report
