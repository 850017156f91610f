/*
 * Fills a scrolling group with one clone of the row template per row of a bound table. BindTable
 * copies the table, drops the old rows and sends each new one through AddNewRow, which fills it by
 * key, places it and starts its entry animation. A row's place follows from its rowIndex, which
 * Sort rewrites while _rows keeps the order of the data. Update watches the pointer and lets Hover
 * recolour rows. GridRow objects are owned by _rows, and their controls point back to them through
 * data.
 */
#include "ui/framework/grid_controller.h"

#include <string>

#include "engine/gui/window.h"
#include "engine/log.h"
#include "engine/object.h"
#include "math/cosmetic_random.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"

using engine::gui::Control;

namespace {

struct Speeds {
    float move, fade;
};

// The fade value must stay below 0.5, because Animate multiplies 0.5 minus fade by a step count to
// get a row's delay. The last return covers values outside the enum.
Speeds SpeedsOf(GridAnimSpeed speed) {
    switch (speed) {
        case GridAnimSpeed::slow:
            return {100, 0.25f};
        case GridAnimSpeed::normal:
            return {150, 0.3f};
        case GridAnimSpeed::fast:
            return {225, 0.35f};
        case GridAnimSpeed::fastest:
            return {275, 0.4f};
    }
    return {150, 0.3f};
}

}  // namespace

void GridController::Awake() {
    // Without a control the members below stay unset, and the methods that use them check for
    // null.
    _control = ControlOf(object(), "grid");
    if (!_control) return;
    auto find = [this](const char* name) {
        Control* found = _control->Find(name);
        if (!found) engine::log::Warning("grid " + this->name() + ": no control named " + name);
        return found;
    };
    _headerControl = find("_headerControl");
    _loadingAnim = find("_loadingAnim");
    _scrollControl = dynamic_cast<engine::gui::ScrollView*>(find("_scrollControl"));
    _rowsGroup = find("_rowsGroup");
    // A template set before Awake is kept. This lookup and the one for "_columnText" do not log,
    // as a grid may do without them; shared_from_this lets the grid share ownership of the
    // template.
    if (!rowTemplate) {
        if (Control* templ = _control->Find("_rowTemplate"))
            rowTemplate = templ->shared_from_this();
    }
    _columnText = dynamic_cast<engine::gui::Label*>(_control->Find("_columnText"));
    if (rowTemplate) rowTemplate->visible = false;
    if (_loadingAnim) _loadingAnim->visible = false;
}

void GridController::SetColumnText(std::string text) {
    if (_columnText) _columnText->SetText(std::move(text));
}

void GridController::SetLoadingAnim(bool visible) {
    if (_loadingAnim) _loadingAnim->visible = visible;
}

void GridController::SetTitleColor(glm::vec4 color) {
    if (_columnText) _columnText->color = color;
}

void GridController::BindTable(const DataTable* table) {
    // A private copy, so the caller's table may change or go away. Null empties the grid.
    _table = table ? std::make_unique<DataTable>(*table) : nullptr;
    // Must be cleared before the rows are freed, or the next Hover would write through a dangling
    // pointer.
    _hovered = nullptr;
    // Tweens still on the old rows lose their controls with them.
    for (const auto& row : _rows) row->control->RemoveFromParent();
    _rows.clear();
    // Clones start from the template's location and UpdateRowBounds keeps their x, so this puts
    // every new row at x 0.
    if (rowTemplate) rowTemplate->location = {0, 0};
    if (_table) {
        for (const DataRow& values : _table->rows()) AddNewRow(values);
    }
    ResizeControls();
    SetLoadingAnim(false);
    // Called last, when the rows are built and the group has its size.
    if (DataBinding) DataBinding(*this);
}

void GridController::Apply(Control& target, const std::any& value) {
    // The bool test must come before TextOf, which would turn a bool into the caption "True". Rows
    // loaded from JSON hold only strings, so a JSON true there sets text and not visibility.
    if (const bool* shown = std::any_cast<bool>(&value)) {
        target.visible = *shown;
    } else if (const auto* color = std::any_cast<glm::vec4>(&value)) {
        target.color = *color;
    } else if (const auto* texture = std::any_cast<engine::TextureRef>(&value)) {
        SetControlImage(&target, *texture);
    } else if (const std::optional<std::string> text = TextOf(value)) {
        SetControlText(&target, *text);
    }
    // Anything else has no text form and is skipped.
}

