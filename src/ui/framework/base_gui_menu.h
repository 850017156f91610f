#pragma once
// The base of every menu screen: a component on the scene object of the screen's window. It
// hides the window at creation, shows and closes it through Show and Close, and gives the
// screen its hooks, in slot order below.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/gui/control.h"
#include "engine/gui/window.h"
#include "engine/input.h"
#include "engine/resources.h"

using NotifyEvent = std::function<void()>;

class BaseGUIMenu : public engine::Component {
  public:
    using Control = engine::gui::Control;
    using Handler = engine::gui::PointerHandler;

    BaseGUIMenu();
    ~BaseGUIMenu() override;

    // A live screen by its class name ("Menu_Lig"), or null. Screens of other folders and the
    // scripted runs reach each other through it.
    static BaseGUIMenu* Find(std::string_view screenName);
    // Every live screen, in order of creation.
    static const std::vector<BaseGUIMenu*>& All();
    const std::string& screenName() const { return _screenName; }
    void SetScreenName(std::string screenName) { _screenName = std::move(screenName); }

    engine::TextureRef bg;
    engine::AudioClipRef clip;
    bool showPanel = false;
    bool showSettings = false;
    std::string titleText;
    std::string infoText;

    bool isVisible() const { return _control && _control->visible; }
    bool isFirstShow() const { return _isFirstShow; }
    Control* control() const { return _control; }
    engine::gui::Window* window() const { return dynamic_cast<engine::gui::Window*>(_control); }

    void Show();
    void Close();
    // The key pressed while the screen is up and takes input: the press that showed the screen
    // does not count, so one press never both opens and closes it, nor one that an overlay
    // over the screen (a dialog, the loading overlay) takes.
    bool KeyPressed(engine::Key key) const;
    // The back key (Escape, a phone's back button), as KeyPressed.
    bool BackPressed() const { return KeyPressed(engine::Key::Escape); }
    void ResetFirstShow() { _isFirstShow = true; }

    // A descendant of the window; null (logged with the screen's name) when there is none.
    Control* GetControl(std::string_view name) const;
    void AddClick(std::string_view name, Handler handler);
    void AddClick(Control* control, Handler handler);
    void AddDown(Control* control, Handler handler);
    void AddUp(Control* control, Handler handler);
    void AddEnter(Control* control, Handler handler);

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnBackClick() {}
    virtual void OnNextClick() {}
    virtual int OnGetMenuId() { return 0; }
    virtual bool OnMenuClick(int /*id*/) { return false; }

  protected:
    void Awake() override;
    void Start() override { OnStart(); }

  private:
    std::string _screenName;
    bool _isFirstShow = true;
    Control* _control = nullptr;
    int64_t _shownInFrame = -1;
};
