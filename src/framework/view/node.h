// The bases of all views: a component that sets itself up when it first reaches the stage, and whose
// listeners and timers end with it.
#pragma once

#include "framework/core/module.h"
#include "platform/ui/ui.h"

namespace domovane {

template <class Widget>
class ViewOf : public Widget, public EventCollection {
 public:
  // Disposes the component, removes the listeners and timers, then runs the two disposal hooks.
  void Dispose() override;

  using Widget::RemoveFromParent;
  void RemoveFromParent(bool dispose) { dispose ? Dispose() : RemoveFromParent(); }

  void SetEnterParam(const Param& param);

 protected:
  ViewOf();

  // The parameter of the latest entry; a default T when there was none.
  template <class T>
  T EnterParam() const {
    return ParamAs<T>(_enterParam);
  }

  // On every entry, and on the first before the three steps below.
  virtual void OnSetEnterParam(const Param&) {}

  // Once, in this order: listen, bind the children, fill them.
  virtual void InitEvent() {}
  virtual void InitView() {}
  virtual void InitData() {}

  virtual void OnDispose() {}

  // Only the framework's own scene and window bases replace these, and each of those calls the inherited one.
  // A feature's class fills in the steps above, or the hooks of a base of its feature, whose steps are final.
  virtual void onBeforeInitialize() {}
  virtual void OnInitialize();
  virtual void OnBeforeDispose() {}

 private:
  void Initialize();

  Param _enterParam;
};

extern template class ViewOf<ui::Component>;
extern template class ViewOf<ui::Button>;

class QELNode : public ViewOf<ui::Component> {};
class QELButton : public ViewOf<ui::Button> {};

// A list's row, or another small part of a screen.
class QELSprite : public QELNode {};

// Logic over a component that already has a class. It sets itself up in its constructor, on the stage or not.
template <class T>
class QELViewLogic : public Owner {
 public:
  explicit QELViewLogic(T& content) : _content(content) {}
  T& content() const { return _content; }

 private:
  T& _content;
};

}  // namespace domovane
