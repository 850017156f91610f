/*
 * Runs tweens and timers as one list of items, stepped in the order they were started. A starter
 * such as Fade or Move flags the running tween of the same operation on that control as cancelled,
 * then appends a new item through Start. Step advances each item, calls back those that finish,
 * and erases the ended ones after the pass. Different operations on one control run side by side,
 * and sequences are built by starting the next item from a callback.
 */
#include "ui/framework/jq.h"

#include <algorithm>

#include "engine/gui/window.h"

using engine::gui::Control;

std::vector<std::shared_ptr<JQObject>> JQ::_objects;
// Items that ended in the current pass. The pointers are only compared, never followed, and the
// list is empty again when Step returns.
std::vector<JQObject*> JQ::_removeList;
std::vector<std::weak_ptr<engine::gui::Control>> JQ::_gameTimeRoots;

namespace {

// Below this distance a move counts as arrived; it also keeps rounding from stalling.
constexpr float kArrived = 1e-4f;

// Runs every frame of a fade, so the descendants are walked without collecting them.
void MakeDescendantsOpaque(const Control& parent) {
    for (const auto& child : parent.children()) {
        child->alpha = 1;
        MakeDescendantsOpaque(*child);
    }
}

bool StillRunning(int direction, float current, float end) {
    return direction == 1 ? current < end : end < current;
}

}  // namespace

void JQControl::Loop(float deltaTime) {
    const std::shared_ptr<Control> target = control.lock();
    if (!target) {
        isActive = false;
        return;
    }
    Control* c = target.get();
    if (operation == "fade" || operation == "scale") {
        const bool fade = operation == "fade";
        // Speed is in units per second and direction carries the sign: a fade from 0.2 to 1 at
        // speed 1 takes 0.8 seconds. The last step writes the exact end value in place of the
        // overshot one.
        currentValue += speed * deltaTime * float(direction);
        isActive = StillRunning(direction, currentValue, endValue);
        const float value = isActive ? currentValue : endValue;
        if (fade) {
            JQ::SetOpacity(c, value, true);
            // A control faded out is hidden as well; the next Fade that starts a tween makes it
            // visible again.
            if (!isActive && endValue == 0) c->visible = false;
        } else {
            JQ::SetScale(c, value);
        }
    } else if (operation == "move") {
        const glm::vec2 offset = targetPosition - currentPosition;
        const float distance = glm::length(offset);
        // With slowing, the speed falls with the distance left: at speed 500 and 20 units to go it
        // is 20 * 500 / 50 = 200, and full speed applies from 50 units out. The floor of 1 lets
        // the move arrive, and the inner max keeps the clamp's bounds in order for speeds below 1.
        const float v =
            slowing ? std::clamp(distance * speed / 50, 1.0f, std::max(speed, 1.0f)) : speed;
        // A step that would reach or pass the target lands on it exactly. The check also keeps the
        // division below away from a zero distance.
        if (distance > v * deltaTime && distance > kArrived) {
            currentPosition += offset / distance * (v * deltaTime);
        } else {
            currentPosition = targetPosition;
            isActive = false;
        }
        c->location = currentPosition;
    } else if (operation == "rotate") {
        // The angle continues from the control's present rotation, while the end is absolute: two
        // rounds stop at 720.
        const float angle = c->rotation + speed * deltaTime;
        isActive = angle < endValue;
        JQ::SetRotate(c, isActive ? angle : endValue);
    } else {
        isActive = false;
    }
}

void Trigger::Loop(float deltaTime) {
    _elapsed += deltaTime;
    // A time of 0 or less completes on the first step that reaches the timer.
    if (time <= _elapsed) isActive = false;
}

// Dropped items do not get their callbacks. The game-time roots are kept; expired ones are pruned
// by FollowGameTime.
void JQ::Reset() {
    _objects.clear();
    _removeList.clear();
}

// Runs the callback; true when the item stays (the callback revived it).
bool JQ::Complete(JQObject& item, Control* control) {
    if (item.callBack) {
        // A failing callback must not stop the step; its item is dropped all the same.
        try {
            item.callBack(control);
        } catch (...) {
            return false;
        }
    }
    return item.isActive && !item.isCancel;
}

void JQ::FollowGameTime(Control* root) {
    if (!root) return;
    std::erase_if(_gameTimeRoots, [](const std::weak_ptr<Control>& r) { return r.expired(); });
    _gameTimeRoots.push_back(root->weak_from_this());
}

