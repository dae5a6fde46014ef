/*
 * Judges what a room can take from the hub of its floor and the unit in the room, as they stood at
 * construction. Devices pass through centerT, which either agrees or puts a question to the user
 * and refuses. Scanned hardware passes through AddByCode, which reads the type from the text, asks
 * Objection for a reason against it, and only then starts a set-up.
 */
#include "adding/screens/room_hardware.h"

#include "adding/model/qr_code.h"
#include "base/log.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/hardware_flows.h"
#include "home/model/setup/setup_context.h"

namespace domovane {
namespace {

using enum Hardware::Kind;

// Why the room has no place for this hardware; empty when it has.
std::string_view Objection(const RoomHardware& room, const Hardware& hardware) {
  if (hardware.kind == Hub) return room.centerbox ? CDataStringConsts::SHOW_HAS_CENTERBOX : "";
  if (hardware.kind == SwitchPanel) {
    // Panels of the first generation have a scan of their own.
    if (hardware.generation == Generation::LumBra) return CDataStringConsts::SHOW_QRCODE_ERROR;
    return CDataQRCode::Mismatch(hardware, room.centerbox);
  }
  // A V2 unit passes here without a hub; a unit of another generation is turned away.
  if (!room.centerbox && hardware.generation != Generation::V2)
    return CDataStringConsts::SHOW_QRCODE_NOCENTER;
  if (room.terminal) return CDataStringConsts::SHOW_HAS_TERMINAL;
  return CDataQRCode::Mismatch(hardware, room.centerbox);
}

}  // namespace

// A null room becomes an empty record, so terminal can be read from it. Members are initialised in
// declared order, so currentRoom must stay declared above terminal.
RoomHardware::RoomHardware(RoomPtr room)
    : currentRoom(room ? std::move(room) : std::make_shared<DModelRoomInfo>()),
      terminal(currentRoom->terminal) {
  if (const HousePtr house = CDataMainData::o().currentHome()) {
    centerbox = house->getCenterBoxByLayer(currentRoom->layer);
  }
}

bool RoomHardware::centerT(bool isLight) const {
  // It returns false so that it can end a condition. The lambda holds its own pointer to the room,
  // as the answer may come after this object is gone.
  const auto ask = [this](std::string_view question, void (*remedy)(const DModelRoomInfo&)) {
    QuestionDialog::PopWithMessage(question, Unowned([remedy, room = currentRoom] { remedy(*room); }));
    return false;
  };
  if (!centerbox) return ask("您还没有绑定控制设备\n是否要进行绑定？", ScanCenterBox);
  if (!centerbox->isOnline) {
    return ask(centerbox->isV2() ? "控制单元不在线" : "主控不在线", OpenCenterBoxOfflineHelp);
  }
  if (!terminal) {
    // A radio device can do without a unit unless the hub is LumBra; an infrared one needs the
    // unit.
    return (isLight && !centerbox->isLumBra()) || ask("您还没有绑定控制单元\n是否要进行绑定？", ScanTerminal);
  }
  return terminal->isOnline || (isLight && centerbox->isSorVik()) ||
         ask("单元不在线", OpenTerminalOfflineHelp);
}

bool RoomHardware::AdmitsV2Device() const {
  if (!centerT(true)) return false;
  if (hasEarlyHub()) Tips::Show("您的控制单元不支持添加此设备!");
  return !hasEarlyHub();
}

void RoomHardware::AddByCode(const std::string& scanned) const {
  const std::string text = DeviceCode::WithPlainCommas(scanned);
  const DeviceCode code(text);
  const Hardware* hardware = Hardware::OfType(code.FirstValue("TYPE").value_or(""));
  if (!code.HasPairs(1, 2) || !hardware) return CDataQRCode::Reject(CDataStringConsts::SHOW_QRCODE_ERROR);
  // Only now, since a foreign code may well hold a Wi-Fi password.
  CLog::Debug("QR Code " + text);

  const std::string_view objection = Objection(*this, *hardware);
  if (!objection.empty()) return CDataQRCode::Reject(objection);
  if (hardware->kind == SwitchPanel) {
    return CDataQRCode::AddSwitchPanel(hardware->keys, Hardware::PanelModel(hardware->generation));
  }

  // A switch panel has returned by now and leaves the set-up context untouched; a hub or unit gets
  // its floor and room here first.
  SetupContext::o().SetLayer(currentRoom->layer);
  SetupContext::o().SetHomeGrid(currentRoom->_id);
  if (hardware->kind == Hub) return CDataQRCode::o().QRCenterBox(text);
  CDataQRCode::o().QRTerminal(text);
}

}  // namespace domovane
