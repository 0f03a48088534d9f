#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

namespace larder {

/// Java may call a native method at any moment, but the methods need the engine. The gate keeps those that come too
/// early until it opens, and drops those that come after it has closed.
class NativeGate {
public:
    using Method = void (*)();

    /// Any thread.
    void pass(Method method);

    /// Once the engine exists. Carries out the methods that have waited, each once.
    void open();
    /// Before the engine goes. Waits for the methods that are under way, so never call it from inside one.
    void close();

private:
    enum class State { NotYetOpen, Open, Closed };

    std::mutex mutex;
    State state = State::NotYetOpen;
    std::vector<Method> waiting;
    int underWay = 0;
    std::condition_variable oneFinished;
};

} // namespace larder
