// CDataDev: the infrared code library, test codes and learnt codes.

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/consts.h"
#include "home/model/control/commands.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Routes = CAppRequestUrlConfig;
using Brands = std::vector<DModelKKBrand>;
using RemoteIds = std::vector<std::string>;

// Only the name and the pinyin are carried over, and the other fields of DModelKKBrand keep their
// defaults. The conversion lets this older list go through GroupBrands and reach listeners in the
// same form as the other brand lists.
Brands FromOlderBrands(const std::vector<DModelBrand>& older) {
  Brands brands;
  for (const DModelBrand& brand : older) brands.push_back({.brandName = brand.name, .pinyin = brand.pinyin});
  return brands;
}

// The `make` for lists that are raised unchanged. T has to be named where its address is taken,
// since RequestList deduces nothing from a bare template name.
template <class T>
T AsGiven(const T& list) {
  return list;
}

}  // namespace

// The template is defined in this source file, so a call from another one would not link unless
// the definition moved to the header.
template <class T, class Make>
void CDataDev::RequestList(std::string_view route, JsonObject body, std::string_view event, Make make) {
  // The count is kept per event, not per route, so requests to different routes that raise the
  // same event supersede each other. The captured iterator stays good while other events are
  // added, because a std::map insertion invalidates none.
  const auto last = _listAsks.try_emplace(std::string(event), 0).first;
  const auto onReply = [last, ask = ++last->second, make](const ResponseData<T>& reply) {
    // The age test comes first, so a superseded request that failed shows no toast either. With
    // two brand lists asked for in a row, the first holds 1 and the second 2; the count is then 2,
    // and the first reply is dropped whenever it comes.
    if (ask != last->second || !CNetReturn::SucceededOrToast(reply)) return;
    Broadcast(last->first, make(reply.data));
  };
  Request<T>(route, std::move(body), Bind(onReply), Busy::Shown);
}

void CDataDev::RequestKKDeviceBrandList() {
  RequestList<Brands>(Routes::getKKDeviceBrand, {{"deviceType", _type}}, CDataConsts::KDataBrandDataLoad,
                      &GroupBrands);
}

void CDataDev::RequestgetKKIPTVList() {
  RequestList<Brands>(Routes::getKKIPTV, {{"deviceType", _type}}, CDataConsts::KDataBrandDataLoad,
                      &GroupBrands);
}

void CDataDev::RequestEBrankList() {
  RequestList<std::vector<DModelBrand>>(
      Routes::getDeviceBrands, {{"type", _type}}, CDataConsts::KDataBrandDataLoad,
      [](const auto& older) { return GroupBrands(FromOlderBrands(older)); });
}

void CDataDev::RequestKKServicProvider(Text cityName) {
  using Providers = std::vector<DModelProvider>;
  // `_type` is read when the reply arrives, not when the request is sent. The two extra rows go
  // after the server's, even when its list is empty, and carry only a spName, so a listener has to
  // recognise them by that text.
  const auto withOthers = [this](Providers providers) {
    if (_type == "setTopBox") {
      providers.push_back({.spName = "IPTV(电信、联通、移动)"});
      providers.push_back({.spName = "卫星电视机顶盒（户户通）"});
    }
    return providers;
  };
  RequestList<Providers>(Routes::getKKServicProvider, {{"cityName", cityName}},
                         CDataConsts::KDataSetTopBoxBrandDataLoad, withOthers);
}

void CDataDev::RequestKKDeviceBrandRemoteList() {
  using Remotes = std::vector<DModelKKRemoteList>;
  RequestList<Remotes>(Routes::getKKDeviceBrandRemote, {{"deviceType", _type}, {"brandId", _brandId}},
                       CDataConsts::KDataDeviceModels, &AsGiven<Remotes>);
}

void CDataDev::RequestKKIrSateliteRidsList() {
  RequestList<RemoteIds>(Routes::getKKIrSateliteRids, {}, CDataConsts::KDataDeviceModels,
                         &AsGiven<RemoteIds>);
}

// The provider's id is taken from `_brandId`, not from `_provider`, so SetBrandId() must have been
// given it before this call.
void CDataDev::RequestgetKKServiceProviderRemote() {
  RequestList<RemoteIds>(Routes::getKKServiceProviderRemote, {{"spId", _brandId}},
                         CDataConsts::KDataDeviceModels, &AsGiven<RemoteIds>);
}

void CDataDev::RequestgetKKIPTVRemoteList() {
  RequestList<RemoteIds>(Routes::getKKIPTVRemote, {{"brandId", _brandId}}, CDataConsts::KDataDeviceModels,
                         &AsGiven<RemoteIds>);
}

void CDataDev::GetKuKongTemprature(Text typeCode) {
  // Noted before the request goes out, so that OnRanges can compare with it. The reply handler
  // gets its own std::string, as the view's text may be gone by the time the answer comes.
  _rangesAsked = typeCode;
  Request<DModelKKTempratureData>(Routes::getKuKongExtraData, {{"typeCode", typeCode}},
                                  Bind(&CDataDev::OnRanges, std::string(typeCode)), Busy::Shown);
}

void CDataDev::OnRanges(const std::string& typeCode, const ResponseData<DModelKKTempratureData>& reply) {
  // The match is by code set, not by request: after asking for A, B and A again, either answer for
  // A is raised and B's is dropped without a toast.
  if (typeCode != _rangesAsked) return;
  if (CNetReturn::SucceededOrToast(reply)) Broadcast(CDataConsts::KDataKuKongTemprature, reply.data);
}

// Without a current room, or in a room that has no terminal, this is a default Json. The senders
// below do not check for that and send the request all the same.
Json CDataDev::UnitId() const {
  return _currentRoom && _currentRoom->terminal ? Json(_currentRoom->terminal->_id) : Json();
}

void CDataDev::SendTestingModel(const DModelModelList& model) {
  RequestThen(Routes::sendTestIrCode,
              {{"typeCode", model.typeCode}, {"deviceType", _type}, {"terminalId", UnitId()}},
              {.event = CDataConsts::KDataSendTestIrCode});
}

void CDataDev::SendTestIrCodeKukong(Text remoteId) {
  RequestThen(Routes::sendTestIrCodeKukong, {{"typeCode", remoteId}, {"terminalId", UnitId()}},
              {.event = CDataConsts::KDataSendTestIrCode});
}

void CDataDev::SendTestIrCodeWithProps(Text typeCode, Text inst, PropValue value, Text method) {
  SendAirTestIrCodeWithProps(typeCode, {Operation(inst, std::move(value), method)});
}

void CDataDev::SendAirTestIrCodeWithProps(Text typeCode, JsonArray props) {
  // The speaker in context takes precedence over the room's unit, and its id goes out under the
  // same terminalId key. SendTestIrCodeWithProps comes through here too, as a list of one
  // operation, so both choose the emitter alike.
  const Json emitter = _soundboxInfo ? Json(_soundboxInfo->_id) : UnitId();
  RequestThen(
      Routes::sendTestIrCodeWithProps,
      {{"typeCode", typeCode}, {"deviceType", _type}, {"terminalId", emitter}, {"props", std::move(props)}},
      {.toast = "已发送红外"});
}

void CDataDev::AddDeviceStudyData(Text deviceId, Text operation, Text code) {
  RequestThen(Routes::addDeviceStudyData, {{"deviceId", deviceId}, {"operation", operation}, {"code", code}},
              {.toast = "学习成功！"});
}

}  // namespace domovane
