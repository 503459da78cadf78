/*
 * Turns colours into bytes and a loaded model into its geometry.
 */
#pragma once

#include <memory>

#include "engine/assets/Geometry.h"
#include "engine/core/Color.h"

namespace engine {

class ModelAsset;

Rgba8 ToRgba8(Color color);

std::shared_ptr<const Geometry> BuildGeometry(const ModelAsset& model);

}  // namespace engine
