/*
 * Runs a view's set-up when it first reaches the stage and its clean-up on disposal.
 */
#include "framework/view/node.h"

#include "base/log.h"

namespace domovane {

template <class Widget>
ViewOf<Widget>::ViewOf() {
  this->AddEventListener(ui::kAddedToStage, this->Bind(&ViewOf::Initialize));
}

template <class Widget>
void ViewOf<Widget>::Dispose() {
  if (this->isDisposed()) return;
  Widget::Dispose();
  RemoveAllGlobalEventListener();
  Guarded([this] { OnBeforeDispose(); });
  Guarded([this] { OnDispose(); });
}

template <class Widget>
void ViewOf<Widget>::SetEnterParam(const Param& param) {
  _enterParam = param;
  OnSetEnterParam(param);
}

template <class Widget>
void ViewOf<Widget>::Initialize() {
  // With the listener gone, a view that leaves the stage and returns is not set up again.
  this->RemoveEventListener(ui::kAddedToStage, this->Bind(&ViewOf::Initialize));
  onBeforeInitialize();
  OnInitialize();
}

template <class Widget>
void ViewOf<Widget>::OnInitialize() {
  InitEvent();
  InitView();
  InitData();
}

// The member bodies live in this source, so another widget type needs its own line here.
template class ViewOf<ui::Component>;
template class ViewOf<ui::Button>;

}  // namespace domovane
