/*
 * Starts each job on a thread of its own and collects the finished ones when asked, without
 * waiting for those still running.
 */
#include "engine/io/Worker.h"

namespace engine {

void Worker::run(std::function<void()> job) {
    jobs.push_back({std::async(std::launch::async, std::move(job)), [] {}});
}

void Worker::deliver() {
    // Set aside first: a handler may start the next job.
    std::list<Running> done;
    for (auto job = jobs.begin(); job != jobs.end();) {
        // Steps on before the splice, which would otherwise carry the loop's iterator into `done`.
        const auto current = job++;
        if (current->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            done.splice(done.end(), jobs, current);
    }
    for (const Running& job : done)
        job.handOver();
}

void Worker::finishJobs() const {
    for (const Running& job : jobs)
        job.work.wait();
}

} // namespace engine