// The walk starts at the control itself, so a root counts as being under itself. An expired root
// locks to null and matches nothing, as c is never null here.
bool JQ::UnderGameTimeRoot(const Control* control) {
    for (const Control* c = control; c; c = c->parent()) {
        for (const std::weak_ptr<Control>& root : _gameTimeRoots) {
            if (root.lock().get() == c) return true;
        }
    }
    return false;
}

void JQ::Step(float deltaTime, float gameDeltaTime) {
    // Items started by callbacks join the same pass, so the count is read every time.
    for (size_t i = 0; i < _objects.size(); ++i) {
        // The copy keeps the item alive while its callback runs, since the callback may start
        // items, which can reallocate the list, or reset it.
        const std::shared_ptr<JQObject> item = _objects[i];
        const std::shared_ptr<Control> control = item->control.lock();
        bool keep = true;
        // hasControl tells a timer that never had a control from an item whose control is gone;
        // the weak pointer is empty in both cases.
        if (item->hasControl && !control) {
            keep = false;
        } else if (item->isActive && !item->isCancel) {
            item->Loop(item->onGameTime ? gameDeltaTime : deltaTime);
            if (item->isActive) {
                keep = !item->isCancel;
            } else {
                keep = Complete(*item, control.get());
            }
        } else if (item->isActive) {
            // Cancelled while still active, so it goes without its callback.
            keep = false;
        } else {
            keep = Complete(*item, control.get());
        }
        if (!keep) _removeList.push_back(item.get());
    }
    if (_removeList.empty()) return;
    // Erasing waits until the pass is over, because removing items inside the loop would shift the
    // ones behind them past the index.
    std::erase_if(_objects, [](const std::shared_ptr<JQObject>& item) {
        return std::find(_removeList.begin(), _removeList.end(), item.get()) != _removeList.end();
    });
    _removeList.clear();
}

// An item without a control keeps the default of onGameTime, which is true.
void JQ::Start(std::shared_ptr<JQObject> item, Control* control) {
    if (control) {
        item->control = control->weak_from_this();
        item->hasControl = true;
        // Decided once: a control stays under the screen it was made in.
        item->onGameTime = UnderGameTimeRoot(control);
    }
    _objects.push_back(std::move(item));
}

// Only sets the flag, since this may be called from a callback while Step walks the list; the item
// leaves when Step next visits it. Timers are not JQControl items, so they are not cancelled here.
void JQ::CancelAction(Control* control, const std::string& operation) {
    if (!control) return;
    for (const auto& item : _objects) {
        auto* tween = dynamic_cast<JQControl*>(item.get());
        if (tween && tween->operation == operation && tween->control.lock().get() == control) {
            tween->isCancel = true;
        }
    }
}

void JQ::Fade(Control* control, float startOpacity, float endOpacity, float speed,
              JQEvent callBack) {
    if (!control) return;
    // The start value shows at once, before the next Step, and the shorter overload reads it back
    // as the current opacity.
    SetOpacity(control, startOpacity, true);
    Fade(control, endOpacity, speed, std::move(callBack));
}

void JQ::Fade(Control* control, float endOpacity, float speed, JQEvent callBack) {
    if (!control) return;
    const float end = std::clamp(endOpacity, 0.0f, 1.0f);
    const float current = GetOpacity(control);
    // Nothing starts when the opacity is already at the end value, so the callback does not run
    // either. The end is clamped first: asking for 1.5 at opacity 1 counts as being there.
    if (end == current) return;
    control->visible = true;
    StartValueTween(control, "fade", current, end, speed, std::move(callBack));
}

void JQ::StartValueTween(Control* control, const char* operation, float current, float end,
                         float speed, JQEvent callBack) {
    // Has to come before Start, or the new tween would match and be cancelled too.
    CancelAction(control, operation);
    auto tween = std::make_shared<JQControl>();
    tween->operation = operation;
    tween->speed = speed;
    tween->currentValue = current;
    tween->endValue = end;
    tween->direction = end > current ? 1 : -1;
    tween->callBack = std::move(callBack);
    Start(std::move(tween), control);
}

