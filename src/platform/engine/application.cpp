#include "platform/engine/application.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <csignal>

#include "base/log.h"
#include "platform/engine/clock.h"
#include "platform/engine/fonts.h"
#include "platform/engine/timers.h"
#include "platform/ui/internal/scene.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

constexpr QSize kPhone(750, 1334);
constexpr char kIconFaceFile[] =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr QSize kSmallestWindow(240, 320);
// After a stall, animations go on from about where they were.
constexpr double kLongestFrame = 0.25;
// After this many frames with no input, traffic or redraw, frames come only when a timer falls due, until
// there is; at the slower pace while a QML animation runs or something waits for every frame, and at least
// once in the longest doze, so that a signal to quit is heeded.
constexpr int kFramesBeforeDozing = 30;
constexpr int kDozingMillis = 50;
constexpr int kLongestDozeMillis = 1000;

volatile std::sig_atomic_t interrupted = 0;

int ToMillis(double seconds) {
  return static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 1e6) * 1000));
}

// A post from another thread into the frame queue brings the main loop round, through notify().
void WakeMainLoop() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application && QThread::currentThread() != application->thread())
    QCoreApplication::postEvent(application, new QEvent(QEvent::User));
}

// What Qt says of the machine (displays, audio, a bad image, the network) is no fault of ours.
LogLevel LevelOf(QtMsgType type, std::string_view category, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths")) return LogLevel::Debug;
  const bool outside =
      category.starts_with("qt.") && !category.starts_with("qt.qml") && !category.starts_with("qt.quick");
  return outside ? LogLevel::Error : LogLevel::Warning;
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  const LogLevel level = LevelOf(type, context.category ? context.category : "", message);
  const auto write = [level, text = message.toStdString()] { CLog::Write(level, text); };
  if (QCoreApplication* application = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(application, write);  // At once on the main thread, queued from others.
  } else {
    write();
  }
}

void PrepareQt(bool headless) {
  // The web view needs shared contexts, headless too, though nothing of it loads before the first page.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The window has no multisampling: with a software GL it made every frame several times as dear, a web
  // page's too. The kit's shapes, which need it to be smooth, have it in layers of their own.
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  // The threaded render loop would bring an animation clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  // QML's disk cache stays on, so that a start compiles only what changed since the last: it tells two
  // versions of a file apart by the time stamp that the pack tool derives from the bundle's content, and each
  // package is mounted under its hash.
  qInstallMessageHandler(LogQtMessage);
}

// Once to a process, before the first text: what Qt's font database has read stays.
bool OwnFonts() {
  static const bool own = UseOwnFonts();
  return own;
}

// The kit's text face is the default too, so that nothing loads a face of its own first. Where the app's own
// font configuration could not be made, the system's knows nothing of the app's cut of the text face, and
// the full face stands in for it; the icon font then comes from its TrueType file where there is one: left
// to itself, the font database may pick a compressed copy that costs a decompression at every start. Of two
// files of one face the one registered last is used, so the system's fonts go in first.
void PrepareFonts() {
  QGuiApplication::setFont(QFont(kTextFace));
  if (OwnFonts()) return;
  QFont::insertSubstitution(kTextFace, kFullTextFace);
  if (QFontDatabase::hasFamily(kFullTextFace) && QFile::exists(kIconFaceFile))
    QFontDatabase::addApplicationFont(kIconFaceFile);
}

QSize WindowSize(const Application::Options& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  if (options.headless) return kPhone;
  const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
  return kPhone.scaled(kPhone.boundedTo(room), Qt::KeepAspectRatio);
}

std::string KitFile(const Application::Options& options) {
  if (!options.kitFile.empty()) return options.kitFile;
  return QCoreApplication::applicationDirPath().toStdString() + "/../assets/kit.rcc";
}

// Runs QML's animations on our frames.
class AnimationClock : public QAnimationDriver {
 public:
  AnimationClock() { install(); }

