// Modules: one process-wide object per feature, screen or data service, entered while it is needed.
#pragma once

#include <any>
#include <string>

#include "base/singleton.h"
#include "framework/core/event_collection.h"

namespace domovane {

// What a module or view is entered with: a typed struct, a record, or nothing.
using Param = std::any;

// The parameter as a T, or a default T when there is none or it is something else.
template <class T>
T ParamAs(const Param& param) {
  const T* value = std::any_cast<T>(&param);
  return value ? *value : T();
}

class CModuleBase : public Owner, public EventCollection {
 public:
  explicit CModuleBase(std::string_view name) : _name(name) {}
  virtual ~CModuleBase() = default;

  void Init(const Param& param = {});
  // Enter and Exit run their hooks on every call, entered or not. Exit then removes every listener and timer.
  void Enter(const Param& param = {});
  void Exit();
  // The next Enter runs OnInit again.
  void Destroy();
  // From now on the four calls above do nothing.
  void Unregister() { _isUnregister = true; }

  const std::string& name() const { return _name; }
  bool isInit() const { return _isInit; }
  bool isEnter() const { return _isEnter; }

 protected:
  // All empty here, so an override need not call them.
  virtual void OnInit(const Param&) {}
  virtual void OnEnter(const Param&) {}
  virtual void OnExit() {}
  virtual void OnDestroy() {}

 private:
  void Log(std::string_view step) const;

  std::string _name;
  bool _isInit = false;
  bool _isEnter = false;
  bool _isUnregister = false;
};

template <class T>
class CModuleSingleton : public CModuleBase, public Singleton<T> {
 public:
  using CModuleBase::CModuleBase;
};

}  // namespace domovane
