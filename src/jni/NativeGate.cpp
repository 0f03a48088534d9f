#include "jni/NativeGate.h"

#include "app/NativeMethods.h"

namespace larder {

void NativeGate::pass(Method method) {
    std::unique_lock lock(mutex);
    if (state == State::NotYetOpen) {
        std::erase(waiting, method);
        waiting.push_back(method);
    }
    if (state != State::Open)
        return;
    // Not under the lock: a method may call Java, which may call another, on this thread or on one that it waits for.
    ++underWay;
    lock.unlock();
    method();
    lock.lock();
    --underWay;
    oneFinished.notify_all();
}

void NativeGate::open() {
    std::unique_lock lock(mutex);
    // The lock keeps newer news from being overwritten by older. The one method that calls Java must do without it.
    const bool keyWanted = std::erase(waiting, &native::initGameViaNative) > 0;
    for (const Method method : waiting)
        method();
    state = State::Open;
    lock.unlock();
    if (keyWanted)
        pass(native::initGameViaNative);
}

void NativeGate::close() {
    std::unique_lock lock(mutex);
    state = State::Closed;
    oneFinished.wait(lock, [this] { return underWay == 0; });
}

} // namespace larder
