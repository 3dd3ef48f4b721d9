#include "sheets/module1.h"

namespace ei {

std::array<Module1Entry, 19> module1Entries(const Module1& m) {
    // d90 (S7) comes before d80 (S6) in the record.
    return {{{"Gc", m.Gc},
             {"d10", m.d[0]},
             {"d20", m.d[1]},
             {"d30", m.d[2]},
             {"d40", m.d[3]},
             {"d50", m.d[4]},
             {"d60", m.d[5]},
             {"d90", m.d[7]},
             {"d80", m.d[6]},
             {"H", m.H},
             {"EI", m.EI},
             {"G1", m.G[0]},
             {"G2", m.G[1]},
             {"G3", m.G[2]},
             {"G4", m.G[3]},
             {"G5", m.G[4]},
             {"G6", m.G[5]},
             {"G7", m.G[6]},
             {"G8", m.G[7]}}};
}

}  // namespace ei
