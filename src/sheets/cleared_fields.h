// The fields that the clear command of the design sheet sets to "0", in its
// order: the eight wire diameters, then flux density, size, stack and turns.
#pragma once

#include <array>

#include "sheets/design_sheet.h"

namespace ei {

inline constexpr std::size_t kClearedDiameterCount = 8;

inline constexpr std::array<FieldId, 12> kClearedFields = {
    designField("txtd10"), designField("txtd20"), designField("txtd30"), designField("txtd40"),
    designField("txtd50"), designField("txtd60"), designField("txtd90"), designField("txtd80"),
    designField("txtB"),   designField("TxtEI"),  designField("txtH"),   designField("txtW1"),
};

}  // namespace ei
