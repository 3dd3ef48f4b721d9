#include "documents/resistance_at_20.h"

namespace ei {

double temperatureConstant(WireMaterial metal) {
    switch (metal) {
        case WireMaterial::Copper:
            return 234.5;
        case WireMaterial::CopperCladAluminium:
            return 230;
        case WireMaterial::Aluminium:
            return 228;
    }
    return 234.5;
}

double resistanceAt20(double resistance, double statedAt, WireMaterial metal) {
    const double k = temperatureConstant(metal);
    return resistance * (k + 20) / (k + statedAt);
}

}  // namespace ei
