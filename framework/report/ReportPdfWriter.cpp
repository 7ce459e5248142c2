#include "framework/report/ReportPdfWriter.h"

#include "framework/report/PageTarget.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

namespace corlane::report {
namespace {

PdfWriteResult failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Cannot write " + file.string() + ": " + reason};
}

// Paints the pages into a PDF held in memory.
PdfWriteResult renderPdf(const PageModel& model, const PdfDocumentInfo& info, QByteArray& bytes,
                         const std::filesystem::path& file) {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return failure(file, buffer.errorString().toStdString());
    }
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(QString::fromStdString(info.title));
    writer.setCreator(QString::fromStdString(info.creator));
    PagedDeviceTarget target(writer);
    if (!renderPages(model, target)) {
        return failure(file, target.errorText());
    }
    return {};
}

// Writes the bytes through a temporary file that is renamed over `file` once complete.
PdfWriteResult saveWhole(const QByteArray& bytes, const std::filesystem::path& file) {
    QSaveFile saved(QString::fromStdString(file.string()));
    if (!saved.open(QIODevice::WriteOnly)) {
        return failure(file, saved.errorString().toStdString());
    }
    if (saved.write(bytes) != bytes.size()) {
        const std::string reason = saved.errorString().toStdString();
        saved.cancelWriting();
        return failure(file, reason);
    }
    if (!saved.commit()) {
        return failure(file, saved.errorString().toStdString());
    }
    return {};
}

} // namespace

PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file, const PdfDocumentInfo& info) {
    if (model.empty()) {
        return failure(file, "the report has no pages");
    }
    QByteArray bytes;
    if (PdfWriteResult rendered = renderPdf(model, info, bytes, file); !rendered) {
        return rendered;
    }
    if (!appendDocumentInfo(bytes, info)) {
        return failure(file, "the document information could not be added");
    }
    return saveWhole(bytes, file);
}

} // namespace corlane::report
