// A small catalog and helpers to build components for the calculation tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/component_calc.h"
#include "model/project.h"

namespace mirta::testing_support {

// Material codes of the test catalog.
enum Code : int16_t {
  kConcrete = 1,        // La 2.0
  kInsulation = 10,     // La 0.04
  kUnit = 40,           // La 1.0 (R = d)
  kLowLambda = 41,      // La 0.3125
  kHighLambda = 42,     // La 5.0
  kAirUp = 20,          // "-'-"
  kAirHorizontal = 21,  // "<->"
  kAirDown = 22,        // "-.-"
  kAirUnmarked = 23,    // no marker
  kGround = 30,         // La 2.0
  kRock = 31,           // La 4.0
  kPeat = 32,           // La 0.2
  kTiny = 50,           // La 1e-39 (overflow)
};

inline std::unique_ptr<Session> makeSession(int sprak = 0) {
  auto s = std::make_unique<Session>();
  s->settings.Sprak = static_cast<int16_t>(sprak);
  auto add = [&](int code, const char* name, float la) {
    s->project.materials[static_cast<size_t>(code)].Mat = name;
    s->project.materials[static_cast<size_t>(code)].La = la;
  };
  add(kConcrete, "Beton", 2.0f);
  add(kInsulation, "Dämmung", 0.04f);
  add(kUnit, "Rechenbaustoff", 1.0f);
  add(kLowLambda, "Schicht niedrig", 0.3125f);
  add(kHighLambda, "Schicht hoch", 5.0f);
  add(kAirUp, "Luftschicht -'- aufwärts", 0);
  add(kAirHorizontal, "Luftschicht <-> horizontal", 0);
  add(kAirDown, "Luftschicht -.- abwärts", 0);
  add(kAirUnmarked, "Luftschicht", 0);
  add(kGround, "Erdreich", 2.0f);
  add(kRock, "Fels", 4.0f);
  add(kPeat, "Torf", 0.2f);
  add(kTiny, "Fast kein Leiter", 1e-39f);
  return s;
}

// A layer: codes of both sections and the common thickness.
struct Layer {
  int16_t code = 0;
  float d = 0;
  int16_t code2 = 0;
};

// Layered construction (Wahl 0) with the given surface resistances.
inline Component layered(float rsi, float rse, const std::vector<Layer>& layers, float fa1 = 0, float b = 1) {
  Component c;
  c.Bauteilbez = "Wand";
  c.Wahl = 0;
  c.B = b;
  c.Fa1 = fa1;
  c.R[0][0] = rsi;
  c.R[10][0] = rse;
  int j = 1;
  for (const Layer& l : layers) {
    c.Co[j][0] = l.code;
    c.Co[j][1] = l.code2;
    c.D[j] = l.d;
    ++j;
  }
  return c;
}

struct Outcome {
  Component c;
  MessageSink sink;
};

// Puts c in slot number of the session and runs the calculation on it.
inline Outcome run(Session& s, const Component& c, CalcMode mode = CalcMode::Interactive, int number = 1) {
  s.project.components[static_cast<size_t>(number)] = c;
  Outcome out;
  Ncalc(s, number, out.sink, mode);
  out.c = s.project.components[static_cast<size_t>(number)];
  return out;
}

}  // namespace mirta::testing_support
