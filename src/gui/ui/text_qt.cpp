/*
 * Formats numbers for display with the locale's decimal separator, limited to single-byte
 * separators.
 */
#include "gui/ui/text_qt.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace mirta::gui {

char userDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  // A separator longer than one character, or outside ASCII, falls back to '.'.
  if (point.size() == 1 && point.at(0).unicode() < 128) return static_cast<char>(point.at(0).unicode());
  return '.';
}

QString shortestNumber(double value, char decimalSep) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // Up to 7 significant digits: the precision of the single floats shown.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  std::string text = buf;
  // %.7g uses an exponent for very large or very small values. For example, 12345678 gives
  // "1.234568e+07", which is redone as "12345678.0000000" and trimmed to "12345678".
  if (text.find('e') != std::string::npos) {
    std::snprintf(buf, sizeof buf, "%.7f", value);
    text = buf;
    if (text.find('.') != std::string::npos) {
      while (!text.empty() && text.back() == '0') text.pop_back();
      if (!text.empty() && text.back() == '.') text.pop_back();
    }
  }
  // -0.0 prints as "-0"; it is shown as "0".
  if (text == "-0") text = "0";
  for (char& c : text)
    if (c == '.') c = decimalSep;
  return QString::fromStdString(text);
}

}  // namespace mirta::gui
