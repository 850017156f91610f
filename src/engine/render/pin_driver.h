#pragma once
// Keeps the GL driver's libraries mapped until the process ends, in sanitized builds only: the
// leak check runs after the driver is unloaded, and an unloaded library's allocations can be
// named by no suppression.

namespace engine::gl {

void PinDriverForLeakCheck();

}  // namespace engine::gl
