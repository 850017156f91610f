#pragma once
// The result of a write: success, or the error text that reaches the screen that asked.

#include <string>
#include <utility>

class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return _ok; }
    const std::string& message() const { return _message; }

  private:
    Status() = default;
    explicit Status(std::string message) : _ok(false), _message(std::move(message)) {}

    bool _ok = true;
    std::string _message;
};
