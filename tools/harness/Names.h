#pragma once

#include <span>
#include <string_view>

/// The game's scenes and integer globals by their names, for scripts.
namespace larder {

struct SceneName {
    std::string_view name;
    void (*open)();
};

std::span<const SceneName> sceneNames();

/// False if there is no such global, or it can't hold this value.
bool setGlobal(std::string_view name, int value);

} // namespace larder
