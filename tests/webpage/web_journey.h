// Journeys that open web pages, which load in a process of their own, in real time.
#pragma once

#include <chrono>

#include "account/model/web_page.h"
#include "navigation/account.h"
#include "platform/engine/application.h"
#include "tests/support/journey.h"

namespace domovane {

class WebJourney : public Journey {
 protected:
  // The page runs in a process of its own, in real time.
  bool AwaitPage(const std::function<bool()>& condition, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Application::Current().WaitForEvents(0.02);
      Frame();
    }
    return true;
  }

  void OpenPage(const std::string& path, std::string device = {}) {
    CDataWebView::o().setUrl(sim().cloud().HttpUrl(path));
    Open(screen::CModuleMessageWebView, std::move(device));
  }
};

}  // namespace domovane
