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

void OnBrands(const ResponseData<Brands>& reply) {
  if (CNetReturn::SucceededOrToast(reply))
    Broadcast(CDataConsts::KDataBrandDataLoad, GroupBrands(reply.data));
}

void OnOlderBrands(const ResponseData<std::vector<DModelBrand>>& reply) {
  if (!CNetReturn::SucceededOrToast(reply)) return;
  Brands brands;
  for (const DModelBrand& brand : reply.data)
    brands.push_back({.brandName = brand.name, .pinyin = brand.pinyin});
  Broadcast(CDataConsts::KDataBrandDataLoad, GroupBrands(brands));
}

}  // namespace

void CDataDev::RequestKKDeviceBrandList() {
  Request<Brands>(Routes::getKKDeviceBrand, {{"deviceType", _type}}, &OnBrands, Busy::Shown);
}

void CDataDev::RequestgetKKIPTVList() {
  Request<Brands>(Routes::getKKIPTV, {{"deviceType", _type}}, &OnBrands, Busy::Shown);
}

void CDataDev::RequestEBrankList() {
  Request<std::vector<DModelBrand>>(Routes::getDeviceBrands, {{"type", _type}}, &OnOlderBrands, Busy::Shown);
}

void CDataDev::RequestKKServicProvider(Text cityName) {
  using Providers = std::vector<DModelProvider>;
  const auto onReply = [this](const ResponseData<Providers>& reply) {
    if (!CNetReturn::SucceededOrToast(reply)) return;
    Providers providers = reply.data;
    if (_type == "setTopBox") {
      providers.push_back({.spName = "IPTV(电信、联通、移动)"});
      providers.push_back({.spName = "卫星电视机顶盒（户户通）"});
    }
    Broadcast(CDataConsts::KDataSetTopBoxBrandDataLoad, providers);
  };
  Request<Providers>(Routes::getKKServicProvider, {{"cityName", cityName}}, Bind(onReply), Busy::Shown);
}

void CDataDev::RequestKKDeviceBrandRemoteList() {
  RequestAndRaise<std::vector<DModelKKRemoteList>>(Routes::getKKDeviceBrandRemote,
                                                   {{"deviceType", _type}, {"brandId", _brandId}},
                                                   CDataConsts::KDataDeviceModels);
}

void CDataDev::RequestKKIrSateliteRidsList() {
  RequestAndRaise<RemoteIds>(Routes::getKKIrSateliteRids, {}, CDataConsts::KDataDeviceModels);
}

void CDataDev::RequestgetKKServiceProviderRemote() {
  RequestAndRaise<RemoteIds>(Routes::getKKServiceProviderRemote, {{"spId", _brandId}},
                             CDataConsts::KDataDeviceModels);
}

void CDataDev::RequestgetKKIPTVRemoteList() {
  RequestAndRaise<RemoteIds>(Routes::getKKIPTVRemote, {{"brandId", _brandId}},
                             CDataConsts::KDataDeviceModels);
}

void CDataDev::GetKuKongTemprature(Text typeCode) {
  _rangesAsked = typeCode;
  Request<DModelKKTempratureData>(Routes::getKuKongExtraData, {{"typeCode", typeCode}},
                                  Bind(&CDataDev::OnRanges, std::string(typeCode)), Busy::Shown);
}

void CDataDev::OnRanges(const std::string& typeCode, const ResponseData<DModelKKTempratureData>& reply) {
  if (typeCode != _rangesAsked) return;
  if (CNetReturn::SucceededOrToast(reply)) Broadcast(CDataConsts::KDataKuKongTemprature, reply.data);
}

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
