#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class Files;

/// Values that outlast a run, by key. They live in memory and may be read and written on any thread; the engine
/// saves them once a frame if any has changed. A key that was never written reads as false, 0 or "".
class Settings {
public:
    /// Loads the stored values. A damaged file, or one far too large to be the game's, is set aside under a free name.
    explicit Settings(const Files& files);

    bool getBool(std::string_view key) const { return get<bool>(key); }
    int getInt(std::string_view key) const { return get<int>(key); }
    std::string getString(std::string_view key) const { return get<std::string>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    /// Frame thread only.
    void save();

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T get(std::string_view key) const {
        const std::scoped_lock lock(mutex);
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, Value value);
    bool parse(const std::string& json);
    void setAside();

    std::filesystem::path path;
    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// Not when saving would replace a damaged file that couldn't be set aside.
    bool keeps = true;
};

} // namespace engine
