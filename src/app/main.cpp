/*
 * Runs the app with a window, against a simulated cloud if one is embedded, until the
 * application's loop ends and gives the exit status.
 */
#include <fmt/core.h>

#include "app/engine.h"
#include "app/options.h"
#include "platform/engine/application.h"
#include "platform/ui/stage.h"
#include "sim/embed.h"

namespace domovane {
namespace {

int Run(const Options& options) {
  if (!Application::HasDisplay()) {
    throw std::runtime_error("there is no display; build/bin/domovane-drive runs the app without one");
  }
  Application application({});
  sim::Simulator simulator(options.dataDir);
  if (sim::Embed(simulator)) {
    sim::ShowTheDemo(simulator);
    fmt::print("Using the simulated cloud. Sign in as {} with the password {}.\n", sim::demo::kMobile,
               sim::demo::kPassword);
    // Output to a pipe is buffered, so without this the sign-in line could stay unseen while the
    // loop runs.
    std::fflush(stdout);
  }
  CEngine::sharedEngine().Start(application);
  const int status = application.Run();
  // The stage outlives this function's locals, so it is emptied while the application and the
  // simulator still exist.
  ui::Stage::o().Clear();
  return status;
}

}  // namespace
}  // namespace domovane

int main(int argc, char** argv) {
  return domovane::RunProgram(argc, argv, "Domovane controls a smart home.", domovane::Run);
}
