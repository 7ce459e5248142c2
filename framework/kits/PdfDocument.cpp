#include "framework/kits/PdfDocument.h"

#include "runtime/FileReplacement.h"

#include <qpdf/Constants.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFSystemError.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstring>
#include <new>

namespace corlane::kits {

static_assert(PdfError::Internal == qpdf_e_internal);
static_assert(PdfError::System == qpdf_e_system);
static_assert(PdfError::Unsupported == qpdf_e_unsupported);
static_assert(PdfError::Password == qpdf_e_password);
static_assert(PdfError::DamagedPdf == qpdf_e_damaged_pdf);
static_assert(PdfError::Pages == qpdf_e_pages);
static_assert(PdfError::Object == qpdf_e_object);

namespace {

int codeOf(const QPDFExc& failure)
{
    switch (failure.getErrorCode()) {
    case qpdf_e_system: return PdfError::System;
    case qpdf_e_unsupported: return PdfError::Unsupported;
    case qpdf_e_password: return PdfError::Password;
    case qpdf_e_damaged_pdf: return PdfError::DamagedPdf;
    case qpdf_e_pages: return PdfError::Pages;
    case qpdf_e_object: return PdfError::Object;
    default: return PdfError::Internal;
    }
}

// Runs work that calls into qpdf, which reports failures by throwing: turns every exception
// into an error code and its message, so that no exception leaves the kit.
template <class Work>
int guarded(std::string& lastError, Work&& work)
{
    try {
        return work();
    } catch (const QPDFExc& failure) {
        lastError = failure.what();
        return codeOf(failure);
    } catch (const QPDFSystemError& failure) {
        lastError = failure.what();
        return PdfError::System;
    } catch (const std::bad_alloc&) {
        lastError = "out of memory";
        return PdfError::System;
    } catch (const std::exception& failure) {
        lastError = failure.what();
        return PdfError::Internal;
    } catch (...) {
        lastError = "unknown failure in the PDF library";
        return PdfError::Internal;
    }
}

constexpr const char* NoDocumentText = "the PDF document has not been created or read";

} // namespace

PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;

int PdfDocument::init()
{
    lastError_.clear();
    pdf_.reset();
    return guarded(lastError_, [&] {
        auto pdf = QPDF::create();
        pdf->setSuppressWarnings(true);
        pdf->emptyPDF();
        pdf_ = std::move(pdf);
        return 0;
    });
}

int PdfDocument::readDocument(const std::filesystem::path& file)
{
    lastError_.clear();
    pdf_.reset();
    return guarded(lastError_, [&] {
        auto pdf = QPDF::create();
        pdf->setSuppressWarnings(true);
        pdf->processFile(file.c_str());
        // The page tree is read now, so that a damaged one fails the read and not a later merge.
        pdf->getAllPages();
        pdf_ = std::move(pdf);
        return 0;
    });
}

int PdfDocument::merge(const PdfDocument& other, int at, int fromPage, int toPage)
{
    lastError_.clear();
    if (!pdf_ || !other.pdf_)
        return fail(PdfError::NoDocument, NoDocumentText);
    return guarded(lastError_, [&] { return insertPages(other, at, fromPage, toPage); });
}

int PdfDocument::insertPages(const PdfDocument& other, int at, int fromPage, int toPage)
{
    // A copy: when `other` is this document, the list changes while pages go in.
    const std::vector<QPDFObjectHandle> source = other.pdf_->getAllPages();
    const int sourceCount = static_cast<int>(source.size());
    const int lastPage = toPage == -1 ? sourceCount : toPage;
    if (fromPage < 1 || lastPage < fromPage || lastPage > sourceCount) {
        return fail(PdfError::Pages, "pages " + std::to_string(fromPage) + " to " +
                                         std::to_string(lastPage) + " are not in a document of " +
                                         std::to_string(sourceCount) + " pages");
    }
    const int count = pageCount();
    const int position = at == -1 ? count : at;
    if (position < 0 || position > count) {
        return fail(PdfError::Pages, "position " + std::to_string(at) +
                                         " is not in a document of " + std::to_string(count) +
                                         " pages");
    }

    QPDFPageDocumentHelper pages(*pdf_);
    int inserted = 0;
    try {
        for (int page = fromPage; page <= lastPage; ++page) {
            const QPDFObjectHandle& incoming = source[static_cast<std::size_t>(page - 1)];
            if (position + inserted == pageCount()) {
                pages.addPage(incoming, false);
            } else {
                const QPDFObjectHandle before =
                    pdf_->getAllPages()[static_cast<std::size_t>(position + inserted)];
                pages.addPageAt(incoming, true, before);
            }
            ++inserted;
        }
    } catch (...) {
        // Takes out the pages that went in, so a failed merge leaves the document as it was.
        try {
            for (; inserted > 0; --inserted)
                pages.removePage(pdf_->getAllPages()[static_cast<std::size_t>(position)]);
        } catch (...) {
        }
        throw;
    }
    return 0;
}

int PdfDocument::write(const std::filesystem::path& file)
{
    lastError_.clear();
    if (!pdf_)
        return fail(PdfError::NoDocument, NoDocumentText);
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.create())
        return fail(PdfError::System, file.string() + ": " + error.message());
    std::FILE* stream = replacement.stream();
    if (stream == nullptr)
        return fail(PdfError::System, file.string() + ": " + std::strerror(errno));
    const int code = guarded(lastError_, [&] {
        const std::string description = file.string();
        QPDFWriter writer(*pdf_);
        writer.setOutputFile(description.c_str(), stream, false);
        writer.write();
        return 0;
    });
    if (code != 0)
        return code;
    if (const std::error_code error = replacement.commit())
        return fail(PdfError::System, file.string() + ": " + error.message());
    return 0;
}

int PdfDocument::setInfo(std::string_view title, std::string_view author, std::string_view subject)
{
    lastError_.clear();
    if (!pdf_)
        return fail(PdfError::NoDocument, NoDocumentText);
    return guarded(lastError_, [&] {
        QPDFObjectHandle trailer = pdf_->getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = pdf_->makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(std::string(title)));
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(std::string(author)));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(std::string(subject)));
        return 0;
    });
}

int PdfDocument::pageCount() const
{
    if (!pdf_)
        return 0;
    try {
        return static_cast<int>(pdf_->getAllPages().size());
    } catch (...) {
        return 0;
    }
}

void PdfDocument::release()
{
    pdf_.reset();
}

int PdfDocument::fail(int code, std::string message)
{
    lastError_ = std::move(message);
    return code;
}

int mergePdfFiles(const std::vector<std::filesystem::path>& inputs,
                  const std::filesystem::path& output, std::string* errorText)
{
    PdfDocument result;
    const auto failed = [&](int code, const PdfDocument& document) {
        if (errorText != nullptr)
            *errorText = document.lastError();
        return code;
    };
    if (inputs.empty()) {
        if (errorText != nullptr)
            *errorText = "no PDF files to merge";
        return PdfError::NoDocument;
    }
    if (const int code = result.readDocument(inputs.front()); code != 0)
        return failed(code, result);
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        PdfDocument next;
        if (const int code = next.readDocument(inputs[i]); code != 0)
            return failed(code, next);
        if (const int code = result.merge(next); code != 0)
            return failed(code, result);
    }
    if (const int code = result.write(output); code != 0)
        return failed(code, result);
    return 0;
}

} // namespace corlane::kits