void GridController::AddNewRow(const DataRow& values) {
    if (!rowTemplate || !_rowsGroup) {
        engine::log::Warning("grid " + name() + ": no row template or rows group");
        return;
    }
    auto row = std::make_unique<GridRow>();
    row->grid = this;
    row->control = rowTemplate->Clone();
    Control& rc = *row->control;
    // The template is hidden, and its clone would be too.
    rc.visible = true;
    _rowsGroup->AddChild(row->control);
    GridRow* raw = row.get();
    // Update reads this back with any_cast<GridRow*>, so the stored type must be exactly that. The
    // pointer stays good as _rows grows, because the vector holds unique_ptrs.
    rc.data = raw;
    rc.onClick.Add([this, raw](const engine::gui::PointerEvent& e) {
        // Tested at click time, so the handler may be set after the table is bound.
        if (RowMouseClick) RowMouseClick(*raw, e);
    });
    // Applied before the values, so a colour in the data for the same control wins.
    if (rowColor.a > 0) Tinted(*row).color = rowColor;
    // The count before the row is added, so ids run from 0. Sort changes rowIndex but leaves id
    // alone.
    row->id = int(_rows.size());
    row->rowIndex = row->id;
    rc.anchors = {true, true, true, false};
    for (const auto& [key, value] : values) {
        // No continue here: the value also goes on to a control of that name or into items.
        if (key == "object") row->data = value;
        Control* target = rc.Find(key);
        if (!target) {
            // Values without a control are kept on the row, where handlers and RowCompare can read
            // them.
            row->items[key] = value;
            continue;
        }
        Apply(*target, value);
    }
    _rows.push_back(std::move(row));
    // Must come before Animate, which takes row.position as the end of the slide.
    UpdateRowBounds(*raw);
    if (NewRowAdded) NewRowAdded(*this, *raw);
    Animate(*raw);
}

// The toolkit multiplies colour down the tree, so a row with a "background" is tinted there and
// its text keeps its own colour.
Control& GridController::Tinted(GridRow& row) {
    Control* background = row["background"];
    return background ? *background : *row.control;
}

void GridController::Animate(GridRow& row) {
    Control* rc = row.control.get();
    if (anim == GridAnim::none) {
        rc->visible = true;
        return;
    }
    const Speeds speeds = SpeedsOf(animSpeed);
    if (anim == GridAnim::fade || anim == GridAnim::randomFade) {
        rc->visible = false;
        // The fade staggers rows by id: at slow, row 4 waits (0.5 - 0.25) * 4 = 1.0, at fastest
        // (0.5 - 0.4) * 4 = 0.4, and row 0 does not wait. The random fade draws the step count
        // instead.
        const int steps = anim == GridAnim::fade ? row.id : Cosmetic::Randomize(1, 10);
        JQ::Trigger((0.5f - speeds.fade) * float(steps),
                    [fade = speeds.fade](Control* c) { JQ::Fade(c, 0, 1, fade); }, rc);
        return;
    }
    const int w = int(rowWidth()), h = int(rowHeight());
    const int groupHeight = int(_rowsGroup->size.y);
    const glm::vec2 at = row.position;
    // The slide ends at the row's own place, so only the start differs by mode; modes not listed
    // start at the group's origin. With rows 300 wide and 30 high, the random offsets lie between
    // 100 and 300 to the right and up to 120 above or below.
    glm::vec2 start{0, 0};
    switch (anim) {
        case GridAnim::startCenter:
            start = {0, float(groupHeight / 2)};
            break;
        case GridAnim::startBottom:
            start = {0, float(groupHeight)};
            break;
        case GridAnim::startRandomTop:
            start = {0, at.y + float(Cosmetic::Randomize(-4 * h, 4 * h))};
            break;
        case GridAnim::startRandom:
            start = {at.x + float(Cosmetic::Randomize(w / 3, w)),
                     at.y + float(Cosmetic::Randomize(-4 * h, 4 * h))};
            break;
        case GridAnim::startTopRight:
            start = {at.x + float(Cosmetic::Randomize(w / 3, w)), 0};
            break;
        case GridAnim::startRight:
            start = {at.x + float(Cosmetic::Randomize(w / 3, w)), at.y};
            break;
        default:
            break;
    }
    JQ::SetOpacity(rc, 0, true);
    JQ::Fade(rc, 1, speeds.fade);
    JQ::Move(rc, start, at, speeds.move, nullptr, true);
}

