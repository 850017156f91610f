#pragma once
// A table of command-line options. The engine adds its own; the game adds more to the same table.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
  public:
    // Turns the option's text into a value; returns an error message, or nothing when good.
    using Parser = std::function<std::optional<std::string>(std::string_view value)>;

    explicit CommandLine(std::string program) : _program(std::move(program)) {}

    // --name without a value.
    void AddFlag(std::string name, std::string help, std::function<void()> onSeen);
    // --name VALUE or --name=VALUE. A value name of several words ("A B") takes that many
    // arguments, passed to parse joined by single spaces.
    void AddOption(std::string name, std::string valueName, std::string help, Parser parse);

    struct Result {
        bool ok = true;
        bool helpRequested = false;
        std::string error;
    };
    // Reads every argument after the program name; stops at the first bad one.
    // --help is always understood.
    Result Parse(int argc, const char* const* argv) const;
    Result Parse(const std::vector<std::string>& args) const;
    std::string Usage() const;

  private:
    struct Entry {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        std::function<void()> onSeen;
        Parser parse;
    };
    const Entry* Lookup(std::string_view name) const;

    std::string _program;
    std::vector<Entry> _entries;
};

// Value parsers for CommandLine::AddOption that store into a target when the text is good.
namespace option {

// Whole numbers in [min, max].
CommandLine::Parser Integer(std::optional<int64_t>& target, int64_t min, int64_t max);
// Whole numbers in [0, max]; a larger one is refused, never cut.
CommandLine::Parser Unsigned(std::optional<uint64_t>& target,
                             uint64_t max = std::numeric_limits<uint64_t>::max());
// Finite numbers in [min, max].
CommandLine::Parser Number(std::optional<double>& target, double min, double max);
// Any non-empty text.
CommandLine::Parser Text(std::string& target);

}  // namespace option

}  // namespace engine
