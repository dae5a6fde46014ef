// The infrared test page: the 44 keys of a common remote for LED strips, written to the server as the
// device's learnt codes for open, close and stop, so that a tester needs no real remote in the room.

#include <fmt/core.h>

#include <array>

#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/records/device.h"
#include "home/model/records/device_parts.h"
#include "home/model/services/data_dev.h"
#include "navigation/debug.h"
#include "platform/crypto/crypto.h"

namespace domovane {
namespace {

constexpr int kColumns = 4;
constexpr int kCells = 44;

// The command byte of each cell, row by row. The frames are NEC frames to address 0x00.
constexpr std::array<std::uint8_t, kCells> kCommands = {
    0x5C, 0x5D, 0x41, 0x40, 0x58, 0x59, 0x45, 0x44, 0x54, 0x55, 0x49, 0x48, 0x50, 0x51, 0x4D,
    0x4C, 0x1C, 0x1D, 0x1E, 0x1F, 0x18, 0x19, 0x1A, 0x1B, 0x14, 0x15, 0x16, 0x17, 0x10, 0x11,
    0x12, 0x13, 0x0C, 0x0D, 0x0E, 0x0F, 0x08, 0x09, 0x0A, 0x0B, 0x04, 0x05, 0x06, 0x07};

constexpr char kCodeHead[] = "2D0500002400268274022482740684C1233CC2001144C3002000FF";
constexpr char kCodeTail[] = "C2009A92C1233CC20008CAC1023000";
// The code that the two buttons below the grid write as the open and the close code.
constexpr char kExtraCode[] =
    "2D0500002400268230023082300690C12328C2001194C3002000FF0DF2C2009C90C12328C20008CAC1023000";
// The frame in the second format: a fixed head, then the bits as nibbles, then a fixed end.
constexpr char kMboxHead[] = "3003424800341f013e02240024006b002400040a240090003e02fa172400ffffffffffffffff";
constexpr std::size_t kMboxSize = 232;
constexpr std::array<std::uint8_t, 4> kMboxEnd = {0x07, 0x76, 0x01, 0xA5};

std::string Code(std::uint8_t command) {
  return fmt::format("{}{:02X}{:02X}{}", kCodeHead, command, 0xFF - command, kCodeTail);
}

// Each bit, least significant first, is the nibble 1 for a 0 and 2 for a 1.
void AppendBits(std::vector<std::uint8_t>& nibbles, std::uint8_t byte) {
  for (int bit = 0; bit < 8; ++bit) nibbles.push_back((byte >> bit) & 1 ? 2 : 1);
}

std::string MboxCode(std::uint8_t command) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < std::size(kMboxHead); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(kMboxHead + i, 2), nullptr, 16));
  }
  std::vector<std::uint8_t> nibbles = {0};
  AppendBits(nibbles, 0x00);
  AppendBits(nibbles, 0xFF);
  AppendBits(nibbles, command);
  AppendBits(nibbles, 0xFF - command);
  nibbles.insert(nibbles.end(), {0x3, 0x4, 0x5, 0xF});
  nibbles.resize((kMboxSize - kMboxEnd.size() - bytes.size()) * 2, 0);
  for (std::size_t i = 0; i < nibbles.size(); i += 2)
    bytes += static_cast<char>(nibbles[i] << 4 | nibbles[i + 1]);
  for (const std::uint8_t end : kMboxEnd) bytes += static_cast<char>(end);
  return crypto::ToBase64(bytes);
}

// Only the first three columns of rows 1 to 10 have a frame in the second format.
HwCode CodeOfCell(int index) {
  const int row = index / kColumns;
  const int column = index % kColumns;
  const std::uint8_t command = kCommands[index];
  return {.index = index,
          .code = Code(command),
          .mboxcode = row >= 1 && row <= 10 && column < 3 ? MboxCode(command) : ""};
}

// A cell's look: a colour, a label, or both; the fourth column shows nothing. A colour also has a name, which
// the cell shows beside its swatch, so that a key with no label still says which key it is.
struct CellLook {
  const char* label = "";
  const char* rackLabel = nullptr;  // What "hanger_ir1" shows instead, where it differs.
  const char* color = nullptr;
  const char* colorName = "";
};

