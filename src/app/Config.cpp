#include "app/Config.h"

#include "engine/io/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <map>

namespace larder {
namespace {

using Texts = std::map<std::string, std::string*>;

void readTexts(const rapidjson::Value& object, const Texts& texts, const std::string& where) {
    if (!object.IsObject())
        throw ConfigError(where + " is not a JSON object");
    for (const auto& [name, value] : object.GetObject()) {
        const auto text = texts.find(name.GetString());
        if (text == texts.end())
            continue;
        if (!value.IsString())
            throw ConfigError(where + ": \"" + text->first + "\" is not a string");
        *text->second = value.GetString();
    }
}

} // namespace

Config Config::load(const std::filesystem::path& path) {
    const std::string where = "config file " + path.string();
    const std::optional<std::string> json = engine::readFile(path);
    if (!json)
        throw ConfigError("can't read the " + where);
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(json->data(), json->size()).HasParseError())
        throw ConfigError(where + " is not JSON: " + rapidjson::GetParseError_En(document.GetParseError()));

    Config config;
    readTexts(document, {{"service", &config.service}, {"caFile", &config.caFile}, {"adKey", &config.adKey}}, where);
    if (const auto member = document.FindMember("links"); member != document.MemberEnd()) {
        Links& links = config.links;
        readTexts(member->value,
                  {{"storePage", &links.storePage},
                   {"developerPage", &links.developerPage},
                   {"houseBanner1", &links.houseBanners[0]},
                   {"houseBanner2", &links.houseBanners[1]},
                   {"houseBanner3", &links.houseBanners[2]},
                   {"facebook", &links.facebook},
                   {"twitter", &links.twitter},
                   {"youtube", &links.youtube},
                   {"privacy", &links.privacy}},
                  where + ": \"links\"");
    }

    if (!config.service.empty() && !config.service.starts_with("https://") && !config.service.starts_with("http://"))
        throw ConfigError(where + ": \"service\" is not an https or http address");
    while (config.service.ends_with('/'))
        config.service.pop_back();
    if (!config.caFile.empty()) {
        config.caFile = path.parent_path() / config.caFile;
        if (!engine::readFile(config.caFile))
            throw ConfigError(where + ": can't read \"caFile\" " + config.caFile);
    }
    return config;
}

} // namespace larder
