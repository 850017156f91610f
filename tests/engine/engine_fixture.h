#pragma once
// Shared pieces of the engine tests: a loop at 0.02 s per frame and a component that notes
// every callback it gets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app_loop.h"
#include "engine/component.h"
#include "engine/scene.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    Recorder(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    std::function<void()> onUpdate;

  protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnCollisionEnter(const Collision& c) override { Note("Collision " + c.otherName); }
    void OnTriggerEnter(const TriggerHit& t) override { Note("Trigger " + t.otherName); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& what) { _journal.push_back(_label + " " + what); }

    Journal& _journal;
    std::string _label;
};

class LoopTest : public ::testing::Test {
  protected:
    explicit LoopTest(LoopSettings settings = FixedFrames(0.02))
        : loop(std::make_unique<AppLoop>(settings)) {}

    static LoopSettings FixedFrames(double delta) {
        LoopSettings settings;
        settings.fixedFrameDelta = delta;
        return settings;
    }

    // Registers the builder under the name and loads it on the next frame end (or at the
    // start of the first frame).
    static void LoadBuilt(const std::string& name, SceneBuilder builder,
                          LoadMode mode = LoadMode::Single) {
        Scenes::Register(name, std::move(builder));
        Scenes::Load(name, mode);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop->RunFrame();
    }

    // Entries of the journal that contain the text, in order.
    std::vector<std::string> Matching(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& entry : journal) {
            if (entry.find(text) != std::string::npos) found.push_back(entry);
        }
        return found;
    }

    // Before the loop: components still write to it while the loop unloads them.
    Journal journal;
    std::unique_ptr<AppLoop> loop;
};

}  // namespace engine::test
