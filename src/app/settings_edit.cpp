/*
 * Turns the configuration screen's field texts into user settings values and builds what the print
 * font dialog offers. Margin and page-height texts are parsed with range checks so that the
 * integer and float conversions cannot overflow. StorePrintFont and MakePrintFontOffer both take
 * their size range from PrintFontLimits, so a stored size and the offered sizes use the same
 * bounds.
 */
#include "app/settings_edit.h"

#include <algorithm>
#include <cmath>

#include "files/file_io.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta {

SettingsWriteResult SaveSettings(const Session& session) {
  return WriteSettingsFile(SettingsFilePath(session), session.settings, session.settings.Sprak);
}

std::optional<int16_t> MarginFromText(std::string_view text) {
  const double v = leadingScreenNumber(text);
  // Example: "12,5" gives 12.5, which rounds half to even to 12. "31999.6" gives 32000, which
  // still fits int16_t. A value of 32000 or more, infinity or NaN gives nothing, so the cast below
  // never sees an out-of-range value.
  if (!std::isfinite(v) || std::fabs(v) >= 32000) return std::nullopt;
  return static_cast<int16_t>(roundHalfEven(v));
}

int16_t MarginWhileEditing(std::string_view text, int16_t atEntry) {
  return MarginFromText(text).value_or(atEntry);
}

float PageHeightFromText(std::string_view text, char /*decimalSep*/) {
  double v = 0;
  // Values beyond 3.0e38 are refused so the float cast stays inside float's range. Parse failures
  // and non-finite values give 0 as well.
  if (!parseScreenNumber(text, v) || !std::isfinite(v) || std::fabs(v) > 3.0e38) return 0;
  return static_cast<float>(v);
}

std::string FolderOfChosenFile(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  // For "D:\data\x.txt" the cut is the last "\" and "D:\data\" is returned. For "D:x.txt" the ":"
  // gives "D:".
  if (cut == std::string_view::npos) return {};
  return std::string(path.substr(0, cut + 1));
}

FontLimits PrintFontLimits(int which) {
  // Any value of which other than 0 gets the title font's limits.
  return which == 0 ? FontLimits{7, 12, true} : FontLimits{8, 14, false};
}

void StorePrintFont(UserSettings& settings, int which, const std::string& name, bool bold, float size) {
  const FontLimits limits = PrintFontLimits(which);
  settings.Fona[which] = name;
  // Bold is stored as -1; BoldText and the offer below treat any nonzero value as bold.
  settings.Fobo[which] = bold ? -1 : 0;
  // Example: size 6 for font 0 is stored as 7, and 20 for font 1 as 14.
  settings.Fosi[which] =
      std::clamp(size, static_cast<float>(limits.minSize), static_cast<float>(limits.maxSize));
}

namespace {

const InstalledFont* findFamily(const std::vector<InstalledFont>& installed, const std::string& family) {
  for (const InstalledFont& f : installed)
    if (text::equalsNoCase(f.family, family)) return &f;
  return nullptr;
}

bool offered(const std::vector<std::string>& families, const std::string& family) {
  return std::find(families.begin(), families.end(), family) != families.end();
}

}  // namespace

PrintFontOffer MakePrintFontOffer(const UserSettings& settings, int which, const std::string& configured,
                                  const std::vector<InstalledFont>& installed, const std::string& usedFamily,
                                  int sprak) {
  const FontLimits limits = PrintFontLimits(which);
  PrintFontOffer offer;
  for (const InstalledFont& f : installed)
    if ((f.fixedPitch || !limits.fixedPitchOnly) && !offered(offer.families, f.family))
      offer.families.push_back(f.family);
  std::sort(offer.families.begin(), offer.families.end(),
            [](const std::string& a, const std::string& b) { return text::upper(a) < text::upper(b); });

  const float configuredSize = settings.Fosi[which];
  for (int points = limits.minSize; points <= limits.maxSize; ++points) {
    const auto p = static_cast<float>(points);
    // Example with limits 7..12 and a configured 9.5: at p = 10, 9.5 lies between 9 and 10 and
    // above 7, so the list runs ..., 9, 9.5, 10, .... Whole sizes, sizes at or below the minimum
    // and sizes above the maximum are not added.
    if (configuredSize > p - 1 && configuredSize < p && configuredSize > static_cast<float>(limits.minSize))
      offer.sizes.push_back(configuredSize);
    offer.sizes.push_back(p);
  }
  // A size of 0 or less means none is configured: 10 for the normal font, 12 for the title font.
  offer.size = configuredSize > 0 ? std::clamp(configuredSize, static_cast<float>(limits.minSize),
                                               static_cast<float>(limits.maxSize))
                                  : (which == 0 ? 10.0f : 12.0f);
  offer.bold = settings.Fobo[which] != 0;

  // The font in use: the configured one when it is installed (and may be
  // offered), else the family the reports print with in its place.
  const InstalledFont* own = findFamily(installed, configured);
  const InstalledFont* used = findFamily(installed, usedFamily);
  // The offered check matters because a configured variable-pitch font is installed but missing
  // from the normal font's list.
  if (own && offered(offer.families, own->family))
    offer.family = own->family;
  else if (used && offered(offer.families, used->family))
    offer.family = used->family;
  else if (!offer.families.empty())
    offer.family = offer.families.front();

  if (!own && !configured.empty()) {
    // When no substitute name is known, the note names the preselected family.
    const std::string instead = usedFamily.empty() ? offer.family : usedFamily;
    offer.note = sprak == 1 ? "La police " + configured +
                                  " n'est pas installée ; les rapports sont imprimés en " + instead + "."
                            : "Die Schrift " + configured +
                                  " ist nicht installiert; die Berichte drucken mit " + instead + ".";
    // Only for the normal font, and only when the substitute actually used is not fixed pitch.
    if (limits.fixedPitchOnly && used && !used->fixedPitch)
      offer.note += sprak == 1
                        ? " Ce n'est pas une police à chasse fixe : les colonnes ne sont pas alignées."
                        : " Sie hat keine feste Zeichenbreite: die Spalten stehen nicht untereinander.";
  }
  return offer;
}

std::string BoldText(int16_t fobo, int sprak) {
  // Sprak 1 gives French; every other value gives German.
  if (sprak == 1) return fobo != 0 ? "Gras" : "Normal";
  return fobo != 0 ? "Fett" : "Standard";
}

}  // namespace mirta
