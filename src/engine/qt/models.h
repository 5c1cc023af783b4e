#pragma once

#include <optional>
#include <string_view>

#include "engine/qt/mesh.h"

namespace corvanta {

/// The 3D model of this name, if there is one.
///
/// The alpha of a vertex colour says how much of a prop's tint it takes, or how dark a shadow is.
std::optional<Mesh> BuildModel(std::string_view name);

}  // namespace corvanta
