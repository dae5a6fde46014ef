// The QML engine with all that is loaded into it: the kit, package resources, compiled components, pictures.
#pragma once

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryFile>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/json.h"
#include "platform/ui/picture.h"
#include "platform/ui/spares.h"

namespace domovane::ui {

class Library {
 public:
  explicit Library(const std::string& kitFile);
  ~Library();

  // The resource folder that now holds `bytes`, named by their hash; empty when they are no resource.
  QString Mount(std::string bytes);
  // The folder that Mount() puts `bytes` in, without mounting them; empty when they are no resource.
  static QString RootOf(std::string_view bytes);
  // The same for a package compiled against the kit of `kit`'s stamp.
  static QString RootOf(std::string_view bytes, QByteArrayView kit);

  // Each gives a new item that is not on the stage, or throws Error. MakeFromUrl() takes the spare of the
  // address where there is one.
  QQuickItem* MakeFromUrl(std::string_view url);
  QQuickItem* MakeBare(std::string_view type);
  QQuickItem* MakeFromSource(const std::string& qml);
  QQuickItem* Make(QQmlComponent& component, const JsonObject& properties = {});

  // The parent of all that is off the stage, so that bindings to `parent` never meet null.
  QQuickItem* backstage() const { return _backstage.get(); }
  // A colour of the theme by its name, or one written out.
  QColor Color(const QString& name) const;
  // An address from which an Image can load `picture` for as long as it lives.
  QString Publish(const PicturePtr& picture);

  // Spares: items made ahead, never shown, each taken by the next MakeFromUrl() of its address. Those of the
  // kSpareGroups groups reserved last are kept, and a spare serves only the file that it was reserved from,
  // so an update of its package passes it by. Reserving resolves the address at once, while its package is
  // loaded, and replaces the group's spares of that address with `copies` of them (a list's rows);
  // MakeSpare() makes the oldest that waits, and says whether one did. The copies of one address in a group
  // stop at what a stage's height holds, since no more of a list's rows show until it scrolls. A foreseen
  // spare is one of a screen that has not been opened yet; those of the kForeseenGroups groups foreseen last
  // are kept apart, so that the screens closed last keep theirs, the newest is made first, and foreseeing an
  // address that has a spare changes nothing.
  static constexpr std::size_t kSpareGroups = 3;
  static constexpr std::size_t kForeseenGroups = spares::kForeseenScreens;
  void ReserveSpare(std::string_view group, std::string_view url, bool foreseen = false, int copies = 1);
  bool MakeSpare(bool foreseen = false);
  bool WaitingSpares(bool foreseen = false) const;
  int ReadySpares() const;
  bool HasSpare(std::string_view url) const;
  bool HasSpareGroup(std::string_view group) const;
  void DropSpares();

  // Collects the script engine's garbage now, rather than at whichever later allocation crosses its bound.
  void CollectScripts();

  void SetSound(std::string wav, double volume);
  void PlaySound();

 private:
  class PictureProvider;
  class DiscProvider;

  struct Spare {
    std::string group;
    std::string url;
    std::string file;
    JsonObject properties;
    std::unique_ptr<QQuickItem> item;  // Null while it waits to be made.
    bool foreseen = false;
  };

  // A list's rows of one address, one copy each, at most.
  static constexpr int kMostCopies = 16;

  QQmlComponent& Compile(const std::string& key, const QByteArray& source = {});
  bool Fills(const Spare& waiting) const;

  std::map<QString, std::string> _mounted;
  QString _kitFile;
  QQmlEngine _engine;
  PictureProvider* _pictures;
  std::map<std::string, std::unique_ptr<QQmlComponent>> _compiled;
  std::unique_ptr<QQmlComponent> _pageTypes;  // Loaded ahead, never made.
  std::unique_ptr<QQuickItem> _backstage;
  // Oldest first. After the backstage, which holds their items, so that they go first.
  std::deque<Spare> _spares;

  std::string _wav;
  double _volume = 1;
  std::unique_ptr<QTemporaryFile> _soundFile;
  std::unique_ptr<QObject> _sound;
};

}  // namespace domovane::ui