  void Advance(double seconds) {
    if (!isRunning()) return;
    _seconds += seconds;
    advance();
  }

  qint64 elapsed() const override { return std::llround(_seconds * 1000); }

 protected:
  void start() override {
    _seconds = 0;
    QAnimationDriver::start();
  }

 private:
  double _seconds = 0;
};

// QGuiApplication keeps references to its arguments.
struct Arguments {
  int count = 1;
  char name[9] = "domovane";
  char* values[2] = {name, nullptr};
};

}  // namespace

class Application::Host : private Arguments, public QGuiApplication {
 public:
  Host(Application& application, const Options& options)
      : QGuiApplication(count, values), application(application), scene(KitFile(options), options.headless) {
    setQuitOnLastWindowClosed(false);
    PrepareFonts();
    frames.setTimerType(Qt::PreciseTimer);
    connect(&frames, &QTimer::timeout, this, &Host::RealFrame);

    ui::Window& window = scene.window();
    window.onBack = Unowned([this] { hooks.back(); });
    window.onClose = Unowned([this] { this->application.Quit(); });
    window.onResize = Unowned([this] {
      if (ui::Stage* stage = ui::Stage::existing()) stage->SetContentScale(stage->contentScale());
      hooks.resize();
    });
    window.setTitle(QString::fromStdString(options.title));
    window.setMinimumSize(kSmallestWindow);
    window.resize(WindowSize(options));
    window.show();
    window.requestActivate();
    processEvents();
    FrameQueue::SetWaker(&WakeMainLoop);
  }

  ~Host() override { FrameQueue::SetWaker(nullptr); }

  static Host* Current() { return dynamic_cast<Host*>(QCoreApplication::instance()); }

  void Frame(double seconds) {
    _sinceFrame.start();
    keepPace = false;
    Clock::o().Advance(seconds);
    FrameQueue::o().Drain();
    Timers::o().Tick();
    scene.tweens().Tick();
    animations.Advance(seconds);
    Guarded(hooks.frame);
    scene.window().Polish();
    scene.FreeDisposed();
  }

  void Wake() {
    // A doze may be long: the clock catches up before the event that ends it is handled, so that a tween or a
    // timer that it starts starts from now.
    if (_quietFrames >= kFramesBeforeDozing && !_inFrame && _sinceFrame.isValid()) {
      Clock::o().CatchUp(Elapsed());
      _sinceFrame.start();
    }
    _quietFrames = 0;
    _plannedSeconds = frameMillis / 1000.0;
    if (frames.interval() != frameMillis) frames.setInterval(frameMillis);
  }

  void RunUntilStopped(QEventLoop& loop) {
    // The time since the last frame counts, spent in the loop or not: a caller that runs it in short spells,
    // as the driver does between its commands, keeps the clock with the wall. A frame that fell due meanwhile
    // comes first.
    if (!_sinceFrame.isValid()) _sinceFrame.start();
    if (!running && !quitting && _sinceFrame.elapsed() >= frameMillis) RealFrame();
    if (quitting) return;
    QEventLoop* outer = std::exchange(running, &loop);
    // A loop that is run again goes on at the pace at which it stopped: a caller that runs it in short
    // spells, or once more after a while, finds an idle app still dozing.
    if (_quietFrames < kFramesBeforeDozing) {
      Wake();
    } else {
      Doze();
    }
    frames.start();
    loop.exec();
    running = outer;
    if (!running) frames.stop();
  }

  // First, because notify() reads it while the members below are being made.
  QEventLoop* running = nullptr;
  Application& application;
  AnimationClock animations;
  Hooks hooks;
  int frameMillis = 1000 / 60;
  bool keepPace = false;
  bool quitting = false;
  int status = 0;
  // After the above: making the scene already sends events through notify().
  ui::Scene scene;
  QTimer frames;
  // The end of a run of the loop for a while, which is no event of the app's: it leaves an idle app dozing.
  QTimer* deadline = nullptr;

