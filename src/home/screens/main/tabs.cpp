/*
 * Switches the home page between its tabs, whose screens run in a sub-director, while the voice
 * and shop buttons open screens that are no tabs. The list _tabs is shared by all of this:
 * initNavigator fills it in the order of the navigator's buttons, so a button's index is also an
 * index into it. A tap arrives through OnTabChanged at ShowTab, which enters the screen. The last
 * tab that really opened is kept in _shownTab, and the highlighted button is set from that.
 */
#include "home/screens/main/tabs.h"

#include "account/model/shop.h"
#include "bridge/native_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "navigation/account.h"
#include "navigation/automation.h"
#include "navigation/home.h"
#include "navigation/voice.h"

namespace domovane {
namespace {

bool HasShop() {
  return !CApplicationConfig::o().IS_APPSTORE_REWVIEW && !CDataShop::o().ShopUrl.empty();
}

bool HasRooms() {
  const HousePtr house = CDataMainData::o().currentHome();
  return house && !house->GetGrids().empty();
}

}  // namespace

// Gives null while the home screen is not open, so callers must test the result.
MainSceneHomeView* MainSceneHomeView::Current() {
  QELScene* home = Screens::View(screen::CModuleMainIndex);
  return home ? &home->Child<MainSceneHomeView>("homePage") : nullptr;
}

void MainSceneHomeView::InitEvent() {
  AddGlobalEventListener(CEventConsts::KDataShopURL, Bind(&MainSceneHomeView::initNavigator));
  AddGlobalEventListener(CEventConsts::KEventClickCamera, Bind([] { NativeManager::EZOLogin(); }));
  _navigator.AddEventListener(QELNavigator::Navigator_Changed, Bind(&MainSceneHomeView::OnTabChanged));
  OnClick("topbar_left", [] { Broadcast(CEventConsts::KClickMainSceneMenu); });
  AddGlobalEventListener(CDataConsts::KDataHasGreenPoint, Bind([this](const EventContext& event) {
                           SetVisible("topbar_left/greenPoint", event.Data<bool>());
                         }));
  OnClick("tab_3", [] { Screens::Enter(screen::CModuleVoice); });
  OnClick("tab_4", [] {
    // The fourth button has this handler even when it is a tab; the test at the time of the tap
    // leaves that case to the navigator.
    if (HasShop()) Screens::Enter(screen::CModuleShopView);
  });
}

void MainSceneHomeView::InitView() {
  const CApplicationConfig& config = CApplicationConfig::o();
  SetVisible("topbar_left", !config.IS_APPSTORE_REWVIEW);
  Child("tabBar").Set("shown", !config.IS_APPSTORE_REWVIEW || config.edition().tabsInReview);
  initNavigator();
}

void MainSceneHomeView::OnDispose() {
  _subDirector.Dispose();
  _navigator.Dispose();
}

// With a shop, the fourth button opens that and is no tab.
void MainSceneHomeView::initNavigator() {
  // With a shop, "tab_5" has index 2; without one, "tab_4" comes before it and it has index 3.
  _tabs = {{"tab_1", &screen::CModuleMainDeviceListView}, {"tab_2", &screen::CModuleSiderbarTiming}};
  if (!HasShop()) _tabs.push_back({"tab_4", &screen::CModuleVoiceStudyList});
  _tabs.push_back({"tab_5", &screen::CModuleSidebarPersonCenterSubView});

  auto& fourth = Child<ui::Button>("tab_4");
  fourth.SetPage("c1", HasShop() ? "shop" : "tab");
  fourth.SetCheckable(false);
  fourth.SetSelected(false);
  // This runs again when the shop's address arrives, so the old buttons are dropped before the new
  // set is added.
  _navigator.Dispose();
  for (const Tab& tab : _tabs) _navigator.AddButton(Child<ui::Button>(tab.button));
  SelectShownTab();
}

void MainSceneHomeView::OnTabChanged(const EventContext& event) {
  ShowTab(*_tabs[event.Data<QELNavigatorData>().index].screen);
}

bool MainSceneHomeView::ShowTab(const AnyScreenId& id) {
  // Screens are matched by the address of their id, not by value. A screen that is no tab at
  // present gives false and changes nothing.
  if (std::ranges::find(_tabs, &id, &Tab::screen) == _tabs.end()) return false;
  if (&id == &screen::CModuleSiderbarTiming && !HasRooms()) {
    Tips::Show("请先添加房间！");
  } else {
    // Going back to the bottom scene first keeps tabs from piling up on each other. The stack must
    // not be empty here.
    _subDirector.PopToTargetScene(_subDirector.sceneStack().front().get(), ScreenTransitionNone);
    Screens::EnterAny(id, id.defaultParam(), &_subDirector);
    // A screen that did not open leaves _shownTab as it was, and the line after this block then
    // moves the highlight back to the tab still showing. The refusal for want of rooms ends the
    // same way.
    if (Screens::IsOpen(id)) _shownTab = &id;
  }
  _navigator.SetSelectIndex(std::ranges::find(_tabs, _shownTab, &Tab::screen) - _tabs.begin());
  return true;
}

// At the start, and when the shop has taken the place of the tab that showed, that is the first.
void MainSceneHomeView::SelectShownTab() {
  const auto shown = std::ranges::find(_tabs, _shownTab, &Tab::screen);
  if (shown == _tabs.end()) {
    ShowTab(*_tabs.front().screen);
  } else {
    // The screen stays and just its index may have moved: when a shop appears while "tab_5" shows,
    // the selection goes from 3 to 2.
    _navigator.SetSelectIndex(shown - _tabs.begin());
  }
}

}  // namespace domovane
