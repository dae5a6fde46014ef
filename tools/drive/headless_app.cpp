/*
 * Ties one simulator to the app's process-wide singletons: the simulator is embedded before the
 * engine starts, and stopping clears the shared state but keeps the simulator.
 */
#include "tools/drive/headless_app.h"

#include "app/engine.h"
#include "platform/engine/application.h"
#include "platform/ui/stage.h"
#include "sim/embed.h"

namespace domovane {

HeadlessApp::HeadlessApp(const std::string& dataDir, std::uint32_t seed)
    : _simulator(std::make_unique<sim::Simulator>(dataDir, seed)) {}

HeadlessApp::~HeadlessApp() {
  // The app quits while its simulator still exists.
  Stop();
  _simulator.reset();
  Singletons::Reset();
}

bool HeadlessApp::Start() {
  const bool simulated = sim::Embed(*_simulator);
  CEngine::sharedEngine().Start(Application::Current());
  return simulated;
}

void HeadlessApp::Stop() {
  Application::Current().Quit();
  ui::Stage::o().Clear();
  Singletons::Reset();
}

}  // namespace domovane
