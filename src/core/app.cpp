#include "core/app.h"

namespace App {
namespace {

bool _initialized = false;
bool _isMobile = false;

}  // namespace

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

}  // namespace App
