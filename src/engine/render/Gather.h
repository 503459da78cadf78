#pragma once

namespace engine {

class Camera;
class ModelPass;

// Hands the pass every model and particle in the world that the camera or the sun can see.
void GatherDrawables(const Camera& camera, ModelPass& pass);

}  // namespace engine
