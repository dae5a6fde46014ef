#include "framework/view/root_node.h"

#include "framework/config/application_config.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

// Views are shared, so the registry holds the root through this.
struct RootHolder : Singleton<RootHolder> {
  ui::Stage& stage = ui::Stage::o();  // Made first, so that it outlives the root.
  std::shared_ptr<QELRootNode> root = std::make_shared<QELRootNode>();
};

}  // namespace

void QELLayerScene::setBelowLoadingTouchEnabled(bool enabled) {
  _normalLayer.SetTouchable(enabled);
  _aboveLayer.SetTouchable(enabled);
}

QELNode& QELLayerScene::AddLayer(std::string_view name) {
  const auto layer = std::make_shared<QELNode>();
  layer->SetName(name);
  return AddChild(layer);
}

QELRootNode& QELRootNode::o() {
  return *RootHolder::o().root;
}

TouchBlock QELRootNode::BlockTouches() {
  if (TouchBlock held = _touchBlock.lock()) return held;
  const TouchBlock block(this, Callback<void*>(Bind([this] { SetTouchable(true); })));
  _touchBlock = block;
  SetTouchable(false);
  return block;
}

void QELRootNode::FitToStage() {
  const auto& config = CApplicationConfig::o();
  Set("clip", true);  // A wide window has margins, which sliding screens must stay out of.
  normalLayer().SetY(-config.DEVICE_STATUSBAR_HEIGHT);
  SetSize(config.STAGE_WIDTH, config.STAGE_HEIGHT);
}

}  // namespace domovane
