#pragma once
// One displayed row of a grid: its control, cloned from the row template, and the values that
// named no control in it.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/control.h"
#include "ui/framework/data_table.h"

class GridController;

class GridRow {
  public:
    int id = 0;
    int rowIndex = 0;
    glm::vec2 position{0};
    std::any data;
    std::shared_ptr<engine::gui::Control> control;
    GridController* grid = nullptr;
    DataRow items;

    // The control inside the row with the name, or null.
    engine::gui::Control* operator[](std::string_view key) const;
    // The text of that control (a label or a button's caption); empty when it has none.
    std::string value(std::string_view key) const;
    // The text converted; text that does not convert gives false or 0.
    bool boolValue(std::string_view key) const;
    uint8_t byteValue(std::string_view key) const;
    int intValue(std::string_view key) const;
    float floatValue(std::string_view key) const;
    std::vector<engine::gui::Control*> GetControls() const;
};
