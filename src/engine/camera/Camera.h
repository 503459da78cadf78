#pragma once

#include "engine/camera/Lens.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// The eye through which the world is drawn. While a virtual camera is live it takes that one's shot, gliding over from
// the last; with none it stays as it was authored.
class Camera final : public Component {
 public:
  // It takes its first shot before anything that starts can ask where things are on screen.
  static constexpr int kOrder = -500;

  static void Describe(Fields<Camera>& fields);
  // The camera enabled last; null while there is none.
  static Ref<Camera> Main();

  Mat4 View() const;
  Mat4 Projection() const;

  // Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left. Their z is the distance
  // ahead of the camera, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Ray ScreenRay(Vec2 pixel) const;

  Lens lens;
  // One bit for each Object::Layer that is drawn.
  std::uint32_t cullingMask = ~0u;
  Color background{0.56f, 0.82f, 0.38f};

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void TakeShot();
  void HandOver(VirtualCamera& next);

  float blendSeconds = 0.5f;

  Ref<VirtualCamera> live;
  Shot blendStart;
  float blendSecondsLeft = 0;
};

}  // namespace engine
