/*
 * Puts the question in a dialog whose callback asks the frame loop to quit.
 */
#include "ui/framework/quit_prompt.h"

#include "engine/app_loop.h"
#include "ui/framework/dialog.h"

namespace QuitPrompt {

void Ask() {
    Dialog::Show(kQuestion, nullptr, kStay, kQuit, [] { engine::AppLoop::RequestQuit(); });
}

}  // namespace QuitPrompt
