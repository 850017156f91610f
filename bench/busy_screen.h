#pragma once
// The busy menu screen the GUI benchmarks share: four scroll views of 20 rows at 1280x720.

#include <functional>
#include <string>

#include "content/textures/register.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/stage.h"

// Each row is handed to dress once it is on the screen.
inline void BuildBusyScreen(engine::gui::Stage& stage,
                            const std::function<void(engine::gui::Control&, int)>& dress) {
    using namespace engine::gui;
    RegisterTextureGenerators();
    stage.SetScreenSize({1280, 720});
    Window* window = stage.AddWindow("screen");
    std::shared_ptr<Control> row = LoadLayout("ui/gallery_row");
    for (int column = 0; column < 4; ++column) {
        auto* scroll = window->Add<ScrollView>("list" + std::to_string(column));
        scroll->location = {16 + 316.0f * float(column), 80};
        scroll->size = {300, 560};
        auto* rows = scroll->Add<Group>("rows");
        rows->size = {300, 20 * 56};
        for (int i = 0; i < 20; ++i) {
            std::shared_ptr<Control> copy = row->Clone();
            copy->location = {0, 56.0f * float(i)};
            copy->size.x = 300;
            copy->Find<Label>("name")->SetText("Takım " + std::to_string(i) + " Spor Kulübü");
            copy->Find<Label>("points")->SetText(std::to_string(90 - i));
            rows->AddChild(copy);
            dress(*copy, i);
        }
    }
}
