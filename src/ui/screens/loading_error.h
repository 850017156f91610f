#pragma once
// The dialog of a competition that could not be started: the version and the support address
// to write to, then what went wrong.

#include <string>

void ShowLoadingError(const std::string& message);
