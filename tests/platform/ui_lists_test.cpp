/*
 * Drives lists on the headless stage with a scripted finger and checks which rows they show, where
 * they come to rest and which events they report. Most tests fill a virtual list through one
 * helper whose renderer writes the index as the title, so a row's text tells which index it stands
 * for. The expected positions follow from the specimen's sizes: "list" is 500 high from the top of
 * the stage, and its usual row is 100.
 */
#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Row : public Button {
 public:
  void Show(int index) { SetTitle(std::to_string(index)); }
};

List& Numbered(Component& page, std::string_view name, int count) {
  auto& list = page.Child<List>(name);
  list.SetVirtual();
  list.SetRenderer<Row>([](Row& row, int index) { row.Show(index); });
  list.SetCount(count);
  return list;
}

TEST_F(Ui, AVirtualListReusesAFewRowsForThousands) {
  List& list = Numbered(Show("列表页"), "list", 10'000);
  const std::vector<Component*> before = list.rows();
  ASSERT_EQ(before.size(), 5u);
  list.SetCount(0);
  list.SetCount(10'000);
  // The very same row objects come back in the same order, so emptying a list must not throw them
  // away.
  EXPECT_EQ(list.rows(), before);

  list.ScrollToRow(7'000);
  EXPECT_EQ(list.RowAt(7'000)->text(), "7000");
  EXPECT_EQ(list.RowAt(0), nullptr);
  Drag({200, 400}, 0, -300, 0);
  Pass(1.5);
  // The drag itself covers only three rows of 100; passing 7005 takes the fling that follows a
  // lift without a pause.
  EXPECT_GT(list.firstRowInView(), 7'005);
  EXPECT_LE(list.children().size(), 6u);

  list.SetCount(7);
  // Seven rows make 700, and less the view's 500 that leaves 200 as the furthest position, with
  // row 2 on top.
  EXPECT_EQ(list.position(), 200);
  EXPECT_EQ(list.rows().front()->text(), "2");
}

TEST_F(Ui, RowsDifferInComponentAndInHeight) {
  auto& list = Show("列表页").Child<List>("list");
  list.SetVirtual();
  list.SetProvider(Bind([](int index) { return index == 0 ? "高行" : ""; }));
  list.SetRenderer([](Component& row, int index) {
    if (index > 0) row.SetHeight(index % 2 ? 100 : 300);
  });
  list.SetCount(100);
  EXPECT_EQ(list.RowAt(1)->y(), 150);
  EXPECT_EQ(list.RowAt(1)->width(), 400);

  list.ScrollToEnd(true);
  Pass(1);
  const Component& last = *list.RowAt(99);
  EXPECT_NEAR(last.ToStage({0, last.height()}).y, 500, 0.01);

  // Rows that prove taller on the way back do not push away what the finger holds.
  const Component& held = *list.RowAt(97);
  // Rows 99 and 98 fill 400 to 500 and 100 to 400, so the finger at y 50 holds row 97.
  const double before = held.ToStage({}).y;
  Drag({200, 50}, 0, 250);
  EXPECT_NEAR(held.ToStage({}).y, before + 250, 0.01);
}

TEST_F(Ui, ATapSelectsARowAndADragDoesNot) {
  List& list = Numbered(Show("列表页"), "list", 20);
  list.OnItemClick(Bind([this](int index) { notes.push_back(std::to_string(index)); }));
  Drag({100, 450}, 0, -200);
  // After scrolling by 200, y 150 on the stage is 350 in the list: row 3.
  Tap({100, 150});
  EXPECT_THAT(TakeNotes(), ElementsAre("3"));
  EXPECT_TRUE(list.RowAt(3)->selected());

  list.ScrollToEnd();
  EXPECT_TRUE(std::ranges::none_of(list.rows(), &Component::selected));
  list.RowAt(19)->OnClick("remove", Bind([&](EventContext& context) {
                            EXPECT_EQ(list.IndexOf(Sender(context)), 19);
                            context.StopPropagation();
                            list.SetCount(2);
                          }));
  Tap(list.RowAt(19)->Child("remove"));
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Ui, PullingRevealsAnEdgeThatCanBeHeldOpen) {
  List& list = Numbered(Show("列表页"), "list", 2);
  list.On(kPullUpRelease, Note("more"));
  list.On(kPullDownRelease, Bind([&] {
            notes.push_back("refresh");
            list.LockHeader(list.header()->sourceHeight());
          }));
  Drag({200, 100}, 0, 100);
  Pass(0.5);
  EXPECT_THAT(notes, IsEmpty());

  Drag({200, 100}, 0, 300);
  // A pull of 300 opens the header by half of that, and the lock then holds it at its own 80.
  EXPECT_EQ(list.header()->height(), 150);
  Pass(0.5);
  EXPECT_EQ(list.header()->height(), 80);
  list.LockHeader(0);
  Pass(0.5);
  EXPECT_FALSE(list.header()->visible());

  Drag({200, 400}, 0, -300);
  EXPECT_THAT(notes, ElementsAre("refresh", "more"));
}

TEST_F(Ui, ASnappingListRestsOnARow) {
  List& wheel = Numbered(Show("列表页"), "wheel", 50);
  wheel.On(kScrollEnd, Note("end"));
  Drag({500, 400}, 0, -170);
  Pass(0.5);
  EXPECT_NEAR(wheel.position(), 200, 0.01);
  inspect::Wheel({500, 400}, -1);
  Pass(0.5);
  EXPECT_NEAR(wheel.position(), 300, 0.01);
  EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(Ui, APlainListFillsColumnsAndFitsItsRows) {
  auto& grid = Show("列表页").Child<List>("grid");
  for (int i = 0; i < 5; ++i) grid.AddRow<Row>().Show(i);
  grid.ResizeToFit();
  EXPECT_EQ(grid.height(), 210);
  const Component& last = *grid.RowAt(4);
  // With three columns and gaps of 10, row 4 is second on the second line: x 200 + 10, y 100 + 10.
  EXPECT_THAT((std::array{last.x(), last.y(), last.width()}), ElementsAre(210, 110, 200));

  grid.RowAt(0)->SetHeight(130);
  Pass(0.1);
  EXPECT_EQ(last.y(), 140);
}

TEST_F(Ui, NestedPanesShareDragsByDirection) {
  Component& page = Show("列表页");
  List& strip = Numbered(page, "strip", 10);
  Drag({600, 950}, -200, 20);
  Drag({600, 950}, 10, -60);
  EXPECT_EQ(strip.position(), 200);
  EXPECT_EQ(page.Child<ScrollPane>("pane").position(), 60);
}

}  // namespace
}  // namespace domovane::ui
