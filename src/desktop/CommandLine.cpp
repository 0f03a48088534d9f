/*
 * Turns the command line into a surface size, a data folder and a loaded Config. The constructor
 * binds the shared options to members, a program may then add its own, and parse fills them all in
 * and checks the size before it reads the config file. Errors travel as exceptions, which
 * reportFailure prints.
 */
#include "desktop/CommandLine.h"

#include "desktop/Folders.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace larder {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

/// 0 unless the whole text is a number that a side can be.
float sideOf(std::string_view text) {
    int side = 0;
    const char* end = std::to_address(text.end());
    // "768px" stops at the p and fails here. A number too large for an int is read to its end but
    // leaves side at 0, as does an empty text, and the range check turns both down.
    const bool whole = std::from_chars(std::to_address(text.begin()), end, side).ptr == end;
    return whole && kSmallestSide <= side && side <= kLargestSide ? static_cast<float>(side) : 0;
}

engine::Size sizeOf(std::string_view text) {
    // Splits at the first x, so "768x1024x2" leaves "1024x2" as the height, which is no number.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const engine::Size size{sideOf(text.substr(0, cross)), sideOf(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0)
            return size;
    }
    throw std::runtime_error(fmt::format("--size wants WxH, both from {} to {} (such as 768x1024), not \"{}\"",
                                         kSmallestSide, kLargestSide, text));
}

} // namespace

CommandLine::CommandLine(const std::string& description, const std::string& defaultDataFolder)
    : parser(std::make_unique<CLI::App>(description)), configFile(resourceFolder() / "config.json") {
    // The options below write straight into this object's members, so it has to stay where it is
    // until parsing is done. The defaults in the help text are taken from those members now,
    // before parsing can change them.
    parser->set_version_flag("--version", "Brisk Larder " LARDER_VERSION);
    parser->add_option("--size", size, "The surface that the game draws on (default: " + size + ")")->type_name("WxH");
    parser->add_option("--data-dir", dataFolder, "Where the game keeps its files (default: " + defaultDataFolder + ")")
        ->type_name("DIR");
    parser->add_option("--config", configFile, "The service address and the links (default: " + configFile + ")")
        ->type_name("FILE");
}

// Defined here because the unique_ptr needs the complete CLI::App to delete it, and the header
// only declares that class.
CommandLine::~CommandLine() = default;

// The parser keeps a reference to the value and writes to it in parse, so the variable must live
// until then. The same goes for addNumber.
void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::addNumber(const std::string& name, std::uint32_t& value, const std::string& help) {
    parser->add_option(name, value, help)->type_name("N");
}

bool CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser->parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is itself a kind of ParseError, so it has to be caught first, or a request for
        // help would be reported as a mistake. Here exit only prints the text and does not end the
        // program.
        parser->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (--help lists the options)", error.what()));
    }
    surface = sizeOf(size);
    config = Config::load(configFile);
    return true;
}

int reportFailure(const char* program, const std::exception& error) {
    std::string line = error.what();
    // Messages from libraries may span several lines.
    std::ranges::replace(line, '\n', ' ');
    std::cerr << program << ": " << line << '\n';
    return EXIT_FAILURE;
}

} // namespace larder
