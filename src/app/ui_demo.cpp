/*
 * Builds the gallery scene and registers it, with one GUI stage held in a static that Register and
 * each Build share. Build loads the windows from their layouts, puts the framework components on
 * them and hands the gallery its grid and opening tab. On start the gallery fills its table and
 * shows itself in the menu; a chosen tab then arrives in OnMenuClick, which swaps the grid for the
 * info panel, and the action button runs that tab's overlay.
 */
#include "app/ui_demo.h"

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_renderer.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "ui/framework/dialog.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/scene_pass.h"

namespace ui_demo {
namespace {

using engine::gui::Control;
using engine::gui::Label;

struct Tab {
    const char* label;
    const char* heading;
    const char* about;
    const char* action;
};
// The position in this array is the tab's id: Build adds the buttons in this order, OnMenuClick
// indexes it, and RunAction's cases 1 to 3 follow it. Teams has no texts because its tab shows the
// grid.
const Tab kTabs[] = {
    {"Teams", "", "", ""},
    {"Dialog", "MESSAGE DIALOG",
     "A message with a close button over a dimmed screen. It takes all input until closed.",
     "SHOW DIALOG"},
    {"Loading", "LOADING OVERLAY",
     "A busy overlay with a spinner; the timed form waits, calls back and closes itself.",
     "SHOW LOADING"},
    {"Scene pass", "SCENE PASS", "A full-screen cover that fades in and away again.",
     "RUN SCENE PASS"},
};

// Works for either kind of control; a null or any other control fails both casts and is left
// alone.
void SetCaption(Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(control)) label->SetText(text);
    if (auto* button = dynamic_cast<engine::gui::Button*>(control)) button->SetText(text);
}

class GalleryScreen : public BaseGUIMenu {
  public:
    // Build must set this before OnStart runs, which uses it at once.
    GridController* grid = nullptr;
    int openTab = 0;

    void OnAwake() override { Close(); }
    void OnStart() override {
        grid->rowTemplate = engine::gui::LoadLayout("ui/team_row");
        grid->rowMargin = 8;
        grid->rowEnterColor = glm::vec4(40, 78, 130, 255) / 255.0f;
        grid->anim = GridAnim::startRight;
        grid->animSpeed = GridAnimSpeed::fastest;
        // Reads the column as numbers and compares them, since text order would put 100 before 20
        // and a subtraction could overflow.
        grid->RowCompare = [](const std::string& key, const GridRow& a, const GridRow& b) {
            const int x = a.intValue(key), y = b.intValue(key);
            return x < y ? -1 : x > y ? 1 : 0;
        };
        // The rows go in before the menu is shown, so that they are there when tab 0 binds the
        // table.
        FillTable();
        AddClick("btn_action", [this](const engine::gui::PointerEvent&) { RunAction(); });
        // The gallery is the scene's first screen.
        Menu::Show(this, 0);
    }
    void OnShow() override {
        NavBar::Show(this, NavButton::backNext, "Back", "Sort");
        NavBar::SetTitle(infoText, nullptr);
    }
    int OnGetMenuId() override { return openTab; }
    bool OnMenuClick(int id) override {
        _tab = id;
        if (Control* teams = GetControl("teams")) teams->visible = id == 0;
        if (Control* info = GetControl("info")) info->visible = id != 0;
        // Tab 0 ends here, so an openTab of 0 starts no overlay below.
        if (id == 0) {
            grid->BindTable(&_table);
            return true;
        }
        SetCaption(GetControl("heading"), kTabs[id].heading);
        SetCaption(GetControl("about"), kTabs[id].about);
        SetCaption(GetControl("btn_action"), kTabs[id].action);
        if (id == openTab) RunAction();
        return true;
    }
    void OnNextClick() override {
        // Flipped before sorting: the first click sorts descending, the second ascending.
        _descending = !_descending;
        grid->Sort("guc", _descending ? SortType::desc : SortType::asc);
    }
    void OnBackClick() override {
        Dialog::Show("This is the first screen of the gallery.", nullptr);
    }

  private:
    void FillTable() {
        std::vector<DataTeamPtr> teams = DataManager::CreateTeams(TeamType::club);
        if (teams.size() > 30) teams.resize(30);
        // Ranks count from 1 in the order the teams were created, so a full table runs to 30.
        int rank = 1;
        for (const DataTeamPtr& team : teams) {
            DataRow& row = _table.NewRow();
            row["rank"] = rank++;
            row["logo"] = team->logo();
            row["ad"] = team->ad;
            row["flag"] = team->flag();
            row["guc"] = team->guc;
            row["object"] = team;
        }
    }
    void RunAction() {
        switch (_tab) {
            case 1:
                Dialog::Show("Career saved. Your next match is on Saturday.", nullptr);
                break;
            case 2:
                Loading::Show("Loading...", 1.5f, nullptr, true);
                break;
            case 3:
                ScenePass::Show(nullptr);
                break;
            default:
                break;
        }
    }

    // The grid is given its address, so it lives in the screen and not in OnMenuClick.
    DataTable _table;
    int _tab = 0;
    bool _descending = false;
};

// The renderer is built on the stage, so the stage is declared first and destroyed last.
struct Gui {
    engine::gui::Stage stage;
    std::unique_ptr<engine::gui::GuiRenderer> renderer;
};
Gui& TheGui() {
    static Gui gui;
    return gui;
}

void Build(engine::Scene& scene, int openTab) {
    engine::gui::Stage& stage = TheGui().stage;
    auto* camera = scene.CreateObject("camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = glm::vec4(11, 26, 46, 255) / 255.0f;
    engine::Object* host = scene.CreateObject("gui");
    host->AddComponent<GuiHost>(stage);
    host->AddComponent<JQ>();

    engine::Object* frameObject = CreateWindowObject(scene, stage, "ui/menu_frame");
    frameObject->AddComponent<engine::AudioSource>();
    frameObject->AddComponent<Menu>();
    engine::Object* galleryObject = CreateWindowObject(scene, stage, "ui/gallery_screen");
    auto* gallery = galleryObject->AddComponent<GalleryScreen>();
    gallery->showSettings = true;
    gallery->infoText = "UI gallery";
    gallery->openTab = openTab;
    auto* tabs = galleryObject->AddComponent<MenuItem>();
    for (const Tab& tab : kTabs) tabs->buttons.push_back(tab.label);
    tabs->icons = {engine::resources::LoadTexture("gui/icon_cup")};
    // The control comes from the gallery's layout, so this lookup has to follow that window's
    // creation.
    Control* teams = stage.Find("teams");
    gallery->grid = CreateControlObject(scene, teams)->AddComponent<GridController>();
    CreateWindowObject(scene, stage, "ui/nav_bar")->AddComponent<NavBar>();
    CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
    CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
    CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
}

}  // namespace

void Register(engine::Renderer* renderer, int openTab) {
    Gui& gui = TheGui();
    // A null renderer still registers the scene, but adds no overlay. The second test keeps a
    // repeated call from adding another one.
    if (renderer && !gui.renderer) {
        gui.renderer = std::make_unique<engine::gui::GuiRenderer>(gui.stage);
        renderer->AddOverlay(gui.renderer.get());
    }
    // openTab is captured by value, as Build can run after Register has returned.
    engine::Scenes::Register(kSceneName,
                             [openTab](engine::Scene& scene) { Build(scene, openTab); });
}

}  // namespace ui_demo
