/*
 * Puts the version and the address kept in Menu_Ayarlar on the first line, the caller's message
 * below it.
 */
#include "ui/screens/loading_error.h"

#include "engine/platform.h"
#include "ui/framework/dialog.h"
#include "ui/screens/menu_ayarlar.h"

void ShowLoadingError(const std::string& message) {
    Dialog::Show(std::string("Loading Error - ") + engine::platform::ApplicationVersion() + " - " +
                     Menu_Ayarlar::kSupportAddress + "\n" + message,
                 nullptr);
}
