/*
 * Turns argument strings into settings by way of a table: AddFlag and AddOption append entries,
 * Parse looks up each argument's name there and calls the entry's callback, and Usage prints the
 * same table. The parsers built in the option namespace check the text and write to a variable
 * they hold by reference, so that variable must outlive the parsing. Values are stored as Parse
 * goes along: when a later argument fails, the earlier ones have already taken effect.
 */
#include "engine/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kHelp = "--help";

// Accepts text only if the whole of it is a number: from_chars stops at the first character it
// can't use, so "12x" leaves ptr short of end and gives nullopt. Leading spaces and a plus sign
// are refused too, and a value out of T's range is an error, not cut.
template <typename T>
std::optional<T> ParseExact(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted.push_back('\'');
    return quoted;
}

template <typename T>
std::string RangeText(T min, T max) {
    std::ostringstream out;
    out << "[" << min << ", " << max << "]";
    return out.str();
}

}  // namespace

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> onSeen) {
    _entries.push_back({std::move(name), "", std::move(help), std::move(onSeen), nullptr});
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help,
                            Parser parse) {
    _entries.push_back(
        {std::move(name), std::move(valueName), std::move(help), nullptr, std::move(parse)});
}

// The first match wins, so a second entry under the same name is never reached, though Usage still
// lists it.
const CommandLine::Entry* CommandLine::Lookup(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) const {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) const {
    auto fail = [](std::string message) { return Result{false, false, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Values are consumed further down, so --help right after an option that still needs one
        // is read as its value. Arguments behind --help are not looked at.
        if (arg == kHelp) return Result{true, true, ""};
        if (!arg.starts_with("--")) return fail("unexpected argument " + Quoted(arg));

        const size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const Entry* entry = Lookup(name);
        if (!entry) return fail("unknown option " + Quoted(name));

        if (entry->valueName.empty()) {
            if (equals != std::string_view::npos)
                return fail(std::string(name) + " takes no value");
            if (entry->onSeen) entry->onSeen();
            continue;
        }
        // "A B" as the value name takes two arguments, handed over joined by a space.
        const size_t count =
            1 + size_t(std::count(entry->valueName.begin(), entry->valueName.end(), ' '));
        std::string value;
        size_t taken = 0;
        // Text after '=' is the first value, and the rest come from the following arguments: with
        // the value name "A B", "--name=1" followed by "2" gives "1 2". Empty text after '='
        // counts as given, so a one-value option passes "" to parse.
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            taken = 1;
        }
        // The next argument is taken whatever it looks like, so -5 works as a value. Advancing i
        // here keeps the outer loop from reading it as an option.
        for (; taken < count; ++taken) {
            if (i + 1 >= args.size())
                return fail(std::string(name) +
                            (count == 1 ? " needs a value " : " needs values ") + entry->valueName);
            if (taken > 0) value += ' ';
            value += args[++i];
        }
        if (auto error = entry->parse(value)) {
            return fail(std::string(name) + ": " + *error + ", got " + Quoted(value));
        }
    }
    return {};
}

std::string CommandLine::Usage() const {
    std::ostringstream out;
    out << "usage: " << _program << " [options]\n";
    auto line = [&out](std::string left, std::string_view help) {
        // Pads to 30 characters; a longer left side still gets one space before the help.
        left.resize(std::max<size_t>(left.size() + 1, 30), ' ');
        out << "  " << left << help << '\n';
    };
    for (const Entry& entry : _entries) {
        line(entry.valueName.empty() ? entry.name : entry.name + " " + entry.valueName, entry.help);
    }
    line(std::string(kHelp), "show this text");
    return out.str();
}

namespace option {

CommandLine::Parser Integer(std::optional<int64_t>& target, int64_t min, int64_t max) {
    return [&target, min, max](std::string_view text) -> std::optional<std::string> {
        const auto value = ParseExact<int64_t>(text);
        if (!value || *value < min || *value > max) {
            return "expected a whole number in " + RangeText(min, max);
        }
        target = *value;
        return std::nullopt;
    };
}

CommandLine::Parser Unsigned(std::optional<uint64_t>& target, uint64_t max) {
    return [&target, max](std::string_view text) -> std::optional<std::string> {
        const auto value = ParseExact<uint64_t>(text);
        if (!value || *value > max)
            return "expected a whole number from 0 to " + std::to_string(max);
        target = *value;
        return std::nullopt;
    };
}

CommandLine::Parser Number(std::optional<double>& target, double min, double max) {
    return [&target, min, max](std::string_view text) -> std::optional<std::string> {
        const auto value = ParseExact<double>(text);
        // from_chars also reads "inf" and "nan". NaN would pass both range tests, as its
        // comparisons are false, so isfinite has to refuse it.
        if (!value || !std::isfinite(*value) || *value < min || *value > max) {
            return "expected a number in " + RangeText(min, max);
        }
        target = *value;
        return std::nullopt;
    };
}

CommandLine::Parser Text(std::string& target) {
    return [&target](std::string_view text) -> std::optional<std::string> {
        if (text.empty()) return "expected a non-empty value";
        target = std::string(text);
        return std::nullopt;
    };
}

}  // namespace option

}  // namespace engine
