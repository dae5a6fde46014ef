// The keys of a wall switch panel as its picture lays them out, shared by the panel's pages, its binding
// pages and its information page, and the name that each key goes by.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "home/model/records/device_parts.h"
#include "navigation/records.h"

namespace domovane {
namespace ui {
class Component;
}  // namespace ui

// The pictures of the panels: keys side by side on a V1 (up to four) or a V2 panel (up to three), or the
// strips of a V2 panel of switch type 3.
enum class Plate { V1, V2, V2Strips };

struct KeyFace {
  std::string_view child;  // The key's component within the holder.
  std::string_view name;   // Its name's text within the holder.
};

// One picture of a number of keys: the holder, the page that its controller "c1" shows, and the keys in
// their numbers' order, key 1 first.
struct PlateLayout {
  Plate plate;
  int keys;
  std::string_view holder;
  std::string_view holderPage;
  std::span<const KeyFace> faces;

  std::string KeyPath(int key) const;   // key from 1
  std::string NamePath(int key) const;  // The text that shows the key's name.
};

// V2 panels of switch type 3 that say how many keys they have use their strips.
Plate PlateOf(const DModelMainDeviceInfo& panel);
// Null where the plate has no picture of that many keys.
const PlateLayout* LayoutFor(Plate plate, int keys);
// Turns the holder to the picture of `layout`, and hides every picture (and shows "noKeys") without one.
void ShowPlate(ui::Component& page, const PlateLayout* layout);

// The user's name of a key, else the names of its lights: "吊灯等" for more than one, "未命名" for none.
std::string getSwitchName(const DModelMainDeviceInfo& panel, const DModelSwitchLight& binding);

// "lightList<key>" of a panel, as ids.
std::vector<std::string> LightIdsOf(const DModelMainDeviceInfo& panel, int key);

}  // namespace domovane
