// A list of dated rows along a line, grouped by day, that loads a page at a time as it is pulled: the
// message centre's, and the estate's. A row is data; the list draws it over the component "消息通知ItemV1".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "framework/view/node.h"

namespace domovane {

enum class TimelineMark { Red, Yellow, Green, Blue, Purple };

struct TimelineRow {
  std::string title;
  std::string text;
  DateTime time;
  TimelineMark mark = TimelineMark::Purple;
  bool unread = false;
  bool selected = false;
  std::string tag;  // a word beside the title, such as a parcel's "已签收"; none by default
};

// Which parts of a row show, from the row, the days of its neighbours (none at the ends) and the mode.
struct TimelineShape {
  bool dateText, lineTopLong, lineTopShort, pointTopUp, lineBottomLong, lineBottomShort, pointBottomDown;
  double spacer;  // below the row, where the day changes
};
TimelineShape ShapeOf(const DateTime& day, const std::optional<DateTime>& above,
                      const std::optional<DateTime>& below, bool oneLine);

// Binds a List with pull edges. The owner keeps the rows, and hears a tap, or a pull to reload or for more.
class Timeline : public Owner {
 public:
  struct Hooks {
    Callback<int> tap;
    Callback<bool> load;  // true to reload
    std::string_view dayFormat = "MM-dd";
    double dayWidth = 98;  // the day's column, which the widest day of the format fits
  };

  Timeline(ui::List& list, Hooks hooks);

  void Show(std::vector<TimelineRow> rows, bool editing);
  // The pull edges let go, once a page has come or failed.
  void LoadEnded();
  // While edit mode's bar covers the foot.
  void SetCovered(double height);

 private:
  void Draw(ui::Component& row, int index);

  ui::List& _list;
  Hooks _hooks;
  std::vector<TimelineRow> _rows;
  bool _editing = false;
  double _height;
};

}  // namespace domovane
