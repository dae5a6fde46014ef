// The phone's back key: it goes to the topmost dialog, asks to quit on a root screen, and pops any other.
#pragma once

#include "framework/core/module.h"

namespace domovane {

class QELScene;

class CModuleAndroidBack : public CModuleSingleton<CModuleAndroidBack> {
 public:
  CModuleAndroidBack() : CModuleSingleton("CModuleAndroidBack") {}

  // The last one added takes the key. A disposed view's callback needs no removing.
  void AddListener(Callback<> callback);
  void RemoveListener(const Callback<>& callback);

  void AddNotPopScene(QELScene* scene);
  void RemoveNotPopScene(QELScene* scene);

  void DoAndroidCallback();

 private:
  std::vector<Callback<>> _callbackList;
  std::vector<std::weak_ptr<QELScene>> _notPopSceneList;
};

}  // namespace domovane
