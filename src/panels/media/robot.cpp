// A service robot's points: named places that it is sent to. The list is stored with the robot on the server,
// whole, and a move is one command that carries the point.

#include <algorithm>

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/command_sender.h"
#include "navigation/panels.h"
#include "net/net_return.h"
#include "panels/media/consts.h"

namespace domovane {
namespace {

using Points = std::vector<Study>;

constexpr char kPackage[] = "robot";
// The list's row, which its component names.
constexpr char kPointRow[] = "定位";

// The points of the robot whose screen opened last.
class CDataRobot : public CDataControlBase<CDataRobot> {
 public:
  CDataRobot() : CDataControlBase({"CDataRobot", CDataConsts::KDataRobot}) {}

  const Points& studyList() const { return _studyList; }
  void SetStudyList(Points points) { _studyList = std::move(points); }

  // Appended even under a name that is taken: the update carries the later point for that name, and both
  // rows show until the screen opens again.
  void addStudy(const Study& point, const std::string& deviceId) {
    _studyList.push_back(point);
    updateStatusData(deviceId);
  }

  // Every point of that name goes.
  void deleteData(const Study& point, const std::string& deviceId) {
    std::erase_if(_studyList, [&](const Study& kept) { return kept.name == point.name; });
    updateStatusData(deviceId);
  }

  void controlRobot(const std::string& deviceId, const Study& point) {
    JsonArray props{JsonObject{{"name", point.name}, {"x", point.x}, {"y", point.y}, {"r", point.r}}};
    const auto onReply = [](const Json& reply) {
      if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show("控制成功");
    };
    Request(CAppRequestUrlConfig::remoteControll,
            {{"deviceId", deviceId}, {"deviceType", "robot"}, {"props", std::move(props)}}, onReply,
            Busy::Shown);
  }

 private:
  // The whole list, keyed by name, so that of two points under one name the later is sent. A refusal keeps
  // the change here, unsent, for the next update that succeeds; the screen keeps the list that it shows. With
  // no point left, "data" is an empty object.
  void updateStatusData(const std::string& deviceId) {
    JsonObject data;
    for (const Study& point : _studyList)
      data[point.name] = JsonObject{{"name", point.name}, {"x", point.x}, {"y", point.y}, {"r", point.r}};
    const auto onReply = [](const Json& reply) {
      if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Broadcast(CDataConsts::updateRobotStatus);
    };
    Request(CAppRequestUrlConfig::updateRobotStatus, {{"deviceId", deviceId}, {"data", std::move(data)}},
            Bind(onReply), Busy::Shown);
  }

  Points _studyList;
};

// "ui://robot/定位".
class RobotItem : public ui::Component {
 public:
  void RefreshWithData(const Study& point, const std::string& deviceId) {
    study = point;
    deviceid = deviceId;
    SetText(titie, "前往【" + point.name + "】");
    SetText("place", fmt::format("X {}  Y {}  ·  朝向 {}°", Shown(point.x), Shown(point.y), Shown(point.r)));
  }

  Study study;
  std::string deviceid;

 private:
  static std::string Shown(const std::string& value) { return value.empty() ? "--" : value; }

  static constexpr char titie[] = "text_switch_name";
};

constexpr char kGo[] = "n78";
constexpr char kDelete[] = "n77";
constexpr char kAdd[] = "n81";

class RobotView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick(kAdd, Bind([this] { Screens::Enter(screen::CModuleRobotPointAdd, _data); }));
    _list.SetVirtual();
    _list.SetRenderer<RobotItem>(Bind([this](RobotItem& row, int index) {
      if (index >= std::ssize(_studyList)) return;
      row.RefreshWithData(_studyList[index], _data->_id);
      row.OnClick(kGo, Bind([&row] { CDataRobot::o().controlRobot(row.deviceid, row.study); }));
      row.OnClick(kDelete, Bind([&row] { CDataRobot::o().deleteData(row.study, row.deviceid); }));
    }));
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::updateRobotStatus, Bind(&RobotView::updateData));
  }

  // From the cache, whose record the server fills from the last update.
  void InitData() override {
    _data = EnterParam<DevicePtr>();
    Points points;
    if (const DevicePtr cached = _data ? CDataMainData::o().GetDeviceByID(_data->_id) : nullptr) {
      _data = cached;
      for (const auto& [name, point] : cached->studyData)
        if (point) points.push_back(*point);
    }
    if (!_data) _data = std::make_shared<DModelMainDeviceInfo>();
    CDataRobot::o().SetStudyList(points);
    _studyList = std::move(points);
    _list.SetCount(std::ssize(_studyList));
  }

  void updateData() {
    _studyList = CDataRobot::o().studyList();
    _list.SetCount(std::ssize(_studyList));
    _list.Refresh();
  }

  DevicePtr _data;
  Points _studyList;
  ui::List& _list = Child<ui::List>("list");
};

class RobotPointAddView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_ok", Bind(&RobotPointAddView::addPoint));
  }

  // Taken as typed, empty texts included; the form closes before the reply.
  void addPoint() {
    const DevicePtr robot = EnterParam<DevicePtr>();
    if (!robot) return Screens::Pop();
    const Study point{.x = text("x_name"), .y = text("y_name"), .r = text("z_name"), .name = text("name")};
    CDataRobot::o().addStudy(point, robot->_id);
    Screens::Pop();
  }
};

// A row for each point that the cache holds of the robot, for the copies of the first opening.
std::vector<std::string> PointRows(const Param& param) {
  const auto* opened = std::any_cast<DevicePtr>(&param);
  const DevicePtr robot = opened && *opened ? CDataMainData::o().GetDeviceByID((*opened)->_id) : nullptr;
  if (!robot) return {};
  const auto points =
      std::ranges::count_if(robot->studyData, [](const auto& point) { return point.second != nullptr; });
  return std::vector<std::string>(points, ui::ItemUrl(kPackage, kPointRow));
}

}  // namespace

void BindRobotScreens() {
  BindScreen<RobotView>(screen::CModuleRobot,
                        {.package = kPackage, .component = "robo", .spare = true, .builds = PointRows});
  BindScreen<RobotPointAddView>(screen::CModuleRobotPointAdd, {kPackage, "机器人添加定位"});
}

}  // namespace domovane
