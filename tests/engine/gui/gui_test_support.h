#pragma once
// A stage at 1280x720 (one window pixel per virtual pixel), pointer frames and a journal of
// the events controls raise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/stage.h"

namespace engine::gui::test {

using Journal = std::vector<std::string>;

// Notes every event of the control as "<name> <event>".
inline void Watch(Control& control, Journal& journal) {
    const std::string name = control.name;
    auto note = [&journal, name](const char* what) {
        return
            [&journal, name, what](const PointerEvent&) { journal.push_back(name + " " + what); };
    };
    control.onPointerEnter.Add(note("enter"));
    control.onPointerMove.Add(note("move"));
    control.onPointerDown.Add(note("down"));
    control.onPointerUp.Add(note("up"));
    control.onClick.Add(note("click"));
}

class StageTest : public ::testing::Test {
  protected:
    StageTest() {
        stage.SetScreenSize({1280, 720});
        window = stage.AddWindow("main");
    }

    void Move(glm::vec2 at) { Frame(at, _held, false, false); }
    void Press(glm::vec2 at) { Frame(at, _held = true, true, false); }
    void Release(glm::vec2 at) { Frame(at, _held = false, false, true); }
    void Tap(glm::vec2 at) { Frame(at, false, true, true); }
    void Wheel(glm::vec2 at, float notches) {
        stage.Update({at, _held, false, false, notches}, kDt);
    }
    void Frame(glm::vec2 at, bool held, bool down, bool up) {
        stage.Update({at * stage.pixelScale(), held, down, up, 0}, kDt);
    }

    static constexpr float kDt = 1.0f / 60;
    Stage stage;
    Window* window = nullptr;
    Journal journal;

  private:
    bool _held = false;
};

}  // namespace engine::gui::test
