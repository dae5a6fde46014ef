// The bases of data modules (CData...), which hold state for the screens and persist it in the store.
#pragma once

#include "framework/core/module.h"
#include "framework/store/data_store.h"

namespace domovane {

// Saves in the global scope.
template <class T>
class CDataModuleBase : public CModuleSingleton<T> {
 public:
  using CModuleSingleton<T>::CModuleSingleton;

  void SaveData(StoredValue data, std::string_view key, bool noCache = false) {
    CToolDataStore::o().SaveData(std::move(data), key, noCache, StoreScope());
  }

  Json LoadData(std::string_view key) const { return CToolDataStore::o().LoadData(key, StoreScope()); }

  template <class V>
  Loaded<V> LoadData(std::string_view key) const {
    return CToolDataStore::o().LoadData<V>(key, StoreScope());
  }

 private:
  virtual std::string StoreScope() const { return {}; }
};

// Saves in the folder of the signed-in user.
template <class T>
class CUserDataModule : public CDataModuleBase<T> {
 public:
  using CDataModuleBase<T>::CDataModuleBase;

 private:
  std::string StoreScope() const final { return CToolDataStore::o().currentUser(); }
};

}  // namespace domovane
