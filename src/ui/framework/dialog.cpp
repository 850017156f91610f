/*
 * Runs one shared message window, reached through the static _current that OnAwake sets; without
 * it the static calls do nothing. Show passes to Open, which stores the callbacks, resets the
 * buttons and starts the opening tweens. A button or key goes through CloseAnimated to Finish,
 * which calls back and then closes, while DoClose reaches Finish without the animation. The window
 * is the stage's modal from OnShow to OnClose.
 */
#include "ui/framework/dialog.h"

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"
#include "ui/framework/overlay_opacity.h"

using engine::gui::Control;
using engine::gui::PointerEvent;

void Dialog::OnAwake() {
    _current = this;
    // Here rather than at start: the scene's first screen may open the dialog from its own.
    _panel = GetControl("panel");
    _close = GetControl("btn close");
    _choice = GetControl("btn choice");
    if (_close) {
        // Open moves and relabels this button for a question, so the layout's own state is kept to
        // restore it for the next message.
        _closePlacement = _close->placement();
        if (auto* button = dynamic_cast<engine::gui::Button*>(_close)) {
            _closeCaption = button->label()->text();
        }
    }
    Close();
}

void Dialog::OnStart() {
    AddClick(_close, [this](const PointerEvent&) { CloseAnimated(false); });
    AddClick(_choice, [this](const PointerEvent&) { CloseAnimated(true); });
    // Taps beside the panel land on the window and end there.
    AddClick(control(), [](const PointerEvent&) {});
}

void Dialog::OnDestroy() {
    // Another dialog may have taken over _current by now; its pointer must stay.
    if (_current == this) _current = nullptr;
}

void Dialog::OnShow() {
    if (auto* stage = GuiHost::currentStage()) stage->SetModal(window());
}

void Dialog::OnClose() {
    // Gives up the modal only if it is still this window, so that one set by another overlay
    // survives.
    if (auto* stage = GuiHost::currentStage(); stage && stage->modal() == window()) {
        stage->SetModal(nullptr);
    }
}

void Dialog::Update() {
    const bool twoChoices = _choice && _choice->visible;
    if (BackPressed()) {
        CloseAnimated(false);
    } else if (KeyPressed(engine::Key::Enter)) {
        CloseAnimated(twoChoices);
    }
}

void Dialog::Show(const std::string& text, NotifyEvent callback) {
    if (_current) _current->Open(text, std::move(callback), nullptr, nullptr);
}

void Dialog::Show(const std::string& text, NotifyEvent callback, const std::string& closeCaption,
                  const std::string& choiceCaption, NotifyEvent choiceCallback) {
    if (!_current) return;
    _current->Open(text, std::move(callback), &choiceCaption, std::move(choiceCallback));
    // Must follow Open, which puts the layout's caption back on the close button.
    SetControlText(_current->_close, closeCaption);
}

void Dialog::Open(const std::string& text, NotifyEvent callback, const std::string* choiceCaption,
                  NotifyEvent choiceCallback) {
    // Qualified because the static Show overloads hide the base method. On a dialog that is
    // already open it does nothing, and the lines below replace the text and callbacks.
    BaseGUIMenu::Show();
    _callBack = std::move(callback);
    _choiceCallBack = std::move(choiceCallback);
    Control* msg = _panel ? _panel->Find("msg") : nullptr;
    if (auto* label = dynamic_cast<engine::gui::Label*>(msg)) label->SetText(text);
    if (_close) {
        _close->SetPlacement(_closePlacement);
        SetControlText(_close, _closeCaption);
    }
    if (_choice) {
        _choice->visible = choiceCaption != nullptr;
        if (choiceCaption) SetControlText(_choice, *choiceCaption);
    }
    if (_close && _choice && choiceCaption && _panel) {
        // The two buttons stand mirrored about the panel's middle.
        _close->centerHorizontal = false;
        // Leaves the same gap at the left as the second button has at the right: panel 400, button
        // at 230 and 120 wide, so 400 - 230 - 120 = 50. SetPlacement above must come first, or it
        // would undo this.
        _close->location.x = _panel->size.x - _choice->location.x - _choice->size.x;
    }
    JQ::Fade(control(), 0, 0.8f, 0.8f,
             [this](Control* window) { SetOverlayOpacity(window, _panel, 0.8f); });
    JQ::Scale(_panel, 0.25f, 1.25f, 2, [](Control* panel) { JQ::Scale(panel, 1, 1); });
}

void Dialog::CloseAnimated(bool choice) {
    JQ::Scale(_panel, 1.25f, 1, [choice](Control* panel) {
        JQ::Scale(panel, 0.5f, 2, [choice](Control*) {
            // Goes through _current instead of capturing this, since the dialog may be destroyed
            // while the tweens run.
            if (_current) _current->Finish(choice);
        });
    });
}

void Dialog::DoClose() {
    if (_current) _current->Finish(false);
}

void Dialog::Finish(bool choice) {
    // Taken out and cleared before the call, so a callback that itself calls DoClose runs nothing
    // twice. _current is read again afterwards because the callback may have destroyed the dialog.
    NotifyEvent callback = std::move(choice ? _choiceCallBack : _callBack);
    _callBack = nullptr;
    _choiceCallBack = nullptr;
    if (callback) callback();
    if (_current) _current->Close();
}

void Dialog::Hide() {
    if (_current) _current->Close();
}
