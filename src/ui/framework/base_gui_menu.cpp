/*
 * Keeps a process-wide list of live screens and runs the show and close cycle over one window
 * control. The constructor enters a screen in the list and the destructor takes it out, so All()
 * lists it even before Awake. Awake finds the window and hides it; Show and Close then flip its
 * visible flag, which is the open state itself, and call the hooks just when it changes. The Add
 * helpers accept null, so a failed GetControl can be passed straight on.
 */
#include "ui/framework/base_gui_menu.h"

#include <string>

#include "engine/content_faults.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"

namespace {

std::vector<BaseGUIMenu*>& LiveScreens() {
    static std::vector<BaseGUIMenu*> screens;
    return screens;
}

}  // namespace

BaseGUIMenu::BaseGUIMenu() {
    LiveScreens().push_back(this);
}

BaseGUIMenu::~BaseGUIMenu() {
    std::erase(LiveScreens(), this);
}

BaseGUIMenu* BaseGUIMenu::Find(std::string_view screenName) {
    for (BaseGUIMenu* screen : LiveScreens()) {
        if (screen->_screenName == screenName) return screen;
    }
    return nullptr;
}

// The list itself, not a copy: creating or destroying a screen while looping over it invalidates
// the loop.
const std::vector<BaseGUIMenu*>& BaseGUIMenu::All() {
    return LiveScreens();
}

void BaseGUIMenu::Awake() {
    _control = ControlOf(object(), "screen");
    if (_control) _control->visible = false;
    _isFirstShow = true;
    OnAwake();
}

void BaseGUIMenu::Show() {
    if (!_control || _control->visible) return;
    _control->visible = true;
    // Stored before OnShow, so KeyPressed already refuses inside that hook: shown in frame 120,
    // the screen answers from frame 121 on.
    _shownInFrame = engine::Time::frameCount();
    OnShow();
    // Cleared after OnShow, which can still read isFirstShow() as true.
    _isFirstShow = false;
}

bool BaseGUIMenu::KeyPressed(engine::Key key) const {
    if (!isVisible() || engine::Time::frameCount() == _shownInFrame) return false;
    if (!engine::Input::GetKeyDown(key)) return false;
    const engine::gui::Stage* stage = GuiHost::currentStage();
    const engine::gui::Window* overlay = stage ? stage->modal() : nullptr;
    return !overlay || !overlay->visible || overlay == _control;
}

void BaseGUIMenu::Close() {
    if (!_control || !_control->visible) return;
    // Hidden before the hook runs, so a Close from inside OnClose returns at once.
    _control->visible = false;
    OnClose();
}

BaseGUIMenu::Control* BaseGUIMenu::GetControl(std::string_view name) const {
    Control* found = _control ? _control->Find(name) : nullptr;
    if (!found) {
        const auto* node = object().GetComponent<GuiNode>();
        const std::string layout = node && !node->layout.empty() ? node->layout : this->name();
        engine::content::Report(layout, std::string(name),
                                "no control named " + std::string(name) + " (screen " +
                                    (_screenName.empty() ? this->name() : _screenName) + ")");
    }
    return found;
}

void BaseGUIMenu::AddClick(std::string_view name, Handler handler) {
    AddClick(GetControl(name), std::move(handler));
}

void BaseGUIMenu::AddClick(Control* control, Handler handler) {
    if (control) control->onClick.Add(std::move(handler));
}

void BaseGUIMenu::AddDown(Control* control, Handler handler) {
    if (control) control->onPointerDown.Add(std::move(handler));
}

void BaseGUIMenu::AddUp(Control* control, Handler handler) {
    if (control) control->onPointerUp.Add(std::move(handler));
}

void BaseGUIMenu::AddEnter(Control* control, Handler handler) {
    if (control) control->onPointerEnter.Add(std::move(handler));
}
