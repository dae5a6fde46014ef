// The top of the app's views: the layers for screens, pop-ups, the busy indicator and debug tools.
#pragma once

#include "framework/view/scene.h"

namespace domovane {

class QELLayerScene : public QELScene {
 public:
  QELNode& normalLayer() { return _normalLayer; }
  QELNode& aboveLayer() { return _aboveLayer; }
  QELNode& loadLayer() { return _loadLayer; }

  void addLayerAt(QELNode& layer, int index) { AddChildAt(layer, index); }
  void setBelowLoadingTouchEnabled(bool enabled);

 protected:
  QELNode& AddLayer(std::string_view name);

 private:
  QELNode& _normalLayer = AddLayer("normalLayer");
  QELNode& _aboveLayer = AddLayer("aboveLayer");
  QELNode& _loadLayer = AddLayer("loadLayer");
};

// The app takes no touches while any of these is held.
using TouchBlock = std::shared_ptr<void>;

class QELRootNode : public QELLayerScene {
 public:
  static QELRootNode& o();

  QELNode& debugLayer() { return _debugLayer; }

  [[nodiscard]] TouchBlock BlockTouches();

  // Takes the configuration's stage size.
  void FitToStage();

 private:
  QELNode& _topLayer = AddLayer("topLayer");
  QELNode& _debugLayer = AddLayer("debugLayer");
  std::weak_ptr<void> _touchBlock;
};

}  // namespace domovane
