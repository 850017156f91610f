#include "ui/framework/nav_bar.h"

#include <algorithm>

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"
#include "ui/framework/text_case.h"

using engine::gui::Control;
using engine::gui::Label;

namespace {

constexpr float kDisabledAlpha = 0.3f;
constexpr float kTitleSize = 24;
constexpr float kSmallTitleSize = 16;
constexpr float kIconGap = 8;

}  // namespace

void NavBar::OnAwake() {
    current = this;
    if (!title_icon) title_icon = GetControl("title_icon");
    if (!title_text) title_text = GetControl("title_text");
    if (!btn_back) btn_back = GetControl("btn_back");
    if (!btn_next) btn_next = GetControl("btn_next");
    Close();
}

void NavBar::OnStart() {
    AddClick(btn_back,
             [this](const engine::gui::PointerEvent&) { Press(btn_back, _backCallBack); });
    AddClick(btn_next,
             [this](const engine::gui::PointerEvent&) { Press(btn_next, _nextCallBack); });
}

void NavBar::Update() {
    if (BackPressed()) {
        Press(btn_back, _backCallBack);
    } else if (KeyPressed(engine::Key::Enter)) {
        Press(btn_next, _nextCallBack);
    }
}

void NavBar::Press(const Control* button, NotifyEvent callBack) {
    if (button && button->visibleInHierarchy() && button->enabledInHierarchy() && callBack) {
        callBack();
    }
}

void NavBar::OnDestroy() {
    if (current == this) current = nullptr;
}

void NavBar::Show(BaseGUIMenu* menu, NavButton btn, const std::string& backBtnName,
                  const std::string& nextBtnName) {
    if (!current || !menu) return;
    current->BaseGUIMenu::Show();
    current->_backCallBack = [menu] { menu->OnBackClick(); };
    current->_nextCallBack = [menu] { menu->OnNextClick(); };
    SetButtons(btn, backBtnName, nextBtnName);
    SetTitle(menu->infoText, nullptr);
}

void NavBar::SetButtons(NavButton btn, const std::string& backBtnName,
                        const std::string& nextBtnName) {
    if (!current) return;
    auto set = [](Control* button, bool enabled, const std::string& caption) {
        if (!button) return;
        button->enabled = enabled;
        // A button that does nothing on this screen does not look pressable.
        button->alpha = enabled ? 1.0f : kDisabledAlpha;
        if (auto* text = dynamic_cast<Label*>(button->FindChild("text"))) {
            text->SetText(UpperText(caption));
        }
    };
    set(current->btn_back, btn == NavButton::backNext || btn == NavButton::back, backBtnName);
    set(current->btn_next, btn == NavButton::backNext || btn == NavButton::next, nextBtnName);
}

void NavBar::SetTitle(const std::string& text, engine::TextureRef icon) {
    if (!current) return;
    auto* image = dynamic_cast<engine::gui::Image*>(current->title_icon);
    if (image) {
        image->image.texture = std::move(icon);
        image->visible = image->image.texture != nullptr;
    }
    auto* label = dynamic_cast<Label*>(current->title_text);
    if (!label) return;
    label->SetText(text);
    label->fontSize = kTitleSize;
    label->wrap = false;
    // Wide enough for the text at full size where the estimate by letters falls short; kept to
    // the room between the buttons, clear of the icon (which stands just before it) on
    // both sides so it stays centred; smaller and on two lines when it must (a phone held
    // upright leaves little).
    // The room is the bar's as laid out for this screen's shape, which a bar hidden until now
    // has not been yet.
    if (engine::gui::Stage* stage = GuiHost::currentStage()) stage->Layout();
    Control* group = label->parent();
    const float width = !group                      ? label->textSize().x
                        : group->layoutSize().x > 0 ? group->layoutSize().x
                                                    : group->size.x;
    const bool withIcon = image && image->visible;
    const float iconRoom = withIcon ? image->size.x + kIconGap : 0;
    const float estimate = 11.0f * float(CharCount(text)) + 50;
    label->size.x = std::min(std::max(estimate, label->textSize().x), width - 2 * iconRoom);
    SetFittedText(label, text, kTitleSize, kSmallTitleSize);
    if (group) group->visible = !TrimText(text).empty();
    BilinkTitle();
}

void NavBar::BilinkTitle() {
    if (current) JQ::Fade(current->title_text, 0, 1, 0.75f);
}

void NavBar::Hide() {
    if (current) current->Close();
}
