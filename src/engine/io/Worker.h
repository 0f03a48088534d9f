#pragma once

#include <functional>
#include <future>
#include <list>

namespace engine {

/// Does jobs that are too slow for a frame on other threads, and hands each result back on the frame thread.
/// Destroying it finishes the jobs, so that what they save is on disk, and drops their results.
class Worker {
public:
    /// `job` must own whatever it works on, and leave the engine's services alone.
    template <class Job, class Handler>
    void run(Job job, Handler handler) {
        const auto result = std::make_shared<std::invoke_result_t<Job>>();
        jobs.push_back({std::async(std::launch::async, [job = std::move(job), result] { *result = job(); }),
                        [handler = std::move(handler), result] { handler(std::move(*result)); }});
    }
    /// For a job whose result nobody needs.
    void run(std::function<void()> job);

    /// Calls the handlers of the jobs that are done.
    void deliver();
    /// Blocks until every job is done. The handlers still wait for deliver().
    void finishJobs() const;
    bool isIdle() const { return jobs.empty(); }

private:
    struct Running {
        std::future<void> work;
        std::function<void()> handOver;
    };

    std::list<Running> jobs;
};

} // namespace engine
