// The help text reader on arbitrary bytes: always 380 lines, never more than
// four empty lines in a row on screen, and the print of any text ends its job.
// The first byte chooses the print margins and the page height.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/help_text.h"
#include "reports/recording_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> lines = mirta::HelpLinesFromBytes(bytes);
  if (lines.size() != static_cast<size_t>(mirta::kHelpLines)) __builtin_trap();
  const std::string shown = mirta::HelpDisplayText(lines);
  if (shown.find("\n\n\n\n\n\n") != std::string::npos) __builtin_trap();  // five empty lines

  mirta::UserSettings settings;
  settings.Fona[0] = "Courier New";
  settings.Fosi[0] = 12;
  settings.Rand = {static_cast<int16_t>(data[0] % 8), static_cast<int16_t>(data[0] / 8 % 8)};
  settings.Pglen = (data[0] & 0x80) ? 0.5f : 11.0f;  // a page shorter than its margins, or A4-like
  mirta::reports::RecordingPrinter printer;
  mirta::PrintHelp(printer, lines, settings, "MIRTA-54", "13.12.2026");
  if (printer.jobs().size() != 1) __builtin_trap();
  return 0;
}
