#pragma once

#include <cstdint>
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
    /// Loads the stored values. A file that is damaged, can't be read or is far too large to be the game's is set aside
    /// under a free name.
    explicit Settings(const Files& files);

    bool getBool(std::string_view key) const { return get<bool>(key); }
    int getInt(std::string_view key) const { return get<int>(key); }
    std::string getString(std::string_view key) const { return get<std::string>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    /// Once a frame: writes the values if any has changed since the last try. A failed write is not tried again each
    /// frame, only at the next change or the next saveUnsaved. Frame thread only.
    void save();
    /// When the game leaves the screen or quits: writes the values unless the file holds them already, so that what a
    /// failed write couldn't keep is kept once it can be. Frame thread only.
    void saveUnsaved();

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
    void write(bool unsavedToo);
    bool parse(const std::string& json);
    void setAside();

    std::filesystem::path path;
    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    /// Counts the changes made, and where the last write to be tried and the last to succeed had come to.
    std::uint64_t changes = 0;
    std::uint64_t tried = 0;
    std::uint64_t saved = 0;
    /// Not when saving would replace a damaged file that couldn't be set aside.
    bool keeps = true;
};

} // namespace engine
