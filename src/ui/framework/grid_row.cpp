/*
 * Reads a row's values back from the screen: a name finds the control, the control gives its text,
 * and the typed getters parse that text, so what they return follows what the row displays.
 */
#include "ui/framework/grid_row.h"

#include <charconv>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "ui/framework/text_case.h"

using engine::gui::Control;

namespace {

// The whole trimmed text has to convert: "12" gives 12, while "12px", an empty text or a number
// too large for T gives 0. from_chars accepts a minus sign but no plus, so a leading plus is
// skipped by hand.
template <typename T>
T Parse(const std::string& text) {
    const std::string trimmed = TrimText(text);
    T value{};
    const char* first = trimmed.data();
    if (!trimmed.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, trimmed.data() + trimmed.size(), value);
    return error == std::errc() && end == trimmed.data() + trimmed.size() ? value : T{};
}

}  // namespace

Control* GridRow::operator[](std::string_view key) const {
    return control ? control->Find(key) : nullptr;
}

std::string GridRow::value(std::string_view key) const {
    Control* found = (*this)[key];
    if (auto* label = dynamic_cast<engine::gui::Label*>(found)) return label->text();
    if (auto* button = dynamic_cast<engine::gui::Button*>(found)) {
        if (auto* text = dynamic_cast<engine::gui::Label*>(button->FindChild("text"))) {
            return text->text();
        }
    }
    return {};
}

bool GridRow::boolValue(std::string_view key) const {
    const std::string text = UpperText(TrimText(value(key)));
    return text == "TRUE";
}

uint8_t GridRow::byteValue(std::string_view key) const {
    const int parsed = Parse<int>(value(key));
    // Out of range gives 0 instead of wrapping, so "256" and "-1" both read as 0.
    return parsed >= 0 && parsed <= 255 ? uint8_t(parsed) : 0;
}

int GridRow::intValue(std::string_view key) const {
    return Parse<int>(value(key));
}

float GridRow::floatValue(std::string_view key) const {
    return Parse<float>(value(key));
}

// Walks the tree with a stack and leaves out the row's own control. Siblings stay in order, but
// the last child's subtree is listed before those of its siblings.
std::vector<Control*> GridRow::GetControls() const {
    std::vector<Control*> found;
    if (!control) return found;
    std::vector<Control*> pending{control.get()};
    while (!pending.empty()) {
        Control* at = pending.back();
        pending.pop_back();
        for (const auto& child : at->children()) {
            found.push_back(child.get());
            pending.push_back(child.get());
        }
    }
    return found;
}
