/*
 * Chooses the key tab's layout and the names of the two heating stages by testing a heater against
 * an ordered table, with a plain variant when no row applies.
 */
#include "panels/bath/heater_variants.h"

#include "panels/bath/heater_data.h"

namespace domovane {
namespace {

constexpr HeatLabels kHighAndLow{"高热", "低热"};
constexpr HeatLabels kStrongAndWeak{"强暖", "弱暖"};
constexpr HeatLabels kDigits{"取暖2", "取暖1"};
constexpr HeatLabels kNumerals{"取暖II", "取暖I"};

// The first match wins.
constexpr std::pair<bool (HeaterModel::*)() const, HeaterVariant> kVariants[] = {
    {&HeaterModel::isPirv, {"浴霸com_pirv", kDigits, kDigits}},
    {&HeaterModel::isTirsel, {"浴霸com_tirsel", kStrongAndWeak, kStrongAndWeak}},
    {&HeaterModel::isYongqi, {"浴霸com_yongqi", kNumerals, kNumerals}},
    {&HeaterModel::hasTemperature, {"浴霸com(带温度)", kHighAndLow, kHighAndLow}},
};
constexpr HeaterVariant kPlain{"浴霸com", kHighAndLow, kStrongAndWeak};

}  // namespace

// A nuvrel2 heater also passes hasTemperature(), so the edition rows must stay above that one, or
// they would never be reached.
const HeaterVariant& HeaterVariantOf(const HeaterModel& heater) {
  for (const auto& [applies, variant] : kVariants) {
    if ((heater.*applies)()) return variant;
  }
  return kPlain;
}

const HeaterVariant& CurrentHeaterVariant() {
  return HeaterVariantOf(CDataYuba::o());
}

}  // namespace domovane
