#pragma once

#include <sys/resource.h>

#include <csignal>

namespace larder {

/// While it lives, no file of this program's may grow past `room` bytes, as on a disk with only that much room left:
/// a write that would go past it stops there and fails with "File too large". It needs no root.
class DiskRoom {
public:
    explicit DiskRoom(rlim_t room) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limited = before;
        limited.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskRoom() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    rlimit before{};
    void (*handler)(int);
};

/// The game writes some 6 KB of settings; the smallest photo of a candy takes several times that.
constexpr rlim_t kRoomForTheSettingsAlone = 16 << 10;

} // namespace larder
