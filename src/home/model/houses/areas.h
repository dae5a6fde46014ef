// The provinces, cities and counties that the address pickers offer, searched and put in order.
#pragma once

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "framework/assets/table_rows.h"
#include "framework/store/data_module.h"
#include "platform/text/unicode.h"

namespace domovane {

// Where most users live: first in their lists, and the address of a house that is added without one.
inline constexpr char kHomeProvince[] = "浙江省";
inline constexpr char kHomeCity[] = "嘉兴市";
inline constexpr char kHomeCounty[] = "南湖区";

// The rows whose name contains the trimmed `search`, in their order.
template <class Row>
std::vector<Row> NamedLike(const std::vector<Row>& rows, std::string_view search) {
  const std::string part = unicode::Trim(search);
  std::vector<Row> found;
  std::ranges::copy_if(rows, std::back_inserter(found),
                       [&](const Row& row) { return text::Contains(row.name, part); });
  return found;
}

// Orders by pinyin, after the area called `first`.
struct AreaOrder {
  std::strong_ordering Compare(const AreaConfig& x, const AreaConfig& y) const;
  bool operator()(const AreaConfig& x, const AreaConfig& y) const { return std::is_lt(Compare(x, y)); }

  std::string_view first;
};
inline constexpr AreaOrder DModelProvinceConfig{kHomeProvince};
inline constexpr AreaOrder DModelCityConfig{kHomeCity};

class CDataProvinces : public CUserDataModule<CDataProvinces> {
 public:
  CDataProvinces() : CUserDataModule("CDataProvinces") {}

  std::vector<ProvinceConfig> GetFilterProvinces(std::string_view name) const;
};

// Entered with the cities of a province.
class CDataCities : public CUserDataModule<CDataCities> {
 public:
  CDataCities() : CUserDataModule("CDataCities") {}

  std::vector<CityConfig> GetFilterCities(std::string_view name) const;

 private:
  void OnEnter(const Param& param) override { _cities = ParamAs<std::vector<CityConfig>>(param); }

  std::vector<CityConfig> _cities;
};

// Entered with the counties of a city, which keep their order.
class CDataCounty : public CUserDataModule<CDataCounty> {
 public:
  CDataCounty() : CUserDataModule("CDataCounty") {}

  void SetCounties(std::vector<CountyConfig> counties) { _counties = std::move(counties); }
  std::vector<CountyConfig> GetFilterCounties(std::string_view name) const {
    return NamedLike(_counties, name);
  }

 private:
  void OnEnter(const Param& param) override { SetCounties(ParamAs<std::vector<CountyConfig>>(param)); }

  std::vector<CountyConfig> _counties;
};

}  // namespace domovane
