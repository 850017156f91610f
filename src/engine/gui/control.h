#pragma once
// Base of every GUI control: a named node of a control tree with its own look and layout.
//
// Location and size are design values in the parent's design space (virtual pixels). Each
// frame the stage lays the tree out against the space the parent really has: anchors decide
// how a control follows its parent's growth, centring flags override them per axis. Scale and
// rotation (degrees, clockwise on screen) turn about the pivot, a fraction of the control's
// size. Colour and alpha multiply down through the children.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/draw_list.h"
#include "engine/gui/geometry.h"
#include "engine/gui/pointer_event.h"

namespace engine::gui {

// Which parent edges the control keeps its distance to. Both of an axis stretch it; neither
// keeps its centre where it was relative to the parent's centre.
struct Anchors {
    bool left = true;
    bool right = false;
    bool top = true;
    bool bottom = false;

    static Anchors All() { return {true, true, true, true}; }
    bool operator==(const Anchors&) const = default;
};

// Where a control sits in its parent's design space and how it follows the parent.
struct Placement {
    glm::vec2 location{0};
    glm::vec2 size{0};
    Anchors anchors;
    bool centerHorizontal = false;
    bool centerVertical = false;
};

class Control : public std::enable_shared_from_this<Control> {
  public:
    explicit Control(std::string name = {}) : name(std::move(name)) {}
    virtual ~Control() = default;
    Control& operator=(const Control&) = delete;

    std::string name;
    bool visible = true;
    bool enabled = true;
    glm::vec4 color{1};
    float alpha = 1;
    glm::vec2 location{0};
    glm::vec2 size{0};
    glm::vec2 scale{1};
    float rotation = 0;
    glm::vec2 pivot{0.5f};
    Anchors anchors;
    bool centerHorizontal = false;
    bool centerVertical = false;
    // A value the owner keeps with the control (a row index, a record).
    std::any data;
    // A press on the control picks something up: it never turns into a drag of a scroll view
    // around it, and until the release the control hears the pointer's moves wherever they go.
    bool capturesPointer = false;

    PointerSignal onClick;
    PointerSignal onPointerDown;
    PointerSignal onPointerUp;
    PointerSignal onPointerEnter;
    PointerSignal onPointerMove;

    Control* parent() const { return _parent; }
    const std::vector<std::shared_ptr<Control>>& children() const { return _children; }

    template <typename T, typename... Args>
    T* Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        AddChild(std::move(child));
        return raw;
    }
    // Moves the control here from any old parent, last in drawing order. Refused (false) for
    // null, this control or one of its ancestors.
    bool AddChild(std::shared_ptr<Control> child);
    // Takes the control out of its parent; it lives on while the result is held.
    std::shared_ptr<Control> RemoveFromParent();

    // The first direct child with the name; null if none.
    Control* FindChild(std::string_view childName) const;
    // The first descendant with the name, depth first in child order; null if none.
    Control* Find(std::string_view descendantName) const;
    template <typename T>
    T* Find(std::string_view descendantName) const {
        return dynamic_cast<T*>(Find(descendantName));
    }

    // Where the control goes instead while the screen is taller than wide. location, size,
    // anchors and the centring flags always hold the placement for the screen's shape: when
    // the shape turns they are swapped, keeping any change made to them for the way back.
    void SetPortraitPlacement(const Placement& portrait);
    Placement placement() const;
    void SetPlacement(const Placement& placement);

    // A deep copy with the same kinds and properties but no handlers, not attached anywhere.
    std::shared_ptr<Control> Clone() const;

    bool visibleInHierarchy() const;
    bool enabledInHierarchy() const;

    // Results of the last layout.
    glm::vec2 layoutLocation() const { return _layoutLocation; }
    glm::vec2 layoutSize() const { return _layoutSize; }
    const Affine& worldTransform() const { return _world; }
    Rect worldBounds() const { return Bounds(_world, {{0, 0}, _layoutSize}); }
    // What the control may draw into (and be hit in), from the clipping ancestors.
    const Rect& clip() const { return _clip; }
    // The stage point in this control's rectangle space; false when the transform collapses.
    bool ToLocal(glm::vec2 stagePoint, glm::vec2& local) const;

    // Whether pointer events stop here; by default only when something listens.
    virtual bool receivesPointer() const;

  protected:
    Control(const Control&) = default;

    // Each kind copies itself (children are copied by Clone).
    virtual std::shared_ptr<Control> CloneSelf() const;
    // Colour is the final colour of this control, alpha included.
    virtual void DrawSelf(DrawList&, glm::vec4 /*color*/) const {}
    // Applied between this control and its children (a scroll offset).
    virtual Affine ChildTransform() const { return Affine(1.0f); }
    virtual bool clipsChildren() const { return false; }
    // Once per stage update, before input.
    virtual void Tick(float /*deltaTime*/) {}
    // After the children got their layout rectangles, before their transforms.
    virtual void ChildrenPlaced() {}

    // The stage calls these; overrides call the base, which raises the events.
    virtual void PointerEnter(const PointerEvent& e) { onPointerEnter.Raise(e); }
    virtual void PointerLeave() {}
    virtual void PointerMove(const PointerEvent& e) { onPointerMove.Raise(e); }
    virtual void PointerDown(const PointerEvent& e) { onPointerDown.Raise(e); }
    virtual void PointerUp(const PointerEvent& e) { onPointerUp.Raise(e); }
    virtual void Click(const PointerEvent& e) { onClick.Raise(e); }
    // The press became a drag of a scroll view: no up or click follows.
    virtual void PointerCancel() {}

  private:
    friend class Stage;

    // The layout rectangle in a parent designed at designSize that really has actualSize.
    void Place(glm::vec2 designSize, glm::vec2 actualSize);
    // Transforms and clips of this control and its subtree, once placed.
    void Layout(const Affine& parentWorld, const Rect& parentClip);
    void Draw(DrawList& list, glm::vec4 parentColor) const;
    void TickTree(float deltaTime);
    Control* HitTest(glm::vec2 point);
    // Turns the subtree to the screen's shape.
    void UsePortrait(bool portrait);

    Control* _parent = nullptr;
    std::vector<std::shared_ptr<Control>> _children;
    glm::vec2 _layoutLocation{0};
    glm::vec2 _layoutSize{0};
    Affine _world{1.0f};
    Rect _clip;
    // The placement for the other shape, when the control has one.
    std::optional<Placement> _otherPlacement;
    bool _portrait = false;
};

using ControlRef = std::shared_ptr<Control>;

// A plain container.
class Group : public Control {
  public:
    using Control::Control;

  protected:
    std::shared_ptr<Control> CloneSelf() const override { return std::make_shared<Group>(*this); }
};

}  // namespace engine::gui
