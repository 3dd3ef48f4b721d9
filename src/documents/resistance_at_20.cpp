#include "documents/resistance_at_20.h"

namespace ei {

double temperatureConstantOf(WireMaterial material) {
    for (const MetalTemperatureConstant& row : kMetalTemperatureConstants) {
        if (row.material == material) return row.k;
    }
    return kMetalTemperatureConstants[0].k;  // not reached: every metal has a row
}

double resistanceAt20(double resistance, double statedAt, WireMaterial material) {
    const double k = temperatureConstantOf(material);
    return resistance * (k + 20) / (k + statedAt);
}

}  // namespace ei
