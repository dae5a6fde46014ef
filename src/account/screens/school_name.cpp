// The name that the school's edition gives all of the user's buildings.
#include "account/model/person_center.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/string_utils.h"
#include "framework/widgets/name_editor.h"
#include "navigation/account.h"

namespace domovane {
namespace {

class SchoolChangeNameView : public NameEditorView {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataSchoolName, Bind(&SchoolChangeNameView::ShowName));
    AddGlobalEventListener(CDataConsts::KDataSetSchoolName, [] {
      CDataSchoolName::o().getRemoteData();
      Screens::Pop();
    });
  }
  void InitData() override { ShowName(); }

  void ShowName() { Prefill(CDataSchoolName::o().getName()); }

  // There is no upper limit.
  std::string Fault(const std::string& name) const override {
    return StringUtils::GetStrLength(name) >= 1 ? "" : CDataStringConsts::nameEmpty("学校名");
  }

  void Submit(const std::string& name) override {
    if (name != CDataSchoolName::o().getName()) return CDataSchoolName::o().setRemoteData(name);
    Screens::Pop();
    Tips::Show("学校名称修改成功");
  }
};

}  // namespace

void BindSchoolNameScreen() {
  BindScreen<SchoolChangeNameView>(screen::CModuleSchoolChangeNameView,
                                   {"sidebar", "学校名称", ModuleOf<CDataSchoolName>});
}

}  // namespace domovane
