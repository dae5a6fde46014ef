// The QML engine with all that is loaded into it: the kit, package resources, compiled components, pictures.
#pragma once

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryFile>
#include <map>
#include <memory>
#include <string>

#include "base/json.h"
#include "platform/ui/picture.h"

namespace domovane::ui {

class Library {
 public:
  explicit Library(const std::string& kitFile);
  ~Library();

  // The resource folder that now holds `bytes`, named by their hash; empty when they are no resource.
  QString Mount(std::string bytes);
  // The folder that Mount() puts `bytes` in, without mounting them; empty when they are no resource.
  static QString RootOf(std::string_view bytes);

  // Each gives a new item that is not on the stage, or throws Error.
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

  void SetSound(std::string wav, double volume);
  void PlaySound();

 private:
  class PictureProvider;
  class DiscProvider;

  QQmlComponent& Compile(const std::string& key, const QByteArray& source = {});

  std::map<QString, std::string> _mounted;
  QString _kitFile;
  QQmlEngine _engine;
  PictureProvider* _pictures;
  std::map<std::string, std::unique_ptr<QQmlComponent>> _compiled;
  std::unique_ptr<QQuickItem> _backstage;

  std::string _wav;
  double _volume = 1;
  std::unique_ptr<QTemporaryFile> _soundFile;
  std::unique_ptr<QObject> _sound;
};

}  // namespace domovane::ui
