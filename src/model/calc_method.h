// How a component's heat transfer value is obtained. The stored field
// Component::Wahl keeps the number; compare through methodOf().
#pragma once

#include <cstdint>

#include "model/project.h"

namespace mirta {

enum class CalcMethod : int16_t {
  Layers = 0,      // U from the layer build-up
  Window = 1,      // U from glazing, frame and spacer
  EnteredU = 2,    // U typed in
  EnteredPsi = 3,  // linear loss coefficient typed in (per metre)
  EnteredChi = 4,  // point loss coefficient typed in (per piece)
  Ground = 5,      // layers plus ground contact
};

inline CalcMethod methodOf(const Component& c) { return static_cast<CalcMethod>(c.Wahl); }

// The number stored in Component::Wahl for a method.
constexpr int16_t storedMethod(CalcMethod m) { return static_cast<int16_t>(m); }

inline void setMethod(Component& c, CalcMethod m) { c.Wahl = storedMethod(m); }

// Psi and Chi values have no area: they count metres or pieces.
inline bool isPsiOrChi(CalcMethod m) { return m == CalcMethod::EnteredPsi || m == CalcMethod::EnteredChi; }

// Built from layers: plain or in contact with the ground.
inline bool hasLayers(CalcMethod m) { return m == CalcMethod::Layers || m == CalcMethod::Ground; }

// U, Psi or Chi typed in rather than computed.
inline bool isEnteredValue(CalcMethod m) { return m >= CalcMethod::EnteredU && m <= CalcMethod::EnteredChi; }

}  // namespace mirta
