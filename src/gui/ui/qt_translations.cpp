/*
 * Keeps one QTranslator for Qt's own qtbase texts installed on the application, and replaces it
 * only when apply() asks for another language.
 */
#include "gui/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mirta::gui {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
  // The translator is removed only while an application object still exists.
  if (translator_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator_.get());
}

bool QtTranslations::apply(int sprak) {
  const QString wanted = languageOf(sprak);
  if (wanted == language_) return true;
  auto next = std::make_unique<QTranslator>();
  // The new file is loaded before the old translator is removed, so a failed load leaves the old
  // one installed.
  if (!next->load(QStringLiteral("qtbase_") + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_ = std::move(next);
  QCoreApplication::installTranslator(translator_.get());
  language_ = wanted;
  return true;
}

}  // namespace mirta::gui
