#pragma once

#include "app/Config.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>

namespace CLI {
class App;
}

namespace larder {

/// Reads the options that the window program and the tools share (--size, --data-dir, --config, --help, --version),
/// and any that one of them adds.
class CommandLine {
public:
    /// `defaultDataFolder` says, for the help text, what the program uses when no folder is given.
    CommandLine(const std::string& description, const std::string& defaultDataFolder);
    ~CommandLine();

    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addNumber(const std::string& name, std::uint32_t& value, const std::string& help);

    /// False if the help or the version was asked for, and has been printed. Throws if an option or the config file
    /// is wrong.
    bool parse(int argc, const char* const* argv);

    engine::Size surface;
    /// Empty unless it was given.
    std::filesystem::path dataFolder;
    Config config;

private:
    std::unique_ptr<CLI::App> parser;
    std::string size = "768x1024";
    std::string configFile;
};

/// Prints the error as one line, and answers the exit code for it.
int reportFailure(const char* program, const std::exception& error);

} // namespace larder
