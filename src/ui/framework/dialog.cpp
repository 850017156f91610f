#include "ui/framework/dialog.h"

#include "engine/gui/label.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"
#include "ui/framework/overlay_opacity.h"

using engine::gui::Control;
using engine::gui::PointerEvent;

void Dialog::OnAwake() {
    _current = this;
    Close();
}

void Dialog::OnStart() {
    _panel = GetControl("panel");
    AddClick("btn close", [this](const PointerEvent&) { CloseAnimated(); });
    // Taps beside the panel land on the window and end there.
    AddClick(control(), [](const PointerEvent&) {});
}

void Dialog::OnDestroy() {
    if (_current == this) _current = nullptr;
}

void Dialog::OnShow() {
    if (auto* stage = GuiHost::currentStage()) stage->SetModal(window());
}

void Dialog::OnClose() {
    if (auto* stage = GuiHost::currentStage(); stage && stage->modal() == window()) {
        stage->SetModal(nullptr);
    }
}

void Dialog::Show(const std::string& text, NotifyEvent callback) {
    if (!_current) return;
    Dialog& d = *_current;
    d.BaseGUIMenu::Show();
    d._callBack = std::move(callback);
    Control* msg = d._panel ? d._panel->Find("msg") : nullptr;
    if (auto* label = dynamic_cast<engine::gui::Label*>(msg)) label->SetText(text);
    JQ::Fade(d.control(), 0, 0.8f, 0.8f,
             [&d](Control* window) { SetOverlayOpacity(window, d._panel, 0.8f); });
    JQ::Scale(d._panel, 0.25f, 1.25f, 2, [](Control* panel) { JQ::Scale(panel, 1, 1); });
}

void Dialog::CloseAnimated() {
    JQ::Scale(_panel, 1.25f, 1,
              [](Control* panel) { JQ::Scale(panel, 0.5f, 2, [](Control*) { DoClose(); }); });
}

void Dialog::DoClose() {
    if (!_current) return;
    NotifyEvent callback = std::move(_current->_callBack);
    _current->_callBack = nullptr;
    if (callback) callback();
    if (_current) _current->Close();
}

void Dialog::Hide() {
    if (_current) _current->Close();
}
