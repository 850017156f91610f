#pragma once
// A small tween engine for GUI controls: fades, moves, scales and rotations over tween time,
// timers, and immediate setters. Tween time is the sum of the deltas handed to Step, which the
// GUI pass calls once per GUI event with the frame's delta time. Tweens of screens that belong
// to the game's action (the match HUD) and timers without a control run on game time, so a
// pause stops them; every other tween runs on while the game is paused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/gui/control.h"

// Completion of a tween or timer, given its control (null for a timer without one).
using JQEvent = std::function<void(engine::gui::Control*)>;

// One running item. It keeps its control weakly: an item whose control is gone is dropped
// without its callback, so tweens on rows torn down by a rebind touch nothing.
class JQObject {
  public:
    virtual ~JQObject() = default;

    bool isActive = true;
    bool isCancel = false;
    std::weak_ptr<engine::gui::Control> control;
    JQEvent callBack;
    // Whether a control was given at all; a timer may have none.
    bool hasControl = false;
    // Stepped by game time (a paused match holds it) rather than by the frame's own time.
    bool onGameTime = true;

    virtual void Loop(float /*deltaTime*/) {}
};

class JQControl : public JQObject {
  public:
    std::string operation;  // "fade", "move", "scale" or "rotate"
    float speed = 0;
    int direction = 1;
    float endValue = 0;
    float currentValue = 0;
    bool slowing = false;
    glm::vec2 targetPosition{0};
    glm::vec2 currentPosition{0};

    void Loop(float deltaTime) override;
};

class Trigger : public JQObject {
  public:
    float time = 0;

    void Loop(float deltaTime) override;

  private:
    float _elapsed = 0;
};

class JQ : public engine::Component {
  public:
    using Control = engine::gui::Control;

    // Drops every running item (a new scene starts with none).
    static void Reset();
    // Advances every running item by the delta, or by gameDeltaTime for those on game time;
    // see the .cpp for the order of completion.
    static void Step(float deltaTime, float gameDeltaTime);
    static void Step(float deltaTime) { Step(deltaTime, deltaTime); }
    // The tweens of the controls under root run on game time from now on.
    static void FollowGameTime(Control* root);
    static size_t runningCount() { return _objects.size(); }

    static void Fade(Control* control, float startOpacity, float endOpacity, float speed,
                     JQEvent callBack = nullptr);
    static void Fade(Control* control, float endOpacity, float speed, JQEvent callBack = nullptr);
    static void Move(Control* control, glm::vec2 startPos, glm::vec2 endPos, float speed,
                     JQEvent callBack = nullptr, bool slowing = false);
    static void Move(Control* control, glm::vec2 endPos, float speed, JQEvent callBack = nullptr,
                     bool slowing = false);
    static void Scale(Control* control, float startScale, float endScale, float speed,
                      JQEvent callBack = nullptr);
    static void Scale(Control* control, float endScale, float speed, JQEvent callBack = nullptr);
    static void Rotate(Control* control, int roundCount, float speed, JQEvent callBack = nullptr);
    static void Trigger(float time, JQEvent callBack, Control* control = nullptr);
    static void CancelAction(Control* control, const std::string& operation);

    // With children, the whole subtree shows at the value: the toolkit multiplies alpha down
    // the tree, so the descendants are reset to 1 rather than given the value again.
    static void SetOpacity(Control* control, float value, bool applyChild);
    static float GetOpacity(const Control* control);
    // Scale and rotation turn about the control's centre.
    static void SetScale(Control* control, float value);
    static float GetScale(const Control* control);
    static void SetRotate(Control* control, float value);
    static void SetSize(Control* control, float width, float height);
    static void SetWidth(Control* control, float value);
    static void SetHeight(Control* control, float value);
    static void SetPosition(Control* control, const std::string& field, float value);
    static void Show(Control* control);
    static void Hide(Control* control);

    // Grows in from 0.2 past 1.3 back to 1 while fading in, after startTime seconds.
    static void Popup(Control* control, float startTime);
    // Fades in, holds for duration seconds, fades out (hiding the control), then calls back.
    static void FadeInOut(Control* control, float duration, std::function<void()> callback);

  protected:
    void Awake() override { Reset(); }

  private:
    static void Start(std::shared_ptr<JQObject> item, Control* control);
    // A tween of one number (opacity, scale) from current to end, replacing the running one.
    static void StartValueTween(Control* control, const char* operation, float current, float end,
                                float speed, JQEvent callBack);
    static bool Complete(JQObject& item, Control* control);
    static bool UnderGameTimeRoot(const Control* control);

    static std::vector<std::shared_ptr<JQObject>> _objects;
    static std::vector<JQObject*> _removeList;
    static std::vector<std::weak_ptr<Control>> _gameTimeRoots;
};
