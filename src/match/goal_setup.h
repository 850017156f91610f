#pragma once
// Makes a goal object physical: the Goal component, the net as a cloth hanging on the frame
// (drawn with the net materials) and the colliders of the layout as its children.

#include "content/meshes/goal_net.h"
#include "engine/object.h"
#include "match/goal.h"
#include "match/goal_layout.h"

// The goal object is expected to stand in the goal's own frame (at the origin, unturned, for
// the goal at x = +55) and already to carry the frame mesh.
Goal* AddGoalPhysics(engine::Object& goal, const Meshes::GoalNetMesh& net, const GoalLayout& layout,
                     int netSkin = 1);
