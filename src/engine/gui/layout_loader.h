#pragma once
// Control trees described as JSON (content/ui/*.json), read through the resource store.
//
// Each node is an object with "kind" (window, group, label, image, sprite, button, scroll,
// modelView) and optional "name", "rect" [x, y, w, h], "anchors" ("left right top bottom" in
// any mix, "all" or "none"), "center" ("horizontal", "vertical", "both"), "visible",
// "enabled", "color" ("#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] bytes), "alpha", "scale"
// (number or [x, y]), "rotation", "pivot" [x, y] and "children". Kinds add their own keys:
// labels "text", "fontSize", "bold", "wrap", "textAnchor" ("upperLeft" ... "lowerRight");
// images "image", "border" (number or [l, t, r, b]), "uv" [u0, v0, u1, v1]; windows
// "background", "border", "uv"; buttons "image", "hover", "pressed", "disabled", "border",
// "text", "fontSize"; scroll views "horizontal", "vertical", "inertia"; model views "uv".
// An unknown key is an error too, so a misspelt one is caught.
//
// A loaded tree is a template as well: Control::Clone makes as many rows as a grid needs.

#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/control.h"
#include "engine/gui/window.h"

namespace engine::gui {

// The tree at the resource path ("ui/gallery"), or null with the error (naming the file and
// the key) logged and, if asked for, given back.
std::shared_ptr<Control> LoadLayout(std::string_view path, std::string* error = nullptr);
// As LoadLayout, for a layout whose root must be a window.
std::shared_ptr<Window> LoadWindowLayout(std::string_view path, std::string* error = nullptr);
// From JSON text; source names it in errors.
std::shared_ptr<Control> ParseLayout(std::string_view text, std::string_view source,
                                     std::string* error = nullptr);

}  // namespace engine::gui
