/*
 * Sends each line to a single current sink, which is stderr until SetSink replaces it. Capture
 * swaps in a sink of its own and puts the old one back when it ends, so nested captures must end
 * in reverse order.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine::log {
namespace {

bool g_quiet = false;

void WriteStderr(Level level, const std::string& text) {
    if (g_quiet) return;
    const char* tag = level == Level::Info      ? "info"
                      : level == Level::Warning ? "warning"
                                                : "exception";
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}

// Built on first use, so logging works even during static initialisation.
Sink& CurrentSink() {
    static Sink sink = WriteStderr;
    return sink;
}

void Write(Level level, std::string_view text) {
    CurrentSink()(level, std::string(text));
}

}  // namespace

void Info(std::string_view text) {
    Write(Level::Info, text);
}
void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
void Exception(std::string_view text) {
    Write(Level::Exception, text);
}

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty sink brings stderr back, so Write can call the current one unchecked.
    CurrentSink() = sink ? std::move(sink) : Sink(WriteStderr);
    return previous;
}

void SetQuiet(bool quiet) {
    g_quiet = quiet;
}

Capture::Capture() {
    // The sink holds this, which is why Capture cannot be copied.
    _previous = SetSink([this](Level level, const std::string& text) {
        _lines.push_back({level, text});
    });
}

Capture::~Capture() {
    SetSink(std::move(_previous));
}

int Capture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& l : _lines) {
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine::log
