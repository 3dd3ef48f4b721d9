// Module1: the nineteen single-precision values that the design sheet and the
// cost sheet share. It lives for the whole run and is never reset.
#pragma once

#include <array>
#include <string_view>

namespace ei {

struct Module1 {
    float Gc = 0;              // core weight [kg, three decimals]
    std::array<float, 8> d{};  // bare diameters [mm]: P1, S1..S7 (d10, d20 .. d60, d80, d90)
    float H = 0;               // stack height [mm]
    float EI = 0;              // core size [mm]
    std::array<float, 8> G{};  // wire weights [g]: G1 (P1), G2..G8 (S1..S7)
};

// One value of Module1 under its name, in the record's own order:
// Gc, d10, d20, d30, d40, d50, d60, d90, d80, H, EI, G1..G8.
struct Module1Entry {
    std::string_view name;
    float value;
};

std::array<Module1Entry, 19> module1Entries(const Module1& m);

}  // namespace ei