 protected:
  bool notify(QObject* receiver, QEvent* event) override {
    if (QThread::currentThread() == thread() && running && receiver != &frames && receiver != deadline)
      Wake();
    return QGuiApplication::notify(receiver, event);
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::ApplicationStateChange) {
      const auto state = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
      const bool active = state == Qt::ApplicationActive;
      if (std::exchange(_active, active) != active && !quitting) Guarded([&] { hooks.focus(active); });
    }
    return QGuiApplication::event(event);
  }

 private:
  void RealFrame() {
    if (interrupted) return application.Quit();
    _inFrame = true;
    Frame(Elapsed());
    _inFrame = false;
    Clock::o().FollowSystemTime();
    if (!scene.tweens().idle() || !FrameQueue::o().empty() || keepPace) return Wake();
    if (++_quietFrames >= kFramesBeforeDozing) Doze();
  }

  // The time since the last frame. After a stall, animations go on from about where they were; a doze that
  // was planned counts whole, since nothing moved in it.
  double Elapsed() const {
    const double seconds = static_cast<double>(_sinceFrame.nsecsElapsed()) / 1e9;
    return std::min(seconds, std::max(kLongestFrame, 2 * _plannedSeconds));
  }

  // Sets the pace of an idle loop: the next frame when the next timer falls due.
  void Doze() {
    int millis = std::max(frameMillis, kDozingMillis);
    if (!animations.isRunning()) {
      const double sinceFrame = static_cast<double>(_sinceFrame.nsecsElapsed()) / 1e9;
      millis = std::clamp(ToMillis(Timers::o().SecondsToNext() - sinceFrame), millis, kLongestDozeMillis);
    }
    _plannedSeconds = millis / 1000.0;
    if (frames.interval() != millis) frames.setInterval(millis);
  }

  QElapsedTimer _sinceFrame;
  int _quietFrames = 0;
  double _plannedSeconds = 0;
  bool _inFrame = false;
  bool _active = true;
};

bool Application::HasDisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             std::not_fn(qEnvironmentVariableIsEmpty));
}

bool Application::Exists() {
  return Host::Current() != nullptr;
}

Application& Application::Current() {
  if (!Exists()) throw std::logic_error("there is no Application");
  return Host::Current()->application;
}

Application::Application(const Options& options) {
  PrepareQt(options.headless);
  OwnFonts();
  _host = std::make_unique<Host>(*this, options);
}

Application::~Application() {
  _host->hooks = {};
  if (ui::Stage* stage = ui::Stage::existing()) stage->Clear();
  Singletons::Reset();
  qInstallMessageHandler(nullptr);
}

void Application::SetHooks(Hooks hooks) {
  _host->hooks = std::move(hooks);
  _host->quitting = false;
}

void Application::SetFrameRate(int framesPerSecond) {
  _host->frameMillis = 1000 / std::max(framesPerSecond, 1);
  _host->Wake();
}

void Application::QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });
}

int Application::Run() {
  QuitOnSignals();
  QEventLoop loop;
  _host->RunUntilStopped(loop);
  return _host->status;
}

void Application::RunFor(double seconds) {
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(ToMillis(seconds));
  QTimer* outer = std::exchange(_host->deadline, &deadline);
  _host->RunUntilStopped(loop);
  _host->deadline = outer;
}

void Application::Step(double seconds) {
  QCoreApplication::processEvents();
  _host->Frame(seconds);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::WaitForEvents(double seconds) {
  QTimer deadline;
  deadline.setTimerType(Qt::PreciseTimer);
  deadline.start(ToMillis(seconds));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::Quit(int status) {
  if (std::exchange(_host->quitting, true)) return;
  _host->status = status;
  Guarded(_host->hooks.quit);
  if (_host->running) _host->running->quit();
}

void Application::KeepPace() {
  _host->keepPace = true;
}

bool Application::animating() const {
  return _host->animations.isRunning();
}

bool Application::quitting() const {
  return _host->quitting;
}

}  // namespace domovane
