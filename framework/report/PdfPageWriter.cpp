/*
 * Turns pages into PDF objects in a temporary file and puts the finished document in its place on
 * save. addPage() composes a page, reserves its object numbers and hands the content to one of two
 * compressing threads; the page then waits in a queue until writeWaitingPage() writes it out.
 * save() empties that queue, lets endDocument() add what is known only at the end, and copies the
 * result to the destination. The first failure is kept in `failure_`, which addPage() and save()
 * check before touching the document.
 */
#include "framework/report/PdfPageWriter.h"

#include "framework/report/PaperLayout.h"
#include "framework/report/PdfFontSet.h"
#include "framework/report/PdfImageSet.h"
#include "framework/report/PdfObjectWriter.h"
#include "framework/report/PdfPageContent.h"
#include "framework/report/PdfTextEncoding.h"

#include <QDateTime>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace corlane::report {
namespace {

// 65536 bytes a read, so the memory a copy needs does not grow with the document.
constexpr qint64 CopyChunk = 1 << 16;

PdfWriteResult failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Cannot write " + file.string() + ": " + reason};
}

// Copies the whole of `from` to `to`; the reason it failed, or "".
std::string copyAll(QIODevice& from, QSaveFile& to) {
    // Writing left the document positioned at its end, so the copy has to go back to the start
    // first.
    if (!from.seek(0)) {
        return from.errorString().toStdString();
    }
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(CopyChunk);
        // Nothing read before the end means a read error; without this return the loop would go
        // round for ever.
        if (chunk.isEmpty()) {
            return from.errorString().toStdString();
        }
        if (to.write(chunk) != chunk.size()) {
            return to.errorString().toStdString();
        }
    }
    return {};
}

// The quotes in the date pattern keep D: and Z as literal letters; Z marks the time as UTC, which
// is why the clock is read in UTC.
std::string informationDictionary(const PdfDocumentInfo& info) {
    const std::string created =
        QDateTime::currentDateTimeUtc().toString("'D:'yyyyMMddHHmmss'Z'").toStdString();
    return "<< /Title " + pdfTextString(info.title) + " /Author " + pdfTextString(info.author) + " /Subject " +
           pdfTextString(info.subject) + " /Keywords " + pdfTextString(info.keywords) + " /Creator " +
           pdfTextString(info.creator) + " /CreationDate (" + created + ") >>";
}

} // namespace

// When the temporary file cannot be opened, the pointers below stay null; addPage() and save()
// return on `failure_` before they would use them.
PdfPageWriter::PdfPageWriter(const PdfDocumentInfo& info) : info_(info) {
    if (!document_.open()) {
        failure_ = document_.errorString().toStdString();
        return;
    }
    objects_ = std::make_unique<PdfObjectWriter>(document_);
    fonts_ = std::make_unique<PdfFontSet>(*objects_);
    images_ = std::make_unique<PdfImageSet>(*objects_);
    content_ = std::make_unique<PdfPageContent>(*fonts_, *images_);
    // Reserved before any page, because each page's dictionary names the page tree as its parent,
    // while the tree itself can be written only once the pages are known.
    pageTree_ = objects_->reserve();
}

// Defined here because the header only declares the types the unique_ptr members own, and deleting
// them needs the full definitions.
PdfPageWriter::~PdfPageWriter() = default;

