#pragma once
// The document information of a PDF file (what a viewer shows under the file's properties).

#include <QByteArray>

#include <string>

namespace corlane::report {

struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

// Appends to a complete PDF file an incremental update (the PDF format's way of changing a
// finished file) whose document information dictionary holds these five texts, so viewers show
// them all. False, with the bytes unchanged, when the file's trailer cannot be read.
bool appendDocumentInfo(QByteArray& pdf, const PdfDocumentInfo& info);

} // namespace corlane::report
