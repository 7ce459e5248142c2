#pragma once
// A PDF document held in memory, in the shape the posting merge and the merge tools use: start
// empty or read a file, put another document's pages into it, write it to a file. Every
// operation answers 0 or one of the PdfError codes and keeps the library's message in
// lastError(); no operation throws.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPDF;

namespace corlane::kits {

// qpdf's own error codes for what it reports, and one of ours for a call without a document.
namespace PdfError {
inline constexpr int Internal = 1;     // an unexpected failure inside the library
inline constexpr int System = 2;       // the system refused: file missing, unreadable, disk full
inline constexpr int Unsupported = 3;  // a PDF feature the library cannot handle
inline constexpr int Password = 4;     // the file is encrypted and needs a password
inline constexpr int DamagedPdf = 5;   // not a PDF, or damaged beyond recovery
inline constexpr int Pages = 6;        // a damaged page tree, or a page or position out of range
inline constexpr int Object = 7;       // an object of the file has the wrong type
inline constexpr int NoDocument = 100; // init() or a successful readDocument() must come first
} // namespace PdfError

class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(PdfDocument&&) noexcept;
    PdfDocument& operator=(PdfDocument&&) noexcept;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Makes this an empty document (no pages), dropping what it held.
    int init();

    // Reads a PDF file, dropping what the document held; after a failure it holds nothing.
    // A slightly damaged file that the library can reconstruct is read as reconstructed.
    int readDocument(const std::filesystem::path& file);

    // Puts pages fromPage..toPage of `other` (numbered from 1; -1 = its last page) after page
    // `at` of this document (0 = before the first page; -1 = after the last page). `other`
    // may be released afterwards, but its file must stay until this document is written.
    // On failure this document is as it was.
    int merge(const PdfDocument& other, int at = -1, int fromPage = 1, int toPage = -1);

    // Writes the document to `file` through a temporary file renamed into place, so the file
    // appears whole or not at all; `file` may be one this document or a merged one was read
    // from.
    int write(const std::filesystem::path& file);

    // Sets the title, author and subject that PDF viewers show in the document's properties.
    int setInfo(std::string_view title, std::string_view author, std::string_view subject);

    // The number of pages; 0 without a document.
    int pageCount() const;

    // Drops the document.
    void release();

    // The library's message for the last call's failure; empty after a call that succeeded.
    const std::string& lastError() const { return lastError_; }

private:
    int fail(int code, std::string message);
    int insertPages(const PdfDocument& other, int at, int fromPage, int toPage);

    std::shared_ptr<QPDF> pdf_;
    std::string lastError_;
};

// Merges the files into `output` in their order: all pages of the first, then all pages of
// each further one. 0 or a PdfError code; the message goes to `errorText` when given. After a
// failure `output` is as it was (absent when it did not exist).
int mergePdfFiles(const std::vector<std::filesystem::path>& inputs,
                  const std::filesystem::path& output, std::string* errorText = nullptr);

} // namespace corlane::kits
