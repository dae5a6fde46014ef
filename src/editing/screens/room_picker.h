// The room-tabbed device list as an editor's picker, and the page around it.
#pragma once

#include "framework/core/screens.h"
#include "home/screens/device_list/list_view.h"

namespace domovane {

// It opens on the room last looked at in any device list, and offers neither the outdoors nor adding. A
// picker fills in only the hooks that it needs, and never calls this base.
class RoomPickerList : public BaseMainDeviceView {
 protected:
  // Once the list has taken the remembered room: the picker's own children.
  virtual void InitPickerView() {}

  void initRoomData() override;
  void AddOutRoom() override {}

 private:
  void InitListView() final;
};

template <class List>
class RoomPickerView : public QELSuperScene {
  void InitView() override {
    BuildContent("voice", "学习选择设备");
    content().SetText("topbar_title", List::kTitle);
    content().OnClick("backButton", Screens::Pop);
    content()
        .template Child<ui::Component>("middleBlankContent")
        .AddChild(ui::Create<List>("index", "设备列表页"));
  }
};

}  // namespace domovane
