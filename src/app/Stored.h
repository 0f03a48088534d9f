#pragma once

#include "app/Larder.h"

/// The names under which the game keeps things: settings keys, and files in the writable folder.
namespace larder {

constexpr const char* kFirstRunDoneKey = "isFirstTime";
constexpr const char* kSoundKey = "isSound";
constexpr const char* kPosterSlotKey = "getPosterTurnIndex";
constexpr const char* kVideoWatchedKey = "V4VC_VideoAdd";

/// True once the video for this lock has been watched in this run.
inline std::string unlockKey(int lock) {
    return numbered("V4VC_PlayVideo%d", lock);
}

constexpr const char* kPhotoFile = "RenderedImage.jpg";

} // namespace larder
