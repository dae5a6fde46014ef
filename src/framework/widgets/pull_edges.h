// What a list shows when it is pulled beyond its start, to reload, or beyond its end, to load more.
#pragma once

#include <string_view>

#include "framework/view/node.h"

namespace domovane {

// Its controller "c1" shows the state, and its three dots spread as it grows.
class PullEdge : public QELNode {
 public:
  // The list to hold open while loading.
  void SetList(ui::ScrollPane& list) { _list = &list; }

  void Refreshing();
  void RefreshOver();
  void SetRefreshStatus(std::string_view page) { _c1.SetPage(page); }

 protected:
  // The pages that a kind turns to; its first is always "pull".
  struct Kind {
    double startHeight;  // Up to this height nothing reacts.
    std::string_view pulledFarPage;
    std::string_view refreshingPage;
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

// `list.header()->As<ListHeader>()`. Its pages are "pull", "release" and "refreshing".
class ListHeader : public PullEdge {
 public:
  ListHeader() : PullEdge({45, "release", "refreshing", 1, &ui::ScrollPane::LockHeader}) {}
};

// Its pages are "pull" and "loading"; pulled far, it still says "pull".
class ListFooter : public PullEdge {
 public:
  ListFooter() : PullEdge({0, "pull", "loading", 0.5, &ui::ScrollPane::LockFooter}) {}
};

}  // namespace domovane
