/*
 * Walks the libraries loaded in the process and pins those whose path looks like part of the GL
 * driver; without the address sanitizer it does nothing. Call it once the driver is loaded, as the
 * walk sees only what is present.
 */
#include "engine/render/pin_driver.h"

#if defined(__SANITIZE_ADDRESS__)
#define SETPIECE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SETPIECE_LEAK_CHECKED 1
#endif
#endif

#ifdef SETPIECE_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace engine::gl {

void PinDriverForLeakCheck() {
#ifdef SETPIECE_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view driver : {"_dri.so", "libgallium", "libLLVM", "mesa"}) {
                if (name.find(driver) != std::string_view::npos) {
                    // A second reference that is never dropped, and no unmapping at the last.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
            }
            // Zero continues the walk; another value would end it.
            return 0;
        },
        nullptr);
#endif
}

}  // namespace engine::gl
