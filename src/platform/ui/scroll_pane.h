// Content that is dragged, flung and pulled along one axis.
#pragma once

#include "platform/ui/component.h"

namespace domovane::ui {

// The position changed, for whatever reason.
inline constexpr char kScroll[] = "scroll";
// A drag, a fling or an animated scroll came to rest.
inline constexpr char kScrollEnd[] = "scrollEnd";
// The finger lifted with the content pulled well beyond its start, or its end.
inline constexpr char kPullDownRelease[] = "pullDownRelease";
inline constexpr char kPullUpRelease[] = "pullUpRelease";

class ScrollPane : public Component {
 public:
  static constexpr std::string_view kPrimitive = "scroll";

  ScrollPane() : ScrollPane("ScrollPane") {}

  bool horizontal() const;
  // The lengths along the axis.
  double viewSize() const;
  double contentSize();
  double maxPosition();

  // Between 0 and maxPosition(), also while the content is pulled beyond them.
  double position();
  void ScrollToStart(bool animated = false) { ScrollTo(0, animated); }
  void ScrollToEnd(bool animated = false);
  void ScrollTo(double position, bool animated = false);
  void SetScrollable(bool scrollable) { Set("scrollable", scrollable); }
  bool scrolling() const { return _dragging || _glide.running(); }

  // Of a paged pane.
  int page();
  void ScrollToPage(int page, bool animated = false) { ScrollTo(page * viewSize(), animated); }

  // The components that pulling reveals, or null. Their size along the axis is
  // the distance pulled.
  Component* header() const { return _header.get(); }
  Component* footer() const { return _footer.get(); }
  // Holds one open at `size`; 0 lets it close.
  void LockHeader(double size);
  void LockFooter(double size);

 protected:
  explicit ScrollPane(std::string_view type);

  // Brings the content's extent up to date.
  virtual void UpdateContent();
  // The position or the view's size changed.
  virtual void OnViewMoved() {}
  // Where to rest, given where a fling would end.
  virtual double RestingPlace(double position);
  // Moves the position along with content that grew or shrank before it.
  void Shift(double distance);
  double offset() const { return _offset; }

 private:
  friend class Pointer;

  bool TakesDrag();
  void BeginDrag();
  void Drag(double distance);
  void EndDrag(double velocity);
  void Wheel(double distance);
  bool Halt();

  std::shared_ptr<Component> MakeEdge(std::string_view property);
  double Limit() const;
  double Clamped(double offset) const;
  void Glide(double target, double seconds);
  void Settle();
  void OnResized();
  void MoveTo(double offset);
  void PlaceEdges();

  double _offset = 0;
  // Where the drag would be without the edges' resistance, or where the glide began.
  double _origin = 0;
  double _glideDistance = 0;
  double _headerLock = 0;
  double _footerLock = 0;
  bool _dragging = false;
  Tween _glide;
  std::shared_ptr<Component> _header;
  std::shared_ptr<Component> _footer;
};

}  // namespace domovane::ui
