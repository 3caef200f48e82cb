// The component calculation: U, Psi or Chi of a building component, its
// validity flag and the messages for the component editor.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// Who runs the calculation. Interactive: the component editor is the active
// window (it shows every message). Batch: import, command line, building check
// (the invalid-value error of the final checks only clears Status, silently).
enum class CalcMode { Interactive, Batch };

// Recalculates component componentNumber (1..150) of session.project: K, Status,
// layer resistances, Rtb, Anzschicht, D(0), Ro, Ru, Kukon, Farah, Deq, Tuer and
// the glazed fraction of windows. The sink is cleared first and then receives the
// error line, the warning line and, for an arithmetic fault, a notice
// "Fehler " + description. Numbers outside 1..150 do nothing.
void Ncalc(Session& session, int componentNumber, MessageSink& sink, CalcMode mode);

// Copies component source (0..150) onto component target (1..150), all input
// and result fields except the building totals (Asum, Lsum, Qtsum) and FTann.
// Copying component 0 clears the target. Numbers out of range do nothing.
void sCopVar(Project& project, int target, int source);

// Door detection by the designation (compared in upper case): begins with "AT",
// "-AT", "IT" or "-IT", or contains "TÜR", "TUER", "PORT", "DOOR", or "TOR"
// but not "STOR" (so "Storen" is no door).
bool isDoorDesignation(std::string_view designation);
// Tuer as Ncalc sets it: 1 for a layered construction, or an entered U with
// g = 0, whose designation names a door; else 0.
int16_t doorFlag(const Component& c);

}  // namespace mirta
