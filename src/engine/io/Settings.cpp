#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <utility>

namespace engine {

Settings::Settings(const Files& files) : path(files.writable("settings.json")) {
    const std::optional<std::string> json = readFile(path);
    if (!json || parse(*json))
        return;
    values.clear();
    const std::filesystem::path aside = path.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    logLine("The settings were damaged; starting afresh and keeping them as %s", aside.c_str());
}

bool Settings::parse(const std::string& json) {
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError() ||
        !document.IsObject())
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
    changed = changed || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::save() {
    std::unique_lock lock(mutex);
    if (!std::exchange(changed, false))
        return;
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
    writeFile(path, {json.GetString(), json.GetSize()});
}

} // namespace engine
