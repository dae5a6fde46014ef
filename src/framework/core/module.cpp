#include "framework/core/module.h"

#include "base/log.h"

namespace domovane {

void CModuleBase::Init(const Param& param) {
  if (_isUnregister || _isInit) return;
  _isInit = true;
  Log("初始化模块 ");
  OnInit(param);
}

void CModuleBase::Enter(const Param& param) {
  if (_isUnregister) return;
  Init(param);
  Log("进入模块 ");
  OnEnter(param);
  _isEnter = true;
}

void CModuleBase::Exit() {
  if (_isUnregister) return;
  Log("退出模块 ");
  OnExit();
  RemoveAllGlobalEventListener();
  _isEnter = false;
}

void CModuleBase::Destroy() {
  if (_isUnregister) return;
  _isInit = false;
  Log("销毁模块 ");
  OnDestroy();
}

void CModuleBase::Log(std::string_view step) const {
  CLog::Debug(std::string(step) + _name);
}

}  // namespace domovane
