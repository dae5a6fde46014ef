#include "platform/ui/spares.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <private/qquickitem_p.h>

#include "base/singleton.h"
#include "platform/engine/timers.h"
#include "platform/ui/inspect.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui::spares {
namespace {

// At most this many addresses of one screen: a list's rows of one component share one.
constexpr std::size_t kLargestGroup = 4;

struct Made {
  std::string url;
  int copies = 0;
};

// The component's own address first, and how many of each it shows, one at least: a list keeps the rows that
// scrolled out of view hidden, for reuse.
void CollectUrls(const Scene& scene, QQuickItem* item, std::vector<Made>& made) {
  const Node* node = scene.Find(item);
  if (node && node->madeByCode && !node->url.empty()) {
    auto known = std::ranges::find(made, node->url, &Made::url);
    if (known == made.end()) known = made.insert(made.end(), {node->url});
    if (QQuickItemPrivate::get(item)->explicitVisible) ++known->copies;
  }
  for (QQuickItem* child : item->childItems()) CollectUrls(scene, child, made);
}

// Makes what waits all at once when it costs the user nothing: while nothing moves and no finger is down, a
// longer frame shows nobody anything.
class Maker : public Owner, public Singleton<Maker> {
 public:
  ~Maker() {
    QObject::disconnect(_drawn);
    if (Scene* scene = Scene::existing()) scene->library().DropSpares();
  }

  void Start() {
    _stillFrames = 0;
    Hear();
    Timers::o().AddFrame(Bind(&Maker::Tick));
  }

  // Made at the still moments that come anyway: the stage need not be still for longer first.
  void Keep() {
    Hear();
    Timers::o().AddFrame(Bind(&Maker::Tick));
  }

  void WhenStill(Callback<> then) {
    const auto same = [&](const Callback<>& waiting) { return waiting.key() == then.key(); };
    if (std::ranges::none_of(_whenStill, same)) _whenStill.push_back(std::move(then));
    Start();
  }

 private:
  // Whatever moves draws: a list that the code scrolls frame by frame, a part that eases to its state.
  void Hear() {
    if (_drawn) return;
    _drawn =
        QObject::connect(&Scene::Get().window(), &QQuickWindow::afterRendering, [this] { _drew = true; });
  }

  void Tick() {
    Scene& scene = Scene::Get();
    // A screen's slide is a transition of its own, which the tweens do not count. In the frame after a tap,
    // the slide that it began may not play yet: the stage is still once it has been so for two frames in
    // which nothing was drawn.
    if (std::exchange(_drew, false) || scene.window().pointer().Touching() || inspect::Animating()) {
      _stillFrames = 0;
      return;
    }
    if (++_stillFrames < kStillFrames) return;
    while (scene.library().MakeSpare()) {
    }
    for (const Callback<>& then : std::exchange(_whenStill, {})) then();
    // A screen not yet opened may never be: its copy is made only while nothing else wants the frame, one at
    // a time, so that a finger coming down waits for one copy at most.
    if (scene.library().MakeSpare(true)) {
      _collect = true;
      return;
    }
    // Making a screen leaves the script engine's heap full of what its set-up threw away, and the engine
    // collects once its allocations cross a bound: in the tap that happens to cross it, the next screen's
    // opening would wait for the whole heap to be walked. Collected in a still frame of its own instead.
    if (std::exchange(_collect, false)) {
      scene.library().CollectScripts();
      return;
    }
    if (!_whenStill.empty()) return;
    Timers::o().Remove(Bind(&Maker::Tick));
  }

  static constexpr int kStillFrames = 2;
  int _stillFrames = 0;
  QMetaObject::Connection _drawn;
  bool _drew = false;
  bool _collect = false;  // Whether a screen's copy was made since the script heap was last collected.
  std::vector<Callback<>> _whenStill;
};

}  // namespace

void Prepare(std::string_view group, const Component& made) {
  Scene& scene = Scene::Get();
  QQuickItem* item = made.item();
  if (!item) return;
  std::vector<Made> urls;
  CollectUrls(scene, item, urls);
  if (urls.size() > kLargestGroup) urls.resize(kLargestGroup);
  for (const auto& [url, copies] : urls) scene.library().ReserveSpare(group, url, false, std::max(copies, 1));
  if (scene.library().WaitingSpares()) Maker::o().Start();
}

void Foresee(std::string_view group, std::string_view url, int copies) {
  Library& library = Scene::Get().library();
  library.ReserveSpare(group, url, true, copies);
  if (library.WaitingSpares(true)) Maker::o().Keep();
}

bool Has(std::string_view url) {
  Scene* scene = Scene::existing();
  return scene && scene->library().HasSpare(url);
}

bool HasGroup(std::string_view group) {
  Scene* scene = Scene::existing();
  return scene && scene->library().HasSpareGroup(group);
}

void WhenStill(Callback<> then) {
  Maker::o().WhenStill(std::move(then));
}

int Ready() {
  Scene* scene = Scene::existing();
  return scene ? scene->library().ReadySpares() : 0;
}

void Drop() {
  if (Scene* scene = Scene::existing()) scene->library().DropSpares();
}

}  // namespace domovane::ui::spares
