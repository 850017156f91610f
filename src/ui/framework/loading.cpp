/*
 * Drives one shared overlay through static calls, which act on the instance registered in OnAwake
 * and do nothing without one. OnShow makes its window the stage's modal one, OnClose gives that
 * up, and Update turns the spinner while it is visible. The timed Show adds a chain of fade, wait,
 * callback and optional close.
 */
#include "ui/framework/loading.h"

#include "engine/gui/label.h"
#include "engine/time.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"
#include "ui/framework/overlay_opacity.h"

using engine::gui::Control;

void Loading::OnAwake() {
    _current = this;
    // Here rather than at start: the scene's first screen may show the overlay from its own.
    _label = GetControl("label");
    _loading = GetControl("img_loading");
    Close();
}

void Loading::OnStart() {
    // Taps on the overlay end there.
    AddClick(control(), [](const engine::gui::PointerEvent&) {});
}

void Loading::OnDestroy() {
    if (_current == this) _current = nullptr;
}

void Loading::OnShow() {
    if (auto* stage = GuiHost::currentStage()) stage->SetModal(window());
}

void Loading::OnClose() {
    // Another window may have become modal in the meantime, and its claim must stay.
    if (auto* stage = GuiHost::currentStage(); stage && stage->modal() == window()) {
        stage->SetModal(nullptr);
    }
}

void Loading::Update() {
    if (isVisible() && _loading) {
        JQ::SetRotate(_loading,
                      _loading->rotation + kSpinDegreesPerSecond * engine::Time::deltaTime());
    }
}

void Loading::Show(const std::string& text) {
    if (!_current) return;
    Loading& l = *_current;
    l.BaseGUIMenu::Show();
    JQ::SetRotate(l._loading, 0);
    Control* caption = l._label ? l._label->Find("text") : nullptr;
    if (auto* label = dynamic_cast<engine::gui::Label*>(caption)) label->SetText(text);
    SetOverlayOpacity(l.control(), l._label, 0.8f);
}

void Loading::Show(const std::string& text, float time, NotifyEvent callback, bool afterClose) {
    if (!_current) return;
    Show(text);
    Loading& l = *_current;
    // The fade covers 0.8 at 0.8 per second, so the wait begins about one second after the call.
    JQ::Fade(l.control(), 0, 0.8f, 0.8f, [&l, time, callback, afterClose](Control* window) {
        SetOverlayOpacity(window, l._label, 0.8f);
        // Held by the overlay's window, so it runs on while the game is paused.
        JQ::Trigger(
            time,
            [callback, afterClose](Control*) {
                // The callback comes before the close, so an overlay it shows again is closed too
                // when afterClose is set.
                if (callback) callback();
                if (afterClose) Hide();
            },
            window);
    });
}

void Loading::Hide() {
    if (_current) _current->Close();
}