constexpr CellLook kLooks[11][3] = {
    {{"开", ""}, {"关", ""}, {"停", ""}},
    {{"R", nullptr, "#F1403D", "红"}, {"G", nullptr, "#146C41", "绿"}, {"B", nullptr, "#37528C", "蓝"}},
    {{"", nullptr, "#F86F45", "橙红"}, {"", nullptr, "#66A056", "浅绿"}, {"", nullptr, "#096DBF", "宝蓝"}},
    {{"", nullptr, "#F78E4D", "橙"}, {"", nullptr, "#57C0DE", "天蓝"}, {"", nullptr, "#974966", "紫红"}},
    {{"", nullptr, "#F6B660", "杏黄"}, {"", nullptr, "#0294C9", "湖蓝"}, {"", nullptr, "#B33157", "玫红"}},
    {{"", nullptr, "#FCE932", "黄"}, {"", nullptr, "#035D87", "深蓝"}, {"", nullptr, "#D65163", "粉红"}},
    {{"↑", "开/关"}, {"↑", ""}, {"↑", "照明"}},
    {{"↓", "消毒"}, {"↓", "风干"}, {"↓", "烘干"}},
    {{"DIY1", "上升"}, {"DIY2", "停止"}, {"DIY3", "下降"}},
    {{"DIY4"}, {"DIY5"}, {"DIY6"}},
    {{"JUMP3"}, {"JUMP7"}, {"FADE3"}},
};

constexpr char kRackModel[] = "hanger_ir1";

// The keys of the rack "hanger_ir1" that this page can teach it, by cell.
constexpr std::pair<int, const char*> kRackKeys[] = {{26, "lighting"}, {28, "sterilize"}, {29, "airdrying"},
                                                     {30, "drying"},   {32, "raiseUp"},   {33, "stop"},
                                                     {34, "putDown"}};
constexpr int kRackPowerCell = 24;

// "#rrggbb" as the colour whose channels are the pairs divided by 256.
std::string ConvertToColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return {};
  const auto channel = [&](int at) {
    return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 256.0;
  };
  return ui::Rgba(channel(1), channel(3), channel(5));
}

class HwTestItem : public ui::Component {
 public:
  void RefreshWithData(const HwCode& hwCode) { RefreshWithDataModel(hwCode, ""); }

  void RefreshWithDataModel(const HwCode& hwCode, std::string_view model) {
    const int row = hwCode.index / kColumns;
    const int column = hwCode.index % kColumns;
    const bool shown = column < 3;
    const CellLook look = shown ? kLooks[row][column] : CellLook{};
    const bool rack = model == kRackModel && look.rackLabel;
    _text.SetText(rack ? look.rackLabel : look.label);
    _backGround.SetVisible(shown);
    Set("colored", look.color != nullptr);
    Set("colorName", look.colorName);
    // The first row writes nothing: it stands above the columns as their headings.
    Set("heading", row == 0);
    if (look.color) _backGround.SetColor(ConvertToColor(look.color));
  }

 private:
  ui::Object& _backGround = Child("bg");
  ui::Text& _text = Child<ui::Text>("title");
};

class HwTestView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _data = ParamAs<DevicePtr>(param); }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btnBlOpen", Bind([this] { Write("status_1", kExtraCode); }));
    OnClick("btnBlClose", Bind([this] { Write("status_0", kExtraCode); }));
    _list.SetRenderer<HwTestItem>(Bind([this](HwTestItem& cell, int index) {
      cell.RefreshWithDataModel(_codeList.at(index), _data ? _data->e_model : "");
    }));
    _list.OnItemClick(Bind(&HwTestView::OnCellTap));
    _list.SetCount(0);
  }

  void InitData() override {
    _codeList.clear();
    for (int index = 0; index < kCells; ++index) _codeList.push_back(CodeOfCell(index));
    _list.SetCount(kCells);
  }

  void OnCellTap(int index) {
    if (index < 3) return Tips::Show("请不要使用这一行");
    if (!_data) return;
    const HwCode& cell = _codeList.at(index);
    constexpr const char* kByColumn[] = {"status_1", "status_0", "stop", ""};
    std::string operation = kByColumn[index % kColumns];

    if (_data->IsHander()) {
      operation.clear();
      if (_data->e_model == kRackModel) {
        if (index == kRackPowerCell) {
          Write("status_1", cell.code);
          return Write("status_0", cell.code);
        }
        const auto key = std::ranges::find(kRackKeys, index, &std::pair<int, const char*>::first);
        if (key == std::end(kRackKeys)) return Tips::Show("请按指定按键学习");
        operation = key->second;
        Write(operation, cell.code);
      }
    }
    const CDataDev& dev = CDataDev::o();
    const bool underSpeaker = dev.soundboxInfo() && dev.soundboxInfo()->e_type == "soundBox";
    Write(operation, underSpeaker || !dev.isSoundboxSub ? cell.mboxcode : cell.code);
  }

  // A key with no name, or a cell with no code of the kind asked for, would be stored as nothing.
  void Write(std::string_view operation, std::string_view code) {
    if (!_data || operation.empty() || code.empty()) return;
    CDataDev::o().AddDeviceStudyData(_data->_id, operation, code);
  }

  DevicePtr _data;
  std::vector<HwCode> _codeList;
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindHwTestScreen() {
  BindScreen<HwTestView>(screen::CModuleHwTestView, {"index", "红外临时页面"});
}

}  // namespace domovane
