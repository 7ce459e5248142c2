#include "framework/report/PaintingThread.h"

#include "framework/report/AsciiGlyphs.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace corlane::report {

struct PaintingThread::Job {
    std::function<void()> work;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

namespace {

using Job = PaintingThread::Job;

// One kept thread: free while it has no job.
struct KeptThread {
    std::thread thread;
    std::shared_ptr<Job> job;
    bool ending = false;
};

// The kept threads. Made once and never destroyed: a thread still painting when the program
// ends may touch it to the last.
class KeptThreads {
public:
    static KeptThreads& instance() {
        static KeptThreads* const threads = new KeptThreads;
        return *threads;
    }

    void start(std::shared_ptr<Job> job) {
        const std::lock_guard lock(mutex_);
        for (const std::unique_ptr<KeptThread>& kept : threads_) {
            if (!kept->job && !kept->ending) {
                kept->job = std::move(job);
                jobCame_.notify_all();
                return;
            }
        }
        if (threads_.empty()) {
            // Ends them while the application's fonts are still there; a later application
            // object, after this one, gets threads of its own.
            qAddPostRoutine(&KeptThreads::endAll);
        }
        auto kept = std::make_unique<KeptThread>();
        kept->job = std::move(job);
        KeptThread& made = *kept;
        threads_.push_back(std::move(kept));
        made.thread = std::thread(&KeptThreads::serve, this, std::ref(made));
    }

private:
    static void endAll() { instance().end(); }

    // Free threads are joined; a thread still painting ends after its painting, on its own.
    void end() {
        std::vector<std::unique_ptr<KeptThread>> ending;
        {
            const std::lock_guard lock(mutex_);
            for (const std::unique_ptr<KeptThread>& kept : threads_) {
                kept->ending = true;
            }
            ending.swap(threads_);
        }
        jobCame_.notify_all();
        for (std::unique_ptr<KeptThread>& kept : ending) {
            if (busy(*kept)) {
                kept->thread.detach();
                kept.release(); // the thread's own to the end
            } else {
                kept->thread.join();
            }
        }
    }

    bool busy(const KeptThread& kept) {
        const std::lock_guard lock(mutex_);
        return kept.job != nullptr;
    }

    void serve(KeptThread& kept) {
        // What the thread binds of the fonts stays bound for its next painting, and is let go
        // here, as the thread ends.
        const AsciiGlyphs::KeptThreadFonts fonts;
        std::unique_lock lock(mutex_);
        for (;;) {
            jobCame_.wait(lock, [&kept] { return kept.job != nullptr || kept.ending; });
            if (!kept.job) {
                return;
            }
            const std::shared_ptr<Job> job = kept.job;
            lock.unlock();
            run(*job);
            // Free before the waiter hears of the end: the painting it starts next comes here.
            lock.lock();
            kept.job.reset();
            lock.unlock();
            finish(*job);
            lock.lock();
            if (kept.ending) {
                return;
            }
        }
    }

    static void run(Job& job) {
        try {
            job.work();
        } catch (...) {
            // The work answers its own failures; nothing may end the kept thread.
        }
        job.work = nullptr; // what it holds goes before the waiter goes on
    }

    static void finish(Job& job) {
        const std::lock_guard lock(job.mutex);
        job.done = true;
        job.ended.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable jobCame_;
    std::vector<std::unique_ptr<KeptThread>> threads_;
};

} // namespace

PaintingThread::PaintingThread(std::function<void()> work) : job_(std::make_shared<Job>()) {
    job_->work = std::move(work);
    KeptThreads::instance().start(job_);
}

PaintingThread::~PaintingThread() {
    if (waitable()) {
        wait();
    }
}

void PaintingThread::wait() {
    std::unique_lock lock(job_->mutex);
    job_->ended.wait(lock, [this] { return job_->done; });
    lock.unlock();
    job_.reset();
}

} // namespace corlane::report
