// Qt's compiled QML of bundles that no package is mounted from any more goes; that of the bundles at hand, of
// the kit and of anything that is not compiled QML stays. Qt itself writes the entries, in a cache folder of
// the suite's own, so that their names are Qt's.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/ui/qml_cache.h"
#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

class QmlCache : public Ui {
 protected:
  // Before the application, whose engine has compiled nothing yet.
  static void SetUpTestSuite() {
    home.emplace();
    qputenv("XDG_CACHE_HOME", home->path().toUtf8());
    Ui::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    Ui::TearDownTestSuite();
    qunsetenv("XDG_CACHE_HOME");
    home.reset();
  }

  static QStringList Entries() { return cache().entryList(QDir::Files, QDir::Name); }
  static QDir cache() { return QDir(home->path() + "/domovane/qmlcache"); }
  static bool Has(const std::string& source) {
    return cache().exists(QString::fromStdString(StaleQmlCache::EntryOf(source)));
  }

  static inline std::optional<QTemporaryDir> home;
};

TEST_F(QmlCache, RemovesTheCompiledQmlOfBundlesGoneBy) {
  if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) GTEST_SKIP() << "the cache folder is fixed";
  Show("面板");
  // "qrc:/<root>/board.qml" is kept as ":/<root>/board.qml".
  const std::string board = Packages::o().Resolve("ui://specimens/面板").file.substr(3);
  const QStringList compiled = Entries();
  ASSERT_TRUE(Has(board)) << compiled.join(' ').toStdString();
  ASSERT_TRUE(Has(":/kit/Kit/core/Label.qml")) << compiled.join(' ').toStdString();

  const QString stale = QString(40, '0') + ".qmlc";
  for (const QString& name : {stale, QString("notes.txt")}) {
    QFile file(cache().filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  StaleQmlCache current;
  current.Keep(Specimens());
  current.Keep("no resource");
  EXPECT_EQ(current.Remove(), 1);
  EXPECT_EQ(Entries().size(), compiled.size() + 1);
  EXPECT_FALSE(cache().exists(stale));

  // Once the specimens' bundle is gone by, its entries go too, and the kit's stay.
  StaleQmlCache gone;
  EXPECT_GE(gone.Remove(), 1);
  EXPECT_FALSE(Has(board));
  EXPECT_TRUE(Has(":/kit/Kit/core/Label.qml"));
  EXPECT_TRUE(cache().exists("notes.txt"));
}

// A package's compiled QML holds what it found in the kit's types, so a package of the same bytes under
// another kit is mounted elsewhere, and Qt compiles it again instead of taking the old kit's entries.
TEST_F(QmlCache, APackageIsMountedApartUnderEachKit) {
  const std::string bundle = Specimens();
  EXPECT_NE(StaleQmlCache::RootOf(bundle, "1"), StaleQmlCache::RootOf(bundle, "2"));
  EXPECT_EQ(StaleQmlCache::RootOf(bundle, "1"), StaleQmlCache::RootOf(bundle, "1"));
  // The running kit's stamp is in the root that the specimens are mounted under.
  const std::string board = Packages::o().Resolve("ui://specimens/面板").file;
  const std::string root = board.substr(4, board.find('/', 5) - 4);
  EXPECT_NE(StaleQmlCache::RootOf(bundle, ""), root);
  EXPECT_TRUE(StaleQmlCache::RootOf("no resource", "1").empty());
}

}  // namespace
}  // namespace domovane::ui
