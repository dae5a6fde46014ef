/*
 * Picks the picture of a wall switch panel and shows it on a page. PlateOf derives the plate from
 * the panel's model and properties, LayoutFor looks up the row for that plate and number of keys,
 * and ShowPlate turns the page to it. The row's KeyPath and NamePath then give the component paths
 * for a key number. The names and the light ids of the keys come from the panel's properties
 * instead, apart from the layout.
 */
#include "panels/lights/switch_keys.h"

#include <fmt/format.h>

#include <array>

#include "base/text.h"
#include "home/model/cache/main_data.h"
#include "platform/ui/component.h"

namespace domovane {
namespace {

// The firmware numbers some keys across the plate: key 1 of two is the left one, "group2Light2".
constexpr std::array<KeyFace, 1> kSideBySide1{{{"group1Light1", "text1"}}};
constexpr std::array<KeyFace, 2> kSideBySide2{{{"group2Light2", "text1"}, {"group2Light1", "text2"}}};
// Here the middle key is group3Light3, while the texts run in key order: key 2 is
// "control/group3Light3" with its name in "control/text2". Sorting the rows by child would swap
// keys 2 and 3.
constexpr std::array<KeyFace, 3> kSideBySide3{
    {{"group3Light1", "text1"}, {"group3Light3", "text2"}, {"group3Light2", "text3"}}};
constexpr std::array<KeyFace, 4> kSideBySide4{{{"group4Light1", "text1"},
                                               {"group4Light2", "text2"},
                                               {"group4Light3", "text3"},
                                               {"group4Light4", "text4"}}};
// A strip carries its own text, so the name's path goes through the key: NamePath(2) gives
// "n54/group2Light2/text1".
constexpr std::array<KeyFace, 2> kStrips2{
    {{"group2Light1", "group2Light1/text1"}, {"group2Light2", "group2Light2/text1"}}};
constexpr std::array<KeyFace, 3> kStrips3{{{"group3Light1", "group3Light1/text1"},
                                           {"group3Light2", "group3Light2/text1"},
                                           {"group3Light3", "group3Light3/text1"}}};

constexpr char kSideBySide[] = "control";
constexpr char kStrips[] = "n54";

// `keys` must equal the length of the row's faces, as KeyPath and NamePath index them by key
// number. The spans point at the constant arrays above, which live as long as the program.
const PlateLayout kLayouts[] = {
    {Plate::V1, 1, kSideBySide, "灯-1开", kSideBySide1}, {Plate::V1, 2, kSideBySide, "灯-2开", kSideBySide2},
    {Plate::V1, 3, kSideBySide, "灯-3开", kSideBySide3}, {Plate::V1, 4, kSideBySide, "灯-4开", kSideBySide4},
    {Plate::V2, 1, kSideBySide, "灯-1开", kSideBySide1}, {Plate::V2, 2, kSideBySide, "灯-2开", kSideBySide2},
    {Plate::V2, 3, kSideBySide, "灯-3开", kSideBySide3}, {Plate::V2Strips, 2, kStrips, "2键", kStrips2},
    {Plate::V2Strips, 3, kStrips, "3键", kStrips3},
};

// The page's own controller, between its two pictures, on the pages that have both.
constexpr char kPictures[] = "c1";

}  // namespace

// The key must lie between 1 and `keys`; the index is not checked. Key 1 of the V1 plate with two
// keys gives "control/group2Light2".
std::string PlateLayout::KeyPath(int key) const {
  return fmt::format("{}/{}", holder, faces[static_cast<std::size_t>(key - 1)].child);
}

std::string PlateLayout::NamePath(int key) const {
  return fmt::format("{}/{}", holder, faces[static_cast<std::size_t>(key - 1)].name);
}

Plate PlateOf(const DModelMainDeviceInfo& panel) {
  if (panel.e_model != "switchPanel_v2") return Plate::V1;
  // Only the integer 3 counts: a text "3" is some other panel's mistake.
  const Json* type = panel.props->if_contains("switchType");
  // The type is tested before the value is read, since get_int64 needs an integer. Of "lightCount"
  // only the presence counts here, not the number.
  const bool strips =
      type && type->is_int64() && type->get_int64() == 3 && panel.props->contains("lightCount");
  return strips ? Plate::V2Strips : Plate::V2;
}

// The result points into the constant table, so the caller never frees it. V2 with four keys, for
// example, has no row and gives null.
const PlateLayout* LayoutFor(Plate plate, int keys) {
  for (const PlateLayout& layout : kLayouts) {
    if (layout.plate == plate && layout.keys == keys) return &layout;
  }
  return nullptr;
}

void ShowPlate(ui::Component& page, const PlateLayout* layout) {
  page.SetVisible("noKeys", !layout);
  // Some pages have no strips, and there neither the strips nor the controller between the two
  // pictures is touched.
  const bool hasStrips = page.FindChild<ui::Component>(kStrips) != nullptr;
  page.SetVisible(kSideBySide, layout && layout->holder == kSideBySide);
  if (hasStrips) page.SetVisible(kStrips, layout && layout->holder == kStrips);
  if (!layout) return;
  if (hasStrips) page.SetPage(kPictures, layout->holder == kStrips ? "三型" : "常规");
  // This is the holder's own controller, not the page's: three strips turn "n54/c1" to "3键".
  page.SetPage(fmt::format("{}/c1", layout->holder), layout->holderPage);
}

// The user's name wins, then the first light's name, with "等" added for several lights. Two lights
// of which the first is gone give "已删除的灯等".
std::string getSwitchName(const DModelMainDeviceInfo& panel, const DModelSwitchLight& binding) {
  std::string name = panel.GetProperty(fmt::format("switchName{}", binding.theIndex));
  if (!name.empty()) return name;
  if (binding.lightList.empty()) return "未命名";
  // A light that has left the home leaves only its key's place.
  const DevicePtr first = CDataMainData::o().GetDeviceByID(binding.lightList.front());
  name = first ? first->getName() : "已删除的灯";
  return binding.lightList.size() > 1 ? name + "等" : name;
}

std::vector<std::string> LightIdsOf(const DModelMainDeviceInfo& panel, int key) {
  std::vector<std::string> ids;
  // Empty pieces are dropped, so "a,,b" gives a and b, and an empty property gives no ids.
  for (std::string& id : text::Split(panel.GetProperty(fmt::format("lightList{}", key)), ",")) {
    if (!id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

}  // namespace domovane
