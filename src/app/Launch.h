#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <CLI/Error.hpp>
#include <CLI/Validators.hpp>
#include <glm/vec2.hpp>

// What the programs that run the game have in common.
namespace app {

// Reads "540x960". Throws on anything else, and on a size too small to play or too large to draw.
glm::ivec2 ParseSize(const std::string& text);

// For an option that names a folder: an empty name is refused, where it would quietly stand for the default folder.
CLI::Validator NamedFolder();

// Runs a program's work and gives its exit status. Whatever it throws becomes one line on standard error, and is also
// handed to `tell` when one is given.
int RunOrReport(std::string_view program, const std::function<void()>& work,
                const std::function<void(const std::exception&)>& tell = {});

}  // namespace app
