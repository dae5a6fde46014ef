// The stove's panel, which has no keys of its own: the server describes the model's properties, and each
// becomes a row that shows its value or offers the values that may be set.

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "net/net_return.h"
#include "panels/base/control_base_view.h"
#include "panels/climate/stove_data.h"

namespace domovane {
namespace {

// A range of generated labels longer than this is taken as a damaged description.
constexpr int kMostLabels = 1000;
// The value that a user may set; every other reads only.
constexpr char kSettable[] = "3";

using Descriptions = CDataStoveMars::Descriptions;

Descriptions ReadDescriptions(const JsonObject& properties, std::string_view list) {
  Descriptions descriptions;
  for (const Json& entry : json::Array(properties, list)) {
    if (entry.is_object()) descriptions.push_back(FromJson<DModelStoveMar>(entry));
  }
  return descriptions;
}

// An integer property of the model's own names each whole number from `min` to `max`.
void GenerateLabels(DModelStoveMar& custom) {
  if (custom.type != "integer") return;
  custom.labels.clear();
  if (custom.max < custom.min || std::int64_t{custom.max} - custom.min >= kMostLabels) return;
  for (int value = custom.min; value <= custom.max; ++value)
    custom.labels.insert_or_assign(std::to_string(value), std::to_string(value));
}

// The data of ComBoxChanged: the row's property and the key of the value that was picked.
struct StovePick {
  std::shared_ptr<const DModelStoveMar> row;
  std::string key;
};

// "ComBoxItem": one property.
class ComboBoxItem : public QELSprite {
 public:
  ComboBoxItem() {
    cbx.OnChanged(Bind([this] {
      Broadcast(CEventConsts::ComBoxChanged, StovePick{stoveMars, cbx.value()});
    }));
  }

  void RefreshWithData(const DModelStoveMar& description) {
    stoveMars = std::make_shared<DModelStoveMar>(description);
    const auto& dic = description.labels;
    _name.SetText(description.cnName);
    if (description.accessibility == kSettable && !dic.empty()) {
      SetPage("c1", "choice");
      std::vector<std::string> texts;
      std::vector<std::string> keys;
      for (const auto& [key, text] : dic) {
        keys.push_back(key);
        texts.push_back(text);
      }
      cbx.SetItems(texts, keys);
      const auto current = std::ranges::find(keys, description.currentValue);
      cbx.SetSelectedIndex(current == keys.end() ? 0 : static_cast<int>(current - keys.begin()));
      _value.SetText("");
    } else {
      SetPage("c1", "reading");
      _value.SetText(dic.contains(description.currentValue) ? dic.Get(description.currentValue) : "");
    }
  }

  std::shared_ptr<DModelStoveMar> stoveMars;

 private:
  ui::Text& _name = Child<ui::Text>("name");
  ui::Text& _value = Child<ui::Text>("value");
  ui::DropDown& cbx = Child<ui::DropDown>("combox");
};

class StoveMars : public ControlBaseView {
 public:
  StoveMars() : ControlBaseView({.alwaysSyncServer = true, .showsOfflineMask = false}) {}

 private:
  static CDataStoveMars& stove() { return CDataStoveMars::o(); }

  void OnInitPanel() override {
    AddGlobalEventListener(CDataConsts::KDataStoveMarsConfig, Bind(&StoveMars::_OnConfig));
    _listView.SetVirtual();
    _listView.SetRenderer<ComboBoxItem>(Bind([this](ComboBoxItem& row, int index) {
      if (index < std::ssize(_listData)) row.RefreshWithData(_listData[index]);
    }));
    AddGlobalEventListener(CEventConsts::ComBoxChanged, Bind(&StoveMars::_OnChanged));
  }

  void OnLoadPanel() override { stove().getDeviceConfig(); }

  void _OnConfig() {
    _listData.clear();
    for (const Descriptions* list : {&stove().requireList(), &stove().customList()}) {
      for (const DModelStoveMar& description : *list) {
        if (!description.hideInStudy || description.showInApp) _listData.push_back(description);
      }
    }
    Redraw();
  }

  void Redraw() override {
    for (DModelStoveMar& row : _listData)
      row.currentValue = std::to_string(_data->GetPropertyInt(row.enName));
    SetPage("c1", _listData.empty() ? "empty" : "list");
    _listView.SetCount(std::ssize(_listData));
  }

  // The local record takes the value as a number; the command carries it as the text of the label's key.
  void _OnChanged(const EventContext& event) {
    const auto* pick = event.DataIf<StovePick>();
    if (!pick || !pick->row) return;
    _data->SetPropertyInt(pick->row->enName, text::ToInt(pick->key).value_or(0));
    stove().Pick(pick->row->enName, pick->key);
    stove().SetControlData(_data, StateSend::ToServer);
  }

  ui::List& _listView = Child<ui::List>("list");
  Descriptions _listData;
};

}  // namespace

CDataStoveMars::CDataStoveMars() : CDataControlBase({"CDataStoveMars", CDataConsts::KDataStoveMars}) {}

void CDataStoveMars::getDeviceConfig() {
  Request(CAppRequestUrlConfig::getDeviceConfig, {{"e_model", _controlData->e_model}},
          Bind(&CDataStoveMars::OnConfig, _controlData->_id), Busy::Shown);
}

// A reply that lacks a list has none: an earlier model's rows must not come back. Nor may a late reply for
// a stove that the user has left fill the panel of the one open now.
void CDataStoveMars::OnConfig(const std::string& deviceId, const Json& reply) {
  if (!CNetReturn::Succeeded(reply)) return;
  if (!_controlData || _controlData->_id != deviceId) return;
  const JsonObject& properties = json::Object(json::Get(reply, "data"), "properties");
  _requires = ReadDescriptions(properties, "requires");
  _customs = ReadDescriptions(properties, "customs");
  for (DModelStoveMar& custom : _customs) GenerateLabels(custom);
  Broadcast(CDataConsts::KDataStoveMarsConfig);
}

void CDataStoveMars::_RealSendData() {
  if (_pending.empty()) return;
  JsonArray props;
  for (const auto& [name, value] : _pending) AddOpertaionProp(props, name, value);
  _pending.clear();
  Request(CAppRequestUrlConfig::remoteControll,
          {{"deviceId", _controlData->_id}, {"props", std::move(props)}}, Unowned([](const Json& reply) {
            if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
            Broadcast(CDataConsts::KDataStoveMarsSend);
          }),
          Busy::Shown);
}

void BindStovePanel() {
  BindPanel<StoveMars>(screen::CModuleStoveMars,
                       {"electronics-stovemars", "火星灶", SenderOf<CDataStoveMars>});
}

}  // namespace domovane
