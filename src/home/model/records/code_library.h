// The records of the infrared code library: brands, providers, code sets and channel tables.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace domovane {

struct DModelKKBrand {
  std::string brandId;
  std::string brandName;
  std::string brandEName;
  std::string pinyin;
};
BOOST_DESCRIBE_STRUCT(DModelKKBrand, (), (brandId, brandName, brandEName, pinyin))

// A brand of the older list.
struct DModelBrand {
  std::string name;
  std::string pinyin;
};
BOOST_DESCRIBE_STRUCT(DModelBrand, (), (name, pinyin))

// One row of the brand page.
struct DModelBrandList {
  static constexpr int kHeader = 1;
  static constexpr int kBrand = 2;

  int type = kBrand;
  std::string name;
  std::string firstLetter;  // "A" to "Z", or "#".
  std::string brandId;
  std::string brandEName;
};

// By letter, with "#" last, then by name.
struct DModelBrandListCompare {
  bool operator()(const DModelBrandList& x, const DModelBrandList& y) const;
};

// The brands in that order, with a header before the first of each letter.
std::vector<DModelBrandList> GroupBrands(const std::vector<DModelKKBrand>& brands);

// A television service provider.
struct DModelProvider {
  static constexpr int kSatellite = -1;  // As is any other value.
  static constexpr int kCable = 0;
  static constexpr int kIptv = 1;

  int spId = 0;
  std::string spName;
  int type = kSatellite;
  std::string remoteId;
};
BOOST_DESCRIBE_STRUCT(DModelProvider, (), (spId, spName, type, remoteId))

// One code set of a brand.
struct DModelKKRemoteList {
  std::string remoteId;
  std::string type;
};
BOOST_DESCRIBE_STRUCT(DModelKKRemoteList, (), (remoteId, type))

// One code set of the older list.
struct DModelModelList {
  std::string deviceType;
  std::string typeCode;
  std::string typeName;
};
BOOST_DESCRIBE_STRUCT(DModelModelList, (), (deviceType, typeCode, typeName))

// What one mode of an air conditioner's code set allows.
struct DModelKKTemprature {
  std::string id;
  std::vector<int> temperature;
  std::vector<int> speed;
};
BOOST_DESCRIBE_STRUCT(DModelKKTemprature, (), (id, temperature, speed))

struct DModelKKTempratureData {
  std::string type;
  std::vector<DModelKKTemprature> modes;
};
BOOST_DESCRIBE_STRUCT(DModelKKTempratureData, (), (type, modes))

struct DModelKKChannel {
  int cid = 0;
  std::string name;
  std::string logo;
  int num = 0;  // Its number on the box.
  int hd = 0;
  int category = 0;
  int fee = 0;
  std::string ctryId;
  int type = 0;
  std::string ext;
  std::string pulse;
};
BOOST_DESCRIBE_STRUCT(DModelKKChannel, (),
                      (cid, name, logo, num, hd, category, fee, ctryId, type, ext, pulse))

// One step of matching a box's channel table. With any other result code nothing fits.
struct DModelManuelMatch {
  static constexpr int kFound = 0;
  static constexpr int kProposed = 1;

  int resultCode = kFound;
  std::vector<DModelKKChannel> data;
};
BOOST_DESCRIBE_STRUCT(DModelManuelMatch, (), (resultCode, data))

}  // namespace domovane
