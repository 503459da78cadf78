#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace ui {

// Icons that burst from its element, and then fly one by one to an attractor or, without one, fall and fade.
class ScreenParticles final : public Graphic {
 public:
  // Callers pass amounts of anything as counts.
  static constexpr int kMostParticles = 24;

  static void Describe(engine::Fields<ScreenParticles>& fields);

  // Adds a burst to those under way. It does nothing on an inactive object.
  void Play();
  void Stop() { bursts.clear(); }
  bool IsPlaying() const { return !bursts.empty(); }

  void Paint(Painter& painter, engine::Vec2 room) const override;

  // The first icon of a burst has come to its end.
  engine::Signal<> onFirstParticleFinished;

  Sprite sprite;
  int count = 12;
  float size = 100;
  // An element of any canvas.
  engine::Ref<engine::Object> attractor;

 private:
  struct Burst {
    engine::Vec2 screenOrigin;
    int count = 0;
    float age = 0;
    bool firstFinished = false;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  engine::Routine Age();
  float Departure(const Burst& burst, int particle) const;

  // How far the icons scatter, in canvas units.
  float spread = 200;
  // Of the first icon; the last one takes `stagger` longer.
  float lifetime = 0.9f;
  float stagger = 0.4f;
  // When given, the icons take these colours in turn.
  std::vector<engine::Color> colors;
  bool playOnEnable = false;

  std::vector<Burst> bursts;
  engine::Task ageing;
};

}  // namespace ui
