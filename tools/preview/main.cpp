/*
 * Turns names from the command line into one PNG contact sheet and prints a caption line for each
 * picture. The options fill a framing, whose size is settled before the studio is built, because
 * that size is also the sheet's cell size. Each name is then expanded to addresses, and one studio
 * shoots them in turn into a grid filled row by row.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Launch.h"
#include "engine/core/Content.h"
#include "preview/Studio.h"

namespace {

constexpr int kSheetWidth = 1600;

// The files that a name stands for: itself, or all in that folder.
std::vector<std::string> Expand(const std::string& name) {
  // The listing's entries get the folder put back in front, since the studio wants paths from the
  // content folder. A name that lists nothing is passed on as a single address, so the result is
  // never empty.
  std::vector<std::string> found = engine::Content::Instance().List(name, name.starts_with("icons") ? ".svg" : ".json");
  for (std::string& address : found) address = name + "/" + address;
  return found.empty() ? std::vector{name} : found;
}

void ShootSheet(preview::Studio& studio, const std::vector<std::string>& names, glm::ivec2 cell,
                const std::string& file) {
  std::vector<std::string> addresses;
  for (const std::string& name : names) std::ranges::copy(Expand(name), std::back_inserter(addresses));
  const int count = static_cast<int>(addresses.size());
  // At least one address keeps the clamp's upper bound from falling below 1. Cells 300 wide give
  // 1600 / 300 = 5 columns, and a cell wider than the sheet still gets one.
  const int columns = std::clamp(kSheetWidth / cell.x, 1, count);

  // Rows round up: 7 pictures in 5 columns need (7 + 4) / 5 = 2.
  engine::Picture sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    const preview::Photo photo = studio.Shoot(addresses[i]);
    const glm::ivec2 place(i % columns, i / columns);
    for (int y = 0; y < cell.y; ++y) {
      // Copies one pixel row, so the photo must be at least as large as the cell.
      std::copy_n(&photo.picture.At(0, y), cell.x, &sheet.At(place.x * cell.x, place.y * cell.y + y));
    }
    fmt::print("{}.{} {} {}\n", place.y + 1, place.x + 1, addresses[i], photo.caption);
  }
  sheet.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App options("Draws content to a contact sheet, and prints what stands in each row and column.", "quib-preview");
  preview::Framing framing;
  std::vector<std::string> names;
  std::vector<std::pair<std::string, float>> pose;
  std::optional<std::pair<int, int>> size;
  std::optional<std::pair<float, float>> spot;
  std::string file = "preview.png", content = engine::Content::ShippedFolder();
  options.add_option("names", names, "Files or folders under models/, icons/, effects/, templates/ or scenes/")
      ->required();
  options.add_option("-o,--output", file, "The PNG to write");
  options.add_option("--content", content, "The content folder");
  options.add_option("--size", size, "WxH of each picture")->delimiter('x')->check(CLI::Range(16, 4096));
  options.add_option("--at", spot, "X,Z: the game's own view of that spot, rather than the whole")->delimiter(',');
  options.add_option("--across", framing.metresAcross, "Metres across the picture, with --at")
      ->check(CLI::PositiveNumber);
  options.add_option("--pitch", framing.pitch, "Degrees down; 90 gives a floor plan")->check(CLI::Range(30, 90));
  options.add_option("--turn", framing.turn, "The subject's yaw; 180 faces the camera");
  options.add_option("--with", framing.with, "A template's parameters, as a JSON object");
  options.add_flag("--all", framing.showInactive, "Also show inactive objects");
  // Takes one pair per flag, so that names following it are not read as more pairs.
  options.add_option("--pose", pose, "NAME=VALUE of an animation parameter")->delimiter('=')->allow_extra_args(false);
  options.add_option("--graph", framing.graph, "The animation that --pose plays on a model");
  options.add_option("--seconds", framing.seconds, "How long animations and effects run first");
  CLI11_PARSE(options, argc, argv);

  framing.pose = {pose.begin(), pose.end()};
  // Later lines override earlier ones, and an explicit --size beats them all. Only the first name
  // picks a default, as all cells share one size.
  if (spot) framing.spot = engine::Vec2(spot->first, spot->second);
  if (spot) framing.size = {540, 960};
  if (!spot && names[0].starts_with("scenes/")) framing.size = {1400, 1400};
  if (names[0].starts_with("icons")) framing.size = {160, 160};
  if (size) framing.size = {size->first, size->second};
  return app::RunOrReport("quib-preview", [&] {
    preview::Studio studio(content, framing);
    ShootSheet(studio, names, framing.size, file);
  });
}
