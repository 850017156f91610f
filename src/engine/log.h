#pragma once
// The platform log: plain text lines of three kinds. Tests attach a sink to read them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Exception };

void Info(std::string_view text);
void Warning(std::string_view text);
void Exception(std::string_view text);

using Sink = std::function<void(Level, const std::string&)>;
// Replaces the sink (stderr by default); returns the previous one so a test can restore it.
Sink SetSink(Sink sink);
// Silences the default stderr output (headless tools that print their own output).
void SetQuiet(bool quiet);

// Captures every line written while it lives; restores the previous sink on destruction.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    struct Line {
        Level level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return _lines; }
    // How many lines contain the text.
    int Count(std::string_view text) const;

  private:
    std::vector<Line> _lines;
    Sink _previous;
};

}  // namespace engine::log
