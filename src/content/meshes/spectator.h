#pragma once
// Spectators for drawing by the thousand with instancing: a figure of a few boxes facing -z
// (the pitch, in a stand's frame), its origin on the tread at the front edge of its seat.
// The body and the head are separate meshes so that the body takes a shirt colour and the
// head a skin colour from their instances: the shirt is white and the trousers dark grey in
// the vertex colours, the face white and the hair dark.

#include "engine/render/mesh.h"

namespace Meshes {

enum class SpectatorPose { Seated, Standing };

engine::MeshRef SpectatorBody(SpectatorPose pose);
engine::MeshRef SpectatorHead(SpectatorPose pose);

}  // namespace Meshes
