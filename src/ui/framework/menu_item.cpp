/*
 * Fills the frame's strip with clones of a template button, one per caption, and turns a click on
 * one into a call to the screen's OnMenuClick. A clone carries its index twice: in its name, by
 * which Tab finds it, and in its data, which Btn_Click reads. LoadButtons therefore has to run
 * before OpenMenu or ShowIcon can find a tab. Selection is kept here as a weak pointer to the last
 * accepted button.
 */
#include "ui/framework/menu_item.h"

#include <any>
#include <string>

#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/log.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/jq.h"
#include "ui/framework/menu.h"
#include "ui/framework/text_case.h"

using engine::gui::Control;
using engine::gui::Label;
using engine::gui::TextAnchor;

namespace {

const glm::vec4 kIdleTab = glm::vec4(225, 225, 225, 255) / 255.0f;

Control* Tab(int id) {
    Control* strip = Menu::current ? Menu::current->pnl_buttons : nullptr;
    return strip ? strip->Find("btn" + std::to_string(id)) : nullptr;
}

Control* Line() {
    return Menu::current ? Menu::current->GetControl("_line") : nullptr;
}

}  // namespace

void MenuItem::LoadButtons() {
    // Leaving on an empty list also keeps the division by the button count below away from zero.
    if (buttons.empty() || !Menu::current) return;
    Control* templ = Menu::current->GetControl("_btn");
    if (!templ || !templ->parent()) return;
    Control* strip = templ->parent();
    // The strip's real width once laid out: it stretches with the screen.
    const float stripWidth = strip->layoutSize().x > 0 ? strip->layoutSize().x : strip->size.x;
    // Half of one button's share: a strip 600 wide with 3 captions gives 100, which is also the
    // first button's centre.
    const float half = stripWidth / float(buttons.size()) * 0.5f;
    float x = half;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string& caption = buttons[i];
        std::shared_ptr<Control> btn = templ->Clone();
        // Has to be stored as an int, because Btn_Click ignores a sender whose data holds another
        // type.
        btn->data = int(i);
        btn->name = "btn" + std::to_string(i);
        btn->visible = true;
        strip->AddChild(btn);
        auto* text = dynamic_cast<Label*>(btn->FindChild("text"));
        if (text) text->SetText(UpperText(caption));
        const float length = float(CharCount(caption));
        // Five characters give 78, or 113 with an icon.
        float width = 13 * length + 13;
        const bool icon = i < icons.size() && icons[i];
        if (auto* image = dynamic_cast<engine::gui::Image*>(btn->FindChild("icon"))) {
            image->visible = icon;
            if (icon) image->image.texture = icons[i];
        }
        if (icon) {
            if (text) {
                text->textAnchor = TextAnchor::MiddleLeft;
                text->location.x = 35;
            }
            width = 13 * length + 48;
        }
        btn->size.x = width;
        if (text) text->size = {width, btn->size.y};
        if (text && length > 9) text->fontSize = 16;
        // x runs along the centres, so half of the width comes off.
        btn->location = {x - width / 2, 0};
        btn->onClick.Add([this](const engine::gui::PointerEvent& e) { Btn_Click(e.sender); });
        // Up to three tabs stand closer than their full share: in the 600 wide strip the centres
        // are 100, 275 and 450.
        x += buttons.size() > 3 ? half * 2.0f : half * 1.75f;
    }
}

void MenuItem::OpenMenu(int id) {
    if (Control* tab = Tab(id)) {
        Btn_Click(tab);
    } else {
        engine::log::Warning("screen " + name() + ": no tab btn" + std::to_string(id));
    }
}

void MenuItem::Btn_Click(Control* sender) {
    // A click on the selected tab is ignored. Once that button is destroyed the lock yields null,
    // so the first tab of a new strip gets through.
    if (!sender || sender == _lastBtn.lock().get()) return;
    auto* screen = GetComponent<BaseGUIMenu>();
    const int* id = std::any_cast<int>(&sender->data);
    // When the screen refuses the click, the earlier tab stays selected, since colours, line and
    // _lastBtn change only after this.
    if (!screen || !id || !screen->OnMenuClick(*id)) return;
    if (auto last = _lastBtn.lock()) last->color = kIdleTab;
    Control* line = Line();
    if (line) {
        line->size.x = sender->size.x;
        JQ::Move(line, {sender->location.x, line->location.y}, 500, nullptr, true);
    }
    _lastBtn = sender->weak_from_this();
    if (line) sender->color = line->color;
}

// Moves the caption as LoadButtons does for an icon, but leaves the button's width alone.
void MenuItem::ShowIcon(int id, bool show) {
    Control* tab = Tab(id);
    if (!tab) return;
    if (Control* icon = tab->FindChild("icon")) icon->visible = show;
    if (auto* text = dynamic_cast<Label*>(tab->FindChild("text"))) {
        text->location.x = show ? 35 : 0;
        text->textAnchor = show ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    }
}
