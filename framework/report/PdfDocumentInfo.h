#pragma once
// The document information of a PDF file (what a viewer shows under the file's properties).

#include <QIODevice>

#include <string>

namespace corlane::report {

struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string keywords;
    std::string creator;
};

// Appends to a complete PDF file, open for reading and writing, an incremental update (the PDF
// format's way of changing a finished file) whose document information dictionary holds these
// five texts, so viewers show them all. False when the file's trailer, near its end, cannot be
// read (the file is then unchanged) or the update cannot be written.
bool appendDocumentInfo(QIODevice& pdf, const PdfDocumentInfo& info);

} // namespace corlane::report
