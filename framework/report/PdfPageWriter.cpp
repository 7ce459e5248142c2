#include "framework/report/PdfPageWriter.h"

#include "framework/report/PdfStreamCompression.h"

#include <QSaveFile>
#include <QString>

namespace corlane::report {
namespace {

constexpr qint64 CopyChunk = 1 << 16;

PdfWriteResult failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Cannot write " + file.string() + ": " + reason};
}

// Copies the whole of `from` to `to`; the reason it failed, or "".
std::string copyAll(QIODevice& from, QSaveFile& to) {
    if (!from.seek(0)) {
        return from.errorString().toStdString();
    }
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(CopyChunk);
        if (chunk.isEmpty()) {
            return from.errorString().toStdString();
        }
        if (to.write(chunk) != chunk.size()) {
            return to.errorString().toStdString();
        }
    }
    return {};
}

} // namespace

PdfPageWriter::PdfPageWriter(const PdfDocumentInfo& info) : info_(info) {
    if (!document_.open()) {
        failure_ = document_.errorString().toStdString();
        return;
    }
    writer_ = std::make_unique<QPdfWriter>(&document_);
    writer_->setResolution(PdfDotsPerInch);
    writer_->setTitle(QString::fromStdString(info.title));
    writer_->setCreator(QString::fromStdString(info.creator));
    target_ = std::make_unique<PagedDeviceTarget>(*writer_);
}

PdfPageWriter::~PdfPageWriter() = default;

void PdfPageWriter::addPage(const Page& page) {
    if (!failure_.empty()) {
        return;
    }
    // Beginning a page writes the one before it.
    const FastPdfStreams fast;
    QPainter* painter = target_->beginPage(page);
    if (painter == nullptr) {
        failure_ = target_->errorText();
        return;
    }
    painter_.paint(*painter, page);
    ++pages_;
}

PdfWriteResult PdfPageWriter::save(const std::filesystem::path& file) {
    if (!failure_.empty()) {
        return failure(file, failure_);
    }
    if (pages_ == 0) {
        return failure(file, "the report has no pages");
    }
    failure_ = "the document was saved before";
    const FastPdfStreams fast;
    if (!target_->finish()) {
        return failure(file, target_->errorText());
    }
    if (!appendDocumentInfo(document_, info_)) {
        return failure(file, "the document information could not be added");
    }
    QSaveFile saved(QString::fromStdString(file.string()));
    if (!saved.open(QIODevice::WriteOnly)) {
        return failure(file, saved.errorString().toStdString());
    }
    if (const std::string reason = copyAll(document_, saved); !reason.empty()) {
        saved.cancelWriting();
        return failure(file, reason);
    }
    if (!saved.commit()) {
        return failure(file, saved.errorString().toStdString());
    }
    return {};
}

} // namespace corlane::report
