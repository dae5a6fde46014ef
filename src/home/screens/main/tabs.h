// The home page: a bar of five buttons under the screen of the chosen tab.
#pragma once

#include "framework/scene/scene_module.h"
#include "framework/widgets/navigator.h"

namespace domovane {

class MainSceneHomeView : public QELSubScene {
 public:
  // The one in the home screen; null while that is not open.
  static MainSceneHomeView* Current();

  // Does what a tap on that screen's tab does. False when the bar has no such tab.
  bool ShowTab(const AnyScreenId& id);

 private:
  struct Tab {
    const char* button;
    const AnyScreenId* screen;
  };

  void InitEvent() override;
  void InitView() override;
  void OnDispose() override;

  void initNavigator();
  void OnTabChanged(const EventContext& event);
  void SelectShownTab();

  QELDirector _subDirector{Child<ui::Component>("middleBlankContent")};
  QELNavigator _navigator;
  std::vector<Tab> _tabs;
  const AnyScreenId* _shownTab = nullptr;
};

}  // namespace domovane
