/*
 * Animates the splash screen: a bar that follows the loader's progress frame by frame, and an icon
 * whose tween is set up once at the start and then loops.
 */
#include "game/boot/Splash.h"

#include "engine/core/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/boot/LoadableLoader.h"

namespace Tolvane::UI::Splash {

void SplashLoaderBar::Describe(engine::Fields<SplashLoaderBar>& fields) { ENGINE_FIELDS(fields, loader, slider); }
ENGINE_REGISTER(SplashLoaderBar);

void SplashLoaderBar::OnStart() { slider->SetValue(0); }

void SplashLoaderBar::OnUpdate() {
  constexpr float kSharePerFrame = 1.f / 30;
  if (!loader) return;
  // The slider counts to 100. At progress 0.5 and value 20 the gap is 30, so this frame adds 1;
  // the steps shrink as the bar gets near.
  const float gap = loader->GetLoadProgress() * 100 - slider->Value();
  if (gap > 0) slider->SetValue(slider->Value() + gap * kSharePerFrame);
}

}  // namespace Tolvane::UI::Splash

namespace Tolvane::Brimwork::Booting {

ENGINE_REGISTER(LoadingScreenTween);

void LoadingScreenTween::OnStart() {
  using tween::Ease;
  constexpr engine::Vec3 kHop{0, 150, 0};
  engine::Object& icon = GetObject();
  // The two moves cancel out, so the icon does not drift however often the loop repeats.
  tween::Sequence(*this)
      .Append(tween::Scale(icon, {1.3f, 0.8f, 1}, 1.2f).Ease(Ease::InCubic))
      .Append(tween::MoveLocalBy(icon, kHop, 0.6f).Ease(Ease::OutCubic))
      .Join(tween::Scale(icon, {0.7f, 2, 1}, 0.6f))
      .Append(tween::MoveLocalBy(icon, -kHop, 0.6f).Ease(Ease::InCubic))
      .Join(tween::Scale(icon, 1, 0.6f))
      .Ease(Ease::InCubic)
      .Loops(tween::kForever);
}

}  // namespace Tolvane::Brimwork::Booting
