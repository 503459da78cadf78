/*
 * Brings the SDL window's events to the engine and the engine's picture to the window.
 * HandleEvents measures the window before it passes the queued events on, since mouse positions
 * are converted with the area and scale measured there. Draw makes a new picture and Present puts
 * it into the area; Repaint chooses whether a new one is needed. SDL gives positions in points
 * from the top left, while the area is in pixels from the bottom left, so ToScreen converts
 * between them.
 */
#include "app/Window.h"

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace app {
namespace {

constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kTitleBarPoints = 60;

// Looks at the height alone and keeps the shape. With 800 usable points, a 540x960 window becomes
// 740 high and 540 * 740 / 960 = 416 wide. If SDL cannot tell the bounds, the size stays.
void ShrinkToDesktop(SDL_Window* window, glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0 || desktop.h >= size.y) return;
  const int height = desktop.h - kTitleBarPoints;
  SDL_SetWindowSize(window, size.x * height / size.y, height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Focus and pause are kept apart because a window can lose the focus and still be seen.
void HandleWindowEvent(int event) {
  engine::World& world = engine::World::Instance();
  if (event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocused(true);
  if (event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocused(false);
  if (event == SDL_WINDOWEVENT_MINIMIZED) world.SetPaused(true);
  if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) world.SetPaused(false);
}

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
  using engine::Key;
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKQUOTE:
      return Key::Grave;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_a:
      return Key::A;
    default:
      return std::nullopt;
  }
}

std::string ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands this memory over to the caller, so it is freed once copied.
  SDL_free(text);
  return copy;
}

// Held keys reach the game; presses and their repeats also reach a text field that has the keyboard.
void HandleKey(const SDL_KeyboardEvent& key) {
  engine::Input& input = engine::Input::Instance();
  const std::optional<engine::Key> named = KeyOf(key.keysym.sym);
  const bool control = key.keysym.mod & KMOD_CTRL;
  // Comes before the return below, because V has no engine key and would be dropped there.
  if (key.state == SDL_PRESSED && control && key.keysym.sym == SDLK_v) input.Type({.text = ClipboardText()});
  if (!named) return;
  // A repeat does not change which keys are held, so only Type hears of it.
  if (!key.repeat) input.SetKey(*named, key.state == SDL_PRESSED);
  if (key.state == SDL_PRESSED) {
    input.Type({.key = *named, .shift = (key.keysym.mod & KMOD_SHIFT) != 0, .control = control});
  }
}

// The desktop sends text only while someone asks for it, and a phone would show its keyboard then.
void FollowKeyboardOwner() {
  const bool wanted = engine::Input::Instance().KeyboardOwner() != nullptr;
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

GameArea GameArea::Within(glm::ivec2 window) {
  // At most one side shrinks: 1000x1000 gives 750x1000 at (125, 0), and 540x1600 gives 540x1260 at
  // (0, 170). The floor of 1 keeps ToScreen from dividing by zero when the window has no size.
  const glm::ivec2 size = glm::max(glm::min(window, {window.y * 3 / 4, window.x * 21 / 9}), 1);
  return {(window - size) / 2, size};
}

Window::Window(glm::ivec2 size) : surface("Quib", size) {
  SDL_SetWindowMinimumSize(surface.Handle(), kSmallest.x, kSmallest.y);
  ShrinkToDesktop(surface.Handle(), size);
  // The first finger arrives as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // SDL can start with text input on; from here FollowKeyboardOwner decides.
  SDL_StopTextInput();
}

void Window::HandleEvents(int waitMilliseconds) {
  // The null event leaves whatever arrived in the queue, for the loop below.
  if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
  SDL_PumpEvents();
  FitScreen();
  FollowKeyboardOwner();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Draw() {
  renderer.Draw();
  drawnSize = area.size;
  Present();
}

// Only the size matters, since Present takes the origin afresh.
void Window::Repaint() { drawnSize == area.size ? Present() : Draw(); }

void Window::Present() {
  renderer.Present(area.origin, area.size);
  SDL_GL_SwapWindow(surface.Handle());
}

void Window::FitScreen() {
  glm::ivec2 points;
  SDL_GetWindowSize(surface.Handle(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(surface.Handle(), &pixels.x, &pixels.y);
  pixelsPerPoint = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
  area = GameArea::Within(pixels);

  engine::Screen::Instance().Fit(area.size.x, area.size.y);
}

void Window::Handle(const SDL_Event& event) {
  engine::Input& input = engine::Input::Instance();
  switch (event.type) {
    case SDL_QUIT:
      return engine::World::Instance().RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return input.Type({.text = event.text.text});
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) input.Move(ToScreen(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToScreen(event.button.x, event.button.y));
      return;
  }
}

// Half a point aims at the middle of the spot, and y is flipped. In a 1000x1000 window at one
// pixel per point, (125, 999) becomes (125.5, 0.5), then (0.5, 0.5) within the area, and is last
// scaled to the Screen's size.
glm::vec2 Window::ToScreen(int x, int y) const {
  const glm::vec2 fromTopLeft = (glm::vec2(x, y) + 0.5f) * pixelsPerPoint;
  const glm::vec2 inWindow(fromTopLeft.x, static_cast<float>(pixels.y) - fromTopLeft.y);
  return (inWindow - glm::vec2(area.origin)) * engine::Screen::Instance().Size() / glm::vec2(area.size);
}

}  // namespace app
