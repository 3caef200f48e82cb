// Conversions between the program's UTF-8 strings and Qt text, and the
// German/French choice of window captions.
#pragma once

#include <QString>
#include <string>

namespace mirta::gui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// The French text when sprak is 1, the German text otherwise.
inline QString lang(int sprak, const char* german, const char* french) {
  return QString::fromUtf8(sprak == 1 ? french : german);
}

// The user's decimal separator for numbers on screen ('.' or ',').
char userDecimalSeparator();

// A number in its shortest form with the given separator ("12.35", "12,3", "0").
QString shortestNumber(double value, char decimalSep);

}  // namespace mirta::gui
