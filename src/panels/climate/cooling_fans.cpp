// The bathroom cooling fans: power, blowing, swing and lamp, and a timer of up to an hour and a half. The two
// models share one data module.
#include "panels/base/property_panel.h"

namespace domovane {
namespace {

using Device = const DModelMainDeviceInfo&;
using enum PropertyKey::Tap;
using enum PropertyKey::Page;

// A fan that has not reported a function shows it on.
constexpr PropertyKey OnOffKey(std::string_view child, std::string_view property) {
  return {.child = child, .property = property, .page = UnlessZero};
}

// The first string of a pair is the value in minutes and the second its label. "0" cancels, and
// the steps are a quarter of an hour.
constexpr PropertyKey::Choice kMinutes[] = {{"0", "取消"},    {"15", "15分钟"}, {"30", "30分钟"},
                                            {"45", "45分钟"}, {"60", "60分钟"}, {"75", "75分钟"},
                                            {"90", "90分钟"}};

// Both models share this key and its choices; they differ in the page rule alone, which is why it
// is a parameter.
constexpr PropertyKey Timer(PropertyKey::Page page) {
  return {.child = "timing", .tap = Pick, .choices = kMinutes, .page = page, .buttons = {}};
}

// This model has a second blowing key, "blow2", which the other table lacks.
constexpr PropertyKey kZhongheng[] = {OnOffKey("switch", "status"), OnOffKey("blow", "blow"),
                                      OnOffKey("blow2", "blow2"),   OnOffKey("swingwind", "swingwind"),
                                      OnOffKey("light", "light"),   Timer(Positive)};
constexpr PropertyKey kBaining[] = {OnOffKey("switch", "status"), OnOffKey("blow", "blow"),
                                    OnOffKey("swingwind", "swingwind"), OnOffKey("light", "light"),
                                    Timer(Fixed)};

// A reading of 30 gives "定时30分钟". The text is built for 0 as well, but the rule below then hides
// it.
constexpr PropertyText kTimerTexts[] = {{"timingText", [](Device fan) {
                                           return "定时" + std::to_string(fan.GetPropertyInt("timing")) +
                                                  "分钟";
                                         }}};
// The threshold is 1, so a cancelled timer, which reads 0, shows no text.
constexpr PropertyShown kTimerShown[] = {
    {"timingText", [](Device fan) { return fan.GetPropertyInt("timing") >= 1; }}};

constexpr PropertyPanel CoolMasterZHView{
    .owner = "liangba", .keys = kZhongheng, .texts = kTimerTexts, .shown = kTimerShown};
// Without texts or visibility rules, this panel writes no minutes, which goes with the Fixed page
// of its timer key.
constexpr PropertyPanel CoolMasterKLView{.owner = "liangba", .keys = kBaining};

constexpr char kPackage[] = "electronics-CoolMaster";
// Both panels are bound to this one row, so a change to it affects both models.
constexpr SenderRow kDataCoolMasterZH{"CDataCoolMasterZH", "KDataCoolMasterZH"};

}  // namespace

void BindCoolingFans() {
  BindPanel<PropertyPanelView>(screen::CModuleCoolMasterZH, {kPackage, "众衡-凉霸", kDataCoolMasterZH},
                               CoolMasterZHView);
  BindPanel<PropertyPanelView>(screen::CModuleCoolMasterKL, {kPackage, "柏宁-凉霸", kDataCoolMasterZH},
                               CoolMasterKLView);
}

}  // namespace domovane
