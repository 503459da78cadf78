#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/tutorial/TutorialModule.h"
#include "game/tutorial/TutorialTypes.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Quenby::TUTORIAL_SYSTEM {

// A box of words that opens a moment after it is switched on, and closes when asked. The box is the module's first
// child; its words are content.
class TutorialModule_Hint : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_Hint>& fields);

  void CloseMe();
  void Closed();
  // Says the words under `key` in place of its own, with the place "{name}" in them filled by `value`, until it is
  // told to say its own again.
  void SayInstead(const std::string& key, const std::string& name, const std::string& value);
  void SayOwnWords();

  PopUpType popUpType = PopUpType::Scale;
  float startDelay = 0;
  float speed = 1;
  StandardAction OnPopUpOpened;
  StandardAction OnPopUpClosed;

 protected:
  virtual void AnnounceNext() {}

 private:
  // Its words: the first text below it, which content gives its own key.
  ui::Text* Words();
  void FitWords();
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine Open();
  engine::Routine Scale(float startScale, float endScale);
  engine::Routine Fade(float startAlpha, float endAlpha);
  engine::Routine Slide(bool top, float direction);
  void Arrived(float endValue);

  engine::Ref<engine::Object> child;
  engine::Ref<ui::Text> words;
  std::string ownKey;
  std::string saidValue;
};

// The same box with a button that moves the tutorial on.
class TutorialModule_PopUp final : public TutorialModule_Hint {
 public:
  static void Describe(engine::Fields<TutorialModule_PopUp>& fields);

  StandardAction OnNextButtonClicked;
  std::string content;
  std::string button;
  engine::Ref<ui::Text> contentText;
  engine::Ref<ui::Text> buttonText;

 private:
  void AnnounceNext() override { OnNextButtonClicked.Invoke(); }
};

// Words standing in the store.
class TutorialModule_Text3D final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_Text3D>& fields);

  std::string text;
  engine::Ref<ui::Text> textContent;
  TweenData tweenData;

 private:
  engine::Routine ActiveTheModuleEnum() override;
};

// A short film with a bar that fills while it plays, and an OK button that comes only once the bar is full. Its
// frames are pictures that content gives; they are shown one after another.
class TutorialModule_VideoPanel final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_VideoPanel>& fields);

  void Init();

  float buttonActivationDelay = 5;
  engine::Vec2 videoSize{1080, 1920};
  int videoDepth = 24;
  std::vector<ui::Sprite> videoClip;
  float framesPerSecond = 4;
  engine::Ref<ui::Image> videoImage;
  engine::Ref<ui::Image> timeBar;
  engine::Ref<engine::Object> okButton;

 private:
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine Play();

  TweenData pulse;
  bool prepared = false;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
