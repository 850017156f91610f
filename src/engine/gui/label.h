#pragma once
// Text in a rectangle, placed by its text anchor, optionally wrapped at the width.

#include <string>

#include "engine/gui/control.h"
#include "engine/gui/text_layout.h"

namespace engine::gui {

class Label : public Control {
  public:
    explicit Label(std::string name = {}, std::string text = {})
        : Control(std::move(name)), _text(std::move(text)) {}

    float fontSize = 18;
    bool bold = false;
    bool wrap = false;
    TextAnchor textAnchor = TextAnchor::UpperLeft;

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    TextStyle style() const { return {fontSize, bold ? FontWeight::Bold : FontWeight::Regular}; }
    // The block the text takes, wrapped at the current width when wrapping.
    glm::vec2 textSize() const;

  protected:
    std::shared_ptr<Control> CloneSelf() const override { return std::make_shared<Label>(*this); }
    void DrawSelf(DrawList& list, glm::vec4 color) const override;

  private:
    // What the cached layout was made from.
    struct Key {
        uint64_t revision = 0;
        float fontSize = 0;
        bool bold = false, wrap = false;
        TextAnchor anchor = TextAnchor::UpperLeft;
        glm::vec2 box{-1};
        float pixelScale = 0;
        bool operator==(const Key&) const = default;
    };

    std::string _text;
    uint64_t _revision = 1;
    mutable Key _laidOut;
    mutable TextLayout _layout;
};

}  // namespace engine::gui
