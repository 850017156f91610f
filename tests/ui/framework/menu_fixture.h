/*
 * Lets tests run the real menu components through whole frames and read back what the screens were
 * told. The MenuTest constructor registers a scene with Build as its builder, loads it and runs a
 * frame; from then on frame, plain, tabbed and tabs point into that scene. Tests call the menu
 * functions or queue input, advance with RunFor or Tap, then check controls and the journal, where
 * both screens write in call order.
 */
#pragma once
// A menu scene on a 1280x720 stage run by the app loop at 0.02 s a frame: the GUI pass, the
// frame, the navigation bar and screens that note their hooks. Input is scripted.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/textures/register.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/stage.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "support/gui_tap.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/scene_pass.h"

namespace menu_test {

using Journal = std::vector<std::string>;

class NotedScreen : public BaseGUIMenu {
  public:
    explicit NotedScreen(Journal& journal) : _journal(journal) {}

    // The tab the screen asks to open: with 2 here, Menu::Show(tabbed, 0) ends in OnMenuClick 2.
    int menuId = 0;
    bool acceptTabs = true;

    void OnAwake() override { Note("OnAwake"); }
    void OnStart() override { Note("OnStart"); }
    // The first show flag is read inside the hook, so it has to be still set while OnShow runs.
    void OnShow() override { Note(isFirstShow() ? "OnShow first" : "OnShow"); }
    void OnClose() override { Note("OnClose"); }
    void OnBackClick() override { Note("OnBackClick"); }
    void OnNextClick() override { Note("OnNextClick"); }
    int OnGetMenuId() override { return menuId; }
    bool OnMenuClick(int id) override {
        // Noted before the answer is given, so a refused click is in the journal too.
        Note("OnMenuClick " + std::to_string(id));
        return acceptTabs;
    }

  private:
    void Note(const std::string& what) { _journal.push_back(name() + " " + what); }
    Journal& _journal;
};

class MenuTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    MenuTest() {
        RegisterTextureGenerators();
        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        // The builder captures this and is good only for the current fixture; each test registers
        // the same name again with its own.
        engine::Scenes::Register("menu test", [this](engine::Scene& scene) { Build(scene); });
        engine::Scenes::Load("menu test");
        // Both screens have had OnAwake and OnStart after this, so a test that wants only later
        // calls clears the journal first.
        loop->RunFrame();
    }

    void Build(engine::Scene& scene) {
        engine::Object* host = scene.CreateObject("gui");
        host->AddComponent<GuiHost>(stage);
        // As a component JQ advances with the loop's frames, so tests built on this fixture need
        // no JQ::Step.
        host->AddComponent<JQ>();
        engine::Object* frameObject = CreateWindowObject(scene, stage, "ui/menu_frame");
        // The frame plays the screens' music through the source on its own object.
        frameObject->AddComponent<engine::AudioSource>();
        frame = frameObject->AddComponent<Menu>();
        CreateWindowObject(scene, stage, "ui/nav_bar")->AddComponent<NavBar>();
        // The order of creation is also the order in which the screens' OnAwake and OnStart appear
        // in the journal.
        plain = AddScreen(scene, "plain");
        tabbed = AddScreen(scene, "tabbed");
        tabs = tabbed->AddComponent<MenuItem>();
        tabs->buttons = {"Leagues", "Cups", "Friendly"};
        // Overlays last: their windows are on top.
        CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
        CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
        CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
    }

    NotedScreen* AddScreen(engine::Scene& scene, const std::string& name) {
        engine::Object* object = scene.CreateObject(name);
        auto window = std::make_shared<engine::gui::Window>(name);
        window->size = stage.referenceSize();
        stage.AddWindow(window);
        object->AddComponent<GuiNode>(window, &stage);
        return object->AddComponent<NotedScreen>(journal);
    }

    void RunFor(float seconds) {
        // The half rounds to the nearest frame, since 0.06 / 0.02 may come out just under 3 and be
        // cut to 2. Times below half a frame run nothing.
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const engine::gui::Control* control) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_NE(control, nullptr);
        test_support::QueueTap(input, stage, *control);
        RunFor(3 * kDt);
    }

    engine::gui::Control* Tab(int id) const {
        // Gives null when the strip has no such button, which tests use to see that it was
        // cleared.
        return frame->pnl_buttons->Find("btn" + std::to_string(id));
    }

    // The loop is declared after the journal, input and stage, so it is destroyed before them.
    Journal journal;
    engine::ScriptedInput input{{1280, 720}};
    engine::gui::Stage stage;
    std::unique_ptr<engine::AppLoop> loop;
    Menu* frame = nullptr;
    NotedScreen* plain = nullptr;
    NotedScreen* tabbed = nullptr;
    MenuItem* tabs = nullptr;
};

}  // namespace menu_test
