#include "framework/report/PdfPageStream.h"

#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace corlane::report {

namespace {

// Runs one step of the painting; answers what stopped it, empty when nothing did. Whatever it
// throws is caught here, so that a failed painting is never saved as a written document.
template <class Step>
std::string failureOf(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
    return {};
}

} // namespace

PdfPageStream::PdfPageStream(const PdfDocumentInfo& info) : painter_([this, info] { paintPages(info); }) {}

PdfPageStream::~PdfPageStream() { stopPainting(std::nullopt); }

void PdfPageStream::addPage(Page&& page) {
    std::unique_lock lock(mutex_);
    pageTaken_.wait(lock, [this] { return waiting_.size() < MostPagesWaiting; });
    waiting_.push_back(std::move(page));
    ++pages_;
    std::vector<Page> letGo;
    if (painted_.size() > MostPagesSpent) {
        const auto kept = painted_.end() - static_cast<std::ptrdiff_t>(MostPagesSpent);
        letGo.assign(std::make_move_iterator(painted_.begin()), std::make_move_iterator(kept));
        painted_.erase(painted_.begin(), kept);
    }
    lock.unlock();
    pageCame_.notify_one();
    // `letGo` goes here, out of the lock.
}

std::vector<Page> PdfPageStream::takeSpentPages() {
    const std::lock_guard lock(mutex_);
    std::vector<Page> spent = std::move(painted_);
    painted_.clear();
    return spent;
}

std::size_t PdfPageStream::pagesWaiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_.size();
}

PdfWriteResult PdfPageStream::save(const std::filesystem::path& file) {
    if (!painter_.waitable()) {
        return {"Cannot write " + file.string() + ": the document was saved before"};
    }
    stopPainting(file);
    return result_;
}

void PdfPageStream::stopPainting(std::optional<std::filesystem::path> file) {
    if (!painter_.waitable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        file_ = std::move(file);
    }
    pageCame_.notify_one();
    painter_.wait();
    (void)takeSpentPages();
}

// On the painter thread: the writer and every Qt object of the document live and die here.
void PdfPageStream::paintPages(PdfDocumentInfo info) {
    std::optional<PdfPageWriter> writer;
    std::string failure = failureOf([&] { writer.emplace(info); });
    for (;;) {
        std::unique_lock lock(mutex_);
        pageCame_.wait(lock, [this] { return !waiting_.empty() || ending_; });
        if (waiting_.empty()) {
            break;
        }
        Page page = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        pageTaken_.notify_one();
        if (failure.empty()) {
            failure = failureOf([&] { writer->addPage(page); });
        }
        lock.lock();
        painted_.push_back(std::move(page));
    }
    // Once ending, nothing else touches the stream until the painting is waited for.
    if (!file_) {
        return;
    }
    if (!failure.empty()) {
        result_ = {"Cannot write " + file_->string() + ": " + failure};
        return;
    }
    failure = failureOf([&] { result_ = writer->save(*file_); });
    if (!failure.empty()) {
        result_ = {"Cannot write " + file_->string() + ": " + failure};
    }
}

} // namespace corlane::report
