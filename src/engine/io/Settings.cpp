#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <rapidjson/prettywriter.h>

#include <utility>

namespace engine {

namespace {

/// Some 160 values take 6 KB: no settings file that the game wrote is anywhere near this.
constexpr std::uintmax_t kLargestSettings = std::uintmax_t{1} << 20;
/// Earlier damaged files are kept too; past so many, nothing more is set aside.
constexpr int kMostSetAside = 100;

} // namespace

Settings::Settings(const Files& files) : path(files.writable("settings.json")) {
    std::error_code why;
    const std::optional<std::string> json = readFile(path, kLargestSettings, why);
    // Only when nothing has the name is there nothing to keep. One that can't be read would be lost to the next save.
    if (json ? parse(*json) : why == std::errc::no_such_file_or_directory || why == std::errc::not_a_directory)
        return;
    if (!json)
        logLine("Could not read %s: %s", path.c_str(), why.message().c_str());
    values.clear();
    setAside();
}

void Settings::setAside() {
    for (int copy = 1; copy <= kMostSetAside; ++copy) {
        const std::filesystem::path aside = path.string() + (copy == 1 ? ".damaged" : numbered(".damaged-%d", copy));
        // Whatever has the name already, a folder or a link included, is somebody's and stays.
        if (!moveToFreeName(path, aside)) {
            logLine("The settings were damaged; starting afresh and keeping them as %s", aside.c_str());
            return;
        }
    }
    keeps = false;
    logLine("The settings in %s were damaged and could not be set aside; starting afresh without keeping anything",
            path.c_str());
}

bool Settings::parse(const std::string& json) {
    rapidjson::Document document;
    if (!parseJson(document, json) || !document.IsObject())
        return false;
    for (const auto& [key, value] : document.GetObject()) {
        Value& stored = values[key.GetString()];
        if (value.IsBool())
            stored = value.GetBool();
        else if (value.IsInt())
            stored = value.GetInt();
        else if (value.IsString())
            stored = std::string(value.GetString(), value.GetStringLength());
        else
            return false;
    }
    return true;
}

void Settings::set(const std::string& key, Value value) {
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = values.try_emplace(key, value);
    if (isNew || entry->second != value)
        ++changes;
    entry->second = std::move(value);
}

void Settings::save() {
    write(false);
}

void Settings::saveUnsaved() {
    write(true);
}

void Settings::write(bool unsavedToo) {
    std::unique_lock lock(mutex);
    if (!keeps || changes == (unsavedToo ? saved : tried))
        return;
    tried = changes;
    const std::uint64_t writing = changes;
    rapidjson::StringBuffer json;
    rapidjson::PrettyWriter writer(json);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str());
        if (const auto* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (const auto* number = std::get_if<int>(&value))
            writer.Int(*number);
        else if (const auto* text = std::get_if<std::string>(&value))
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
    }
    writer.EndObject();
    lock.unlock();
    if (writeFile(path, {json.GetString(), json.GetSize()})) {
        lock.lock();
        saved = writing;
    }
}

} // namespace engine
