#pragma once
// The season end: the champion with its cup, stars popping and glares turning on it; after a
// league season the final table stays beside it.

#include <array>

#include "engine/resources.h"
#include "ui/framework/base_gui_menu.h"

class Menu_SezonSonu : public BaseGUIMenu {
  public:
    static Menu_SezonSonu* current;

    // The six cups, by SeasonEnd::CupPicture.
    std::array<engine::TextureRef, 6> cups;

    // In tween time: the animation starts this long after the screen opens, and the stars and
    // glares that long after that.
    static constexpr float kAnimationDelay = 1;
    static constexpr std::array<float, 3> kStarTimes = {0.5f, 0.75f, 1};
    static constexpr std::array<float, 3> kGlareTimes = {1, 1.5f, 2};

    void OnAwake() override;
    void OnShow() override;
    void OnClose() override;
    void OnNextClick() override;
    // The season is over: there is nothing to go back to.
    void OnBackClick() override {}

  protected:
    void OnDestroy() override;

  private:
    void ShowChampion();
    void StartAnimation();
    // Hides the stars and glares and ends their tweens and restarts.
    void StopAnimation();
    void StartGlare(Control* glare, int run);
    void FadeGlare(Control* glare, int run);

    // Each show starts a new run; the glares of an earlier one stop.
    int _run = 0;
    bool _showsStandings = false;
};
