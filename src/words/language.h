// The languages the program speaks. eicalc speaks Chinese whatever the
// interface language.
#pragma once

namespace ei {

enum class Language { Chinese };

}  // namespace ei
