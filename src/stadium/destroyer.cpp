#include "stadium/destroyer.h"

#include "stadium/live_objects.h"

void Destroyer::Awake() {
    RegisterCall("DestroyChosen", [this] { DestroyChosen(); });
    if (destroyEnabled && !destroyObjects.empty()) Invoke("DestroyChosen", lifeTime);
}

void Destroyer::DestroyChosen() {
    // One that went some other way in the meantime is passed over.
    const auto live = LiveObjects();
    for (engine::Object* chosen : destroyObjects) {
        if (live.contains(chosen)) engine::Destroy(chosen);
    }
}
