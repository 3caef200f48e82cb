// Qt's own texts (the file, print and font dialogs and their questions) in the
// program's language: German for Sprak 0, 2 and 3, French for 1.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace mirta::gui {

class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // Installs Qt's translation for the language of sprak when another one (or
  // none) is installed. false when its file cannot be loaded: Qt's texts then
  // stay as they are.
  bool apply(int sprak);
  // "de", "fr", or empty before the first apply.
  const QString& language() const { return language_; }
  // The language code of sprak.
  static QString languageOf(int sprak) { return sprak == 1 ? QStringLiteral("fr") : QStringLiteral("de"); }

 private:
  std::unique_ptr<QTranslator> translator_;
  QString language_;
};

}  // namespace mirta::gui
