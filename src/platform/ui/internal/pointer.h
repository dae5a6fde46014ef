// Turns one finger's presses and moves into touches, clicks, slides and scrolls. Points are window pixels.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <deque>
#include <memory>
#include <vector>

#include "base/events.h"

namespace domovane::ui {

class ScrollPane;

class Pointer {
 public:
  // The topmost item that catches a touch at `point`; null when the stage takes none.
  static QQuickItem* HitTest(QPointF point);

  void Press(QPointF point);
  void Move(QPointF point);
  void Release(QPointF point);
  void Cancel();
  void Wheel(QPointF point, QPointF distance);
  // What a tap on the middle of `item` does, though something may cover it there: for a screen reader.
  // An item that a finger could not use takes none.
  void Tap(QQuickItem* item);

  // Between a press and its release.
  bool Touching() const { return !_touch.chain.empty(); }
  bool IsSliding(const QQuickItem* slider) const { return slider && slider == _touch.slider; }

 private:
  // An item and its ancestors, innermost first.
  using Chain = std::vector<QPointer<QQuickItem>>;

  struct Sample {
    double time;
    QPointF onStage;
  };

  struct Touch {
    QPointer<QQuickItem> target;
    // Who is told of the touch.
    Chain chain;
    QPointer<QQuickItem> pressed;
    QPointer<QQuickItem> slider;
    std::shared_ptr<ScrollPane> pane;
    QPointF start;
    std::deque<Sample> samples;
  };

  static Chain ChainOf(QQuickItem* item);
  static void Bubble(const Chain& chain, const char* type, QPointF onStage);
  static void Click(const Chain& chain, QPointF point);
  static double Velocity(const Touch& touch);

  bool CatchMovingPane(const Chain& chain);
  void StartScroll(QPointF moved);
  void Slide(QPointF point);
  void ShowPressed(bool pressed);
  bool IsOverTarget(QPointF point) const;
  void End(QPointF onStage);

  Touch _touch;
};

}  // namespace domovane::ui
