// Names of the events of device adding, set-up and firmware update.
#pragma once

namespace domovane {

struct CDataDeviceConsts {
  static constexpr char DeviceDataLoad[] = "DeviceDataLoad";
  static constexpr char DeviceChosed[] = "DeviceChosed";
  static constexpr char BrandDataLoad[] = "BrandDataLoad";
  static constexpr char BrandChosed[] = "BrandChosed";
  static constexpr char ModelDataLoad[] = "ModelDataLoad";
  static constexpr char ModelDataChosed[] = "ModelDataChosed";
  static constexpr char DeviceAddSuc[] = "DeviceAddSuc";
  static constexpr char DeviceMoveSuc[] = "DeviceMoveSuc";
  static constexpr char DeviceSendSignal[] = "DeviceSendSignal";
  static constexpr char CenterBoxQRCodeSuccess[] = "CenterBoxQRCodeSuccess";
  static constexpr char DeviceQRCodeSuccess[] = "DeviceQRCodeSuccess";
  static constexpr char MasterInitSuccess[] = "MasterInitSuccess";
  static constexpr char DeviceInitSuccess[] = "DeviceInitSuccess";
  static constexpr char DeviceInitSuccessConnector[] = "DeviceInitSuccessConnector";
  static constexpr char DeviceVersion[] = "DeviceVersion";
  static constexpr char OnDeviceVersion[] = "onDeviceVersion";
  static constexpr char OnDeviceUpdateInfo[] = "OnDeviceUpdateInfo";
  static constexpr char OnDeviceUpdateFinish[] = "OnDeviceUpdateFinish";
  static constexpr char OnDeviceUpdateZigbeeFinish[] = "OnDeviceUpdateZigbeeFinish";
  static constexpr char OnDeviceStartUpdate[] = "OnDeviceStartUpdate";
};

}  // namespace domovane
