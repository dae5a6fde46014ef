// What the editor base offers to editors that arrange their rows otherwise than a voice command's.
#include "editing/screens/editor_view.h"

#include "framework/consts/event_consts.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

// Read-only rows with order buttons, and an add row that goes straight to one device.
class OrderingEditor : public StudyEditorView {
 public:
  OrderingEditor() : StudyEditorView({.leaveQuestion = ""}) {
    rowList().onRowFilled = [](VoiceStudyRow& row, const EditorRow&) {
      row.setContentBtnEnable(false);
      row.SetPage("c1", 1);
    };
  }

 private:
  std::vector<EditorRow> Rows() const override {
    std::vector<EditorRow> rows = ActionRows();
    rows.emplace_back(AddRow{[] { Screens::Enter(screen::CModuleFirstVoiceStudyCommand, "living-ac"); }});
    return rows;
  }
};

class EditorBase : public Journey {};

TEST_F(EditorBase, ServesAnEditorWithRowsOfItsOwn) {
  static const ScreenId<StudyEditParam> id("OrderingEditor");
  SignIn();
  BindScreen<OrderingEditor>(id, {"voice", "增加指令-V2", ModuleOf<CDataVoiceStudy>});
  Open(id, {.data = FromJson<StudyPtr>(R"({"items": [{"type": 4, "targetSentence": "你好"}]})"_json)});

  Tap("thelist/1");
  Tap("text=摆风");
  EXPECT_EQ(Top(), "OrderingEditor");
  Tap("thelist/1/nameText");
  EXPECT_EQ(Top(), "OrderingEditor");

  int raisedIndex = -1;
  CEventBus::o().AddEventListener(CEventConsts::KDataCustomeBtnItemUp,
                                  Bind([&](const EventContext& event) { raisedIndex = event.Data<int>(); }));
  Tap("thelist/1/up");
  EXPECT_EQ(raisedIndex, 1);
  EXPECT_TRUE(Shows("thelist/0/n84"));
  EXPECT_FALSE(Shows("thelist/1/n84"));

  Tap("backButton");
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData(), nullptr);
  EXPECT_FALSE(CDataVoiceStudy::o().ReturnToEditor());
}

}  // namespace
}  // namespace domovane
