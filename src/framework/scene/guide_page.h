// The pages that only explain and lead on: the steps of a set-up and the results of one. Each is a row of
// data, which says its component, its keys and what it shows of its parameter.
#pragma once

#include <string_view>
#include <vector>

#include "framework/scene/scene_module.h"

namespace domovane {

// P is what the page is entered with. Every function may leave out its arguments.
template <class P>
struct GuidePage {
  struct Key {
    std::string_view child;
    Callback<const P&> action;
  };

  std::string_view package;
  std::string_view component;
  // Unless it is one of them, "back_btn" pops the page.
  std::vector<Key> keys;
  // Sets whatever depends on the parameter.
  Callback<ui::Component&, const P&> fill = {};
};

// A key's action: enters the next page with this page's parameter.
template <class P>
Callback<const P&> Opens(const ScreenId<P>& next) {
  return Unowned([&next](const P& param) { Screens::Enter(next, param); });
}

template <class P>
class GuideView : public QELSuperScene {
 public:
  explicit GuideView(GuidePage<P> page) : _page(std::move(page)) {}

 private:
  void OnSetEnterParam(const Param& param) override { _page.fill(*this, ParamAs<P>(param)); }

  void InitView() override {
    OnClick("back_btn", &Screens::Pop);
    for (const auto& key : _page.keys) {
      OnClick(key.child, Bind([this, action = key.action] { action(EnterParam<P>()); }));
    }
  }

  const GuidePage<P> _page;
};

template <class P>
void BindGuidePage(const ScreenId<P>& id, std::type_identity_t<GuidePage<P>> page) {
  BindScreen(id, {page.package, page.component},
             [page](const std::string& url) { return ui::CreateFromUrl<GuideView<P>>(url, page); });
}

}  // namespace domovane
