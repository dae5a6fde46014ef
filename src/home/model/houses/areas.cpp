#include "home/model/houses/areas.h"

#include "framework/assets/tables.h"

namespace domovane {

std::strong_ordering AreaOrder::Compare(const AreaConfig& x, const AreaConfig& y) const {
  if (x.name == first || y.name == first) return (x.name != first) <=> (y.name != first);
  return x.en <=> y.en;
}

std::vector<ProvinceConfig> CDataProvinces::GetFilterProvinces(std::string_view name) const {
  std::vector<ProvinceConfig> provinces = NamedLike(ServerDataCenter::o().Provinces(), name);
  std::ranges::stable_sort(provinces, DModelProvinceConfig);
  return provinces;
}

std::vector<CityConfig> CDataCities::GetFilterCities(std::string_view name) const {
  std::vector<CityConfig> cities = NamedLike(_cities, name);
  std::ranges::stable_sort(cities, DModelCityConfig);
  return cities;
}

}  // namespace domovane
