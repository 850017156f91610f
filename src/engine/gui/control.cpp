/*
 * Implements the control tree: ownership, cloning, layout, drawing and hit testing. Parents own
 * their children through shared pointers, and a child points back with a raw pointer that adding
 * and removing keep in step. Layout works in two passes per level: Place gives a control its
 * rectangle from the parent's growth, then Layout builds its world transform and clip and goes on
 * to its children. Draw and HitTest read those stored results, so a layout must come before them.
 */
#include "engine/gui/control.h"

#include <algorithm>

namespace engine::gui {
namespace {

// One axis of the layout: where the control goes and how long it is.
void PlaceAxis(float location, float length, bool low, bool high, bool centred, float design,
               float actual, float& outLocation, float& outLength) {
    // With design 800 and actual 1000 the growth is 200: a control at 10 with length 780 becomes
    // 980 long if anchored on both sides, moves to 210 if anchored high, and to 110 if anchored to
    // neither.
    const float growth = actual - design;
    outLength = length;
    // Centring is tested first, so it overrides the anchors and ignores the location; the length
    // stays as designed.
    if (centred) {
        outLocation = (actual - length) * 0.5f;
    } else if (low && high) {
        outLocation = location;
        outLength = std::max(0.0f, length + growth);
    } else if (high) {
        outLocation = location + growth;
    } else if (low) {
        outLocation = location;
    } else {
        outLocation = location + growth * 0.5f;
    }
}

}  // namespace

bool Control::AddChild(std::shared_ptr<Control> child) {
    if (!child) return false;
    // Starting at this control and walking up catches the child being this control or an ancestor,
    // which would close a loop in the tree and make the upward walks endless.
    for (const Control* c = this; c; c = c->_parent) {
        if (c == child.get()) return false;
    }
    if (child->_parent) child->RemoveFromParent();
    child->_parent = this;
    // The new subtree takes this tree's orientation, which lets UsePortrait stop early wherever
    // the flag already matches.
    child->UsePortrait(_portrait);
    _children.push_back(std::move(child));
    return true;
}

void Control::SetPortraitPlacement(const Placement& portrait) {
    // In portrait the live fields must hold the portrait values, so the landscape ones are put
    // aside; otherwise the new placement just waits for the turn.
    if (_portrait) {
        _otherPlacement = placement();
        SetPlacement(portrait);
    } else {
        _otherPlacement = portrait;
    }
}

Placement Control::placement() const {
    return {location, size, anchors, centerHorizontal, centerVertical};
}

void Control::SetPlacement(const Placement& p) {
    location = p.location;
    size = p.size;
    anchors = p.anchors;
    centerHorizontal = p.centerHorizontal;
    centerVertical = p.centerVertical;
}

void Control::UsePortrait(bool portrait) {
    // The swap below undoes itself when run twice, so a repeated call with the same shape must do
    // nothing.
    if (portrait == _portrait) return;
    _portrait = portrait;
    if (_otherPlacement) {
        const Placement now = placement();
        SetPlacement(*_otherPlacement);
        _otherPlacement = now;
    }
    for (const auto& child : _children) child->UsePortrait(portrait);
}

std::shared_ptr<Control> Control::RemoveFromParent() {
    // Taken before the erase, since the parent's entry may be the last owner. The control must
    // already be held by a shared pointer, or shared_from_this throws.
    std::shared_ptr<Control> self = shared_from_this();
    if (_parent) {
        std::erase(_parent->_children, self);
        _parent = nullptr;
    }
    return self;
}

Control* Control::FindChild(std::string_view childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

Control* Control::Find(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        if (Control* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

std::shared_ptr<Control> Control::Clone() const {
    std::shared_ptr<Control> copy = CloneSelf();
    // The copy constructor also copied the parent pointer and the shared child pointers; both are
    // dropped here so that the clone gets children of its own rather than sharing the originals.
    copy->_parent = nullptr;
    copy->_children.clear();
    for (PointerSignal* signal : {&copy->onClick, &copy->onPointerDown, &copy->onPointerUp,
                                  &copy->onPointerEnter, &copy->onPointerMove}) {
        signal->Clear();
    }
    for (const auto& child : _children) copy->AddChild(child->Clone());
    return copy;
}

std::shared_ptr<Control> Control::CloneSelf() const {
    // Uses new because make_shared cannot reach the protected copy constructor.
    return std::shared_ptr<Control>(new Control(*this));
}

bool Control::visibleInHierarchy() const {
    for (const Control* c = this; c; c = c->_parent) {
        if (!c->visible) return false;
    }
    return true;
}

bool Control::enabledInHierarchy() const {
    for (const Control* c = this; c; c = c->_parent) {
        if (!c->enabled) return false;
    }
    return true;
}

bool Control::ToLocal(glm::vec2 stagePoint, glm::vec2& local) const {
    // A scale of 0 on either axis makes the determinant 0 and leaves no inverse; local is then
    // left untouched.
    if (std::abs(glm::determinant(_world)) < 1e-8f) return false;
    local = Apply(glm::inverse(_world), stagePoint);
    return true;
}

bool Control::receivesPointer() const {
    return !onClick.empty() || !onPointerDown.empty() || !onPointerUp.empty() ||
           !onPointerEnter.empty() || !onPointerMove.empty();
}

void Control::Place(glm::vec2 designSize, glm::vec2 actualSize) {
    PlaceAxis(location.x, size.x, anchors.left, anchors.right, centerHorizontal, designSize.x,
              actualSize.x, _layoutLocation.x, _layoutSize.x);
    PlaceAxis(location.y, size.y, anchors.top, anchors.bottom, centerVertical, designSize.y,
              actualSize.y, _layoutLocation.y, _layoutSize.y);
}

void Control::Layout(const Affine& parentWorld, const Rect& parentClip) {
    const glm::vec2 pivotPoint = pivot * _layoutSize;
    // Read from right to left: the pivot moves to the origin, scale and rotation act there, then
    // the result goes to its place. A 100 wide control at 0 with pivot 0.5 and scale 2 spans -50
    // to 150.
    _world = parentWorld * Translation(_layoutLocation + pivotPoint) * Rotation(rotation) *
             Scaling(scale) * Translation(-pivotPoint);
    _clip = parentClip;
    for (const auto& child : _children) {
        if (child->visible) child->Place(size, _layoutSize);
    }
    ChildrenPlaced();
    // Asked after ChildrenPlaced, so an override can base its offset on the fresh child
    // rectangles.
    const Affine childWorld = _world * ChildTransform();
    // The clip is axis-aligned, so a rotated control clips its children to its bounding box.
    const Rect childClip = clipsChildren() ? _clip.Intersect(worldBounds()) : _clip;
    for (const auto& child : _children) {
        if (child->visible) child->Layout(childWorld, childClip);
    }
}

void Control::Draw(DrawList& list, glm::vec4 parentColor) const {
    if (!visible || _clip.empty()) return;
    glm::vec4 c = parentColor * color;
    c.a *= alpha;
    if (c.a <= 0) return;
    // Being outside the clip skips just this control's own drawing; children may lie beyond its
    // rectangle and are still visited.
    if (worldBounds().Overlaps(_clip)) DrawSelf(list, c);
    for (const auto& child : _children) child->Draw(list, c);
}

void Control::TickTree(float deltaTime) {
    if (!visible) return;
    Tick(deltaTime);
    // Goes by index and reads the size anew, because a Tick that adds children could invalidate
    // iterators.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->TickTree(deltaTime);
}

Control* Control::HitTest(glm::vec2 point) {
    if (!visible || !_clip.Contains(point)) return nullptr;
    // Runs against the drawing order, so the child drawn last, on top, is hit first, and children
    // win over their parent.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if (Control* hit = (*it)->HitTest(point)) return hit;
    }
    glm::vec2 local;
    if (receivesPointer() && ToLocal(point, local) && Rect{{0, 0}, _layoutSize}.Contains(local)) {
        return this;
    }
    return nullptr;
}

}  // namespace engine::gui
