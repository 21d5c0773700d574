/*
 * Runs each job on one worker thread and blocks the caller until the worker clears job_, so jobs
 * run strictly one at a time. Run and Serve share job_, thrown_ and stopping_ under mutex_ and
 * wake each other through changed_. An exception from the job is carried back to the caller
 * through thrown_.
 */
#include "reports/ReportPaintThread.h"

#include <QThread>
#include <utility>

TReportPaintThread::TReportPaintThread() : thread_(QThread::create([this] { Serve(); }))
{
    thread_->start();
}

TReportPaintThread::~TReportPaintThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Qt frees the thread's fonts when it finishes.
    thread_->wait();
}

void TReportPaintThread::Run(const std::function<void()> &job)
{
    // Without a thread (none could be started) the picture is still painted, on this one.
    if (!thread_->isRunning()) {
        job();
        return;
    }
    std::unique_lock lock(mutex_);
    // Only a pointer is kept: the job outlives it because Run waits until the worker has cleared
    // job_.
    job_ = &job;
    thrown_ = nullptr;
    changed_.notify_all();
    changed_.wait(lock, [this] { return job_ == nullptr; });
    if (thrown_)
        std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void TReportPaintThread::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || job_ != nullptr; });
        // With no job, the wait ended only because stopping_ was set.
        if (job_ == nullptr)
            return;
        const std::function<void()> &job = *job_;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            job();
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        thrown_ = thrown;
        job_ = nullptr;
        changed_.notify_all();
    }
}
