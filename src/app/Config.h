#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace larder {

/// Says in one line what is wrong with a config file.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the publisher sets, in one JSON file. With every address empty the game contacts nobody.
struct Config {
    /// The base address of the cross-promotion service, without a closing slash.
    std::string service;
    /// A certificate to trust besides the system's. A relative name counts from the config file.
    std::string caFile;
    std::string adKey;

    struct Links {
        std::string storePage;
        std::string developerPage;
        std::array<std::string, 3> houseBanners;
        std::string facebook;
        std::string twitter;
        std::string youtube;
        std::string privacy;
    } links;

    /// Throws ConfigError.
    static Config load(const std::filesystem::path& path);
};

} // namespace larder
