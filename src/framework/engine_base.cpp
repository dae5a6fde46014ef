#include "framework/engine_base.h"

#include <algorithm>

#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/store/data_store.h"
#include "framework/store/paths.h"
#include "framework/view/root_node.h"
#include "framework/view/window.h"
#include "platform/engine/application.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kShortestStage = 1.592;  // Height over width.
// Anything squatter is not the phone turning or changing screens, but a keyboard or a split view.
constexpr double kShortestPortrait = 1.40625;

}  // namespace

StageFit StageFit::For(int screenWidth, int screenHeight) {
  constexpr float kWidth = CApplicationConfig::DESIGN_WIDTH;
  const int height = std::max(1, static_cast<int>(screenHeight / (std::max(screenWidth, 1) / kWidth)));
  const double ratio = height / static_cast<double>(kWidth);
  if (ratio >= kShortestStage) return {height, 0};
  return {static_cast<int>(kWidth * kShortestStage + 1e-6), (kShortestStage / ratio - 1) * kWidth / 2};
}

void CEngineBase::Start(Application& application) {
  CLog::AddSink(Bind([this](LogLevel level, const std::string& text) {
    if (level != LogLevel::Debug) Handler(level, text);
  }));
  CLog::SetDebug(CApplicationConfig::o().IS_DEBUG);
  CLog::SetFolder(CPathUtils::o().GetStoragePath());

  AdaptScreen();
  ui::Stage::o().root().AddChildAt(QELRootNode::o(), -1);
  application.SetFrameRate(kFramesPerSecond);
  application.SetHooks({.frame = Bind(&CEngineBase::OnUpdate),
                        .back = [] { CModuleAndroidBack::o().DoAndroidCallback(); },
                        .focus = Bind(&CEngineBase::OnFocus),
                        .resize = Bind(&CEngineBase::OnStageReSized),
                        .quit = Bind(&CEngineBase::OnApplicationDeactive)});
  // The hooks through which the framework's lower layers reach its higher ones.
  CEventBus::SetReportShow(&Tips::Show);
  QELDialog::SetBackKeyTaker(
      [](Callback<> onBack) { CModuleAndroidBack::o().AddListener(std::move(onBack)); });
  OnBeforeStart();
  OnStart();
}

void CEngineBase::AdaptScreen() {
  auto& config = CApplicationConfig::o();
  ui::Stage& stage = ui::Stage::o();
  const StageFit fit = StageFit::For(stage.screenWidth(), stage.screenHeight());
  config.DEVICE_STATUSBAR_HEIGHT = StatusBarHeight().value_or(config.DEVICE_STATUSBAR_HEIGHT);
  config.STAGE_WIDTH = config.DESIGN_WIDTH;
  config.STAGE_HEIGHT = fit.height;
  stage.FitContent(config.STAGE_WIDTH, config.STAGE_HEIGHT);
  QELRootNode::o().SetX(fit.x);
  QELRootNode::o().FitToStage();
}

void CEngineBase::OnApplicationActive() {
  Broadcast(CEventConsts::KActivate);
}

void CEngineBase::OnApplicationDeactive() {
  CToolDataStore::o().FlushData();
  Broadcast(CEventConsts::KDeactivate);
}

void CEngineBase::OnStageReSized() {
  AdaptScreen();
  const ui::Stage& stage = ui::Stage::o();
  if (stage.screenHeight() >= kShortestPortrait * stage.screenWidth()) Broadcast(CEventConsts::SIZE_CHANGED);
}

void CEngineBase::OnFocus(bool gained) {
  gained ? OnApplicationActive() : OnApplicationDeactive();
}

}  // namespace domovane
