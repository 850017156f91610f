/*
 * Keeps three process-wide flags behind plain functions.
 */
#include "core/app.h"

namespace App {
namespace {

bool _initialized = false;
bool _isMobile = false;
bool _developerKeys = false;

}  // namespace

// The preprocessor picks the platform at build time; before this call isMobile() answers false
// even on a phone build.
void Initialize() {
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    _isMobile = true;
#else
    _isMobile = false;
#endif
    _initialized = true;
}

bool initialized() {
    return _initialized;
}
bool isMobile() {
    return _isMobile;
}

void SetDeveloperKeys(bool enabled) {
    _developerKeys = enabled;
}
bool developerKeys() {
    return _developerKeys;
}

}  // namespace App
