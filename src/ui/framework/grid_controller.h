#pragma once
// A data grid on a group control: one row per table row, cloned from the row template, with
// the table's keys matched by name against the template's controls. Rows enter with one of
// the entry animations, in tween time.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "ui/framework/data_table.h"
#include "ui/framework/grid_row.h"

class BaseGUIMenu;
namespace engine {
class Scene;
}

enum class GridAnim {
    none = 0,
    startTop = 1,
    startCenter = 2,
    startBottom = 3,
    startRandomTop = 4,
    startRandom = 5,
    startTopRight = 6,
    startRight = 7,
    fade = 8,
    randomFade = 9
};
enum class GridAnimSpeed { slow = 0, normal = 1, fast = 2, fastest = 3 };
enum class SortType { asc = 0, desc = 1 };

class GridController : public engine::Component {
  public:
    using Control = engine::gui::Control;

    glm::vec4 rowColor{0};
    glm::vec4 rowEnterColor{0};
    int rowMargin = 0;
    bool disableAutoResize = false;
    GridAnim anim = GridAnim::none;
    GridAnimSpeed animSpeed = GridAnimSpeed::normal;
    std::any data;
    // Set by the screen (a layout from content/ui), else the child named "_rowTemplate".
    std::shared_ptr<Control> rowTemplate;

    std::function<void(GridController&)> DataBinding;
    std::function<void(GridController&, GridRow&)> NewRowAdded;
    std::function<void(GridRow&, const engine::gui::PointerEvent&)> RowMouseClick;
    std::function<void(GridController&, GridRow&)> RowIndexChanged;
    std::function<int(const std::string& key, const GridRow& rowA, const GridRow& rowB)> RowCompare;

    Control* control() const { return _control; }
    const DataTable* table() const { return _table.get(); }
    const std::vector<std::unique_ptr<GridRow>>& rows() const { return _rows; }
    Control* container() const { return _rowsGroup; }
    float rowWidth() const { return rowTemplate ? rowTemplate->size.x : 0; }
    float rowHeight() const { return rowTemplate ? rowTemplate->size.y : 0; }
    std::string columnText() const { return _columnText ? _columnText->text() : std::string(); }
    void SetColumnText(std::string text);
    bool loadingAnim() const { return _loadingAnim && _loadingAnim->visible; }
    void SetLoadingAnim(bool visible);

    // Null clears the grid. The grid keeps its own copy of the table.
    void BindTable(const DataTable* table);
    void AddNewRow(const DataRow& values);
    void UpdateRowBounds(GridRow& row);
    void ResizeControls();
    void Refresh();
    void Sort(const std::string& key, SortType sort);
    void SetTitleColor(glm::vec4 color);

  protected:
    void Awake() override;
    void Update() override;

  private:
    static void Apply(Control& target, const std::any& value);
    void Animate(GridRow& row);
    void Hover(GridRow* row);
    static Control& Tinted(GridRow& row);

    std::unique_ptr<DataTable> _table;
    std::vector<std::unique_ptr<GridRow>> _rows;
    Control* _control = nullptr;
    Control* _headerControl = nullptr;
    engine::gui::Label* _columnText = nullptr;
    engine::gui::ScrollView* _scrollControl = nullptr;
    Control* _rowsGroup = nullptr;
    Control* _loadingAnim = nullptr;
    GridRow* _hovered = nullptr;
    glm::vec4 _restColor{1};
};

// A grid on the group of that name inside the screen's window, on a scene object of its own;
// null, with a warning naming the screen's layout, when the window has no such group.
GridController* AddGrid(engine::Scene& scene, const BaseGUIMenu& screen, std::string_view name);