void GridController::UpdateRowBounds(GridRow& row) {
    Control& rc = *row.control;
    rc.size = {rowWidth(), rowHeight()};
    // With height 30 and margin 2, the row at index 3 stands at y 96.
    rc.location = {rc.location.x, (rowHeight() + float(rowMargin)) * float(row.rowIndex)};
    row.position = rc.location;
}

void GridController::ResizeControls() {
    if (!_scrollControl || !_rowsGroup) return;
    float width = _scrollControl->size.x;
    float total = (rowHeight() + float(rowMargin)) * float(_rows.size());
    if (!disableAutoResize) {
        const float height = _scrollControl->size.y;
        // In a view 300 by 400, 20 rows of 32 total 640, so the group becomes 284 by 640. Five
        // rows total 160, so it stays 300 wide and is stretched to 399, just under the view's
        // height.
        if (total > height) width -= 16;
        if (total < height) total = height - 1;
    }
    _rowsGroup->size = {width, total};
}

void GridController::Refresh() {
    ResizeControls();
    // Places come from rowIndex, so an earlier sort survives a refresh.
    for (const auto& row : _rows) UpdateRowBounds(*row);
}

void GridController::Sort(const std::string& key, SortType sort) {
    if (!RowCompare) return;
    // RowCompare must return exactly -1, 0 or 1, since the result is tested for equality with this
    // value; a -5 would not count.
    const int before = sort == SortType::asc ? -1 : 1;
    for (size_t i = 0; i < _rows.size(); ++i) {
        int index = 0;
        for (size_t j = 0; j < _rows.size(); ++j) {
            if (j == i) continue;
            const int order = RowCompare(key, *_rows[j], *_rows[i]);
            // A row's index is the number of rows that go before it, with ties kept in data order.
            // Ascending 5, 2, 5 gives 1, 0, 2: the last row counts the 2 and the equal 5 ahead of
            // it.
            if ((order == 0 && j < i) || order == before) ++index;
        }
        _rows[i]->rowIndex = index;
        UpdateRowBounds(*_rows[i]);
        if (RowIndexChanged) RowIndexChanged(*this, *_rows[i]);
    }
}

void GridController::Update() {
    // A hover colour with no alpha turns hovering off.
    if (rowEnterColor.a <= 0) return;
    engine::gui::Stage* stage = GuiHost::currentStage();
    const Control* hovered = stage ? stage->hovered() : nullptr;
    // The pointer may be on a label deep inside a row, so this climbs to the direct child of the
    // rows group. Outside the rows it ends at null, which clears the hover.
    for (; hovered; hovered = hovered->parent()) {
        if (hovered->parent() == _rowsGroup) break;
    }
    GridRow* row = nullptr;
    if (hovered) {
        if (auto* const* held = std::any_cast<GridRow*>(&hovered->data)) row = *held;
    }
    Hover(row);
}

// The row under the pointer takes the hover colour; the one it left gets its own back.
void GridController::Hover(GridRow* row) {
    if (row == _hovered) return;
    // The old row is restored before _restColor is overwritten below with the colour of the new
    // one.
    if (_hovered) Tinted(*_hovered).color = rowColor.a > 0 ? rowColor : _restColor;
    _hovered = row;
    if (_hovered) {
        _restColor = Tinted(*_hovered).color;
        Tinted(*_hovered).color = rowEnterColor;
    }
}

// Turns a named control of the screen's window into a grid on a scene object of its own. The
// result is null, after a warning, when the screen has no such control, so callers must check it.
GridController* AddGrid(engine::Scene& scene, const BaseGUIMenu& screen, std::string_view name) {
    const auto* node = screen.object().GetComponent<GuiNode>();
    engine::gui::Control* group = node && node->control ? node->control->Find(name) : nullptr;
    if (!group) {
        const std::string layout = node ? node->layout : screen.screenName();
        engine::log::Warning(layout + ": no grid \"" + std::string(name) + "\"");
        return nullptr;
    }
    return CreateControlObject(scene, group)->AddComponent<GridController>();
}
