// What a list shows when it is pulled beyond its start, to reload, or beyond its end, to load more.
#pragma once

#include "framework/view/node.h"

namespace domovane {

// Its controller "c1" shows the state, and its three dots spread as it grows.
class PullEdge : public QELNode {
 public:
  // The list to hold open while loading.
  void SetList(ui::ScrollPane& list) { _list = &list; }

  void Refreshing();
  void RefreshOver();
  void SetRefreshStatus(int value) { _c1.SetIndex(value); }

 protected:
  struct Kind {
    double startHeight;  // Up to this height nothing reacts.
    int pulledFarPage;
    int refreshingPage;
    double heldPart;  // Of the design height.
    void (ui::ScrollPane::*hold)(double);
  };

  explicit PullEdge(const Kind& kind);

 private:
  void OnSizeChanged();

  Kind _kind;
  double _lastHeight = _kind.startHeight;
  ui::Controller& _c1 = controller("c1");
  ui::ScrollPane* _list = nullptr;
};

// `list.header()->As<ListHeader>()`. Page 0 is "pull", 1 "release", 2 "refreshing".
class ListHeader : public PullEdge {
 public:
  ListHeader() : PullEdge({45, 1, 2, 1, &ui::ScrollPane::LockHeader}) {}
};

// Page 0 is "pull", 1 "loading".
class ListFooter : public PullEdge {
 public:
  ListFooter() : PullEdge({0, 0, 1, 0.5, &ui::ScrollPane::LockFooter}) {}
};

}  // namespace domovane
