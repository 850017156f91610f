#pragma once
// A cheering spectator: every 2.0 to 5.9 s it plays one of its clips ("anim_1" to
// "anim_<count>") at random. On the low graphics level it is hidden instead; when nothing is
// drawn it stands still.

#include "match/base_object.h"

class AudienceController : public BaseObject {
  public:
    void PlayRandomAnim();

  protected:
    void Awake() override;
    void Start() override;
};
