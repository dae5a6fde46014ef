// The forms that complete a house's draft: its door, its rooms, and how many floors it has.
#include <algorithm>

#include "base/text.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/consts.h"
#include "home/model/houses/adding_house.h"
#include "navigation/home.h"
#include "platform/text/unicode.h"

namespace domovane {
namespace {

using std::ranges::any_of;
using Strings = CDataStringConsts;

constexpr int kLongestNumber = 5;
constexpr int kMostRoomsOfAKind = 5;

// An empty field passes as a number here, so each form decides for itself what empty means: ""
// gives false, "12" gives false, "a1" gives true.
bool IsNoNumber(const std::string& typed) {
  return !typed.empty() && !text::ToInt(typed);
}

class StepView : public QELSuperScene {
 protected:
  explicit StepView(std::string_view submitButton) {
    OnClick("back_btn", Screens::Pop);
    // Submit is virtual, so the pointer bound in this base constructor still reaches the form's
    // own override when the button is tapped.
    OnClick(submitButton, Bind(&StepView::Submit));
  }

  virtual void Submit() = 0;

  std::string Typed(std::string_view input) { return unicode::Trim(text(input)); }
};

class XqDescView : public StepView {
 public:
  XqDescView() : StepView("nextstep") {}

 private:
  void Submit() override {
    const std::string parts[] = {Typed("building"), Typed("unit"), Typed("homeNumber")};
    // The limit counts units of text, not the value: "12345" passes and "123456" gets the tip,
    // before it is tested for being a number.
    const auto isTooLong = [](const std::string& part) { return unicode::UnitCount(part) > kLongestNumber; };
    // The empty test has to come first, because IsNoNumber lets an empty part through.
    if (any_of(parts, &std::string::empty)) return Tips::Show(Strings::SHOW_PRINT_ADDRESS);
    if (any_of(parts, isTooLong)) return Tips::Show(Strings::SHOW_LENGTH_MORETHAN_5);
    if (any_of(parts, IsNoNumber)) return Tips::Show(Strings::SHOW_MUST_INTEGER);

    CDataCommunities::o().SetBuildingAndUnit(parts[0], parts[1], parts[2]);
    Screens::Enter(screen::CModuleHouseDesc);
  }
};

class HouseDescView : public StepView {
 public:
  HouseDescView() : StepView("submit") {
    // Submit does not leave the page itself. The page waits for this event and then returns to the
    // home screen, dropping the steps in between.
    AddGlobalEventListener(CDataConsts::KDataAddHomesSuc, [] { Screens::PopTo(screen::CModuleMainIndex); });
  }

 private:
  void Submit() override {
    const std::string counts[] = {Typed("addhouse/room"), Typed("addhouse/hall"), Typed("addhouse/kitchen"),
                                  Typed("addhouse/toilet"), Typed("addhouse/study")};
    // Blank fields are allowed here and go on to SettingRooms as they are.
    if (any_of(counts, IsNoNumber)) return Tips::Show(Strings::SHOW_MUST_INTEGER);

    CDataCommunities::o().SettingRooms(counts[0], counts[1], counts[2], counts[3], counts[4]);
    const CommunityPtr draft = CDataCommunities::o().GetCommunity();
    // The limits are tested on the numbers read back from the draft, so SettingRooms must run
    // first. With 3, 1, 1, 2 and 0 the largest is 3 and the request goes out; with all at 0 it
    // asks for a room, and with a 6 it refuses.
    const int most = std::max({draft->room, draft->hall, draft->kitchen, draft->toilet, draft->study});
    if (most < 1) return Tips::Show(Strings::SHOW_NEED_ROOM);
    if (most > kMostRoomsOfAKind) return Tips::Show(Strings::SHOW_ROOMTYPE_MORETHAN_5);
    CDataAddingHouse::o().RequestAddingHouse(*draft);
  }
};

class LayerSettingView : public StepView {
 public:
  LayerSettingView() : StepView("nextstep") {}

 private:
  void Submit() override {
    const std::string count = Typed("layer");
    // This test also protects the dereference below: IsNoNumber is false for an empty string,
    // which has no number to take.
    if (count.empty()) return Tips::Show(Strings::SHOW_PRINT_LAYER);
    if (IsNoNumber(count)) return Tips::Show(Strings::SHOW_MUST_INTEGER);
    CDataCommunities::o().SetLayer(*text::ToInt(count));
  }
};

}  // namespace

void BindHouseSteps() {
  BindScreen<XqDescView>(screen::CModuleXqDesc, {"others", "详细地址"});
  BindScreen<HouseDescView>(screen::CModuleHouseDesc, {"others", "房型描述"});
  BindScreen<LayerSettingView>(screen::CModuleLayerSetting, {"others", "房屋层数"});
}

}  // namespace domovane