void PdfPageWriter::addPage(const Page& page) {
    if (!failure_.empty()) {
        return;
    }
    // The paper is worked out again only when the format differs from the previous page's.
    if (!paperKnown_ || !(page.format == paperFormat_)) {
        paper_ = paperLayout(page.format).fullRectPoints();
        paperFormat_ = page.format;
        paperKnown_ = true;
    }
    const QRect paper = paper_;
    if (paper.width() <= 0 || paper.height() <= 0) {
        failure_ = "The page size could not be set.";
        return;
    }
    const std::string_view content = content_->compose(page, paper.height());
    // Both numbers are reserved now so that the dictionary can point to the content before either
    // object is written.
    const int contents = objects_->reserve();
    const int object = objects_->reserve();
    std::string dictionary = "<< /Type /Page /Parent " + std::to_string(pageTree_) + " 0 R /MediaBox [0 0 " +
                             std::to_string(paper.width()) + " " + std::to_string(paper.height()) +
                             "] /Resources " + content_->resources() + " /Contents " + std::to_string(contents) +
                             " 0 R >>";
    // The pages are compressed in turn by the writer's threads while the next pages are
    // composed, and written in their order: the page this one's thread compressed before is
    // the oldest waiting, written first.
    StreamDeflaterThread& deflater = deflaters_[static_cast<std::size_t>(pagesHandedOver_) % deflaters_.size()];
    // With two threads, pages 0 and 1 start at once. Page 2 falls to thread 0 again, which still
    // holds page 0, the front of the queue, so page 0 is written before the thread is reused. No
    // more than two pages wait at a time.
    if (deflater.started()) {
        writeWaitingPage();
    }
    if (!failure_.empty()) {
        return;
    }
    deflater.start(content);
    waiting_.push_back({contents, object, std::move(dictionary), &deflater});
    ++pagesHandedOver_;
}

// The oldest page waiting, written once its content is compressed: its content stream, then
// the page.
void PdfPageWriter::writeWaitingPage() {
    if (waiting_.empty()) {
        return;
    }
    const WaitingPage page = std::move(waiting_.front());
    waiting_.pop_front();
    const std::optional<std::string_view> compressed = page.deflater->take();
    objects_->writeCompressedStream(page.contents, "", compressed);
    objects_->writeObject(page.object, page.dictionary);
    // One check covers both writes; a page that failed is not listed, so the page tree names only
    // pages that were written.
    if (objects_->failed()) {
        failure_ = objects_->errorText();
        return;
    }
    pageObjects_.push_back(page.object);
    ++pages_;
}

// The fonts, the page tree, the catalogue, the document information and the trailer.
bool PdfPageWriter::endDocument() {
    fonts_->writeAll();
    std::string kids;
    for (const int page : pageObjects_) {
        kids += std::to_string(page) + " 0 R ";
    }
    // Pages stored as objects 4 and 7 give "/Kids [ 4 0 R 7 0 R ] /Count 2", in the order they
    // were written.
    objects_->writeObject(pageTree_, "<< /Type /Pages /Kids [ " + kids + "] /Count " +
                                         std::to_string(pageObjects_.size()) + " >>");
    const int catalog = objects_->reserve();
    objects_->writeObject(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree_) + " 0 R >>");
    const int information = objects_->reserve();
    objects_->writeObject(information, informationDictionary(info_));
    if (!objects_->finish(catalog, information)) {
        failure_ = objects_->errorText();
        return false;
    }
    return true;
}

PdfWriteResult PdfPageWriter::save(const std::filesystem::path& file) {
    while (failure_.empty() && !waiting_.empty()) {
        writeWaitingPage();
    }
    if (!failure_.empty()) {
        return failure(file, failure_);
    }
    // Asked only after the queue is emptied, since `pages_` does not count pages still being
    // compressed.
    if (pages_ == 0) {
        return failure(file, "the report has no pages");
    }
    if (!endDocument()) {
        return failure(file, failure_);
    }
    // Set before the destination is touched, so a second save() is refused even when this one
    // fails further down, and later pages are ignored.
    failure_ = "the document was saved before";
    QSaveFile saved(QString::fromStdString(file.string()));
    // A new report is the owner's and the office group's, whatever the umask; one replaced keeps
    // the permissions it had.
    const bool isNew = !QFileInfo::exists(saved.fileName());
    if (!saved.open(QIODevice::WriteOnly)) {
        return failure(file, saved.errorString().toStdString());
    }
    if (isNew && !saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::WriteGroup)) {
        saved.cancelWriting();
        return failure(file, saved.errorString().toStdString());
    }
    if (const std::string reason = copyAll(document_, saved); !reason.empty()) {
        saved.cancelWriting();
        return failure(file, reason);
    }
    // The destination changes only here; until the commit a file already there keeps its old
    // content.
    if (!saved.commit()) {
        return failure(file, saved.errorString().toStdString());
    }
    return {};
}

} // namespace corlane::report
