/*
 * Reads the picture options from the command line and turns a staged window into image files. Each
 * helper asks Option afresh, so nothing has to be set up beforehand except the Qt application,
 * whose arguments are parsed.
 */
#include "window/pictures/pictures.h"

#include <QCommandLineParser>
#include <QDir>

namespace corvanta {
namespace {

QStringList Option(const QString& name) {
  QCommandLineParser parser;
  parser.addOptions({{"language", "en or ru.", "language", "en"},
                     {"size", "In pixels; may be repeated.", "WxH", "1280x720"},
                     {"out", "Where the pictures go.", "folder", "build/pictures"}});
  // An option that the parser doesn't know ends the program here, so GoogleTest's own flags have
  // to be taken out of the arguments first.
  parser.process(QCoreApplication::arguments());
  return parser.values(name);
}

}  // namespace

Language PictureLanguage() {
  // When the option is repeated the last one wins, and anything but "ru" means English.
  return Option("language").last() == "ru" ? Language::kRu : Language::kEn;
}

Seating InPictureLanguage(Seating seating) {
  seating.settings.language = PictureLanguage();
  return seating;
}

void Shoot(WindowDriver& driver, const std::string& name) {
  const QDir folder(Option("out").last());
  folder.mkpath(folder.absolutePath());
  for (const QString& size : Option("size")) {
    driver.Resize({size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()});
    driver.LayOut();
    const QString file =
        folder.filePath(QString("%1-%2-%3.png").arg(name.c_str(), Option("language").last(), size));
    EXPECT_TRUE(driver.Picture().save(file)) << "Cannot write " << file.toStdString();
  }
}

}  // namespace corvanta
