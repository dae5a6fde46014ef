// The pop-ups through which screens other than the add page add devices.
#pragma once

#include <optional>

#include "framework/view/window.h"
#include "navigation/records.h"

namespace domovane {

// A pop-up that a tap beside it closes, as the back key does.
class AddingDialog : public QELDialog {
 protected:
  AddingDialog(std::string_view package, std::string_view component);
};

// The infrared appliances that can go under the speaker which CDataDev holds.
class AddDeviceDialog : public AddingDialog {
 public:
  static std::shared_ptr<AddDeviceDialog> PopWithMessage(const RoomPtr& currentRoom);

  explicit AddDeviceDialog(const RoomPtr& currentRoom);
};

// A set-top box or a TV box, under a television.
class AddTVSubDialog : public AddingDialog {
 public:
  static std::shared_ptr<AddTVSubDialog> PopWithMessage(const RoomPtr& currentRoom,
                                                        const std::string& parentDeviceId);

  AddTVSubDialog(const RoomPtr& currentRoom, const std::string& parentDeviceId);
};

// Asks whether a device that is joining should stop or go on in the background. Closing it calls neither.
class StopAddDialog : public AddingDialog {
 public:
  static std::shared_ptr<StopAddDialog> PopWithMessage(Callback<> stop, Callback<> background,
                                                       std::optional<std::string_view> title = {});

  StopAddDialog(Callback<> stop, Callback<> background, std::optional<std::string_view> title);
};

// How many keys a new switch panel in CDataDev's room has.
class AddLightDialog : public AddingDialog {
 public:
  static std::shared_ptr<AddLightDialog> PopWithMessage();

  AddLightDialog();

 private:
  void OfferPanel(std::string_view button, int keys, std::string_view e_model);
  void OfferDebugTools(const std::string& hubId, const std::string& roomId);
};

}  // namespace domovane
