/*
 * Chooses the request for infrared code sets by appliance and operator, and brings the two forms
 * of its answer to one list.
 */
#include "home/model/services/code_sets.h"

#include "home/model/services/data_dev.h"

namespace domovane {

bool AddingSetTopBox() {
  return CDataDev::o().type() == "setTopBox";
}

void RequestCodeSets() {
  CDataDev& adding = CDataDev::o();
  if (!AddingSetTopBox()) {
    adding.RequestKKDeviceBrandRemoteList();
  } else if (adding.provider().type == DModelProvider::kCable) {
    adding.RequestgetKKServiceProviderRemote();
  } else if (adding.provider().type == DModelProvider::kIptv) {
    adding.RequestgetKKIPTVRemoteList();
  } else {
    // Any operator that is neither cable nor IPTV gets this list, and "huhutong" from
    // ProviderTypeName().
    adding.RequestKKIrSateliteRidsList();
  }
}

std::vector<DModelKKRemoteList> CodeSetsIn(const EventContext& event) {
  if (const auto* records = event.DataIf<std::vector<DModelKKRemoteList>>()) return *records;
  std::vector<DModelKKRemoteList> sets;
  // Bare ids become records with the other fields at their defaults; data of another type gives an
  // empty list.
  if (const auto* ids = event.DataIf<std::vector<std::string>>()) {
    for (const std::string& id : *ids) sets.push_back({.remoteId = id});
  }
  return sets;
}

std::string_view ProviderTypeName(const DModelProvider& provider) {
  if (provider.type == DModelProvider::kCable) return "";
  return provider.type == DModelProvider::kIptv ? "iptv" : "huhutong";
}

}  // namespace domovane
