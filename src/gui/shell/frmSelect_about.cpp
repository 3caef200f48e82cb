// The about box of the main window: the program, its version, the standard
// data in use and the folders it reads.
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

void frmSelect::showAbout() {
  const bool french = session_.french();
  const QString standard = qs(session_.Stdrd.empty() ? std::string() : session_.Stdrd[0]);
  QString text =
      qs(session_.app.Titel) + QStringLiteral(" ") + QStringLiteral(MIRTA_VERSION) + QStringLiteral("\n");
  text += french ? QStringLiteral("Charge thermique nominale EN 12831-1\n")
                 : QStringLiteral("Norm-Heizlast nach EN 12831-1\n");
  text += QStringLiteral("© Zelmorik\n\n");
  text += (french ? QStringLiteral("Fichier standard : ") : QStringLiteral("Standard-Datei: ")) + standard +
          QStringLiteral("\n");
  text += (french ? QStringLiteral("Dossier du programme : ") : QStringLiteral("Programmordner: ")) +
          qs(session_.programDir);
  dialogs_.inform(this, french ? QStringLiteral("À propos de MIRTA-54") : QStringLiteral("Über MIRTA-54"),
                  text, Icon::Information);
}

}  // namespace mirta::gui