void JQ::Move(Control* control, glm::vec2 startPos, glm::vec2 endPos, float speed, JQEvent callBack,
              bool slowing) {
    if (!control) return;
    control->location = startPos;
    Move(control, endPos, speed, std::move(callBack), slowing);
}

void JQ::Move(Control* control, glm::vec2 endPos, float speed, JQEvent callBack, bool slowing) {
    // As with Fade, a control already in place starts no tween and gets no callback.
    if (!control || control->location == endPos) return;
    CancelAction(control, "move");
    auto tween = std::make_shared<JQControl>();
    tween->operation = "move";
    tween->speed = speed;
    tween->slowing = slowing;
    tween->currentPosition = control->location;
    tween->targetPosition = endPos;
    tween->callBack = std::move(callBack);
    Start(std::move(tween), control);
}

void JQ::Scale(Control* control, float startScale, float endScale, float speed, JQEvent callBack) {
    if (!control) return;
    SetScale(control, startScale);
    Scale(control, endScale, speed, std::move(callBack));
}

void JQ::Scale(Control* control, float endScale, float speed, JQEvent callBack) {
    if (!control) return;
    const float current = GetScale(control);
    if (endScale == current) return;
    StartValueTween(control, "scale", current, endScale, speed, std::move(callBack));
}

void JQ::Rotate(Control* control, int roundCount, float speed, JQEvent callBack) {
    if (!control || roundCount <= 0) return;
    CancelAction(control, "rotate");
    auto tween = std::make_shared<JQControl>();
    tween->operation = "rotate";
    tween->speed = speed;
    tween->endValue = float(roundCount) * 360;
    tween->callBack = std::move(callBack);
    Start(std::move(tween), control);
}

void JQ::Trigger(float time, JQEvent callBack, Control* control) {
    // Inside JQ the plain name means this function, so the timer class needs the global qualifier.
    // Several timers may run on one control at the same time.
    auto timer = std::make_shared<::Trigger>();
    timer->time = time;
    timer->callBack = std::move(callBack);
    Start(std::move(timer), control);
}

void JQ::SetOpacity(Control* control, float value, bool applyChild) {
    if (!control) return;
    control->alpha = std::clamp(value, 0.0f, 1.0f);
    const bool container =
        dynamic_cast<engine::gui::Window*>(control) || dynamic_cast<engine::gui::Group*>(control);
    // For a control that is neither a window nor a group, applyChild has no effect and the
    // children keep their own alpha.
    if (!applyChild || !container) return;
    MakeDescendantsOpaque(*control);
}

float JQ::GetOpacity(const Control* control) {
    return control ? control->alpha : 0;
}

void JQ::SetScale(Control* control, float value) {
    if (!control) return;
    control->pivot = {0.5f, 0.5f};
    control->scale = {value, value};
}

float JQ::GetScale(const Control* control) {
    // SetScale writes both axes alike, so x serves for both.
    return control ? control->scale.x : 1;
}

void JQ::SetRotate(Control* control, float value) {
    if (!control) return;
    control->pivot = {0.5f, 0.5f};
    control->rotation = value;
}

void JQ::SetSize(Control* control, float width, float height) {
    if (control) control->size = {width, height};
}

void JQ::SetWidth(Control* control, float value) {
    if (control) control->size.x = value;
}

void JQ::SetHeight(Control* control, float value) {
    if (control) control->size.y = value;
}

void JQ::SetPosition(Control* control, const std::string& field, float value) {
    if (!control) return;
    if (field == "x") control->location.x = value;
    if (field == "y") control->location.y = value;
}

void JQ::Show(Control* control) {
    if (control) control->visible = true;
}

void JQ::Hide(Control* control) {
    if (control) control->visible = false;
}

void JQ::Popup(Control* control, float startTime) {
    if (!control) return;
    Trigger(
        startTime,
        [](Control* c) {
            Fade(c, 0.2f, 1, 1);
            Scale(c, 0.2f, 1.3f, 1.5f, [](Control* grown) { Scale(grown, 1, 0.8f); });
        },
        control);
}

void JQ::FadeInOut(Control* control, float duration, std::function<void()> callback) {
    if (!control) return;
    Fade(control, 0, 1, 0.6f, [duration, callback](Control* shown) {
        Trigger(
            duration,
            [callback](Control* held) {
                Fade(held, 0, 0.6f, [callback](Control*) {
                    if (callback) callback();
                });
            },
            shown);
    });
}
