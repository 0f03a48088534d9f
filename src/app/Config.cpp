/*
 * Reads the publisher's JSON file into a Config, or throws a ConfigError that names the file and
 * the trouble. The size is checked first, then the syntax, then the type of each known text, and
 * last the service address and the certificate file. readTexts fills both the top level and the
 * links, through tables that pair a JSON name with the string it goes to.
 */
#include "app/Config.h"

#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"

#include <rapidjson/error/en.h>

#include <map>

namespace larder {
namespace {

using Texts = std::map<std::string, std::string*>;

/// A dozen addresses take a kilobyte.
constexpr std::uintmax_t kLargestConfig = std::uintmax_t{64} << 10;

// Names outside the table are skipped, and a name that is absent leaves its string as it was, so
// every entry is optional. If a name occurs twice, the later text wins.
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
    std::error_code why;
    const std::optional<std::string> json = engine::readFile(path, kLargestConfig, why);
    // Tested before the general failure below, which would hide that the file was found but is
    // over 65536 bytes.
    if (why == std::errc::file_too_large)
        throw ConfigError("the " + where + " holds " + std::to_string(std::filesystem::file_size(path, why)) +
                          " bytes, and a config holds at most " + std::to_string(kLargestConfig));
    if (!json)
        throw ConfigError("can't read the " + where);
    rapidjson::Document document;
    if (const rapidjson::ParseResult parsed = engine::parseJson(document, *json); !parsed)
        throw ConfigError(where + " is not JSON: " + rapidjson::GetParseError_En(parsed.Code()));

    Config config;
    readTexts(document, {{"service", &config.service}, {"caFile", &config.caFile}, {"adKey", &config.adKey}}, where);
    // FindMember may only be asked of an object, which the readTexts call above has made sure of.
    // A file without links is accepted.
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

    // The comparison minds case, so a scheme in capitals is refused. An empty address passes.
    if (!config.service.empty() && !config.service.starts_with("https://") && !config.service.starts_with("http://"))
        throw ConfigError(where + ": \"service\" is not an https or http address");
    while (config.service.ends_with('/'))
        config.service.pop_back();
    if (!config.caFile.empty()) {
        // Joining puts a relative name beside the config file, and lets an absolute one replace
        // the folder: "ca.pem" next to /etc/larder/config.json becomes /etc/larder/ca.pem.
        config.caFile = path.parent_path() / config.caFile;
        // The contents are thrown away; reading them here makes a bad certificate file fail at
        // loading.
        if (!engine::readFile(config.caFile, engine::kLargestCertificates))
            throw ConfigError(where + ": can't read \"caFile\" " + config.caFile + ", or it is too large");
    }
    return config;
}

} // namespace larder
